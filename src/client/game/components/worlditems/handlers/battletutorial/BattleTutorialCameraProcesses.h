#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;
class Pivot3D;

/// A script step that cuts the main camera to a position looking at a point, and finishes in the same call.
class BattleTutorialProcessSetCamera final : public BaseEnqueableProcess {
public:
    BattleTutorialProcessSetCamera(const Vec3& position, const Vec3& lookAt);

protected:
    void onExecute() override;

private:
    Ref<CustomCamera3D> mCamera;
    Vec3 mPosition;
    Vec3 mLookAt;
};

/// A script step that brings the camera, over its duration, to a close view of a node's face: it looks at the
/// node raised by `height` from `CLOSE_DISTANCE + extraDistance` in front of it. The node is sampled at the start.
class BattleTutorialProcessPivotCloseUp final : public BaseEnqueableProcess {
public:
    /// How far in front of the node the camera stops when no extra distance is asked for.
    static constexpr double CLOSE_DISTANCE = 40;

    BattleTutorialProcessPivotCloseUp(const Ref<Pivot3D>& node, double duration, double height,
                                      double extraDistance = 0);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<CustomCamera3D> mCamera;
    Ref<Pivot3D> mNode;
    double mDuration;
    double mHeight;
    double mExtraDistance;
    bool mAnimating = false;
    double mStartTime = 0;
    Vec3 mStartPosition;
    Vec3 mStartLookAt;
    Vec3 mEndPosition;
    Vec3 mEndLookAt;
};

}  // namespace tl
