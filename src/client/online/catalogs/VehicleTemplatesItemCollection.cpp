/*
 * Loads ready-made robots in two stages. A load fills in their plain fields and sets the raw
 * weapon, colour and chunk data aside in lists parallel to the robots. The first access to the
 * list then decodes that data into the robots, matching them by index. Each new load clears all
 * four lists and makes decoding due again.
 */
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"

#include <algorithm>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

namespace {

// A missing key or a value of another type gives empty bytes, so the caller still has an entry to
// store.
Bytes ReadBytesKey(const Value& object, std::string_view key) {
    const Value* bytes = catalog::Find(object, key);
    return bytes && bytes->isBytes() ? bytes->asBytes() : Bytes();
}

}  // namespace

// Empty text gives no colours. A decode error from the colour reader is logged and gives the same
// result, so one bad template does not stop the rest.
std::optional<std::vector<uint32_t>> VehicleTemplatesItemCollection::DecodeWeaponColors(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const ByteArray bytes = Utils::StringToByteArray(text);
    try {
        return Utils::ColorFromBytearray(&bytes);
    } catch (const DecodeError& fault) {
        LogWarn("weapon colours of a robot template cannot be read: {}", fault.what());
        return std::nullopt;
    }
}

void VehicleTemplatesItemCollection::OnLoadFromObject(const Value& object) {
    using namespace catalog;
    mValueObjectsList.clear();
    mRawWeaponData.clear();
    mRawWeaponColors.clear();
    mRawChunkData.clear();
    mHasBeenParsed = false;
    // Every template shares one list of empty passive-skill slots, as many as the top level has.
    const auto lastLevel = CatalogsModel::pUserLevelsCatalog->GetLastLevel();
    // The count is taken at load time. A missing last level or a negative count gives an empty
    // list; without the clamp, a negative number would become a huge size. Four slots give four
    // zeros.
    auto emptySkills = std::make_shared<std::vector<int32_t>>(
        static_cast<size_t>(std::max(0, lastLevel ? lastLevel->AvailablePassiveSkillSlots : 0)), 0);
    ForEachEntry(object, [&](const std::string& key, const Value& templateObject) {
        // Every entry adds one element to each raw list and one robot, even when a key is absent;
        // skipping one would shift the data of all later robots.
        mRawWeaponData.push_back(ReadBytesKey(templateObject, "weaponData"));
        mRawWeaponColors.push_back(ReadText(templateObject, "weaponColors").value_or(""));
        mRawChunkData.push_back(ReadBytesKey(templateObject, "chunkdata"));
        auto robot = New<UserVehicleValueObject>();
        robot->ContentName = ReadText(templateObject, "Id").value_or(key);
        robot->ChassisCatalogId = ReadText(templateObject, "bodyCatalogId").value_or("");
        robot->ChunkDataVersion = ReadInt(templateObject, "chunkdataVersion");
        robot->WeaponDataVersion = ReadInt(templateObject, "weaponDataVersion");
        // All templates share the id -1, so it cannot tell them apart.
        robot->ContentId = -1;
        robot->OwnerId = -1;
        robot->setChassisColors(BaseCatalogItemValueObject::WHITE_COLOR());
        robot->LayoutId = std::string(TEMPLATE_LAYOUT);
        robot->ParsedPassiveSkills = emptySkills;
        mValueObjectsList.push_back(std::move(robot));
    });
}

// Not const, because the first call after a load changes the robots in place.
const VehicleTemplatesItemCollection::TemplateList& VehicleTemplatesItemCollection::valueObjects() {
    if (!mHasBeenParsed) {
        decodeTemplates();
    }
    return mValueObjectsList;
}

void VehicleTemplatesItemCollection::decodeTemplates() {
    // Set before the loop, so data that fails to read is not tried again until the next load.
    mHasBeenParsed = true;
    for (std::size_t index = 0; index < mValueObjectsList.size(); ++index) {
        UserVehicleValueObject& robot = *mValueObjectsList[index];
        Result<MeshParser::Records> weapons = MeshParser::Import(mRawWeaponData[index], robot.WeaponDataVersion);
        if (!weapons) {
            LogWarn("the weapons of the ready-made robot \"{}\" do not read: {}", robot.ContentName, weapons.error());
        }
        // A robot whose weapons fail to read stays in the list with empty records.
        robot.ParsedWeaponData = weapons ? std::move(weapons).value() : MeshParser::Records();
        robot.setWeaponColors(DecodeWeaponColors(mRawWeaponColors[index]));
        robot.ChunkData = mRawChunkData[index];
    }
}

}  // namespace tl
