#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class FriendList;
class IFriend;
class IFriendFactory;
class RestError;
class Session;

/// The platform's profile and relationship services: profile details into the profile cache, searches, the
/// player's relationships into the friend list, and each change of a relationship.
class FriendService final : public virtual Object {
public:
    using Profiles = std::vector<Ref<IFriend>>;
    using FailureCallback = Callback<void(const Ref<RestError>&)>;

    /// The changes that `changeRelationship` sends, as the relationship service names them.
    static constexpr const char* REQUEST = "request";
    static constexpr const char* ACCEPT = "accept";
    static constexpr const char* REJECT = "reject";
    static constexpr const char* WITHDRAW = "withdraw";
    static constexpr const char* UNFRIEND = "unfriend";
    static constexpr const char* BLOCK = "block";
    static constexpr const char* UNBLOCK = "unblock";

    FriendService(Ref<Session> session, Ref<IFriendFactory> friends);

    /// The cached profile filled from a profile object of the service.
    Ref<IFriend> applyProfile(const Value& object);
    void getProfileDetails(const std::string& profileId, const Callback<void(const Ref<IFriend>&)>& onLoaded,
                           const Callback<void()>& onFailed);
    void getProfilesDetails(const std::vector<std::string>& profileIds, const Callback<void()>& onLoaded,
                            const FailureCallback& onFailed);
    void searchFriends(const std::string& text, const Callback<void(const Profiles&)>& onFound,
                       const Callback<void()>& onFailed);
    /// The player's relationships into the friend list, each profile with its relationship state.
    void loadRelationships(const Ref<FriendList>& friendList, const Callback<void()>& onLoaded,
                           const FailureCallback& onFailed);
    void changeRelationship(const char* change, const Ref<IFriend>& profile, const Callback<void()>& onDone,
                            const FailureCallback& onFailed);
    /// Withdraws a friend request that the player sent; nobody waits for the platform's answer.
    void deleteMyFriendRequest(const Ref<IFriend>& profile);
    /// The player's own profile details, for the session.
    void getOwnDetails(const Callback<void(const Value&)>& onLoaded, const FailureCallback& onFailed);
    /// One page of the friend requests that the player sent (`own`) or received, into the profile cache with
    /// their relationship states; the reply's total counts every page.
    void loadRequestPage(bool own, int32_t page, int32_t pageSize,
                         const Callback<void(const Profiles&, int32_t)>& onLoaded, const FailureCallback& onFailed);
    /// A profile's VIP membership into its record.
    void loadMembership(const Ref<IFriend>& profile, const Callback<void()>& onLoaded, const FailureCallback& onFailed);
    /// A profile's pictures in one of the maker's games into its record.
    void loadSnapshot(const Ref<IFriend>& profile, const std::string& gameId, const Callback<void()>& onLoaded,
                      const FailureCallback& onFailed);

private:
    Profiles applyProfiles(const Value& list, int32_t relationship);

    Ref<Session> mSession;
    Ref<IFriendFactory> mFriends;
};

}  // namespace tl
