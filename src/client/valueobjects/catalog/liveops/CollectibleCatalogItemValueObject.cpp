/*
 * Fills a collectible from its catalogue entry and answers from the loaded fields which pictures
 * it uses, whether it is locked, whether it can be mined and under which group its history is
 * kept. Loading has to come first, since the other methods only read what it stored. A load
 * overwrites each field, so a reload in place leaves no old values behind. The crafting material
 * at the end supplies just its catalogue space, buy type and localized name.
 */
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/services/BuyType.h"

namespace tl {

namespace {

constexpr int32_t PICKUP_SOUND_PRIORITY = 7;
constexpr int32_t PICKUP_SOUND_MAX_INSTANCES = 8;
constexpr std::string_view PICKUP_SOUND_PREFIX = "sound.collectible.";

/// A list key converted element by element to integers; empty when absent.
std::vector<int32_t> ReadCollectibleIntList(const Value& object, std::string_view key) {
    std::vector<int32_t> list;
    if (const Value* values = catalog::Find(object, key)) {
        catalog::ForEachElement(*values, [&list](const Value& element) { list.push_back(catalog::ToInt(element)); });
    }
    return list;
}

}  // namespace

void CollectibleCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    RewardXP = ReadInt(object, "RewardXp");
    RewardSoft = ReadInt(object, "RewardSoft");
    RewardHard = ReadInt(object, "RewardHard");
    // Colours are read as plain numbers and then converted to unsigned; a missing key gives 0,
    // which is black.
    BaseColor = ToUint32(ReadNumber(object, "BaseColor", 0));
    RimColor = ToUint32(ReadNumber(object, "RimColor", 0));
    UseRim = ReadBool(object, "UseRim");
    Redeemable = ReadBool(object, "Redeemable");
    IsDefault = ReadBool(object, "IsDefault");
    CollectAmount = ReadInt(object, "CollectAmount");
    RedeemReward = ReadText(object, "RedeemReward");
    MiningTokens = ReadInt(object, "MiningTokens");
    PreviewViewId = ReadText(object, "PreviewViewId");
    ShadowType = ReadText(object, "ShadowType");
    PickupSoundId = ReadText(object, "PickupSound");
    // Uses the id read just above, so the order matters: an id "gem" looks up
    // "sound.collectible.gem". Without an id the sound is null, and code that plays it has to
    // allow for that.
    PickupSound = PickupSoundId ? SoundConfig::GetFrom(std::string(PICKUP_SOUND_PREFIX) + *PickupSoundId,
                                                       PICKUP_SOUND_PRIORITY, PICKUP_SOUND_MAX_INSTANCES)
                                : nullptr;
    MinRedeemAmount = ReadInt(object, "MinRedeemAmount");
    MaxAmount = ReadInt(object, "MaxAmount");
    SpawnTimer = ReadInt(object, "SpawnTimer");
    CollisionRange = ReadInt(object, "CollisionRange");
    RewardTier = ReadInt(object, "RewardTier");
    // A missing multiplier becomes 1, not 0, so that multiplying by it changes nothing.
    RotationMultiplier = ReadNumber(object, "RotationMultiplier", 1);
    RarityScore = ReadInt(object, "RarityScore");
    UseHalo = ReadBool(object, "UseHalo");
    // Both lists are assigned whole rather than appended to, so a reload does not double them.
    GameModes = ReadCollectibleIntList(object, "GameModes");
    MiningId = ReadCollectibleIntList(object, "MiningId");
}

CatalogSpace* CollectibleCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_COLLECTIBLE;
}

const BuyType* CollectibleCatalogItemValueObject::GetBuyType() const {
    return &BuyType::COLLECTABLE;
}

// There is no fallback here, unlike the mesh id below: without a PreviewViewId the result is the
// bare prefix "collectible.preview.".
std::string CollectibleCatalogItemValueObject::OnGetPreviewViewId() {
    return std::string(COLLECTIBLES_PREVIEW_PREFIX) + PreviewViewId.value_or("");
}

std::string CollectibleCatalogItemValueObject::Get3DPreviewViewId() {
    return std::string(COLLECTIBLES_MESH_PREFIX) + GetViewIdOrFallbackViewId();
}

// Without a user-level condition among the buy rules the item counts as unlocked; other failing
// conditions are ignored.
bool CollectibleCatalogItemValueObject::IsLevelLocked() {
    const auto level = BuyRules()->GetConditionByClass<RequirementUserLevel>();
    return level && !level->Validate();
}

std::string CollectibleCatalogItemValueObject::toString() const {
    return localize(Name);
}

// GameModes of 3 and 8 make it mineable; an empty list does not.
bool CollectibleCatalogItemValueObject::IsMineable() const {
    return std::find(GameModes.begin(), GameModes.end(), MINING_GAME_MODE) != GameModes.end();
}

// The order of the tags matters: "seasonal" followed by "mining" gives the group "seasonal".
// Emptiness is tested before front(), which is undefined on an empty list.
std::string CollectibleCatalogItemValueObject::HistoryGroup() const {
    return Tags && !Tags->empty() ? Tags->front() : std::string(TAG_DEFAULT);
}

CatalogSpace* CraftingMaterialCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_CRAFTING_MATERIAL;
}

const BuyType* CraftingMaterialCatalogItemValueObject::GetBuyType() const {
    return &BuyType::CRAFTING_MATERIAL;
}

std::string CraftingMaterialCatalogItemValueObject::toString() const {
    return localize(Name);
}

}  // namespace tl
