#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CameraShakeBehavior;
class DynamicMesh;
class FloorCircleMesh;
class HordeScene;
class HordeWaveEnemy;
class Physics3D;
class RobotAvatar;
class RobotAvatarApplyForceBehavior;
class SphereCollider;

/// The base of the horde enemies' movement: the kind's walking speed, the arena's centre and radius, and the body
/// in the horde's physics world that carries the robot. Alone it lets a robot fall onto the floor and stand there
/// (the shielded skeletons).
class RobotAvatarBaseHordeBehavior : public Behavior {
public:
    /// The push of a frame along the way walked, per millisecond of the frame.
    static constexpr double WALK_SPEED = 0.5;
    /// The downward push of every walking frame, and the vertical speed of a follower.
    static constexpr double DOWN_PULL = 2;
    /// A falling body gains `DOWN_PULL` a step until it falls faster than this.
    static constexpr double FALL_LIMIT = 16;
    static constexpr double BODY_RADIUS = 5;
    static constexpr double BODY_FRICTION = 0.8;

    RobotAvatarBaseHordeBehavior(const Ref<HordeScene>& scene, const Ref<HordeWaveEnemy>& enemy);

    /// A factor on the walking push, changed by the lurker.
    double pMovementMultiplier = 1;

    const Ref<SphereCollider>& body() const { return mBody; }

protected:
    void OnInitialize() override;
    /// The chassis steps at the kind's walking pace.
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// Pushes the body along a horizontal unit direction at `factor` × the walking push of a `deltaTime` frame.
    void push(double dirX, double dirZ, double factor, double deltaTime);
    void setVerticalSpeed(double speed);
    void stopHorizontally();
    void faceHorizontally(const Vec3& point);

    Weak<RobotAvatar> mRobot;
    Weak<HordeScene> mScene;
    Vec3 mCentre;
    int32_t mRadius = 0;
    double mWalkSpeedMultiplier = 1;

private:
    void makeBody(RobotAvatar& robot);

    Ref<Physics3D> mPhysics;
    Ref<SphereCollider> mBody;
};

/// Walks after a target, the player's robot unless a subclass fixes another point, stopping 32 units off.
class RobotAvatarHordeFollowBehavior : public RobotAvatarBaseHordeBehavior {
public:
    static constexpr int32_t MIN_DISTANCE = 1024;

    RobotAvatarHordeFollowBehavior(const Ref<HordeScene>& scene, const Ref<HordeWaveEnemy>& enemy);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;

    Vec3 mTarget;
    bool mFollowsPlayer = true;
    double mFollowSpeedMultiplier = 1;
    int32_t mCurrentDistance = 0;
    int32_t mMinDistance = MIN_DISTANCE;
    bool mLookAt = true;
    Weak<RobotAvatar> mPlayer;
};

/// Chases the player's robot at the kind's walking speed: the ducks, the crocodiles and the Baron.
class RobotAvatarHordeHunterBehavior final : public RobotAvatarHordeFollowBehavior {
public:
    using RobotAvatarHordeFollowBehavior::RobotAvatarHordeFollowBehavior;
};

/// Creeps up on the player while the player looks away, and backs off while the player looks at it.
class RobotAvatarHordeLurkerBehavior final : public RobotAvatarHordeFollowBehavior {
public:
    static constexpr double FOV_HALF = 5;

    using RobotAvatarHordeFollowBehavior::RobotAvatarHordeFollowBehavior;

protected:
    void OnUpdate(double time, double deltaTime) override;
};

/// Walks to random points of the arena while it keeps facing the player.
class RobotAvatarHordeDodgerBehavior final : public RobotAvatarBaseHordeBehavior {
public:
    static constexpr int32_t WAIT_TIME = 300;
    static constexpr int32_t ARRIVED = 50;
    /// Half the width, in degrees, of each way of walking by the angle between going and facing.
    static constexpr double PIE_SLICE = 45;
    static constexpr double SIDEWAYS_FACTOR = 0.8;
    static constexpr double BACKWARDS_FACTOR = 0.65;

    using RobotAvatarBaseHordeBehavior::RobotAvatarBaseHordeBehavior;

    bool onPoint() const { return mOnPoint; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;

private:
    void walk(double deltaTime);
    void drawDestination();

    bool mOnPoint = true;
    int32_t mTimer = WAIT_TIME;
    double mDestX = 0;
    double mDestZ = 0;
    double mDirX = 0;
    double mDirZ = 0;
    int32_t mLastDistance = 2147483647;
    double mDirectionalMultiplier = 1;
};

/// Picks the player's spot, turns to it, marks it, locks on, charges in a line and rests dazed after the impact.
class RobotAvatarHordeBullBehavior final : public RobotAvatarHordeFollowBehavior {
public:
    static constexpr int32_t STATE_FINDING_TARGET = 0;
    static constexpr int32_t STATE_ROATING_TO_TARGET = 1;
    static constexpr int32_t STATE_LOCKING_ON = 2;
    static constexpr int32_t STATE_CHARGING = 3;
    static constexpr int32_t STATE_RESTING = 4;
    static constexpr int32_t SQUARED_RANGE = 2048;
    static constexpr double CHARGE_FACTOR = 3;
    /// The impact's push on the player's robot at full strength, sideways and up.
    static constexpr double PUSH = 500;
    static constexpr double LIFT = 50;
    static constexpr double SHAKE = 5;
    /// The red ring that marks the charge's target on the floor, a little above the bull's own height.
    static constexpr int32_t MARKER_SIZE = 3;
    static constexpr const char* MARKER_MODEL = "mesh.virus_circle";
    static constexpr uint32_t MARKER_COLOR = 0xFF0000;
    static constexpr double MARKER_RISE = 2;
    static constexpr double MARKER_FIRST_SCALE = 0.8;
    /// The stars that circle a dazed bull's head while it rests.
    static constexpr const char* STARS_NAME = "stars";
    static constexpr int32_t STARS_LAYER = 901;
    static constexpr const char* STARS_MODEL = "mesh.horde_mode.stars";
    static constexpr double STARS_SPIN_PER_MS = 0.03;
    static constexpr double STARS_HEIGHT = 32;
    static constexpr double STARS_BOB_RATE = 0.0025;

    RobotAvatarHordeBullBehavior(const Ref<HordeScene>& scene, const Ref<HordeWaveEnemy>& enemy, int32_t lockOnTime,
                                 int32_t restTime);

    int32_t state() const { return mState; }
    const Ref<FloorCircleMesh>& marker() const { return mMarker; }
    const Ref<DynamicMesh>& stars() const { return mStars; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void findTarget(double time);
    void endCharge(int32_t squaredToPlayer, bool overshot);
    void hitPlayer(double ratio);
    void pushPlayer(RobotAvatar& player, double ratio) const;
    void restDazed(double time, double deltaTime);

    int32_t mState = STATE_FINDING_TARGET;
    double mStateStart = 0;
    int32_t mTimer = 0;
    int32_t mLockOnTime;
    int32_t mRestTime;
    int32_t mImpactDamage = 0;
    int32_t mLastDistance = 2147483647;
    double mHeadingBefore = 0;
    double mHeadingAfter = 0;
    int32_t mTurnTime = 1;
    Ref<CameraShakeBehavior> mShake;
    Weak<RobotAvatarApplyForceBehavior> mPlayerForce;
    Ref<FloorCircleMesh> mMarker;
    Ref<DynamicMesh> mStars;
    double mStarsTurn = 0;
};

}  // namespace tl
