#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/social/IFriend.h"
#include "client/social/INotification.h"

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
    /// Takes the three and marks the pictures loaded, also when they were.
    void InitializeWithData(std::string face, std::string full, std::string gameId);
    /// Marks pictures that were not loaded as loaded, keeping what they hold: the profile has none to give.
    void InitializeWithoutData();
    /// Forgets the pictures, so that they are loaded again.
    void Clean();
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

/// A profile's VIP membership. Once loaded it keeps what it holds until it is cleaned: a new tier takes effect
/// only on a membership cleaned first.
class FriendMembershipInfo final {
public:
    /// Takes the tier and its dates (ms since 1970), unless the membership is loaded already.
    void initializeWithData(const std::optional<std::string>& tier, std::optional<int64_t> timeoutDate = std::nullopt,
                            std::optional<int64_t> purchasedDate = std::nullopt);
    /// Marks a membership that was not loaded as loaded with no tier: the profile has none.
    void initializeWithoutData();
    /// Forgets the membership, so that it is loaded again.
    void Clean();
    const std::optional<std::string>& tier() const { return mTier; }
    /// When the membership ends and when it was bought, ms since 1970; none when the platform did not say.
    const std::optional<int64_t>& timeoutDate() const { return mTimeoutDate; }
    const std::optional<int64_t>& purchasedDate() const { return mPurchasedDate; }
    bool isLoaded() const { return mLoaded; }
    bool isVip() const { return VipTierConstants::IsValid(mTier); }

private:
    std::optional<std::string> mTier;
    std::optional<int64_t> mTimeoutDate;
    std::optional<int64_t> mPurchasedDate;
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
    void setProfileId(const std::string& profileId) override { mProfileId = profileId; }
    const std::optional<std::string>& name() const override { return mName; }
    bool isFullyLoaded() const override { return mName.has_value(); }
    void setName(const std::optional<std::string>& name) override { mName = name; }
    std::string nameOrFallbackString() const override;
    const std::optional<std::string>& site() const override { return mSite; }
    void setSite(const std::optional<std::string>& site) override;
    bool online() const override { return mOnline; }
    bool wasOnline() const override { return mWasOnline; }
    void setConnectionStatus(const std::optional<std::string>& status) override;
    const std::string& applicationType() const override { return mApplicationType; }
    void setApplicationType(const std::string& rawApplicationType) override;
    const std::string& rawApplicationType() const override { return mRawApplicationType; }
    const Ref<INotification>& lastActivity() const override { return mLastActivity; }
    void setLastActivity(const Ref<INotification>& notification) override { mLastActivity = notification; }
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
    Ref<INotification> mLastActivity;
    FriendSnapshotInfo mSnapshot;
    FriendMembershipInfo mMembership;
    FriendRelationshipInfo mRelationship;
};

}  // namespace tl
