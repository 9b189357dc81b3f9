/*
 * Builds the requests of the messaging service and turns the replies into values. Each request
 * joins a path to the shared base address, takes the player's id or token from the session or the
 * caller, and goes out through HalvaneRequest, mostly with a parser that shapes the reply before
 * the success callback sees it. Separately, callers can wait for the service to be ready:
 * subscribe() queues them until initialize() runs, and destroy() returns to the waiting state.
 */
#include "client/social/msgservice/MsgService.h"

#include "base/Json.h"
#include "client/social/Friend.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/Session.h"

namespace tl {
namespace {

// Sent with both the conversation list and the unread count, so that the two leave out the same
// kind of conversation. Changing it for one alone would let the count disagree with the list.
constexpr const char* EXCLUDED_CONVERSATIONS = "Group";

// No separator is added between the two parts, so the base address has to end in the slash that
// comes before a path such as "v1/conversations". The base is read on every call, so a change
// takes effect with the next request.
std::string Address(std::string_view path) {
    return MsgService::activeNewMsgServiceUrl + std::string(path);
}

}  // namespace

// The records keep the order of the reply. The cursor is passed through unread, for the caller to
// hand back when it asks for another page. Text that is no JSON is returned as the failure it
// gave.
Result<Value> HalvaneHistoryParser::parse(std::string_view reply) const {
    Result<Value> parsed = ParseJson(reply);
    if (!parsed) {
        return parsed;
    }
    Value messages = Value::MakeList();
    for (const Value& object : parsed.value().get("messages").asList()) {
        messages.push(Value(MsgServiceHelpers::parseIntoSpecificHalvaneMessage(object)));
    }
    return Value::MakeMap({{"messages", messages}, {"cursor", parsed.value().get("cursor")}});
}

HalvaneConversationsParser::HalvaneConversationsParser(Ref<IFriendFactory> friends, Ref<Session> session)
    : mFriends(std::move(friends)), mSession(std::move(session)) {}

Result<Value> HalvaneConversationsParser::parse(std::string_view reply) const {
    Result<Value> parsed = ParseJson(reply);
    if (!parsed) {
        return parsed;
    }
    Value conversations = Value::MakeList();
    for (const Value& object : parsed.value().get("conversations").asList()) {
        auto conversation = New<HalvaneMsgServiceConversation>();
        if (Result<bool> read = conversation->parse(object); !read) {
            // One conversation that does not read fails the whole list; those read before it are
            // discarded.
            return Result<Value>::Fail(read.error());
        }
        const std::optional<std::string> other = conversation->getFriendProfileId(mSession->getHalvaneProfileId());
        // The check comes first so that getOrCreateFriend() is asked only for profiles the factory
        // already holds. For others, and for a conversation without a second member, the friend
        // name stays empty.
        if (other && mFriends->contains(*other)) {
            conversation->setFriendName(mFriends->getOrCreateFriend(*other)->nameOrFallbackString());
        }
        conversations.push(Value(conversation));
    }
    return conversations;
}

Result<Value> HalvaneNewMessageCountParser::parse(std::string_view reply) const {
    Result<Value> parsed = ParseJson(reply);
    if (!parsed) {
        return parsed;
    }
    return Value(parsed.value().get("count").asInt());
}

MsgService::MsgService(Ref<IFriendFactory> friends, Ref<Session> session)
    : mFriends(std::move(friends)), mSession(std::move(session)) {}

// Runs each waiting callback once; a second call finds the list empty.
void MsgService::initialize() {
    // Set before the callbacks run, so one that subscribes again is called at once and not queued.
    mInitialized = true;
    // The list is moved out first, because a callback may reach subscribe() or destroy() and
    // change mSubscribers during the loop.
    const std::vector<Callback<void()>> waiting = std::move(mSubscribers);
    mSubscribers.clear();
    for (const Callback<void()>& callback : waiting) {
        callback();
    }
}

// The callback may run before this method returns, so the caller has to be ready for it by then.
void MsgService::subscribe(const Callback<void()>& callback) {
    if (mInitialized) {
        callback();
    } else {
        mSubscribers.push_back(callback);
    }
}

void MsgService::markRead(int64_t conversationId, const Callback<void()>& callback) {
    // An id of 0 is what a conversation holds until one is read into it. Such ids send nothing,
    // and the callback is not called either.
    if (conversationId > 0) {
        newMessageServiceMarkAsRead(conversationId, callback);
    }
}

void MsgService::newMessageServiceMarkAsRead(int64_t conversationId, const Callback<void()>& callback) {
    const std::string path =
        "v1/conversations/" + std::to_string(conversationId) + "/profiles/" + mSession->getHalvaneProfileId() + "/read";
    // Serves as both the success and the failure callback, hence the generic parameter: the caller
    // learns that the request ended, not how. An empty callback is allowed.
    auto done = [callback](const auto&) {
        if (callback) {
            callback();
        }
    };
    HalvaneRequest::sendHalvaneRequest(
        Address(path), std::nullopt, mSession->getHalvaneAccessToken(), HalvaneRequest::SuccessCallback(done),
        HalvaneRequest::POST, StringifyJson(Value::MakeMap({{"numUnread", 0}})), HalvaneRequest::FailureCallback(done),
        nullptr, HalvaneRequest::JSON, HalvaneRequest::PUT);
}

void MsgService::getNewMessageServiceMessages(int64_t conversationId, const std::string& profileId,
                                              const std::string& accessToken, int32_t pageSize,
                                              const std::optional<std::string>& cursor, const ReplyCallback& onSuccess,
                                              const FailureCallback& onFailure) {
    HttpFields variables = {{"profileId", profileId}, {"pageSize", std::to_string(pageSize)}};
    // An empty cursor is treated like none, and the field is left out instead of being sent blank.
    if (cursor && !cursor->empty()) {
        variables.emplace_back("cursor", *cursor);
    }
    HalvaneRequest::sendHalvaneRequest(Address("v1/conversations/" + std::to_string(conversationId) + "/messages"),
                                       variables, accessToken, onSuccess, HalvaneRequest::POST, std::nullopt, onFailure,
                                       New<HalvaneHistoryParser>(), HalvaneRequest::FORM, HalvaneRequest::GET);
}

void MsgService::getNewMessageServiceConversations(const std::string& profileId, const std::string& accessToken,
                                                   int32_t pageSize, int32_t pageIndex, const ReplyCallback& onSuccess,
                                                   const FailureCallback& onFailure) {
    const HttpFields variables = {{"exclude", EXCLUDED_CONVERSATIONS},
                                  {"pageSize", std::to_string(pageSize)},
                                  {"page", std::to_string(pageIndex)}};
    // The parser gets the friends and the session because it has to tell the other member from the
    // player and look up that member's name.
    HalvaneRequest::sendHalvaneRequest(Address("v1/profiles/" + profileId + "/conversations"), variables, accessToken,
                                       onSuccess, HalvaneRequest::POST, std::nullopt, onFailure,
                                       New<HalvaneConversationsParser>(mFriends, mSession), HalvaneRequest::FORM,
                                       HalvaneRequest::GET);
}

void MsgService::createNewMessageServiceConversation(const std::string& profileId, const std::string& accessToken,
                                                     std::vector<std::string>& profileIds,
                                                     const ReplyCallback& onSuccess, const FailureCallback& onFailure) {
    // The player's own id is appended to the caller's vector, which stays longer after the call;
    // passing the same vector twice would add the id twice. With {"b"} from the caller and "a" in
    // the session, the participants are "b", "a".
    profileIds.push_back(mSession->getHalvaneProfileId());
    Value participants = Value::MakeList();
    for (const std::string& id : profileIds) {
        participants.push(Value(id));
    }
    HalvaneRequest::sendHalvaneRequest(Address("v1/conversations"), HttpFields{{"creator", profileId}}, accessToken,
                                       onSuccess, HalvaneRequest::POST,
                                       StringifyJson(Value::MakeMap({{"participants", participants}})), onFailure,
                                       New<JsonReplyParser>(), HalvaneRequest::JSON);
}

void MsgService::getNewMessageServiceConversationDetails(const std::string& profileId, const std::string& accessToken,
                                                         const std::vector<std::string>& profileIds,
                                                         const ReplyCallback& onSuccess,
                                                         const FailureCallback& onFailure) {
    // Only the first id is used, since the path names a single partner; further ids are ignored.
    // An empty list leaves the path ending in "with/".
    const std::string receiver = profileIds.empty() ? std::string() : profileIds.front();
    HalvaneRequest::sendHalvaneRequest(Address("v1/profiles/" + profileId + "/conversations/with/" + receiver),
                                       std::nullopt, accessToken, onSuccess, HalvaneRequest::POST, std::nullopt,
                                       onFailure, New<JsonReplyParser>(), HalvaneRequest::JSON, HalvaneRequest::GET);
}

void MsgService::getNewMessageServiceNewMessagesCount(const Callback<void(int32_t)>& onSuccess) {
    // The parser has already reduced the reply to a bare number, so only the conversion is left.
    // No failure callback is passed on, so a caller gets no word of a failed request through
    // onSuccess.
    auto counted = [onSuccess](const Value& count) {
        if (onSuccess) {
            onSuccess(count.asInt());
        }
    };
    HalvaneRequest::sendHalvaneRequest(Address("v1/profiles/" + mSession->getHalvaneProfileId() + "/unread"),
                                       HttpFields{{"exclude", EXCLUDED_CONVERSATIONS}},
                                       mSession->getHalvaneAccessToken(), HalvaneRequest::SuccessCallback(counted),
                                       HalvaneRequest::POST, std::nullopt, nullptr, New<HalvaneNewMessageCountParser>(),
                                       HalvaneRequest::JSON, HalvaneRequest::GET);
}

// The input is sent as the JSON body just as it is given; nothing is added or checked here, so the
// caller has to supply the complete message object.
void MsgService::sendNewMessageServiceMessage(int64_t conversationId, const Value& filterInput,
                                              const ReplyCallback& onSuccess, const FailureCallback& onFailure) {
    HalvaneRequest::sendHalvaneRequest(Address("v1/conversations/" + std::to_string(conversationId) + "/messages"),
                                       std::nullopt, mSession->getHalvaneAccessToken(), onSuccess, HalvaneRequest::POST,
                                       StringifyJson(filterInput), onFailure, New<JsonReplyParser>(),
                                       HalvaneRequest::JSON);
}

void MsgService::destroy() {
    activeUrl.clear();
    // Callbacks still waiting are dropped without being called. With the flag cleared as well,
    // later subscribers wait for the next initialize().
    mSubscribers.clear();
    mInitialized = false;
}

}  // namespace tl
