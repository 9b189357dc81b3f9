/*
 * Flies the camera through three phases, out, hold and in, while the third-person camera goes on
 * being updated underneath. Each flight takes its start time from the first frame it sees and
 * hands over once its end time is reached. The way out starts from the pose found at initialising;
 * the way in ends at the third-person camera's shared target, where that camera can take over.
 * Without a camera the phases still run to their end, but Pose does nothing.
 */
#include "client/game/components/camera/CameraShowEasyArenaBehavior.h"

#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"
#include "client/utils/easing/Easing.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

CameraShowEasyArenaBehavior::CameraShowEasyArenaBehavior(const Vec3& holdPosition, const Vec3& holdLookAt)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_SHOW_EASY_ARENA), mHoldPosition(holdPosition), mHoldLookAt(holdLookAt),
      mLookHelper(New<Pivot3D>("show_arena_helper")) {}

void CameraShowEasyArenaBehavior::OnInitialize() {
    auto controller = As<CameraController>(gameObject());
    if (!controller) {
        return;
    }
    mCamera = controller->camera();
    mThirdPerson = As<ThirdPersonCameraBehavior>(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE));
    if (mCamera) {
        mCamera->getPosition(mStartPosition, false);
    }
    // mThirdPerson has to be set by now, because its pivot rotation gives the direction; without
    // it a default rotation is used.
    PlayerLookAt(mStartLookAt);
    Ref<GameScene> scene = GameScene::current();
    Ref<GameObject> robot = scene ? scene->GetUserControlledGameObject() : nullptr;
    if (auto physics = robot ? As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))
                             : nullptr) {
        physics->MoveToGroundLevel();
    }
}

Vec3& CameraShowEasyArenaBehavior::PlayerLookAt(Vec3& out) {
    const Vec3& target = ThirdPersonCameraBehavior::TARGET_CAM_POS_HELPER;
    const Vec3 rotation = mThirdPerson ? mThirdPerson->pivotRotation() : Vec3();
    mLookHelper->setPosition(target.x, target.y, target.z);
    mLookHelper->setRotation(rotation.x, rotation.y, rotation.z);
    mLookHelper->rotateX(PITCH_FIX);
    Vec3 direction;
    mLookHelper->getDir(direction, true);
    // With a target of (10, 20, 30) and a direction of (0, 0, 1), the look-at point is (10, 20,
    // 130).
    out.init(target.x + direction.x * LOOK_DISTANCE, target.y + direction.y * LOOK_DISTANCE,
             target.z + direction.z * LOOK_DISTANCE);
    return out;
}

void CameraShowEasyArenaBehavior::Pose(double time, const Vec3& fromPosition, const Vec3& toPosition,
                                       const Vec3& fromLookAt, const Vec3& toLookAt, double fromPitch, double toPitch,
                                       double duration) {
    if (!mCamera) {
        return;
    }
    // A late frame is held at the end of the phase: with a start of 1000 and a duration of 2000, a
    // frame at 3016 is eased as 3000.
    const double at = std::min(time, mPhaseStart + duration);
    auto ease = [&](double from, double to) {
        return EasingFunctionQuintic::InOut(mPhaseStart, at, from, to, duration);
    };
    Utils::KorvanePlaceAndLookAt(mCamera, ease(fromPosition.x, toPosition.x), ease(fromPosition.y, toPosition.y),
                                 ease(fromPosition.z, toPosition.z), ease(fromLookAt.x, toLookAt.x),
                                 ease(fromLookAt.y, toLookAt.y), ease(fromLookAt.z, toLookAt.z));
    // Turned on top of the look-at, so it has to follow it. The pitch fades from -8 to 0 on the
    // way out and returns to -8 on the way in.
    mCamera->rotateX(ease(fromPitch, toPitch));
}

void CameraShowEasyArenaBehavior::OnUpdate(double time, double deltaTime) {
    if (mThirdPerson) {
        // Runs before the phases so that the way in poses against this frame's target.
        mThirdPerson->UpdateCameraPosition(deltaTime);
    }
    switch (mPhase) {
    case STATE_OUT:
        if (mPhaseStart == 0) {
            mPhaseStart = time;
            mPhaseEnd = time + DURATION_OUT;
        }
        Pose(time, mStartPosition, mHoldPosition, mStartLookAt, mHoldLookAt, PITCH_FIX, 0, DURATION_OUT);
        if (time >= mPhaseEnd) {
            mPhase = STATE_HOLD;
        }
        break;
    case STATE_HOLD:
        // The cast drops the fraction each frame: a delta of 16.7 takes the counter from 250 to
        // 233, then to 216.
        mHoldCounter = static_cast<int32_t>(mHoldCounter - deltaTime);
        if (mHoldCounter <= 0) {
            mPhase = STATE_IN;
            // Zero marks a flight as not started, so the way in takes its own start time on the
            // next frame.
            mPhaseStart = 0;
            // The look-at point is fixed once here, whereas the end position is read from the
            // shared target on each frame of the way in.
            PlayerLookAt(mEndLookAt);
        }
        break;
    default:
        if (mPhaseStart == 0) {
            mPhaseStart = time;
            mPhaseEnd = time + DURATION_IN;
        }
        Pose(time, mHoldPosition, ThirdPersonCameraBehavior::TARGET_CAM_POS_HELPER, mHoldLookAt, mEndLookAt, 0,
             PITCH_FIX, DURATION_IN);
        if (time >= mPhaseEnd) {
            Finish();
        }
        break;
    }
}

void CameraShowEasyArenaBehavior::Finish() {
    // Keeps this object alive through its own removal, in case the owner holds the last other
    // reference.
    Ref<CameraShowEasyArenaBehavior> self(this);
    Ref<GameObject> owner = gameObject();
    if (!owner) {
        Dispose();
        return;
    }
    owner->SetActiveAllBehaviors(true);
    owner->RemoveBehavior(self, true);
}

void CameraShowEasyArenaBehavior::OnDispose() {
    mCamera = nullptr;
    mThirdPerson = nullptr;
}

}  // namespace tl
