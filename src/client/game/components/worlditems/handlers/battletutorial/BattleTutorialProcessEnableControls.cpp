/*
 * Switches the player's input, HUD and on-screen controls together in one call, working from the
 * current game scene. The two directions are not mirror images: switching off also removes camera
 * behaviours and the robot's fading, and switching on does not restore them. Parts the scene lacks
 * are skipped one by one, and the step finishes either way.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

BattleTutorialProcessEnableControls::BattleTutorialProcessEnableControls(bool enabled) : mEnabled(enabled) {}

void BattleTutorialProcessEnableControls::onExecute() {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        Finish();
        return;
    }
    const Ref<BaseSceneContext> context = scene->sceneContext();
    const Ref<GameSceneHUD> hud = context ? As<GameSceneHUD>(context->hud()) : nullptr;
    const Ref<InputScheme>& input = scene->pInputScheme;
    if (mEnabled) {
        if (input) {
            input->Activate();
        }
        if (hud) {
            hud->Show();
        }
    } else {
        if (input) {
            input->Deactivate();
        }
        if (hud) {
            hud->Hide();
        }
        // The dynamic camera behaviour would go on steering the camera against the cut-scene, so
        // it has to let go here.
        if (const Ref<RobotAvatar>& robot = scene->pMainUserRobot) {
            if (auto camera = As<RobotAvatarDynamicCameraBehavior>(
                    robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
                camera->RemoveCameraBehavior();
            }
        }
        if (scene->pCameraController) {
            scene->pCameraController->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE);
        }
        if (scene->pMainUserRobot) {
            scene->pMainUserRobot->TryToEnableAlphaRendering(false);
        }
    }
    // The view is handled apart from the scheme, as a scheme can exist without one. Show and hide
    // use the same VISIBLE_BY_STATE flag, so that one undoes the other.
    if (input && input->view()) {
        if (mEnabled) {
            scene->ShowInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        } else {
            scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
        }
    }
    Finish();
}

}  // namespace tl
