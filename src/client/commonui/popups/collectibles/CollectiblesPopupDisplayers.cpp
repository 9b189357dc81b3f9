/*
 * Fills the tabs of the collectibles popup from the catalogues and keeps a shown tab in step with
 * the player's inventory and currencies. Show subscribes to the change signals and Hide or
 * disposal unsubscribes. The signal handlers only set a dirty flag, which the next Update turns
 * into one Refresh. Each concrete tab's Refresh gathers its items and hands them to ShowItems,
 * which re-binds or refills the list. The redeem tab also drives the collector machine's view and
 * passes trades on to the user service.
 */
#include "client/commonui/popups/collectibles/CollectiblesPopupDisplayers.h"

#include <algorithm>
#include <utility>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/popups/collectibles/CollectorMachineView.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr const char* EMPTY_LEGEND_SUFFIX = "_empty_legend";

// Each entry wraps the item object itself, not a copy of its fields, so SameItems can later
// compare a cell's data with a catalogue item.
Value AsListValue(const std::vector<Ref<BaseCatalogItemValueObject>>& items) {
    Value list = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& item : items) {
        list.push(Value(Ref<Object>(item)));
    }
    return list;
}

// Order counts as well as content: [A, B] shown against [B, A] is a different list and gets
// refilled. The size check comes first because the loop indexes `shown` by the positions of
// `items`. Two empty lists count as the same.
bool SameItems(const ItemList& list, const std::vector<Ref<BaseCatalogItemValueObject>>& items) {
    const std::vector<Ref<ItemListItemInfo>>& shown = list.data();
    if (shown.size() != items.size()) {
        return false;
    }
    for (size_t index = 0; index < items.size(); ++index) {
        if (shown[index]->pData.asObjectOf<BaseCatalogItemValueObject>() != items[index]) {
            return false;
        }
    }
    return true;
}

// One matching mode is enough: a recipe for the mine and for another mode counts as a mining
// recipe. A recipe that names no modes does not.
bool IsMiningRecipe(const CraftingRecipeCatalogItemValueObject& recipe) {
    return std::find(recipe.GameModes.begin(), recipe.GameModes.end(), GameScene::GAME_MODE_MINING) !=
           recipe.GameModes.end();
}

}  // namespace

// ---- Tabs that list items -------------------------------------------------------------------------------------

CollectiblesPopupListDisplayer::CollectiblesPopupListDisplayer(std::string_view containerName,
                                                               const Ref<PlovetteJSONSprite>& popup)
    : BaseContainerDisplayer(containerName, popup), mPopup(popup) {
    // The legend is found by naming convention: "redeem_container" looks for
    // "redeem_container_empty_legend". Renaming a container in the layout means renaming its
    // legend too.
    mEmptyLegend = std::string(containerName) + EMPTY_LEGEND_SUFFIX;
}

void CollectiblesPopupListDisplayer::Show() {
    // Listening starts before the base class shows the container, so a change signalled during
    // that call already marks the tab dirty.
    listen(true);
    BaseContainerDisplayer::Show();
}

void CollectiblesPopupListDisplayer::Hide() {
    listen(false);
    BaseContainerDisplayer::Hide();
}

void CollectiblesPopupListDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    if (mDirty && !isDisposed()) {
        // The flag is cleared before Refresh, so a change signalled while refreshing is kept for
        // the next Update. However many signals arrive between two updates, say one for the
        // inventory and one for coins, the lists are refreshed once.
        mDirty = false;
        Refresh();
    }
}

void CollectiblesPopupListDisplayer::ShowItems(const Ref<ItemList>& list,
                                               const std::vector<Ref<BaseCatalogItemValueObject>>& items) {
    if (!list) {
        return;
    }
    // The items can be unchanged while the amounts held differ, so this case still refreshes the
    // cells instead of returning early.
    if (SameItems(*list, items)) {
        list->RefreshCurrentData();
    } else {
        list->FillWithData(AsListValue(items));
    }
}

void CollectiblesPopupListDisplayer::ShowEmptyLegend(bool empty) {
    // The popup reference is null after OnDispose and a layout may have no legend; both cases are
    // passed over.
    if (const Ref<DisplayObject> legend = mPopup ? mPopup->GetComponentByName<DisplayObject>(mEmptyLegend) : nullptr) {
        legend->setVisible(empty);
    }
}

