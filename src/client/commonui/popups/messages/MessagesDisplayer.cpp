/*
 * Builds the list of conversations and draws its rows. Enter fills the list with the generated
 * news at once and then, outside safety mode and with a session, asks the message service for the
 * player's chats; the reply rebuilds the list with the chats after the news. News and chats travel
 * as the same kind of conversation object, and the row renderer tells them apart by a cast. The
 * safety mode is read in Enter, so it has to be set before.
 */
#include "client/commonui/popups/messages/MessagesDisplayer.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/session/Session.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// Null while there is no social service; both the rows and the list check for that.
Ref<MingleronHandler> MessagesPlatform() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

}  // namespace

// A row.

Ref<HalvaneMsgServiceConversation> MessagesMessageItemRenderer::conversation() const {
    // The conversation behind this row, or null when the row's data is something else.
    return pData.asObjectOf<HalvaneMsgServiceConversation>();
}

// A part that isn't there yet is skipped by OnSetData, so the row's data is applied again after
// the layout's parts are made.
void MessagesMessageItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

void MessagesMessageItemRenderer::OnSetData(const Value& data) {
    const Ref<HalvaneMsgServiceConversation> shown = data.asObjectOf<HalvaneMsgServiceConversation>();
    if (!shown) {
        return;
    }
    const Ref<TextField> name = GetComponentByName<TextField>("user_name");
    const Ref<TextField> line = GetComponentByName<TextField>("last_message");
    const Ref<GameUserSnapshotDisplayer> face = GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container");
    const Ref<DynamicImage> thumbnail = GetComponentByName<DynamicImage>("sender_thumbnail");
    if (const Ref<DisplayObject> unread = GetComponentByName<DisplayObject>("unread_icon")) {
        unread->setVisible(shown->hasUnread);
    }
    // The cast gives null for an ordinary chat. A news conversation with no messages also leaves
    // item empty and is drawn like a chat below.
    const auto news = As<MessagesKTZNewsConversation>(Ref<Object>(shown));
    const Ref<MessagesKTZNewsSystemMessage> item =
        news && !news->pNewsMessages.empty() ? news->pNewsMessages[0] : nullptr;
    if (item) {
        if (name) {
            name->setText(localize(item->Title.value_or("")));
        }
        if (line) {
            line->setText(item->Sender.value_or(""));
        }
        // News has no friend's face to show. The chat branch turns the face on again and hides the
        // thumbnail, so a row given other data later switches over.
        if (face) {
            face->setVisible(false);
        }
        if (thumbnail && item->Thumbnail) {
            thumbnail->setVisible(true);
            thumbnail->Load(*item->Thumbnail);
        }
        return;
    }
    if (thumbnail) {
        thumbnail->setVisible(false);
    }
    const Ref<MingleronHandler> platform = MessagesPlatform();
    // Without a session the own id is empty; it is what getFriendProfileId needs to find the other
    // side.
    const std::string own = platform && platform->GetSession() ? platform->GetSession()->getHalvaneProfileId() : "";
    const std::optional<std::string> partner = shown->getFriendProfileId(own);
    // Only the cache is asked, so drawing a row starts no request. A partner who isn't in it is
    // shown under the name the conversation itself gives.
    const Ref<IFriend> profile =
        partner && GameModels::pSocialModel ? GameModels::pSocialModel->GetUserFromCache(*partner) : nullptr;
    if (name) {
        name->setText(profile ? profile->nameOrFallbackString() : shown->getFriendName());
    }
    if (line) {
        line->setText(shown->latestMessage ? shown->latestMessage->parsedMessage().value_or("") : std::string());
    }
    if (face) {
        face->setVisible(true);
        if (profile) {
            face->ShowProfile(profile);
        }
    }
}

// The list.

MessagesDisplayer::MessagesDisplayer(PlovetteJSONSprite& popup)
    : mList(popup.GetComponentByName<ItemList>("messages_list")),
      mScrollBar(popup.GetComponentByName<ScrollBar>("messages_scroll_bar")),
      mEmpty(popup.GetComponentByName<TextField>("messages_empty_legend")) {}

void MessagesDisplayer::Enter() {
    // Sets mActive, which the reply's callback tests, so this has to come before the request.
    MessageBaseDisplayer::Enter();
    ++mGeneration;
    // An empty value is not a list, so this shows the news alone until the chats arrive. It also
    // stays that way when the checks below return early.
    fill(Value());
    const Ref<MingleronHandler> platform = MessagesPlatform();
    if (mSafetyMode || !platform || !platform->msgService() || !platform->GetSession()) {
        return;
    }
    const Ref<Session> session = platform->GetSession();
    // The reply is taken only if the list still exists, is still active and hasn't been entered
    // again. Leaving and coming back raises the generation from 1 to 2, so the first visit's reply
    // is dropped and only the second one fills the list.
    const Weak<MessagesDisplayer> weak(Ref<MessagesDisplayer>(this));
    const uint32_t generation = mGeneration;
    // Asks for the first page only, from offset 0.
    platform->msgService()->getNewMessageServiceConversations(
        session->getHalvaneProfileId(), session->getHalvaneAccessToken(), PAGE_SIZE, 0,
        [weak, generation](const Value& reply) {
            const Ref<MessagesDisplayer> self = weak.lock();
            if (self && self->mActive && self->mGeneration == generation) {
                self->onChats(reply);
            }
        });
}

void MessagesDisplayer::onChats(const Value& reply) {
    fill(reply);
}

// Rebuilds all rows on each call instead of adding to them, so the second call doesn't double the
// news. With 2 news and a reply of 20 chats, the first call gives 2 rows and the second 22.
void MessagesDisplayer::fill(const Value& chats) {
    Value rows = Value::MakeList();
    for (const Ref<MessagesKTZNewsConversation>& news : MessagesKTZNewsConversation::Generate()) {
        rows.push(Value(Ref<Object>(news)));
    }
    // A reply that isn't a list, such as an empty value, adds no chats and leaves the news in
    // place.
    if (chats.isList()) {
        for (const Value& chat : chats.asList()) {
            rows.push(chat);
        }
    }
    if (mList) {
        mList->FillWithData(rows);
    }
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
    if (mEmpty) {
        // Counts news and chats together, so a single news row is enough to hide the legend.
        mEmpty->setVisible(rows.size() == 0);
    }
}

void MessagesDisplayer::Dispose() {
    MessageBaseDisplayer::Dispose();
    // Together with the cleared mActive this turns away a reply that is still on its way.
    ++mGeneration;
    mList = nullptr;
}

}  // namespace tl
