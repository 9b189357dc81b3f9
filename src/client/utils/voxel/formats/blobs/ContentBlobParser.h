#pragma once

#include <cstdint>
#include <span>

#include "base/Ref.h"
#include "base/Result.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserArena.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserSmall.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParserVehicle.h"

namespace tl {

class UserContentValueObject;

/// The content blobs of players' creations: one zlib stream of a version byte and tagged entries, one codec a
/// kind. Every writer writes version 1.
class ContentBlobParser final {
public:
    static const ContentBlobParserArena Arena;
    static const ContentBlobParserVehicle Vehicle;
    static const ContentBlobParserPrefab Prefab;
    static const ContentBlobParserPet Pet;
    static const ContentBlobParserPhoto Photo;

    /// Reads a blob into a record with the codec of its kind; a record of another kind stays as it is (an
    /// answer of false). A blob that does not read is reported and leaves the record as it was.
    static Result<bool> Parse(const Ref<UserContentValueObject>& content, std::span<const uint8_t> data);
};

}  // namespace tl
