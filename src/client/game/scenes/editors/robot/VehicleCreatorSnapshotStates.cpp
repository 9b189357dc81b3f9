/*
 * Runs the robot editor's photo mode and its look-only viewer on top of BaseSnapshotState, which
 * receives the scene's HUD, camera parts and action queue at construction. The scene itself is
 * held weakly, so the handlers that need it lock it first and skip the scene work once it is gone.
 * Taking a picture switches the floating weapon anchor off and on again around the capture, and
 * leaving save mode sends the scene's state manager back to the idle editor. The viewer reuses all
 * of this and only changes which HUD parts are visible on entry.
 */
#include "client/game/scenes/editors/robot/VehicleCreatorSnapshotStates.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"
#include "client/managers/scene/SceneStateManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// Takes a null part as "nothing to do", so callers can pass HUD fields straight in without testing
// whether the layout filled them.
template <class Part>
void RobotSnapshotSetShown(const Ref<Part>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

Ref<Behavior> FloatingAnchorOf(const Ref<VehicleCreatorScene>& scene) {
    return scene && scene->pMainUserRobot
               ? scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLOATING_WEAPON_ANCHOR)
               : nullptr;
}

}  // namespace

// The scene must not be null: the base class arguments are read from it before mScene is set.
VehicleCreatorSnapshotState::VehicleCreatorSnapshotState(const Ref<VehicleCreatorScene>& scene)
    : BaseSnapshotState(scene->pHud, scene->pCameraController, scene->pCameraLockPoint, scene->pActionsQueue,
                        scene->pCombinedMovementConfig, false),
      mScene(scene) {}

// The far limit is stored squared, so a limit of 400 clamps at 20. A limit of 0 counts as unset
// and, like a missing configuration, falls back to the editor's own maximum distance.
double VehicleCreatorSnapshotState::GetSphereClampDistance() const {
    if (mCombinedMovementConfig && mCombinedMovementConfig->pFarLimitSquared != 0) {
        return std::sqrt(mCombinedMovementConfig->pFarLimitSquared);
    }
    return VehicleCreatorEditorState::EDIT_MOVE_DISTANCE_MAX;
}

void VehicleCreatorSnapshotState::Dispose() {
    BaseSnapshotState::Dispose();
    mScene = nullptr;
}

void VehicleCreatorSnapshotState::OnSnapshotEffect() {
    const Ref<VehicleCreatorScene> scene = mScene.lock();
    const Ref<Behavior> anchor = FloatingAnchorOf(scene);
    if (anchor) {
        // Has to come before the capture, with the matching Activate after it; the same reference
        // serves both, so the anchor that was stopped is the one that resumes.
        anchor->Deactivate();
    }
    TakePictureAndOpenPopup();
    if (mHud) {
        RobotSnapshotSetShown(mHud->pDefaultBackButton, true);
    }
    if (anchor) {
        anchor->Activate();
    }
}

void VehicleCreatorSnapshotState::OnExit() {
    if (mHud) {
        RobotSnapshotSetShown(mHud->pRightRotationBallRender, true);
        RobotSnapshotSetShown(mHud->pLeftScrollBallRender, true);
    }
}

// Success is ignored on purpose of the flow: a stored picture and a failed one both lead back to
// the idle editor.
void VehicleCreatorSnapshotState::OnBackFromSaveMode(bool /*success*/) {
    const Ref<VehicleCreatorScene> scene = mScene.lock();
    if (scene && scene->pStateManager) {
        scene->pStateManager->ChangeState(VehicleCreatorScene::STATE_VEHICLE_IDLE_EDITOR);
    }
}

void VehicleCreatorViewerState::OnEnter() {
    // The base entry runs first, so the visibility set below has the last word over anything it
    // shows.
    VehicleCreatorSnapshotState::OnEnter();
    const Ref<VehicleCreatorScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->HideActivityBar();
    }
    RobotSnapshotSetShown(scene->pItemSelector, false);
    if (const Ref<VehicleCreatorHUD> hud = scene->vehicleHud()) {
        hud->setSimpleShopButtonShown(false);
        RobotSnapshotSetShown(hud->pDefaultBackUIContainer, false);
        RobotSnapshotSetShown(hud->pSnatshotFinderContainer, false);
        RobotSnapshotSetShown(hud->pSnapshotCenterButton, false);
        RobotSnapshotSetShown(hud->pDefaultBackButton, false);
        // The ball and wheel stay visible because they are the viewer's means of turning the robot
        // and moving the camera.
        RobotSnapshotSetShown(hud->pRightRotationBallRender, true);
        RobotSnapshotSetShown(hud->pLeftScrollBallRender, true);
    }
}

}  // namespace tl
