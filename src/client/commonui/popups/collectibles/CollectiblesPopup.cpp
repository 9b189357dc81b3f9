/*
 * Runs the collectibles screen, which offers redeeming and crafting outside the mining scene, and
 * upgrades and tools inside it. Opening packs the category and the mode into the popup's
 * parameters; OnComponentsCreated pairs the tab buttons with displayers, and Enter reads the
 * parameters, shows the tabs and balance of that mode and selects the first tab. From then on
 * OnCategory switches displayers, and the current one gets the frame updates. Listeners and the
 * colour overlay changed in Enter are tracked by flags, which OnInnerDispose uses to undo just
 * what was done.
 */
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/popups/collectibles/CollectiblesItemRenderers.h"
#include "client/commonui/popups/collectibles/CollectiblesPopupDisplayers.h"
#include "client/commonui/popups/collectibles/CollectorMachineView.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/utils/actions/GameAction.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* TAB_LIST = "categories_tab_list_container";
constexpr const char* CURRENCY_PANEL = "currency_button";
constexpr const char* SOFT_TEXT = "soft_currency_text";
constexpr const char* HARD_TEXT = "hard_currency_text";
constexpr const char* MINING_CURRENCY_PANEL = "mining_currency_button";
constexpr const char* MINING_TEXT = "mining_currency_text";

Ref<PlovetteRoot> Root() {
    return GlobalData::GetInstance()->plovetteRoot();
}

bool ActivityBarHidden() {
    // A missing root counts as a hidden bar, as does an offset of zero or less.
    const Ref<PlovetteRoot> root = Root();
    return !root || root->GetActivityBarOffset() <= 0;
}

}  // namespace

// The order of the tabs is fixed: OnComponentsCreated assigns the displayers by index, and Enter
// takes indexes 2 and 3 as the mining tabs. Whether the activity bar is hidden is read once here,
// so the choice of layout patch stays the same for this popup's life.
CollectiblesPopup::CollectiblesPopup()
    : mTabs{{{REDEEM_BUTTON, nullptr, nullptr},
             {CRAFT_BUTTON, nullptr, nullptr},
             {UPGRADING_BUTTON, nullptr, nullptr},
             {TOOL_BUTTON, nullptr, nullptr}}},
      mActivityBarHidden(ActivityBarHidden()) {
    // The cell classes are registered before the popup's components exist, so they are known by
    // the time a displayer fills a list.
    CollectiblesItemRenderer::Register();
    CraftingMaterialItemRenderer::Register();
    CraftingItemRenderer::Register();
    UpgradingItemRenderer::Register();
}

// ---- Opening --------------------------------------------------------------------------------------------------

void CollectiblesPopup::OpenRedeem() {
    // The category is only a wish: in the mining scene Enter has no redeem tab to show and opens
    // the upgrades instead.
    OpenWith(CATEGORY_REDEEM, IsMiningScene());
}

void CollectiblesPopup::OpenCraft() {
    OpenWith(CATEGORY_CRAFT, IsMiningScene());
}

void CollectiblesPopup::OpenTools() {
    OpenWith(CATEGORY_TOOLS, IsMiningScene());
}

bool CollectiblesPopup::IsMiningScene() {
    return As<MiningScene>(GameScene::current()) != nullptr;
}

