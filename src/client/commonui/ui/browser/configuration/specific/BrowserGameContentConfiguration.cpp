/*
 * Sets up the catalogue shops, whose rows are mostly answered on the client. A shop's constructor
 * hands its owner id, layout, first category and catalogue to the shared base;
 * RegisterCustomProviders later uses the owner id to pick the catalogue and fill the provider
 * table. Each entry wraps a catalogue filter in a callback that copies the filter's result into
 * the row's list. The owner id must therefore be set before the rows are registered.
 */
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"

#include <utility>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserClientDataProvider.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"

namespace tl {
namespace {

using CatalogItems = BaseCatalogItemCollection::ItemList;

// Adds one value for each item behind what the list already holds, keeping the filter's order; an
// empty result adds nothing.
void AppendItems(Value::List& out, const CatalogItems& items) {
    for (const Ref<BaseCatalogItemValueObject>& item : items) {
        out.emplace_back(item);
    }
}

/// A row over a catalogue filter; the filter's list is the catalogue's scratch list, copied at once.
template <class Filter>
Ref<BrowserBaseProvider> CatalogRow(Filter filter) {
    // The filter runs inside the callback, so a row shows the catalogue as it is when the list is
    // asked for, not as it was at registration. Copying within the same call matters because
    // another filter may refill the list that the reference points to.
    return New<BrowserClientDataProvider>(
        BrowserClientDataProvider::ListFunction([filter](Value::List& out) { AppendItems(out, filter()); }));
}

// The search counterpart of CatalogRow: the filter also receives the typed text, and its result is
// copied in the same way before the callback returns.
template <class Filter>
Ref<BrowserBaseProvider> CatalogSearch(const std::string& key, Filter search) {
    return New<BrowserClientSearchDataProvider>(
        key, BrowserClientSearchDataProvider::SearchFunction(
                 [search](const std::string& text, Value::List& out) { AppendItems(out, search(text)); }));
}

/// The rows every shop of one catalogue names: the owner's id followed by the row's suffix.
template <class Catalog>
void RegisterShopRows(BrowserConfiguration::ProviderTable& table, const std::string& owner,
                      const Ref<Catalog>& catalog) {
    // Each lambda holds its own Ref to the catalogue passed in, so the row keeps that catalogue
    // alive and goes on using it even if the CatalogsModel pointer is replaced. The explicit
    // reference return type matters too: without it the lambda would return a copy of the whole
    // list. With the owner "browser_blocks" this key becomes "browser_blocks_new_latest".
    table[owner + "_new_latest"] = CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetNewItems(); });
    table[owner + "_new_latest_vip"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetNewItemsVip(); });
    table[owner + "_new_latest_diamond"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetNewItemsHardCurrency(); });
    table[owner + "_all_latest"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetAllItemsSortedByLevel(); });
    table[owner + "_mine_latest"] = CatalogRow([catalog]() -> const CatalogItems& {
        // The list is static because the lambda returns a reference, which would dangle if it
        // pointed to a local. It lives on between calls, so the items of the last call stay
        // referenced until the next one clears them.
        static CatalogItems owned;
        // Without this, GetOwned would be handed a list that still holds the previous call's
        // items.
        owned.clear();
        return catalog->GetOwned(owned, BaseCatalogItemCollection::SORT_BY_GOTTEN);
    });
    table[owner + "_mine_recently_used"] = CatalogRow([catalog]() -> const CatalogItems& {
        // This list is separate from the one of the row above, so the two orders, by time gotten
        // and by last use, never share storage.
        static CatalogItems owned;
        owned.clear();
        return catalog->GetOwned(owned, BaseCatalogItemCollection::SORT_BY_LAST_USED);
    });
    // The same key is given to the table and to the search provider; the two must stay equal.
    table[owner + "_search_result"] =
        CatalogSearch(owner + "_search_result",
                      [catalog](const std::string& text) -> const CatalogItems& { return catalog->SearchFor(text); });
}

}  // namespace

// Common set-up of all the shops. The arguments are moved into the members, so the body has to
// read the members and not the emptied parameters.
BrowserGameContentConfiguration::BrowserGameContentConfiguration(Ref<ChoiceOverlayConfiguration> parent,
                                                                 std::string owner, std::string layout,
                                                                 int32_t initialCategoryIndex,
                                                                 Ref<BaseCatalogItemCollection> catalog)
    : BrowserConfiguration(std::move(parent)), mCatalog(std::move(catalog)) {
    pResourceId = std::move(layout);
    pCategoryOwnerId = std::move(owner);
    pInitialCategoryIndex = initialCategoryIndex;
    // Uses mCatalog because the catalog parameter has already been moved from. There is no content
    // group and no actor here: the catalogue alone tells what the page entries belong to.
    mBrowserParameters = New<BrowserDataProviderParameters>(nullptr, BrowserDataProviderParameters::NO_ACTOR, mCatalog);
    AddDependency(ITEM_LAYOUT);
}

