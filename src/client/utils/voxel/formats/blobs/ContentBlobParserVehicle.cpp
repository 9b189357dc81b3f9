/*
 * Reads and writes the blob of a robot. Import has the tag loop fill a scratch record and a bit
 * mask of the tags met, parses the weapons, copies the marked fields to the caller's record and
 * finally fills in empty passive skill slots if that record has no skill list. Export takes chunks
 * and weapons from the live robot and the other values from its record, then compresses the
 * stream.
 */
#include "client/utils/voxel/formats/blobs/ContentBlobParserVehicle.h"

#include <memory>
#include <string>

#include "base/DecodeError.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/utils/voxel/formats/blobs/BlobTagReader.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using RobotTags = ContentBlobParserVehicle;

// Both versions share one tag loop; Import refuses other numbers before the first tag is read.
constexpr int8_t ROBOT_VERSION_1 = 1;
constexpr int8_t ROBOT_VERSION_2 = 2;
// Width of one skill in the stream, an int32, used to check a count against the bytes that are
// left.
constexpr size_t ROBOT_SKILL_BYTES = 4;

// Moves the tag's bit down to bit 0 and tests it: with seen at 0x802, tags 1 and 11 give true and
// the others false.
bool RobotTagSeen(uint32_t seen, int8_t tag) {
    return (seen >> tag) & 1;
}

/// Empty slots, as many as the last user level offers.
std::shared_ptr<std::vector<int32_t>> DefaultPassiveSkills() {
    // The catalog object must exist before a robot without skills is imported. A last level with 4
    // slots gives four zeros; without a last level the list is empty, but still not null.
    const auto last = CatalogsModel::pUserLevelsCatalog->GetLastLevel();
    return std::make_shared<std::vector<int32_t>>(last ? last->AvailablePassiveSkillSlots : 0, 0);
}

// Copies even empty values when their tag was met, so a blob can clear a field. The tag for
// dropped bytes also sets a bit in the mask, but has no field and so no step here.
void ApplyRobot(const UserVehicleValueObject& read, uint32_t seen, UserVehicleValueObject& target) {
    const auto has = [seen](int8_t tag) {
        return RobotTagSeen(seen, tag);
    };
    if (has(RobotTags::TYPE_CHUNK_DATA)) {
        target.ChunkData = read.ChunkData;
    }
    if (has(RobotTags::TYPE_CHUNK_DATA_VERSION)) {
        target.ChunkDataVersion = read.ChunkDataVersion;
    }
    if (has(RobotTags::TYPE_MESH_DATA)) {
        // Only the raw weapon bytes are copied here; Import parses them on its own and sets
        // ParsedWeaponData.
        target.TempWeaponData = read.TempWeaponData;
    }
    if (has(RobotTags::TYPE_MESH_DATA_VERSION)) {
        target.MeshesDataVersion = read.MeshesDataVersion;
    }
    if (has(RobotTags::TYPE_LAYOUT_ID)) {
        target.LayoutId = read.LayoutId;
    }
    if (has(RobotTags::TYPE_WEAPON_COLORS)) {
        target.setWeaponColors(read.WeaponColors());
    }
    if (has(RobotTags::TYPE_BODY_COLORS)) {
        target.setChassisColors(read.ChassisColors());
    }
    if (has(RobotTags::TYPE_CHASSIS_ID)) {
        target.ChassisCatalogId = read.ChassisCatalogId;
    }
    if (has(RobotTags::TYPE_CHASSIS_SKIN_UNIQUE_ID)) {
        target.ChassisSkinUniqueId = read.ChassisSkinUniqueId;
    }
    if (has(RobotTags::TYPE_ITEM_SELECTOR)) {
        target.ItemSelectorData = read.ItemSelectorData;
    }
    if (has(RobotTags::TYPE_CAMERA_DATA)) {
        target.setCameraData(read.CameraData());
    }
    if (has(RobotTags::TYPE_PASSIVE_SKILLS)) {
        // Copies the pointer, so the target shares the list with the scratch record, which Import
        // then lets go.
        target.ParsedPassiveSkills = read.ParsedPassiveSkills;
    }
}

}  // namespace

