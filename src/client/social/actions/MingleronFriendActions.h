#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/social/actions/MingleronBaseAction.h"

namespace tl {

class IFriend;

/// One change of a relationship on the platform; the profile's state changes once the platform has taken it,
/// and the callbacks hear the profile.
class MingleronRelationshipAction : public MingleronBaseAction {
public:
    using ProfileCallback = Callback<void(const Ref<IFriend>&)>;

    MingleronRelationshipAction(const char* change, Ref<IFriend> profile, ProfileCallback success,
                                ProfileCallback error);

protected:
    void OnExecute() override;
    /// Whether the change makes sense for the profile as the friend list sees it; one that does not is refused
    /// at once, without asking the platform.
    virtual bool isAllowed() const { return true; }
    /// What the profile and the facade take on from the change.
    virtual void applyChange() {}
    /// The signed-in player's profile id.
    std::string myProfileId() const;

    Ref<IFriend> mProfile;

private:
    const char* mChange;
    ProfileCallback mSuccess;
    ProfileCallback mError;
};

class MingleronCreateFriendRequestAction final : public MingleronRelationshipAction {
public:
    MingleronCreateFriendRequestAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    bool isAllowed() const override;
    void applyChange() override;
};

class MingleronAcceptFriendRequestAction final : public MingleronRelationshipAction {
public:
    MingleronAcceptFriendRequestAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    void applyChange() override;
};

class MingleronRejectFriendRequestAction final : public MingleronRelationshipAction {
public:
    MingleronRejectFriendRequestAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    void applyChange() override;
};

class MingleronDeleteFriendRequestAction final : public MingleronRelationshipAction {
public:
    MingleronDeleteFriendRequestAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    bool isAllowed() const override;
    void applyChange() override;
};

class MingleronBlockFriendRequestAction final : public MingleronRelationshipAction {
public:
    MingleronBlockFriendRequestAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    void applyChange() override;
};

class MingleronUnblockFriendRequestAction final : public MingleronRelationshipAction {
public:
    MingleronUnblockFriendRequestAction(Ref<IFriend> profile, ProfileCallback success, ProfileCallback error);

private:
    void applyChange() override;
};

/// Withdraws a request that the player sent, at once: the profile has no relation before the platform answers,
/// and the error callback is never called.
class MingleronDeleteMyFriendRequestAction final : public MingleronBaseAction {
public:
    MingleronDeleteMyFriendRequestAction(Ref<IFriend> profile, Callback<void(const Ref<IFriend>&)> success);

private:
    void OnExecute() override;

    Ref<IFriend> mProfile;
    Callback<void(const Ref<IFriend>&)> mSuccess;
};

/// Profiles whose names begin with a text; a failure hears null.
class MingleronSearchFriendsAction final : public MingleronBaseAction {
public:
    using Found = Callback<void(const std::optional<std::vector<Ref<IFriend>>>&)>;

    MingleronSearchFriendsAction(std::string text, Found success, Found error);

private:
    void OnExecute() override;

    std::string mText;
    Found mSuccess;
    Found mError;
};

}  // namespace tl
