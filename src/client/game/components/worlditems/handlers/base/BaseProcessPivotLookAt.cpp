/*
 * Turns a node towards a target by mixing two facing vectors. The subclass constructors store
 * either a node or a point; execution reduces both to a point and derives the end facing from it.
 * Each update then writes a mix of start and end facing to the node until the time runs out.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"

#include "client/app/DeltaTime.h"
#include "client/utils/Utils.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// Shared by every turning step: they run one frame at a time on the one thread.
Vec3 SOURCE_POSITION;
Vec3 BLENDED_FACING;

}  // namespace

BaseProcessPivotLookAt::BaseProcessPivotLookAt(const Ref<Pivot3D>& source, double duration)
    : mSource(source), mDuration(duration) {}

void BaseProcessPivotLookAt::SetTargetAsPivot(const Ref<Pivot3D>& target) {
    mTarget = target;
}

void BaseProcessPivotLookAt::SetTargetAsPivotAsPoint(double x, double y, double z) {
    mTargetPoint.init(x, y, z);
}

void BaseProcessPivotLookAt::onExecute() {
    // Scripts always give the source; without one the step holds its script, as it must not guess a node.
    if (!mSource) {
        return;
    }
    mAnimating = true;
    mStartTime = DeltaTime::GetTime();
    // A target node takes precedence: its current position overwrites any stored point.
    if (mTarget) {
        mTarget->getPosition(mTargetPoint, false);
    }
    mSource->getPosition(SOURCE_POSITION, false);
    // Height is left out so that the node ends up level. From a source at the origin, a target at
    // (3, 8, 4) gives (3, 0, 4), normalised to (0.6, 0, 0.8).
    mEndFacing.init(mTargetPoint.x - SOURCE_POSITION.x, 0, mTargetPoint.z - SOURCE_POSITION.z);
    mEndFacing.normalize(mEndFacing);
    mSource->getDir(mStartFacing, true);
}

void BaseProcessPivotLookAt::Update(double time, double /*deltaTime*/) {
    if (!mAnimating || !mSource) {
        return;
    }
    const double t = mDuration != 0 ? (time - mStartTime) / mDuration : 1;
    if (mDuration != 0 && t < 1) {
        const double s = Utils::SmootherStep(0, 1, t);
        // As the end facing has a y of 0, any tilt in the start facing fades out along the way.
        BLENDED_FACING.init(mStartFacing.x * (1 - s) + mEndFacing.x * s, mStartFacing.y * (1 - s) + mEndFacing.y * s,
                            mStartFacing.z * (1 - s) + mEndFacing.z * s);
        mSource->setOrientation(BLENDED_FACING);
        return;
    }
    // Reached when the time is up or the duration is zero; writing the end facing itself leaves no
    // remainder from the last blended frame.
    mSource->setOrientation(mEndFacing);
    // Cleared before finishing, so animating() already answers false to whatever Finish sets off.
    mAnimating = false;
    Finish();
}

void BaseProcessPivotLookAt::dispose() {
    BaseEnqueableProcess::dispose();
    mAnimating = false;
    mSource = nullptr;
    mTarget = nullptr;
}

BaseProcessPivotLookAtTarget::BaseProcessPivotLookAtTarget(const Ref<Pivot3D>& source, const Vec3& point,
                                                           double duration)
    : BaseProcessPivotLookAt(source, duration) {
    SetTargetAsPivotAsPoint(point.x, point.y, point.z);
}

BaseProcessPivotLookAtPivot::BaseProcessPivotLookAtPivot(const Ref<Pivot3D>& source, const Ref<Pivot3D>& target,
                                                         double duration)
    : BaseProcessPivotLookAt(source, duration) {
    SetTargetAsPivot(target);
}

}  // namespace tl
