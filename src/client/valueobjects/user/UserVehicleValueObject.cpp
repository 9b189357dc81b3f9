/*
 * Sets up new robots, works out their base stats and carries their chassis, weapons, skills and
 * colours through cloning and copying. CurrentStats is derived: CreateFrom, Clean, OnClone and
 * OnCopyFrom finish with CalculateStats, which rebuilds it from the game parameters, so those must
 * exist before any of them runs. A missing chassis colour list is filled from the body catalogue
 * when a robot is cloned or copied. A clone gets its own lists and weapons, while a copy shares
 * the weapon objects and colour lists with its source.
 */
#include "client/valueobjects/user/UserVehicleValueObject.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl {

namespace {

constexpr std::string_view DAMAGE_STAT = "Damage";
constexpr std::string_view ARMOR_STAT = "Armor";
constexpr std::string_view SPEED_STAT = "Speed";
constexpr std::string_view HEALTH_STAT = "Health";
// The stats that a robot shows, in order; "Damage" has no base value.
constexpr std::array<std::string_view, 4> ROBOT_STATS = {DAMAGE_STAT, ARMOR_STAT, SPEED_STAT, HEALTH_STAT};
constexpr std::array<std::string_view, 3> ROBOT_BASE_STATS = {ARMOR_STAT, SPEED_STAT, HEALTH_STAT};

// A null pointer stands for no colour list, and an empty list stays a list; CopyOfColors maps back
// the same way.
std::shared_ptr<std::vector<uint32_t>> SharedColors(std::optional<std::vector<uint32_t>> colors) {
    return colors ? std::make_shared<std::vector<uint32_t>>(std::move(*colors)) : nullptr;
}

std::optional<std::vector<uint32_t>> CopyOfColors(const std::shared_ptr<std::vector<uint32_t>>& colors) {
    return colors ? std::optional<std::vector<uint32_t>>(*colors) : std::nullopt;
}

}  // namespace

UserVehicleValueObject::UserVehicleValueObject() : CurrentStats(New<KeyValueCollection>(true)) {
    // Registers the four names at zero, so the collection has them before CalculateStats first
    // runs.
    for (std::string_view stat : ROBOT_STATS) {
        CurrentStats->SetKeyValue(stat, 0);
    }
}

void UserVehicleValueObject::CreateFrom(int32_t actorId, const Ref<BodySkinCatalogItemValueObject>& body) {
    OwnerId = actorId;
    // Without a body the chassis fields keep their values; a body skin with no parent item gives
    // an empty catalogue id.
    if (body) {
        ChassisCatalogId = body->ParentSkinneableItem ? body->ParentSkinneableItem->Id : std::string();
        ChassisSkinUniqueId = body->UniqueId;
        mChassisColors = SharedColors(body->DefaultColors());
    }
    ChunkData.emplace();
    ContentId = UNSAVED_CONTENT_ID;
    ContentVersion = 0;
    mWeaponColors = std::make_shared<std::vector<uint32_t>>();
    // One entry per slot of the last level, with 0 for a free slot: 5 slots give {0, 0, 0, 0, 0}.
    // The lower bound of 0 matters because a negative count cast to size_t would ask for a huge
    // list.
    const auto lastLevel = CatalogsModel::pUserLevelsCatalog->GetLastLevel();
    ParsedPassiveSkills = std::make_shared<std::vector<int32_t>>(
        static_cast<size_t>(std::max(0, lastLevel ? lastLevel->AvailablePassiveSkillSlots : 0)), 0);
    const auto layout =
        CatalogsModel::pVoxelsLayoutsCatalog->GetDefaultLayoutForContentGroup(*ContentGroup::CONTENT_GROUP_VEHICLE);
    LayoutId = layout ? std::optional<std::string>(layout->Id) : std::nullopt;
    CalculateStats();
}

// Returns a copy, and the setter replaces the list instead of editing it, so a list that
// OnCopyFrom shares between two robots is not changed through either.
std::optional<std::vector<uint32_t>> UserVehicleValueObject::ChassisColors() const {
    return CopyOfColors(mChassisColors);
}

void UserVehicleValueObject::setChassisColors(std::optional<std::vector<uint32_t>> colors) {
    mChassisColors = SharedColors(std::move(colors));
}

std::optional<std::vector<uint32_t>> UserVehicleValueObject::WeaponColors() const {
    return CopyOfColors(mWeaponColors);
}

void UserVehicleValueObject::setWeaponColors(std::optional<std::vector<uint32_t>> colors) {
    mWeaponColors = SharedColors(std::move(colors));
}

int32_t UserVehicleValueObject::GetUsedPassiveSkillSlots() const {
    if (!ParsedPassiveSkills) {
        return 0;
    }
    return static_cast<int32_t>(std::ranges::count_if(*ParsedPassiveSkills, [](int32_t skill) { return skill != 0; }));
}

