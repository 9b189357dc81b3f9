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

}  // namespace tl
