/*
 * Runs a popup that browses catalog content in tabs and scrolling rows. The popup parameters carry
 * a BrowserConfiguration; Enter reads it, fills the tab list from the category catalog and opens a
 * first tab through OnTopTapClicked, the same path a tap takes. Opening a tab borrows row
 * displayers from pools kept per displayer type, attaches a content provider to each, and lets
 * layoutRows work out how far the list can scroll; a search tab uses one separate displayer
 * instead. OnComponentsCreated has to fill the pools and find the components before Enter can use
 * them, and OnInnerDispose disposes the displayers and takes back the subscriptions to signals
 * that outlive the popup. Scrolling comes from a drag area, a scroll bar or a snap tween, which
 * meet in placeRowList.
 */
#include "client/commonui/browser/BrowserBasePopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Text.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/PrivateModeDisplayer.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/ui/ScrollableArea.h"
#include "client/commonui/ui/browser/cells/BrowserGameContentItemRenderer.h"
#include "client/commonui/ui/browser/cells/BrowserUserContentItemRenderer.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserBaseProvider.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/displayers/BrowserSearchCategoryDisplayer.h"
#include "client/commonui/ui/browser/displayers/BrowserShortcutItem.h"
#include "client/commonui/ui/browser/views/BrowserDynamicView.h"
#include "client/commonui/ui/browser/views/BrowserLatestSearchItemRenderer.h"
#include "client/commonui/ui/browser/views/BrowserTopCategoryItemRenderer.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/special/BrowserPopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/social/IFriend.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/SwipeGesture.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Localization key whose text holds a "{0}" that StartSearch replaces with MIN_SEARCH_LENGTH.
constexpr const char* MIN_LENGTH_TEXT = "MIN_LENGTH_ERROR_TEXT";
constexpr const char* MIN_LENGTH_TITLE = "MIN_LENGHT_ERROR_TITLE";
// Name of the extra data under which OnTopTapClicked hands the configuration to the item list of a
// row.
constexpr const char* CONFIGURATION_EXTRA = "configuration";

// Category ids drawn by the two-row displayer. CreateCategoryRenderers tries a single two-row key,
// so that pool holds at most one displayer, and a tab with two of these categories shows just the
// first of them.
const char* const TWO_ROW_CATEGORIES[] = {
    "browser_skydome_all_latest", "browser_landscape_all_latest",         "browser_arena_specials_all_latest",
    "browser_chassis_all_latest", "browser_friends_in_this_world_online", "browser_user_wall_photos_all",
};

/// The activity bar of the 2D root, or null in a scene that has none.
Ref<ActivityBarRenderer> ActivityBar() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pActivityBar : nullptr;
}

// Returns a list of its own holding strong references, so a caller can close browsers while it
// loops without disturbing the manager's list of active popups.
std::vector<Ref<BrowserBasePopup>> OpenBrowsers() {
    std::vector<Ref<BrowserBasePopup>> found;
    for (const Ref<BasePopup>& popup : PopupManager::GetInstance()->activePopups()) {
        if (Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(popup)) {
            found.push_back(browser);
        }
    }
    return found;
}

// Accepts null because firstRowOf returns null for a tab without rows.
bool IsSearchRow(const Ref<CategoryCatalogItemValueObject>& category) {
    return category && category->Search;
}

}  // namespace

BrowserBasePopup::BrowserBasePopup() {
    RegisterAliasClass(BrowserTopCategoryItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserTopCategoryItemRenderer>());
    RegisterAliasClass(BrowserLatestSearchItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserLatestSearchItemRenderer>());
    BrowserUserContentItemRenderer::Register();
    BrowserFriendsItemRenderer::Register();
    RegisterAliasClass(BrowserGameContentItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserGameContentItemRenderer>());
    // These are the popup's starting entries; a later RegisterDisplayerForCategory with the same
    // id replaces them.
    for (const char* category : TWO_ROW_CATEGORIES) {
        RegisterDisplayerForCategory(BrowserCategoryDisplayer::TYPE_TWO_ROWS, category);
    }
}

