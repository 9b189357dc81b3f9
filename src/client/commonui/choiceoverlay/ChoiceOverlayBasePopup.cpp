/*
 * Presents a set of categories as tiles in one or two centred rows and carries out the one tapped.
 * The configuration travels in the popup parameters: loading may wait for its service call, and
 * entering keeps it, filters its choices, fills the list and then places and marks the tiles. A
 * tap only records the category and closes; the choice is executed on exit. Closing without a
 * choice dismisses it and can reopen the parent browser or overlay. The members mConfiguration,
 * mSelectedCategory and mShowParent link these stages, so the order in which they are set and
 * cleared matters.
 */
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayPopupTransition.h"
#include "client/commonui/choiceoverlay/PrivateModeDisplayer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/UIEffectsController.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/quest/QuestManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* PRIVATE_MODE_LAYOUT = "jsonsprite.game.private_mode_hud_json_sprite";
constexpr const char* INFINITY_ICON = "big_asset.infinity_icon";
constexpr const char* QUESTS_LABEL = "KT_QUESTS";

// The smallest rectangle holding both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}. An
// empty rectangle still counts as a point, so a union should not be started from a zero one.
Rectangle Union(const Rectangle& a, const Rectangle& b) {
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    const double right = std::max(a.x + a.width, b.x + b.width);
    const double bottom = std::max(a.y + a.height, b.y + b.height);
    return Rectangle{left, top, right - left, bottom - top};
}

}  // namespace

void ChoiceOverlayBasePopup::OpenWith(const Ref<ChoiceOverlayConfiguration>& configuration,
                                      const ClassOf<BasePopupTransition>& transition) {
    if (!configuration) {
        return;
    }
    const ClassOf<BasePopupTransition> shownWith =
        transition ? transition : ClassOf<BasePopupTransition>::Of<ChoiceOverlayPopupTransition>();
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ChoiceOverlayBasePopup>(), shownWith,
                                              Value::MakeMap({{PARAM_CONFIGURATION, Value(configuration)}}),
                                              configuration->GetLayer(), PopupManager::DOCK_CENTER);
}

// More tiles than fit in a row are split in halves with the odd one on top: 7 tiles at 4 per row
// give 4, and 6 give 3. Exactly a full row is split too, so 4 at 4 per row give 2. Fewer tiles get
// perRow back, which puts them all in the first row.
int32_t ChoiceOverlayBasePopup::FirstRowCount(int32_t tiles, int32_t perRow) {
    if (tiles > perRow) {
        return tiles % 2 == 1 ? (tiles + 1) / 2 : tiles / 2;
    }
    if (tiles == perRow) {
        return perRow / 2;
    }
    return perRow;
}

void ChoiceOverlayBasePopup::OnConstructed() {
    BasePopup::OnConstructed();
    RegisterAliasClass(TILE_CLASS, ClassOf<Object>::Of<ChoiceOverlayItemRenderer>());
}

std::vector<std::string> ChoiceOverlayBasePopup::DEPENDENCIES() {
    return {ChoiceOverlayItemRenderer::LAYOUT, PRIVATE_MODE_LAYOUT, INFINITY_ICON};
}

Ref<ChoiceOverlayConfiguration> ChoiceOverlayBasePopup::configurationOfParams() const {
    return pParams.get(PARAM_CONFIGURATION).asObjectOf<ChoiceOverlayConfiguration>();
}

std::string ChoiceOverlayBasePopup::popupName() const {
    // mConfiguration is set only between entering and exit; outside that time the name comes from
    // the parameters.
    const Ref<ChoiceOverlayConfiguration> shown = mConfiguration ? mConfiguration : configurationOfParams();
    const std::optional<std::string> owner = shown ? shown->categoryOwnerId() : std::nullopt;
    return NAME_PREFIX + owner.value_or("unknown");
}

bool ChoiceOverlayBasePopup::closeAfterBlockerClick() const {
    const Ref<ChoiceOverlayConfiguration> shown = mConfiguration ? mConfiguration : configurationOfParams();
    // Without a configuration the popup can still be closed by a tap outside it.
    return shown ? shown->closeAtOutsideClick() : true;
}

// Loading.

