/*
 * Runs a popup of three panes on one sliding strip: a conversation list, a recipient search and a
 * chat. The static openers pack a start state, with a profile, a news or the safety flag, into a
 * map, remove the open popups of this class and enqueue a new one, whose Enter() reads that map.
 * OnComponentsCreated() has to run before Enter(), as it finds the components and builds the
 * displayers. The navigation handlers switch the active displayer and start a slide, which
 * OnUpdate() advances and ends. mState names the pane shown or being slid to; mSlideMs and
 * mOffsetElapsed are clocks, idle when negative.
 */
#include "client/commonui/popups/messages/MessagesMainPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserKTZNewsCommentsDisplayer.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/SafetyNotNicePopup.h"
#include "client/commonui/popups/messages/ChatDisplayer.h"
#include "client/commonui/popups/messages/MessagesDisplayer.h"
#include "client/commonui/popups/messages/NewMessageDisplayer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentCommentItemRenderer.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/social/session/Session.h"
#include "client/utils/easing/Easing.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

// The aliases are registered on construction, so they are in place before OnComponentsCreated()
// builds the displayers whose lists use the renderers.
MessagesMainPopup::MessagesMainPopup() {
    RegisterAliasClass(MessagesMessageItemRenderer::ALIAS, ClassOf<Object>::Of<MessagesMessageItemRenderer>());
    RegisterAliasClass(ChatItemRenderer::ALIAS, ClassOf<Object>::Of<ChatItemRenderer>());
    RegisterAliasClass(MessageNewMessageSearchItemRenderer::ALIAS,
                       ClassOf<Object>::Of<MessageNewMessageSearchItemRenderer>());
    RegisterAliasClass(BrowserUserContentCommentItemRenderer::ALIAS,
                       ClassOf<Object>::Of<BrowserUserContentCommentItemRenderer>());
}

// Names the layouts of the renderers registered by the constructor, plus a texture the chat rows
// use. A renderer added there with a layout of its own needs an entry here too.
std::vector<std::string> MessagesMainPopup::dynamicDependencies() const {
    return {ChatItemRenderer::ARROW_HEAD_TEXTURE, MessagesMessageItemRenderer::LAYOUT, ChatItemRenderer::LAYOUT,
            MessageNewMessageSearchItemRenderer::LAYOUT, BrowserUserContentCommentItemRenderer::LAYOUT};
}

// Opening.

void MessagesMainPopup::Replace(const Value& params) {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Removal has to come first: the new popup is of the same class, so a removal after the
    // enqueue would match it as well.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<MessagesMainPopup>());
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<MessagesMainPopup>(),
                         ClassOf<BasePopupTransition>::Of<SlideFromBottomPopupTransition>(), params,
                         PopupManager::BOTTOM_LAYER, PopupManager::DOCK_BOTTOM);
}

void MessagesMainPopup::Show(bool safetyMode) {
    // Of the three openers this one alone passes PARAM_SAFETY_MODE, which Enter() and
    // OnCloseFromBlocker() read back.
    Replace(Value::MakeMap({{PARAM_START_STATE, STATE_MESSAGES}, {PARAM_SAFETY_MODE, safetyMode}}));
}

void MessagesMainPopup::OpenChatWith(const Ref<IFriend>& profile) {
    // Without a profile nothing happens at all: a messages popup that is already open stays as it
    // is.
    if (!profile) {
        return;
    }
    // The profile travels as a plain Object; Enter() gets it back with asObjectOf<IFriend>().
    Replace(Value::MakeMap({{PARAM_START_STATE, STATE_CHAT}, {PARAM_FRIEND, Value(Ref<Object>(profile))}}));
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (root && root->pActivityBar) {
        // The activity bar may be absent, or hold no cell for this profile; the chat opens either
        // way.
        if (const Ref<ActivityBarItemRenderer> cell = root->pActivityBar->GetFriendItemRenderer(profile)) {
            cell->SetupLastActivity();
        }
    }
}

void MessagesMainPopup::OpenKTZNews(const Ref<MessagesKTZNewsConversation>& conversation) {
    if (!conversation) {
        return;
    }
    Replace(Value::MakeMap({{PARAM_START_STATE, STATE_CHAT}, {PARAM_KTZ_NEWS, Value(Ref<Object>(conversation))}}));
}