void ContentBlobParserVehicleV1::Import(ByteArray& bytes, UserVehicleValueObject& out, uint32_t& seen) {
    while (bytes.bytesAvailable() > 0) {
        const int8_t tag = bytes.readByte();
        switch (tag) {
        case RobotTags::TYPE_CHUNK_DATA:
            out.ChunkData = BlobTagReader::ReadBytesField(bytes);
            break;
        case RobotTags::TYPE_CHUNK_DATA_VERSION:
            out.ChunkDataVersion = bytes.readInt();
            break;
        case RobotTags::TYPE_MESH_DATA:
            out.TempWeaponData = BlobTagReader::ReadBytesField(bytes);
            break;
        case RobotTags::TYPE_MESH_DATA_VERSION:
            out.MeshesDataVersion = bytes.readInt();
            break;
        case RobotTags::TYPE_LAYOUT_ID:
            out.LayoutId = bytes.readUTF();
            break;
        case RobotTags::TYPE_WEAPON_COLORS:
            out.setWeaponColors(BlobTagReader::ReadColorsField(bytes));
            break;
        case RobotTags::TYPE_BODY_COLORS:
            out.setChassisColors(BlobTagReader::ReadColorsField(bytes));
            break;
        case RobotTags::TYPE_CHASSIS_ID:
            out.ChassisCatalogId = bytes.readUTF();
            break;
        case RobotTags::TYPE_CHASSIS_SKIN_UNIQUE_ID:
            out.ChassisSkinUniqueId = bytes.readInt();
            break;
        case RobotTags::TYPE_ITEM_SELECTOR:
            out.ItemSelectorData = BlobTagReader::ReadBytesField(bytes);
            break;
        case RobotTags::TYPE_CAMERA_DATA:
            out.setCameraData(BlobTagReader::ReadBytesField(bytes));
            break;
        case RobotTags::TYPE_PASSIVE_SKILLS: {
            const int32_t count = bytes.readInt();
            // Refused before the cast below, where a negative count would become a huge unsigned
            // one.
            if (count < 0) {
                throw DecodeError("negative count of passive skills");
            }
            // Stops a count that the rest of the blob cannot hold before the list starts to grow:
            // 5 skills need 20 bytes.
            bytes.require(static_cast<size_t>(count) * ROBOT_SKILL_BYTES, "passive skills");
            // Reading again replaces the skills; they never add up over blobs.
            auto skills = std::make_shared<std::vector<int32_t>>();
            for (int32_t i = 0; i < count; ++i) {
                skills->push_back(bytes.readInt());
            }
            out.ParsedPassiveSkills = std::move(skills);
            break;
        }
        case RobotTags::TYPE_DROPPED_BYTES:
            // The bytes are read only to move past them; otherwise the loop would take their
            // length as the next tag.
            BlobTagReader::ReadBytesField(bytes);
            break;
        default:
            BlobTagReader::UnknownTag("robot", tag);
        }
        // Unknown tags have thrown by now, so the shift sees only tags with a case above. The mask
        // has 32 bits, so a newly added tag must stay below 32.
        seen |= uint32_t{1} << tag;
    }
}

