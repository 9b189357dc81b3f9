#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

/// A speed power-up taken by a robot: its movement is multiplied for the power-up's duration. Another one taken
/// meanwhile starts the time again.
class RobotAvatarSpeedBoostBehavior final : public RenewableBehavior {
public:
    RobotAvatarSpeedBoostBehavior(double multiplier, double durationMs);

    void CopyFrom(const Ref<Behavior>& behavior) override;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    double mMultiplier;
    double mRemainingMs;
};

/// A health power-up taken by a robot: its health rises by the power-up's amount a second, up to its maximum, for
/// the power-up's duration. Another one taken meanwhile starts the time again.
class RobotAvatarHealthBoostBehavior final : public RenewableBehavior {
public:
    RobotAvatarHealthBoostBehavior(double healthPerSecond, double durationMs);

    void CopyFrom(const Ref<Behavior>& behavior) override;

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    double mHealthPerSecond;
    double mRemainingMs;
};

}  // namespace tl
