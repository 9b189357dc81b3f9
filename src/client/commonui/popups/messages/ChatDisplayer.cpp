/*
 * Fills the chat pane of the messages popup and draws its lines. SetUser clears the pane, has the
 * friend's profile fetched if needed, opens the conversation, then loads a page of history;
 * ShowSystemMessage shows a single news text instead. Both start with reset, which raises a
 * generation number, and the profile, conversation and history answers are dropped when they carry
 * an older one. Lines from the history, from the player's sends and from arriving notifications
 * all end in one list value, mLines, from which the item list is refilled and which the line
 * renderer reads by the same three keys.
 */
#include "client/commonui/popups/messages/ChatDisplayer.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/social/session/Session.h"
#include "client/utils/BindWeak.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// Keys of a line's map. Both places that build a line and the renderer that reads it go through
// these, so a changed key stays in step.
constexpr const char* LINE_AUTHOR = "author";
constexpr const char* LINE_TEXT = "text";
constexpr const char* LINE_OWN = "own";

// Null while there is no social service, so callers test the result before each use.
Ref<MingleronHandler> ChatPlatform() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

// Empty without a platform or a session.
std::string OwnProfileId() {
    const Ref<MingleronHandler> platform = ChatPlatform();
    return platform && platform->GetSession() ? platform->GetSession()->getHalvaneProfileId() : std::string();
}

}  // namespace

// A line.

void ChatItemRenderer::OnInnerComponentsCreated() {
    // OnSetData finds its parts by name and skips those it can't find, so the data is applied
    // again once the parts exist.
    RefreshData();
}

void ChatItemRenderer::OnSetData(const Value& data) {
    if (!data.isMap()) {
        return;
    }
    const bool own = data.get(LINE_OWN).asBool();
    if (const Ref<TextField> author = GetComponentByName<TextField>("line_author")) {
        author->setText(data.get(LINE_AUTHOR).asText());
    }
    if (const Ref<TextField> text = GetComponentByName<TextField>("line_text")) {
        text->setText(data.get(LINE_TEXT).asText());
    }
    // Bubble and tail take the same colour, so that they read as one shape.
    const uint32_t colour = own ? OWN_LINE_COLOUR : FRIEND_LINE_COLOUR;
    if (const Ref<DynamicScale9Image> background = GetComponentByName<DynamicScale9Image>("line_background")) {
        background->setColor(colour);
    }
    pointArrowHead(own, colour);
}

// The layout draws the tail on the left, at the friend; the player's own lines turn it to the right edge.
void ChatItemRenderer::pointArrowHead(bool own, uint32_t colour) {
    const Ref<DynamicImage> arrow = GetComponentByName<DynamicImage>("line_arrow_head");
    if (!arrow) {
        return;
    }
    // The layout's x is kept once, before the first move. Reading it on a later call could pick up
    // the mirrored position of an own line and send a friend's tail to the wrong side.
    if (!mArrowLeftX) {
        mArrowLeftX = arrow->x();
    }
    // Mirrored about the line's middle: a negative scale draws the picture leftwards from its x.
    const double scale = std::abs(arrow->scaleX());
    arrow->setScaleX(own ? -scale : scale);
    arrow->setX(own ? forceWidth() - *mArrowLeftX : *mArrowLeftX);
    arrow->setColor(colour);
}

// The pane.

ChatDisplayer::ChatDisplayer(PlovetteJSONSprite& popup)
    : mTitle(popup.GetComponentByName<TextField>("chat_title_text")),
      mList(popup.GetComponentByName<ItemList>("chat_list")),
      mReadOnly(popup.GetComponentByName<TextField>("chat_read_only_legend")),
      mInput(popup.GetComponentByName<SmartInputText>("chat_input_text_input")), mLines(Value::MakeList()) {
    if (const Ref<BaseButton> sendButton = popup.GetComponentByName<BaseButton>("chat_send_button")) {
        sendButton->triggeredSignal()->add(Bind(this, &ChatDisplayer::onSend));
    }
    if (mInput) {
        mInput->inputActionSignal()->add(Bind(this, &ChatDisplayer::onSendAction));
    }
    // The callback is kept in a member because Dispose must hand the same one to remove.
    mOnNotification = BindWeak(this, &ChatDisplayer::onNotification);
    if (GameModels::pSocialModel) {
        GameModels::pSocialModel->pActivityNotificationSignal->add(mOnNotification);
    }
}

// Forgets the partner, the chat and the lines. Raising the generation cuts off answers still on
// their way: a request made for friend A at generation 1 is ignored once friend B has moved it to
// 2, so A's history can't land in B's chat.
void ChatDisplayer::reset() {
    ++mGeneration;
    mChat = nullptr;
    mFriend = nullptr;
    mLines = Value::MakeList();
    if (mList) {
        mList->FillWithData(mLines);
    }
}

void ChatDisplayer::setWriting(bool shown) {
    if (mInput) {
        mInput->setVisible(shown);
        mInput->setEditable(shown);
    }
    if (mReadOnly) {
        // The legend depends on mFriend, so the friend has to be set before this is called. A news
        // message has no friend and shows neither the row nor the legend.
        mReadOnly->setVisible(!shown && mFriend);
    }
}

