#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/social/actions/MingleronBaseAction.h"

namespace tl {

class IFriend;
class INotification;
class RestError;

/// Loads a profile's VIP membership into its record; both callbacks hear the same profile.
class MingleronLoadMembershipForUserAction final : public MingleronBaseAction {
public:
    using ProfileCallback = Callback<void(const Ref<IFriend>&)>;

    MingleronLoadMembershipForUserAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    void OnExecute() override;

    Ref<IFriend> mProfile;
    ProfileCallback mSuccess;
    ProfileCallback mError;
};

/// Loads a profile's pictures in one of the maker's games into its record.
class MingleronLoadSnapshotForUserAction final : public MingleronBaseAction {
public:
    using ProfileCallback = Callback<void(const Ref<IFriend>&)>;

    MingleronLoadSnapshotForUserAction(Ref<IFriend> profile, std::string expectedGameId, ProfileCallback success,
                                       ProfileCallback error);

private:
    void OnExecute() override;

    Ref<IFriend> mProfile;
    std::string mGameId;
    ProfileCallback mSuccess;
    ProfileCallback mError;
};

/// One page of the friend requests that the player sent or received; a failure hears null.
class MingleronGetRelationshipRequestAction final : public MingleronBaseAction {
public:
    using Page = Callback<void(const std::optional<std::vector<Ref<IFriend>>>&)>;

    MingleronGetRelationshipRequestAction(bool own, std::string profileId, int32_t page, int32_t pageSize, Page success,
                                          Page error);

private:
    void OnExecute() override;

    bool mOwn;
    std::string mProfileId;
    int32_t mPage;
    int32_t mPageSize;
    Page mSuccess;
    Page mError;
};

/// Where the platform places the player by address: the location object, or null when it cannot tell.
class MingleronGetIPLocation final : public MingleronBaseAction {
public:
    MingleronGetIPLocation(std::string platformBaseUrl, Callback<void(const Value&)> success,
                           Callback<void(const Value&)> error);

private:
    void OnExecute() override;

    std::string mBaseUrl;
    Callback<void(const Value&)> mSuccess;
    Callback<void(const Value&)> mError;
};

/// Asks the platform to mail the login of a name a way to choose a new password, when its address matches.
class MingleronResetPasswordAction final : public MingleronBaseAction {
public:
    MingleronResetPasswordAction(std::string name, std::string mail, std::string site, Callback<void()> success,
                                 Callback<void()> error);

private:
    void OnExecute() override;

    std::string mName;
    std::string mMail;
    std::string mSite;
    Callback<void()> mSuccess;
    Callback<void()> mError;
};

/// The player's own VIP membership as the platform has it now: the tier (none without one) and its seconds
/// left, which the session takes too. A failure reaches the error callback alone and leaves the session alone.
class MingleronGetVipDataAction final : public MingleronBaseAction {
public:
    using Status = Callback<void(const std::optional<std::string>&, double)>;

    MingleronGetVipDataAction(Status success, Callback<void()> error);

private:
    void OnExecute() override;

    Status mSuccess;
    Callback<void()> mError;
};

/// Loads the profiles of some ids into the profile cache; the callback runs once they are there.
class MingleronGetUsersProfileDataAction final : public MingleronBaseAction {
public:
    using Failure = Callback<void(const Ref<RestError>&)>;

    MingleronGetUsersProfileDataAction(std::vector<std::string> profileIds, Callback<void()> success, Failure error);

private:
    void OnExecute() override;

    std::vector<std::string> mProfileIds;
    Callback<void()> mSuccess;
    Failure mError;
};

/// Makes sure that the sender of a notification is known before the notification goes on: a sender whose data
/// has not arrived is loaded first. The sender keeps the notification as its last activity.
class MingleronGetUserDataFromNotificationAction final : public MingleronBaseAction {
public:
    using NotificationCallback = Callback<void(const Ref<INotification>&)>;

    MingleronGetUserDataFromNotificationAction(Ref<IFriend> sender, Ref<INotification> notification,
                                               NotificationCallback success, NotificationCallback error);

private:
    void OnExecute() override;
    void answer(const NotificationCallback& callback);

    Ref<IFriend> mSender;
    Ref<INotification> mNotification;
    NotificationCallback mSuccess;
    NotificationCallback mError;
};

/// Registers the player's first e-mail address on the platform, or changes it.
class MingleronSetUserMailAction final : public MingleronBaseAction {
public:
    MingleronSetUserMailAction(std::string mail, bool firstMail, Callback<void()> success, Callback<void()> error);

private:
    void OnExecute() override;

    std::string mMail;
    bool mFirstMail;
    Callback<void()> mSuccess;
    Callback<void()> mError;
};

/// The personal details of the player's login: {"loginId", "loginName", "email" or null}.
class MingleronGetPersonalDetails final : public MingleronBaseAction {
public:
    MingleronGetPersonalDetails(Callback<void(const Value&)> success, Callback<void()> error);

private:
    void OnExecute() override;

    Callback<void(const Value&)> mSuccess;
    Callback<void()> mError;
};

}  // namespace tl
