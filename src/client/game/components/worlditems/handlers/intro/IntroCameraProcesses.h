#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;

/// Turns the main camera in place, in the late pass, to look at a point over a time.
class IntroProcessCameraLookAt final : public BaseEnqueableProcess {
public:
    static constexpr double START_LOOK_AT_OFFSET_FORWARDS = 50;

    /// The point is the caller's own vector, read at the start.
    IntroProcessCameraLookAt(const Vec3& point, double duration);

    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<CustomCamera3D> mCamera;
    const Vec3* mTarget;
    double mDuration;
    bool mAnimating = false;
    double mStartTime = 0;
    Vec3 mStartLookAt;
    Vec3 mEndLookAt;
};

/// Places the main camera at once in an orbit around a target: at a distance from the target towards a look-at
/// point, swung by a pitch and a yaw about the target, then turned in place by its own pitch and yaw.
class IntroProcessCameraSetup final : public BaseEnqueableProcess {
public:
    /// The points are the caller's own vectors, read at the start; angles are in degrees.
    IntroProcessCameraSetup(const Vec3& target, const Vec3& lookAt, double offsetYaw, double offsetPitch,
                            double offsetDistance, double cameraYaw, double cameraPitch);

protected:
    void onExecute() override;

private:
    Ref<CustomCamera3D> mCamera;
    const Vec3* mTarget;
    const Vec3* mLookAt;
    double mOffsetYaw;
    double mOffsetPitch;
    double mOffsetDistance;
    double mCameraYaw;
    double mCameraPitch;
};

}  // namespace tl
