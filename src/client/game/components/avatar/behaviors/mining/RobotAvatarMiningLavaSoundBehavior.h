#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class Sound3D;

/// The own robot hears the lava bubble when it comes near it: a loop from the lava's surface under the robot, which
/// swells as the robot digs down to the lava or the lava rises to it, and stops once the robot is far above it.
class RobotAvatarMiningLavaSoundBehavior final : public Behavior {
public:
    /// How far above the lava, in world units, the robot begins to hear it (ten cells).
    static constexpr double HEARING_DISTANCE = 160;
    /// Beyond this the loop stops; the margin keeps a robot hopping at the edge from starting it again and again.
    static constexpr double SILENCE_DISTANCE = 192;

    RobotAvatarMiningLavaSoundBehavior();

    /// Whether a robot at this height hears lava at that height, given whether it heard it until now.
    static bool HearsLava(double robotY, double lavaY, bool hearing);

    bool hearing() const { return static_cast<bool>(mSound); }

protected:
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void stop();

    Ref<Sound3D> mSound;
};

}  // namespace tl