// Leaving out the category (NO_INITIAL_CATEGORY) also leaves out the parameter, and Enter then
// falls back on the index remembered in the configuration. The configuration picks the popup
// class, so a subclass can be opened through here; with a null configuration the base class is
// queued, and its Enter returns at once.
void BrowserBasePopup::OpenWith(const Ref<BrowserConfiguration>& configuration, int32_t initialCategory,
                                const ClassOf<BasePopupTransition>& transition) {
    Value params = Value::MakeMap();
    params.set(PARAM_BROWSER_CONFIGURATION, Value(configuration));
    if (initialCategory != NO_INITIAL_CATEGORY) {
        params.set(PARAM_INITIAL_CATEGORY_INDEX, initialCategory);
    }
    const ClassOf<BasePopupTransition> chosen =
        transition ? transition : ClassOf<BasePopupTransition>::Of<BrowserPopupTransition>();
    const ClassOf<BasePopup> popup =
        configuration ? configuration->basePopupClass() : ClassOf<BasePopup>::Of<BrowserBasePopup>();
    PopupManager::GetInstance()->EnqueuePopup(popup, chosen, params, PopupManager::BOTTOM_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void BrowserBasePopup::CloseAll() {
    for (const Ref<BrowserBasePopup>& browser : OpenBrowsers()) {
        browser->CloseMe(true);
    }
}

// Works through a snapshot from its last entry to its first and reports whether at least one
// browser was closed. Browsers whose configuration carries no user data stay open.
bool BrowserBasePopup::CloseRelatedToUsers() {
    std::vector<Ref<BrowserBasePopup>> browsers = OpenBrowsers();
    bool closed = false;
    for (auto it = browsers.rbegin(); it != browsers.rend(); ++it) {
        const Ref<BrowserConfiguration>& configuration = (*it)->configuration();
        if (configuration && configuration->pUserData) {
            (*it)->CloseMe();
            closed = true;
        }
    }
    return closed;
}

bool BrowserBasePopup::CloseRelatedTo(const std::string& profileId) {
    std::vector<Ref<BrowserBasePopup>> browsers = OpenBrowsers();
    bool closed = false;
    for (auto it = browsers.rbegin(); it != browsers.rend(); ++it) {
        if ((*it)->IsRelatedTo(profileId)) {
            (*it)->CloseMe();
            closed = true;
        }
    }
    return closed;
}

// Reads the popup parameters rather than mConfiguration, so that resourceId, dynamicDependencies
// and popupName can answer before Enter has set that field. The result is null when the parameter
// is absent.
Ref<BrowserConfiguration> ConfigurationOf(const Value& params) {
    return params.get(BrowserBasePopup::PARAM_BROWSER_CONFIGURATION).asObjectOf<BrowserConfiguration>();
}

// An empty resource id in the configuration counts as none, so callers get nullopt and never an
// empty string.
std::optional<std::string> BrowserBasePopup::resourceId() const {
    const Ref<BrowserConfiguration> configuration = ConfigurationOf(pParams);
    if (!configuration || configuration->pResourceId.empty()) {
        return std::nullopt;
    }
    return configuration->pResourceId;
}

std::vector<std::string> BrowserBasePopup::dynamicDependencies() const {
    const Ref<BrowserConfiguration> configuration = ConfigurationOf(pParams);
    if (!configuration || !configuration->browserDependencies()) {
        return {};
    }
    return *configuration->browserDependencies();
}

// The owner id is part of the name, so browsers for different owners get different names: owner
// "shop" gives "BrowserBasePopup.shop", and a missing configuration gives
// "BrowserBasePopup.unknown".
std::string BrowserBasePopup::popupName() const {
    const Ref<BrowserConfiguration> configuration = ConfigurationOf(pParams);
    return "BrowserBasePopup." + (configuration ? configuration->pCategoryOwnerId : std::string("unknown"));
}

// Depends on mConfiguration, which Enter sets; a browser that has not entered yet is related to no
// profile.
bool BrowserBasePopup::IsRelatedTo(const std::string& profileId) const {
    return mConfiguration && mConfiguration->pUserData && mConfiguration->pUserData->pProfileId == profileId;
}

// Both arguments are strings and the displayer kind comes first, so swapped arguments still
// compile.
void BrowserBasePopup::RegisterDisplayerForCategory(const std::string& kind, const std::string& categoryId) {
    mDisplayerTypePerCategory[categoryId] = kind;
}

// An id that was never registered gets the default displayer type, so just the exceptions need an
// entry.
std::string BrowserBasePopup::GetDisplayerTypeForCategory(const std::string& categoryId) const {
    const auto found = mDisplayerTypePerCategory.find(categoryId);
    return found == mDisplayerTypePerCategory.end() ? std::string(BrowserCategoryDisplayer::TYPE_DEFAULT)
                                                    : found->second;
}

// True both when the bar is hidden and when the scene has no bar at all, so a caller that wants
// the bar's measurements must still check for null.
bool BrowserBasePopup::isFullScreen() const {
    const Ref<ActivityBarRenderer> bar = ActivityBar();
    return !bar || !bar->visible();
}

// ---- Components -----------------------------------------------------------------------------------------------

// The layout leaves the activity bar's height free at the top; without the bar the browser takes the whole stage,
// and its rows' area and scroll bar take the bar's place.
void BrowserBasePopup::growOverTheActivityBar() {
    const Ref<ActivityBarRenderer> bar = ActivityBar();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // A scene without a bar also counts as full screen but offers no height to add, hence the
    // separate test of bar. The growth therefore happens just when a bar exists and is hidden.
    if (!isFullScreen() || !bar || !screen) {
        return;
    }
    // The height is added to what the parts already have, so a second call would grow them twice.
    // The taller background also enlarges the window that layoutRows and setUpSnapping measure.
    const double grown = bar->pBarHeight();
    setForceHeight(screen->stageHeight);
    if (mBottomBackground) {
        mBottomBackground->setHeight(mBottomBackground->height() + grown);
    }
    if (mScrollBar) {
        mScrollBar->setHeight(mScrollBar->height() + grown);
    }
}

// The browser is as wide as the reference stage; on a wider one it stands in the middle, and its backdrop and band
// of tabs reach out to both edges, so that the lobby does not show beside it.
void BrowserBasePopup::coverTheStageWidth() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // A forced width of -1 means that none is set, so there is no margin to work out.
    if (!screen || forceWidth() == -1 || screen->stageWidth <= forceWidth()) {
        return;
    }
    // With a forced width of 1000 on a stage of 1200 the margin is 100: a part at x 0 and 1000
    // wide moves to x -100 and becomes 1200 wide.
    const double margin = (screen->stageWidth - forceWidth()) / 2;
    for (const char* name : {BACKDROP, TOP_BAND}) {
        if (const Ref<DisplayObject> part = GetComponentByName<DisplayObject>(name)) {
            part->setX(part->x() - margin);
            part->setWidth(part->width() + 2 * margin);
        }
    }
}

// Looks up the layout's parts by name and wires their signals. Layouts may leave parts out: a
// missing one stays null, and the code that uses it checks for that.
void BrowserBasePopup::OnComponentsCreated() {
    mTabContainer = GetComponentByName<DisplayObject>("categories_tab_list_container");
    pTabList = GetComponentByName<ItemList>("categories_tab_list");
    if (pTabList) {
        pTabList->setOnItemClick(Bind(this, &BrowserBasePopup::OnTopTapClicked));
    }
    mBaseUi = GetComponentByName<BrowserDynamicView>("base_ui");
    mBottomBackground = GetComponentByName<DisplayObject>("bottom_part_background");
    mScrollBar = GetComponentByName<ScrollBar>("scroll_bar");
    if (mScrollBar) {
        mScrollBar->pScrollChanged->add(Bind(this, &BrowserBasePopup::onScrollBar));
    }
    // Has to follow the lookup of the background and the scroll bar, which it resizes, and come
    // before setUpSnapping, which derives the row padding from the background's size.
    growOverTheActivityBar();
    coverTheStageWidth();
    mCurrencyButton = GetComponentByName<DisplayObject>("currency_button");
    mSoftText = GetComponentByName<TextField>("soft_currency_text");
    mHardText = GetComponentByName<TextField>("hard_currency_text");
    if (Ref<BaseButton> help = GetComponentByName<BaseButton>("help_button")) {
        help->triggeredSignal()->add(Bind(this, &BrowserBasePopup::onHelp));
    }
    mSearchPanel = GetComponentByName<DisplayObject>("search_action_clip");
    mSearchInput = GetComponentByName<SmartInputText>("search_input_text_input");
    mSearchEmptyText = GetComponentByName<TextField>("search_empty_text");
    mRecentPanel = GetComponentByName<DisplayObject>("search_action_latest_search");
    mRecentList = GetComponentByName<ItemList>("search_action_latest_search_list");
    if (Ref<BaseButton> clear = GetComponentByName<BaseButton>("clear_search_button")) {
        clear->triggeredSignal()->add(Bind(this, &BrowserBasePopup::onClearSearch));
    }
    if (mRecentList) {
        mRecentList->setOnItemClick(Bind(this, &BrowserBasePopup::onRecentSearch));
    }
    if (Ref<BaseButton> search = GetComponentByName<BaseButton>("execute_search_button")) {
        search->triggeredSignal()->add(Bind(this, &BrowserBasePopup::onSearchButton));
    }
    if (mSearchInput) {
        mSearchInput->inputActionSignal()->add(Bind(this, &BrowserBasePopup::onSearchAction));
    }
    // These start hidden. OnTopTapClicked hides the search panel and the empty text again at each
    // change of tab.
    for (const Ref<DisplayObject>& hidden : {mSearchPanel, Ref<DisplayObject>(mSearchEmptyText), mRecentPanel}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    // Without this list in the layout no search displayer is made, and StartSearch and the opening
    // of a search tab then skip the search.
    if (Ref<ItemList> results = GetComponentByName<ItemList>(BrowserDynamicView::SEARCH_LIST_NAME)) {
        BrowserCategoryDisplayer::Components row;
        row.container = mSearchPanel;
        row.list = results;
        row.leftArrow = GetComponentByName<BaseButton>("search_action_prev_button");
        row.rightArrow = GetComponentByName<BaseButton>("search_action_next_button");
        row.emptyLegend = mSearchEmptyText;
        BrowserSearchCategoryDisplayer::SearchComponents search;
        search.panel = mSearchPanel;
        search.spinner = GetComponentByName<DisplayObject>("search_loading_spinner");
        search.recentPanel = mRecentPanel;
        search.recentList = mRecentList;
        if (search.spinner) {
            search.spinner->setVisible(false);
        }
        mSearchDisplayer = New<BrowserSearchCategoryDisplayer>(row, search);
        // The popup owns the displayer, so the way back is a weak reference; two strong ones would
        // keep both alive.
        mSearchDisplayer->pPopup = Weak<BrowserBasePopup>(Ref<BrowserBasePopup>(this));
    }
    if (GetComponentByName<DisplayObjectContainer>(PRIVATE_MODE_CONTAINER)) {
        mPrivateMode = New<PrivateModeDisplayer>(Ref<DisplayObjectContainer>(this));
    }
    if (Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &BrowserBasePopup::onClose));
    }
    mRowClip = GetComponentByName<Sprite>("sub_categories_clip");
    mRowList = GetComponentByName<DisplayObjectList>("sub_categories_list");
    // Needs mRowList, whose child count limits the keys it tries, and must run before
    // setUpSnapping, which measures a row from the default pool.
    CreateCategoryRenderers();
    const bool horizontal = mBaseUi && mBaseUi->pHorizontalBrowser;
    // A layout scrolls in one of two ways. With snapping no ScrollableArea is made and mScrollArea
    // stays null; the list then moves a row at a time through TweenToDir. Otherwise the drag area
    // reports to onScrolled. The scroll bar works beside either. Without a base_ui the browser is
    // vertical and does not snap.
    if (mBaseUi && mBaseUi->pSnapToContent) {
        setUpSnapping(horizontal);
    } else if (mRowClip) {
        mScrollArea = New<ScrollableArea>(mRowClip, horizontal ? ScrollableArea::HORIZONTAL : ScrollableArea::VERTICAL);
        if (mBottomBackground) {
            mScrollArea->RegisterArea(mBottomBackground);
        }
        mScrollArea->pOnScrollChangedSignal->add(Bind(this, &BrowserBasePopup::onScrolled));
    }
}

