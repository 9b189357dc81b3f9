#pragma once

#include <cstdint>
#include <span>

#include "base/ByteArray.h"
#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class RobotAvatar;
class UserVehicleValueObject;

/// The tag reader of robot blobs, versions 1 and 2, into a fresh record.
class ContentBlobParserVehicleV1 final {
public:
    /// Reads every entry to the end, setting bit t of `seen` for each tag t met; throws `DecodeError` for a cut
    /// value or an unknown tag.
    static void Import(ByteArray& bytes, UserVehicleValueObject& out, uint32_t& seen);
};

/// Robot blobs: the body's chunk data, the weapons' placed-item list, the colours and the chassis.
class ContentBlobParserVehicle final {
public:
    static constexpr int8_t TYPE_CHUNK_DATA = 0;
    static constexpr int8_t TYPE_CHUNK_DATA_VERSION = 1;
    static constexpr int8_t TYPE_MESH_DATA = 2;
    static constexpr int8_t TYPE_MESH_DATA_VERSION = 3;
    static constexpr int8_t TYPE_LAYOUT_ID = 4;
    static constexpr int8_t TYPE_WEAPON_COLORS = 5;
    static constexpr int8_t TYPE_BODY_COLORS = 6;
    static constexpr int8_t TYPE_CHASSIS_ID = 7;
    static constexpr int8_t TYPE_CHASSIS_SKIN_UNIQUE_ID = 8;
    static constexpr int8_t TYPE_ITEM_SELECTOR = 9;
    static constexpr int8_t TYPE_CAMERA_DATA = 10;
    /// Passive-skill ids, read only.
    static constexpr int8_t TYPE_PASSIVE_SKILLS = 11;
    /// Bytes that no reader uses any more, read and dropped.
    static constexpr int8_t TYPE_DROPPED_BYTES = 12;
    static constexpr int8_t CURRENT_VERSION = 1;

    /// Fills `out` (a new record when null) from a robot blob, whole or not at all. A blob that is not a zlib
    /// stream is read as it came, as robots have always been.
    Result<Ref<UserVehicleValueObject>> Import(std::span<const uint8_t> rawBytes,
                                               Ref<UserVehicleValueObject> out = nullptr) const;
    Bytes Export(RobotAvatar& robot) const;
};

}  // namespace tl
