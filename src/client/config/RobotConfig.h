#pragma once

#include <limits>

#include "base/Object.h"

namespace tl {

/// Two movement parameters of the robot avatar, filled from the game parameters; NaN while they are not given.
class RobotConfig final : public virtual Object {
public:
    /// The own robot's acceleration is this times its "Speed" stat times 0.01.
    double pBaseAcceleration = std::numeric_limits<double>::quiet_NaN();
    /// Applied to the forward speed and to the speed limit while the robot moves backwards.
    double pBaseBackDeceleration = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tl