// Does nothing when the layout has no default row to measure or no row list, and the list then
// keeps the padding of its layout.
void BrowserBasePopup::setUpSnapping(bool horizontal) {
    const auto pool = mAvailableRenderersPerType.find(BrowserCategoryDisplayer::TYPE_DEFAULT);
    if (pool == mAvailableRenderersPerType.end() || pool->second.empty() || !mRowList) {
        return;
    }
    // The pool is already reversed, so its front is the last default row of the layout. Its extent
    // stands for the others as well, which takes the default rows to be of one size.
    const double rowExtent = pool->second.front()->extent(horizontal);
    // Only a touch screen swipes from row to row; the distance alone recognises a swipe.
    if (OSConfig::IsMobile()) {
        for (const Ref<DisplayObject>& area : {Ref<DisplayObject>(mRowClip), mBottomBackground}) {
            if (!area) {
                continue;
            }
            auto swipe = New<SwipeGesture>(Ref<Object>(area));
            swipe->direction = horizontal ? SwipeGesture::DIRECTION_HORIZONTAL : SwipeGesture::DIRECTION_VERTICAL;
            swipe->minOffset = SNAP_SWIPE_SHARE * rowExtent;
            swipe->minVelocity = SNAP_SWIPE_MIN_VELOCITY;
            swipe->gestureRecognizedSignal()->add(Bind(this, &BrowserBasePopup::onSnapSwipe));
            // Kept so that OnInnerDispose can unsubscribe and dispose the gesture.
            mSnapSwipes.push_back(swipe);
        }
    }
    // The rows stand half the window apart, less half a row, so that a snap brings one row at a time into it.
    const double visible = !mBottomBackground ? 0
                           : horizontal       ? mBottomBackground->width()
                                              : mBottomBackground->height();
    // With a window of 600 and a row extent of 200.7 the padding is trunc(300 - 100) = 200.
    // layoutRows and TweenToDir read it back from the list, so the scroll range and the snap step
    // follow from this value.
    mRowList->setPadding(std::trunc(visible * 0.5 - std::trunc(rowExtent) * 0.5));
    mRowList->PlaceItems();
}

