#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BaseMeshParticleSpawner;
class GameObject;
class RobotAvatarBackflipAnimationBehavior;

/// A robot squashes and stretches with its vertical speed: taller while it falls, flatter when it stops, and
/// stretched through a backflip.
class RobotAvatarScaleBasedOnSpeedBehavior final : public Behavior {
public:
    static constexpr double SCALE_SPEED_DAMPEN = 0.93;
    static constexpr double SCALE_SPEED_EFFECT = 0.035;
    static constexpr double SCALE_DAMPEN = 0.88;
    static constexpr double BACKFLIP_SCALE = 3.3;
    static constexpr double UPDATE_SCALE_THRESHOLD = 0.1;
    static constexpr double MAX_DIFF = 120;
    static constexpr double FALL_SCALE_POWER = 0.3;
    static constexpr double FALL_SCALE_MULTIPLIER = 1.95;
    static constexpr double FALL_SCALE_LERP = 0.1;
    static constexpr double SCALE_SIZE_X_Z = 0.008;
    static constexpr double SCALE_SIZE_Y = 0.01;
    static constexpr double MIN_FACTOR = 0.2;

    RobotAvatarScaleBasedOnSpeedBehavior();

    double scaleValue() const { return mScaleValue; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDeactivated() override;

private:
    double verticalSpeed(double multiplier);

    double mPreviousSpeed = 0;
    double mScaleSpeed = 0;
    double mScaleValue = 0;
    double mLastApplied = 1;
    double mPreviousHeight = 0;
    bool mOwn = false;
    bool mLookedForBackflip = false;
    Weak<RobotAvatarBackflipAnimationBehavior> mBackflip;
};

/// The backflip of a second or later jump: the chassis makes one full turn in 465 ms about an axis across the
/// robot's movement, through a point inside its body.
class RobotAvatarBackflipAnimationBehavior final : public Behavior {
public:
    static constexpr double BACKFLIP_DURATION = 465;
    static constexpr double PIVOT_TO_CHASSIS_RATIO = 0.8;
    static constexpr double DIRECTION_THRESHOLD = 1;
    static constexpr double BASE_PIVOT_HEIGHT = 8.5;

    RobotAvatarBackflipAnimationBehavior();

    /// The own robot jumped again in the air.
    void DoBackflipOwnAvatar(double time = -1);
    /// The jump count of another player's position record; a new count above 1 flips.
    void DoBackflipRemote(int32_t jumpCount, double time = -1);
    /// Stops a flip at once.
    void Reset() override;
    void OnRemoved() override { Reset(); }

    bool pDoingBackflip = false;
    double pLastProgress = 0;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    void onRobotReady(const Ref<GameObject>& robot);
    void start(double time);
    void turnChassis(double degrees);

    double mStartTime = 0;
    double mPreviousAngle = 0;
    int32_t mPreviousRemoteJumpCount = 0;
    Vec3 mAxis = Vec3(1, 0, 0);
    Vec3 mPivot = Vec3(0, BASE_PIVOT_HEIGHT, 0);
    Vec3 mBasePivot = Vec3(0, BASE_PIVOT_HEIGHT, 0);
};

/// Smoke rises from a robot whose health has fallen below half, until it is healed or dies.
class RobotAvatarLowHealthEffectBehavior final : public Behavior {
public:
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_ACTIVE = 1;
    static constexpr int32_t SMOKE_PARTICLES = 20;
    static constexpr double SMOKE_RATIO = 0.5;
    static constexpr const char* SMOKE_VIEW_ID = "mesh.cloud";

    RobotAvatarLowHealthEffectBehavior();

    int32_t state() const { return mState; }
    bool smoking() const;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    void Reset() override;

private:
    Ref<BaseMeshParticleSpawner> mSmoke;
    int32_t mState = STATE_IDLE;
};

}  // namespace tl
