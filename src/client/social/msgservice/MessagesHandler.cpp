/*
 * Puts the game's messaging actions on top of the asynchronous MsgService: the unread count, a
 * conversation per friend, and a single chat. A chat needs the conversation that the cache looks
 * up or creates, handed over through Init(). Unread requests hold their handler weakly and may
 * find it gone, whereas cache requests hold the cache strongly until they are answered. Failures
 * in the cache and the history reach the caller as null values through the same callback as
 * success.
 */
#include "client/social/msgservice/MessagesHandler.h"

#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/session/Session.h"
#include "client/social/userbehavior/UserBehaviorControl.h"

namespace tl {
namespace {

// A reply that holds a friend's conversation: the cache keeps it and the caller hears it; a reply that does not read
// gives the caller none.
MsgService::ReplyCallback KeepingConversation(const Ref<ConversationCache>& cache, const std::string& profileId,
                                              const ConversationCache::ConversationCallback& callback) {
    return MsgService::ReplyCallback([cache, profileId, callback](const Value& reply) {
        auto conversation = New<HalvaneMsgServiceConversation>();
        if (!conversation->parse(reply)) {
            callback(nullptr);
            return;
        }
        // Stored before the callback runs, so a lookup made from inside the callback already finds
        // it.
        cache->updateConversation(profileId, conversation);
        callback(conversation);
    });
}

}  // namespace

MessagesHandler::MessagesHandler(Weak<MingleronHandler> facade, Ref<MsgService> msgService)
    : mFacade(std::move(facade)), mMsgService(std::move(msgService)) {}

// The reply counts only if the handler still exists and Clean() has not run since the request. A
// request sent at generation 0 and answered after one Clean(), at generation 1, is dropped, so one
// player's count does not show up for the next.
void MessagesHandler::GetNewMessageServiceNewMessagesCount() {
    Weak<MessagesHandler> weak{Ref<MessagesHandler>(this)};
    const uint32_t generation = mGeneration;
    mMsgService->getNewMessageServiceNewMessagesCount(Callback<void(int32_t)>([weak, generation](int32_t count) {
        const Ref<MessagesHandler> self = weak.lock();
        if (!self || self->mGeneration != generation) {
            return;
        }
        self->mLastCount = count;
        if (const Ref<MingleronHandler> facade = self->mFacade.lock();
            facade && !facade->pMessagesCountChanged->isEmpty()) {
            facade->pMessagesCountChanged->dispatch(count);
        }
    }));
}

void MessagesHandler::MarksAsRead(int64_t conversationId) {
    Weak<MessagesHandler> weak{Ref<MessagesHandler>(this)};
    // The count is asked for again instead of being lowered here. An id of 0 or less makes
    // markRead() return without calling back, so no recount follows.
    mMsgService->markRead(conversationId, Callback<void()>([weak] {
                              if (const Ref<MessagesHandler> self = weak.lock()) {
                                  self->GetNewMessageServiceNewMessagesCount();
                              }
                          }));
}

void MessagesHandler::Clean() {
    // Replies still under way carry the old number and are ignored when they arrive.
    ++mGeneration;
    mLastCount.reset();
}

ConversationCache::ConversationCache(Ref<MsgService> msgService) : mMsgService(std::move(msgService)) {}

// A cached conversation is handed over before this method returns; otherwise the callback waits
// for the service's reply. A null result is not cached, so the next call asks the service again.
void ConversationCache::getConversationIdForFriend(const std::string& profileId, const ConversationCallback& callback) {
    if (const auto found = mConversations.find(profileId); found != mConversations.end()) {
        callback(found->second);
        return;
    }
    const Ref<Session>& session = mMsgService->getSession();
    Ref<ConversationCache> self(this);
    mMsgService->getNewMessageServiceConversationDetails(
        session->getHalvaneProfileId(), session->getHalvaneAccessToken(), {profileId},
        KeepingConversation(self, profileId, callback),
        MsgService::FailureCallback([callback](const Ref<RestError>&) { callback(nullptr); }));
}

void ConversationCache::getOrCreateConversationIdForFriend(const std::string& profileId,
                                                           const ConversationCallback& callback) {
    Ref<ConversationCache> self(this);
    getConversationIdForFriend(
        profileId, ConversationCallback([self, profileId, callback](const Ref<HalvaneMsgServiceConversation>& found) {
            // Null stands for a failed lookup as well as for a reply that does not read, and both
            // lead on to creation.
            if (found) {
                callback(found);
                return;
            }
            // The session is read again because the lookup may have taken a while; the id and
            // token are those of this moment.
            const Ref<Session>& session = self->mMsgService->getSession();
            // A named vector is needed: the call takes it by non-const reference and appends the
            // player's own id.
            std::vector<std::string> members = {profileId};
            self->mMsgService->createNewMessageServiceConversation(
                session->getHalvaneProfileId(), session->getHalvaneAccessToken(), members,
                KeepingConversation(self, profileId, callback),
                MsgService::FailureCallback([callback](const Ref<RestError>&) { callback(nullptr); }));
        }));
}

void ConversationCache::updateConversation(const std::string& profileId,
                                           const Ref<HalvaneMsgServiceConversation>& conversation) {
    mConversations[profileId] = conversation;
}

ChatHandler::ChatHandler(Ref<MsgService> msgService) : mMsgService(std::move(msgService)) {}

// Has to run before the other calls: until a conversation is set, LoadHistory() answers with a
// null value and SendMessage() with a failure, both at once and without a request.
void ChatHandler::Init(const std::string& myProfileId, const std::string& friendProfileId,
                       const Ref<HalvaneMsgServiceConversation>& conversation) {
    mMyProfileId = myProfileId;
    mFriendProfileId = friendProfileId;
    mConversation = conversation;
}

void ChatHandler::LoadHistory(int32_t pageSize, const std::optional<std::string>& cursor,
                              const HistoryCallback& callback) {
    if (!mConversation) {
        callback(Value());
        return;
    }
    const Ref<Session>& session = mMsgService->getSession();
    mMsgService->getNewMessageServiceMessages(
        mConversation->halvaneConversationId, mMyProfileId, session->getHalvaneAccessToken(), pageSize, cursor,
        callback, MsgService::FailureCallback([callback](const Ref<RestError>&) { callback(Value()); }));
}

void ChatHandler::SendMessage(const std::string& text, const std::optional<std::string>& location,
                              const SentCallback& callback) {
    if (!mConversation) {
        callback(UserBehaviorResult::DEFAULT_FAILURE);
        return;
    }
    // The line goes out through the moderation request, which gets the friend and conversation ids
    // along with the text, and not through mMsgService.
    UserBehaviorControl::getInstance()->executeModerationRequest(text, nullptr, callback, mFriendProfileId, location,
                                                                 true, mConversation->halvaneConversationId);
}

}  // namespace tl
