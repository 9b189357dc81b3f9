#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

/// A timed change of the robot's gravity: while `pDelay` lasts, the robot's gravity is scaled by the multiplier
/// last applied; when it runs out the gravity is back to normal and the behaviour leaves the robot, so that a later
/// effect makes a new one. It holds at least as long as someone applies it every frame.
class RobotAvatarGravityMultiplierBehavior final : public Behavior {
public:
    explicit RobotAvatarGravityMultiplierBehavior(double durationMs);

    /// Scales the robot's gravity from now on, until the delay runs out.
    void Apply(double multiplier);

    /// The time in ms that the effect still lasts.
    double pDelay = 0;

protected:
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void setMultiplier(double multiplier);

    /// Whether `Apply` came since the last update: an effect refreshed every frame holds even when its delay is
    /// shorter than a frame.
    bool mRefreshed = false;
};

}  // namespace tl
