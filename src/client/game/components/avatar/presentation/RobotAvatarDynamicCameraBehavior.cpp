/*
 * Holds one player camera at a time and swaps it by removing the old one from the camera
 * controller and adding a new one. Initialisation takes over a camera the controller already has,
 * then lets the setting decide whether it stays. The controller's change signal keeps the held
 * reference true when other code removes the camera. Robot, controller and input are held weakly
 * and locked at each use.
 */
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/camera/BasePlayerCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/FirstPersonCameraBehavior.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/BindWeak.h"

namespace tl {
namespace {

bool FirstPersonSetting() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Settings && user->Settings->UsingFirstPersonMode;
}

}  // namespace

RobotAvatarDynamicCameraBehavior::RobotAvatarDynamicCameraBehavior()
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC), mLastPitch(BasePlayerCameraBehavior::DEFAULT_PITCH) {}

void RobotAvatarDynamicCameraBehavior::OnInitialize() {
    const Ref<GameScene> scene = GameScene::current();
    mRobot = As<RobotAvatar>(gameObject());
    if (scene) {
        mCameraController = scene->pCameraController;
        mInputScheme = scene->pInputScheme;
    }
    if (Ref<CameraController> controller = mCameraController.lock()) {
        mChangedCallback = BindWeak(this, &RobotAvatarDynamicCameraBehavior::onCameraBehaviorChanged);
        controller->behaviorChanged()->add(mChangedCallback);
        // Taking over an existing camera lets SetRequiredCamera keep it if it fits, or read its
        // pitch before replacing it.
        mCurrentCamera =
            As<BasePlayerCameraBehavior>(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE));
    }
    SetRequiredCamera();
}

void RobotAvatarDynamicCameraBehavior::onCameraBehaviorChanged(const Ref<Behavior>& behavior, bool added) {
    // Somebody else took the camera away: the next decision makes a new one.
    if (!added && behavior && behavior == Ref<Behavior>(mCurrentCamera)) {
        mCurrentCamera = nullptr;
    }
}

bool RobotAvatarDynamicCameraBehavior::currentIsFirstPerson() const {
    return static_cast<bool>(As<FirstPersonCameraBehavior>(mCurrentCamera));
}

// With no camera held there is no match, so one is made even without `forceReset`.
void RobotAvatarDynamicCameraBehavior::SetRequiredCamera(bool forceReset) {
    const bool first = FirstPersonSetting();
    const bool matches = mCurrentCamera && first == currentIsFirstPerson();
    if (!forceReset && matches) {
        return;
    }
    RemoveCameraBehavior();
    addCamera(first);
}

// The setting itself is not changed: if it says third person, the next SetRequiredCamera finds a
// mismatch and switches back.
void RobotAvatarDynamicCameraBehavior::ForceFirstPerson() {
    if (mCurrentCamera && currentIsFirstPerson()) {
        return;
    }
    RemoveCameraBehavior();
    addCamera(true);
}

void RobotAvatarDynamicCameraBehavior::ForceThirdPerson() {
    // The null test matters here: without a camera currentIsFirstPerson is false, which alone
    // would pass for third person and leave the scene with no player camera.
    if (mCurrentCamera && !currentIsFirstPerson()) {
        return;
    }
    RemoveCameraBehavior();
    addCamera(false);
}

void RobotAvatarDynamicCameraBehavior::RemoveCameraBehavior() {
    if (Ref<RobotAvatar> robot = mRobot.lock()) {
        if (auto fading =
                As<RobotAvatarPostRenderBaseBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER))) {
            // Puts the robot back to its default alpha, so that a fade in progress does not
            // outlast the camera being removed.
            fading->UpdateRobotAlpha(fading->GetDefaultAlpha());
        }
    }
    // The member is emptied before the controller removes the behaviour, so
    // onCameraBehaviorChanged does not take this removal for somebody else's. The local reference
    // keeps the camera alive while its pitch is read.
    Ref<BasePlayerCameraBehavior> camera = std::move(mCurrentCamera);
    mCurrentCamera = nullptr;
    if (camera) {
        mLastPitch = camera->GetCurrentPitch();
    }
    if (Ref<CameraController> controller = mCameraController.lock()) {
        controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
    }
}

void RobotAvatarDynamicCameraBehavior::addCamera(bool firstPerson) {
    Ref<RobotAvatar> robot = mRobot.lock();
    Ref<CameraController> controller = mCameraController.lock();
    // Returning here leaves no camera held, so a later SetRequiredCamera tries again.
    if (!robot || !controller) {
        return;
    }
    robot->SetRenderingState(!firstPerson);
    Ref<InputScheme> input = mInputScheme.lock();
    if (firstPerson) {
        mCurrentCamera = New<FirstPersonCameraBehavior>(robot, input, mLastPitch);
    } else {
        mCurrentCamera = New<ThirdPersonCameraBehavior>(robot, input, mLastPitch);
    }
    controller->AddBehavior(mCurrentCamera);
    // Runs after AddBehavior, so that the new camera is already on the controller when the shake
    // loads its camera behaviours.
    if (auto shake = As<CameraShakeBehavior>(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))) {
        shake->LoadCameraBehaviors();
    }
}

// Stops listening and drops the references; the camera is not taken off the controller here, which
// is RemoveCameraBehavior's work.
void RobotAvatarDynamicCameraBehavior::OnDispose() {
    if (Ref<CameraController> controller = mCameraController.lock(); controller && mChangedCallback) {
        controller->behaviorChanged()->remove(mChangedCallback);
    }
    mChangedCallback = nullptr;
    mCurrentCamera = nullptr;
    mRobot = nullptr;
}

}  // namespace tl
