/*
 * Shows one friend in a cell and keeps its activity icon up to date. The friend and the layout may
 * arrive in either order; whichever comes second triggers showFriend, which fills in name and
 * picture, asks for the VIP state and calls SetupLastActivity. That method also runs at every
 * pending messages signal, choosing the icon afresh from the social model. OnUpdate moves the
 * shake, and OnInnerDispose ends the subscription and the effects.
 */
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"

#include <string>

#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/commonui/ui/UIEffectsController.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/BindWeak.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void ActivityBarItemRenderer::OnInnerComponentsCreated() {
    mName = GetComponentByName<TextField>("user_name");
    mPicture = GetComponentByName<GameUserSnapshotDisplayer>("user_avatar_container");
    mChatIcon = GetComponentByName<Sprite>("chat_icon_container");
    mChatText = GetComponentByName<TextField>("chat_icon_text");
    mRequestIcon = GetComponentByName<Sprite>("friend_request_icon_container");
    // A layout built again gets new effects: the old ones shake what is gone.
    if (mIconShake) {
        mIconShake->Dispose();
    }
    if (mIconEffects) {
        mIconEffects->Dispose();
    }
    mIconEffects = nullptr;
    // Without this container the icons still show, but do not shake.
    if (const Ref<Sprite> icons = GetComponentByName<Sprite>("icons_container")) {
        mIconEffects = New<DisplayObjectEffects>(icons);
    }
    // Made before showFriend runs, because SetupLastActivity returns at once while there is no
    // controller.
    mIconShake = New<UIEffectsController>(-1, UIEffectsController::TYPE_SHAKE);
    if (mFriend) {
        showFriend();
    }
}

void ActivityBarItemRenderer::SetFriend(const Ref<IFriend>& profile) {
    mFriend = profile;
    // Subscribes once, however often the friend changes. The callback is kept so that
    // OnInnerDispose can remove the same one.
    if (!mListening && GameModels::pSocialModel) {
        mListening = true;
        mOnPendingMessages = BindWeak(this, &ActivityBarItemRenderer::onPendingMessagesChanged);
        GameModels::pSocialModel->pPendingMessagesChangedSignal->add(mOnPendingMessages);
    }
    if (hasBeenCreated()) {
        showFriend();
    }
}

void ActivityBarItemRenderer::showFriend() {
    if (mName) {
        mName->setText(mFriend->nameOrFallbackString());
        // Back to the plain colour until the membership is loaded, or the VIP colour of a previous
        // friend would linger.
        mName->setColor(NAME_COLOUR);
    }
    if (mPicture) {
        mPicture->ShowProfile(mFriend);
    }
    const Ref<MingleronHandler> platform =
        ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
    if (platform) {
        platform->LoadVipForUser(mFriend, BindWeak(this, &ActivityBarItemRenderer::onMembershipLoaded));
    }
    SetupLastActivity();
}

void ActivityBarItemRenderer::onMembershipLoaded(const Ref<IFriend>& profile) {
    // The answer can come after the cell was disposed or given another friend, and must not colour
    // the name then.
    if (hasBeenDisposed || profile != mFriend || !mName) {
        return;
    }
    mName->setColor(profile->membership().isVip() ? VIP_NAME_COLOUR : NAME_COLOUR);
}

void ActivityBarItemRenderer::onPendingMessagesChanged(int32_t /*count*/) {
    // The signal's count is not used; this friend's own number is read again from the model.
    SetupLastActivity();
}

void ActivityBarItemRenderer::SetupLastActivity() {
    if (!mIconShake) {
        return;
    }
    // Undoes the previous pass first, so that repeated calls do not leave the same effects
    // registered twice.
    mIconShake->Stop();
    if (mIconEffects) {
        mIconEffects->StopAll();
        mIconShake->Unregister(mIconEffects);
    }
    if (mChatIcon) {
        // Both icons are hidden up front, so the visibility tests at the end tell only what this
        // pass chose, and a cell without a friend shows neither.
        mChatIcon->setVisible(false);
    }
    if (mRequestIcon) {
        mRequestIcon->setVisible(false);
    }
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (!mFriend || !social) {
        return;
    }
    const std::string profileId = mFriend->profileId();
    const int32_t unread = social->GetChatNotificationsAmount(profileId);
    // A request wins over chat: a friend who asked and has 3 unread messages shows the request
    // icon alone.
    if (social->HasReceivedARequest(profileId)) {
        if (mRequestIcon) {
            mRequestIcon->setVisible(true);
        }
    } else if (unread > 0 && mChatIcon) {
        mChatIcon->setVisible(true);
        if (mChatText) {
            mChatText->setText(std::to_string(unread));
        }
    }
    if ((showsRequestIcon() || showsChatIcon()) && mIconEffects) {
        mIconShake->Register(mIconEffects);
        mIconShake->Start();
    }
}

bool ActivityBarItemRenderer::showsRequestIcon() const {
    return mRequestIcon && mRequestIcon->visible();
}

bool ActivityBarItemRenderer::showsChatIcon() const {
    return mChatIcon && mChatIcon->visible();
}

void ActivityBarItemRenderer::OnUpdate(double time, double deltaTime) {
    ItemRenderer::OnUpdate(time, deltaTime);
    if (mIconShake) {
        mIconShake->Update(time, deltaTime);
    }
    if (mIconEffects) {
        mIconEffects->Update(time, deltaTime);
    }
}

void ActivityBarItemRenderer::OnInnerDispose() {
    // The model is tested again, as it may be gone by the time the cell is disposed.
    if (mListening && GameModels::pSocialModel) {
        GameModels::pSocialModel->pPendingMessagesChangedSignal->remove(mOnPendingMessages);
    }
    mListening = false;
    if (mIconShake) {
        mIconShake->Dispose();
        mIconShake = nullptr;
    }
    if (mIconEffects) {
        mIconEffects->Dispose();
        mIconEffects = nullptr;
    }
    mFriend = nullptr;
}

}  // namespace tl
