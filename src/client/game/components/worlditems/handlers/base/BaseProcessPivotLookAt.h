#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class Pivot3D;

/// A script step that turns a node, over a time on the frame clock, to face a point or another node in the
/// horizontal plane. The target is sampled when the step starts; a target that moves meanwhile is not followed.
class BaseProcessPivotLookAt : public BaseEnqueableProcess {
public:
    static constexpr double DEFAULT_DURATION = 1200;

    BaseProcessPivotLookAt(const Ref<Pivot3D>& source, double duration);

    void Update(double time, double deltaTime) override;
    void dispose() override;

    bool animating() const { return mAnimating; }

protected:
    void onExecute() override;
    void SetTargetAsPivot(const Ref<Pivot3D>& target);
    void SetTargetAsPivotAsPoint(double x, double y, double z);

private:
    Ref<Pivot3D> mSource;
    Ref<Pivot3D> mTarget;
    double mDuration;
    Vec3 mTargetPoint;
    bool mAnimating = false;
    double mStartTime = 0;
    Vec3 mStartFacing;
    Vec3 mEndFacing;
};

/// Turns a node to face a point.
class BaseProcessPivotLookAtTarget final : public BaseProcessPivotLookAt {
public:
    BaseProcessPivotLookAtTarget(const Ref<Pivot3D>& source, const Vec3& point, double duration = DEFAULT_DURATION);
};

/// Turns a node to face another node, where that node stands when the step starts.
class BaseProcessPivotLookAtPivot final : public BaseProcessPivotLookAt {
public:
    BaseProcessPivotLookAtPivot(const Ref<Pivot3D>& source, const Ref<Pivot3D>& target,
                                double duration = DEFAULT_DURATION);
};

}  // namespace tl
