#pragma once

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;

/// A script step that glides the main camera straight ahead, along the way it faces when the step starts, at a
/// steady speed for a time, and ends then. It moves the camera in the late pass, after the scene has placed it.
class ProcessMoveForwardCamera final : public BaseEnqueableProcess {
public:
    /// World units a millisecond: a 6 s flight covers half the length of the plaza.
    static constexpr double SPEED_PER_MS = 0.1;

    explicit ProcessMoveForwardCamera(double duration);

    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void placeAt(double elapsed);

    Ref<CustomCamera3D> mCamera;
    double mDuration;
    double mElapsed = 0;
    bool mRunning = false;
    Vec3 mStart;
    Vec3 mForward;
};

}  // namespace tl
