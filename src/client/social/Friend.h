#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/social/IFriend.h"

namespace tl {

/// The tier names of the platform's VIP memberships; comparison is exact.
class VipTierConstants final {
public:
    static constexpr std::string_view REGULAR_VIP = "VIP";
    static constexpr std::string_view STAR_VIP = "Star VIP";
    static constexpr std::string_view ELITE_VIP = "Elite VIP";
    static constexpr std::string_view SUPER_VIP = "Super VIP";
    static constexpr std::string_view LITE_VIP = "Lite VIP";

    static bool IsValid(const std::optional<std::string>& tier);
};

/// A profile's avatar pictures.
class FriendSnapshotInfo final {
public:
    void InitializeWithData(std::string face, std::string full, std::string gameId);
    void Reset();
    const std::optional<std::string>& faceSnapshot() const { return mFace; }
    const std::optional<std::string>& fullSnapshot() const { return mFull; }
    const std::optional<std::string>& snapshotGameId() const { return mGameId; }
    bool isLoaded() const { return mLoaded; }
    /// The face picture when there is one, else the full-body picture.
    const std::optional<std::string>& preferredSnapshot() const;

private:
    std::optional<std::string> mFace;
    std::optional<std::string> mFull;
    std::optional<std::string> mGameId;
    bool mLoaded = false;
};

/// A profile's relationship to the signed-in player: -1 blocked, 1 none, 2 friend, 3 waiting for their answer,
/// 4 waiting for the player's answer.
class FriendRelationshipInfo final {
public:
    static constexpr int32_t BLOCKED = -1;
    static constexpr int32_t NO_RELATION = 1;
    static constexpr int32_t FRIEND = 2;
    static constexpr int32_t PENDING_FRIEND_RESPONSE = 3;
    static constexpr int32_t PENDING_MY_RESPONSE = 4;

    int32_t state() const { return mState; }
    bool isLoaded() const { return mLoaded; }
    bool hasNoRelation() const { return mState == NO_RELATION; }
    bool isFriend() const { return mState == FRIEND; }
    bool isBlocked() const { return mState == BLOCKED; }
    bool isPendingFriendResponse() const { return mState == PENDING_FRIEND_RESPONSE; }
    bool isPendingMyResponse() const { return mState == PENDING_MY_RESPONSE; }
    void setAsFriend() { initializeWithData(FRIEND); }
    void setAsPendingMyResponse() { initializeWithData(PENDING_MY_RESPONSE); }
    void setAsPendingFriendResponse() { initializeWithData(PENDING_FRIEND_RESPONSE); }
    void setAsNonFriends() { initializeWithData(NO_RELATION); }
    void setAsBlocked() { initializeWithData(BLOCKED); }
    void initializeWithData(int32_t state) {
        mState = state;
        mLoaded = true;
    }

private:
    int32_t mState = NO_RELATION;
    bool mLoaded = false;
};

/// A profile's VIP membership.
class FriendMembershipInfo final {
public:
    void initializeWithData(std::optional<std::string> tier) {
        mTier = std::move(tier);
        mLoaded = true;
    }
    /// Clears the tier and marks the membership not loaded.
    void initializeWithoutData() {
        mTier.reset();
        mLoaded = false;
    }
    const std::optional<std::string>& tier() const { return mTier; }
    bool isLoaded() const { return mLoaded; }
    bool isVip() const { return VipTierConstants::IsValid(mTier); }

private:
    std::optional<std::string> mTier;
    bool mLoaded = false;
};

/// The one record of a platform profile.
class Friend final : public IFriend {
public:
    static constexpr std::string_view DISCONNECTED_CAPS = "Disconnected";
    static constexpr std::string_view DISCONNECTED = "disconnected";
    static constexpr std::string_view OFFLINE = "Offline";

    explicit Friend(std::string profileId) : mProfileId(std::move(profileId)) {}

    std::string profileId() const override { return mProfileId; }
    const std::optional<std::string>& name() const override { return mName; }
    void setName(const std::optional<std::string>& name) override { mName = name; }
    std::string nameOrFallbackString() const override;
    const std::optional<std::string>& site() const override { return mSite; }
    void setSite(const std::optional<std::string>& site) override;
    bool online() const override { return mOnline; }
    bool wasOnline() const override { return mWasOnline; }
    void setConnectionStatus(const std::optional<std::string>& status) override;
    const std::string& applicationType() const override { return mApplicationType; }
    /// The last status text that put the profile online.
    const std::string& rawApplicationType() const { return mRawApplicationType; }
    FriendSnapshotInfo& snapshot() override { return mSnapshot; }
    FriendMembershipInfo& membership() override { return mMembership; }
    FriendRelationshipInfo& relationship() override { return mRelationship; }

private:
    std::string mProfileId;
    std::optional<std::string> mName;
    std::optional<std::string> mSite;
    bool mOnline = false;
    bool mWasOnline = false;
    std::string mApplicationType;
    std::string mRawApplicationType;
    FriendSnapshotInfo mSnapshot;
    FriendMembershipInfo mMembership;
    FriendRelationshipInfo mRelationship;
};

}  // namespace tl
