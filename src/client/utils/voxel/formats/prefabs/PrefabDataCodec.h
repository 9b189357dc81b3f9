#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"
#include "client/config/PrefabAreaConfig.h"

namespace tl {

class ChunkManager;
class PrefabCompositionData;

/// The one layout that every version of prefab data shares: three packed header words, the tile codes and the
/// optional shape, rotation and colour blocks. Versions differ only in the width of a tile code.
class PrefabDataCodec final {
public:
    enum class TileWidth : uint8_t { Byte, Short };

    /// Cells along one edge of a box that the readers take; players' prefabs are far smaller.
    static constexpr int32_t MAX_EDGE = 64;
    /// Cells along one edge that an eight-bit header field holds.
    static constexpr int32_t MAX_STORED_EDGE = 255;
    /// The most that prefab data inflates to: a box of the largest edge with every block present.
    static constexpr size_t INFLATE_LIMIT = static_cast<size_t>(MAX_EDGE) * MAX_EDGE * MAX_EDGE * 8 + 12;

    static Result<Ref<PrefabCompositionData>> Import(std::span<const uint8_t> bytes, TileWidth width);
    static Result<Bytes> Export(const ChunkManager& manager, const std::optional<PrefabAreaConfig>& area,
                                TileWidth width);
};

}  // namespace tl