// Questions about the open popups: one list serves every question.

std::vector<Ref<BasePopup>>& MessagesMainPopup::OpenPopups() {
    // The list is static and returned by reference, so a question asked while another is looping
    // would refill it under that loop. Callers clear it before they return, so it holds no
    // reference to a popup between questions.
    static std::vector<Ref<BasePopup>> open;
    return PopupManager::GetInstance()->GetActiveByClass(ClassOf<BasePopup>::Of<MessagesMainPopup>(), &open);
}

bool MessagesMainPopup::IsChatOpenWith(const std::string& profileId) {
    std::vector<Ref<BasePopup>>& open = OpenPopups();
    bool found = false;
    for (const Ref<BasePopup>& popup : open) {
        const auto messages = As<MessagesMainPopup>(Ref<Object>(popup));
        // Once one popup matches, the || skips the remaining checks. The loop has no early return,
        // so the shared list is cleared whatever the answer.
        found = found || (messages && messages->IsChattingWith(profileId));
    }
    open.clear();
    return found;
}

bool MessagesMainPopup::IsLookingAtOpenMessages() {
    std::vector<Ref<BasePopup>>& open = OpenPopups();
    bool found = false;
    for (const Ref<BasePopup>& popup : open) {
        const auto messages = As<MessagesMainPopup>(Ref<Object>(popup));
        found = found || (messages && messages->IsLookingAtMessages());
    }
    open.clear();
    return found;
}

// Goes from the last entry to the first and does not stop at a match, so one call can close
// several popups. A popup whose player went back from that chat to the list no longer matches and
// stays open.
bool MessagesMainPopup::CloseRelatedToProfileId(const std::string& profileId) {
    std::vector<Ref<BasePopup>>& open = OpenPopups();
    bool closed = false;
    for (auto entry = open.rbegin(); entry != open.rend(); ++entry) {
        const auto messages = As<MessagesMainPopup>(Ref<Object>(*entry));
        if (messages && messages->IsChattingWith(profileId)) {
            messages->CloseMe();
            closed = true;
        }
    }
    open.clear();
    return closed;
}

// The test on mActive matters because mChat lives as long as the popup, whatever pane is shown.
// mActive changes when a slide starts, so this is already true while the chat is still sliding in.
// A chat without a friend matches no id.
bool MessagesMainPopup::IsChattingWith(const std::string& profileId) const {
    return mChat && mActive == mChat && mChat->pFriend() && mChat->pFriend()->profileId() == profileId;
}

bool MessagesMainPopup::IsLookingAtMessages() const {
    return mMessages && mActive == mMessages;
}

// Building and entering.

