/*
 * Creates the game's catalogues once and answers questions that span them: which bundle records
 * are still due, which catalogue has a given file name, and which item an id means.
 * LoadeableCatalogs lists the catalogues that the bundle can fill, and the due list and the lookup
 * by file name both rest on it. The content lookups use tables of their own, with different
 * members and order, so a new catalogue has to be entered in each place that should know it. The
 * purchase lookup also reads the player's state through GameModels.
 */
#include "client/online/catalogs/CatalogsModel.h"

#include <algorithm>

#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldThemesCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ActiveRewardCatalogItemCollection.h"
#include "client/online/catalogs/liveops/BundleCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/ContentPromotionsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventOverridesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"
#include "client/online/catalogs/liveops/GiftsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningLayersCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PassiveRewardCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetActivitiesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetLevelsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetNeedsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PhotoFiltersCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PowerUpsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/SeasonsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/utils/collections/KeyValueCollection.h"

#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"

namespace tl {

// The catalogues, made in declaration order when the program starts; the item spaces exist before them.
const Ref<PrefabsCatalogItemCollection> CatalogsModel::pPrefabsCatalog = New<PrefabsCatalogItemCollection>();
// The constructors run from top to bottom, so one of them can rely on the catalogues above it but
// not on those below, which are not made yet. Each Ref is const, so the pointers that the tables
// further down take from it stay valid while it lives.
const Ref<WorldItemCatalogItemCollection> CatalogsModel::pWorldItemsCatalog = New<WorldItemCatalogItemCollection>();
const Ref<WorldLandscapeCatalogItemCollection> CatalogsModel::pWorldLandscapeCatalog =
    New<WorldLandscapeCatalogItemCollection>();
const Ref<WorldSkydomeCatalogItemCollection> CatalogsModel::pWorldSkydomesCatalog =
    New<WorldSkydomeCatalogItemCollection>();
const Ref<WorldThemesCatalogItemCollection> CatalogsModel::pWorldThemesCatalog =
    New<WorldThemesCatalogItemCollection>();
const Ref<GameBlocksCatalogItemCollection> CatalogsModel::pGameBlocksCatalog = New<GameBlocksCatalogItemCollection>();
const Ref<BundleCatalogItemCollection> CatalogsModel::pBundleCatalog = New<BundleCatalogItemCollection>();
const Ref<VehicleBodyCatalogItemCollection> CatalogsModel::pVehicleBodyCatalog =
    New<VehicleBodyCatalogItemCollection>();
const Ref<BodySkinsCatalogItemCollection> CatalogsModel::pBodySkinsCatalog = New<BodySkinsCatalogItemCollection>();
const Ref<VehicleWeaponCatalogItemCollection> CatalogsModel::pVehicleWeaponCatalog =
    New<VehicleWeaponCatalogItemCollection>();
const Ref<WeaponSkinsCatalogItemCollection> CatalogsModel::pWeaponSkinsCatalog =
    New<WeaponSkinsCatalogItemCollection>();
const Ref<VehiclePassiveSkillsCatalogItemCollection> CatalogsModel::pVehiclePassiveSkillsCatalog =
    New<VehiclePassiveSkillsCatalogItemCollection>();
const Ref<BulletCatalogItemCollection> CatalogsModel::pBulletsCatalog = New<BulletCatalogItemCollection>();
const Ref<CategoryCatalogItemCollection> CatalogsModel::pItemCategoryCatalog = New<CategoryCatalogItemCollection>();
const Ref<PowerUpsCatalogItemCollection> CatalogsModel::pPowerUpsCatalog = New<PowerUpsCatalogItemCollection>();
const Ref<UserLevelsCatalogItemCollection> CatalogsModel::pUserLevelsCatalog = New<UserLevelsCatalogItemCollection>();
const Ref<VipProductsCatalogItemCollection> CatalogsModel::pVipProductsCatalog =
    New<VipProductsCatalogItemCollection>();
const Ref<GameModesCatalogItemCollection> CatalogsModel::pGameModeCatalog = New<GameModesCatalogItemCollection>();
const Ref<VoxelsLayoutsCatalogItemCollection> CatalogsModel::pVoxelsLayoutsCatalog =
    New<VoxelsLayoutsCatalogItemCollection>();
// The one catalogue made here that is not in LoadeableCatalogs: it is never reported as due and
// cannot be found by file name.
const Ref<ColorPickerCatalogItemCollection> CatalogsModel::pColorPickerCatalog =
    New<ColorPickerCatalogItemCollection>();
const Ref<MeshAnimationCatalogItemCollection> CatalogsModel::pMeshAnimationsCatalog =
    New<MeshAnimationCatalogItemCollection>();
const Ref<GameParametersDataCollection> CatalogsModel::pGameParameters = New<GameParametersDataCollection>();
const Ref<VehicleTemplatesItemCollection> CatalogsModel::pVehicleTemplatesCatalog =
    New<VehicleTemplatesItemCollection>();
const Ref<PassiveRewardCatalogItemCollection> CatalogsModel::pPassiveRewardsCatalog =
    New<PassiveRewardCatalogItemCollection>();
const Ref<ActiveRewardCatalogItemCollection> CatalogsModel::pActiveRewardsCatalog =
    New<ActiveRewardCatalogItemCollection>();
const Ref<CameraCatalogItemCollection> CatalogsModel::pCameraCatalog = New<CameraCatalogItemCollection>();
const Ref<TutorialCatalogItemCollection> CatalogsModel::pTutorialCatalog = New<TutorialCatalogItemCollection>();
const Ref<QuestsCatalogItemCollection> CatalogsModel::pQuestsCatalog = New<QuestsCatalogItemCollection>();
const Ref<ParticlesCatalogItemCollection> CatalogsModel::pParticlesCatalog = New<ParticlesCatalogItemCollection>();
const Ref<GameEditorToolsCatalogItemCollection> CatalogsModel::pGameEditorToolsCatalog =
    New<GameEditorToolsCatalogItemCollection>();
const Ref<KTZNewsCatalogItemCollection> CatalogsModel::pKtzNewsCatalogs = New<KTZNewsCatalogItemCollection>();
const Ref<GameVideoAdItemCollection> CatalogsModel::pVideoAdsCatalog = New<GameVideoAdItemCollection>();
// Serves the space CATALOG_SPACE_SOCIAL_ITEM and the purchase type KEY_SOCIAL_ITEM.
const Ref<ZozozaVadmCatalogItemCollection> CatalogsModel::pZozozaVadmsCatalog = New<ZozozaVadmCatalogItemCollection>();
const Ref<SeasonsCatalogItemCollection> CatalogsModel::pSeasonsCatalog = New<SeasonsCatalogItemCollection>();
const Ref<GiftsCatalogItemCollection> CatalogsModel::pGiftsCatalog = New<GiftsCatalogItemCollection>();
const Ref<ContentPromotionsCatalogItemCollection> CatalogsModel::pContentPromotionsCatalog =
    New<ContentPromotionsCatalogItemCollection>();
const Ref<CollectiblesCatalogItemCollection> CatalogsModel::pCollectiblesCatalog =
    New<CollectiblesCatalogItemCollection>();
const Ref<CraftingRecipesCatalogItemCollection> CatalogsModel::pCraftingRecipesCatalog =
    New<CraftingRecipesCatalogItemCollection>();
const Ref<CraftingMaterialsCatalogItemCollection> CatalogsModel::pCraftingMaterialsCatalog =
    New<CraftingMaterialsCatalogItemCollection>();
const Ref<PhotoFiltersCatalogItemCollection> CatalogsModel::pPhotoFiltersCatalog =
    New<PhotoFiltersCatalogItemCollection>();
const Ref<PetsCatalogItemCollection> CatalogsModel::pPetsCatalog = New<PetsCatalogItemCollection>();
const Ref<PetActivitiesCatalogItemCollection> CatalogsModel::pPetActivitiesCatalog =
    New<PetActivitiesCatalogItemCollection>();
const Ref<PetAccessoriesCatalogItemCollection> CatalogsModel::pPetAccessoriesCatalog =
    New<PetAccessoriesCatalogItemCollection>();
const Ref<PetNeedsCatalogItemCollection> CatalogsModel::pPetNeedsCatalog = New<PetNeedsCatalogItemCollection>();
const Ref<PetLevelsCatalogItemCollection> CatalogsModel::pPetLevelsCatalog = New<PetLevelsCatalogItemCollection>();
const Ref<MiningLayersCatalogItemCollection> CatalogsModel::pMiningLayersCatalog =
    New<MiningLayersCatalogItemCollection>();
const Ref<MiningUpgradesCatalogItemCollection> CatalogsModel::pMiningUpgradesCatalog =
    New<MiningUpgradesCatalogItemCollection>();
const Ref<EventsCatalogItemCollection> CatalogsModel::pEventsCatalog = New<EventsCatalogItemCollection>();
// CatalogService asks this catalogue which others the events patch, to decide which downloaded
// records it keeps.
const Ref<EventOverridesCatalogItemCollection> CatalogsModel::pEventsOverrides =
    New<EventOverridesCatalogItemCollection>();
const Ref<WheelSeasonsCatalogItemCollection> CatalogsModel::pWheelSeasonsCatalog =
    New<WheelSeasonsCatalogItemCollection>();
const Ref<WheelRewardsCatalogItemCollection> CatalogsModel::pWheelRewardsCatalog =
    New<WheelRewardsCatalogItemCollection>();
const Ref<WheelPrizesCatalogItemCollection> CatalogsModel::pWheelPrizesCatalog =
    New<WheelPrizesCatalogItemCollection>();
const Ref<WorldMusicCatalogItemCollection> CatalogsModel::pWorldMusicCatalog = New<WorldMusicCatalogItemCollection>();

namespace {

// Every catalogue that arrives in the bundle.
const std::vector<ILoadeableCatalog*>& LoadeableCatalogs() {
    // Filled at the first call, by copying the pointers as they are then, so that call must come
    // after the catalogues above have been made. A catalogue left out of this list would never be
    // requested, even if its name stood in one of the name lists.
    static const std::vector<ILoadeableCatalog*> ALL_LOADEABLE = {
        CatalogsModel::pPrefabsCatalog.get(),
        CatalogsModel::pWorldItemsCatalog.get(),
        CatalogsModel::pWorldLandscapeCatalog.get(),
        CatalogsModel::pWorldSkydomesCatalog.get(),
        CatalogsModel::pWorldThemesCatalog.get(),
        CatalogsModel::pGameBlocksCatalog.get(),
        CatalogsModel::pBundleCatalog.get(),
        CatalogsModel::pVehicleBodyCatalog.get(),
        CatalogsModel::pBodySkinsCatalog.get(),
        CatalogsModel::pVehicleWeaponCatalog.get(),
        CatalogsModel::pWeaponSkinsCatalog.get(),
        CatalogsModel::pVehiclePassiveSkillsCatalog.get(),
        CatalogsModel::pBulletsCatalog.get(),
        CatalogsModel::pItemCategoryCatalog.get(),
        CatalogsModel::pPowerUpsCatalog.get(),
        CatalogsModel::pUserLevelsCatalog.get(),
        CatalogsModel::pVipProductsCatalog.get(),
        CatalogsModel::pGameModeCatalog.get(),
        CatalogsModel::pVoxelsLayoutsCatalog.get(),
        CatalogsModel::pMeshAnimationsCatalog.get(),
        CatalogsModel::pGameParameters.get(),
        CatalogsModel::pVehicleTemplatesCatalog.get(),
        CatalogsModel::pPassiveRewardsCatalog.get(),
        CatalogsModel::pActiveRewardsCatalog.get(),
        CatalogsModel::pCameraCatalog.get(),
        CatalogsModel::pTutorialCatalog.get(),
        CatalogsModel::pQuestsCatalog.get(),
        CatalogsModel::pParticlesCatalog.get(),
        CatalogsModel::pGameEditorToolsCatalog.get(),
        CatalogsModel::pKtzNewsCatalogs.get(),
        CatalogsModel::pVideoAdsCatalog.get(),
        CatalogsModel::pZozozaVadmsCatalog.get(),
        CatalogsModel::pSeasonsCatalog.get(),
        CatalogsModel::pGiftsCatalog.get(),
        CatalogsModel::pContentPromotionsCatalog.get(),
        CatalogsModel::pCollectiblesCatalog.get(),
        CatalogsModel::pCraftingRecipesCatalog.get(),
        CatalogsModel::pCraftingMaterialsCatalog.get(),
        CatalogsModel::pPhotoFiltersCatalog.get(),
        CatalogsModel::pPetsCatalog.get(),
        CatalogsModel::pPetActivitiesCatalog.get(),
        CatalogsModel::pPetAccessoriesCatalog.get(),
        CatalogsModel::pPetNeedsCatalog.get(),
        CatalogsModel::pPetLevelsCatalog.get(),
        CatalogsModel::pMiningLayersCatalog.get(),
        CatalogsModel::pMiningUpgradesCatalog.get(),
        CatalogsModel::pEventsCatalog.get(),
        CatalogsModel::pEventsOverrides.get(),
        CatalogsModel::pWheelSeasonsCatalog.get(),
        CatalogsModel::pWheelRewardsCatalog.get(),
        CatalogsModel::pWheelPrizesCatalog.get(),
        CatalogsModel::pWorldMusicCatalog.get(),
    };
    return ALL_LOADEABLE;
}

// The match is exact and case-sensitive, and the first catalogue with the name wins. Null is an
// ordinary answer that both callers expect.
ILoadeableCatalog* CatalogNamed(std::string_view name) {
    for (ILoadeableCatalog* catalog : LoadeableCatalogs()) {
        if (catalog->catalogFileName() == name) {
            return catalog;
        }
    }
    return nullptr;
}

// The length is a template parameter because the name lists are arrays, whose size is part of
// their type.
template <std::size_t Count>
bool ListHolds(const std::array<std::string_view, Count>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Adds to `due` without clearing it, so that several lists can be chained into one result in their
// own order. The resource manager must exist by now, since its pointer is dereferenced at once.
template <std::size_t Count>
void AppendDueNames(const std::array<std::string_view, Count>& list, std::vector<std::string>& due) {
    const ResourceManager& resources = *ResourceManager::GetInstance();
    for (std::string_view name : list) {
        // The two resource records belong to no catalogue; the resource manager holds their state,
        // with a separate flag for each, so one can be due while the other is not.
        if (name == CatalogsModel::RESOURCES) {
            if (!resources.dataInitialized()) {
                due.emplace_back(name);
            }
        } else if (name == CatalogsModel::RESOURCES_RULES) {
            if (!resources.rulesInitialized()) {
                due.emplace_back(name);
            }
        } else if (ILoadeableCatalog* catalog = CatalogNamed(name); catalog && !catalog->isLoaded()) {
            // A name that no catalogue has is passed over. Were it added, the due list could never
            // become empty, and CatalogService relies on an empty list to skip the download and to
            // answer from its kept records.
            due.emplace_back(name);
        }
    }
}

// A catalogue's own lookup by text id: a skin catalogue answers a skin bundle's id with the bundle's default skin.
Ref<BaseCatalogItemValueObject> OwnLookup(const BaseCatalogItemCollection& catalog, std::string_view id) {
    // The cast gives null for a catalogue of any other kind, which then takes the plain lookup
    // below. It is needed because GetGameContent holds its catalogues by their base type.
    if (const auto* skins = dynamic_cast<const BaseSkinsCatalogItemCollection*>(&catalog)) {
        return skins->GetValueObject(id);
    }
    return catalog.GetBaseValueObject(id);
}

// While there is no user model there is no wallet to ask, and the answer is no, so the purchase
// lookup then passes over every item.
bool CanPay(const KeyValue& price) {
    const UserModel* user = GameModels::pUser.get();
    return user && user->Currency->Values->ContainsKeyValue(price);
}

// The only two currencies that the purchase lookup ranks against each other; prices in different
// currencies are otherwise not compared.
constexpr std::string_view CURRENCY_SOFT = "soft";
constexpr std::string_view CURRENCY_HARD = "hard";

}  // namespace

// Computed afresh on each call from the loaded state of the catalogues and the resource manager,
// so the result shrinks as records are taken. The names come in the order of the three lists, and
// a name that stood in two of them would appear twice.
std::vector<std::string> CatalogsModel::GetAllCatalogs() {
    std::vector<std::string> due;
    AppendDueNames(INITIAL_CATALOGS_LIST, due);
    AppendDueNames(LOGIN_ONLY_CATALOGS_LIST, due);
    AppendDueNames(GAME_GATALOGS_LIST, due);
    return due;
}

ILoadeableCatalog* CatalogsModel::GetCatalogByFileName(std::string_view name) {
    // Both conditions are needed: a catalogue whose file name is in none of the lists gives null,
    // and so does a listed name that belongs to no catalogue, which is how a resource record's
    // name ends.
    const bool listed = ListHolds(GAME_GATALOGS_LIST, name) || ListHolds(INITIAL_CATALOGS_LIST, name) ||
                        ListHolds(LOGIN_ONLY_CATALOGS_LIST, name);
    return listed ? CatalogNamed(name) : nullptr;
}

// The space alone decides where the id is looked up, and spaces are compared by address. A null
// space, or one that neither the tests nor the table below know, gives null.
Ref<BaseCatalogItemValueObject> CatalogsModel::GetGameContentBy(std::string_view id, const CatalogSpace* catalogSpace) {
    using Space = CatalogSpace;
    // Items of the three client-made spaces are in no catalogue, so they are built on the spot.
    // Each call makes a new object, so two results for the same id must be compared by id and not
    // by pointer.
    if (catalogSpace == &Space::CATALOG_SPACE_EXTRA) {
        if (id == FakeParkourCrystalCatalogItemValueObject::ID) {
            return New<FakeParkourCrystalCatalogItemValueObject>();
        }
        if (id == FakeExtraPhotosCatalogItemValueObject::ID) {
            return New<FakeExtraPhotosCatalogItemValueObject>();
        }
        return nullptr;
    }
    if (catalogSpace == &Space::CATALOG_SPACE_CURRENCY) {
        // Checked first because the constructor is given the id as it stands; an unknown currency
        // gives null instead of an item.
        if (id == FakeCurrencyCatalogItemValueObject::ID_SOFT || id == FakeCurrencyCatalogItemValueObject::ID_HARD) {
            return New<FakeCurrencyCatalogItemValueObject>(std::string(id));
        }
        return nullptr;
    }
    if (catalogSpace == &Space::CATALOG_SPACE_WHEEL_TICKET) {
        // Any id is accepted here, unlike in the two spaces above, so this branch never gives
        // null.
        return New<FakeWheelTicketCatalogItemValueObject>(std::string(id));
    }
    // The table of spaces that this lookup serves: pet accessories, categories, skills, tools and layouts are
    // reached through their own catalogue.
    const std::array<std::pair<const CatalogSpace*, const BaseCatalogItemCollection*>, 16> SPACE_CATALOGS = {{
        {&Space::CATALOG_SPACE_BLOCK, pGameBlocksCatalog.get()},
        {&Space::CATALOG_SPACE_BODY, pVehicleBodyCatalog.get()},
        {&Space::CATALOG_SPACE_WEAPON, pVehicleWeaponCatalog.get()},
        {&Space::CATALOG_SPACE_LANDSCAPE, pWorldLandscapeCatalog.get()},
        {&Space::CATALOG_SPACE_SKYDOME, pWorldSkydomesCatalog.get()},
        {&Space::CATALOG_SPACE_WORLDITEM, pWorldItemsCatalog.get()},
        {&Space::CATALOG_SPACE_WEAPONSKIN, pWeaponSkinsCatalog.get()},
        {&Space::CATALOG_SPACE_BODYSKIN, pBodySkinsCatalog.get()},
        {&Space::CATALOG_SPACE_BUNDLE, pBundleCatalog.get()},
        {&Space::CATALOG_SPACE_SOCIAL_ITEM, pZozozaVadmsCatalog.get()},
        {&Space::CATALOG_SPACE_CRAFTING_RECIPE, pCraftingRecipesCatalog.get()},
        {&Space::CATALOG_SPACE_COLLECTIBLE, pCollectiblesCatalog.get()},
        {&Space::CATALOG_SPACE_CRAFTING_MATERIAL, pCraftingMaterialsCatalog.get()},
        {&Space::CATALOG_SPACE_MINING_UPGRADES, pMiningUpgradesCatalog.get()},
        {&Space::CATALOG_SPACE_PETS, pPetsCatalog.get()},
        {&Space::CATALOG_SPACE_WORLD_MUSIC, pWorldMusicCatalog.get()},
    }};
    for (const auto& [space, catalog] : SPACE_CATALOGS) {
        if (space == catalogSpace) {
            // The first row with the space settles the answer. An id that this catalogue lacks is
            // not tried in the others: a robot body's id asked for under CATALOG_SPACE_BLOCK is
            // looked up among the blocks alone.
            return catalog->GetBaseValueObject(id);
        }
    }
    return nullptr;
}

// Without a space the id is tried in one catalogue after another, and the order decides when two
// of them know it: an id found among both the vehicle bodies and the blocks gives the body. The
// set differs from that of GetGameContentBy: pet accessories and wheel prizes are searched here,
// while bundles, mining upgrades and the client-made items are not.
Ref<BaseCatalogItemValueObject> CatalogsModel::GetGameContent(std::string_view id) {
    const std::array<const BaseCatalogItemCollection*, 16> PROBE_ORDER = {
        pVehicleBodyCatalog.get(),  pVehicleWeaponCatalog.get(),   pWeaponSkinsCatalog.get(),
        pBodySkinsCatalog.get(),    pWorldSkydomesCatalog.get(),   pWorldLandscapeCatalog.get(),
        pWorldItemsCatalog.get(),   pGameBlocksCatalog.get(),      pZozozaVadmsCatalog.get(),
        pCollectiblesCatalog.get(), pCraftingRecipesCatalog.get(), pCraftingMaterialsCatalog.get(),
        pPetsCatalog.get(),         pPetAccessoriesCatalog.get(),  pWheelPrizesCatalog.get(),
        pWorldMusicCatalog.get(),
    };
    for (const BaseCatalogItemCollection* catalog : PROBE_ORDER) {
        // Goes through OwnLookup and not straight to the base lookup, so that the id of a skin
        // bundle can give a skin when the search reaches the skin catalogues.
        if (Ref<BaseCatalogItemValueObject> item = OwnLookup(*catalog, id)) {
            return item;
        }
    }
    return nullptr;
}

// Gives the item that a recipe makes, except that a weapon or a body is replaced by its default
// skin. A missing recipe, or content that cannot be found, gives null.
Ref<BaseCatalogItemValueObject>
CatalogsModel::GetGameContentByRecipe(const CraftingRecipeCatalogItemValueObject* recipe) {
    if (!recipe) {
        return nullptr;
    }
    Ref<BaseCatalogItemValueObject> item = GetGameContentBy(recipe->ContentId, recipe->ContentCatalogSpace);
    if (!item) {
        return nullptr;
    }
    // An item counts as a weapon by its own space or because the weapon catalogue holds this very
    // object under its id. Comparing the objects matters: an item of another kind that happens to
    // share a weapon's id is a different object and is not taken for one.
    if (item->catalogSpace() == &CatalogSpace::CATALOG_SPACE_WEAPON ||
        pVehicleWeaponCatalog->GetBaseValueObject(item->Id) == item) {
        return pWeaponSkinsCatalog->GetDefaultSkin(*item);
    }
    // The same two tests for bodies, reached only when the item is no weapon.
    if (item->catalogSpace() == &CatalogSpace::CATALOG_SPACE_BODY ||
        pVehicleBodyCatalog->GetBaseValueObject(item->Id) == item) {
        return pBodySkinsCatalog->GetDefaultSkin(*item);
    }
    // Everything else, skins included, is returned as it was found.
    return item;
}

// Compares one candidate from each of five catalogues by release date and gives the newest, or
// null when none of them has a candidate.
Ref<BaseCatalogItemValueObject> CatalogsModel::GetLatestGameContent() {
    // One array shared by all calls and overwritten by each, so this method must not run on two
    // threads at once.
    static std::array<Ref<BaseCatalogItemValueObject>, 5> candidates;
    candidates = {pGameBlocksCatalog->GetNonOwnedLatest(), pVehicleWeaponCatalog->GetNonOwnedLatest(),
                  pWorldLandscapeCatalog->GetNonOwnedLatest(), pVehicleBodyCatalog->GetNonOwnedLatest(),
                  pWorldItemsCatalog->GetNonOwnedLatest()};
    Ref<BaseCatalogItemValueObject> latest;
    for (const auto& candidate : candidates) {
        // Because of >=, a tie goes to the later catalogue in the order above. With dates 100,
        // none, 120, 120 and 90, the landscape replaces the block, the body replaces the landscape
        // on the tie, and the world item loses, so the body is returned.
        if (candidate && (!latest || candidate->ReleaseDate >= latest->ReleaseDate)) {
            latest = candidate;
        }
    }
    // The array outlives the call, and without this it would keep the candidates alive until the
    // next one.
    candidates.fill(nullptr);
    return latest;
}

// Picks, among the purchasable items of one type, one that the player does not own, is allowed to
// buy and can pay for now. Within a currency the lower price wins, and a soft price beats a hard
// one. Null means either an unknown type or that no item qualifies.
Ref<BaseCatalogItemValueObject> CatalogsModel::GetFirstPurchasableItemByType(std::string_view type) {
    // Points at the catalogue's own list and does not copy it, so that list must not change while
    // the loop below runs.
    const BaseCatalogItemCollection::ItemList* purchasable = nullptr;
    if (type == KEY_SKYDOME) {
        purchasable = &pWorldSkydomesCatalog->GetPurchasableItems();
    } else if (type == KEY_BLOCK) {
        purchasable = &pGameBlocksCatalog->GetPurchasableItems();
    } else if (type == KEY_CHASSIS) {
        purchasable = &pVehicleBodyCatalog->GetPurchasableItems();
    } else if (type == KEY_WEAPON) {
        purchasable = &pVehicleWeaponCatalog->GetPurchasableItems();
    } else if (type == KEY_SOCIAL_ITEM) {
        purchasable = &pZozozaVadmsCatalog->GetPurchasableItems();
    } else {
        return nullptr;
    }
    Ref<BaseCatalogItemValueObject> best;
    Ref<KeyValue> bestPrice;
    for (const auto& item : *purchasable) {
        // Ownership is asked first, and the buy rules are evaluated only for items that the player
        // lacks.
        if (GameModels::PlayerOwns(item->Id) || !item->BuyRules()->Validate()) {
            continue;
        }
        // This one price stands for the whole item, both for what the player can afford and for
        // the comparison, even when the item could also be paid for in another way. An item
        // without any non-empty price is skipped, so a free one is never the answer.
        Ref<KeyValue> price = item->BuyCost()->GetFirstNonEmptyValue();
        if (!price || !CanPay(*price)) {
            continue;
        }
        // Strictly lower, so of two equal prices the item that comes first in the list stays. For
        // the first item that qualifies bestPrice is still null, both flags are false, and the
        // empty `best` lets it in.
        const bool cheaperInSameCurrency =
            bestPrice && price->pKey == bestPrice->pKey && price->pValue < bestPrice->pValue;
        // The amounts play no part here: soft 900 replaces hard 15, and a later hard 1 does not
        // replace it. A best price in some third currency gives way only to a lower one in that
        // same currency.
        const bool softOverHard = bestPrice && price->pKey == CURRENCY_SOFT && bestPrice->pKey == CURRENCY_HARD;
        // With prices of hard 20, hard 15, soft 900, soft 700 and hard 1 in list order, each of
        // the first four replaces the one before and the last changes nothing, so the item at soft
        // 700 is returned.
        if (!best || cheaperInSameCurrency || softOverHard) {
            best = item;
            // Has to change together with `best`, since the next item is measured against this
            // price.
            bestPrice = std::move(price);
        }
    }
    return best;
}

}  // namespace tl
