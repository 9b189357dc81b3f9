#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class ActiveRewardCatalogItemCollection;
class BaseCatalogItemValueObject;
class BodySkinsCatalogItemCollection;
class BulletCatalogItemCollection;
class BundleCatalogItemCollection;
class CameraCatalogItemCollection;
class CatalogSpace;
class CategoryCatalogItemCollection;
class CollectiblesCatalogItemCollection;
class ColorPickerCatalogItemCollection;
class ContentPromotionsCatalogItemCollection;
class CraftingMaterialsCatalogItemCollection;
class CraftingRecipeCatalogItemValueObject;
class CraftingRecipesCatalogItemCollection;
class EventOverridesCatalogItemCollection;
class EventsCatalogItemCollection;
class GameBlocksCatalogItemCollection;
class GameEditorToolsCatalogItemCollection;
class GameModesCatalogItemCollection;
class GameParametersDataCollection;
class GameVideoAdItemCollection;
class GiftsCatalogItemCollection;
class ILoadeableCatalog;
class KTZNewsCatalogItemCollection;
class MeshAnimationCatalogItemCollection;
class MiningLayersCatalogItemCollection;
class MiningUpgradesCatalogItemCollection;
class ParticlesCatalogItemCollection;
class PassiveRewardCatalogItemCollection;
class PetAccessoriesCatalogItemCollection;
class PetActivitiesCatalogItemCollection;
class PetLevelsCatalogItemCollection;
class PetNeedsCatalogItemCollection;
class PetsCatalogItemCollection;
class PhotoFiltersCatalogItemCollection;
class PowerUpsCatalogItemCollection;
class PrefabsCatalogItemCollection;
class QuestsCatalogItemCollection;
class SeasonsCatalogItemCollection;
class TutorialCatalogItemCollection;
class UserLevelsCatalogItemCollection;
class VehicleBodyCatalogItemCollection;
class VehiclePassiveSkillsCatalogItemCollection;
class VehicleTemplatesItemCollection;
class VehicleWeaponCatalogItemCollection;
class VipProductsCatalogItemCollection;
class VoxelsLayoutsCatalogItemCollection;
class WeaponSkinsCatalogItemCollection;
class WheelPrizesCatalogItemCollection;
class WheelRewardsCatalogItemCollection;
class WheelSeasonsCatalogItemCollection;
class WorldItemCatalogItemCollection;
class WorldLandscapeCatalogItemCollection;
class WorldMusicCatalogItemCollection;
class WorldSkydomeCatalogItemCollection;
class WorldThemesCatalogItemCollection;
class ZozozaVadmCatalogItemCollection;

/// The one place of the game data that the server publishes: one typed catalogue per catalogue file for the whole
/// run, the three load lists that decide what a download is for, and the lookups across catalogues.
///
/// The catalogue objects are made once and never replaced; a refresh changes their items in place, so that a
/// reference taken once stays valid.
class CatalogsModel final {
public:
    static constexpr std::string_view RESOURCES = "resources";
    static constexpr std::string_view RESOURCES_RULES = "resourcesRules";

    static constexpr std::array<std::string_view, 11> INITIAL_CATALOGS_LIST = {
        RESOURCES, RESOURCES_RULES,  "gameParameters", "userLevels", "worldPrefabs", "particle",
        "quests",  "meshAnimations", "worldItems",     "seasons",    "wheelSeasons",
    };
    static constexpr std::array<std::string_view, 12> LOGIN_ONLY_CATALOGS_LIST = {
        "vehicleTemplates", "carBodies",       "carWeapons",  "carBodySkins", "carWeaponSkins", "gameBlocks",
        "worldSkydomes",    "worldLandscapes", "worldThemes", "cameraConfig", "voxelLayouts",   "worldMusic",
    };
    static constexpr std::array<std::string_view, 31> GAME_GATALOGS_LIST = {
        "carPassiveSkills",
        "bullets",
        "itemCategories",
        "powerUps",
        "gameModes",
        "rewardsPassive",
        "rewardsActive",
        "gameEditorTools",
        "ktzNews",
        "videoAds",
        "tutorial",
        "zozozaVadms",
        "collectibles",
        "craftingRecipes",
        "craftingMaterials",
        "pets",
        "petActivities",
        "petAccessories",
        "petNeeds",
        "petLevels",
        "photoFilters",
        "miningLayers",
        "miningUpgrades",
        "bundles",
        "gifts",
        "wheelPrizes",
        "wheelRewards",
        "vipProducts",
        "contentPromotions",
        "eventOverrides",
        "events",
    };

