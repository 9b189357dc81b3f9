// Feeds arbitrary content blobs to the readers of every kind: the first byte picks the kind, the rest is the
// inflated blob, compressed here. A blob either reads or leaves its record exactly as it was.
#include <cstdlib>
#include <span>

#include "base/ByteArray.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace {

// Set as the arena's water level before the import, so that a failed import which has already
// written the field shows by the changed number.
constexpr int32_t UNTOUCHED_WATER = 4242;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The size check above keeps data + 1 within the input; a single byte gives an empty body,
    // which is compressed all the same.
    tl::ByteArray blob(std::span<const uint8_t>(data + 1, size - 1));
    blob.compress();
    // The remainder spreads all 256 byte values over the five kinds: 7 gives 2, a prefab, and 9
    // gives 4, the photo under default.
    switch (data[0] % 5) {
    case 0: {
        auto world = tl::New<tl::UserArenaValueObject>();
        world->WaterLevel = UNTOUCHED_WATER;
        // The fields are looked at only when the import fails; one that succeeds may fill the
        // record as it likes.
        if (!tl::ContentBlobParser::Arena.Import(blob.bytes(), world).ok() &&
            (world->WaterLevel != UNTOUCHED_WATER || world->ChunkData || world->ParsedMeshesData)) {
            std::abort();
        }
        break;
    }
    case 1: {
        auto robot = tl::New<tl::UserVehicleValueObject>();
        if (!tl::ContentBlobParser::Vehicle.Import(blob.bytes(), robot).ok() && robot->ChunkData) {
            std::abort();
        }
        break;
    }
    case 2: {
        auto prefab = tl::New<tl::UserPrefabValueObject>();
        if (!tl::ContentBlobParser::Prefab.Import(blob.bytes(), prefab).ok() && prefab->ChunkData) {
            std::abort();
        }
        break;
    }
    case 3:
        // No record is passed in, so there is nothing to compare afterwards: this case only shows
        // that the import returns.
        static_cast<void>(tl::ContentBlobParser::Pet.Import(blob.bytes()));
        break;
    default: {
        auto photo = tl::New<tl::UserPhotoValueObject>();
        if (!tl::ContentBlobParser::Photo.Import(blob.bytes(), photo).ok() && photo->PhotoRawData) {
            std::abort();
        }
        break;
    }
    }
    return 0;
}
