/*
 * Asks about a friend request and applies the answer twice, first to the local social model and
 * then to the platform. Yes and no take the same path: ClearFriendRequest with true or false, then
 * AcceptFriend or RejectFriend, then answerAndClose without waiting for a reply. The replies go to
 * static functions that take the profile as an argument, so they do not depend on the popup still
 * being there.
 */
#include "client/commonui/popups/FriendRequestPopup.h"

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/errors/ServerError.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* REQUEST_TEXT = "KT_FRIEND_REQUEST_TEXT";
constexpr const char* REQUEST_TITLE = "FRIENDS";

// Null while there is no social service; an answer then changes only the local model.
Ref<MingleronHandler> Platform() {
    return ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
}

}  // namespace

void FriendRequestPopup::OpenWith(const Ref<IFriend>& profile) {
    if (!profile) {
        return;
    }
    Value params = Value::MakeMap();
    // The profile travels as a plain Object reference and is turned back into an IFriend in
    // OnEnter.
    params.set(PARAM_FRIEND, Value(Ref<Object>(profile)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<FriendRequestPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::BOTTOM_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void FriendRequestPopup::OnEnter() {
    SimpleYesNoPopup::OnEnter();
    // Read after the base class's OnEnter, so that texts set there cannot overwrite the ones set
    // here.
    mProfile = pParams.get(PARAM_FRIEND).asObjectOf<IFriend>();
    if (mMessageText && mProfile) {
        mMessageText->setText(localizeWithParams(REQUEST_TEXT, {mProfile->nameOrFallbackString()}));
        mMessageText->setVisible(true);
    }
    if (mTitle) {
        mTitle->setText(localize(REQUEST_TITLE));
        mTitle->setVisible(true);
    }
}

void FriendRequestPopup::OnYesButton(const Ref<BaseButton>& /*button*/) {
    // The local reference keeps the profile alive through the calls below, whatever happens to
    // mProfile meanwhile.
    const Ref<IFriend> profile = mProfile;
    if (profile && GameModels::pSocialModel) {
        // The player sees the friendship at once; the platform's answer comes later.
        GameModels::pSocialModel->ClearFriendRequest(profile->profileId(), true);
        if (const Ref<MingleronHandler> platform = Platform()) {
            platform->AcceptFriend(profile, Callback<void(const Ref<IFriend>&)>(&FriendRequestPopup::OnAcceptConfirmed),
                                   Callback<void(const Ref<IFriend>&)>(&FriendRequestPopup::OnAnswerRefused));
        }
    }
    answerAndClose(RESPONSE_YES);
}

void FriendRequestPopup::OnNoButton(const Ref<BaseButton>& /*button*/) {
    const Ref<IFriend> profile = mProfile;
    if (profile && GameModels::pSocialModel) {
        // The model changes before the platform is called, so that a refusal, even one reported at
        // once, restores the request last.
        GameModels::pSocialModel->ClearFriendRequest(profile->profileId(), false);
        if (const Ref<MingleronHandler> platform = Platform()) {
            // No success callback is given: the local rejection is already done, and a
            // confirmation would add nothing to it.
            platform->RejectFriend(profile, nullptr,
                                   Callback<void(const Ref<IFriend>&)>(&FriendRequestPopup::OnAnswerRefused));
        }
    }
    // Reached even without a profile or a model, so the tap is answered in those cases too.
    answerAndClose(RESPONSE_NO);
}

// A friendship that the platform confirms is set again, in case a notice in between changed the record.
void FriendRequestPopup::OnAcceptConfirmed(const Ref<IFriend>& profile) {
    // While the friendship set at the tap still stands, the isFriend check avoids clearing the
    // request a second time.
    if (profile && GameModels::pSocialModel && !profile->relationship().isFriend()) {
        GameModels::pSocialModel->ClearFriendRequest(profile->profileId(), true);
    }
}

// The answer did not reach the platform, so the request still waits there: the player's lists say so again.
void FriendRequestPopup::OnAnswerRefused(const Ref<IFriend>& profile) {
    // The model is checked again because the reply can come much later than the tap; the error is
    // shown either way.
    if (profile && GameModels::pSocialModel) {
        GameModels::pSocialModel->RestoreReceivedRequest(profile->profileId());
    }
    SimpleTextPopup::ShowError(ServerError::Unknown);
}

}  // namespace tl