// The server request for rows without a client provider. The lambda captures nothing and looks the
// content service up at each call, so it depends neither on this object's lifetime nor on the
// service existing yet.
BrowserConfiguration::ServiceCall BrowserGameContentConfiguration::getContentFunction() const {
    return ServiceCall([](int32_t skip, int32_t take, const ProcessRunBrowserServiceCall::PageCallback& reply,
                          const std::string& key, const Value& params,
                          const ProcessRunBrowserServiceCall::FailCallback& refused) {
        if (ServiceManager::pContentService) {
            ServiceManager::pContentService->GetBrowserGameContent(skip, take, reply, key, params, refused);
        }
    });
}

// Chooses the catalogue by comparing the owner id as text. Each branch passes the concrete
// catalogue type to the template, whereas mCatalog knows only the base type. An owner that matches
// no branch registers nothing, so a new shop needs a branch here or an override of its own, as the
// pet accessories have.
void BrowserGameContentConfiguration::RegisterCustomProviders() {
    const std::string& owner = pCategoryOwnerId;
    if (owner == BrowserWorldMusicConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pWorldMusicCatalog);
    } else if (owner == BrowserVehicleChassisConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pVehicleBodyCatalog);
    } else if (owner == BrowserVehicleWeaponsConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pVehicleWeaponCatalog);
    } else if (owner == BrowserArenaItemsConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pWorldItemsCatalog);
    } else if (owner == BrowserGameBlocksConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pGameBlocksCatalog);
    } else if (owner == BrowserArenaLandscapesConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pWorldLandscapeCatalog);
    } else if (owner == BrowserArenaSkydomesConfiguration::OWNER) {
        RegisterShopRows(pCategoryProviders, owner, CatalogsModel::pWorldSkydomesCatalog);
    }
}

BrowserWorldMusicConfiguration::BrowserWorldMusicConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, 0, CatalogsModel::pWorldMusicCatalog) {}

// Starts at category index 3, DEFAULT_TAB, where most of the shops start at 0.
BrowserVehicleChassisConfiguration::BrowserVehicleChassisConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, DEFAULT_TAB,
                                      CatalogsModel::pVehicleBodyCatalog) {}

BrowserVehicleWeaponsConfiguration::BrowserVehicleWeaponsConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, WEAPONS_LAYOUT, DEFAULT_TAB,
                                      CatalogsModel::pVehicleWeaponCatalog) {
    // Comes on top of the common item layout, which the base constructor has already added, so
    // this shop depends on both.
    AddDependency(WEAPONS_ITEM_LAYOUT);
}

// Has a popup layout of its own but keeps the common item layout.
BrowserPetAccessoriesConfiguration::BrowserPetAccessoriesConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, ACCESSORIES_LAYOUT, 0,
                                      CatalogsModel::pPetAccessoriesCatalog) {}

// Replaces the base registration instead of extending it, since the new and full listings are
// split into hats and glasses. There are no VIP or diamond rows, and the keys are written out in
// full, so a change of OWNER would have to be repeated in them.
void BrowserPetAccessoriesConfiguration::RegisterCustomProviders() {
    const Ref<PetAccessoriesCatalogItemCollection>& catalog = CatalogsModel::pPetAccessoriesCatalog;
    ProviderTable& table = pCategoryProviders;
    table["browser_pet_accessories_all_latest_hats"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetHatsSortedByLevel(); });
    table["browser_pet_accessories_all_latest_glasses"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetGlassesSortedByLevel(); });
    table["browser_pet_accessories_new_latest_hats"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetNewHats(); });
    table["browser_pet_accessories_new_latest_glasses"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetNewGlasses(); });
    // Unlike the common shop rows, the owned rows need no static list here: the catalogue returns
    // a list already sorted by time gotten or by last use.
    table["browser_pet_accessories_mine_latest"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetOwnedItemsByGotten(); });
    table["browser_pet_accessories_mine_recently_used"] =
        CatalogRow([catalog]() -> const CatalogItems& { return catalog->GetOwnedItemsByLastUsed(); });
    table["browser_pet_accessories_search_result"] =
        CatalogSearch("browser_pet_accessories_search_result",
                      [catalog](const std::string& text) -> const CatalogItems& { return catalog->SearchFor(text); });
}

// Passes only its owner id and catalogue; the rows come from the matching branch of the base
// registration, as they do for the three shops below.
BrowserArenaItemsConfiguration::BrowserArenaItemsConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, 0, CatalogsModel::pWorldItemsCatalog) {}

BrowserGameBlocksConfiguration::BrowserGameBlocksConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, 0, CatalogsModel::pGameBlocksCatalog) {}

BrowserArenaLandscapesConfiguration::BrowserArenaLandscapesConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, 0, CatalogsModel::pWorldLandscapeCatalog) {}

BrowserArenaSkydomesConfiguration::BrowserArenaSkydomesConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, 0, CatalogsModel::pWorldSkydomesCatalog) {}

}  // namespace tl