void MessagesMainPopup::OnComponentsCreated() {
    // A name absent from the layout leaves its member null, which is why the code below and the
    // handlers test the members before use.
    mStrip = GetComponentByName<DisplayObject>("main_content_container");
    mListPane = GetComponentByName<DisplayObject>("messages_content_container");
    mNewMessagePane = GetComponentByName<DisplayObject>("new_message_content_container");
    mChatPane = GetComponentByName<DisplayObject>("chat_content_container");
    mNewButton = GetComponentByName<BaseButton>("messages_new_button");
    mBackFromNew = GetComponentByName<BaseButton>("back_from_new_message_button");
    mBackFromChat = GetComponentByName<BaseButton>("back_from_chat_button");
    mCommentsButton = GetComponentByName<BaseButton>("comments_button");
    mNoComment = GetComponentByName<DisplayObject>("no_comment_background");
    mChatBottomBar = GetComponentByName<DisplayObject>("chat_content_bottom_bar");
    mMainPopup = GetComponentByName<DisplayObject>("main_popup");
    // The resting x is read here, before the comments panel can push the body aside. TogglePanel()
    // and closeComments() bring the body back to it.
    mRestX = mMainPopup ? mMainPopup->x() : 0;
    mCloseArea = GetComponentByName<DisplayObject>("right_side_panel_close_area");
    // These three belong to news and to the comments panel, so they start hidden;
    // showNewsControls() and setCloseAreaOn() bring them in when needed.
    for (const Ref<DisplayObject>& hidden : {Ref<DisplayObject>(mCommentsButton), mNoComment, mCloseArea}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    if (mCloseArea) {
        mCloseAreaGesture = New<TapGesture>(Ref<Object>(mCloseArea));
        mCloseAreaGesture->gestureRecognizedSignal()->add(Bind(this, &MessagesMainPopup::onCloseArea));
        // Starts disabled to match the hidden area; from here on setCloseAreaOn() changes the two
        // together.
        mCloseAreaGesture->setEnabled(false);
    }
    mCommentsContainer = GetComponentByName<DisplayObject>("comments_container");
    mCommentsBackground = GetComponentByName<DisplayObject>("comments_panel_background");
    // Also read before anything moves it: keptOnStage() measures from this place, not from where
    // the last opening left the container.
    mCommentsRestX = mCommentsContainer ? mCommentsContainer->x() : 0;
    mNewsComments = New<BrowserKTZNewsCommentsDisplayer>(Ref<DynamicSprite>(this));
    mNewsComments->setVisible(false);
    mMessages = New<MessagesDisplayer>(*this);
    mNewMessage = New<NewMessageDisplayer>(*this);
    mChat = New<ChatDisplayer>(*this);
    if (mMessages->list()) {
        mMessages->list()->setOnItemClick(Bind(this, &MessagesMainPopup::onConversationRow));
    }
    if (mNewMessage->list()) {
        mNewMessage->list()->setOnItemClick(Bind(this, &MessagesMainPopup::onRecipientCell));
    }
    if (mNewButton) {
        mNewButton->triggeredSignal()->add(Bind(this, &MessagesMainPopup::onNewMessage));
    }
    // Both back buttons share one handler, since back leads to the list from the search and from
    // the chat alike.
    for (const Ref<BaseButton>& back : {mBackFromNew, mBackFromChat}) {
        if (back) {
            back->triggeredSignal()->add(Bind(this, &MessagesMainPopup::onBack));
        }
    }
    if (mCommentsButton) {
        mCommentsButton->triggeredSignal()->add(Bind(this, &MessagesMainPopup::onComments));
    }
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &MessagesMainPopup::onClose));
    }
    // The panes force their size; what they hold may be narrower.
    mPaneWidth = mListPane ? (mListPane->forceWidth() > 0 ? mListPane->forceWidth() : mListPane->width()) : 0;
}

void MessagesMainPopup::Enter() {
    // -1 matches no pane. The handlers for the new message button, the rows and the search results
    // test for their own state, so they do nothing until the start state is set at the end.
    mState = -1;
    mPreviousState = -1;
    // A popup started on the list needs this button for the chats opened from it; the chat start
    // hides it again below.
    if (mBackFromChat) {
        mBackFromChat->setVisible(true);
    }
    const int32_t start = pParams.get(PARAM_START_STATE).asInt();
    Ref<MessageBaseDisplayer> first;
    if (start == STATE_CHAT) {
        // The chat takes the strip's origin and the list waits beside it, so nothing has to slide
        // on entering.
        placePanes(STATE_CHAT, STATE_MESSAGES);
        // A friend wins over a news when the map holds both.
        if (const Ref<IFriend> profile = pParams.get(PARAM_FRIEND).asObjectOf<IFriend>()) {
            mChat->SetUser(profile);
        } else if (const auto news = pParams.get(PARAM_KTZ_NEWS).asObjectOf<MessagesKTZNewsConversation>()) {
            // A news opened by a link stands alone: no comments to open beside it.
            showNewsControls(news, false);
            mChat->ShowSystemMessage(news);
        }
        // Opened on a chat, the popup stays on it.
        if (mBackFromChat) {
            mBackFromChat->setVisible(false);
        }
        first = mChat;
    } else {
        const bool safety = pParams.get(PARAM_SAFETY_MODE).asBool();
        // In safety mode the way to the search is taken away; the list itself gets the flag
        // through SetSafetyMode().
        if (mNewButton) {
            mNewButton->setVisible(!safety);
        }
        placePanes(STATE_MESSAGES, STATE_NEW_MESSAGE);
        mMessages->SetSafetyMode(safety);
        first = mMessages;
    }
    // The friend, the news or the safety mode is set by now, so the displayer's Enter() finds it
    // in place.
    ChangeActiveDisplayer(first);
    if (mStrip) {
        mStrip->setX(0);
    }
    mState = start;
}

