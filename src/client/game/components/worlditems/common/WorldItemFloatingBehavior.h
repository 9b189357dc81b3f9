#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class Pivot3D;

/// Makes a placed item's model bob up and down and spin about its vertical axis, following the frame time.
class WorldItemFloatingBehavior final : public Behavior {
public:
    explicit WorldItemFloatingBehavior(double bobDistance = 1, double bobSpeed = 1, double rotateSpeed = 1);

    /// Factors of the defaults: 1.5 units of bob, 0.0025 radians and 0.0125 degrees per millisecond.
    void SetFloatingSpeeds(double bobDistance, double bobSpeed, double rotateSpeed);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<Pivot3D> mDynamicMesh;
    double mBobDistance = 0;
    double mBobSpeed = 0;
    double mRotateSpeed = 0;
};

}  // namespace tl
