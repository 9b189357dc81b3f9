/*
 * Fills the quests popup and its rows from the quest manager and sends claims back to it. OpenWith
 * packs its arguments into a parameter map, Enter unpacks them, and fillList asks the manager for
 * the quests of those paths and hands them to the list, whose rows draw themselves from one quest
 * apiece. A press on a row's claim button climbs to the popup, which starts the reward flight, the
 * sound and the guide's line before it asks the manager to claim. The manager's change signal then
 * leads back to fillList, so rows are redrawn from the manager's quests and not patched in place.
 * The popup listens to that signal from OnComponentsCreated until OnInnerDispose.
 */
#include "client/commonui/ui/quests/QuestsPopup.h"

#include <algorithm>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/currencyspawn/CurrencySpawnManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/quest/UserQuestValueObject.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// A null item counts as a placeholder too, so callers that test this first may read the item's
// fields when it returns false.
bool IsPlaceholder(const Ref<QuestsCatalogItemValueObject>& item) {
    return !item || item->UniqueId == QuestsCatalogItemValueObject::LOCKED_DAILY_UNIQUE_ID ||
           item->UniqueId == QuestsCatalogItemValueObject::NO_MORE_QUESTS_UNIQUE_ID;
}

// The condition value fills the text's one parameter as plain digits: a value of 1500 goes in as
// "1500", without the grouping that localizeNumber may add elsewhere in the row.
std::string DescriptionOf(const QuestsCatalogItemValueObject& item) {
    return localizeWithParams(item.Description, {std::to_string(item.ConditionValue)});
}

/// A reward's amount beside its icon; a reward of nothing hides both. A picture shows itself once loaded, so the
/// reward's container is what hides.
void ShowReward(ItemRenderer& row, const std::string& name, int32_t amount) {
    // Zero and negative amounts both count as nothing. The text field is found by the container's
    // name plus "_text", so "reward_coins" pairs with "reward_coins_text" in the layout, and
    // renaming one there means renaming the other.
    const bool shown = amount > 0;
    if (const Ref<DisplayObject> reward = row.GetComponentByName<DisplayObject>(name)) {
        reward->setVisible(shown);
    }
    if (const Ref<TextField> text = row.GetComponentByName<TextField>(name + "_text")) {
        text->setText(shown ? "+" + localizeNumber(amount) : std::string());
    }
}

// Accepts null, so parts that a layout leaves out need no check at the call.
void Show(const Ref<DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

}  // namespace

// A row.

void QuestItemRenderer::OnInnerComponentsCreated() {
    // Either button may be absent from the layout, which is why both fields are tested wherever
    // they are used.
    mClaimButton = GetComponentByName<BaseButton>("claim_button");
    mGoButton = GetComponentByName<BaseButton>("go_button");
    if (mClaimButton) {
        mClaimButton->triggeredSignal()->add(Bind(this, &QuestItemRenderer::onClaim));
        RegisterForDeactivationAtScroll(mClaimButton);
    }
    if (mGoButton) {
        mGoButton->triggeredSignal()->add(Bind(this, &QuestItemRenderer::onGo));
        RegisterForDeactivationAtScroll(mGoButton);
    }
    // Comes after the lookups because showButtons works on the two button fields, which are null
    // until then.
    RefreshData();
}

// Draws the whole row anew from the quest. Without a quest or its catalogue item it stops before
// the three show methods, which dereference both without a check and so must not be called from
// elsewhere before that test.
void QuestItemRenderer::OnSetData(const Value& data) {
    mQuest = data.asObjectOf<UserQuestValueObject>();
    const Ref<QuestsCatalogItemValueObject> item = mQuest ? mQuest->catalogItem() : nullptr;
    if (!item) {
        return;
    }
    if (const Ref<TextField> name = GetComponentByName<TextField>("quest_name")) {
        // With no user loaded the name is localized with an empty user name.
        const Ref<UserModel>& user = GameModels::pUser;
        name->setText(localizeWithUsername(item->Name, user ? user->UserName : std::string()));
    }
    if (const Ref<TextField> description = GetComponentByName<TextField>("quest_description")) {
        description->setText(DescriptionOf(*item));
    }
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("quest_icon")) {
        const std::string picture = item->ViewId();
        icon->setVisible(!picture.empty());
        if (!picture.empty()) {
            icon->Load(picture);
        }
    }
    showProgress();
    showRewards();
    showButtons();
}

