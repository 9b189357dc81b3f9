/*
 * Fills the pet shop's rows from the catalogue and the player's own pets, adopts new pets, and
 * handles taps on owned ones. The configuration registers a provider for each row, and each
 * provider collects its items when the row is fetched. The popup listens to the pets model from
 * Enter until its disposal, loads the remaining pages one after another, and redraws its rows
 * through the configuration's refresh signal. AdoptPet is static: when the server answers, it
 * looks up the pet browsers open at that moment and turns them to the player's pets.
 */
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/ui/browser/cells/BrowserPetItemRenderer.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserClientDataProvider.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

using CatalogItems = BaseCatalogItemCollection::ItemList;

constexpr int32_t FIRST_DISPLAYER = -1;

// Null while there is no user; callers ask again each time instead of keeping the model.
Ref<PetsModel> OwnPets() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->Pets : nullptr;
}

void AppendItems(Value::List& out, const CatalogItems& items) {
    for (const Ref<BaseCatalogItemValueObject>& item : items) {
        out.emplace_back(item);
    }
}

template <class Filter>
Ref<BrowserBaseProvider> KindsRow(Filter filter) {
    // Wraps a function returning a catalogue list as a row's provider. The filter runs inside the
    // list function, so it reads the catalogue when the row asks, not when it is registered.
    return New<BrowserClientDataProvider>(
        BrowserClientDataProvider::ListFunction([filter](Value::List& out) { AppendItems(out, filter()); }));
}

/// The player's own pets as far as they are loaded; read again at every fetch, since pages and adoptions add to it.
Ref<BrowserBaseProvider> OwnPetsRow() {
    return New<BrowserClientDataProvider>(BrowserClientDataProvider::ListFunction([](Value::List& out) {
                                              if (const Ref<PetsModel> pets = OwnPets()) {
                                                  for (const Ref<UserPetValueObject>& pet : pets->GetList()) {
                                                      out.emplace_back(Ref<Object>(pet));
                                                  }
                                              }
                                          }),
                                          nullptr, false);
}

std::vector<Ref<BrowserPetPopup>> OpenPetBrowsers() {
    // The browsers are gathered into a list of their own first, so the caller can change tabs and
    // refresh without walking the manager's active popups.
    std::vector<Ref<BrowserPetPopup>> found;
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (Ref<BrowserPetPopup> browser = As<BrowserPetPopup>(popup)) {
            found.push_back(browser);
        }
    }
    return found;
}

}  // namespace

// The configuration.

BrowserPetsConfiguration::BrowserPetsConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserGameContentConfiguration(std::move(parent), OWNER, LAYOUT, BrowserPetPopup::TAB_SHOP,
                                      CatalogsModel::pPetsCatalog) {
    // The cells have a layout of their own besides the popup's, so it is named as a dependency as
    // well.
    AddDependency(PET_ITEM_LAYOUT);
}

ClassOf<BasePopup> BrowserPetsConfiguration::basePopupClass() const {
    return ClassOf<BasePopup>::Of<BrowserPetPopup>();
}

void BrowserPetsConfiguration::RegisterCustomProviders() {
    // The lambdas below capture the catalogue by value, so each holds its own reference to the one
    // set at registration.
    const Ref<PetsCatalogItemCollection>& catalog = CatalogsModel::pPetsCatalog;
    ProviderTable& table = pCategoryProviders;
    table["browser_pets_all_latest"] = KindsRow([catalog]() -> const CatalogItems& {
        // The filter returns a reference, so the list must outlive the call; a static one does. It
        // is shared by all configurations, which works because AppendItems copies the entries out
        // at once.
        static CatalogItems forSale;
        return catalog->GetPurchasableItems(forSale);
    });
    // The kinds for sale that the player's level does not reach yet, each shown with the level it waits for.
    table["browser_pets_all_level_locked"] = KindsRow([catalog]() -> const CatalogItems& {
        static CatalogItems forSale;
        static CatalogItems locked;
        // The static list keeps its entries between fetches. Without clearing, a kind would be
        // listed twice on the second fetch, or stay after the player has reached its level.
        locked.clear();
        for (const Ref<BaseCatalogItemValueObject>& kind : catalog->GetPurchasableItems(forSale)) {
            if (kind->IsLevelLocked()) {
                locked.push_back(kind);
            }
        }
        return locked;
    });
    table["browser_pets_new_latest"] = KindsRow([catalog]() -> const CatalogItems& { return catalog->GetNewItems(); });
    table["browser_pets_new_latest_diamond"] =
        KindsRow([catalog]() -> const CatalogItems& { return catalog->GetNewItemsHardCurrency(); });
    table["browser_pets_search_result"] = New<BrowserClientSearchDataProvider>(
        "browser_pets_search_result",
        BrowserClientSearchDataProvider::SearchFunction(
            [catalog](const std::string& text, Value::List& out) { AppendItems(out, catalog->SearchFor(text)); }));
    // Registered under MINE_ROW, the one row here that lists the player's pets instead of
    // catalogue kinds.
    table[MINE_ROW] = OwnPetsRow();
}

// The popup.

BrowserPetPopup::BrowserPetPopup() {
    BrowserPetItemRenderer::Register();
}

