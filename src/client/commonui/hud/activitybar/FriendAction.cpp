/*
 * Stores one friend event with its completion and parameter, and tells online and offline changes
 * apart from all other kinds of action.
 */
#include "client/commonui/hud/activitybar/FriendAction.h"

#include "client/social/IFriend.h"

namespace tl {

FriendAction::FriendAction(int32_t action, const Ref<IFriend>& profile, const Callback<void(const Value&)>& onComplete,
                           const Value& params)
    : pAction(action), pFriend(profile), pOnComplete(onComplete), pParams(params) {}

bool FriendAction::IsPresence() const {
    return pAction == FRIEND_CAME_ONLINE || pAction == FRIEND_WENT_OFFLINE;
}

}  // namespace tl