// Removes a popup of this class that is already there before queueing the new one, so a second
// call replaces the screen with one in the new category and mode. Both values travel as parameters
// and take effect in Enter.
void CollectiblesPopup::OpenWith(int32_t category, bool isMiningMode) {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->RemoveByClass(ClassOf<BasePopup>::Of<CollectiblesPopup>());
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<CollectiblesPopup>(),
                         ClassOf<BasePopupTransition>::Of<NonePopupTransition>(),
                         Value::MakeMap({{PARAM_CATEGORY, Value(category)}, {PARAM_MINING, Value(isMiningMode)}}),
                         PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

std::optional<std::string> CollectiblesPopup::defaultPatchResourceId() const {
    // Without the activity bar the layout is adjusted by a patch; otherwise no patch is named.
    if (mActivityBarHidden) {
        return std::string(NO_ACTIVITY_BAR_PATCH);
    }
    return std::nullopt;
}

// Names the layouts of all four cell kinds, whichever tab opens first, since the player can switch
// tabs later. The patch is listed even when the activity bar is visible.
std::vector<std::string> CollectiblesPopup::dynamicDependencies() const {
    return {CollectiblesItemRenderer::LAYOUT,
            CraftingMaterialItemRenderer::LAYOUT,
            CraftingItemRenderer::LAYOUT,
            UpgradingItemRenderer::LAYOUT,
            NO_ACTIVITY_BAR_PATCH,
            std::string(CollectorMachineView::MODEL),
            std::string(CollectorMachineView::STAGE)};
}

// ---- Building -------------------------------------------------------------------------------------------------

void CollectiblesPopup::OnComponentsCreated() {
    mTabList = GetComponentByName<DisplayObjectList>(TAB_LIST);
    mCurrencyPanel = GetComponentByName<DisplayObject>(CURRENCY_PANEL);
    mMiningCurrencyPanel = GetComponentByName<DisplayObject>(MINING_CURRENCY_PANEL);
    mSoftText = GetComponentByName<TextField>(SOFT_TEXT);
    mHardText = GetComponentByName<TextField>(HARD_TEXT);
    mTokenText = GetComponentByName<TextField>(MINING_TEXT);
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>(CLOSE_BUTTON)) {
        close->triggeredSignal()->add(Bind(this, &CollectiblesPopup::onClose));
    }
    const Ref<PlovetteJSONSprite> self(this);
    // Kept under its own type beside the tab's base reference, because the camera setup in
    // OnEntered and the cells' notice after a trade need the redeem displayer itself. Both
    // references share one object.
    mRedeem = New<CollectiblesPopupRedeemDisplayer>(self);
    mTabs[0].pDisplayer = mRedeem;
    mTabs[1].pDisplayer = New<CollectiblesPopupCraftingDisplayer>(self);
    mTabs[2].pDisplayer = New<CollectiblesPopupUpgradeDisplayer>(self);
    mTabs[3].pDisplayer = New<CollectiblesPopupToolsDisplayer>(self);
    for (Tab& tab : mTabs) {
        tab.pButton = GetComponentByName<BaseButton>(tab.button);
        if (tab.pButton) {
            tab.pButton->triggeredSignal()->add(Bind(this, &CollectiblesPopup::onTabTapped));
        }
        // All displayers start hidden; Enter then shows one through OnCategory. This call needs
        // the displayers assigned above.
        tab.pDisplayer->Hide();
    }
}

void CollectiblesPopup::Enter() {
    mMining = pParams.get(PARAM_MINING).asBool();
    if (const Ref<PlovetteRoot> root = Root(); root && root->pColorOverlay) {
        // Remembers whether the overlay was visible before hiding it, so that OnInnerDispose does
        // not show one that was already hidden.
        mOverlayWasVisible = root->pColorOverlay->IsVisible();
        root->pColorOverlay->Hide();
    }
    for (Tab& tab : mTabs) {
        // A tab is shown when its kind matches the mode: in mining mode the last two buttons are
        // visible, outside it the first two.
        const bool miningTab = tab.pDisplayer == mTabs[2].pDisplayer || tab.pDisplayer == mTabs[3].pDisplayer;
        if (tab.pButton) {
            tab.pButton->setVisible(miningTab == mMining);
        }
    }
    if (mMining) {
        showMiningTokens();
    } else {
        showCurrencies();
    }
    // Comes after the buttons' visibility is set, so the row is placed in the state the player
    // will see.
    placeTabs();
    const int32_t category = pParams.get(PARAM_CATEGORY).asInt();
    // A category that does not belong to the mode falls back to the mode's first tab:
    // CATEGORY_CRAFT in mining opens the upgrades, and CATEGORY_TOOLS outside mining opens
    // redeeming.
    const char* first = mMining ? (category == CATEGORY_TOOLS ? TOOL_BUTTON : UPGRADING_BUTTON)
                                : (category == CATEGORY_CRAFT ? CRAFT_BUTTON : REDEEM_BUTTON);
    if (const Tab* tab = tabOf(first)) {
        OnCategory(tab->pButton);
    }
    GameAction::OPEN_COLLECTIBLES_POPUP->Dispatch();
}

