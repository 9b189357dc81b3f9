#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class CustomPhysics;
class RobotAvatar;

/// Steps the game's physics world once a frame, with sub-steps enough for the own robot's speed and an allowed
/// overlap that grows when the frame rate falls.
class SmartPhysicsSolver final : public virtual Object {
public:
    static constexpr int32_t DEFAULT_SUB_STEPS = 5;
    static constexpr int32_t ITERATIONS = 3;
    /// A frame this long or longer is simulated as one normal frame, not caught up.
    static constexpr int32_t LONG_FRAME_MS = 100;
    static constexpr int32_t NORMAL_FRAME_MS = 16;
    /// One more sub-step for every this many units a second of the robot's fastest axis.
    static constexpr double SPEED_PER_EXTRA_SUB_STEP = 100;
    static constexpr double LOW_FRAME_RATE = 20;
    static constexpr double LOW_RATE_OVERLAP = 0.75;
    static constexpr double LOW_RATE_OVERLAP_PER_FPS = 0.035;
    static constexpr double NORMAL_OVERLAP = 0.025;

    SmartPhysicsSolver(Ref<CustomPhysics> physics, Ref<RobotAvatar> robot);

    /// The milliseconds for which the world is stepped in a frame of `deltaTime`: a long frame counts as a normal
    /// one. What acts on the own robot's body by the frame's time (its gravity, its step up) counts the same time,
    /// or a long frame would pull it down six times as far as it lets it move.
    static double SteppedMs(double deltaTime);

    /// One frame of `deltaTime` milliseconds, of which the fraction is dropped.
    void Update(double deltaTime);

private:
    double fastestRobotAxis();

    Ref<CustomPhysics> mPhysics;
    Weak<RobotAvatar> mRobot;
    int32_t mSteps = DEFAULT_SUB_STEPS;
    Vec3 mVelocity;
    Vec3 mAbsoluteVelocity;
};

}  // namespace tl