void BrowserPetPopup::OpenWith(const Ref<UserPetValueObject>& pet, int32_t tab,
                               const Ref<ChoiceOverlayConfiguration>& parent) {
    // The browser and the pet's own popup share this one configuration. The browser opens first so
    // that the pet's popup comes to lie over it.
    const Ref<BrowserPetsConfiguration> configuration = New<BrowserPetsConfiguration>(parent);
    BrowserBasePopup::OpenWith(configuration, tab);
    if (pet) {
        BrowserUserContentGenericPopup::OpenWith(pet, FIRST_DISPLAYER, configuration);
    }
}

void BrowserPetPopup::AdoptPet(const Ref<PetsCatalogItemValueObject>& kind) {
    // Without the kind held, the server would take its price unasked.
    if (!kind || !GameModels::PlayerOwns(kind->Id) || !ServiceManager::pUserService) {
        return;
    }
    LogInfo("pets: adopting a pet of kind {}", kind->Id);
    // The callbacks keep just the id, so they do not hold the kind while the answer is awaited.
    const std::string kindId = kind->Id;
    // A new pet wears its kind's own colours, as its shop picture shows it.
    ServiceManager::pUserService->BuyPet(
        kind->UniqueId, localize(kind->Name), kind->DefaultColors().value_or(std::vector<uint32_t>()),
        Callback<void(const Value&)>([kindId](const Value& adopted) {
            const Ref<UserPetValueObject> pet = adopted.asObjectOf<UserPetValueObject>();
            // An answer without a pet changes nothing: the held kind is not consumed and no
            // browser switches its tab.
            if (!pet) {
                return;
            }
            // The held kind is spent locally only after the new pet has come back, so a refused
            // adoption leaves it in the inventory.
            if (GameModels::pUser && GameModels::pUser->Inventory) {
                GameModels::pUser->Inventory->Consume(kindId);
            }
            LogInfo("pets: pet {} adopted", pet->ContentId);
            for (const Ref<BrowserPetPopup>& browser : OpenPetBrowsers()) {
                browser->OpenTabExternally(TAB_MINE);
                browser->refreshRows();
            }
        }),
        UserService::ErrorCallback([kindId](const Ref<ServerError>&) {
            LogInfo("pets: the adoption of a pet of kind {} was refused", kindId);
        }));
}

void BrowserPetPopup::Enter() {
    BrowserBasePopup::Enter();
    const Ref<PetsModel> pets = OwnPets();
    // mListening keeps a second Enter from adding the handlers twice, which would run each refresh
    // and page request twice. If the model is missing the flag stays false, so a later Enter can
    // still subscribe.
    if (!pets || mListening) {
        return;
    }
    mListening = true;
    // The handlers are added before the first page is requested, so that its arrival cannot be
    // missed.
    pets->pDataLoaded->add(Bind(this, &BrowserPetPopup::onPetsLoaded));
    pets->pChanged->add(Bind(this, &BrowserPetPopup::refreshRows));
    loadMorePets();
}

void BrowserPetPopup::OnItemChosen(const Value& data) {
    // Only an owned pet is handled here; a catalogue kind is left to the base browser.
    const Ref<UserPetValueObject> pet = data.asObjectOf<UserPetValueObject>();
    if (!pet) {
        BrowserBasePopup::OnItemChosen(data);
        return;
    }
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->sceneContext()) {
        return;
    }
    LogInfo("pets: pet {} tapped in the pet browser", pet->ContentId);
    // One call serves both directions, bringing the pet along or sending it home; the rows are
    // refreshed afterwards to show the new state.
    scene->sceneContext()->AddOrRemovePet(pet);
    refreshRows();
}

void BrowserPetPopup::onPetsLoaded() {
    refreshRows();
    // After a refused page the browser shows what it has; asking again at once would repeat the refusal for ever.
    const Ref<PetsModel> pets = OwnPets();
    // This closes the paging loop: a loaded page leads back here, and here to the next request,
    // until loadMorePets finds no more pets.
    if (pets && !pets->lastPageRefused()) {
        loadMorePets();
    }
}

// The player's pets come page by page; the browser asks for the next until all are there.
void BrowserPetPopup::loadMorePets() {
    const Ref<PetsModel> pets = OwnPets();
    // The loading check keeps a second request from starting while a page is still on its way.
    if (pets && pets->hasMorePets() && !pets->isLoading()) {
        pets->LoadNextPage();
    }
}

void BrowserPetPopup::refreshRows() {
    if (configuration()) {
        // The signal belongs to the configuration, so this reaches what listens there; a
        // configuration without one is skipped.
        if (const Ref<CustomSignal<>> refresh = configuration()->forceRefreshSignal()) {
            refresh->dispatch();
        }
    }
}

void BrowserPetPopup::OnInnerDispose() {
    const Ref<PetsModel> pets = OwnPets();
    // Undoes the two subscriptions made in Enter, and only if they were made. Without this the
    // pets model, which outlives the popup, would go on calling it.
    if (mListening && pets) {
        pets->pDataLoaded->remove(Bind(this, &BrowserPetPopup::onPetsLoaded));
        pets->pChanged->remove(Bind(this, &BrowserPetPopup::refreshRows));
    }
    mListening = false;
    BrowserBasePopup::OnInnerDispose();
}

}  // namespace tl