    static const Ref<PrefabsCatalogItemCollection> pPrefabsCatalog;
    static const Ref<WorldItemCatalogItemCollection> pWorldItemsCatalog;
    static const Ref<WorldLandscapeCatalogItemCollection> pWorldLandscapeCatalog;
    static const Ref<WorldSkydomeCatalogItemCollection> pWorldSkydomesCatalog;
    static const Ref<WorldThemesCatalogItemCollection> pWorldThemesCatalog;
    static const Ref<GameBlocksCatalogItemCollection> pGameBlocksCatalog;
    static const Ref<BundleCatalogItemCollection> pBundleCatalog;
    static const Ref<VehicleBodyCatalogItemCollection> pVehicleBodyCatalog;
    static const Ref<BodySkinsCatalogItemCollection> pBodySkinsCatalog;
    static const Ref<VehicleWeaponCatalogItemCollection> pVehicleWeaponCatalog;
    static const Ref<WeaponSkinsCatalogItemCollection> pWeaponSkinsCatalog;
    static const Ref<VehiclePassiveSkillsCatalogItemCollection> pVehiclePassiveSkillsCatalog;
    static const Ref<BulletCatalogItemCollection> pBulletsCatalog;
    static const Ref<CategoryCatalogItemCollection> pItemCategoryCatalog;
    static const Ref<PowerUpsCatalogItemCollection> pPowerUpsCatalog;
    static const Ref<UserLevelsCatalogItemCollection> pUserLevelsCatalog;
    static const Ref<VipProductsCatalogItemCollection> pVipProductsCatalog;
    static const Ref<GameModesCatalogItemCollection> pGameModeCatalog;
    static const Ref<VoxelsLayoutsCatalogItemCollection> pVoxelsLayoutsCatalog;
    static const Ref<ColorPickerCatalogItemCollection> pColorPickerCatalog;
    static const Ref<MeshAnimationCatalogItemCollection> pMeshAnimationsCatalog;
    static const Ref<GameParametersDataCollection> pGameParameters;
    static const Ref<VehicleTemplatesItemCollection> pVehicleTemplatesCatalog;
    static const Ref<PassiveRewardCatalogItemCollection> pPassiveRewardsCatalog;
    static const Ref<ActiveRewardCatalogItemCollection> pActiveRewardsCatalog;
    static const Ref<CameraCatalogItemCollection> pCameraCatalog;
    static const Ref<TutorialCatalogItemCollection> pTutorialCatalog;
    static const Ref<QuestsCatalogItemCollection> pQuestsCatalog;
    static const Ref<ParticlesCatalogItemCollection> pParticlesCatalog;
    static const Ref<GameEditorToolsCatalogItemCollection> pGameEditorToolsCatalog;
    static const Ref<KTZNewsCatalogItemCollection> pKtzNewsCatalogs;
    static const Ref<GameVideoAdItemCollection> pVideoAdsCatalog;
    static const Ref<ZozozaVadmCatalogItemCollection> pZozozaVadmsCatalog;
    static const Ref<SeasonsCatalogItemCollection> pSeasonsCatalog;
    static const Ref<GiftsCatalogItemCollection> pGiftsCatalog;
    static const Ref<ContentPromotionsCatalogItemCollection> pContentPromotionsCatalog;
    static const Ref<CollectiblesCatalogItemCollection> pCollectiblesCatalog;
    static const Ref<CraftingRecipesCatalogItemCollection> pCraftingRecipesCatalog;
    static const Ref<CraftingMaterialsCatalogItemCollection> pCraftingMaterialsCatalog;
    static const Ref<PhotoFiltersCatalogItemCollection> pPhotoFiltersCatalog;
    static const Ref<PetsCatalogItemCollection> pPetsCatalog;
    static const Ref<PetActivitiesCatalogItemCollection> pPetActivitiesCatalog;
    static const Ref<PetAccessoriesCatalogItemCollection> pPetAccessoriesCatalog;
    static const Ref<PetNeedsCatalogItemCollection> pPetNeedsCatalog;
    static const Ref<PetLevelsCatalogItemCollection> pPetLevelsCatalog;
    static const Ref<MiningLayersCatalogItemCollection> pMiningLayersCatalog;
    static const Ref<MiningUpgradesCatalogItemCollection> pMiningUpgradesCatalog;
    static const Ref<EventsCatalogItemCollection> pEventsCatalog;
    static const Ref<EventOverridesCatalogItemCollection> pEventsOverrides;
    static const Ref<WheelSeasonsCatalogItemCollection> pWheelSeasonsCatalog;
    static const Ref<WheelRewardsCatalogItemCollection> pWheelRewardsCatalog;
    static const Ref<WheelPrizesCatalogItemCollection> pWheelPrizesCatalog;
    static const Ref<WorldMusicCatalogItemCollection> pWorldMusicCatalog;

    /// The bundle names due now: catalogues not loaded or expired, and the two resource records while the
    /// resource manager lacks them; initial list, then login-only, then game. A new list on each call.
    static std::vector<std::string> GetAllCatalogs();
    /// The catalogue of that bundle name (game list first, then initial, then login-only), or null.
    static ILoadeableCatalog* GetCatalogByFileName(std::string_view name);

    /// The item of a text id within an item space; the client-made spaces make a new item on every call.
    static Ref<BaseCatalogItemValueObject> GetGameContentBy(std::string_view id, const CatalogSpace* catalogSpace);
    /// The item of a text id, whatever its space, from a fixed probe order.
    static Ref<BaseCatalogItemValueObject> GetGameContent(std::string_view id);
    /// The item that a crafting recipe produces, as the player sees it (a weapon or body as its default skin).
    static Ref<BaseCatalogItemValueObject> GetGameContentByRecipe(const CraftingRecipeCatalogItemValueObject* recipe);
    /// The newest item not owned among the blocks, weapons, landscapes, bodies and world items.
    static Ref<BaseCatalogItemValueObject> GetLatestGameContent();
    /// The item of one catalogue that the player can afford first, for a type key ("skydome", "block",
    /// "chassis", "weapon", "social_item"); soft-currency prices win over hard-currency ones.
    static Ref<BaseCatalogItemValueObject> GetFirstPurchasableItemByType(std::string_view type);

private:
    static constexpr std::string_view KEY_SKYDOME = "skydome";
    static constexpr std::string_view KEY_BLOCK = "block";
    static constexpr std::string_view KEY_WEAPON = "weapon";
    static constexpr std::string_view KEY_CHASSIS = "chassis";
    static constexpr std::string_view KEY_SOCIAL_ITEM = "social_item";
};

}  // namespace tl
