#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomCamera3D;

/// A script step that flies the main camera to a position and a look-at point, easing all six coordinates
/// quadratically in and out over its duration. Build it in one expression:
/// `New<BaseProcessMoveCamera>(1500)->AsNumbers(x, y, z, lookX, lookY, lookZ)`.
class BaseProcessMoveCamera final : public BaseEnqueableProcess {
public:
    /// How far ahead of the camera the start look-at point lies.
    static constexpr double START_LOOK_AHEAD = 100;

    explicit BaseProcessMoveCamera(int32_t duration);

    Ref<BaseProcessMoveCamera> AsNumbers(double x, double y, double z, double lookAtX, double lookAtY, double lookAtZ);
    Ref<BaseProcessMoveCamera> AsVectors(const Vec3& position, const Vec3& lookAt);

    /// Keeps placing the camera at its end pose after finishing, for as long as a bundle still hands it updates:
    /// the camera it holds is the scene's main camera, so finishing does not let it go.
    void Update(double time, double deltaTime) override;

protected:
    void onExecute() override;

private:
    Ref<CustomCamera3D> mCamera;
    Vec3 mEndPosition;
    Vec3 mEndLookAt;
    int32_t mDuration;
    double mStartTime = -1;
    Vec3 mStartPosition;
    Vec3 mStartLookAt;
    bool mStarted = false;
};

}  // namespace tl
