#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class HalvaneMsgServiceConversation;
class MingleronHandler;
class MsgService;
class UserBehaviorResult;

/// Stands between the game and the messaging client: the unread count, which it announces on the facade's
/// `pMessagesCountChanged`, and marking conversations read.
class MessagesHandler final : public virtual Object {
public:
    MessagesHandler(Weak<MingleronHandler> facade, Ref<MsgService> msgService);

    void GetNewMessageServiceNewMessagesCount();
    void MarksAsRead(int64_t conversationId);
    /// Forgets what it knows of the signed-in player.
    void Clean();

private:
    Weak<MingleronHandler> mFacade;
    Ref<MsgService> mMsgService;
    std::optional<int32_t> mLastCount;
    uint32_t mGeneration = 0;
};

/// The player's conversation with each friend, looked up on the service and kept.
class ConversationCache final : public virtual Object {
public:
    using ConversationCallback = Callback<void(const Ref<HalvaneMsgServiceConversation>&)>;

    explicit ConversationCache(Ref<MsgService> msgService);

    /// The conversation with the profile, or null when there is none.
    void getConversationIdForFriend(const std::string& profileId, const ConversationCallback& callback);
    /// The conversation with the profile, created when missing; null when it cannot be had.
    void getOrCreateConversationIdForFriend(const std::string& profileId, const ConversationCallback& callback);
    void updateConversation(const std::string& profileId, const Ref<HalvaneMsgServiceConversation>& conversation);
    void clear() { mConversations.clear(); }

private:
    Ref<MsgService> mMsgService;
    std::map<std::string, Ref<HalvaneMsgServiceConversation>, std::less<>> mConversations;
};

/// One chat with a friend: its history, and sending a line, which the service moderates.
class ChatHandler final : public virtual Object {
public:
    using HistoryCallback = Callback<void(const Value&)>;
    using SentCallback = Callback<void(const Ref<UserBehaviorResult>&)>;

    explicit ChatHandler(Ref<MsgService> msgService);

    void Init(const std::string& myProfileId, const std::string& friendProfileId,
              const Ref<HalvaneMsgServiceConversation>& conversation);
    /// A page of the history, newest first: {"messages": [records], "cursor"}; null when it cannot be read.
    void LoadHistory(int32_t pageSize, const std::optional<std::string>& cursor, const HistoryCallback& callback);
    /// Sends a line: moderated and delivered by the service; the callback hears the verdict.
    void SendMessage(const std::string& text, const std::optional<std::string>& location, const SentCallback& callback);
    const Ref<HalvaneMsgServiceConversation>& conversation() const { return mConversation; }

private:
    Ref<MsgService> mMsgService;
    std::string mMyProfileId;
    std::string mFriendProfileId;
    Ref<HalvaneMsgServiceConversation> mConversation;
};

}  // namespace tl