void ChoiceOverlayBasePopup::OnComponentsCreated() {
    mItemList = GetComponentByName<ItemList>("choices_list");
    mTitle = GetComponentByName<TextField>("title_text");
    mBackButton = GetComponentByName<BaseButton>("back_button");
    mShortcutContainer = GetComponentByName<Sprite>("shortcut_container");
    mShortcutButton = GetComponentByName<BaseButton>("shortcut_button");
    mShortcutIcon = GetComponentByName<DynamicImage>("shortcut_avatar");
    mShortcutText = GetComponentByName<TextField>("shortcut_text");
    mShortcutNotification = GetComponentByName<NotificationIcon>("shortcut_notification");
    if (mShortcutButton) {
        mShortcutButton->triggeredSignal()->add(Bind(this, &ChoiceOverlayBasePopup::onShortcutButton));
    }
    if (mBackButton) {
        mBackButton->triggeredSignal()->add(Bind(this, &ChoiceOverlayBasePopup::onBackButton));
    }
    // Moving the pivot alone would shift the title, so its position moves by the same half size:
    // at x = 10 with a width of 200, the pivot becomes 100 and x becomes 110.
    if (mTitle) {
        // The title grows from its middle while its top-left corner stays at its container's origin.
        mTitle->setPivotX(mTitle->width() / 2);
        mTitle->setPivotY(mTitle->height() / 2);
        mTitle->setX(mTitle->x() + mTitle->width() / 2);
        mTitle->setY(mTitle->y() + mTitle->height() / 2);
    }
    if (mShortcutContainer) {
        mShortcutContainer->setVisible(false);
    }
    // Helpers left from an earlier creation of the components are disposed before new ones replace
    // them.
    if (mPrivateMode) {
        mPrivateMode->Dispose();
    }
    mPrivateMode = New<PrivateModeDisplayer>(Ref<DisplayObjectContainer>(this));
    if (mItemList) {
        mItemList->setOnItemClick(Bind(this, &ChoiceOverlayBasePopup::onTileTapped));
    }
    if (mHighlight) {
        mHighlight->Dispose();
    }
    mHighlight = New<UIEffectsController>();
}

// The first call holds loading back while the configuration's service call runs. A false result
// from ServiceCall means there is nothing to wait for, so loading finishes at once; otherwise
// onServiceReady finishes it. Later calls go straight to the base class.
void ChoiceOverlayBasePopup::MarkAsLoaded() {
    const Ref<ChoiceOverlayConfiguration> shown = configurationOfParams();
    if (mServiceDone || !shown) {
        BasePopup::MarkAsLoaded();
        return;
    }
    mServiceDone = true;
    if (!shown->ServiceCall(Bind(this, &ChoiceOverlayBasePopup::onServiceReady))) {
        BasePopup::MarkAsLoaded();
    }
}

void ChoiceOverlayBasePopup::onServiceReady() {
    // The answer may come after the popup has loaded or failed to load, and must not mark it
    // loaded again.
    if (!pIsLoaded && !pFailedToLoad) {
        BasePopup::MarkAsLoaded();
    }
}

// Entering.

void ChoiceOverlayBasePopup::Enter() {
    if (mItemList) {
        // Emptied first, so that a missing configuration leaves no tiles of an earlier showing.
        mItemList->FillWithData(Value::MakeList());
    }
    mConfiguration = configurationOfParams();
    if (!mConfiguration) {
        return;
    }
    if (mTitle) {
        mTitle->setText(mConfiguration->title());
    }
    if (mBackButton) {
        mBackButton->setVisible(mConfiguration->showBackButton());
    }
    showQuestShortcut();
    if (mPrivateMode) {
        mPrivateMode->Init(mConfiguration->showPrivateMode(), UserSessionHelper::pChoiceSessionHelper->pPublicMode);
    }
    Value kept = Value::MakeList();
    int32_t count = 0;
    for (const Ref<CategoryCatalogItemValueObject>& category : mConfiguration->choices()) {
        // Only the choices kept here are counted, because the rows and the scrolling must follow
        // the tiles shown and not the configured number.
        if (category && category->VisbilityCheck()) {
            kept.push(Value(category));
            ++count;
        }
    }
    if (!mItemList) {
        return;
    }
    // The order matters from here: the tiles must exist before they are placed or marked, and must
    // stand in their rows before centreList measures them.
    mItemList->FillWithData(kept);
    layOutRows(count);
    markTiles();
    centreList();
    setScrolling(count);
}

void ChoiceOverlayBasePopup::showQuestShortcut() {
    if (!mShortcutContainer) {
        return;
    }
    // With the shortcut switched off the path list stays empty, which hides the container without
    // asking the quest manager.
    const std::vector<int32_t> paths =
        mConfiguration->showQuestShortcut() ? mConfiguration->questsPaths() : std::vector<int32_t>();
    const Ref<QuestManager>& quests = QuestManager::GetInstance();
    const bool shown = !paths.empty() && quests->HasAnyQuestInPaths(paths);
    mShortcutContainer->setVisible(shown);
    if (!shown) {
        return;
    }
    if (mShortcutText) {
        mShortcutText->setText(localize(QUESTS_LABEL));
    }
    if (mShortcutIcon) {
        mShortcutIcon->Load(mConfiguration->questAvatar());
    }
    if (mShortcutNotification) {
        // The badge appears only when one of these paths has a completed quest; the shortcut
        // itself needs just any quest.
        mShortcutNotification->setVisible(quests->HasAnyCompletedQuestInPaths(paths));
    }
}

