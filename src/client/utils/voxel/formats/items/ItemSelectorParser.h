#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class BaseItemSelectorItemData;
class ChunkManager;

/// The stored form of an editor's item bar, made from the content itself: version 1, an int16 count of entries
/// (at most 48), and per entry a byte of catalogue space, the int32 unique id, a byte count n and n int32 colours.
/// The writer takes the blocks by colour, most used first (at most 24), then a world's sky dome with its colours and
/// its landscape. The reader drops ids that the catalogues lack and answers null for empty bytes or another
/// version.
class ItemSelectorParser final {
public:
    static constexpr int32_t VERSION = 1;
    static constexpr int32_t MAX_ENTRIES = 48;
    static constexpr int32_t MAX_BLOCK_ENTRIES = 24;

    static Bytes ToByteArray(const Ref<Object>& gameObject, const Ref<ChunkManager>& chunkManager);
    static std::optional<std::vector<Ref<BaseItemSelectorItemData>>> FromByteArray(const Bytes& bytes);
};

}  // namespace tl
