/*
 * Shows the home's owner a lock or an unlock button and gives visitors the information, invitation
 * and lobby buttons. Ownership is worked out when the scene passes in the home's record and
 * author, and kept in `mOwner`, so a later change of privacy only has to call `setIsPublic`.
 * Presses on either lock button go to the running `HomeScene`, which asks the questions and then
 * reports the new state back here.
 */
#include "client/game/scenes/home/ui/HomeSceneHUD.h"

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

// Looks the scene up at the time of the press, so the HUD holds no reference for it; with no
// `HomeScene` running, the press does nothing.
void AskAboutPrivacy(const Ref<BaseButton>&) {
    if (const Ref<HomeScene> scene = HomeScene::current()) {
        scene->AskAboutPrivacy();
    }
}

}  // namespace

void HomeSceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    mActions = GetComponentByName<DisplayObjectList>("actions_list");
    mLockButton = ConnectButton("lock_home_button", AskAboutPrivacy);
    mUnlockButton = ConnectButton("unlock_home_button", AskAboutPrivacy);
    ConnectButton("preview_button", Bind(this, &HomeSceneHUD::onInformationPressed));
    ConnectButton("invite_friends_button", [](const Ref<BaseButton>&) { InviteFriends(); });
    ConnectButton("lobby_button", [](const Ref<BaseButton>&) { AskToLeaveForLobby(); });
}

// Reads the room's aggregate, not the scene's `isLocked`. With no game, level or room the answer
// is false, so the home counts as public.
bool HomeSceneHUD::isPrivate() const {
    const Ref<GameSessionHelper>& game = UserSessionHelper::pGame;
    const Ref<GameInstanceAggregate> aggregate = game && game->pLevel ? game->pLevel->pAggregate : nullptr;
    return aggregate && !aggregate->publicMode();
}

void HomeSceneHUD::setLockVisible(bool lockVisible, bool unlockVisible) {
    if (mLockButton) {
        mLockButton->setVisible(lockVisible);
    }
    if (mUnlockButton) {
        mUnlockButton->setVisible(unlockVisible);
    }
    // Placed again only after both buttons have their new visibility, so that the list is laid out
    // for the final state.
    if (mActions) {
        mActions->PlaceItems();
    }
}

void HomeSceneHUD::setIsPublic(bool isPublic) {
    // The lock is the owner's alone: a guest sees neither button.
    setLockVisible(isPublic && mOwner, !isPublic && mOwner);
}

void HomeSceneHUD::setHomeAuthor(const std::string&, const std::string& ownerProfileId) {
    const bool closed = isPrivate();
    const Ref<UserModel>& user = GameModels::pUser;
    // A home record that names no owner's profile still knows whether it is the player's own.
    mOwner = (user && user->Halvane && !ownerProfileId.empty() && user->Halvane->ProfileId == ownerProfileId) ||
             (mContent && mContent->isOwn());
    setLockVisible(!closed && mOwner, closed && mOwner);
}

// Shows the lock for the owner without asking whether the room is private; `setHomeAuthor` or
// `setIsPublic` afterwards settles which button is right. Null content clears the ownership and
// hides both.
void HomeSceneHUD::setContent(const Ref<UserContentValueObject>& content) {
    mContent = content;
    mOwner = content && content->isOwn();
    setLockVisible(mOwner, false);
}

void HomeSceneHUD::onInformationPressed(const Ref<BaseButton>&) {
    if (mContent) {
        BrowserUserContentGenericPopup::OpenWith(mContent, 0, nullptr);
    }
}

void HomeSceneHUD::OnDispose() {
    mContent = nullptr;
    mActions = nullptr;
    mLockButton = nullptr;
    mUnlockButton = nullptr;
    GameSceneHUD::OnDispose();
}

}  // namespace tl