Result<Ref<UserVehicleValueObject>> ContentBlobParserVehicle::Import(std::span<const uint8_t> rawBytes,
                                                                     Ref<UserVehicleValueObject> out) const {
    if (!out) {
        out = New<UserVehicleValueObject>();
    }
    // Returns before the default skills are set, so the record's skill list stays as it was, even
    // when it is null.
    if (rawBytes.empty()) {
        return out;
    }
    try {
        ByteArray bytes = BlobTagReader::InflateOrAsItCame(rawBytes);
        const int8_t version = bytes.readByte();
        if (version != ROBOT_VERSION_1 && version != ROBOT_VERSION_2) {
            return Result<Ref<UserVehicleValueObject>>::Fail("robot blob of unknown version " +
                                                             std::to_string(version));
        }
        auto read = New<UserVehicleValueObject>();
        uint32_t seen = 0;
        ContentBlobParserVehicleV1::Import(bytes, *read, seen);
        // Weapon bytes and their version are separate entries, and each falls back to the caller's
        // record when its tag is missing. New bytes without a version entry are thus parsed under
        // the version that the record already has.
        const std::optional<Bytes>& weapons =
            RobotTagSeen(seen, TYPE_MESH_DATA) ? read->TempWeaponData : out->TempWeaponData;
        const int32_t weaponsVersion =
            RobotTagSeen(seen, TYPE_MESH_DATA_VERSION) ? read->MeshesDataVersion : out->MeshesDataVersion;
        // Stays empty when there are no weapon bytes, and then clears the record's parsed weapons
        // below.
        MeshParser::Records parsed;
        if (weapons && !weapons->empty()) {
            auto list = MeshParser::Import(*weapons, weaponsVersion);
            if (!list.ok()) {
                return Result<Ref<UserVehicleValueObject>>::Fail("robot blob: " + list.error());
            }
            parsed = std::move(list.value());
        }
        // Comes after the weapon parse, so weapons that do not read return an error before the
        // caller's record is written to.
        ApplyRobot(*read, seen, *out);
        out->ParsedWeaponData = std::move(parsed);
        // Tested after the copy, so skills from the blob or already in the record win over the
        // defaults. A blob with a count of 0 gives an empty list, which is not null and therefore
        // stays empty.
        if (!out->ParsedPassiveSkills) {
            out->ParsedPassiveSkills = DefaultPassiveSkills();
        }
        return out;
    } catch (const DecodeError& error) {
        return Result<Ref<UserVehicleValueObject>>::Fail(std::string("robot blob: ") + error.what());
    }
}

Bytes ContentBlobParserVehicle::Export(RobotAvatar& robot) const {
    const UserVehicleValueObject& record = *robot.pRobotVO;
    ByteArray out;
    // Passive skills get no entry. Reading this blob back keeps the skills of the record it is
    // read into, or gives that record the default slots when it has none.
    out.writeByte(CURRENT_VERSION);
    out.writeByte(TYPE_CHUNK_DATA);
    BlobTagReader::WriteBytesField(out, ChunkParser::Export(*robot.pChunkManager));
    out.writeByte(TYPE_CHUNK_DATA_VERSION);
    out.writeInt(ChunkParser::CurrentVersion());
    out.writeByte(TYPE_MESH_DATA);
    // Written from the robot's current weapon records, not from the bytes in TempWeaponData, so
    // the version below is the mesh parser's own and not the record's.
    BlobTagReader::WriteBytesField(out, MeshParser::ExportRecords(robot.WeaponRecordsToSave()));
    out.writeByte(TYPE_MESH_DATA_VERSION);
    out.writeInt(MeshParser::CURRENT_VERSION);
    out.writeByte(TYPE_LAYOUT_ID);
    out.writeUTF(record.LayoutId.value_or(""));
    out.writeByte(TYPE_WEAPON_COLORS);
    BlobTagReader::WriteColorsField(out, record.WeaponColors());
    out.writeByte(TYPE_BODY_COLORS);
    BlobTagReader::WriteColorsField(out, record.ChassisColors());
    out.writeByte(TYPE_ITEM_SELECTOR);
    BlobTagReader::WriteBytesField(out, record.ItemSelectorData);
    out.writeByte(TYPE_CAMERA_DATA);
    BlobTagReader::WriteBytesField(out, record.CameraData());
    out.writeByte(TYPE_CHASSIS_ID);
    out.writeUTF(record.ChassisCatalogId);
    out.writeByte(TYPE_CHASSIS_SKIN_UNIQUE_ID);
    out.writeInt(record.ChassisSkinUniqueId);
    // Has to be the last step before the bytes are taken, since Import inflates the blob as one
    // stream, version byte included.
    out.compress();
    return out.takeBytes();
}

}  // namespace tl
