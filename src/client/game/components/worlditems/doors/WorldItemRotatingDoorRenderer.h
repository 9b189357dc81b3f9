#pragma once

#include "base/Ref.h"

namespace tl {

class Pivot3D;

/// Turns a door's leaf about its hinge node: a quarter turn open, back to rest closed, at a steady pace.
class WorldItemRotatingDoorRenderer final : public virtual Object {
public:
    /// Degrees of the open door, and how fast it swings, in degrees per millisecond.
    static constexpr double OPEN_ANGLE = 90;
    static constexpr double SWING_SPEED = 0.3;

    explicit WorldItemRotatingDoorRenderer(const Ref<Pivot3D>& hinge);

    /// Notes the hinge's rest angle; the door starts closed.
    void enable();
    /// Swings the door open.
    void activate();
    /// Swings it closed.
    void deactivate();
    /// Moves the leaf towards its aim for one frame.
    void update(double deltaTime);
    void dispose();

    double angle() const { return mAngle; }

private:
    void applyAngle();

    Ref<Pivot3D> mHinge;
    double mRestYaw = 0;
    double mAngle = 0;
    double mTargetAngle = 0;
    bool mEnabled = false;
};

}  // namespace tl