void QuestItemRenderer::showProgress() {
    const Ref<QuestsCatalogItemValueObject>& item = mQuest->catalogItem();
    const bool measured = !IsPlaceholder(item) && item->HasProgress && item->ConditionValue > 0;
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs bounds in order.
    // Progress of 14 towards 10 is shown as 10 / 10 and fills the bar, and negative progress is
    // shown as 0.
    const int32_t done = std::clamp(mQuest->progress(), 0, std::max(item->ConditionValue, 0));
    if (const Ref<BaseProgressBar> bar = GetComponentByName<BaseProgressBar>("progress_bar")) {
        bar->setVisible(measured);
        bar->setImmediate(true);
        // The cast makes this a fraction: 3 of 10 gives 0.3, where integer division would give 0.
        // The measured test also keeps a condition value of 0 from being a divisor.
        bar->setRatio(measured ? static_cast<double>(done) / item->ConditionValue : 0);
    }
    Show(GetComponentByName<DisplayObject>("progress_background"), measured);
    if (const Ref<TextField> text = GetComponentByName<TextField>("progress_text")) {
        // A text field shows itself whenever it is given text, so the count is hidden after it is written.
        text->setText(localizeNumber(done) + " / " + localizeNumber(item->ConditionValue));
        text->setVisible(measured);
    }
}

void QuestItemRenderer::showRewards() {
    const Ref<QuestsCatalogItemValueObject>& item = mQuest->catalogItem();
    // A placeholder passes 0 for all three rewards, which hides them whatever amounts its
    // catalogue item carries.
    const bool placeholder = IsPlaceholder(item);
    ShowReward(*this, "reward_coins", placeholder ? 0 : item->RewardCoins);
    ShowReward(*this, "reward_diamonds", placeholder ? 0 : item->RewardDiamonds);
    ShowReward(*this, "reward_xp", placeholder ? 0 : item->RewardXP());
}

// Picks what the row offers from the quest's state. A finished, unclaimed quest gets the claim
// button, an unfinished one with a shortcut gets the go button, and a claimed one gets the mark.
// While a finished quest's claim is being processed, neither button shows, and the mark waits for
// pClaimed.
void QuestItemRenderer::showButtons() {
    const Ref<QuestsCatalogItemValueObject>& item = mQuest->catalogItem();
    const bool claimable = offersClaim();
    Show(mClaimButton, claimable);
    if (mClaimButton) {
        mClaimButton->setEnabled(claimable);
    }
    const bool leads = !claimable && !IsPlaceholder(item) && !mQuest->IsComplete() && item->ShortcutAction &&
                       !item->ShortcutAction->empty();
    Show(mGoButton, leads);
    Show(GetComponentByName<DisplayObject>("claimed_mark"), !IsPlaceholder(item) && mQuest->pClaimed);
}

// The one rule for whether a claim may start: showButtons draws by it and onClaim tests it again.
// The null test on the quest has to stay first, since a cleaned row has none.
bool QuestItemRenderer::offersClaim() const {
    return mQuest && !IsPlaceholder(mQuest->catalogItem()) && mQuest->IsComplete() && !mQuest->pClaimed &&
           !mQuest->pBeingProcessed;
}

// Goes through onClaim, so a quest that may not be claimed is refused here as well.
void QuestItemRenderer::PressClaim() {
    onClaim(mClaimButton);
}

// The list makes its rows when it lays them out, so a row finds the popup it stands in when it is pressed.
Ref<QuestsPopup> QuestItemRenderer::owningPopup() const {
    // Climbs the display tree from the row's parent and stops at the first QuestsPopup. Reaching
    // the root without one gives null, and onClaim then claims straight from the manager.
    for (DisplayObjectContainer* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* popup = dynamic_cast<QuestsPopup*>(ancestor)) {
            return Ref<QuestsPopup>(popup);
        }
    }
    return nullptr;
}

void QuestItemRenderer::onClaim(const Ref<BaseButton>& /*button*/) {
    // Tested again because PressClaim gets here without regard to whether the button is shown or
    // enabled.
    if (!offersClaim()) {
        return;
    }
    if (mClaimButton) {
        // Stops further taps at once; the button stays off until showButtons sets it again from
        // the quest's state.
        mClaimButton->setEnabled(false);
    }
    // The local Ref holds the popup for the length of the call, even if the claim leads to its
    // removal.
    if (const Ref<QuestsPopup> popup = owningPopup()) {
        popup->Claim(mQuest, mClaimButton);
    } else {
        QuestManager::GetInstance()->ClaimQuest(mQuest);
    }
}

