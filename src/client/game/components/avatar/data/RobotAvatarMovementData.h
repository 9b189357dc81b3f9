#pragma once

#include <cstdint>
#include <vector>

namespace tl {

/// What a robot's behaviours share of its motion this frame: the speeds it moves and turns with, its jumps, floor
/// and water flags, and the products of the factors that several effects set on its running and jumping, each
/// under its own key.
class RobotAvatarMovementData final {
public:
    static constexpr int32_t MULTIPLIER_FLATTEN = 0;
    static constexpr int32_t MULTIPLIER_SIZE_GADGET = 1;
    static constexpr int32_t MULTIPLIER_UNDERWATER = 2;
    static constexpr int32_t MULTIPLIER_BEAR_TRAP = 3;
    static constexpr int32_t MULTIPLIER_SOCIAL_ITEM = 4;
    static constexpr int32_t MULTIPLIER_PROPULSION = 5;
    static constexpr int32_t MULTIPLIER_SPEED_POWER_UP = 6;

    /// A key never set counts as 1; the multipliers are the products of all keys.
    void SetMovementMultiplier(int32_t key, double value);
    void RemoveMovementMultiplier(int32_t key);
    void SetJumpMultiplier(int32_t key, double value);
    void RemoveJumpMultiplier(int32_t key);
    int32_t jumpCount() const { return JumpCount; }
    void Dispose();

    /// Negative backwards.
    double pForwardSpeed = 0;
    double pStrafeSpeed = 0;
    double pRotationSpeed = 0;
    /// The position sender sends the jump count only while this is set.
    bool pIsJumpingServerFlag = false;
    bool pIsFlying = false;
    double pVelocityLastFrameY = 0;
    bool pJumpedThisFrame = false;
    bool pAutoJumped = false;
    bool pClimbingStairs = false;
    bool pOnFloor = true;
    bool pWasOnFloor = true;
    bool pCollidedWithCeiling = false;
    bool pOnMagnet = false;
    /// The robot's position plus 16 is at or below the water level.
    bool pTopUnderWater = false;
    bool pBottomUnderWater = false;
    bool pHasAppliedAnImpulse = false;
    double pLastRegularAutoJumpTime = -9999;
    /// A velocity that the world imposes; applied as an impulse each frame while any part is not 0.
    double pCurrentGlobalSpeedX = 0;
    double pCurrentGlobalSpeedY = 0;
    double pCurrentGlobalSpeedZ = 0;
    double pTractionMultiplier = 1;
    double pMovementMultiplier = 1;
    double pJumpMultiplier = 1;
    /// Jumps made since the robot last stood on the floor.
    int32_t JumpCount = 0;

private:
    static double setFactor(std::vector<double>& factors, int32_t key, double value);
    static double removeFactor(std::vector<double>& factors, int32_t key);
    static double productOf(const std::vector<double>& factors);

    std::vector<double> mMovementFactors;
    std::vector<double> mJumpFactors;
};

}  // namespace tl
