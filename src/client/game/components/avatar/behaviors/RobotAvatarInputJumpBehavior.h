#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class InputScheme;

/// Jumps the own robot on the jump input, up to its most jumps before it stands on the floor again; every jump
/// after the first in a row is a backflip.
class RobotAvatarInputJumpBehavior final : public Behavior {
public:
    static constexpr int32_t BASE_JUMP_POWER = 210;

    RobotAvatarInputJumpBehavior() : Behavior(BehaviorType::BEHAVIOR_JUMP) {}

    /// Spends the press and every jump, so none is possible until the robot stands with the input released.
    void consumeJump();
    /// Spends the press and gives all jumps back.
    void ResetJump();
    void setJumpPower(int32_t multiplier) { mBaseJumpPower = BASE_JUMP_POWER * multiplier; }
    /// The most jumps: the game's parameter plus the jumps of the robot's passive skills where powers work.
    static int32_t ComputeJumpCountMax(const class UserVehicleValueObject* vehicle, int32_t gameMode);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    bool tryJump(double time);

    int32_t mBaseJumpPower = BASE_JUMP_POWER;
    int32_t mJumpCountMax = 0;
    bool mIsJumping = false;
    Weak<InputScheme> mInputScheme;
};

/// Swimming upward while the robot's bottom is under water, switched on and off by the water level.
class RobotAvatarInputWaterJumpBehavior final : public Behavior {
public:
    /// Milliseconds in the water before the robot can swim upward, unless it touches the floor.
    static constexpr double MIN_TIME = 1000;
    static constexpr double RISE_SPEED = 40;
    static constexpr double RELEASE_SPEED = 20;
    /// The lock reason of the water, which holds it off at first.
    static constexpr int32_t WATER_REASON = 4;

    RobotAvatarInputWaterJumpBehavior();

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDeactivated() override { mElapsed = 0; }
    void OnDispose() override;

private:
    double mElapsed = 0;
    bool mWasJumping = false;
    Weak<InputScheme> mInputScheme;
};

}  // namespace tl