// The old displayer exits before the new one enters, so the two are not active together. Passing
// the active one again does nothing, so its Enter() is not repeated. Null is accepted and leaves
// no displayer active; mPrevious keeps the one just left.
void MessagesMainPopup::ChangeActiveDisplayer(const Ref<MessageBaseDisplayer>& displayer) {
    if (displayer == mActive) {
        return;
    }
    if (mActive) {
        mActive->Exit();
        mPrevious = mActive;
    }
    mActive = displayer;
    if (mActive) {
        mActive->Enter();
    }
}

// Sliding.

Ref<DisplayObject> MessagesMainPopup::paneOf(int32_t state) const {
    switch (state) {
    case STATE_NEW_MESSAGE:
        return mNewMessagePane;
    case STATE_CHAT:
        return mChatPane;
    // -1, the state before a pane is chosen, falls here as well and gives the list.
    default:
        return mListPane;
    }
}

// The pane shown first at the strip's origin and the second beside it; the third is out of the window.
void MessagesMainPopup::placePanes(int32_t first, int32_t second) {
    // Example with a pane 600 wide, chat first and list second: the chat is visible at 0, the list
    // visible at 600, and the search pane also goes to 600 but hidden.
    for (int32_t state : {STATE_MESSAGES, STATE_NEW_MESSAGE, STATE_CHAT}) {
        if (const Ref<DisplayObject> pane = paneOf(state)) {
            const bool placed = state == first || state == second;
            pane->setVisible(placed);
            pane->setX(state == first ? 0 : mPaneWidth);
        }
    }
}

