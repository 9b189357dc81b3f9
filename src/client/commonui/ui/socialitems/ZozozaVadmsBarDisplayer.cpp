/*
 * Fills the social items page: it picks the category tabs that suit the game mode, lists the
 * purchasable items of the chosen tab and acts on taps. The constructor collects the categories,
 * FillData selects the first one, and SelectCategory moves the highlight and calls fillItems,
 * which rebuilds the sorted list. The two renderers read their object back from pData and draw it,
 * and the item cell also refreshes its cooldown on each update. An inventory change runs fillItems
 * again, since what the player holds decides both the order and the look of the cells.
 */
#include "client/commonui/ui/socialitems/ZozozaVadmsBarDisplayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/game/components/socialitems/ZozozaVadmsActiveData.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserActivityModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* SOCIAL_PICTURE_SUFFIX = "_small";
constexpr const char* SOCIAL_HELD_TEXT = "KT_SOCIAL_ITEMS_HELD";
constexpr double SOCIAL_SELECTED_ALPHA = 1;
constexpr double SOCIAL_UNSELECTED_ALPHA = 0.55;

// A layout without the named component is skipped, so callers need not check each name first.
void SetTextOf(ItemRenderer& renderer, const char* name, const std::string& text) {
    if (const Ref<TextField> field = renderer.GetComponentByName<TextField>(name)) {
        field->setText(text);
    }
}

void SetVisibleOf(ItemRenderer& renderer, const char* name, bool visible) {
    if (const Ref<DisplayObject> component = renderer.GetComponentByName<DisplayObject>(name)) {
        component->setVisible(visible);
    }
}

/// Held items first, then by shop order.
bool HeldFirst(const Ref<ZozozaVadmCatalogItemValueObject>& a, const Ref<ZozozaVadmCatalogItemValueObject>& b) {
    // Reads pUser without a check, so a user must exist; fillItems returns before sorting when
    // there is none. A held item with shop order 9 comes before an unheld one with order 1, while
    // two held items with orders 9 and 3 come as 3, 9.
    const Ref<InventoryModel>& inventory = GameModels::pUser->Inventory;
    const bool heldA = inventory->GetEntryById(a->Id) != nullptr;
    const bool heldB = inventory->GetEntryById(b->Id) != nullptr;
    if (heldA != heldB) {
        return heldA;
    }
    return a->ShopOrder < b->ShopOrder;
}

}  // namespace

// A category tab.

void ZozozaVadmsCategoryItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

Ref<CategoryCatalogItemValueObject> ZozozaVadmsCategoryItemRenderer::category() const {
    return As<CategoryCatalogItemValueObject>(pData.asObject());
}

void ZozozaVadmsCategoryItemRenderer::OnSetData(const Value& data) {
    const auto item = As<CategoryCatalogItemValueObject>(data.asObject());
    // Without a category the name is emptied and the icon hidden, so the tab does not go on
    // showing an earlier one.
    SetTextOf(*this, "category_name", item ? localize(item->Name) : std::string());
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("category_icon")) {
        icon->setVisible(item && !item->IconViewId.empty());
        if (item && !item->IconViewId.empty()) {
            icon->Load(item->IconViewId);
        }
    }
    // Applies the stored flag again, so that new data leaves the highlight and the alpha in step
    // with mSelected.
    SetSelected(mSelected);
}

void ZozozaVadmsCategoryItemRenderer::SetSelected(bool selected) {
    mSelected = selected;
    SetVisibleOf(*this, "category_selected", selected);
    setAlpha(selected ? SOCIAL_SELECTED_ALPHA : SOCIAL_UNSELECTED_ALPHA);
}

// A social item cell.

void ZozozaVadmsItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

Ref<ZozozaVadmCatalogItemValueObject> ZozozaVadmsItemRenderer::item() const {
    return As<ZozozaVadmCatalogItemValueObject>(pData.asObject());
}

void ZozozaVadmsItemRenderer::OnSetData(const Value& data) {
    const auto item = As<ZozozaVadmCatalogItemValueObject>(data.asObject());
    if (!item) {
        return;
    }
    SetTextOf(*this, "item_name", localize(item->Name));
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("item_icon")) {
        // The suffix is appended to the view id: a preview id of "sign" loads "sign_small".
        icon->Load(item->GetPreviewViewId(true) + SOCIAL_PICTURE_SUFFIX);
    }
    // Without a user the amount counts as 0. One of the two containers shows at a time: an amount
    // of 3 shows the held text, an amount of 0 shows the price.
    const int32_t held = GameModels::pUser ? GameModels::pUser->Inventory->GetAmount(item->Id) : 0;
    SetVisibleOf(*this, "held_container", held > 0);
    SetVisibleOf(*this, "price_container", held <= 0);
    SetTextOf(*this, "held_text", Text::ReplaceFirst(localize(SOCIAL_HELD_TEXT), "{0}", std::to_string(held)));
    // Only the first non-empty price is shown, cut to a whole number. An item without a cost gets
    // an empty text and neither icon; a key other than the soft currency shows the hard icon.
    const Ref<KeyValue> cost = item->BuyCost() ? item->BuyCost()->GetFirstNonEmptyValue() : nullptr;
    SetTextOf(*this, "price_text", cost ? std::to_string(ToInt32(cost->pValue)) : std::string());
    SetVisibleOf(*this, "price_soft_icon", cost && cost->pKey == KeyValue::KEY_SOFT_CURRENCY);
    SetVisibleOf(*this, "price_hard_icon", cost && cost->pKey != KeyValue::KEY_SOFT_CURRENCY);
    // Draws the cooldown along with the new data, so the cell does not show the previous item's
    // time until the next update.
    showCooldown();
}

