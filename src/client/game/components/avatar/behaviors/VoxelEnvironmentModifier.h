#pragma once

namespace tl {

/// How the ground under the own robot handles: the factor applied once a frame to the robot's running velocity
/// (1 keeps it) and the factor on the push of its input.
struct VoxelEnvironmentModifier {
    static constexpr double GROUND_DAMPENING = 0.9;
    static constexpr double GROUND_POWER = 10;
    static constexpr double ICE_DAMPENING = 0.99;
    static constexpr double ICE_POWER = 1;
    static constexpr double STICKY_DAMPENING = 0.7;
    static constexpr double STICKY_POWER = 6;

    double pCurrentDampening = GROUND_DAMPENING;
    double pCurrentPower = GROUND_POWER;
    bool pIsOnIce = false;
};

}  // namespace tl
