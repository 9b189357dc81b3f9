/*
 * Holds one profile's presence, application, pictures and VIP membership. A presence status drives
 * the rest: it sets the online flag and the application, and a switch between offline and online
 * empties the loaded pictures and membership. The loaded flags tell a facet that was answered with
 * nothing from one still to be asked for, so an empty value alone does not mean that loading is
 * due.
 */
#include "client/social/Friend.h"

#include "base/Text.h"
#include "client/social/ApplicationId.h"

namespace tl {

bool VipTierConstants::IsValid(const std::optional<std::string>& tier) {
    if (!tier || tier->empty()) {
        return false;
    }
    for (std::string_view name : {REGULAR_VIP, STAR_VIP, ELITE_VIP, SUPER_VIP, LITE_VIP}) {
        if (*tier == name) {
            return true;
        }
    }
    return false;
}

void FriendSnapshotInfo::InitializeWithData(std::string face, std::string full, std::string gameId) {
    mFace = std::move(face);
    mFull = std::move(full);
    mGameId = std::move(gameId);
    mLoaded = true;
}

void FriendSnapshotInfo::InitializeWithoutData() {
    mLoaded = true;
}

void FriendSnapshotInfo::Clean() {
    mFace.reset();
    mFull.reset();
    mGameId.reset();
    mLoaded = false;
}

void FriendMembershipInfo::initializeWithData(const std::optional<std::string>& tier,
                                              std::optional<int64_t> timeoutDate,
                                              std::optional<int64_t> purchasedDate) {
    // The first answer wins: a second one, even with another tier, is dropped until Clean has run.
    if (mLoaded) {
        return;
    }
    mTier = tier;
    mTimeoutDate = timeoutDate;
    mPurchasedDate = purchasedDate;
    mLoaded = true;
}

void FriendMembershipInfo::initializeWithoutData() {
    if (mLoaded) {
        return;
    }
    mTier.reset();
    mTimeoutDate.reset();
    mPurchasedDate.reset();
    mLoaded = true;
}

void FriendMembershipInfo::Clean() {
    mTier.reset();
    mTimeoutDate.reset();
    mPurchasedDate.reset();
    mLoaded = false;
}

const std::optional<std::string>& FriendSnapshotInfo::preferredSnapshot() const {
    // An empty face string counts as missing. The result refers to a member, so it changes with
    // Clean and may itself hold nothing.
    return mFace && !mFace->empty() ? mFace : mFull;
}

std::string Friend::nameOrFallbackString() const {
    return mName && !mName->empty() ? *mName : "?";
}

void Friend::setSite(const std::optional<std::string>& site) {
    mSite = site ? std::optional<std::string>(Text::ToLower(*site)) : std::nullopt;
}

void Friend::setApplicationType(const std::string& rawApplicationType) {
    mRawApplicationType = rawApplicationType;
    // An id without a known product leaves the code empty while the raw id is still kept.
    mApplicationType = ApplicationId::GetHumanReadableGameId(rawApplicationType).value_or("");
}

void Friend::setConnectionStatus(const std::optional<std::string>& status) {
    // Taken on each call, not only on a change: after two online statuses in a row both flags are
    // true and nothing is cleaned.
    mWasOnline = mOnline;
    const bool offline = !status || *status == DISCONNECTED_CAPS || *status == DISCONNECTED || *status == OFFLINE;
    mOnline = !offline;
    if (offline) {
        mApplicationType.clear();
    } else {
        setApplicationType(*status);
    }
    // Pictures and tier are loaded again for the new state; the relationship stays.
    if (mOnline != mWasOnline) {
        if (mSnapshot.isLoaded()) {
            mSnapshot.Clean();
        }
        if (mMembership.isLoaded()) {
            mMembership.Clean();
        }
    }
}

}  // namespace tl