void ZozozaVadmsItemRenderer::ResetCooldown() {
    showCooldown();
}

void ZozozaVadmsItemRenderer::OnUpdate(double, double) {
    showCooldown();
}

void ZozozaVadmsItemRenderer::showCooldown() {
    const auto item = this->item();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!item || !user || !user->UserEffects) {
        return;
    }
    // A running effect on the player's robot shows the time that it still has.
    const Ref<ZozozaVadmsActiveData>& uses = user->UserEffects->GetUserEffect(item->UniqueId);
    // Both times are in milliseconds: an expiration of 90000 at a local time of 60000 leaves
    // 30000. With no uses counted, or once the expiration has passed, the result is zero or less
    // and the container is hidden.
    const double left = uses->userTotal > 0 ? uses->nextExpiration - SFSConnection::GetLocalUtcTime() : 0;
    SetVisibleOf(*this, "cooldown_container", left > 0);
    if (left > 0) {
        SetTextOf(*this, "cooldown_text", StringFormatter::FormatMillisecondsInHMS(left));
    }
}

// The page.

ZozozaVadmsBarDisplayer::ZozozaVadmsBarDisplayer(const Ref<PlovetteJSONSprite>& panel)
    : BaseContainerDisplayer(CONTAINER, panel) {
    mTabs = panel->GetComponentByName<ItemList>("social_items_list_categories");
    mList = panel->GetComponentByName<ItemList>("social_items_list");
    // The mode is read once for the tabs, so their set stays fixed for the life of the page,
    // whereas fillItems reads the mode again at each fill.
    const int32_t mode = CurrentGameMode();
    if (const auto* owned = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(INVENTORY_OWNER)) {
        for (const Ref<CategoryCatalogItemValueObject>& category : *owned) {
            if (CatalogsModel::pZozozaVadmsCatalog->IsValidCombination(
                    category->Tags.value_or(std::vector<std::string>()), mode)) {
                mCategories.push_back(category);
            }
        }
    }
    if (mTabs) {
        Value tabs = Value::MakeList();
        for (const auto& category : mCategories) {
            tabs.push(Value(Ref<Object>(category)));
        }
        mTabs->FillWithData(tabs);
        mTabs->setOnItemClick(Bind(this, &ZozozaVadmsBarDisplayer::onCategoryTap));
        // The tabs start hidden; Show and Hide switch them along with the page.
        mTabs->setVisible(false);
    }
    if (mList) {
        mList->setOnItemClick(Bind(this, &ZozozaVadmsBarDisplayer::onItemTap));
    }
    if (GameModels::pUser) {
        // Remembers that the listener was added, so OnDispose removes it only in that case.
        mListening = true;
        GameModels::pUser->Inventory->Changed->add(Bind(this, &ZozozaVadmsBarDisplayer::onInventoryChanged));
    }
}

int32_t ZozozaVadmsBarDisplayer::CurrentGameMode() {
    const Ref<GameScene> scene = GameScene::current();
    // Outside a game scene the mode is -1, which goes to the catalog and item checks like any
    // other mode.
    return scene ? scene->gameMode() : -1;
}

void ZozozaVadmsBarDisplayer::FillData() {
    // Going through SelectCategory sets the highlight and fills the list in one step. With no
    // categories nothing is selected and the list stays unfilled.
    if (!mCategories.empty()) {
        SelectCategory(mCategories.front());
    }
}

void ZozozaVadmsBarDisplayer::Show() {
    if (mTabs) {
        mTabs->setVisible(true);
    }
    if (GameModels::pUser) {
        // Hide sets the activity back to 0, so a Show that is not followed by Hide leaves the
        // player marked as being on this page.
        GameModels::pUser->Activity->ChangeCurrentActivity(ACTIVITY_SOCIAL_ITEMS);
    }
    BaseContainerDisplayer::Show();
    LogInfo("social items: the page shows {} items in {} categories", mItems.size(), mCategories.size());
}

void ZozozaVadmsBarDisplayer::Hide() {
    if (mTabs) {
        mTabs->setVisible(false);
    }
    if (GameModels::pUser) {
        GameModels::pUser->Activity->ChangeCurrentActivity(0);
    }
    BaseContainerDisplayer::Hide();
}

