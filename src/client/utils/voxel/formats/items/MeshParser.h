#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class BaseVoxelMeshValueObject;
class ByteArray;
class GameObject;

/// Placed-item lists: the items of a world or the weapons of a robot, one zlib stream of a count, the length of
/// the record area and the records, each behind its length. The version travels beside the bytes.
class MeshParser final {
public:
    static constexpr int32_t VERSION_1 = 1;
    static constexpr int32_t VERSION_2 = 2;
    static constexpr int32_t CURRENT_VERSION = VERSION_2;
    /// The most that one list inflates to; a world's items take a small fraction of it.
    static constexpr size_t INFLATE_LIMIT = 16 * 1024 * 1024;

    using Records = std::vector<Ref<BaseVoxelMeshValueObject>>;

    /// The list of the placed items among `meshesList` (version 2), leaving out development-only world items; a
    /// null list gives a list of no records.
    static Bytes Export(const std::vector<Ref<GameObject>>* meshesList);
    /// The list of the given records (version 2).
    static Bytes ExportRecords(const Records& records);
    /// One record, compressed, with no count and no length before it: what a room is told of a placed item.
    static Bytes ExportSingle(const BaseVoxelMeshValueObject& vo);
    /// One compressed record of `version`.
    static Result<Ref<BaseVoxelMeshValueObject>> ImportSingle(std::span<const uint8_t> byteArray, int32_t version);
    /// The records of a list of `version`, in stored order; no bytes give no records. A stream that does not
    /// inflate, a count or length past the end, a record that does not decode and a version that is neither 1 nor
    /// 2 fail the whole list. In an editor, development-only world items are dropped.
    static Result<Records> Import(std::span<const uint8_t> byteArray, int32_t version);

private:
    static Ref<BaseVoxelMeshValueObject> DecodeRecord(ByteArray& record, int32_t version);
    static bool IsDroppedInEditor(const BaseVoxelMeshValueObject& record);
};

}  // namespace tl
