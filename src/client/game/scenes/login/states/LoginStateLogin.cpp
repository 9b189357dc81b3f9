/*
 * Shows the plain login form and, when no account is known on the device, a guide character with a
 * greeting tooltip. The constructor builds the guide and the form; Enter and Exit only switch the
 * tooltip on and off. The guide is optional, so the later methods test for it and its tooltip
 * before using them. The state itself passes Update and LateUpdate on to the guide, and OnDispose
 * takes both apart.
 */
#include "client/game/scenes/login/states/LoginStateLogin.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginAnchorMessageTooltip.h"
#include "client/game/scenes/login/ui/LoginUserLoginDisplayer.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {

LoginStateLogin::LoginStateLogin(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(CAMERA_POSITION, CAMERA_LOOK_AT);
    // A missing data model counts the same as an empty account list: either way the guide is set
    // up.
    const Ref<CrossProductDataModel>& known = CrossProductController::pCrossProductDataModel;
    if (!known || known->GetUsers().empty()) {
        setUpAnchorCharacter(*scene);
    }
    if (scene->pHud && scene->pHud->pLoginPanel) {
        auto form = New<LoginUserLoginDisplayer>(scene, Ref<LoginStateBase>(this), scene->pHud->pLoginPanel);
        setPanel(form);
        // A remembered name that the form filled in is cleared: this form is for another account.
        form->FillInfo("", LoginHelper::pCountryPossibility.value_or(""), "");
    }
}

void LoginStateLogin::setUpAnchorCharacter(GameLoginScene& owner) {
    mAnchorCharacter = RobotAvatarFactory::GetNPC(VUZ_CHARACTER, 0);
    // Without a robot from the factory there is no tooltip either, and the form works alone.
    if (!mAnchorCharacter) {
        return;
    }
    mAnchorCharacter->AddBodyBehaviors();
    const Vec3 at = owner.CellStandPoint(ANCHOR_CELL);
    // Both position calls take the same point and must stay in step if the standing place is
    // changed.
    mAnchorCharacter->setPosition(at.x, at.y, at.z);
    mAnchorCharacter->pPosition.init(at.x, at.y, at.z);
    // Turned towards the form's camera, in the horizontal plane.
    mAnchorCharacter->lookAt(CAMERA_POSITION.x, at.y, CAMERA_POSITION.z);
    owner.pKorvaneView->addChild(mAnchorCharacter);
    mAnchorTooltip = New<LoginAnchorMessageTooltip>(mAnchorCharacter->pToolTipPivot);
    // The constructor runs before the state is entered, so the greeting stays off until Enter
    // enables it.
    mAnchorTooltip->Disable();
    TooltipManager::GetInstance()->AddTooltip(mAnchorTooltip);
}

void LoginStateLogin::Enter() {
    LoginStateBase::Enter();
    if (const Ref<GameLoginScene> owner = scene(); owner && owner->pHud) {
        owner->pHud->HideTitle();
    }
    if (mAnchorTooltip) {
        mAnchorTooltip->Enable();
    }
}

void LoginStateLogin::Exit() {
    LoginStateBase::Exit();
    if (mAnchorTooltip) {
        mAnchorTooltip->Disable();
    }
}

void LoginStateLogin::UpdateLocalizedContent() {
    if (mAnchorTooltip) {
        // Only the flag depends on the chosen country here, so the tooltip is kept and not
        // rebuilt.
        mAnchorTooltip->RefreshFlag();
    }
}

void LoginStateLogin::Update(double time, double deltaTime) {
    LoginStateBase::Update(time, deltaTime);
    if (mAnchorCharacter) {
        mAnchorCharacter->Update(time, deltaTime);
    }
}

void LoginStateLogin::LateUpdate(double time, double deltaTime) {
    if (mAnchorCharacter) {
        mAnchorCharacter->LateUpdate(time, deltaTime);
    }
}

void LoginStateLogin::OnDispose() {
    if (mAnchorTooltip) {
        // The manager lets go of the tooltip before it is disposed, and the tooltip goes before
        // the character because it was built on that character's pivot.
        TooltipManager::GetInstance()->RemoveTooltip(mAnchorTooltip);
        mAnchorTooltip->Dispose();
        mAnchorTooltip = nullptr;
    }
    if (mAnchorCharacter) {
        mAnchorCharacter->Dispose();
        mAnchorCharacter = nullptr;
    }
}

}  // namespace tl