void ZozozaVadmsBarDisplayer::SelectCategory(const Ref<CategoryCatalogItemValueObject>& category) {
    // A tap on the tab already chosen stops here, which spares a refill of the list.
    if (!category || category == mSelected) {
        return;
    }
    // The tab is held weakly, so once its renderer is gone the lock gives null and there is no
    // highlight to take away.
    const Ref<ZozozaVadmsCategoryItemRenderer> previous = mSelectedTab.lock();
    if (previous) {
        previous->SetSelected(false);
    }
    mSelected = category;
    if (mTabs) {
        if (const auto tab =
                As<ZozozaVadmsCategoryItemRenderer>(mTabs->GetItemRendererByData(Value(Ref<Object>(category))))) {
            tab->SetSelected(true);
            mSelectedTab = tab;
        }
    }
    fillItems();
}

void ZozozaVadmsBarDisplayer::fillItems() {
    mItems.clear();
    if (!mSelected || !GameModels::pUser) {
        return;
    }
    const std::vector<std::string>& tags = mSelected->Tags ? *mSelected->Tags : std::vector<std::string>();
    // Only the first tag of the category filters. Tags of {"all", "signs"} or no tags give an
    // empty filter, which lets items of every tag through; {"signs"} gives "signs".
    const std::string filter = tags.empty() || tags.front() == TAG_ALL ? std::string() : tags.front();
    const int32_t mode = CurrentGameMode();
    BaseCatalogItemCollection::ItemList purchasable;
    CatalogsModel::pZozozaVadmsCatalog->GetPurchasableItems(purchasable);
    for (const Ref<BaseCatalogItemValueObject>& entry : purchasable) {
        const auto item = As<ZozozaVadmCatalogItemValueObject>(entry);
        // These conditions hold on every tab, the unfiltered one included: the item must be of the
        // right type, have permanent storage and work in the current mode.
        if (!item || !item->PermanentStorage || !item->WorksInGameMode(mode)) {
            continue;
        }
        // An item without tags passes any filter. Under "signs", an untagged item and one tagged
        // "signs" are listed, while one tagged only "flags" is left out.
        if (!filter.empty() && item->Tags && !item->Tags->empty() && !item->HasTag(filter)) {
            continue;
        }
        mItems.push_back(item);
    }
    // A stable sort keeps the catalog's order between items that are alike in holding and shop
    // order, so such cells do not swap places from one refill to the next.
    std::stable_sort(mItems.begin(), mItems.end(), HeldFirst);
    if (mList) {
        Value listed = Value::MakeList();
        for (const auto& item : mItems) {
            listed.push(Value(Ref<Object>(item)));
        }
        mList->FillWithData(listed);
    }
}

void ZozozaVadmsBarDisplayer::onCategoryTap(const Ref<ItemRenderer>& renderer) {
    if (const auto tab = As<ZozozaVadmsCategoryItemRenderer>(renderer)) {
        SelectCategory(tab->category());
    }
}

void ZozozaVadmsBarDisplayer::onItemTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<ZozozaVadmsItemRenderer>(renderer);
    const Ref<ZozozaVadmCatalogItemValueObject> item = cell ? cell->item() : nullptr;
    const Ref<GameScene> scene = GameScene::current();
    if (!item || !GameModels::pUser) {
        return;
    }
    LogInfo("social items: {} tapped", item->Id);
    // The order of the cases matters: a held item is used without asking for its level, and the
    // purchase is offered only when the item is neither held nor level locked. A held item tapped
    // without a scene or its context does nothing.
    if (GameModels::pUser->Inventory->GetEntryById(item->Id)) {
        if (scene && scene->sceneContext()) {
            scene->sceneContext()->UseZozozaVadm(item);
        }
    } else if (item->IsLevelLocked()) {
        NotEnoughLevelPopup::OpenWithLevelLock(item);
    } else {
        BrowserBuyContentConfirmationPopup::OpenWith(item);
    }
}

void ZozozaVadmsBarDisplayer::onInventoryChanged(const std::optional<std::string>&) {
    // Until a category is chosen there is nothing to refill. Afterwards the changed id is ignored
    // and the whole list is rebuilt, because one change can move an item between the held and
    // unheld groups.
    if (!mSelected) {
        return;
    }
    const Ref<CategoryCatalogItemValueObject> selected = mSelected;
    fillItems();
    mSelected = selected;
}

void ZozozaVadmsBarDisplayer::ResetCooldownFor(const Ref<BaseCatalogItemValueObject>& item) {
    if (!mList || !item) {
        return;
    }
    // The cell is looked up by its item, so an item that has no cell in the list is passed over.
    if (const auto cell = As<ZozozaVadmsItemRenderer>(mList->GetItemRendererByData(Value(Ref<Object>(item))))) {
        cell->ResetCooldown();
    }
}

void ZozozaVadmsBarDisplayer::OnDispose() {
    // The user is checked again, as it may have gone since the constructor added the listener. The
    // binding names the same object and method as the one added there, which is how the signal can
    // match it.
    if (mListening && GameModels::pUser) {
        GameModels::pUser->Inventory->Changed->remove(Bind(this, &ZozozaVadmsBarDisplayer::onInventoryChanged));
    }
    mListening = false;
    mTabs = nullptr;
    mList = nullptr;
}

}  // namespace tl
