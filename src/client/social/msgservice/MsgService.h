#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/social/service/rest/HalvaneRequest.h"

namespace tl {

class IFriendFactory;
class RestError;
class Session;

/// The history page parser: {"messages": [message records, newest first], "cursor": text or null}.
class HalvaneHistoryParser final : public IReplyParser {
public:
    Result<Value> parse(std::string_view reply) const override;
};

/// The conversations page parser: a list of conversation records, each with its friend's name when the profile
/// cache knows it.
class HalvaneConversationsParser final : public IReplyParser {
public:
    HalvaneConversationsParser(Ref<IFriendFactory> friends, Ref<Session> session);
    Result<Value> parse(std::string_view reply) const override;

private:
    Ref<IFriendFactory> mFriends;
    Ref<Session> mSession;
};

/// The unread count parser: the number of unread messages.
class HalvaneNewMessageCountParser final : public IReplyParser {
public:
    Result<Value> parse(std::string_view reply) const override;
};

/// The client of the platform's game messaging: conversations between the player and one other profile, their
/// history, unread counts and sending. Every request goes to `activeNewMsgServiceUrl` followed by its path.
class MsgService final : public virtual Object {
public:
    using ReplyCallback = Callback<void(const Value&)>;
    using FailureCallback = Callback<void(const Ref<RestError>&)>;

    /// The country's platform base address followed by "gamemessaging/".
    static inline std::string activeNewMsgServiceUrl;
    /// The country's messages address; no request uses it.
    static inline std::string activeUrl;

    MsgService(Ref<IFriendFactory> friends, Ref<Session> session);

    void initialize();
    /// Calls the callback at once when initialised, else at `initialize`.
    void subscribe(const Callback<void()>& callback);
    /// Marks a conversation read; only for an id above 0. The callback hears success and failure alike.
    void markRead(int64_t conversationId, const Callback<void()>& callback);
    void newMessageServiceMarkAsRead(int64_t conversationId, const Callback<void()>& callback);
    const Ref<Session>& getSession() const { return mSession; }
    void getNewMessageServiceMessages(int64_t conversationId, const std::string& profileId,
                                      const std::string& accessToken, int32_t pageSize,
                                      const std::optional<std::string>& cursor, const ReplyCallback& onSuccess,
                                      const FailureCallback& onFailure = nullptr);
    void getNewMessageServiceConversations(const std::string& profileId, const std::string& accessToken,
                                           int32_t pageSize, int32_t pageIndex, const ReplyCallback& onSuccess,
                                           const FailureCallback& onFailure = nullptr);
    /// Appends the player's own profile id to `profileIds` before sending: the caller sees its list changed.
    void createNewMessageServiceConversation(const std::string& profileId, const std::string& accessToken,
                                             std::vector<std::string>& profileIds,
                                             const ReplyCallback& onSuccess = nullptr,
                                             const FailureCallback& onFailure = nullptr);
    void getNewMessageServiceConversationDetails(const std::string& profileId, const std::string& accessToken,
                                                 const std::vector<std::string>& profileIds,
                                                 const ReplyCallback& onSuccess = nullptr,
                                                 const FailureCallback& onFailure = nullptr);
    /// The unread count; failures are not heard.
    void getNewMessageServiceNewMessagesCount(const Callback<void(int32_t)>& onSuccess);
    /// Sends a message in a conversation; the service moderates it and answers its verdict as a filter output.
    void sendNewMessageServiceMessage(int64_t conversationId, const Value& filterInput, const ReplyCallback& onSuccess,
                                      const FailureCallback& onFailure);
    void destroy();
    bool isInitialized() const { return mInitialized; }

private:
    Ref<IFriendFactory> mFriends;
    Ref<Session> mSession;
    bool mInitialized = false;
    std::vector<Callback<void()>> mSubscribers;
};

}  // namespace tl
