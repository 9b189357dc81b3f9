#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class InputScheme;
class RobotAvatarEnvironmentVoxelBehavior;

/// Turns the own robot's input into a horizontal running velocity of its own, pushed towards the input, harder
/// against the motion, damped by the ground, capped, and written every frame into the body's horizontal velocity,
/// with the world's pushes on top.
class RobotAvatarInputMovementBehavior final : public Behavior {
public:
    static constexpr double MAX_VELOCITY = 1500;
    static constexpr double MOVEMENT_MIN_DOT_FACTOR = 1;
    static constexpr double MOVEMENT_MAX_DOT_FACTOR = 2.5;
    static constexpr double MIN_MAX_SPEED_MULTIPLIER = 1;
    static constexpr double MAX_MAX_SPEED_MULTIPLIER = 1.625;
    static constexpr double MAX_SPEED_MULTIPLIER_INCREMENT_RATE = 0.98;
    static constexpr double MAX_SPEED_MULTIPLIER_DECREMENT_RATE = 0.75;

    RobotAvatarInputMovementBehavior() : Behavior(BehaviorType::BEHAVIOR_INPUT) {}

    /// While confused both input axes are reversed.
    void SetConfused(bool value) { mConfused = value; }
    bool isConfused() const { return mConfused; }
    /// Bounds the larger horizontal component of the body's velocity.
    void ClampSpeed();
    /// Adds the world's speed to the body as an impulse.
    void AddWorldEffects();
    /// Stops the running velocity.
    void Reset() override;

protected:
    void OnInitialize() override;
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDeactivated() override { Reset(); }
    void OnDispose() override;

private:
    void ApplySpeedChange(double heading);
    void AdjustMaxSpeedMultiplier(double facingDot);
    /// `current` moved toward `target` by the share 1 - rate^frames of the gap: the same pace at any frame length.
    static double Damp(double current, double target, double rate, double frames);

    double mAccel = 0;
    double mBackDecel = 1;
    double mStrafeSpeedModifier = 1;
    double mDiagonalSpeedModifier = 1;
    bool mIsMobile = false;
    Weak<InputScheme> mInputScheme;
    Weak<RobotAvatarEnvironmentVoxelBehavior> mEnvironment;
    double mForward = 0;
    double mStrafe = 0;
    double rotationVar = 0;
    Vec3 mRunningVelocity;
    double mMaxSpeedMultiplier = 1;
    bool mConfused = false;
    bool mCoasting = false;  // let go, and still rolling on
};

/// Turns the own robot about its vertical axis by the input's horizontal camera value.
class RobotAvatarRotationBehavior final : public Behavior {
public:
    RobotAvatarRotationBehavior() : Behavior(BehaviorType::BEHAVIOR_PLATER_ROTATION) {}

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<InputScheme> mInputScheme;
    bool mIsMobile = false;
    double mHorizontalCamera = 0;
};

}  // namespace tl
