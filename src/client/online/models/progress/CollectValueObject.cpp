/*
 * Builds the sender of a collect from a bare profile id or a wire object, and resolves its
 * platform profile through the social model's cache when first asked.
 */
#include "client/online/models/progress/CollectValueObject.h"

#include <string_view>

#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_GIVER_PROFILE_ID = "r";

}  // namespace

Ref<CollectSenderValueObject> CollectSenderValueObject::createFromProfileId(const std::string& profileId) {
    auto sender = New<CollectSenderValueObject>();
    sender->mSenderProfileId = profileId;
    return sender;
}

Ref<CollectSenderValueObject> CollectSenderValueObject::CreateFromSFSObject(const WireObject& giver) {
    return createFromProfileId(giver.getText(KEY_GIVER_PROFILE_ID));
}

// A lookup that finds nothing leaves mProfile null, so the next call tries again; a found profile
// is kept until refresh.
Ref<IFriend> CollectSenderValueObject::profile() const {
    if (!mProfile && GameModels::pSocialModel) {
        mProfile = GameModels::pSocialModel->GetUserFromCache(mSenderProfileId);
    }
    return mProfile;
}

void CollectSenderValueObject::refresh() {
    mProfile = nullptr;
    profile();
}

}  // namespace tl
