#pragma once

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

/// A trampoline that bounces a falling robot back up, a little higher than it came unless it came very fast.
class TrampolineWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr double COLLIDER_WIDTH = 15;
    static constexpr double COLLIDER_HEIGHT = 2;
    static constexpr double COLLIDER_DEPTH = 15;
    /// A robot falls when its vertical speed was this or lower in the previous frame.
    static constexpr double FALLING_SPEED = -2;
    static constexpr double BOUNCE = 1.25;
    /// Above this fall speed the bounce gives back less than it took.
    static constexpr double FAST_FALL = 1500;
    static constexpr double FAST_BOUNCE = 0.95;

    TrampolineWorldItemBehavior();

    /// The upward speed that a robot falling at `fallSpeed` (negative) leaves with; 0 for no bounce.
    static double BounceFor(double fallSpeed);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    Ref<BoxCollider> mCollider;
    Weak<RobotAvatar> mRobot;
};

}  // namespace tl
