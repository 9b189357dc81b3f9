/*
 * Lets a type through when it is unseen or at least 10000 ms after LogReceived last stamped it;
 * asking records nothing.
 */
#include "client/commonui/hud/activitybar/NotificationPriorities.h"

namespace tl {

bool NotificationPriorities::IsAllowed(const std::string& type) const {
    const auto found = mLastAccepted.find(type);
    return found == mLastAccepted.end() || mNowMs - found->second >= SAME_TYPE_INTERVAL_MS;
}

void NotificationPriorities::LogReceived(const std::string& type) {
    mLastAccepted[type] = mNowMs;
}

}  // namespace tl