void CollectiblesPopupListDisplayer::listen(bool value) {
    const Ref<UserModel>& user = GameModels::pUser;
    // A repeated call with the same value does nothing, so handlers are neither added twice nor
    // removed twice. When the user's models are not there yet, the method returns before
    // mListening changes, so a later Show can still subscribe.
    if (value == mListening || !user || !user->Inventory || !user->Currency) {
        return;
    }
    mListening = value;
    // The bindings are made anew on each call, so removal relies on two bindings of the same
    // object and method comparing equal.
    const auto onInventory = Bind(this, &CollectiblesPopupListDisplayer::onInventoryChanged);
    const auto onCurrency = Bind(this, &CollectiblesPopupListDisplayer::onCurrencyChanged);
    if (value) {
        user->Inventory->Changed->add(onInventory);
        user->Currency->SoftCurrencyChanged->add(onCurrency);
        user->Currency->HardCurrencyChanged->add(onCurrency);
    } else {
        user->Inventory->Changed->remove(onInventory);
        user->Currency->SoftCurrencyChanged->remove(onCurrency);
        user->Currency->HardCurrencyChanged->remove(onCurrency);
    }
}

// The id is ignored, since a change to one item refreshes the whole tab. The work is left to
// Update so that a burst of signals costs a single pass.
void CollectiblesPopupListDisplayer::onInventoryChanged(const std::optional<std::string>& /*id*/) {
    mDirty = true;
}

void CollectiblesPopupListDisplayer::onCurrencyChanged(int32_t /*oldValue*/, int32_t /*newValue*/) {
    mDirty = true;
}

void CollectiblesPopupListDisplayer::OnDispose() {
    // A tab disposed while shown has not been through Hide, so its handlers are taken off here.
    // After Hide this call does nothing.
    listen(false);
    mPopup = nullptr;
}

// ---- Redeem ---------------------------------------------------------------------------------------------------

CollectiblesPopupRedeemDisplayer::CollectiblesPopupRedeemDisplayer(const Ref<PlovetteJSONSprite>& popup)
    : CollectiblesPopupListDisplayer(CONTAINER, popup),
      mList(popup ? popup->GetComponentByName<ItemList>(LIST) : nullptr),
      mMaterials(popup ? popup->GetComponentByName<ItemList>(MATERIALS_LIST) : nullptr) {
    // Without the image in the layout there is no machine view, and the tab works with its lists
    // alone. This is why each use of mMachine checks it first.
    if (const auto image = popup ? popup->GetComponentByName<RenderToTextureHandler>(MACHINE_IMAGE) : nullptr) {
        mMachine = New<CollectorMachineView>(image);
    }
}

void CollectiblesPopupRedeemDisplayer::SetupCamera() {
    if (mMachine) {
        mMachine->SetupCamera();
    }
}

void CollectiblesPopupRedeemDisplayer::OnTraded() {
    if (mMachine) {
        mMachine->PlayTrade();
    }
}

void CollectiblesPopupRedeemDisplayer::Update(double time, double deltaTime) {
    // The base call must stay: it is what answers the dirty flag, and without it the lists would
    // stop following the inventory.
    CollectiblesPopupListDisplayer::Update(time, deltaTime);
    if (mMachine) {
        mMachine->Update(time, deltaTime);
    }
}

void CollectiblesPopupRedeemDisplayer::OnDispose() {
    // The member is emptied before the view is disposed, so code reached from Dispose finds no
    // machine here.
    if (Ref<CollectorMachineView> machine = std::exchange(mMachine, nullptr)) {
        machine->Dispose();
    }
    CollectiblesPopupListDisplayer::OnDispose();
}

std::vector<Ref<BaseCatalogItemValueObject>> CollectiblesPopupRedeemDisplayer::RedeemableKinds() {
    std::vector<Ref<BaseCatalogItemValueObject>> kinds;
    CatalogsModel::pCollectiblesCatalog->GetDefaultPurchasableItems(false, kinds);
    return kinds;
}

bool CollectiblesPopupRedeemDisplayer::Redeem(const Ref<CollectibleCatalogItemValueObject>& collectible) {
    const Ref<UserModel>& user = GameModels::pUser;
    // MinRedeemAmount is both the batch size and the least the player must hold: with a batch of
    // 10, holding 9 is refused and holding 25 is accepted for one call. It must be positive, as a
    // batch of 0 would pass the amount check for a player who holds none.
    if (!collectible || !user || !user->Inventory || !ServiceManager::pUserService ||
        collectible->MinRedeemAmount <= 0 || !collectible->RedeemReward ||
        user->Inventory->GetAmount(collectible->Id) < collectible->MinRedeemAmount) {
        return false;
    }
    // Nothing is deducted here. True means that the request was handed to the service, not that
    // the trade succeeded; the lists follow once the inventory signals its change.
    ServiceManager::pUserService->RedeemCollectibles(collectible);
    return true;
}