// The link closes every popup first, this one among them.
void QuestItemRenderer::onGo(const Ref<BaseButton>& /*button*/) {
    // A copy of the Ref, not a reference into the quest: closing the popups may clean this row and
    // drop mQuest while the shortcut still reads the item's fields.
    const Ref<QuestsCatalogItemValueObject> item = mQuest ? mQuest->catalogItem() : nullptr;
    if (item && item->ShortcutAction) {
        GameShortcut::ExecuteShortcutAction(*item->ShortcutAction, item->ShortcutParam);
    }
}

void QuestItemRenderer::OnClean() {
    // From here until new data is set, offersClaim returns false and onGo does nothing.
    mQuest = nullptr;
}

// The popup.

QuestsPopup::QuestsPopup() {
    // Ties the alias to the row class in the constructor, ahead of the layout's components, so
    // that the list's rows can be made by that name.
    RegisterAliasClass(QuestItemRenderer::ALIAS, ClassOf<Object>::Of<QuestItemRenderer>());
}

// Values travel as a map because the manager creates the popup itself, by class. Enter reads the
// same PARAM keys, so a parameter added here must be read there as well.
void QuestsPopup::OpenWith(const std::vector<int32_t>& paths, const std::string& pictureId, const std::string& titleKey,
                           const std::vector<std::string>& guideMessages, bool showAll) {
    Value listedPaths = Value::MakeList();
    for (int32_t path : paths) {
        listedPaths.push(Value(path));
    }
    Value listedMessages = Value::MakeList();
    for (const std::string& message : guideMessages) {
        listedMessages.push(Value(message));
    }
    Value params = Value::MakeMap();
    params.set(PARAM_PATHS, listedPaths);
    params.set(PARAM_PICTURE, Value(pictureId));
    params.set(PARAM_TITLE, Value(titleKey));
    params.set(PARAM_MESSAGES, listedMessages);
    params.set(PARAM_SHOW_ALL, Value(showAll));
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Must come before the enqueue: removal goes by class and takes requested popups too, so
    // afterwards it would take away the new one.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<QuestsPopup>());
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<QuestsPopup>(), ClassOf<BasePopupTransition>(), params,
                         PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void QuestsPopup::CloseAll() {
    PopupManager::GetInstance()->RemoveByClass(ClassOf<BasePopup>::Of<QuestsPopup>());
}

std::vector<std::string> QuestsPopup::dynamicDependencies() const {
    // Names the rows' layout besides the popup's own, since rows are built from it when the list
    // is filled.
    return {QuestItemRenderer::LAYOUT};
}

void QuestsPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("quests_list");
    mScrollBar = GetComponentByName<ScrollBar>("quests_scroll_bar");
    mGuideText = GetComponentByName<TextField>("guide_message");
    mEmptyLegend = GetComponentByName<TextField>("no_quests_legend");
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &QuestsPopup::onClose));
    }
    // Kept in a field so that OnInnerDispose can remove the very callback that was added.
    mQuestsChanged = Bind(this, &QuestsPopup::onQuestsChanged);
    QuestManager::GetInstance()->pQuestChangedSignal->add(mQuestsChanged);
}

void QuestsPopup::Enter() {
    // Paths and messages are cleared before they are read, so entering twice does not list them
    // twice.
    mPaths.clear();
    const Value& paths = pParams.get(PARAM_PATHS);
    for (size_t index = 0; index < paths.size(); ++index) {
        mPaths.push_back(paths[index].asInt());
    }
    mMessages.clear();
    const Value& messages = pParams.get(PARAM_MESSAGES);
    for (size_t index = 0; index < messages.size(); ++index) {
        mMessages.push_back(messages[index].asText());
    }
    mShowAll = pParams.get(PARAM_SHOW_ALL).asBool();
    if (const Ref<TextField> title = GetComponentByName<TextField>("quests_title")) {
        title->setText(localize(pParams.get(PARAM_TITLE).asText()));
    }
    if (const Ref<DynamicImage> guide = GetComponentByName<DynamicImage>("guide_picture")) {
        const std::string picture = pParams.get(PARAM_PICTURE).asText();
        guide->setVisible(!picture.empty());
        if (!picture.empty()) {
            guide->Load(picture);
        }
    }
    // Needs mPaths and mShowAll set above, and must run before the guide speaks, as the choice of
    // line depends on mShown. An empty list picks message 12, any other message 0.
    fillList();
    say(mShown.empty() ? FIRST_NO_QUESTS_MESSAGE : FIRST_STARTER_MESSAGE);
}

