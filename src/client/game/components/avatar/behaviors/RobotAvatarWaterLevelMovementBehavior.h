#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class Arena;
class IParticleRenderer;
class RobotAvatar;

/// Decides each frame whether a robot's bottom and top are under the world's water and whether it touches the
/// surface, and reacts to each change: slower running and animation, light gravity, swimming in place of jumps,
/// no stepping while submerged, a damped fall on entering, bubbles, splashes and ripples with their sounds.
class RobotAvatarWaterLevelMovementBehavior final : public Behavior {
public:
    static constexpr int32_t WATER_REASON = 4;
    static constexpr double UNDERWATER_MOVEMENT = 0.5;
    static constexpr double UNDERWATER_GRAVITY = 0.05;
    static constexpr double UNDERWATER_ANIMATION = 0.5;
    static constexpr double ROBOT_HEIGHT = 16;
    static constexpr double BIG_SPLASH_SPEED = -200;
    static constexpr double ENTRY_DAMPING = 0.1;
    static constexpr double RIPPLE_SPACING_SQUARED = 64;

    RobotAvatarWaterLevelMovementBehavior() : Behavior(BehaviorType::BEHAVIOR_WATER_LEVEL_MOVEMENT) {}

protected:
    void OnLateInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void resetWithoutWater(RobotAvatar& robot);
    void topChanged(RobotAvatar& robot, bool under);
    void bottomChanged(RobotAvatar& robot, bool under, double level);
    void applyUnderwater(RobotAvatar& robot, bool under);
    void leaveRipples(RobotAvatar& robot, double level, bool firstContact);
    void switchBehavior(int32_t type, bool active);
    void removeBubbles();

    Weak<Arena> mArena;
    Weak<Behavior> mGravity;
    Weak<Behavior> mMovement;
    Weak<Behavior> mJump;
    Weak<Behavior> mWaterJump;
    Weak<Behavior> mStair;
    bool mTopUnderWater = false;
    bool mBottomUnderWater = false;
    bool mIsTouchingSurface = false;
    double mPrevTrianglePosX = -1;
    double mPrevTrianglePosZ = -1;
    Ref<IParticleRenderer> mEmitter;
    bool mFirstTime = true;
    bool mHasBeenReset = false;
};

}  // namespace tl
