/*
 * Writes a camera's position and direction as a compressed record of six floats, reads such a
 * record back into a camera, and places a pivot from coordinates packed two to an integer. The
 * writer and the reader must agree on the field order: position x, y, z, then direction x, y, z.
 */
#include <cmath>

#include "base/ByteArray.h"
#include "client/game/components/objects/GameObject.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

// Six floats; a record that inflates beyond this bound is not a camera record.
constexpr size_t CAMERA_RECORD_INFLATE_LIMIT = 4096;
constexpr size_t CAMERA_RECORD_BYTES = 24;
constexpr int32_t PACKED_COORDINATE_OFFSET = 1000;
constexpr uint32_t PACKED_HALF_MASK = 0xFFFF;
constexpr int PACKED_HIGH_HALF_SHIFT = 16;

// Each half holds a coordinate plus 1000, so a stored 1020 means 20 and the range is -1000 to
// 64535. The value becomes a double before the subtraction, since unsigned arithmetic would wrap
// for stored values below 1000.
double UnpackLowHalf(int32_t packed) {
    return static_cast<double>(static_cast<uint32_t>(packed) & PACKED_HALF_MASK) - PACKED_COORDINATE_OFFSET;
}

double UnpackHighHalf(int32_t packed) {
    return static_cast<double>((static_cast<uint32_t>(packed) >> PACKED_HIGH_HALF_SHIFT) & PACKED_HALF_MASK) -
           PACKED_COORDINATE_OFFSET;
}

}  // namespace

ByteArray Utils::GenerateCameraDataFromCamera(const Ref<CustomCamera3D>& camera) {
    Vec3 position;
    Vec3 direction;
    camera->getPosition(position, false);
    camera->getDir(direction, false);
    ByteArray record;
    for (double value : {position.x, position.y, position.z, direction.x, direction.y, direction.z}) {
        record.writeFloat(static_cast<float>(value));
    }
    record.compress();
    return record;
}

void Utils::SetupCameraFromByteArray(const Ref<Pivot3D>& camera, const ByteArray& cameraData) {
    // Inflated in a copy, as the caller's data is const.
    ByteArray record(cameraData.bytes());
    record.uncompress(CAMERA_RECORD_INFLATE_LIMIT);
    record.require(CAMERA_RECORD_BYTES, "camera record");
    const double x = record.readFloat();
    const double y = record.readFloat();
    const double z = record.readFloat();
    Vec3 direction;
    direction.x = record.readFloat();
    direction.y = record.readFloat();
    direction.z = record.readFloat();
    camera->setPosition(x, y, z);
    camera->setOrientation(direction);
}

void Utils::PlacePivotFromCompressedPosition(int32_t packedPosXZ, int32_t packedDirXZ, int32_t packedPosDirY,
                                             const Ref<Pivot3D>& pivot) {
    // The x and z of a point share one integer, x in the low half. The third integer holds both
    // heights: the position's in the low half, the look-at point's in the high half.
    const Vec3 position(UnpackLowHalf(packedPosXZ), UnpackLowHalf(packedPosDirY), UnpackHighHalf(packedPosXZ));
    const Vec3 lookAt(UnpackLowHalf(packedDirXZ), UnpackHighHalf(packedPosDirY), UnpackHighHalf(packedDirXZ));
    pivot->setPosition(position.x, position.y, position.z);
    // A game object's cached position is otherwise refreshed only by its next update, so a robot that has just
    // joined would report the origin until then.
    if (const Ref<GameObject> object = As<GameObject>(pivot)) {
        object->pPosition = position;
    }
    // Equal points give no direction to look along, so the pivot keeps its orientation.
    if (lookAt != position) {
        pivot->lookAt(lookAt.x, lookAt.y, lookAt.z);
    }
}

}  // namespace tl
