#pragma once

#include <array>
#include <cstdint>

namespace tl {

/// Factors kept by key whose product is read as one: each key holds one factor, a missing key counts as 1.
template <int32_t Keys>
class KeyedFactors {
public:
    /// Sets the key's factor and returns the new product; keys outside the table are ignored.
    double Set(int32_t key, double value) {
        if (key >= 0 && key < Keys) {
            mFactors[key] = value;
        }
        return Product();
    }
    double Remove(int32_t key) { return Set(key, 1); }
    double Product() const {
        double product = 1;
        for (double factor : mFactors) {
            product *= factor;
        }
        return product;
    }

private:
    std::array<double, Keys> mFactors = [] {
        std::array<double, Keys> ones{};
        ones.fill(1);
        return ones;
    }();
};

/// What a robot's movement behaviours share within and across frames.
struct RobotAvatarMovementData {
    static constexpr int32_t MULTIPLIER_FLATTEN = 0;
    static constexpr int32_t MULTIPLIER_SIZE_GADGET = 1;
    static constexpr int32_t MULTIPLIER_UNDERWATER = 2;
    static constexpr int32_t MULTIPLIER_BEAR_TRAP = 3;
    static constexpr int32_t MULTIPLIER_SOCIAL_ITEM = 4;
    static constexpr int32_t MULTIPLIER_PROPULSION = 5;
    static constexpr int32_t MULTIPLIER_KEYS = 8;

    void SetMovementMultiplier(int32_t key, double value) { pMovementMultiplier = mMovement.Set(key, value); }
    void RemoveMovementMultiplier(int32_t key) { pMovementMultiplier = mMovement.Remove(key); }
    void SetJumpMultiplier(int32_t key, double value) { pJumpMultiplier = mJump.Set(key, value); }
    void RemoveJumpMultiplier(int32_t key) { pJumpMultiplier = mJump.Remove(key); }

    double pForwardSpeed = 0;
    double pStrafeSpeed = 0;
    double pRotationSpeed = 0;
    double pVelocityLastFrameY = 0;
    /// The speed that the world gives the robot (conveyors, pushes), applied every frame.
    double pCurrentGlobalSpeedX = 0;
    double pCurrentGlobalSpeedY = 0;
    double pCurrentGlobalSpeedZ = 0;
    double pTractionMultiplier = 1;
    /// The product of the movement multipliers by key.
    double pMovementMultiplier = 1;
    /// The product of the jump multipliers by key.
    double pJumpMultiplier = 1;
    bool pJumpedThisFrame = false;
    bool pAutoJumped = false;
    bool pClimbingStairs = false;
    bool pTopUnderWater = false;
    bool pBottomUnderWater = false;
    bool pHasAppliedAnImpulse = false;
    /// Floor contact this frame and the frame before.
    bool pOnFloor = true;
    bool pWasOnFloor = true;
    /// Set while the robot shows a jump.
    bool pIsJumpingServerFlag = false;
    /// Jumps made since the robot last stood on the floor.
    int32_t JumpCount = 0;

private:
    KeyedFactors<MULTIPLIER_KEYS> mMovement;
    KeyedFactors<MULTIPLIER_KEYS> mJump;
};

/// The factors on a robot's gravity by what causes them.
struct RobotAvatarGravityData {
    static constexpr int32_t GRAVITY_TYPE_DEFAULT = 0;
    static constexpr int32_t GRAVITY_TYPE_MAGNET = 1;
    static constexpr int32_t GRAVITY_TYPE_DISC = 2;
    static constexpr int32_t GRAVITY_TYPE_WATER = 3;
    static constexpr int32_t GRAVITY_TYPE_TIMED_MODIFIER = 4;
    static constexpr int32_t GRAVITY_TYPES = 5;

    void SetGravityMultiplier(int32_t type, double value) { CombinedGravityMultiplier = mFactors.Set(type, value); }

    /// The product of the five.
    double CombinedGravityMultiplier = 1;

private:
    KeyedFactors<GRAVITY_TYPES> mFactors;
};

/// The keyed factors of a robot's size: constant ones (its build, a dance pose) and dynamic ones (a squash on
/// landing); the robot's scale is the product of all.
struct RobotAvatarScaleData {
    static constexpr int32_t CONSTANT_DEFAULT = 0;
    static constexpr int32_t CONSTANT_SIZE_GADGET = 1;
    static constexpr int32_t CONSTANT_DANCE = 2;
    static constexpr int32_t DYNAMIC_FLATTEN = 0;
    static constexpr int32_t DYNAMIC_SPEED = 1;
    static constexpr int32_t DYNAMIC_DANCE = 3;
    static constexpr int32_t KEYS = 8;

    void ChangeConstantScale(int32_t key, double x, double y, double z);
    void RemoveConstantScale(int32_t key) { ChangeConstantScale(key, 1, 1, 1); }
    void ChangeDynamicScale(int32_t key, double x, double y, double z);
    void RemoveDynamicScale(int32_t key) { ChangeDynamicScale(key, 1, 1, 1); }
    /// The robot's scale on each axis.
    double ScaleX() const { return mConstantX.Product() * mDynamicX.Product(); }
    double ScaleY() const { return pConstantScaleY * mDynamicY.Product(); }
    double ScaleZ() const { return mConstantZ.Product() * mDynamicZ.Product(); }
    /// Raised by every change; the scale behaviour clears it once it has applied the scale.
    bool pChanged = false;

    /// The product of the constant factors on y.
    double pConstantScaleY = 1;

private:
    KeyedFactors<KEYS> mConstantX;
    KeyedFactors<KEYS> mConstantY;
    KeyedFactors<KEYS> mConstantZ;
    KeyedFactors<KEYS> mDynamicX;
    KeyedFactors<KEYS> mDynamicY;
    KeyedFactors<KEYS> mDynamicZ;
};

inline void RobotAvatarScaleData::ChangeConstantScale(int32_t key, double x, double y, double z) {
    mConstantX.Set(key, x);
    pConstantScaleY = mConstantY.Set(key, y);
    mConstantZ.Set(key, z);
    pChanged = true;
}

inline void RobotAvatarScaleData::ChangeDynamicScale(int32_t key, double x, double y, double z) {
    mDynamicX.Set(key, x);
    mDynamicY.Set(key, y);
    mDynamicZ.Set(key, z);
    pChanged = true;
}

}  // namespace tl