// Rebuilds mShown and the rows from the manager's present state, on entering and after each change
// signal once loaded.
void QuestsPopup::fillList() {
    mShown = QuestManager::GetInstance()->GetQuestsByPaths(mPaths);
    // The manager holds a placeholder for a path's locked daily quest and for a path done; only the full list shows
    // them.
    if (!mShowAll) {
        // Done before the legend is decided: when placeholders are all there is, the list counts
        // as empty and the legend shows. With mShowAll they stay in mShown and keep the legend
        // hidden.
        std::erase_if(mShown,
                      [](const Ref<UserQuestValueObject>& quest) { return IsPlaceholder(quest->catalogItem()); });
    }
    Show(mEmptyLegend, mShown.empty());
    if (!mList) {
        return;
    }
    Value rows = Value::MakeList();
    for (const Ref<UserQuestValueObject>& quest : mShown) {
        rows.push(Value(Ref<Object>(quest)));
    }
    // A refill follows a claim or new progress under the player's eyes: the list stays where it was scrolled.
    const Ref<ItemListScrollProvider>& scroll = mList->scrollProvider();
    // Read before FillWithData replaces the rows, since the move below needs the position from
    // before the refill.
    const double position = scroll ? scroll->pScroll : 0;
    mList->FillWithData(rows);
    if (scroll) {
        scroll->MoveToScrollPosition(position, true);
    }
    // Repeated after every fill, because the refill may bring in rows that have not had it set.
    // The row's actions hang on its own buttons.
    for (const Ref<ItemRenderer>& row : mList->availableItems()) {
        row->setTapEnable(false);
    }
    // The bar measures the list as it is filled now, and scrolls it by its thumb and by the mouse wheel.
    if (mScrollBar) {
        // Attaching the same list at each refill is expected: the bar lets go of its earlier
        // subscription first, then takes the new length and position.
        mScrollBar->AttachToItemList(mList);
    }
}

// Shows one guide line, or hides the bubble when there is none. An index past the end is allowed:
// with five messages, a claim's index 9 leaves the line empty and hides both bubble and text.
void QuestsPopup::say(int32_t messageIndex) {
    mGuideMessage.clear();
    if (messageIndex >= 0 && static_cast<size_t>(messageIndex) < mMessages.size()) {
        mGuideMessage = localize(mMessages[messageIndex]);
    }
    Show(GetComponentByName<DisplayObject>("guide_bubble"), !mGuideMessage.empty());
    if (mGuideText) {
        mGuideText->setText(mGuideMessage);
        // Follows setText, because a text field shows itself whenever it is given text.
        mGuideText->setVisible(!mGuideMessage.empty());
    }
}

// Without a catalogue item there is no reward flight, but the sound, the guide's line and the
// claim still follow. Whether the quest may be claimed is not tested here; a row does that in
// onClaim before calling.
void QuestsPopup::Claim(const Ref<UserQuestValueObject>& quest, const Ref<DisplayObject>& origin) {
    if (!quest) {
        return;
    }
    // The rewards fly up before the server answers; the balances move only by its push.
    if (const Ref<QuestsCatalogItemValueObject>& item = quest->catalogItem()) {
        CurrencySpawnManager::GetInstance()->SpawnOnCurrency(origin, item->RewardCoins, item->RewardDiamonds,
                                                             item->RewardXP(), this);
    }
    Soma::GetInstance()->PlaySound(SoundConfig::QUEST_CLAIM());
    say(FIRST_CLAIM_MESSAGE);
    QuestManager::GetInstance()->ClaimQuest(quest);
}

// A claim answered, a quest moved on or new progress: the rows show it at once.
void QuestsPopup::onQuestsChanged() {
    // Changes that come before loading are dropped, as Enter fills the list itself. The guide's
    // line is left alone, so the cheer from Claim outlasts the refill that its answer brings.
    if (pIsLoaded) {
        fillList();
    }
}

void QuestsPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void QuestsPopup::OnInnerDispose() {
    // Must precede clearing the field below, or there would be no callback left to remove and the
    // signal would go on calling this popup.
    QuestManager::GetInstance()->pQuestChangedSignal->remove(mQuestsChanged);
    // The callback keeps this popup alive: held on, it would keep a closed popup for good.
    mQuestsChanged = nullptr;
    mShown.clear();
    mList = nullptr;
    mScrollBar = nullptr;
}

}  // namespace tl