std::vector<Ref<ChoiceOverlayItemRenderer>> ChoiceOverlayBasePopup::tiles() const {
    std::vector<Ref<ChoiceOverlayItemRenderer>> shown;
    if (!mItemList) {
        return shown;
    }
    for (const Ref<ItemRenderer>& renderer : mItemList->visibleItems()) {
        // Renderers without a category are left out, so callers may use category() on each tile
        // without a check.
        if (auto tile = As<ChoiceOverlayItemRenderer>(renderer); tile && tile->category()) {
            shown.push_back(tile);
        }
    }
    // Sorted by item index, since layOutRows takes a tile's position in this vector as its place
    // in the rows.
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a->pItemInfo->pIndex < b->pItemInfo->pIndex; });
    return shown;
}

Ref<ChoiceOverlayItemRenderer> ChoiceOverlayBasePopup::tileOf(const Ref<Object>& category) const {
    if (!category || !mItemList) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& renderer : mItemList->visibleItems()) {
        // Compares the objects themselves, not their ids, so a category must be the same instance
        // that the list was filled with.
        if (auto tile = As<ChoiceOverlayItemRenderer>(renderer); tile && Ref<Object>(tile->category()) == category) {
            return tile;
        }
    }
    return nullptr;
}

Ref<ChoiceOverlayItemRenderer> ChoiceOverlayBasePopup::GetItemRendererOption(const std::string& option) const {
    for (const Ref<ChoiceOverlayItemRenderer>& tile : tiles()) {
        if (tile->category()->Id == option) {
            return tile;
        }
    }
    return nullptr;
}

// A category whose tile is not among the visible ones is passed over in each of these lists.
// Highlighted tiles are only registered here; their effect starts in OnEntered.
void ChoiceOverlayBasePopup::markTiles() {
    for (const auto& category : mConfiguration->disabledChoices()) {
        if (const Ref<ChoiceOverlayItemRenderer> tile = tileOf(category)) {
            tile->setEnabled(false);
        }
    }
    for (const auto& category : mConfiguration->checkMarkChoices()) {
        if (const Ref<ChoiceOverlayItemRenderer> tile = tileOf(category)) {
            tile->ShowCheckMark();
        }
    }
    for (const auto& category : mConfiguration->highlightedChoices()) {
        if (const Ref<ChoiceOverlayItemRenderer> tile = tileOf(category)) {
            mHighlight->Register(tile);
        }
    }
    for (const auto& category : mConfiguration->unlockChoices()) {
        if (const Ref<ChoiceOverlayItemRenderer> tile = tileOf(category)) {
            tile->SetUnlock();
        }
    }
}

// Placing the tiles.

void ChoiceOverlayBasePopup::layOutRows(int32_t tileCount) {
    const double width = mItemList->itemWidth();
    const double height = mItemList->itemHeight();
    const double padding = mItemList->itemPadding();
    const double top = mItemList->listTopPadding();
    // Each tile takes its width plus one padding: a container 1000 wide with tiles of 180 and
    // padding of 20 fits 5, before the cap of MAX_TILES_PER_ROW. The check on the sum avoids a
    // division by zero.
    const int32_t fits = width + padding > 0 ? ToInt32(std::floor(mItemList->pContainerWidth / (width + padding))) : 0;
    const int32_t perRow = std::min(fits, MAX_TILES_PER_ROW);
    const int32_t first = FirstRowCount(tileCount, perRow);
    // A first row of 0, as for a single tile where only one fits, leaves the list's own placing
    // untouched.
    if (first <= 0) {
        return;
    }
    // An odd number in two rows leaves the lower one a tile short, so it is moved in by half a
    // tile's width. With 7 tiles of width 100 and padding 10, the upper row starts at 0, 110, 220
    // and 330, the lower at 50, 160 and 270.
    const double shift = tileCount > perRow && tileCount % 2 == 1 ? width / 2 : 0;
    const std::vector<Ref<ChoiceOverlayItemRenderer>> shown = tiles();
    for (size_t index = 0; index < shown.size(); ++index) {
        const bool upper = static_cast<int32_t>(index) < first;
        const double column = upper ? static_cast<double>(index) : static_cast<double>(index) - first;
        shown[index]->setX((upper ? 0 : shift) + column * (width + padding));
        shown[index]->setY(upper ? top : height + padding + top);
    }
}

