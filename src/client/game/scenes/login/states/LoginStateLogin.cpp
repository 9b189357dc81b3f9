#include "client/game/scenes/login/states/LoginStateLogin.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginUserLoginDisplayer.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {

LoginStateLogin::LoginStateLogin(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(CAMERA_POSITION, CAMERA_LOOK_AT);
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
    if (!mAnchorCharacter) {
        return;
    }
    mAnchorCharacter->AddBodyBehaviors();
    const Vec3 at = owner.CellStandPoint(ANCHOR_CELL_X, ANCHOR_CELL_Y, ANCHOR_CELL_Z);
    mAnchorCharacter->setPosition(at.x, at.y, at.z);
    mAnchorCharacter->pPosition.init(at.x, at.y, at.z);
    // Turned towards the form's camera, in the horizontal plane.
    mAnchorCharacter->lookAt(CAMERA_POSITION.x, at.y, CAMERA_POSITION.z);
    owner.pKorvaneView->addChild(mAnchorCharacter);
    NotBuiltYet("the guide's greeting over the login form");
}

void LoginStateLogin::Enter() {
    LoginStateBase::Enter();
    if (const Ref<GameLoginScene> owner = scene(); owner && owner->pHud) {
        owner->pHud->HideTitle();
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
    if (mAnchorCharacter) {
        mAnchorCharacter->Dispose();
        mAnchorCharacter = nullptr;
    }
}

}  // namespace tl