void CollectiblesPopup::showCurrencies() {
    if (mCurrencyPanel) {
        mCurrencyPanel->setVisible(true);
    }
    if (mMiningCurrencyPanel) {
        mMiningCurrencyPanel->setVisible(false);
    }
    const Ref<UserModel>& user = GameModels::pUser;
    // Leaving here keeps mListeningToCurrencies false, so disposal does not try to remove
    // listeners that were not added.
    if (!user || !user->Currency) {
        return;
    }
    user->Currency->SoftCurrencyChanged->add(Bind(this, &CollectiblesPopup::onSoftCurrency));
    user->Currency->HardCurrencyChanged->add(Bind(this, &CollectiblesPopup::onHardCurrency));
    mListeningToCurrencies = true;
    // The signals report changes, so the handlers are called once by hand to write the present
    // balances. Old and new value are the same, and the handlers use only the new one.
    const int32_t soft = user->Currency->GetValue(CurrencyModel::SOFT);
    const int32_t hard = user->Currency->GetValue(CurrencyModel::HARD);
    onSoftCurrency(soft, soft);
    onHardCurrency(hard, hard);
}

void CollectiblesPopup::showMiningTokens() {
    if (mCurrencyPanel) {
        mCurrencyPanel->setVisible(false);
    }
    if (mMiningCurrencyPanel) {
        mMiningCurrencyPanel->setVisible(true);
    }
    // The token balance is refreshed on purchases of temporary items, not by a currency signal,
    // because tokens are held in the inventory.
    GameAction::BUY_TEMPORARY_ITEM->Register(Bind(this, &CollectiblesPopup::onTemporaryItemBought));
    mListeningToPurchases = true;
    // Called once directly to fill in the first amount; the handler ignores its arguments and
    // reads the inventory.
    onTemporaryItemBought(GameAction::BUY_TEMPORARY_ITEM, Value());
}

void CollectiblesPopup::placeTabs() {
    if (!mTabList) {
        return;
    }
    // The screen spans the stage's width, so centring the row in the screen centres it on the stage.
    mTabList->PlaceItems();
    // The width is read after PlaceItems has laid the row out. A row 400 wide in a screen of 1000
    // starts at 500 - 200 = 300.
    mTabList->setX(width() / 2 - mTabList->width() / 2);
}

// ---- Tabs -----------------------------------------------------------------------------------------------------

void CollectiblesPopup::OnCategory(const Ref<BaseButton>& button) {
    // The tab is found by the button's name. A null button or an unknown name leaves the current
    // tab as it is.
    Tab* chosen = button ? tabOf(button->name) : nullptr;
    if (!chosen) {
        return;
    }
    // The old displayer is hidden before the new one is shown. Choosing the tab already open hides
    // and shows it again and dispatches the action once more.
    if (mCurrent) {
        mCurrent->Hide();
    }
    mCurrent = chosen->pDisplayer;
    mCurrent->Show();
    for (Tab& tab : mTabs) {
        if (tab.pButton) {
            // Compares addresses within mTabs, so the chosen button alone ends up selected and the
            // others are reset.
            tab.pButton->setSelected(&tab == chosen);
        }
    }
    GameAction::COLLECTIBLE_TAB_CHANGED->DispatchWithParams(Value(std::string(chosen->button)));
}

Ref<BaseButton> CollectiblesPopup::tabButton(const std::string& name) const {
    const Tab* tab = tabOf(name);
    return tab ? tab->pButton : nullptr;
}

Ref<BaseContainerDisplayer> CollectiblesPopup::displayerOf(const std::string& buttonName) const {
    const Tab* tab = tabOf(buttonName);
    return tab ? tab->pDisplayer : nullptr;
}

