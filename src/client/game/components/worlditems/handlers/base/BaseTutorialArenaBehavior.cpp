/*
 * Drives a tutorial script through one process queue. Initialising creates the queue and takes the
 * robot and camera controller from the current scene; BeginProcess lets the subclass fill the
 * queue and then starts it; both update passes are handed on to it. The look-at and cinema helpers
 * just register steps, and they use the queue unchecked, so they need to be called between
 * initialising and disposal.
 */
#include "client/game/components/worlditems/handlers/base/BaseTutorialArenaBehavior.h"

#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableBehaviorOn.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "engine3d/Pivot3D.h"

namespace tl {

BaseTutorialArenaBehavior::BaseTutorialArenaBehavior(int32_t type) : Behavior(type) {}

void BaseTutorialArenaBehavior::OnInitialize() {
    mProcessQueue = New<ProcessQueue>(true);
    if (const Ref<GameScene> scene = GameScene::current()) {
        mMainUserRobot = scene->pMainUserRobot;
        mCamera = scene->pCameraController;
    }
}

void BaseTutorialArenaBehavior::BeginProcess() {
    if (!mProcessQueue) {
        return;
    }
    // Steps may finish inside Start and set off the disposal of this behaviour; the extra
    // reference keeps it alive until the method returns.
    Ref<BaseTutorialArenaBehavior> self(this);
    OnAddProcessEvents();
    // Checked again because the subclass's code has run in between and may have disposed the
    // queue.
    if (mProcessQueue) {
        mProcessQueue->Start();
    }
}

void BaseTutorialArenaBehavior::OnUpdate(double time, double deltaTime) {
    // The local reference keeps the queue alive if a step disposes this behaviour during the
    // update, which clears the member.
    if (Ref<ProcessQueue> queue = mProcessQueue) {
        queue->Update(time, deltaTime);
    }
}

void BaseTutorialArenaBehavior::OnLateUpdate(double time, double deltaTime) {
    if (Ref<ProcessQueue> queue = mProcessQueue) {
        queue->LateUpdate(time, deltaTime);
    }
}

void BaseTutorialArenaBehavior::PlayerLookAtPosition(const Vec3& point, double duration) {
    // The bundle lets the robot's turn and the camera move run side by side with the same
    // duration; registered singly, they would play one after the other.
    Ref<ProcessBundle> bundle = New<ProcessBundle>();
    bundle->Register(New<BaseProcessPivotLookAtTarget>(mMainUserRobot, point, duration));
    bundle->Register(New<BaseProcessCameraOverTheShoulderLookAtTarget>(point, duration));
    mProcessQueue->Register(bundle);
}

void BaseTutorialArenaBehavior::PlayerLookAt(const Ref<Pivot3D>& node, double duration) {
    Ref<ProcessBundle> bundle = New<ProcessBundle>();
    bundle->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, node, duration));
    bundle->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(node, duration));
    mProcessQueue->Register(bundle);
}

void BaseTutorialArenaBehavior::ToggleCinema(bool enabled) {
    mProcessQueue->Register(
        New<BattleTutorialProcessEnableBehaviorOn>(mMainUserRobot, BehaviorType::BEHAVIOR_SOUND_3D_LISTENER, !enabled));
    mProcessQueue->Register(New<IntroProcessBlackBars>(enabled, CINEMA_BARS_MS));
    if (enabled) {
        mProcessQueue->Register(New<BattleTutorialProcessEnableControls>(false));
        return;
    }
    // Controls come back after the camera step, so the player gets no input until the blend is
    // over.
    mProcessQueue->Register(New<BaseProcessCameraReturn>());
    mProcessQueue->Register(New<BattleTutorialProcessEnableControls>(true));
}

void BaseTutorialArenaBehavior::OnDispose() {
    // The member is emptied before the queue is disposed, so a call that comes back here meanwhile
    // finds nothing left to dispose.
    if (Ref<ProcessQueue> queue = std::exchange(mProcessQueue, nullptr)) {
        queue->Dispose();
    }
    mMainUserRobot = nullptr;
    mCamera = nullptr;
}

}  // namespace tl
