/*
 * Offers the friends who can join the current scene in a tick list and turns the ticked ones into
 * a single invitation. Enter filters the social model's friends and hands them to the base list,
 * OnTicksChanged keeps the counter and the send button in step with the ticked set, and Send reads
 * that set again. The scene context is looked up afresh for listing and for sending and is not
 * stored, so the two may meet different scenes.
 */
#include "client/commonui/popups/InviteFriendsPopup.h"

#include "base/Log.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* COUNT_TEXT = "KT_SHARE_FRIENDS_COUNT";

// Null when no scene is current, so both callers test the result before using it.
Ref<BaseSceneContext> SceneContext() {
    const Ref<BaseScene> scene = BaseScene::current();
    return scene ? scene->sceneContext() : nullptr;
}

}  // namespace

void InviteFriendsPopup::OpenWith() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<InviteFriendsPopup>(),
                                              ClassOf<BasePopupTransition>(), Value(), PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_BOTTOM);
}

std::vector<Ref<IFriend>> InviteFriendsPopup::InvitableFriends() {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    const Ref<BaseSceneContext> context = SceneContext();
    std::vector<Ref<IFriend>> invitable;
    if (!social) {
        return invitable;
    }
    std::vector<Ref<IFriend>> friends;
    social->GetFriendsSortedByName(friends);
    for (const Ref<IFriend>& profile : friends) {
        const std::string& id = profile->profileId();
        // The scene test only excludes when there is a context: without one, each friend who plays
        // the game is listed. Filtering keeps the order by name that the model delivered.
        if (social->IsFriendPlayingSameGame(id) && !(context && context->IsProfileIdInScene(id))) {
            invitable.push_back(profile);
        }
    }
    return invitable;
}

void InviteFriendsPopup::OnComponentsCreated() {
    FriendTickListPopup::OnComponentsCreated();
    mSendButton = GetComponentByName<BaseButton>("send_button");
    mCount = GetComponentByName<TextField>("ticked_count_text");
    mNoFriends = GetComponentByName<TextField>("no_friends_legend");
    if (mSendButton) {
        mSendButton->triggeredSignal()->add(Bind(this, &InviteFriendsPopup::onSend));
    }
    if (const Ref<BaseButton> cancel = GetComponentByName<BaseButton>("cancel_button")) {
        cancel->triggeredSignal()->add(Bind(this, &InviteFriendsPopup::onCancel));
    }
}

void InviteFriendsPopup::Enter() {
    const std::vector<Ref<IFriend>> friends = InvitableFriends();
    ShowFriends(friends);
    if (mNoFriends) {
        // The legend follows the same list that was just shown, so it appears exactly when there
        // is nobody to tick.
        mNoFriends->setVisible(friends.empty());
    }
}

void InviteFriendsPopup::OnTicksChanged() {
    const size_t count = ticked().size();
    if (mCount) {
        // With three friends ticked the parameters are "3" and "20".
        mCount->setText(localizeWithParams(COUNT_TEXT, {std::to_string(count), std::to_string(MAX_TICKED)}));
    }
    if (mSendButton) {
        mSendButton->setEnabled(count > 0);
    }
}

void InviteFriendsPopup::Send() {
    const std::vector<Ref<IFriend>> friends = ticked();
    const Ref<BaseSceneContext> context = SceneContext();
    // Returning here skips CloseMe, so with nothing ticked or no scene the popup stays open and
    // the ticks are kept.
    if (friends.empty() || !context) {
        return;
    }
    std::vector<std::string> ids;
    for (const Ref<IFriend>& profile : friends) {
        ids.push_back(profile->profileId());
    }
    context->InviteToScene(ids);
    LogInfo("invitations: {} friends invited into the room", ids.size());
    CloseMe();
}

void InviteFriendsPopup::onSend(const Ref<BaseButton>& /*button*/) {
    Send();
}

void InviteFriendsPopup::onCancel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void InviteFriendsPopup::OnInnerDispose() {
    FriendTickListPopup::OnInnerDispose();
    // Once these are null, OnTicksChanged skips both the counter and the button.
    mSendButton = nullptr;
    mCount = nullptr;
    mNoFriends = nullptr;
}

}  // namespace tl
