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

void FriendSnapshotInfo::Reset() {
    mFace.reset();
    mFull.reset();
    mGameId.reset();
    mLoaded = false;
}

const std::optional<std::string>& FriendSnapshotInfo::preferredSnapshot() const {
    return mFace && !mFace->empty() ? mFace : mFull;
}

std::string Friend::nameOrFallbackString() const {
    return mName && !mName->empty() ? *mName : "?";
}

void Friend::setSite(const std::optional<std::string>& site) {
    mSite = site ? std::optional<std::string>(Text::ToLower(*site)) : std::nullopt;
}

void Friend::setConnectionStatus(const std::optional<std::string>& status) {
    mWasOnline = mOnline;
    const bool offline = !status || *status == DISCONNECTED_CAPS || *status == DISCONNECTED || *status == OFFLINE;
    mOnline = !offline;
    if (!offline) {
        mRawApplicationType = *status;
    }
    mApplicationType = offline ? std::string() : ApplicationId::GetHumanReadableGameId(*status).value_or("");
    if (mOnline != mWasOnline) {
        mSnapshot.Reset();
        mMembership.initializeWithoutData();
    }
}

}  // namespace tl
