#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

/// Holds the editor camera near the content: a camera that leaves an upright cylinder around the centre is pulled
/// back elastically, its lock point with it, and glides on with a damped velocity once inside again.
class SphereClampCameraBehavior final : public Behavior {
public:
    static constexpr double ELASTICITY = 0.08;
    static constexpr double FRICTION = 0.9;
    static constexpr double ZERO_LENGTH_BUFFER = 0.1;
    static constexpr double ZERO_LENGTH_BUFFER_SQUARED = ZERO_LENGTH_BUFFER * ZERO_LENGTH_BUFFER;

    /// The lock point and the centre are shared with the editor; the centre's height is overwritten each update.
    SphereClampCameraBehavior(Ref<CameraLockPoint> lockPoint, Ref<CameraLockPoint> center, double allowedDistance);

    const Vec3& velocity() const { return mVelocity; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    Ref<CameraLockPoint> mLockPoint;
    Ref<CameraLockPoint> mCenter;
    double mAllowedDistance;
    Vec3 mVelocity;
};

}  // namespace tl
