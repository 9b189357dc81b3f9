/*
 * Keeps one shared record per profile id, created on demand.
 */
#include "client/social/session/FriendFactory.h"

#include "client/social/Friend.h"

namespace tl {

Ref<IFriend> FriendFactory::getOrCreateFriend(const std::string& profileId) {
    // Indexing adds a null entry for a new id, which is filled below.
    Ref<IFriend>& profile = mProfiles[profileId];
    if (!profile) {
        profile = New<Friend>(profileId);
    }
    return profile;
}

bool FriendFactory::contains(const std::string& profileId) const {
    return mProfiles.find(profileId) != mProfiles.end();
}

}  // namespace tl