// A null profile leaves the pane blank: empty title, no lines, no row to write and no legend.
void ChatDisplayer::SetUser(const Ref<IFriend>& profile) {
    reset();
    mFriend = profile;
    showTitle();
    // Until this friend's conversation is here, nothing can be written: a line would have nowhere to go.
    setWriting(false);
    const Ref<MingleronHandler> platform = ChatPlatform();
    if (!profile || !platform) {
        return;
    }
    if (profile->isFullyLoaded()) {
        openConversation();
    } else {
        askForProfile(platform);
    }
}

void ChatDisplayer::showTitle() {
    if (mTitle) {
        // A profile that hasn't arrived gives an empty title; askForProfile calls this again when
        // the answer comes.
        mTitle->setText(mFriend && mFriend->isFullyLoaded() ? mFriend->nameOrFallbackString() : std::string());
    }
}

// A partner whose profile has not arrived, such as one of an old conversation, is asked for first; the chat is read
// only meanwhile. An answer that fails still opens the chat: the profile id alone tells where a line goes.
void ChatDisplayer::askForProfile(const Ref<MingleronHandler>& platform) {
    // Only a weak reference goes into the callback, so a pending request doesn't keep the pane
    // alive. The answer counts only if the pane still exists and still shows the same partner.
    const Weak<ChatDisplayer> weak(Ref<ChatDisplayer>(this));
    const uint32_t generation = mGeneration;
    platform->GetUsersByProfileIds({mFriend->profileId()}, Callback<void()>([weak, generation] {
                                       const Ref<ChatDisplayer> self = weak.lock();
                                       if (self && self->mGeneration == generation && self->mFriend) {
                                           self->showTitle();
                                           self->openConversation();
                                       }
                                   }));
}

void ChatDisplayer::openConversation() {
    // The platform is looked up again here, because this also runs from a late answer, when the
    // service may be gone.
    const Ref<MingleronHandler> platform = ChatPlatform();
    if (!platform || !mFriend) {
        return;
    }
    const Weak<ChatDisplayer> weak(Ref<ChatDisplayer>(this));
    const uint32_t generation = mGeneration;
    platform->GetOrCreateConversation(mFriend->profileId(),
                                      [weak, generation](const Ref<HalvaneMsgServiceConversation>& conversation) {
                                          const Ref<ChatDisplayer> self = weak.lock();
                                          if (self && self->mGeneration == generation) {
                                              self->onConversation(conversation);
                                          }
                                      });
}

void ChatDisplayer::onConversation(const Ref<HalvaneMsgServiceConversation>& conversation) {
    const Ref<MingleronHandler> platform = ChatPlatform();
    // Without a conversation the pane stays as SetUser left it, read only.
    if (!conversation || !platform || !mFriend) {
        return;
    }
    // mChat is set before the row appears, since send does nothing without it. Writing opens
    // before the history is here; onHistory keeps the lines added in between.
    mChat = platform->InitChat(mFriend->profileId(), conversation);
    setWriting(true);
    LogInfo("messages: the chat with {} can be written", mFriend->profileId());
    // The answer can come after the popup has left this pane, and then the input must not take the
    // focus.
    if (mInput && mActive) {
        mInput->AssignFocus();
    }
    // Shown is read.
    if (platform->messagesHandler() && conversation->hasUnread) {
        conversation->hasUnread = false;
        platform->messagesHandler()->MarksAsRead(conversation->halvaneConversationId);
    }
    const Weak<ChatDisplayer> weak(Ref<ChatDisplayer>(this));
    const uint32_t generation = mGeneration;
    mChat->LoadHistory(PAGE_SIZE, std::nullopt, [weak, generation](const Value& page) {
        const Ref<ChatDisplayer> self = weak.lock();
        if (self && self->mGeneration == generation) {
            self->onHistory(page);
        }
    });
}

// Puts the loaded page in front of whatever mLines already holds. A reply without a list of
// messages changes nothing.
void ChatDisplayer::onHistory(const Value& page) {
    const Value& messages = page.get("messages");
    if (!messages.isList() || !mFriend) {
        return;
    }
    const std::string own = OwnProfileId();
    Value lines = Value::MakeList();
    // The page comes newest first; the chat reads from the top down.
    for (size_t index = messages.size(); index > 0; --index) {
        const Ref<HalvaneMsgServiceMessage> message = messages[index - 1].asObjectOf<HalvaneMsgServiceMessage>();
        if (!message) {
            continue;
        }
        const bool mine = message->getSenderProfileId().value_or("") == own;
        // The player's own lines carry the name from the user model; without that model they fall
        // back to the friend's name, as the friend's lines do.
        const std::string author =
            mine && GameModels::pUser ? GameModels::pUser->UserName : mFriend->nameOrFallbackString();
        lines.push(Value::MakeMap(
            {{LINE_AUTHOR, author}, {LINE_TEXT, message->parsedMessage().value_or("")}, {LINE_OWN, mine}}));
    }
    // Lines that came while the history loaded stay after it.
    for (const Value& later : mLines.asList()) {
        lines.push(later);
    }
    mLines = lines;
    if (mList) {
        mList->FillWithData(mLines, std::max(0, mList->pages()));
    }
}

