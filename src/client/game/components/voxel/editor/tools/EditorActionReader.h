#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class BaseEditorAction;
class ByteArray;
class ChunkManager;

/// What a received step may name: the world's cells and the catalogues' blocks. Steps from co-editors are hostile
/// input, so every value is checked before a step is made.
struct EditorActionReadContext {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;

    static EditorActionReadContext Of(const ChunkManager* world);

    bool IsCell(int32_t x, int32_t y, int32_t z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < width && y < height && z < depth;
    }
    bool IsWaterLevel(int32_t level) const { return level >= 0 && level <= height; }
    /// A tile id of a block that the block catalogue knows.
    bool IsBlock(int32_t tileId) const;
    bool IsRotation(int32_t rotation) const;
    bool IsShape(int32_t shape) const;
    /// 0xRRGGBB, or -1 for the block's own colour.
    bool IsColor(int32_t color) const { return color >= -1 && color <= 0xFFFFFF; }
};

/// The header of a step's byte form.
struct EditorActionHeader {
    int32_t type = -1;
    int32_t localOrder = 0;
    int32_t actorId = 0;
};

/// Reads the byte form of a co-editor's step into a new step: the header, then the payload by the reader of its
/// type. A step too long, of a type without a reader, or whose payload does not read or names a value outside the
/// world or the catalogues gives none.
class EditorActionReader final {
public:
    /// The longest step that is read or relayed.
    static constexpr size_t MAX_STEP_BYTES = 64 * 1024;

    using Reader = Ref<BaseEditorAction> (*)(ByteArray& bytes, const EditorActionReadContext& context);

    /// The step, `pOwn` false unless the header names `ownActorId`; null when the bytes do not make one.
    static Ref<BaseEditorAction> Read(const Bytes& bytes, const EditorActionReadContext& context, int32_t ownActorId,
                                      EditorActionHeader* header = nullptr);
    /// The header alone; false for bytes too short or too long, or a type outside 0 to 31.
    static bool ReadHeader(const Bytes& bytes, EditorActionHeader& header);
    /// The readers by type; a type without a step class has none.
    static const std::array<Reader, 32>& Readers();
    /// A colour list of a step's byte form: an int32 length and that many bytes of the packed list. An empty list
    /// or one that does not unpack gives none.
    static std::optional<std::vector<uint32_t>> ReadColorList(ByteArray& bytes);
    static void WriteColorList(ByteArray& bytes, const std::vector<uint32_t>& colors);
};

}  // namespace tl
