/*
 * Turns one comment's wire object into fields, finds its author through the social model and
 * passes removals on to a service. FillWith comes first, since the author lookup, the delete check
 * and the removals all read what it stored. The two subclasses differ only in the service they
 * call, and do nothing while that service is absent.
 */
#include "client/online/domain/CommentBaseValueObject.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/NewsService.h"
#include "client/online/services/ServiceManager.h"
#include "client/social/IFriend.h"
#include "protocol/WireValue.h"

namespace tl {

void CommentBaseValueObject::FillWith(const WireObject& data) {
    // A reply without an id gives -1, so a refilled object does not keep the id of the comment
    // before it.
    commentId = data.containsKey(KEY_COMMENT_ID) ? data.getInt(KEY_COMMENT_ID) : -1;
    message = data.getOptionalText(KEY_MESSAGE);
    if (data.containsKey(KEY_TIME)) {
        time = data.getDouble(KEY_TIME);
    }
    senderName = data.getOptionalText(KEY_SENDER_NAME);
    senderActorId = data.getInt(KEY_SENDER_ACTOR_ID);
    senderCountry = data.getOptionalText(KEY_SENDER_COUNTRY);
    senderProfileId = data.getOptionalText(KEY_SENDER_PROFILE_ID);
}

Ref<IFriend> CommentBaseValueObject::profile() {
    // The flag is set only once a profile id and the social model are both there, so a call made
    // too early returns null and a later one can still look up. From then on even a miss is kept.
    if (!mProfileLookedUp && senderProfileId && GameModels::pSocialModel) {
        mProfileLookedUp = true;
        mProfile = GameModels::pSocialModel->GetUserFromCache(*senderProfileId);
        if (mProfile) {
            mProfile->setSite(senderCountry);
            if (!mProfile->name()) {
                mProfile->setName(senderName);
            }
        }
    }
    return mProfile;
}

bool CommentBaseValueObject::CanDelete() const {
    const Ref<UserModel>& user = GameModels::pUser;
    // The test for an empty id comes before the comparison, because two empty ids would otherwise
    // count as the same author.
    return user && senderProfileId && !senderProfileId->empty() && *senderProfileId == user->Halvane->ProfileId;
}

void UserContentCommentValueObject::RemoveComment() {
    if (ServiceManager::pContentService) {
        ServiceManager::pContentService->RemoveComment(commentId);
    }
}

void UserContentCommentValueObject::ModerationRemoveComment() {
    if (ServiceManager::pContentService) {
        ServiceManager::pContentService->RemoveCommentViolation(commentId);
    }
}

void KTZNewsCommentValueObject::RemoveComment() {
    if (ServiceManager::pNewsService) {
        ServiceManager::pNewsService->RemoveComment(commentId);
    }
}

void KTZNewsCommentValueObject::ModerationRemoveComment() {
    if (ServiceManager::pNewsService) {
        ServiceManager::pNewsService->ModerationDelete(commentId);
    }
}

}  // namespace tl
