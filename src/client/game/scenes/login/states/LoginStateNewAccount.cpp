/*
 * Runs the step where a newcomer shapes a first robot beside the new-account panel. Enter opens
 * the editor, hides the HUD title and connects the turning helper, and Exit closes and disconnects
 * them again. In between, Update hands the scene's current robot to the helper each frame.
 */
#include "client/game/scenes/login/states/LoginStateNewAccount.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/states/LoginRobotTurning.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginNewAccountDisplayer.h"

namespace tl {

LoginStateNewAccount::LoginStateNewAccount(const Ref<GameLoginScene>& scene)
    : LoginStateBase(scene), mTurning(New<LoginRobotTurning>()) {
    setCameraView(CAMERA_POSITION, CAMERA_LOOK_AT);
    // Without a HUD or its panel the state still works, with just the editor and the turning.
    if (scene->pHud && scene->pHud->pCreateAccountPanel) {
        setPanel(New<LoginNewAccountDisplayer>(scene, Ref<LoginStateBase>(this), scene->pHud->pCreateAccountPanel));
    }
}

void LoginStateNewAccount::Enter() {
    LoginStateBase::Enter();
    if (const Ref<GameLoginScene> owner = scene()) {
        owner->ShowEditor();
        if (owner->pHud) {
            owner->pHud->HideTitle();
        }
    }
    mTurning->Connect();
}

void LoginStateNewAccount::Exit() {
    LoginStateBase::Exit();
    if (const Ref<GameLoginScene> owner = scene()) {
        owner->HideEditor();
    }
    mTurning->Disconnect();
}

void LoginStateNewAccount::Update(double time, double deltaTime) {
    LoginStateBase::Update(time, deltaTime);
    const Ref<GameLoginScene> owner = scene();
    // The robot is fetched from the scene on each update, so a replaced robot is picked up and a
    // missing one skips the step.
    if (owner && owner->pMainUserRobot) {
        mTurning->Step(*owner->pMainUserRobot);
    }
}

void LoginStateNewAccount::OnDispose() {
    // Covers a state disposed without a preceding Exit.
    mTurning->Disconnect();
}

}  // namespace tl
