/*
 * Blends the camera from the pose it has when the step starts to the moving pose of the player
 * camera. Executing records the start pose and puts the camera behaviours back; each late update
 * reads the camera's current position as the goal and writes a mix of goal and start over it. The
 * player camera must therefore have placed the camera earlier in the same frame. Once the time is
 * up, the step leaves the camera alone and finishes.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

// Scratch vectors shared by all instances; their contents mean nothing outside a single LateUpdate
// call.
Vec3 PLAYER_POSITION;
Vec3 PLAYER_FACING;

}  // namespace

BaseProcessCameraReturn::BaseProcessCameraReturn(double duration)
    : mCamera(GlobalData::GetInstance()->camera()), mDuration(duration) {}

void BaseProcessCameraReturn::onExecute() {
    mAnimating = true;
    mStartTime = DeltaTime::GetTime();
    if (mCamera) {
        // The pose is read before the behaviours go back, so it is still the cut-scene's even if
        // one of them moves the camera at once.
        mCamera->getPosition(mStartPosition, false);
        mCamera->getDir(mStartFacing, true);
    }
    AddCameraBehaviors();
}

void BaseProcessCameraReturn::AddCameraBehaviors() {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        return;
    }
    if (scene->pMainUserRobot) {
        if (auto camera = As<RobotAvatarDynamicCameraBehavior>(
                scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
            camera->SetRequiredCamera();
        }
    }
    const Ref<CameraController>& controller = scene->pCameraController;
    if (!controller) {
        return;
    }
    // Looking each behaviour up by type first keeps a repeated run from adding a second one.
    if (!controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE)) {
        controller->AddBehavior(New<CameraShakeBehavior>());
    }
    if (!controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER)) {
        controller->AddBehavior(New<CameraWaterBehavior>(scene->pArena));
    }
}

void BaseProcessCameraReturn::LateUpdate(double time, double deltaTime) {
    if (!mAnimating || !mCamera) {
        return;
    }
    // A zero duration gives 1 without dividing, so the step ends in its first late update. With
    // 750, a frame 375 after the start gives 0.5.
    const double t = mDuration != 0 ? (time - mStartTime) / mDuration : 1;
    if (t >= 1) {
        mAnimating = false;
        FinishReturn();
        return;
    }
    // The player camera has just placed the camera for this frame: pull it back towards the cut-scene pose by
    // what is left of the blend.
    const double w = 1 - Utils::SmootherStep(0, 1, t);
    // With a start x of 100, a player x of 20 and w at 0.25, the camera lands at 20 + 80 * 0.25 =
    // 40.
    mCamera->getPosition(PLAYER_POSITION, false);
    mCamera->setPosition(PLAYER_POSITION.x + (mStartPosition.x - PLAYER_POSITION.x) * w,
                         PLAYER_POSITION.y + (mStartPosition.y - PLAYER_POSITION.y) * w,
                         PLAYER_POSITION.z + (mStartPosition.z - PLAYER_POSITION.z) * w, false);
    // The call works on a copy, which leaves the recorded start facing untouched for the next
    // frame.
    PLAYER_FACING.copy(mStartFacing);
    mCamera->setOrientation(PLAYER_FACING, Vec3(0, 1, 0), w);
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pArena && scene->pArena->pChunkManager) {
        scene->pArena->pChunkManager->Update(time, deltaTime);
    }
}

void BaseProcessCameraReturn::FinishReturn() {
    const Ref<GameScene> scene = GameScene::current();
    if (scene && scene->pMainUserRobot) {
        scene->pMainUserRobot->TryToEnableAlphaRendering(true);
    }
    Finish();
}

void BaseProcessCameraReturn::dispose() {
    BaseEnqueableProcess::dispose();
    mAnimating = false;
    mCamera = nullptr;
}

}  // namespace tl