// The tiles are centred in the popup's own box, which the transition then centres on the stage: on a stage larger
// than the reference size the popup's layout is built larger and stands narrower than the stage, so a position
// taken from the stage before the popup is placed would be off by the popup's own offset.
void ChoiceOverlayBasePopup::centreList() {
    // The list goes back to its origin first, so that the bounds measured below do not include the
    // shift of an earlier call.
    mItemList->setX(0);
    mItemList->setY(0);
    const Ref<Sprite>& container = mItemList->container();
    const Ref<DisplayObjectContainer> parent(container ? container->parent() : nullptr);
    if (!parent) {
        return;
    }
    Rectangle box{0, 0, 0, 0};
    bool any = false;
    for (const Ref<ChoiceOverlayItemRenderer>& tile : tiles()) {
        const Rectangle bounds = tile->getBounds(this);
        // The first bounds are taken as they are; joining them to the initial zero rectangle would
        // stretch the box to the popup's origin.
        box = any ? Union(box, bounds) : bounds;
        any = true;
    }
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    const double bar = root ? root->GetActivityBarOffset() : 0;
    const Point size = ownSize();
    // In a popup of 1000 by 800 with a bar of 50, a box of 600 by 300 gets the target (200, 225).
    const Point target{(size.x - box.width) / 2, (size.y - bar - box.height) / 2};
    // The box's own offset inside the list moves with the list.
    const Point from = parent->globalToLocal(localToGlobal(Point{box.x, box.y}));
    const Point to = parent->globalToLocal(localToGlobal(target));
    // The shift is the difference of two points in the container's parent frame, so any scaling
    // between it and the popup is accounted for. It is never negative across: tiles wider than the
    // popup leave the list at x = 0 instead of pushing its start out on the left.
    mItemList->setX(std::max(0.0, to.x - from.x));
    mItemList->setY(to.y - from.y);
    placeTitleAbove(target.y, bar);
}

// A forced size above 0 wins over the stage's, separately for width and height; without a screen
// state the fallback is 0.
Point ChoiceOverlayBasePopup::ownSize() const {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const double width = forceWidth() > 0 ? forceWidth() : (screen ? screen->stageWidth : 0);
    const double height = forceHeight() > 0 ? forceHeight() : (screen ? screen->stageHeight : 0);
    return Point{width, height};
}

// The title stands midway between the activity bar and the tiles, wherever the tiles' number puts them; both are
// given in the popup's own frame.
void ChoiceOverlayBasePopup::placeTitleAbove(double tilesTop, double barBottom) {
    const Ref<DisplayObjectContainer> parent(mTitle ? mTitle->parent() : nullptr);
    // Tiles that reach up to the bar leave no gap to centre in, so the title stays where it is.
    // Otherwise a bar of 50 and tiles from 225 put it at 137.5.
    if (!parent || tilesTop <= barBottom) {
        return;
    }
    const Point middle = parent->globalToLocal(localToGlobal(Point{0, (barBottom + tilesTop) / 2}));
    mTitle->setY(middle.y);
}

void ChoiceOverlayBasePopup::setScrolling(int32_t tileCount) {
    // Tiles that all show at once need no window onto them: their shadows and entry may reach past the list.
    if (tileCount <= MAX_TILES_WITHOUT_DRAG) {
        mItemList->DisableClipRect();
    }
    if (const Ref<ItemListScrollProvider>& scroller = mItemList->scrollProvider()) {
        // Dragging is locked for the same tile counts that lose the clip rectangle above, while
        // overflow is allowed only if there is some distance to scroll.
        scroller->pLockedScroll = tileCount <= MAX_TILES_WITHOUT_DRAG;
        scroller->pAllowOverflow = scroller->maxScroll() > 0;
    }
}

// Taps.

