#pragma once

#include <string>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class DynamicMesh;

/// A robot rides a flying disc: the disc turns under its wheels, and its gravity is light, so that it floats up on
/// a jump and glides down. The robot's pet watches for this behaviour and rides along on a disc of its own.
class RobotAvatarFlyingBaseBehavior : public Behavior {
public:
    static constexpr const char* DISC_MODEL = "mesh.flying_disc";
    /// The robot's gravity is this share of the normal one while it rides.
    static constexpr double DISC_GRAVITY = 0.35;
    /// How high the disc's top stands over the robot's feet, so that its wheels sink a little into it and the rim
    /// shows round them, and how fast it turns (degrees a millisecond).
    static constexpr double DISC_TOP = 2;
    static constexpr double DISC_TURN_PER_MS = 0.18;

    RobotAvatarFlyingBaseBehavior();

    const Ref<DynamicMesh>& disc() const { return mDisc; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void setGravity(double multiplier);

    Ref<DynamicMesh> mDisc;
};

}  // namespace tl
