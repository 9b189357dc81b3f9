/*
 * Moves the camera smoothly from its present pose to one behind and beside the player's robot,
 * looking at a target. The target is set first, as a pivot or a fixed point; onExecute then stores
 * the start time and has computeEndPose work out both poses once. LateUpdate blends between them
 * each frame and calls Finish at the end.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// Shared by all instances and changed in place by scaleEqual, so it must be refilled before each
// use.
Vec3 SCRATCH_VECTOR;

/// Stands at the robot and faces the target, so that its axes give "behind" and "right" as seen from the robot.
const Ref<Pivot3D>& ScratchNode() {
    // Created on first use and shared, so its position and direction must be set before its axes
    // are read.
    static const Ref<Pivot3D> node = New<Pivot3D>("over_the_shoulder_helper");
    return node;
}

}  // namespace

BaseProcessCameraOverTheShoulderLookAt::BaseProcessCameraOverTheShoulderLookAt(double duration)
    : mCamera(GlobalData::GetInstance()->camera()), mDuration(duration) {
    if (const Ref<GameScene> scene = GameScene::current()) {
        // The robot is taken at construction; without a current scene it stays null and onExecute
        // finishes at once.
        mRobot = scene->pMainUserRobot;
    }
}

void BaseProcessCameraOverTheShoulderLookAt::SetTargetAsPivot(const Ref<Pivot3D>& target) {
    mTarget = target;
}

void BaseProcessCameraOverTheShoulderLookAt::SetTargetAsPivotAsPoint(double x, double y, double z) {
    mTargetPoint.init(x, y, z);
}

void BaseProcessCameraOverTheShoulderLookAt::onExecute() {
    if (!mCamera || !mRobot) {
        Finish();
        return;
    }
    if (mTarget) {
        // A pivot's position is read once, at the start, and replaces any point set before; later
        // movement of the pivot is not followed.
        mTarget->getPosition(mTargetPoint, true);
    }
    mAnimating = true;
    // LateUpdate subtracts this from its own time, so both must run on the same clock, in the unit
    // of mDuration.
    mStartTime = DeltaTime::GetTime();
    computeEndPose();
}

void BaseProcessCameraOverTheShoulderLookAt::computeEndPose() {
    mEndLookAt.copy(mTargetPoint);
    if (mTarget) {
        // Only a pivot has a facing, so a plain point gets just the height offset below.
        mTarget->getDir(SCRATCH_VECTOR, false);
        mEndLookAt.addEqual(SCRATCH_VECTOR.scaleEqual(END_LOOK_AT_OFFSET_FORWARDS));
    }
    mEndLookAt.y += END_LOOK_AT_OFFSET_Y;

    Vec3 robotAt;
    mRobot->getPosition(robotAt, false);
    const Ref<Pivot3D>& helper = ScratchNode();
    helper->setPosition(robotAt.x, robotAt.y, robotAt.z);
    // Looking at the target at the robot's own height keeps the helper level, so a high or low
    // target does not tilt the backward and sideways offsets.
    helper->lookAt(mTargetPoint.x, robotAt.y, mTargetPoint.z);
    mEndPosition.copy(robotAt);
    helper->getDir(SCRATCH_VECTOR, false);
    mEndPosition.subEqual(SCRATCH_VECTOR.scaleEqual(END_POSITION_OFFSET_BACKWARDS));
    helper->getRight(SCRATCH_VECTOR, false);
    mEndPosition.addEqual(SCRATCH_VECTOR.scaleEqual(END_POSITION_OFFSET_RIGHT));
    mEndPosition.y += END_POSITION_OFFSET_Y;

    mCamera->getPosition(mStartPosition, false);
    mCamera->getDir(SCRATCH_VECTOR, false);
    // A point on the current line of sight, so the blend begins with the view the camera already
    // has.
    mStartLookAt.copy(mStartPosition).addEqual(SCRATCH_VECTOR.scaleEqual(START_LOOK_AT_OFFSET_FORWARDS));
}

void BaseProcessCameraOverTheShoulderLookAt::LateUpdate(double time, double /*deltaTime*/) {
    if (!mAnimating || !mCamera) {
        return;
    }
    // A zero duration gives 1 and jumps straight to the end pose instead of dividing by zero.
    // Example: start 1000, duration 500, time 1250 gives 0.5; from time 1500 on, the end pose is
    // set.
    const double t = mDuration != 0 ? (time - mStartTime) / mDuration : 1;
    if (t < 1) {
        const double s = Utils::SmootherStep(0, 1, t);
        const auto blend = [s](double from, double to) {
            return from * (1 - s) + to * s;
        };
        mCamera->setPosition(blend(mStartPosition.x, mEndPosition.x), blend(mStartPosition.y, mEndPosition.y),
                             blend(mStartPosition.z, mEndPosition.z), false);
        mCamera->lookAt(blend(mStartLookAt.x, mEndLookAt.x), blend(mStartLookAt.y, mEndLookAt.y),
                        blend(mStartLookAt.z, mEndLookAt.z));
        return;
    }
    // The last blended frame falls short of 1, so the exact end pose is set here.
    mCamera->setPosition(mEndPosition.x, mEndPosition.y, mEndPosition.z, false);
    mCamera->lookAt(mEndLookAt.x, mEndLookAt.y, mEndLookAt.z);
    // Cleared before Finish, so a further LateUpdate does not finish a second time.
    mAnimating = false;
    Finish();
}

void BaseProcessCameraOverTheShoulderLookAt::dispose() {
    BaseEnqueableProcess::dispose();
    mAnimating = false;
    mCamera = nullptr;
    mRobot = nullptr;
    mTarget = nullptr;
}

BaseProcessCameraOverTheShoulderLookAtTarget::BaseProcessCameraOverTheShoulderLookAtTarget(const Vec3& point,
                                                                                           double duration)
    : BaseProcessCameraOverTheShoulderLookAt(duration) {
    SetTargetAsPivotAsPoint(point.x, point.y, point.z);
}

BaseProcessCameraOverTheShoulderLookAtPivot::BaseProcessCameraOverTheShoulderLookAtPivot(const Ref<Pivot3D>& target,
                                                                                         double duration)
    : BaseProcessCameraOverTheShoulderLookAt(duration) {
    SetTargetAsPivot(target);
}

}  // namespace tl