void BrowserBasePopup::onSnapSwipe(const Ref<Gesture>& gesture, const GestureState&, const GestureState&) {
    const Ref<SwipeGesture> swipe = As<SwipeGesture>(gesture);
    if (!swipe) {
        return;
    }
    const bool horizontal = mBaseUi && mBaseUi->pHorizontalBrowser;
    const double offset = horizontal ? swipe->offsetX() : swipe->offsetY();
    // A swipe towards negative coordinates, left or up, pulls the next row in, hence +1; the other
    // way goes back one row.
    TweenToDir(offset < 0 ? 1 : -1);
}

// Builds one row from the parts whose names end in the key. Null means that the layout has no such
// row, or a row without an item list; CreateCategoryRenderers relies on this to try keys that may
// not exist. Titles, arrows, scroll bar and legend may be missing.
Ref<BrowserCategoryDisplayer> BrowserBasePopup::makeRowDisplayer(const std::string& key) {
    BrowserCategoryDisplayer::Components row;
    row.container = GetComponentByName<DisplayObject>("category_container_" + key);
    if (!row.container) {
        return nullptr;
    }
    row.titleList = GetComponentByName<DisplayObject>("category_title_list_" + key);
    row.title = GetComponentByName<TextField>("category_title_" + key);
    row.titleIcon = GetComponentByName<DynamicImage>("category_title_icon_" + key);
    row.titleIconText = GetComponentByName<TextField>("category_title_icon_text_" + key);
    row.list = GetComponentByName<ItemList>("category_list_" + key);
    row.leftArrow = GetComponentByName<BaseButton>("category_container_left_arrow_" + key);
    row.rightArrow = GetComponentByName<BaseButton>("category_container_right_arrow_" + key);
    row.scrollBar = GetComponentByName<ScrollBar>("scroll_bar_list_" + key);
    row.emptyLegend = GetComponentByName<TextField>("category_empty_legend_" + key);
    if (!row.list) {
        return nullptr;
    }
    // The key alone decides the type, and the type decides the pool. Plain numbers are default
    // rows, while collectibles keys carry a number after their prefix, hence the prefix test.
    std::string type = BrowserCategoryDisplayer::TYPE_DEFAULT;
    if (key == KEY_TWO_ROWS) {
        type = BrowserCategoryDisplayer::TYPE_TWO_ROWS;
    } else if (key.starts_with(KEY_COLLECTIBLES)) {
        type = BrowserCategoryDisplayer::TYPE_COLLECTIBLES;
    }
    auto displayer = New<BrowserCategoryDisplayer>(type, row);
    displayer->pPopup = Weak<BrowserBasePopup>(Ref<BrowserBasePopup>(this));
    return displayer;
}

void BrowserBasePopup::CreateCategoryRenderers() {
    // The child count is an upper limit for the numbered rows, since two-row and collectibles
    // containers can be children too. With four children the keys "1" to "4" are tried, and
    // numbers without a container yield nothing.
    const int32_t count = mRowList ? mRowList->pNumChildren : 0;
    std::vector<std::string> keys;
    for (int32_t index = 1; index <= count; ++index) {
        keys.push_back(std::to_string(index));
    }
    keys.emplace_back(KEY_TWO_ROWS);
    for (int32_t index = 1; index <= MAX_COLLECTIBLES_ROWS; ++index) {
        keys.push_back(KEY_COLLECTIBLES + std::to_string(index));
    }
    for (const std::string& key : keys) {
        if (Ref<BrowserCategoryDisplayer> displayer = makeRowDisplayer(key)) {
            // A pooled row stays hidden until OnTopTapClicked takes it out.
            displayer->setVisible(false);
            mAvailableRenderersPerType[displayer->type()].push_back(displayer);
        }
    }
    // The pools are stacks: the first row of the layout is taken first.
    for (auto& [type, pool] : mAvailableRenderersPerType) {
        // Rows 1, 2, 3 are stored as 3, 2, 1, so that back() yields row 1 and pop_back stays
        // cheap.
        std::reverse(pool.begin(), pool.end());
    }
}

// ---- Entering and tabs ----------------------------------------------------------------------------------------

void BrowserBasePopup::Enter() {
    // Without a configuration nothing is subscribed or filled, and the popup stays empty.
    mConfiguration = ConfigurationOf(pParams);
    if (!mConfiguration) {
        return;
    }
    // Remembers the browser just for the lobby and for configurations that may be stored; onClose
    // forgets it again.
    if (SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_LOBBY && mConfiguration->canBeStored()) {
        UserSessionHelper::pBrowser->pLast = mConfiguration;
    }
    // The signal itself is kept, so that OnInnerDispose takes the handler off the same object it
    // was added to here.
    mRefreshSignal = mConfiguration->forceRefreshSignal();
    if (mRefreshSignal) {
        mRefreshSignal->add(Bind(this, &BrowserBasePopup::onForceRefresh));
    }
    if (mCurrencyButton) {
        mCurrencyButton->setVisible(mConfiguration->showCurrency());
    }
    if (GameModels::pUser && GameModels::pUser->Currency) {
        GameModels::pUser->Currency->SoftCurrencyChanged->add(Bind(this, &BrowserBasePopup::onCurrencyChanged));
        GameModels::pUser->Currency->HardCurrencyChanged->add(Bind(this, &BrowserBasePopup::onCurrencyChanged));
    }
    // Fills the balances now instead of waiting for the first change.
    onCurrencyChanged();
    Value tabs = Value::MakeList();
    // The catalog gives null for an owner without categories. The empty list still goes to
    // FillWithData, so no tabs of an earlier fill remain.
    if (const auto* owned =
            CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(mConfiguration->pCategoryOwnerId)) {
        for (const Ref<CategoryCatalogItemValueObject>& tab : *owned) {
            tabs.push(Value(tab));
        }
    }
    if (pTabList) {
        pTabList->FillWithData(tabs);
        if (mTabContainer) {
            // The browser spans the stage at the reference size; on a wider stage it stands in the middle at its
            // own width, so the tabs are centred in that width.
            const double stageWidth = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageWidth : 0;
            const double width = forceWidth() != -1 ? forceWidth() : stageWidth;
            // Four tabs 100 wide with a padding of 10 take 4 * 100 + 3 * 10 = 430, so in a width
            // of 1000 the container goes to x 500 - 215 = 285. The max keeps an empty list from
            // counting as minus one gap.
            const double listWidth =
                tabs.size() * pTabList->itemWidth() +
                std::max<double>(0, static_cast<double>(tabs.size()) - 1) * pTabList->itemPadding();
            mTabContainer->setX(std::round(width / 2 - listWidth / 2));
        }
    }
    const std::vector<Ref<BrowserTopCategoryItemRenderer>> shown = visibleTabs();
    for (const Ref<BrowserTopCategoryItemRenderer>& tab : shown) {
        tab->setSelected(false);
    }
    // OnTopTapClicked ignores the tab that is already open, so this must be cleared for the first
    // tab to open on a repeated Enter. Null also tells it that the tab was not a switch by the
    // user.
    pLastCategory = nullptr;
    // An index in the parameters goes before the remembered one. Either may not fit the present
    // tabs: a remembered 5 with three tabs becomes 0. With no tabs at all 0 is still out of range,
    // hence the second check before the tab is opened.
    int32_t index = mConfiguration->pInitialCategoryIndex;
    if (pParams.has(PARAM_INITIAL_CATEGORY_INDEX)) {
        index = pParams.get(PARAM_INITIAL_CATEGORY_INDEX).asInt();
    }
    if (index < 0 || index >= static_cast<int32_t>(shown.size())) {
        index = 0;
    }
    mConfiguration->pInitialCategoryIndex = index;
    if (index < static_cast<int32_t>(shown.size())) {
        OnTopTapClicked(shown[index]);
    }
    if (mPrivateMode) {
        mPrivateMode->Init(mConfiguration->IsPrivateModeEnabled(),
                           UserSessionHelper::pChoiceSessionHelper->pPublicMode);
    }
}