// Compares the text of the names, not pointers, and returns a pointer into mTabs that is valid as
// long as the popup; null for an unknown name.
CollectiblesPopup::Tab* CollectiblesPopup::tabOf(const std::string& buttonName) {
    for (Tab& tab : mTabs) {
        if (buttonName == tab.button) {
            return &tab;
        }
    }
    return nullptr;
}

const CollectiblesPopup::Tab* CollectiblesPopup::tabOf(const std::string& buttonName) const {
    // Casting const away is harmless here, as the other overload only searches and the result is
    // handed back as const.
    return const_cast<CollectiblesPopup*>(this)->tabOf(buttonName);
}

void CollectiblesPopup::onTabTapped(const Ref<BaseButton>& button) {
    OnCategory(button);
}

void CollectiblesPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

// ---- Balances -------------------------------------------------------------------------------------------------

void CollectiblesPopup::onSoftCurrency(int32_t /*oldValue*/, int32_t newValue) {
    if (mSoftText) {
        mSoftText->setText(std::to_string(newValue));
    }
}

void CollectiblesPopup::onHardCurrency(int32_t /*oldValue*/, int32_t newValue) {
    if (mHardText) {
        mHardText->setText(std::to_string(newValue));
    }
}

void CollectiblesPopup::onTemporaryItemBought(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without the text field, the user or the inventory the shown amount is left as it was.
    if (mTokenText && user && user->Inventory) {
        mTokenText->setText(std::to_string(user->Inventory->GetAmount(MiningUserModel::MATERIAL_TOKEN)));
    }
}

// ---- Life -----------------------------------------------------------------------------------------------------

void CollectiblesPopup::OnEntered() {
    // Done whichever tab is open, so the redeem displayer's camera is set up even when another tab
    // was chosen first.
    if (mRedeem) {
        mRedeem->SetupCamera();
    }
}

void CollectiblesPopup::OnUpdate(double time, double deltaTime) {
    // Only the displayer on show is updated; the hidden ones get no frame time.
    if (mCurrent) {
        mCurrent->Update(time, deltaTime);
    }
}

void CollectiblesPopup::OnInnerDispose() {
    // Shows the overlay again only if Enter found it visible and hid it.
    if (const Ref<PlovetteRoot> root = Root(); root && root->pColorOverlay && mOverlayWasVisible) {
        root->pColorOverlay->Show();
    }
    mOverlayWasVisible = false;
    const Ref<UserModel>& user = GameModels::pUser;
    // The user model is checked again, since it may have gone while the popup was open. Removal
    // builds the same bindings as showCurrencies did, so a handler changed there must be changed
    // here too.
    if (mListeningToCurrencies && user && user->Currency) {
        user->Currency->SoftCurrencyChanged->remove(Bind(this, &CollectiblesPopup::onSoftCurrency));
        user->Currency->HardCurrencyChanged->remove(Bind(this, &CollectiblesPopup::onHardCurrency));
    }
    mListeningToCurrencies = false;
    if (mListeningToPurchases) {
        GameAction::BUY_TEMPORARY_ITEM->Unregister(Bind(this, &CollectiblesPopup::onTemporaryItemBought));
    }
    // The flags are cleared once the listeners are dealt with, so a second disposal would not try
    // to remove them again.
    mListeningToPurchases = false;
    for (Tab& tab : mTabs) {
        // The displayers are still null if the popup is disposed before its components were
        // created.
        if (tab.pDisplayer) {
            tab.pDisplayer->Dispose();
        }
        tab.pDisplayer = nullptr;
        tab.pButton = nullptr;
    }
    // The object was already disposed through mTabs[0], and mCurrent likewise points to one of the
    // tabs' displayers, so both are just let go.
    mRedeem = nullptr;
    mCurrent = nullptr;
    mTabList = nullptr;
    mCurrencyPanel = nullptr;
    mMiningCurrencyPanel = nullptr;
    mSoftText = nullptr;
    mHardText = nullptr;
    mTokenText = nullptr;
}

}  // namespace tl