void ChoiceOverlayBasePopup::onTileTapped(const Ref<ItemRenderer>& renderer) {
    const auto tile = As<ChoiceOverlayItemRenderer>(renderer);
    const Ref<CategoryCatalogItemValueObject> category = tile ? tile->category() : nullptr;
    // A choice that the configuration rejects is dropped before the lock is looked at, so it opens
    // no explanation either.
    if (!mConfiguration || !category || !mConfiguration->ValidateChoice(category->Id)) {
        return;
    }
    // The tap obeys the lock that the tile shows: a creation tile's is its creation group's.
    const Ref<ItemTransactionData> verdict = ChoiceOverlayItemRenderer::TransactionDataOf(category);
    if (verdict && verdict->pType == ItemTransactionData::TYPE_LOCKED) {
        if (verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
            // The verdict holds its item weakly; if that item is gone, the tapped category stands
            // in for it.
            const Ref<BaseCatalogItemValueObject> locked = verdict->pItem.lock();
            NotEnoughLevelPopup::OpenWithLevelLock(locked ? locked : Ref<BaseCatalogItemValueObject>(category));
        } else if (verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_CONTENT_QUANTITY) {
            if (const Ref<ContentGroup> group = ContentGroup::GetByCategoryId(category->Id)) {
                NotEnoughLevelPopup::OpenWithQuantityLock(group->pluralName);
            }
        }
        // Every locked verdict ends here, including one whose subtype opens no popup, so a locked
        // tile never closes the overlay.
        return;
    }
    // Both members are set before CloseMe reads them: the selection stops it from dismissing the
    // choice, and the false flag from reopening a parent.
    mShowParent = false;
    mSelectedCategory = category->Id;
    if (const Ref<GameAction> action = GameAction::GetActionForChoiceOverlayOption(category->Id)) {
        action->Dispatch();
    }
    CloseMe();
}

void ChoiceOverlayBasePopup::onBackButton(const Ref<BaseButton>&) {
    // The local reference keeps the configuration alive while its handler runs, even if the popup
    // lets go of it meanwhile.
    if (const Ref<ChoiceOverlayConfiguration> shown = mConfiguration) {
        shown->OnBackButton();
    }
}

void ChoiceOverlayBasePopup::onShortcutButton(const Ref<BaseButton>&) {
    const Ref<ChoiceOverlayConfiguration> shown = mConfiguration;
    if (!shown || !shown->showQuestShortcut() || shown->questsPaths().empty()) {
        return;
    }
    // The configuration was copied above because closing can lead to OnExit, which empties the
    // member, while the quest popup still needs its data. No category is selected, so this close
    // also dismisses the choice.
    CloseMe();
    QuestsPopup::OpenWith(shown->questsPaths(), shown->questAvatarHead(), shown->questTitle(), shown->questMessages(),
                          true);
}

// Closing.

void ChoiceOverlayBasePopup::CloseMe(bool noTransition) {
    // Holds the popup through the base close, after which mShowParent is still read.
    Ref<ChoiceOverlayBasePopup> self(this);
    const Ref<ChoiceOverlayConfiguration> shown = mConfiguration;
    if (!mSelectedCategory && shown) {
        shown->DismissChoice();
    }
    // The parents are fetched before the base close for the same reason as the configuration: the
    // exit may clear the member. If both are set, the browser is the one reopened.
    const Ref<BrowserConfiguration> browserParent = shown ? shown->pBrowserParent : nullptr;
    const Ref<ChoiceOverlayConfiguration> overlayParent = shown ? shown->pChoiceOverlayParent : nullptr;
    BasePopup::CloseMe(noTransition);
    if (!mShowParent) {
        return;
    }
    if (browserParent) {
        BrowserBasePopup::OpenWith(browserParent);
    } else if (overlayParent) {
        OpenWith(overlayParent);
    }
}

void ChoiceOverlayBasePopup::OnEntered() {
    if (mHighlight) {
        // Started only once the popup has entered, with the tiles registered by markTiles during
        // Enter.
        mHighlight->Start();
    }
}

void ChoiceOverlayBasePopup::OnUpdate(double time, double deltaTime) {
    if (mHighlight) {
        mHighlight->Update(time, deltaTime);
    }
}

void ChoiceOverlayBasePopup::OnExit() {
    // Both members are emptied before the choice runs, so a second exit finds nothing to execute.
    // Without a selection nothing runs here, as CloseMe has already dismissed the choice.
    const Ref<ChoiceOverlayConfiguration> shown = std::exchange(mConfiguration, nullptr);
    const std::optional<std::string> chosen = std::exchange(mSelectedCategory, std::nullopt);
    if (shown && chosen) {
        shown->ExecuteChoice(*chosen);
    }
}

void ChoiceOverlayBasePopup::OnInnerDispose() {
    // The configuration and the choice outlive the disposal: the exit that follows carries out the choice.
    if (mHighlight) {
        mHighlight->Dispose();
        mHighlight = nullptr;
    }
    if (mPrivateMode) {
        mPrivateMode->Dispose();
        mPrivateMode = nullptr;
    }
    mItemList = nullptr;
    // With no choice pending, OnExit has no use for the configuration and it can go now.
    if (!mSelectedCategory) {
        mConfiguration = nullptr;
    }
}

}  // namespace tl
