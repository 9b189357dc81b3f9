#pragma once

#include "base/ByteArray.h"
#include "base/Ref.h"

namespace tl {

class BaseVoxelMeshValueObject;

/// The positional record of one placed item (list version 1): read for old robots and worlds, never written in a
/// list.
class MeshParserLegacy final {
public:
    /// Bytes of a stored link: three int32 cells.
    static constexpr int16_t CONNECTION_BYTES = 12;

    /// Decodes one record from the position of `bytes` into `out` (a new record when null); throws `DecodeError`
    /// for a record cut short, leaving `out` unchanged.
    static Ref<BaseVoxelMeshValueObject> Import(ByteArray& bytes, Ref<BaseVoxelMeshValueObject> out = nullptr);
    /// The record of `mesh`, uncompressed, with its position at 0.
    static ByteArray Export(const BaseVoxelMeshValueObject& mesh);
};

}  // namespace tl