// Must run after FillWithData, since it asks the list for its renderers. Entries without a
// renderer of the expected class are left out, so a position here equals the data index just when
// none before it is missing.
std::vector<Ref<BrowserTopCategoryItemRenderer>> BrowserBasePopup::visibleTabs() const {
    std::vector<Ref<BrowserTopCategoryItemRenderer>> tabs;
    if (!pTabList) {
        return tabs;
    }
    for (int32_t index = 0; index < static_cast<int32_t>(pTabList->data().size()); ++index) {
        if (Ref<BrowserTopCategoryItemRenderer> tab =
                As<BrowserTopCategoryItemRenderer>(pTabList->GetItemRendererByIndex(index))) {
            tabs.push_back(tab);
        }
    }
    return tabs;
}

// The index counts the rows on display, not the categories of the tab: a category that found no
// free displayer has no entry. Out of range gives null.
Ref<BrowserCategoryDisplayer> BrowserBasePopup::GetCategoryDisplayer(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(mActiveRenderers.size()) ? mActiveRenderers[index] : nullptr;
}

void BrowserBasePopup::OpenTabExternally(int32_t index) {
    const std::vector<Ref<BrowserTopCategoryItemRenderer>> tabs = visibleTabs();
    if (index >= 0 && index < static_cast<int32_t>(tabs.size())) {
        OnTopTapClicked(tabs[index]);
    }
}

// Does nothing when no tab holds the category or when its tab is already open.
void BrowserBasePopup::OpenTabWithCategory(const Ref<CategoryCatalogItemValueObject>& category) {
    if (!category) {
        return;
    }
    for (const Ref<BrowserTopCategoryItemRenderer>& tab : visibleTabs()) {
        if (tab->pCategoryItem == category) {
            OnTopTapClicked(tab);
            return;
        }
    }
}

// Takes the first row in catalog order without checking its buy rules, so it can be a row that
// mCurrentCategories leaves out. Null when the tab has no rows.
Ref<CategoryCatalogItemValueObject> BrowserBasePopup::firstRowOf(const Ref<CategoryCatalogItemValueObject>& tab) const {
    const auto* rows = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(tab->Id);
    return rows && !rows->empty() ? rows->front() : nullptr;
}

