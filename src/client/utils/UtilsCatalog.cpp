/*
 * Answers questions that need the loaded catalogues: what a level-up unlocks, how a prefab's voxel
 * configuration looks in a given scene, and which country applies to the player. The catalogues
 * are reached through static pointers of `CatalogsModel` that are used without a null check, so
 * they must be set before these methods run. Results are handed back as new lists, copies or
 * strings.
 */
#include <algorithm>

#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {
namespace {

using UnlockList = std::vector<Ref<BaseCatalogItemValueObject>>;

// The creation slots whose unlimited quantity a level-up can announce, in the order in which they are listed.
const std::vector<std::string> UNLIMITED_SLOT_CATEGORIES = {
    "choice_overlay_build_new_world",
    "choice_overlay_build_new_robot_part",
    "choice_overlay_build_new_robot",
    "choice_overlay_build_new_prefab",
};

// Looks at the new level alone, not at the levels passed on the way. Slots outside the fixed list
// are dropped, and the rest are requested in the order of that list, whatever order the catalogue
// reports them in.
void AppendUnlimitedSlots(int32_t newLevel, UnlockList& out) {
    const std::vector<std::string> slots = CatalogsModel::pUserLevelsCatalog->GetInfiniteQuantitySlot(newLevel);
    std::vector<std::string> wanted;
    for (const std::string& category : UNLIMITED_SLOT_CATEGORIES) {
        if (std::find(slots.begin(), slots.end(), category) != slots.end()) {
            wanted.push_back(category);
        }
    }
    // With no slot to announce, the category catalogue is not asked at all.
    if (wanted.empty()) {
        return;
    }
    CategoryCatalogItemCollection::CategoryList categories;
    CatalogsModel::pItemCategoryCatalog->GetItemsByIds(wanted, categories);
    out.insert(out.end(), categories.begin(), categories.end());
}

// The first form of a country code that the game offers: as it is, then in lower case.
std::optional<std::string> OfferedCountry(const std::optional<std::string>& country,
                                          const std::vector<std::string>& offered) {
    if (!country || country->empty()) {
        return std::nullopt;
    }
    // The exact form is tried against the whole offer before the lower-case one. For "DE" and an
    // offer of "de" the result is "de"; if both forms are offered, "DE" wins. The string returned
    // is the form that matched, so it can be looked up in the offer as it is.
    for (const std::string& form : {*country, Text::ToLower(*country)}) {
        if (std::find(offered.begin(), offered.end(), form) != offered.end()) {
            return form;
        }
    }
    return std::nullopt;
}

}  // namespace

// One list is passed through the catalogues in turn, so moving a call can change the order of the
// items in the result. An unchanged or lower level skips them all.
std::optional<UnlockList> Utils::GetUnlockedItems(int32_t oldLevel, int32_t newLevel) {
    UnlockList items;
    if (newLevel > oldLevel) {
        CatalogsModel::pItemCategoryCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        AppendUnlimitedSlots(newLevel, items);
        CatalogsModel::pCollectiblesCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pCraftingRecipesCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pGameBlocksCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pZozozaVadmsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pWorldItemsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pWorldLandscapeCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pWorldSkydomesCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pVehicleBodyCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pBodySkinsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pVehicleWeaponCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pWeaponSkinsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pGameEditorToolsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        CatalogsModel::pVoxelsLayoutsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
        // A new skill slot goes into the list ahead of the passive skills themselves.
        if (CatalogsModel::pUserLevelsCatalog->IsNewSlotUnlockForLevel(oldLevel, newLevel)) {
            CatalogsModel::pVehiclePassiveSkillsCatalog->GetNewSkillSlot(items);
        }
        CatalogsModel::pVehiclePassiveSkillsCatalog->GetUnlockedItemsForLevel(oldLevel, newLevel, items);
    }
    // Nothing unlocked is reported as no value, so a caller that gets a list can count on at least
    // one item.
    if (items.empty()) {
        return std::nullopt;
    }
    return items;
}

// Gives the prefab's voxels in the scene's terms. The result is null when the layout is unknown or
// carries no voxel configuration; `sceneConfig` itself must not be null.
Ref<VoxelConfig> Utils::GetPrefabConfigAndCopy(std::string_view prefabLayout, const Ref<VoxelConfig>& sceneConfig) {
    auto layout =
        As<VoxelsLayoutCatalogItemValueObject>(CatalogsModel::pVoxelsLayoutsCatalog->GetBaseValueObject(prefabLayout));
    if (!layout || !layout->pVoxelConfig) {
        return nullptr;
    }
    const VoxelConfig& source = *layout->pVoxelConfig;
    // The clone keeps the prefab's own cell counts and takes the scene's cell size. The offsets
    // are written to this clone, so the configuration held by the catalogue item keeps its own.
    Ref<VoxelConfig> copy = source.CloneAndResize(source.pWidth, source.pHeight, source.pDepth, sceneConfig->pGridSize);
    copy->pOffsetTileX = sceneConfig->pOffsetTileX;
    copy->pOffsetTileY = sceneConfig->pOffsetTileY;
    copy->pOffsetTileZ = sceneConfig->pOffsetTileZ;
    copy->pOffsetTileXInUnits = sceneConfig->pOffsetTileXInUnits;
    copy->pOffsetTileYInUnits = sceneConfig->pOffsetTileYInUnits;
    copy->pOffsetTileZInUnits = sceneConfig->pOffsetTileZInUnits;
    // These extents are the scene's and are not worked out from the clone's width, height and
    // depth.
    copy->pWorldWidthWithOffset = sceneConfig->pWorldWidthWithOffset;
    copy->pWorldHeightWithOffset = sceneConfig->pWorldHeightWithOffset;
    copy->pWorldDepthWithOffset = sceneConfig->pWorldDepthWithOffset;
    return copy;
}

// Tries the sources from the most to the least specific and stops at the first that yields a
// country: the login site, the browser, the nearest country, then the first one offered.
std::string Utils::GetCurrentCountry() {
    // A site that is set is returned unchanged, without a check against the offered countries.
    if (LoginHelper::pSite && !LoginHelper::pSite->empty()) {
        return *LoginHelper::pSite;
    }
    const std::vector<std::string>& offered = CatalogsModel::pGameParameters->pAvailableCountries;
    const Ref<JavascriptHandler>& page = ApplicationStateHandler::javascript;
    // The browser is asked only while the page's script side is available. A country that is not
    // offered falls through to the next source.
    if (page && page->available) {
        if (auto country = OfferedCountry(OSConfig::GetBrowserCountry(), offered)) {
            return *country;
        }
    }
    if (auto country = OfferedCountry(CountryConfig::pNearestCountry, offered)) {
        return *country;
    }
    // The result is an empty string when no country is offered, so callers must be ready for one.
    return offered.empty() ? "" : offered.front();
}

}  // namespace tl
