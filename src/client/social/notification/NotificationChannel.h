#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace tl {

/// The platform client's channel to the presence of the profiles that the player follows, the friends: it asks
/// the presence service for their statuses, and asks again after every new authentication, so that a friend who
/// came or left while the connection was cut is seen as he is. The answers arrive as ordinary statuses.
class NotificationChannel final : public virtual Object {
public:
    /// Asks the statuses of some profiles: "pids" the profile ids. The service answers with a status for each
    /// friend among them and says nothing of anybody else.
    static constexpr int32_t MESSAGE_STATUS_QUERY = 22;
    static constexpr const char* KEY_PROFILE_IDS = "pids";

    /// Whether presence is connected and signed in, so that a question can be asked now.
    bool isChannelReady() const;
    /// Follows a profile and asks for its status when the channel is ready.
    void connectToProfile(const std::string& profileId);
    void connectToProfiles(const std::vector<std::string>& profileIds);
    /// Stops following a profile that is no friend any more.
    void disconnectFromProfileFriend(const std::string& profileId);
    /// Stops hearing presence; `forgetProfiles` also drops the profiles followed, as at a logout.
    void disconnect(bool forgetProfiles = false);
    const std::set<std::string, std::less<>>& followedProfiles() const { return mProfiles; }

private:
    void listen();
    void onPresenceEvent(const std::string& event);
    void askStatuses(const std::vector<std::string>& profileIds) const;

    std::set<std::string, std::less<>> mProfiles;
    Callback<void(const std::string&)> mOnPresenceEvent;
};

}  // namespace tl