void BrowserBasePopup::OnTopTapClicked(const Ref<ItemRenderer>& renderer) {
    Ref<BrowserTopCategoryItemRenderer> tab = As<BrowserTopCategoryItemRenderer>(renderer);
    if (!tab || !tab->pCategoryItem || tab->pCategoryItem == pLastCategory || !mConfiguration) {
        return;
    }
    // The actions dispatched below run other code; this reference keeps the popup alive until the
    // method returns, even if that code lets go of it.
    Ref<BrowserBasePopup> self(this);
    for (const Ref<BrowserTopCategoryItemRenderer>& other : visibleTabs()) {
        if (other->pCategoryItem == pLastCategory) {
            other->setSelected(false);
        }
    }
    const Ref<CategoryCatalogItemValueObject> category = tab->pCategoryItem;
    // Skipped for the tab that Enter opens, where pLastCategory is still null, so this action
    // stands for a real change of tab. Just the first tag of the category is consulted.
    if (pLastCategory && !mConfiguration->pCategoryOwnerId.empty() && category->Tags && !category->Tags->empty()) {
        if (const Ref<GameAction> action = GameAction::GetActionForBrowserTab(category->Tags->front())) {
            action->Dispatch();
        }
    }
    // Set before the dispatch, so that a listener asking for this same tab again is turned away by
    // the check at the top instead of starting over.
    pLastCategory = category;
    GameAction::BROWSER_TAB_CHANGED->Dispatch();
    if (tab->pItemInfo) {
        // Lives on in the configuration, so a browser opened again with it and without an explicit
        // index returns to this tab.
        mConfiguration->pInitialCategoryIndex = tab->pItemInfo->pIndex;
    }
    tab->setSelected(true);

    mCurrentCategories.clear();
    if (const auto* rows = CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(category->Id)) {
        for (const Ref<CategoryCatalogItemValueObject>& row : *rows) {
            // Categories whose buy rules fail get no row and take no displayer from the pools.
            if (row->BuyRules()->Validate()) {
                mCurrentCategories.push_back(row);
            }
        }
    }
    for (const Ref<DisplayObject>& hidden : {mSearchPanel, Ref<DisplayObject>(mSearchEmptyText)}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    if (mScrollBar) {
        // Hidden for now; layoutRows shows it again if the new tab has something to scroll.
        mScrollBar->pContainer->setVisible(false);
    }
    // Must come before new rows are taken, because the old tab's displayers may be the ones the
    // new tab needs. It also detaches the search displayer, so it has to precede Prepare below.
    releaseActiveRows();
    const Ref<CategoryCatalogItemValueObject> first = firstRowOf(category);
    const std::optional<std::string> legend = mConfiguration->GetShortcutTooltipText(category->Id);
    // The first row decides for the whole tab: if it is a search row, no ordinary rows are
    // attached and layoutRows finds nothing to scroll. Clearing mLastSearch lets the text of an
    // earlier visit be searched again.
    if (IsSearchRow(first)) {
        mLastSearch.reset();
        if (mSearchDisplayer) {
            mSearchDisplayer->Prepare(mConfiguration->pCategoryProviders[first->Id], first,
                                      mConfiguration->pCategoryOwnerId);
        }
    } else {
        for (size_t row = 0; row < mCurrentCategories.size(); ++row) {
            const Ref<CategoryCatalogItemValueObject>& rowCategory = mCurrentCategories[row];
            auto pool = mAvailableRenderersPerType.find(GetDisplayerTypeForCategory(rowCategory->Id));
            // A layout has a fixed number of rows of each type. Once they are used up, further
            // categories of that type are left out, while later ones of another type can still be
            // shown.
            if (pool == mAvailableRenderersPerType.end() || pool->second.empty()) {
                continue;
            }
            Ref<BrowserCategoryDisplayer> displayer = pool->second.back();
            pool->second.pop_back();
            mActiveRenderers.push_back(displayer);
            // This is the position within mCurrentCategories, which runs ahead of the position in
            // mActiveRenderers once a category has been skipped.
            displayer->setIndex(static_cast<int32_t>(row));
            // The row list places its containers in their order: the rows of the tab come first, in row order.
            if (mRowList && displayer->container()) {
                // Needed because the pools lose the layout's order: from 3, 2, 1 a tab takes rows
                // 1 and 2, and releasing them leaves 3, 1, 2, so the next tab gets row 2 first.
                mRowList->setChildIndex(displayer->container(), static_cast<int32_t>(mActiveRenderers.size()) - 1);
            }
            displayer->setVisible(true);
            displayer->pEmptyLegendText = legend;
            if (displayer->list()) {
                displayer->list()->setExtraData(CONFIGURATION_EXTRA, Value(mConfiguration));
            }
            // The create shortcut belongs to the first category alone, and not even there if its
            // displayer refuses added items.
            const std::optional<std::string> shortcut =
                row == 0 && !displayer->forceNoAppend() ? mConfiguration->shortcutTitle() : std::nullopt;
            // Uses find, since operator[] would add an empty entry to the configuration for an
            // unknown id. A missing provider reaches Attach as null.
            const auto provider = mConfiguration->pCategoryProviders.find(rowCategory->Id);
            displayer->Attach(provider == mConfiguration->pCategoryProviders.end() ? nullptr : provider->second,
                              rowCategory, shortcut);
        }
    }
    layoutRows();
}

// Detaches each row from its provider and puts it back in the pool of its own type, so that a
// displayer is either active or pooled and never both; OnInnerDispose relies on that. Harmless to
// repeat when no rows are active.
void BrowserBasePopup::releaseActiveRows() {
    for (const Ref<BrowserCategoryDisplayer>& displayer : mActiveRenderers) {
        displayer->Detach();
        displayer->setVisible(false);
        mAvailableRenderersPerType[displayer->type()].push_back(displayer);
    }
    mActiveRenderers.clear();
    if (mSearchDisplayer) {
        mSearchDisplayer->Detach();
    }
}

// ---- Row layout and scrolling ---------------------------------------------------------------------------------

void BrowserBasePopup::layoutRows() {
    const bool horizontal = mBaseUi && mBaseUi->pHorizontalBrowser;
    const double padding = mRowList ? mRowList->padding() : 0;
    const double visible = !mBottomBackground ? 0
                           : horizontal       ? mBottomBackground->width()
                                              : mBottomBackground->height();
    const auto count = static_cast<int32_t>(mActiveRenderers.size());
    // The total starts as the summed length of the rows, each with its padding, and the cases
    // below turn it into the distance the list may travel.
    double total = 0;
    if (count >= 1) {
        for (const Ref<BrowserCategoryDisplayer>& displayer : mActiveRenderers) {
            total += padding + displayer->extent(horizontal);
        }
    }
    if (count > 1) {
        // Several rows may travel one row and padding further than their end. Three rows of 200
        // with a padding of 50 in a window of 600 sum to 750, and the last counts 250: 750 + 250
        // exceeds 600, so the distance is 750 - (600 - 250) = 400.
        const double last = mActiveRenderers.back()->extent(horizontal) + padding;
        total = total + last > visible ? total - (visible - last) : 0;
    } else if (count == 1) {
        // A single row gets no padding or extra travel: 800 in a window of 600 scrolls by 200, and
        // a row that fits does not scroll.
        total = mActiveRenderers.front()->extent(horizontal);
        total = total > visible ? total - visible : 0;
    }
    if (mRowList) {
        mRowList->PlaceItems();
    }
    // Held as the list's position at full scroll, so it is zero or negative. onScrolled and
    // onScrollBar depend on that sign.
    mMaximumScroll = -total;
    if (mRowClip && mBottomBackground) {
        // Cuts the rows off at the size of the background, which is the same window the distance
        // was worked out for.
        mRowClip->setClipRect(Rectangle{0, 0, mBottomBackground->width(), mBottomBackground->height()});
    }
    // A new tab starts at its first row. Ending the tween matters as well, or one begun on the
    // previous tab would pull the list away from the start in the next update.
    placeRowList(0);
    mCurrentItemIndex = 0;
    mSnapping = false;
    if (mScrollArea) {
        mScrollArea->Reset();
        mScrollArea->Setup(total);
    }
    if (mScrollBar) {
        // The bar gets the window and the whole length: a window of 600 with 400 to travel is 600
        // out of 1000.
        mScrollBar->SetSize(visible, visible + total);
        mScrollBar->pContainer->setVisible(total > 0);
    }
}

// The position is an offset along the scrolling axis, zero at the start and negative further on.
// The other axis is set back to zero.
void BrowserBasePopup::placeRowList(double position) {
    if (!mRowList) {
        return;
    }
    if (mBaseUi && mBaseUi->pHorizontalBrowser) {
        mRowList->setX(position);
        mRowList->setY(0);
    } else {
        mRowList->setX(0);
        mRowList->setY(position);
    }
}

// The area reports a growing positive distance while the list moves the negative way. With a
// maximum of -400, a scroll of 100 puts the list at -100 and the bar at 0.25. The check keeps a
// tab that cannot scroll from dividing by zero, and the clamp holds the bar within its ends when
// the distance overshoots.
void BrowserBasePopup::onScrolled(double scroll) {
    placeRowList(-scroll);
    if (mScrollBar && mMaximumScroll < 0) {
        mScrollBar->SetScroll(std::clamp(-scroll / mMaximumScroll, 0.0, 1.0));
    }
}

void BrowserBasePopup::onScrollBar(double fraction) {
    // Stops a running snap, which would otherwise overwrite the bar's position in the next update.
    mSnapping = false;
    // The inverse of onScrolled: 0.25 of -400 gives -100. std::clamp needs its lower bound first,
    // which holds because mMaximumScroll is never positive.
    const double position = std::clamp(mMaximumScroll * fraction, mMaximumScroll, 0.0);
    placeRowList(position);
}

// Keeps the index between 0 and the child count less two. With five children, 3 + 1 = 4 is brought
// back to 3; with one child or none the result is 0.
int32_t BrowserBasePopup::AddToIndex(int32_t direction) const {
    const int32_t children = mRowList ? mRowList->pNumChildren : 0;
    int32_t index = mCurrentItemIndex + direction;
    if (index < 0) {
        index = 0;
    }
    if (index >= children - 1) {
        index = std::max(0, children - 2);
    }
    return index;
}

void BrowserBasePopup::TweenToDir(int32_t direction) {
    mSnapping = false;
    mCurrentItemIndex = AddToIndex(direction);
    if (mActiveRenderers.empty() || !mRowList) {
        return;
    }
    const bool horizontal = mBaseUi && mBaseUi->pHorizontalBrowser;
    // One step is a row and its padding: with 200 each, index 2 aims at -800.
    const double step = mActiveRenderers.front()->extent(horizontal) + mRowList->padding();
    const double target = -(mCurrentItemIndex * step);
    const double current = horizontal ? mRowList->x() : mRowList->y();
    // At either end the index may stay the same and the list already stand there, so no tween
    // starts. Starting from the current position lets a swipe in the middle of a tween go on from
    // where the list is.
    if (current != target) {
        mSnapping = true;
        mSnapFrom = current;
        mSnapTo = target;
        mSnapElapsed = 0;
    }
}

void BrowserBasePopup::updateSnapTween(double deltaTime) {
    if (!mSnapping) {
        return;
    }
    // Capping the elapsed time makes the last step land exactly on mSnapTo, even after a long
    // frame. The movement is linear: half the duration gives half the way.
    mSnapElapsed = std::min(SNAP_DURATION, mSnapElapsed + deltaTime);
    placeRowList(mSnapFrom + (mSnapTo - mSnapFrom) * (mSnapElapsed / SNAP_DURATION));
    if (mSnapElapsed >= SNAP_DURATION) {
        mSnapping = false;
    }
}

void BrowserBasePopup::OnUpdate(double time, double deltaTime) {
    // Counts by index and asks for the size each time, so the loop holds up if an update changes
    // the active rows; a range-for would be left with invalid iterators.
    for (size_t index = 0; index < mActiveRenderers.size(); ++index) {
        mActiveRenderers[index]->Update(time, deltaTime);
    }
    if (mSearchDisplayer) {
        mSearchDisplayer->Update(time, deltaTime);
    }
    if (mScrollArea) {
        mScrollArea->Update(time, deltaTime);
    }
    // Comes last, so that a running snap decides where the list stands in this frame.
    updateSnapTween(deltaTime);
}

// ---- Refresh, balances, taps ----------------------------------------------------------------------------------

void BrowserBasePopup::onForceRefresh() {
    for (const Ref<BrowserCategoryDisplayer>& displayer : mActiveRenderers) {
        displayer->ForceRefresh();
    }
    // The search displayer is refreshed just when it shows results; with none there is nothing to
    // renew.
    if (mSearchDisplayer && mSearchDisplayer->resultCount() > 0) {
        mSearchDisplayer->ForceRefresh();
    }
    if (mRowList) {
        // Places the rows anew without going through layoutRows, so the user's scroll position is
        // not sent back to the start.
        mRowList->PlaceItems();
    }
}

void BrowserBasePopup::onCurrencyChanged() {
    // Enter calls this directly, with or without a user model, so the check cannot be left to the
    // subscription.
    if (!GameModels::pUser || !GameModels::pUser->Currency) {
        return;
    }
    const Ref<CurrencyModel>& currency = GameModels::pUser->Currency;
    if (mSoftText) {
        mSoftText->setText(std::to_string(currency->GetValue(CurrencyModel::SOFT)));
    }
    if (mHardText) {
        mHardText->setText(std::to_string(currency->GetValue(CurrencyModel::HARD)));
    }
}

// The first matching kind wins, and data of no known kind is ignored. User content and catalog
// items need the current scene's context and do nothing without one, while a friend's profile
// opens in any scene.
void BrowserBasePopup::OnItemChosen(const Value& data) {
    if (!mConfiguration) {
        return;
    }
    const Ref<BaseScene> scene = BaseScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    if (As<BrowserShortcutItem>(data.asObject())) {
        // Closing may drop the last other reference to this popup, so one is held until the method
        // returns.
        Ref<BrowserBasePopup> self(this);
        mConfiguration->ExecuteCreateContentShortcut();
        CloseMe();
    } else if (Ref<UserContentValueObject> content = data.asObjectOf<UserContentValueObject>()) {
        if (context) {
            context->OpenUserContent(content, mConfiguration);
        }
    } else if (Ref<BaseCatalogItemValueObject> item = data.asObjectOf<BaseCatalogItemValueObject>()) {
        if (context) {
            context->UseOrBuyGameContent(item);
        }
    } else if (Ref<IFriend> profile = data.asObjectOf<IFriend>()) {
        UserProfilePopup::OpenWithFriend(profile);
    }
}

void BrowserBasePopup::onClose(const Ref<BaseButton>& /*button*/) {
    Ref<BrowserBasePopup> self(this);
    // Closing with the button forgets the browser that Enter remembered; the other closing paths
    // in this class leave it.
    UserSessionHelper::pBrowser->pLast = nullptr;
    // Fetched before CloseMe, as the popup's state should not be relied on afterwards. A browser
    // opened from a choice overlay leads back to that overlay.
    const Ref<ChoiceOverlayConfiguration> parent = mConfiguration ? mConfiguration->pParent : nullptr;
    CloseMe();
    if (parent) {
        ChoiceOverlayBasePopup::OpenWith(parent);
    }
}

void BrowserBasePopup::onHelp(const Ref<BaseButton>& /*button*/) {
    if (mConfiguration) {
        mConfiguration->ExecuteHelpShortcut();
    }
}

// ---- Search ---------------------------------------------------------------------------------------------------

void BrowserBasePopup::StartSearch() {
    if (!mSearchInput || !mSearchDisplayer || !pLastCategory) {
        return;
    }
    const std::string text = std::string(Text::Trim(mSearchInput->text().value_or("")));
    // The search button, the input's own action and the recent list all end here, so the same text
    // can arrive twice in a row; the repeat is dropped.
    if (mLastSearch && *mLastSearch == text) {
        return;
    }
    // Counts UTF-16 units rather than bytes, so an accented letter that takes two bytes in UTF-8
    // counts once. Text that is too short is not stored in mLastSearch, so trying it again brings
    // up the message again.
    if (Text::Utf16Length(text) < MIN_SEARCH_LENGTH) {
        SimpleTextPopup::OpenWith(
            Text::ReplaceFirst(localize(MIN_LENGTH_TEXT), "{0}", std::to_string(MIN_SEARCH_LENGTH)), MIN_LENGTH_TITLE);
        return;
    }
    mSearchInput->RemoveFocus();
    if (mSearchEmptyText) {
        mSearchEmptyText->setVisible(false);
    }
    mLastSearch = text;
    mSearchDisplayer->Search(text);
}

void BrowserBasePopup::onSearchButton(const Ref<BaseButton>& /*button*/) {
    StartSearch();
}

void BrowserBasePopup::onSearchAction(Ref<SmartInputText> /*input*/) {
    StartSearch();
}

void BrowserBasePopup::onRecentSearch(const Ref<ItemRenderer>& renderer) {
    // Goes through the input field and StartSearch, so a recent entry passes the same length and
    // repeat checks as typed text.
    if (renderer && mSearchInput && renderer->pData.isText()) {
        mSearchInput->setText(renderer->pData.asText());
        StartSearch();
    }
}

void BrowserBasePopup::onClearSearch(const Ref<BaseButton>& /*button*/) {
    // An empty string differs from the reset done when a search tab opens: pressing search on the
    // empty field now counts as a repeat and stays silent, where after a reset it would bring up
    // the message about the minimum length.
    mLastSearch = std::string();
    if (mSearchInput) {
        mSearchInput->setText(std::string());
    }
    if (!mSearchDisplayer || !pLastCategory || !mConfiguration) {
        return;
    }
    if (const Ref<CategoryCatalogItemValueObject> first = firstRowOf(pLastCategory)) {
        // Prepares the displayer just as opening the tab does, with the same provider and
        // category.
        mSearchDisplayer->Prepare(mConfiguration->pCategoryProviders[first->Id], first,
                                  mConfiguration->pCategoryOwnerId);
    }
}

// ---- Disposal -------------------------------------------------------------------------------------------------

void BrowserBasePopup::OnInnerDispose() {
    if (mSearchDisplayer) {
        // The exchange empties the field before Dispose runs, so code called back during disposal
        // finds null rather than a half-disposed object.
        std::exchange(mSearchDisplayer, nullptr)->Dispose();
    }
    // Active rows were taken out of their pools, so this loop and the next together reach each
    // displayer once.
    for (const Ref<BrowserCategoryDisplayer>& displayer : mActiveRenderers) {
        displayer->Dispose();
    }
    mActiveRenderers.clear();
    for (auto& [type, pool] : mAvailableRenderersPerType) {
        for (const Ref<BrowserCategoryDisplayer>& displayer : pool) {
            displayer->Dispose();
        }
    }
    mAvailableRenderersPerType.clear();
    if (mRefreshSignal) {
        // The handler is identified by the same object and method as in Enter, so the two Bind
        // calls must be kept alike. The same goes for the currency handlers below.
        std::exchange(mRefreshSignal, nullptr)->remove(Bind(this, &BrowserBasePopup::onForceRefresh));
    }
    if (GameModels::pUser && GameModels::pUser->Currency) {
        GameModels::pUser->Currency->SoftCurrencyChanged->remove(Bind(this, &BrowserBasePopup::onCurrencyChanged));
        GameModels::pUser->Currency->HardCurrencyChanged->remove(Bind(this, &BrowserBasePopup::onCurrencyChanged));
    }
    mSnapping = false;
    // Takes the gestures out of the field first, then unsubscribes and disposes each one.
    for (const Ref<SwipeGesture>& swipe : std::exchange(mSnapSwipes, {})) {
        swipe->gestureRecognizedSignal()->remove(Bind(this, &BrowserBasePopup::onSnapSwipe));
        swipe->dispose();
    }
    if (mScrollArea) {
        std::exchange(mScrollArea, nullptr)->Dispose();
    }
    if (mPrivateMode) {
        std::exchange(mPrivateMode, nullptr)->Dispose();
    }
    if (pTabList) {
        // Drops the callback bound to this popup, so that a late tap on the list does not reach it
        // after disposal.
        pTabList->setOnItemClick(nullptr);
    }
    if (mRecentList) {
        mRecentList->setOnItemClick(nullptr);
    }
}

}  // namespace tl