bool UserVehicleValueObject::IsUsingAllSkillsSlots() const {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Progression->CatalogItem) {
        return false;
    }
    // Compares with the slots of the player's progression entry, not with the list's length, which
    // CreateFrom takes from the last level: {7, 0, 9, 4, 0} counts as 3 and uses all slots when
    // the entry grants 3.
    return GetUsedPassiveSkillSlots() == user->Progression->CatalogItem->AvailablePassiveSkillSlots;
}

void UserVehicleValueObject::CalculateStats() {
    // AddValue adds to what is there, so the reset must come first: with a base armour of 10, a
    // second call would otherwise give 20. Damage gets no base value and stays 0, as do the others
    // when there are no base stats.
    CurrentStats->SetAsZero();
    const Ref<KeyValueCollection>& base = CatalogsModel::pGameParameters->pRobotStatsBaseValue;
    if (!base) {
        return;
    }
    for (std::string_view stat : ROBOT_BASE_STATS) {
        if (base->HasKey(stat)) {
            CurrentStats->AddValue(stat, base->GetValue(stat));
        }
    }
}

// Strips the weapons and leaves an empty list, not a missing one; chassis, colours and skills
// stay.
void UserVehicleValueObject::Clean() {
    if (ParsedWeaponData) {
        ParsedWeaponData->clear();
    } else {
        ParsedWeaponData.emplace();
    }
    CalculateStats();
}

void UserVehicleValueObject::ParseColorData() {
    // Parses once: a result already held is kept, even if ChunkData has changed since, until
    // ParsedColorData is cleared.
    if (ParsedColorData || !ChunkData) {
        return;
    }
    ParsedColorData = ChunkParser::ParseColors(ChunkDataVersion, *ChunkData);
}

std::string UserVehicleValueObject::contentTypeName() const {
    return localize("KT_ROBOT");
}

void UserVehicleValueObject::DisposeDataFromMemory() {
    UserVoxelBasedContentValueObject::DisposeDataFromMemory();
    TempWeaponData.reset();
}

Ref<UserContentValueObject> UserVehicleValueObject::newInstance() const {
    return New<UserVehicleValueObject>();
}

std::shared_ptr<std::vector<uint32_t>> UserVehicleValueObject::BodyDefaultColors(const std::string& chassisCatalogId) {
    const auto body = CatalogsModel::pVehicleBodyCatalog->GetValueObject(chassisCatalogId);
    return body ? SharedColors(body->DefaultColors()) : nullptr;
}

void UserVehicleValueObject::OnClone(UserContentValueObject& out) const {
    UserVoxelBasedContentValueObject::OnClone(out);
    auto* copy = dynamic_cast<UserVehicleValueObject*>(&out);
    if (!copy) {
        return;
    }
    copy->ChassisCatalogId = ChassisCatalogId;
    copy->ChassisSkinUniqueId = ChassisSkinUniqueId;
    // A source without chassis colours gives the clone the body's defaults, so the clone can hold
    // a list where the source has none.
    copy->mChassisColors =
        mChassisColors ? std::make_shared<std::vector<uint32_t>>(*mChassisColors) : BodyDefaultColors(ChassisCatalogId);
    copy->mWeaponColors = mWeaponColors ? std::make_shared<std::vector<uint32_t>>(*mWeaponColors) : nullptr;
    copy->WeaponDataVersion = WeaponDataVersion;
    if (ParsedWeaponData) {
        copy->ParsedWeaponData.emplace();
        for (const Ref<BaseVoxelMeshValueObject>& weapon : *ParsedWeaponData) {
            // Cloned one by one, so that editing the clone's weapons leaves the source alone; null
            // entries keep their places.
            copy->ParsedWeaponData->push_back(weapon ? weapon->Clone() : nullptr);
        }
    }
    copy->ParsedPassiveSkills = ParsedPassiveSkills ? std::make_shared<std::vector<int32_t>>(*ParsedPassiveSkills)
                                                    : std::make_shared<std::vector<int32_t>>();
    copy->ParsedColorData = ParsedColorData ? ParsedColorData->Clone() : nullptr;
    copy->CalculateStats();
}

void UserVehicleValueObject::OnCopyFrom(const UserContentValueObject& content) {
    UserVoxelBasedContentValueObject::OnCopyFrom(content);
    const auto* source = dynamic_cast<const UserVehicleValueObject*>(&content);
    if (!source) {
        return;
    }
    ChassisCatalogId = source->ChassisCatalogId;
    ChassisSkinUniqueId = source->ChassisSkinUniqueId;
    mChassisColors = source->mChassisColors ? source->mChassisColors : BodyDefaultColors(source->ChassisCatalogId);
    mWeaponColors = source->mWeaponColors;
    WeaponDataVersion = source->WeaponDataVersion;
    ParsedWeaponData = source->ParsedWeaponData;
    // The skills are copied even here, where the colour lists and parsed colour data are shared. A
    // source without a list gives an empty one, which counts as 0 used slots.
    ParsedPassiveSkills = source->ParsedPassiveSkills
                              ? std::make_shared<std::vector<int32_t>>(*source->ParsedPassiveSkills)
                              : std::make_shared<std::vector<int32_t>>();
    ParsedColorData = source->ParsedColorData;
    CalculateStats();
}

}  // namespace tl
