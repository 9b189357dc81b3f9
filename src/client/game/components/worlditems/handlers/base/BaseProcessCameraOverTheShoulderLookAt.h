#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;
class Pivot3D;
class RobotAvatar;

/// A script step that brings the camera, in the late pass, behind the own robot's right shoulder looking at a point
/// or a node. The end pose is worked out once at the start.
class BaseProcessCameraOverTheShoulderLookAt : public BaseEnqueableProcess {
public:
    static constexpr double END_LOOK_AT_OFFSET_FORWARDS = 10;
    static constexpr double END_LOOK_AT_OFFSET_Y = 12;
    static constexpr double END_POSITION_OFFSET_BACKWARDS = 38;
    static constexpr double END_POSITION_OFFSET_RIGHT = 22;
    static constexpr double END_POSITION_OFFSET_Y = 20;
    static constexpr double START_LOOK_AT_OFFSET_FORWARDS = 50;
    static constexpr double DEFAULT_DURATION = 1200;

    explicit BaseProcessCameraOverTheShoulderLookAt(double duration);

    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;
    void SetTargetAsPivot(const Ref<Pivot3D>& target);
    void SetTargetAsPivotAsPoint(double x, double y, double z);

private:
    void computeEndPose();

    Ref<CustomCamera3D> mCamera;
    Ref<RobotAvatar> mRobot;
    Ref<Pivot3D> mTarget;
    Vec3 mTargetPoint;
    bool mAnimating = false;
    double mStartTime = 0;
    double mDuration;
    Vec3 mEndLookAt;
    Vec3 mEndPosition;
    Vec3 mStartLookAt;
    Vec3 mStartPosition;
};

/// Looks over the shoulder at a point.
class BaseProcessCameraOverTheShoulderLookAtTarget final : public BaseProcessCameraOverTheShoulderLookAt {
public:
    explicit BaseProcessCameraOverTheShoulderLookAtTarget(const Vec3& point, double duration = DEFAULT_DURATION);
};

/// Looks over the shoulder at a node, a little ahead of it along its facing.
class BaseProcessCameraOverTheShoulderLookAtPivot final : public BaseProcessCameraOverTheShoulderLookAt {
public:
    explicit BaseProcessCameraOverTheShoulderLookAtPivot(const Ref<Pivot3D>& target,
                                                         double duration = DEFAULT_DURATION);
};

}  // namespace tl
