#pragma once

#include <cstdint>

#include "base/math/Quat.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatarCheckVoxelBelowBehavior;
class RobotAvatarWorldSpeedBundle;

/// Launches the own robot from jump blocks under its corners: straight up by the block's "force", and sideways
/// too off a wedge, towards the wedge's low side.
class RobotAvatarJumpVoxelBehavior final : public Behavior {
public:
    static constexpr double DEFAULT_FORCE = 370;
    static constexpr double MIN_EFFECT_DELAY = 250;
    static constexpr double UNDERWATER_FORCE = 0.2;
    static const Quat QUAT_DEFAULT;
    static const Quat QUAT_1;
    static const Quat QUAT_2;
    static const Quat QUAT_3;
    static const Quat QUAT_4;

    RobotAvatarJumpVoxelBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_JUMP) {}

    /// The launch's sound and a squash of the robot sized by force / 370, at most once per 250 ms.
    void ShowEffect(int32_t force, const Quat& quat);
    int32_t effectsShown() const { return mEffectsShown; }

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    Weak<RobotAvatarWorldSpeedBundle> mSpeedBundle;
    double mLastEffectTime = -99999;
    int32_t mEffectsShown = 0;
};

/// The look of a jump block's launch: the robot squashes, stretches and settles over a short while, tilted
/// towards the throw.
class RobotAvatarJumpVoxelEffectBehavior final : public Behavior {
public:
    static constexpr double DURATION = 300;
    static constexpr double SQUASH = 0.3;

    RobotAvatarJumpVoxelEffectBehavior(double size, const Quat& tilt);

    double size() const { return mSize; }
    const Quat& tilt() const { return mTilt; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    double mSize;
    Quat mTilt;
    double mElapsed = 0;
};

/// While the own robot stands on confusion blocks and for 3000 ms after, its input is reversed, with a sound and
/// two rings of stars turning over its head.
class RobotAvatarConfusionBehavior final : public Behavior {
public:
    static constexpr const char* CONFUSION_NAME = "confused_stars_01";
    static constexpr const char* CONFUSION_MESH_NAME = "mesh.confused_stars_01";
    static constexpr double COOLDOWN_TIME = 3000;
    static constexpr double START_DELAY_TIME = 150;

    RobotAvatarConfusionBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_CONFUSION) {}

    bool IsConfused() const;

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void confuse(double now);
    void endConfusion();
    void showStars();
    void hideStars();
    /// Once both star models are in, they fade with the robot as soon as it is ready.
    void onStarsLoaded();
    void fadeStarsWithRobot(Ref<GameObject> robot);
    void stopWaitingForTheStars();

    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    bool mOnBlock = false;
    bool mPreStart = false;
    double mPreStartTime = 0;
    bool mConfused = false;
    double mStartTime = 0;
    Ref<class DynamicMesh> mClockwise;
    Ref<class DynamicMesh> mCounterClockwise;
    double mClockwiseAngle = 0;
    double mCounterClockwiseAngle = 0;
    /// The stars were handed to the robot's fading.
    bool mStarsFade = false;
};

/// Gives the robot's node the product of its scale factors whenever they change.
class RobotAvatarScaleBehavior final : public Behavior {
public:
    RobotAvatarScaleBehavior() : Behavior(BehaviorType::BEHAVIOR_ROBOT_SCALE) {}

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    double mX = 1;
    double mY = 1;
    double mZ = 1;
};

}  // namespace tl
