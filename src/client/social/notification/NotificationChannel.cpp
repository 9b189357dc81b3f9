/*
 * Keeps the set of followed profile ids and sends status queries for them through the shared
 * `PresenceHandler`. A newly followed id is asked for at once if presence is ready; otherwise it
 * waits in the set until authentication succeeds, when the whole set is asked for. The presence
 * listener is added on the first connect and stays until `disconnect`.
 */
#include "client/social/notification/NotificationChannel.h"

#include "client/social/presence/PresenceHandler.h"
#include "client/utils/BindWeak.h"
#include "protocol/WireValue.h"

namespace tl {

bool NotificationChannel::isChannelReady() const {
    return PresenceHandler::getInstance()->IsConnectedAndAuthenticated();
}

void NotificationChannel::connectToProfile(const std::string& profileId) {
    connectToProfiles({profileId});
}

// Only ids new to the set are asked for: from "a", "" and "a" on an empty set, a single "a" is
// sent. Listening starts first, so ids added while presence is down are picked up by the next
// authentication.
void NotificationChannel::connectToProfiles(const std::vector<std::string>& profileIds) {
    listen();
    std::vector<std::string> added;
    for (const std::string& id : profileIds) {
        if (!id.empty() && mProfiles.insert(id).second) {
            added.push_back(id);
        }
    }
    if (!added.empty() && isChannelReady()) {
        askStatuses(added);
    }
}

// Purely local: no message is sent, and an unknown id changes nothing.
void NotificationChannel::disconnectFromProfileFriend(const std::string& profileId) {
    mProfiles.erase(profileId);
}

// Clearing the callback lets `listen` register again later. When the profiles are kept, they are
// not asked for after a new sign-in until another connect call restores the listener.
void NotificationChannel::disconnect(bool forgetProfiles) {
    if (mOnPresenceEvent) {
        PresenceHandler::getInstance()->events()->remove(mOnPresenceEvent);
        mOnPresenceEvent = nullptr;
    }
    if (forgetProfiles) {
        mProfiles.clear();
    }
}

// The stored callback doubles as the registered flag, so repeated connects add one listener, and
// `disconnect` has the same object to remove.
void NotificationChannel::listen() {
    if (!mOnPresenceEvent) {
        // Presence lives for the whole program: it must not keep the channel alive.
        mOnPresenceEvent = BindWeak(this, &NotificationChannel::onPresenceEvent);
        PresenceHandler::getInstance()->events()->add(mOnPresenceEvent);
    }
}

void NotificationChannel::onPresenceEvent(const std::string& event) {
    // An empty set sends no query.
    if (event == PresenceHandler::AUTHENTICATE_SUCCESS && !mProfiles.empty()) {
        askStatuses(std::vector<std::string>(mProfiles.begin(), mProfiles.end()));
    }
}

void NotificationChannel::askStatuses(const std::vector<std::string>& profileIds) const {
    WireValue::Array ids;
    for (const std::string& id : profileIds) {
        ids.push_back(WireValue::Text(id));
    }
    WireObject content;
    content.putArray(KEY_PROFILE_IDS, std::move(ids));
    PresenceHandler::getInstance()->sendMessage(MESSAGE_STATUS_QUERY, content);
}

}  // namespace tl
