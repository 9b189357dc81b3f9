/*
 * Records the camera's position and unit direction when the step starts, then in the late pass
 * works out the position afresh from the elapsed time, so rounding does not add up over the
 * frames.
 */
#include "client/game/scenes/lobby/process/ProcessMoveForwardCamera.h"

#include <algorithm>

#include "client/app/GlobalData.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

ProcessMoveForwardCamera::ProcessMoveForwardCamera(double duration)
    : mCamera(GlobalData::GetInstance()->camera()), mDuration(duration) {}

void ProcessMoveForwardCamera::onExecute() {
    if (!mCamera || mDuration <= 0) {
        Finish();
        return;
    }
    mCamera->getPosition(mStart, false);
    mCamera->getDir(mForward, false);
    mForward.normalize(mForward);
    mElapsed = 0;
    mRunning = true;
}

void ProcessMoveForwardCamera::LateUpdate(double /*time*/, double deltaTime) {
    if (!mRunning) {
        return;
    }
    // The cap ends the flight at exactly mDuration: with a duration of 1000 ms and 990 passed, a
    // 16 ms frame gives 1000, so 100 units.
    mElapsed = std::min(mElapsed + deltaTime, mDuration);
    placeAt(mElapsed);
    if (mElapsed >= mDuration) {
        mRunning = false;
        Finish();
    }
}

void ProcessMoveForwardCamera::placeAt(double elapsed) {
    const double distance = elapsed * SPEED_PER_MS;
    mCamera->setPosition(mStart.x + mForward.x * distance, mStart.y + mForward.y * distance,
                         mStart.z + mForward.z * distance, false);
}

void ProcessMoveForwardCamera::dispose() {
    BaseEnqueableProcess::dispose();
    mRunning = false;
    mCamera = nullptr;
}

}  // namespace tl
