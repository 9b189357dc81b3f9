/*
 * Turns catalogue rows for player levels and pet levels into typed fields. Both loaders run the
 * base load first and then derive the level number from the row's id. A player level stores only
 * the id and space of its granted item; GetItemReward resolves that pair when asked and keeps the
 * result.
 */
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"

namespace tl {

namespace {

/// The level number of a row: the integer value of its text id.
int32_t LevelNumberOfRow(const std::string& id) {
    return ToInt32(catalog::ParseNumberText(id));
}

}  // namespace

void UserLevelCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    // Id is not set in this method, so the base load has to run before this line. A row with the
    // id "12" becomes level 12.
    Level = LevelNumberOfRow(Id);
    Xp = ReadNumber(object, XP, std::numeric_limits<double>::quiet_NaN());
    SoftCurrencyReward = ReadInt(object, SOFT_CURRENCY_REWARD);
    HardCurrencyReward = ReadInt(object, HARD_CURRENCY_REWARD);
    AvailablePassiveSkillSlots = ReadInt(object, PASSIVE_SKILL_SLOT);
    mContentId = ReadText(object, CONTENT);
    const auto spaceName = ReadText(object, CONTENT_TYPE);
    // Without a content type the space stays null, and GetItemReward then returns null without a
    // lookup.
    mContentSpace = spaceName ? CatalogSpace::FromString(*spaceName) : nullptr;
    MaxPrefabs = ReadInt(object, MAX_PREFABS);
    MaxArenas = ReadInt(object, MAX_ARENAS);
    MaxVehicles = ReadInt(object, MAX_VEHICLES);
    MaxRobotParts = ReadInt(object, MAX_ROBOT_PARTS);
    MaxHomes = ReadInt(object, MAX_HOMES);
    MaxHomesVIP = ReadInt(object, MAX_HOMES_VIP);
    UnlocksANewSkillSlot = false;
    // GetItemReward looks up only while Content is null, so a reload must clear it or the former
    // row's item would be returned.
    Content = nullptr;
}

Ref<BaseCatalogItemValueObject> UserLevelCatalogItemValueObject::GetItemReward() {
    if (!Content && mContentId && mContentSpace) {
        Content = CatalogsModel::GetGameContentBy(*mContentId, mContentSpace);
    }
    return Content;
}

void PetLevelsCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    Level = LevelNumberOfRow(Id);
    Xp = catalog::ReadInt(object, XP);
}

}  // namespace tl
