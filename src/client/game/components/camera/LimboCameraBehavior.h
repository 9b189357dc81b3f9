#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CustomCamera3D;

/// The view of a round in limbo: from high above a point of the world, slowly turning about it.
class LimboCameraBehavior final : public Behavior {
public:
    static constexpr double DISTANCE = 500;
    /// Radians added per update, whatever the frame time.
    static constexpr double RAD_VEL = 0.001;

    LimboCameraBehavior(double x, double y, double z);

    double angle() const { return mAngle; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Vec3 mCentre;
    double mAngle = 0;
    Ref<CustomCamera3D> mCamera;
};

}  // namespace tl