// Off when a slide starts, on again when OnUpdate() ends it. Rows and search results are not
// covered, so their handlers test sliding() themselves.
void MessagesMainPopup::setNavigationEnabled(bool enabled) {
    for (const Ref<BaseButton>& button : {mBackFromChat, mBackFromNew, mNewButton}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void MessagesMainPopup::MoveToContent(int32_t target) {
    setNavigationEnabled(false);
    // mState must still be the pane on show here, as it decides which one keeps the origin; it
    // takes the target at the end.
    placePanes(mState, target);
    mSlideFrom = 0;
    // With a width of 600 the strip runs from 0 to -600, and the target placed at 600 ends in the
    // window.
    mSlideTo = -mPaneWidth;
    // Zero starts the clock: from here sliding() is true.
    mSlideMs = 0;
    if (mStrip) {
        mStrip->setX(0);
    }
    mPreviousState = mState;
    mState = target;
}

void MessagesMainPopup::MoveBack() {
    setNavigationEnabled(false);
    // The list comes back from the left of the pane shown now.
    placePanes(mState, STATE_MESSAGES);
    // placePanes() has just put the list on the right, so this has to come after it. With a width
    // of 600 the list waits at -600 and the strip runs from 0 to 600, which brings it to the
    // window. The strip needs no reset, since Enter() and the end of a slide leave it at 0.
    if (mListPane) {
        mListPane->setX(-mPaneWidth);
    }
    mSlideFrom = 0;
    mSlideTo = mPaneWidth;
    mSlideMs = 0;
    mPreviousState = mState;
    mState = STATE_MESSAGES;
}

// Navigation.

void MessagesMainPopup::onNewMessage(const Ref<BaseButton>& /*button*/) {
    // A second slide started in the middle of one would put the strip back to 0 and make the panes
    // jump.
    if (sliding() || mState != STATE_MESSAGES) {
        return;
    }
    ChangeActiveDisplayer(mNewMessage);
    MoveToContent(STATE_NEW_MESSAGE);
}

void MessagesMainPopup::onConversationRow(const Ref<ItemRenderer>& row) {
    // An empty row, or one whose data is not a conversation, gives null and the tap is ignored.
    const auto conversation = row ? row->pData.asObjectOf<HalvaneMsgServiceConversation>() : nullptr;
    if (conversation && !sliding() && mState == STATE_MESSAGES) {
        OpenConversation(conversation);
        // Comes after the opening, because markRead() may just have cleared hasUnread on the
        // conversation this row shows.
        row->RefreshData();
    }
}

// Needs a conversation that is not null. The tests on sliding() and on the state are made by
// onConversationRow(), not here, so another caller has to make them.
void MessagesMainPopup::OpenConversation(const Ref<HalvaneMsgServiceConversation>& conversation) {
    const Ref<MingleronHandler> platform =
        ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
    // The player's own id is handed over to find the other side of the conversation; without a
    // session it is empty.
    const std::string own = platform && platform->GetSession() ? platform->GetSession()->getHalvaneProfileId() : "";
    const bool system = conversation->latestMessage && conversation->latestMessage->isSystemMessage();
    // A latest message from the system means no partner, whoever else takes part. A conversation
    // that yields no partner id takes the same path below and is shown as a system message.
    const std::optional<std::string> partner = system ? std::nullopt : conversation->getFriendProfileId(own);
    const auto news = As<MessagesKTZNewsConversation>(Ref<Object>(conversation));
    if (!partner) {
        showNewsControls(news, true);
        mChat->ShowSystemMessage(conversation);
    } else {
        const Ref<IFriend> profile =
            GameModels::pSocialModel ? GameModels::pSocialModel->GetUserFromCache(*partner) : nullptr;
        // This only logs: a profile absent from the cache, or not fully loaded, does not stop the
        // chat from opening.
        if (!profile || !profile->isFullyLoaded()) {
            ClientLogData::SendInfo(
                fmt::format("OnMessageClicked() coudnt find friend with profileId:{}and Country: {}", *partner,
                            GameModels::pUser ? GameModels::pUser->Country.value_or("") : ""));
        }
        // A partner not known yet gets a chat of their own, read only until the profile arrives, never the previous
        // one's.
        mChat->SetUser(profile);
    }
    markRead(conversation);
    ChangeActiveDisplayer(mChat);
    MoveToContent(STATE_CHAT);
}

// Read marks go with the platform's messages: without its handler nothing is marked, not even a news.
void MessagesMainPopup::markRead(const Ref<HalvaneMsgServiceConversation>& conversation) {
    const Ref<MingleronHandler> platform =
        ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
    // A conversation already read stops here, so opening it again sends no second mark.
    if (!conversation->hasUnread || !platform || !platform->messagesHandler()) {
        return;
    }
    // Cleared on the local object at once, so the row refreshed after the opening no longer sees
    // it as unread.
    conversation->hasUnread = false;
    // A news is marked in the catalog by its list of messages, any other conversation at the
    // platform by its id.
    if (const auto news = As<MessagesKTZNewsConversation>(Ref<Object>(conversation))) {
        if (CatalogsModel::pKtzNewsCatalogs) {
            CatalogsModel::pKtzNewsCatalogs->MarkAsRead(news->pNewsMessages);
        }
    } else {
        platform->messagesHandler()->MarksAsRead(conversation->halvaneConversationId);
    }
}

void MessagesMainPopup::showNewsControls(const Ref<MessagesKTZNewsConversation>& news, bool offerComments) {
    // The order of the tests protects the access to the first message: a null news or an empty
    // list ends the chain before it. The first message decides for the whole conversation.
    const bool comments =
        offerComments && news && !news->pNewsMessages.empty() && news->pNewsMessages[0]->CommentsAllowed;
    if (mCommentsButton) {
        mCommentsButton->setVisible(comments);
    }
    if (mNoComment) {
        mNoComment->setVisible(static_cast<bool>(news));
    }
    // comments can be true only with a news, so the bar shows exactly when there is none. A system
    // message that is not a news therefore keeps the bar.
    if (mChatBottomBar) {
        mChatBottomBar->setVisible(!comments && !news);
    }
    // The panel is loaded with the first message now but stays hidden until onComments() shows it.
    if (mNewsComments && news && !news->pNewsMessages.empty()) {
        mNewsComments->ShowNews(news->pNewsMessages[0]->Id);
        mNewsComments->setVisible(false);
    }
}

void MessagesMainPopup::onRecipientCell(const Ref<ItemRenderer>& cell) {
    const auto recipient = As<MessageNewMessageSearchItemRenderer>(Ref<Object>(cell));
    // Taps on an empty cell, during a slide or outside the search pane are ignored.
    if (!recipient || !recipient->pFriend || sliding() || mState != STATE_NEW_MESSAGE) {
        return;
    }
    mChat->SetUser(recipient->pFriend);
    ChangeActiveDisplayer(mChat);
    // From the search the chat slides in beside it; back goes to the list.
    MoveToContent(STATE_CHAT);
    // Has to follow MoveToContent(), which has just stored the search pane as the previous state.
    mPreviousState = STATE_MESSAGES;
}

// The frame's close button closes the popup, whichever pane shows; only a tap outside it reminds a player in safety
// mode to be kind.
void MessagesMainPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe(false);
}

void MessagesMainPopup::onBack(const Ref<BaseButton>& /*button*/) {
    if (sliding() || mState == STATE_MESSAGES) {
        return;
    }
    // Returns the chat pane to its plain form. OpenConversation() calls showNewsControls() only
    // when there is no partner, so without this a friend's chat opened after a news would keep the
    // news parts.
    for (const Ref<DisplayObject>& hidden : {Ref<DisplayObject>(mCommentsButton), mNoComment}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    if (mChatBottomBar) {
        mChatBottomBar->setVisible(true);
    }
    // Leaving with the panel open would otherwise slide the list in on a body still pushed aside.
    closeComments();
    MoveBack();
    ChangeActiveDisplayer(mMessages);
}

void MessagesMainPopup::onComments(const Ref<BaseButton>& /*button*/) {
    if (mNewsComments) {
        // showNewsControls() and closeComments() leave the panel invisible, so it is shown before
        // it is toggled.
        mNewsComments->setVisible(true);
        TogglePanel(mNewsComments);
    }
}

void MessagesMainPopup::TogglePanel(const Ref<BrowserUserContentPanelDisplayerBase>& panel) {
    if (!panel || !mMainPopup) {
        return;
    }
    // Starts from where the body stands, not from an end position, so a toggle in the middle of a
    // move turns round without a jump.
    mOffsetFrom = mMainPopup->x();
    // Read before Toggle(), IsOpen() gives the old state: an open panel is about to close, so the
    // body goes home. The panel's offset is used as an x of its own and is not added to mRestX.
    mOffsetTo = panel->IsOpen() ? mRestX : keptOnStage(panel->GetMainPopupOffset());
    panel->Toggle();
    mOffsetElapsed = 0;
    // Read again after Toggle(), so that the area follows the new state.
    setCloseAreaOn(panel->IsOpen());
}

// The body is wider than the detail popups: on a stage too narrow for it and the panel side by side, its left edge
// stays a margin inside the stage and the panel lies over its right side instead of beside it.
double MessagesMainPopup::keptOnStage(double bodyX) {
    DisplayObjectContainer* parent = mMainPopup->parent();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // With nothing to measure by, the body goes where the panel asked and the panel is not moved.
    if (!parent || !screen || !mCommentsContainer || !mCommentsBackground) {
        return bodyX;
    }
    const double parentStageX = parent->localToGlobal(Point{0, 0}).x;
    const double margin = std::trunc(PANEL_MARGIN * screen->scale.min);
    // Example: parent at stage x 100, margin 30 (20 at a scale of 1.5), asked x -200. The smallest
    // x allowed is 30 - 100 = -70, so the body stops at -70, which is 30 on the stage.
    const double keptX = std::max(bodyX, margin - parentStageX);
    // The right limit measured from the body's left edge. With a stage 1000 wide the example gives
    // 1000 - 30 - 100 + 70 = 940.
    const double panelRight = screen->stageWidth - margin - parentStageX - keptX;
    // A background 400 wide then puts the container at 540 at most, its right edge at 970 on the
    // stage. The min() moves it left of its resting place but not right of it, and a wider stage
    // later gives the resting place back.
    mCommentsContainer->setX(std::min(mCommentsRestX, std::trunc(panelRight - mCommentsBackground->width())));
    return keptX;
}

void MessagesMainPopup::onCloseArea(const Ref<Gesture>& /*gesture*/) {
    // The test keeps a tap from opening a panel that is closed, as TogglePanel() works both ways.
    if (mNewsComments && mNewsComments->IsOpen()) {
        TogglePanel(mNewsComments);
    }
}

// Going back from a news item closes its panel at once, and the body stands where it rests.
void MessagesMainPopup::closeComments() {
    if (!mNewsComments) {
        return;
    }
    mNewsComments->Hide();
    mNewsComments->setVisible(false);
    // Stops a move that is still running; otherwise the next frame would pull the body away from
    // its resting place again.
    mOffsetElapsed = -1;
    if (mMainPopup) {
        mMainPopup->setX(mRestX);
    }
    setCloseAreaOn(false);
}

void MessagesMainPopup::setCloseAreaOn(bool on) {
    if (mCloseArea) {
        mCloseArea->setVisible(on);
    }
    if (mCloseAreaGesture) {
        mCloseAreaGesture->setEnabled(on);
    }
}

// The body moves on the quintic curve that every tween of the game starts from.
void MessagesMainPopup::stepOffsetTween(double deltaTime) {
    if (mOffsetElapsed < 0 || !mMainPopup) {
        return;
    }
    // The clamp makes the last step end on the target: at 240 ms a frame of 16 ms gives 250, not
    // 256.
    mOffsetElapsed = std::min(PANEL_OFFSET_MS, mOffsetElapsed + deltaTime);
    mMainPopup->setX(EasingFunctionQuintic::Out(0, mOffsetElapsed, mOffsetFrom, mOffsetTo, PANEL_OFFSET_MS));
    if (mOffsetElapsed >= PANEL_OFFSET_MS) {
        mOffsetElapsed = -1;
    }
}

// Frames, closing and disposal.

void MessagesMainPopup::OnUpdate(double time, double deltaTime) {
    // A negative clock means no slide, so the strip is left alone in between.
    if (mSlideMs >= 0 && mStrip) {
        mSlideMs = std::min(SLIDE_MS, mSlideMs + deltaTime);
        mStrip->setX(EasingFunctionQuintic::Out(0, mSlideMs, mSlideFrom, mSlideTo, SLIDE_MS));
        if (mSlideMs >= SLIDE_MS) {
            mSlideMs = -1;
            // The pane arrived at the window: it is the strip's origin again.
            mStrip->setX(0);
            // Done in the same frame as the strip's reset, so the picture does not change: with a
            // width of 600, a chat at 600 on a strip at -600 becomes a chat at 0 on a strip at 0.
            // The list is the neighbour of the other two panes, and the search that of the list.
            placePanes(mState, mState == STATE_MESSAGES ? STATE_NEW_MESSAGE : STATE_MESSAGES);
            setNavigationEnabled(true);
        }
    }
    // Comes after the strip has moved, so a displayer that follows its pane, as the search field
    // does, works with this frame's position.
    if (mActive) {
        mActive->Update(time, deltaTime);
    }
    stepOffsetTween(deltaTime);
    if (mNewsComments) {
        mNewsComments->Update(time, deltaTime);
    }
}

void MessagesMainPopup::OnCloseFromBlocker() {
    // Reads the same entry of the map as Enter(); a popup opened straight on a chat was given
    // none.
    if (pParams.get(PARAM_SAFETY_MODE).asBool()) {
        SafetyNotNicePopup::Open();
    }
}

void MessagesMainPopup::OnExit() {
    LocalNotificationController::AskIfPending();
}

void MessagesMainPopup::OnInnerDispose() {
    // All three go, not just the active one, since OnComponentsCreated() built them together. They
    // are null if it did not run.
    for (const Ref<MessageBaseDisplayer>& displayer :
         {Ref<MessageBaseDisplayer>(mMessages), Ref<MessageBaseDisplayer>(mNewMessage),
          Ref<MessageBaseDisplayer>(mChat)}) {
        if (displayer) {
            displayer->Dispose();
        }
    }
    // With no active displayer OnUpdate() calls none of the disposed ones, and IsChattingWith()
    // and IsLookingAtMessages() answer false.
    mActive = nullptr;
    mPrevious = nullptr;
    // The member is emptied before the disposal, so anything that runs during it, or a second
    // call, finds null.
    if (Ref<BrowserKTZNewsCommentsDisplayer> comments = std::exchange(mNewsComments, nullptr)) {
        comments->Dispose();
    }
    if (Ref<TapGesture> gesture = std::exchange(mCloseAreaGesture, nullptr)) {
        gesture->dispose();
    }
}

}  // namespace tl