void ChatDisplayer::appendLine(const std::string& author, const std::string& text, bool own) {
    mLines.push(Value::MakeMap({{LINE_AUTHOR, author}, {LINE_TEXT, text}, {LINE_OWN, own}}));
    if (mList) {
        mList->FillWithData(mLines);
        // The pages are counted after the refill, so that the count includes the new line and the
        // list moves to the end.
        mList->GoToPage(mList->pages(), true);
    }
}

// Shows the conversation's latest message as one line on the friend's side. After reset there is
// no friend and no chat, so notifications and sends are both ignored while it shows.
void ChatDisplayer::ShowSystemMessage(const Ref<HalvaneMsgServiceConversation>& conversation) {
    reset();
    setWriting(false);
    if (!conversation || !conversation->latestMessage) {
        return;
    }
    const auto news = As<MessagesKTZNewsConversation>(Ref<Object>(conversation));
    const Ref<MessagesKTZNewsSystemMessage> item =
        news && !news->pNewsMessages.empty() ? news->pNewsMessages[0] : nullptr;
    const std::string body = conversation->latestMessage->parsedMessage().value_or("");
    if (mTitle) {
        mTitle->setText(item ? localize(item->Title.value_or("")) : std::string());
    }
    // With a news item the body is passed through localize; other text is shown as it came, with
    // no author.
    appendLine(item ? item->Sender.value_or("") : std::string(), item ? localize(body) : body, false);
}

void ChatDisplayer::onSend(const Ref<BaseButton>& /*button*/) {
    send();
}

void ChatDisplayer::onSendAction(Ref<SmartInputText> /*input*/) {
    send();
}

void ChatDisplayer::send() {
    const std::optional<std::string> text = mInput ? mInput->text() : std::nullopt;
    // A non-empty mSending means a line still waits for its verdict, so a second press of the
    // button or the key can't send twice. Empty text is refused too, which also keeps mSending
    // usable as that mark.
    if (!mChat || !text || text->empty() || !mSending.empty()) {
        return;
    }
    if (GameModels::pSocialModel && !GameModels::pSocialModel->CanReceiveOrSendMessages()) {
        return;
    }
    mSending = *text;
    mChat->SendMessage(*text, std::nullopt, BindWeak(this, &ChatDisplayer::onSent));
}

// Takes the pending text out first, whatever the verdict, because a refused or missing verdict
// would otherwise block all later sends. In those cases the input keeps its text, so the player
// can change it and try again.
void ChatDisplayer::onSent(const Ref<UserBehaviorResult>& verdict) {
    const std::string sent = std::exchange(mSending, std::string());
    if (!verdict || !verdict->isSafe) {
        return;
    }
    if (mInput) {
        mInput->setText(std::string());
    }
    // The verdict's own text is preferred, as moderation may have altered the line; the typed text
    // stands in when it gives none.
    appendLine(GameModels::pUser ? GameModels::pUser->UserName : std::string(), verdict->textToDisplay().value_or(sent),
               true);
}

// Adds an arriving line only while the pane is active and the sender is the friend on show; other
// notifications are left untouched here.
void ChatDisplayer::onNotification(const Ref<INotification>& notification) {
    const auto chat = As<ChatMessageHalvaneNotification>(Ref<Object>(notification));
    if (!mActive || !chat || !mFriend || chat->profileId != mFriend->profileId()) {
        return;
    }
    // The first text that isn't empty wins, in the order whitelist, blacklist, original. With an
    // empty whitelist text and a filled blacklist text, the blacklist one shows and the original
    // is not used.
    const std::string text = !chat->whitelistMessage.empty()   ? chat->whitelistMessage
                             : !chat->blacklistMessage.empty() ? chat->blacklistMessage
                                                               : chat->originalMessage;
    appendLine(mFriend->nameOrFallbackString(), text, false);
    // Seen as it came: the friend's count stays at nothing.
    if (GameModels::pSocialModel) {
        GameModels::pSocialModel->ClearChatNotifications(mFriend->profileId());
    }
}

void ChatDisplayer::Exit() {
    // The base clears mActive first, so a conversation that arrives after leaving doesn't take the
    // focus back. The generation stays, so its answer is still accepted.
    MessageBaseDisplayer::Exit();
    if (mInput) {
        mInput->RemoveFocus();
    }
}

void ChatDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    if (mActive && mInput) {
        mInput->RefreshPosition();
    }
}

void ChatDisplayer::Dispose() {
    MessageBaseDisplayer::Dispose();
    // Answers still on their way are dropped even if something else keeps this object alive.
    ++mGeneration;
    if (GameModels::pSocialModel) {
        GameModels::pSocialModel->pActivityNotificationSignal->remove(mOnNotification);
    }
    mChat = nullptr;
    mFriend = nullptr;
}

}  // namespace tl
