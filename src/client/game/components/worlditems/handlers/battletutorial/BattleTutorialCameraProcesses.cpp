/*
 * Places the camera for the cut-scenes, either at once or as a timed close-up of a node. The
 * close-up fixes its start and end in `onExecute`, and `Update` then only blends between them, so
 * a node that moves meanwhile is not followed.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialCameraProcesses.h"

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// A scratch vector shared by all close-ups: its value holds only until the next `getDir`, so each
// result is used up before the following call.
Vec3 CLOSE_UP_DIRECTION;
/// How far ahead of the camera its start look-at point lies.
constexpr double START_LOOK_AHEAD = 50;

}  // namespace

BattleTutorialProcessSetCamera::BattleTutorialProcessSetCamera(const Vec3& position, const Vec3& lookAt)
    : mCamera(GlobalData::GetInstance()->camera()), mPosition(position), mLookAt(lookAt) {}

void BattleTutorialProcessSetCamera::onExecute() {
    if (mCamera) {
        mCamera->setPosition(mPosition.x, mPosition.y, mPosition.z, false);
        mCamera->lookAt(mLookAt.x, mLookAt.y, mLookAt.z);
    }
    Finish();
}

BattleTutorialProcessPivotCloseUp::BattleTutorialProcessPivotCloseUp(const Ref<Pivot3D>& node, double duration,
                                                                     double height, double extraDistance)
    : mCamera(GlobalData::GetInstance()->camera()), mNode(node), mDuration(duration), mHeight(height),
      mExtraDistance(extraDistance) {}

void BattleTutorialProcessPivotCloseUp::onExecute() {
    if (!mCamera || !mNode) {
        Finish();
        return;
    }
    mAnimating = true;
    mStartTime = DeltaTime::GetTime();
    mCamera->getPosition(mStartPosition, false);
    mCamera->getDir(CLOSE_UP_DIRECTION, false);
    // The camera supplies a direction but no look-at point, so one is made 50 units ahead to have
    // something to blend from.
    mStartLookAt.copy(mStartPosition).addEqual(CLOSE_UP_DIRECTION.scaleEqual(START_LOOK_AHEAD));
    mNode->getPosition(mEndLookAt, false);
    mEndLookAt.y += mHeight;
    mNode->getDir(CLOSE_UP_DIRECTION, false);
    // Ends in front of the node along its facing, level with the raised look-at point.
    mEndPosition.copy(mEndLookAt).addEqual(CLOSE_UP_DIRECTION.scaleEqual(CLOSE_DISTANCE + mExtraDistance));
}

void BattleTutorialProcessPivotCloseUp::Update(double time, double /*deltaTime*/) {
    if (!mAnimating) {
        return;
    }
    // A duration of 0 jumps straight to the end and avoids the division. With 500 ms, 250 ms after
    // the start gives t = 0.5.
    const double t = mDuration > 0 ? (time - mStartTime) / mDuration : 1;
    const double s = t >= 1 ? 1 : Utils::SmootherStep(0, 1, t);
    const auto blend = [s](double from, double to) {
        return from * (1 - s) + to * s;
    };
    mCamera->setPosition(blend(mStartPosition.x, mEndPosition.x), blend(mStartPosition.y, mEndPosition.y),
                         blend(mStartPosition.z, mEndPosition.z), false);
    mCamera->lookAt(blend(mStartLookAt.x, mEndLookAt.x), blend(mStartLookAt.y, mEndLookAt.y),
                    blend(mStartLookAt.z, mEndLookAt.z));
    if (t >= 1) {
        mAnimating = false;
        Finish();
    }
}

void BattleTutorialProcessPivotCloseUp::dispose() {
    BaseEnqueableProcess::dispose();
    // Stops `Update` before it could use the camera released below.
    mAnimating = false;
    mCamera = nullptr;
    mNode = nullptr;
}

}  // namespace tl
