/*
 * Moves the camera along an eased path from the pose it has at execution to the one given through
 * AsNumbers or AsVectors. The view direction is eased as a look-at point rather than as angles, so
 * a start point is made up ahead of the camera. The clock starts at the first update, so a delay
 * after execution costs none of the duration.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessMoveCamera.h"

#include "client/app/GlobalData.h"
#include "client/utils/easing/Easing.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

Vec3 CAMERA_DIRECTION;

}  // namespace

BaseProcessMoveCamera::BaseProcessMoveCamera(int32_t duration)
    : mCamera(GlobalData::GetInstance()->camera()), mDuration(duration) {}

Ref<BaseProcessMoveCamera> BaseProcessMoveCamera::AsNumbers(double x, double y, double z, double lookAtX,
                                                            double lookAtY, double lookAtZ) {
    mEndPosition.init(x, y, z);
    mEndLookAt.init(lookAtX, lookAtY, lookAtZ);
    return Ref<BaseProcessMoveCamera>(this);
}

Ref<BaseProcessMoveCamera> BaseProcessMoveCamera::AsVectors(const Vec3& position, const Vec3& lookAt) {
    return AsNumbers(position.x, position.y, position.z, lookAt.x, lookAt.y, lookAt.z);
}

void BaseProcessMoveCamera::onExecute() {
    if (!mCamera) {
        // Without a camera there is nothing to move, and finishing at once keeps the script going.
        Finish();
        return;
    }
    mStarted = true;
    mCamera->getPosition(mStartPosition, false);
    mCamera->getDir(CAMERA_DIRECTION, false);
    // A camera at (0, 10, 0) with direction (1, 0, 0) starts out looking at (100, 10, 0).
    mStartLookAt.init(mStartPosition.x + CAMERA_DIRECTION.x * START_LOOK_AHEAD,
                      mStartPosition.y + CAMERA_DIRECTION.y * START_LOOK_AHEAD,
                      mStartPosition.z + CAMERA_DIRECTION.z * START_LOOK_AHEAD);
}

void BaseProcessMoveCamera::Update(double time, double /*deltaTime*/) {
    if (!mStarted || !mCamera) {
        return;
    }
    // A negative start time marks that no update has come yet.
    if (mStartTime < 0) {
        mStartTime = time;
    }
    const auto ease = [&](double from, double to) {
        return EasingFunctionQuad::InOut(mStartTime, time, from, to, mDuration);
    };
    mCamera->setPosition(ease(mStartPosition.x, mEndPosition.x), ease(mStartPosition.y, mEndPosition.y),
                         ease(mStartPosition.z, mEndPosition.z), false);
    mCamera->lookAt(ease(mStartLookAt.x, mEndLookAt.x), ease(mStartLookAt.y, mEndLookAt.y),
                    ease(mStartLookAt.z, mEndLookAt.z));
    // Updates may go on after the end, so done() keeps the step from finishing twice.
    if (time >= mStartTime + mDuration && !done()) {
        Finish();
    }
}

}  // namespace tl