void CollectiblesPopupRedeemDisplayer::Refresh() {
    const std::vector<Ref<BaseCatalogItemValueObject>> kinds = RedeemableKinds();
    ShowItems(mList, kinds);
    std::vector<Ref<BaseCatalogItemValueObject>> materials;
    // The materials are picked from the kinds just listed, so both lists rest on the same set. The
    // legend depends on the kinds alone, even if no material is found.
    CatalogsModel::pCraftingMaterialsCatalog->GetPurchasableItemsFrom(kinds, materials);
    ShowItems(mMaterials, materials);
    ShowEmptyLegend(kinds.empty());
}

// ---- Crafting and the mine's tools ------------------------------------------------------------------------------

CollectiblesPopupCraftingDisplayer::CollectiblesPopupCraftingDisplayer(const Ref<PlovetteJSONSprite>& popup)
    : CollectiblesPopupCraftingDisplayer(CONTAINER, LIST, popup, false) {}

// The flag is fixed for the life of the tab and picks which share of the offered recipes it lists.
CollectiblesPopupCraftingDisplayer::CollectiblesPopupCraftingDisplayer(std::string_view containerName,
                                                                       std::string_view listName,
                                                                       const Ref<PlovetteJSONSprite>& popup,
                                                                       bool miningRecipes)
    : CollectiblesPopupListDisplayer(containerName, popup),
      mList(popup ? popup->GetComponentByName<ItemList>(listName) : nullptr), mMiningRecipes(miningRecipes) {}

std::vector<Ref<BaseCatalogItemValueObject>> CollectiblesPopupCraftingDisplayer::RecipesFor(bool miningRecipes) {
    std::vector<Ref<BaseCatalogItemValueObject>> offered;
    CatalogsModel::pCraftingRecipesCatalog->GetRecipesForUser(false, offered);
    std::vector<Ref<BaseCatalogItemValueObject>> recipes;
    for (const Ref<BaseCatalogItemValueObject>& item : offered) {
        const auto recipe = As<CraftingRecipeCatalogItemValueObject>(item);
        // The comparison splits the offered recipes in two with no overlap: from A (mining), B and
        // C, true yields A and false yields B and C, in the order offered. Items that are not
        // crafting recipes are dropped from both.
        if (recipe && IsMiningRecipe(*recipe) == miningRecipes) {
            recipes.push_back(item);
        }
    }
    return recipes;
}

void CollectiblesPopupCraftingDisplayer::Refresh() {
    const std::vector<Ref<BaseCatalogItemValueObject>> recipes = RecipesFor(mMiningRecipes);
    ShowItems(mList, recipes);
    ShowEmptyLegend(recipes.empty());
}

// CONTAINER and LIST are this class's own constants, which hide the base's of the same names, so
// the tab binds to the tools container and list.
CollectiblesPopupToolsDisplayer::CollectiblesPopupToolsDisplayer(const Ref<PlovetteJSONSprite>& popup)
    : CollectiblesPopupCraftingDisplayer(CONTAINER, LIST, popup, true) {}

// ---- The bot's upgrades ---------------------------------------------------------------------------------------

CollectiblesPopupUpgradeDisplayer::CollectiblesPopupUpgradeDisplayer(const Ref<PlovetteJSONSprite>& popup)
    : CollectiblesPopupListDisplayer(CONTAINER, popup),
      mLaser(popup ? popup->GetComponentByName<ItemList>(LASER_LIST) : nullptr),
      mStorage(popup ? popup->GetComponentByName<ItemList>(STORAGE_LIST) : nullptr) {}

std::vector<Ref<BaseCatalogItemValueObject>> CollectiblesPopupUpgradeDisplayer::StepsOf(std::string_view upgradeType) {
    MiningUpgradesCatalogItemCollection::UpgradeList upgrades;
    CatalogsModel::pMiningUpgradesCatalog->GetUpgradesByType(upgradeType, upgrades);
    // The sort is stable, so steps with equal Order keep the order in which the catalogue gave
    // them: orders 2, 1, 2 become 1 and then both 2s as they came.
    std::stable_sort(upgrades.begin(), upgrades.end(),
                     [](const auto& left, const auto& right) { return left->Order < right->Order; });
    // The range constructor converts each upgrade reference to the base item type that ShowItems
    // takes.
    return {upgrades.begin(), upgrades.end()};
}

// Each row is compared and refilled on its own, so a change in the laser's steps leaves the
// storage row merely re-bound. This tab drives no empty legend.
void CollectiblesPopupUpgradeDisplayer::Refresh() {
    ShowItems(mLaser, StepsOf(MiningUpgradesCatalogItemValueObject::TYPE_LASER));
    ShowItems(mStorage, StepsOf(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE));
}

}  // namespace tl
