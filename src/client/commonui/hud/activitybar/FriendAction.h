#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

namespace tl {

class IFriend;

/// One friend event waiting its turn in the activity bar: what happened, to whom, what to run once the friend row
/// has played it, and what it carries (the notification of a bubble).
class FriendAction final : public virtual Object {
public:
    static constexpr int32_t I_ACCEPTED_FRIEND_REQUEST = 1;
    static constexpr int32_t I_REJECTED_FRIEND = 2;
    static constexpr int32_t SOMEONE_REQUESTED_MY_FRIENDSHIP = 3;
    static constexpr int32_t REMOVED_FRIEND = 4;
    static constexpr int32_t I_BLOCKED_FRIEND = 5;
    static constexpr int32_t FRIEND_BLOCKED_ME = 6;
    static constexpr int32_t FRIEND_CAME_ONLINE = 7;
    static constexpr int32_t FRIEND_WENT_OFFLINE = 8;
    static constexpr int32_t FRIEND_CHAT_RECEIVED = 9;
    static constexpr int32_t FRIEND_SENT_NOTIFICATION = 10;

    FriendAction(int32_t action, const Ref<IFriend>& profile, const Callback<void(const Value&)>& onComplete,
                 const Value& params = Value());

    /// Whether the action only tells of a friend coming or going, the kind that a full queue gives up first.
    bool IsPresence() const;

    int32_t pAction = 0;
    Ref<IFriend> pFriend;
    Callback<void(const Value&)> pOnComplete;
    Value pParams;
};

}  // namespace tl
