/*
 * Chooses the codec for a content record by the record's runtime type and has it read the blob
 * into that record. Parse tries the record types in turn and passes the first match to ParseInto,
 * which reduces the codec's answer to true or an error text. The codecs hold no data, so one
 * shared constant of each serves all calls.
 */
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"

#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

template <class Codec, class Record>
Result<bool> ParseInto(const Codec& codec, const Ref<Record>& record, std::span<const uint8_t> data) {
    // The record is never null here, so the codec fills this very one and its returned reference
    // can be dropped.
    const auto read = codec.Import(data, record);
    if (!read.ok()) {
        return Result<bool>::Fail(read.error());
    }
    return true;
}

}  // namespace

const ContentBlobParserArena ContentBlobParser::Arena;
const ContentBlobParserVehicle ContentBlobParser::Vehicle;
const ContentBlobParserPrefab ContentBlobParser::Prefab;
const ContentBlobParserPet ContentBlobParser::Pet;
const ContentBlobParserPhoto ContentBlobParser::Photo;

Result<bool> ContentBlobParser::Parse(const Ref<UserContentValueObject>& content, std::span<const uint8_t> data) {
    if (const auto world = As<UserArenaValueObject>(content)) {
        return ParseInto(Arena, world, data);
    }
    if (const auto robot = As<UserVehicleValueObject>(content)) {
        return ParseInto(Vehicle, robot, data);
    }
    if (const auto prefab = As<UserPrefabValueObject>(content)) {
        return ParseInto(Prefab, prefab, data);
    }
    if (const auto pet = As<UserPetValueObject>(content)) {
        return ParseInto(Pet, pet, data);
    }
    if (const auto photo = As<UserPhotoValueObject>(content)) {
        return ParseInto(Photo, photo, data);
    }
    // A successful result holding false: callers must look at the value as well as ok().
    return false;
}

}  // namespace tl
