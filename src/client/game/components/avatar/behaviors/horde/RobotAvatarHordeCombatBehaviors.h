#pragma once

#include <cstdint>

#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BasePowerUp;
class HordeWaveEnemy;
class RobotAvatar;
class SphereCollider;
class TransparentMesh;
class VehicleWeaponCatalogItemValueObject;

/// A horde enemy that shoots at the player with the simulated projectiles: one interval between shots and a
/// reload after each clip, aimed 32 units behind where the player drives, scattered by the kind's accuracy range.
class RobotAvatarHordeShootBehavior final : public Behavior {
public:
    static constexpr double SAMPLE_INTERVAL = 100;
    static constexpr double LEAD = 32;
    static constexpr double DECAY = 0.9;
    static constexpr double MUZZLE_FORWARD = 10;
    static constexpr double AIM_RISE = 16;

    RobotAvatarHordeShootBehavior(const Ref<RobotAvatar>& target, const Ref<HordeWaveEnemy>& enemyType);

    /// The unit way the target was last seen going (shrinking while it stands), which every shooter aims behind.
    static const Vec3& targetDirection() { return sTargetDirection; }

    /// A factor on every shot's damage, raised by the rage.
    double pDamageMultiplier = 1;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void fire(double time);
    void sampleTarget(double time);

    /// The target's way, sampled for every shooter at once.
    static inline double sLastSampleTime = -1;
    static inline Vec3 sTargetDirection;

    Ref<RobotAvatar> mTarget;
    Ref<HordeWaveEnemy> mEnemy;
    Ref<VehicleWeaponCatalogItemValueObject> mWeapon;
    int32_t mSkinId = -1;
    int32_t mShotTimer = 0;
    int32_t mShotsFired = 0;
    int32_t mFireInterval = 0;
    int32_t mReloadTime = 0;
    bool mStarted = false;
};

/// A horde enemy's blow at close range: a hit every max(250, fire rate × reload factor) ms while the player is
/// within 40 units across and 24 up, with the kind's damage factor.
class RobotAvatarHordeMeleeNpcBehavior final : public Behavior {
public:
    static constexpr int32_t MIN_INTERVAL = 250;
    static constexpr double REACH = 40;
    static constexpr double REACH_UP = 24;

    explicit RobotAvatarHordeMeleeNpcBehavior(const Ref<HordeWaveEnemy>& enemy);

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<HordeWaveEnemy> mEnemy;
    int32_t mTimer = 0;
};

/// A boss grows to twice its size in a rage, once a minute has passed or half its health is gone: it then shoots
/// harder and is easier to hit.
class RobotAvatarHordeEnragedBehavior final : public Behavior {
public:
    static constexpr int32_t TWEEN_DURATION = 800;
    static constexpr int32_t ENRAGE_TIME = 60000;
    static constexpr double ENRAGED_DAMAGE = 1.5;
    static constexpr double LARGE_RADIUS = 150;
    static constexpr double LARGE_HEIGHT = 25;

    explicit RobotAvatarHordeEnragedBehavior(double startScale = 1, double endScale = 2);

    bool enraged() const { return mEnraged; }
    double scale() const { return mScale; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void applyScale(double scale);
    /// From the rage on, the body in the horde's physics world and the chassis's pace follow the size.
    void growBody(double scale);
    void registerLargeTarget(double scale);

    double mStartScale;
    double mEndScale;
    double mScale = 1;
    Weak<SphereCollider> mBody;
    double mBodyRadius = 0;
    double mBodyOffset = 0;
    int32_t mTimer = ENRAGE_TIME;
    bool mEnraged = false;
    bool mGrowing = false;
    bool mStarted = false;
    double mStartTime = 0;
};

/// A horde enemy with a shield of a quarter of its health in a bubble, which refills by a tenth a second from 4000
/// ms after its last loss.
class RobotAvatarHordeShieldedBehavior final : public RobotAvatarShieldBehavior {
public:
    static constexpr double SHARE = 0.25;
    static constexpr double REFILL_PER_SECOND = 0.1;
    static constexpr int32_t REFILL_DELAY = 4000;

    RobotAvatarHordeShieldedBehavior() = default;

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    double mMaxShield = -1;
    double mLastShield = 0;
    int32_t mSinceLoss = 0;
};

/// A wall of light in front of an enemy: hits from within 60 degrees of its facing are blocked, and the wall shows
/// where they are.
class RobotAvatarHordeFrontalShieldBehavior final : public Behavior {
public:
    static constexpr double BLOCKED_DEGREES = 60;
    static constexpr const char* WALL_NAME = "horde_frontal_shield";
    static constexpr const char* WALL_MODEL = "mesh.horde_mode.shield";

    RobotAvatarHordeFrontalShieldBehavior();

    /// Whether a hit at the horizontal point may hurt the robot.
    bool CanBeHitFrom(double x, double z) const;
    /// The wall stands on the robot's node, which a rage scales: it grows with the robot by itself.
    void ScaleShield(double scale);
    const Ref<TransparentMesh>& wall() const { return mWall; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    Ref<TransparentMesh> mWall;
};

/// An enemy that heals by three times the damage of its hits, up to its maximum.
class RobotAvatarHordeLeecherBehavior final : public Behavior {
public:
    explicit RobotAvatarHordeLeecherBehavior(double factor);

    void LeechHealth(int32_t damage);

private:
    double mFactor;
};

/// A boss that heals by a hundredth of its health a second from 3000 ms after its last loss.
class RobotAvatarHordeBossBehavior final : public Behavior {
public:
    static constexpr double HEAL_PER_SECOND = 0.01;
    static constexpr int32_t HEAL_DELAY = 3000;

    RobotAvatarHordeBossBehavior();

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    double mLastHealth = -1;
    int32_t mSinceLoss = 0;
};

/// Hops 32 units high in arcs of 200 pi ms, with pauses of the same length between them.
class RobotAvatarHordeJumperBehavior final : public Behavior {
public:
    static constexpr double JUMP_TIME = 628.3185307179587;
    static constexpr double JUMP_HEIGHT = 32;
    static constexpr double AIR_DAMPING = 0.8;

    RobotAvatarHordeJumperBehavior();

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    bool mJumping = false;
    int32_t mJumpTimer = 0;
    int32_t mCoolDown = 0;
    double mStartHeight = 0;
};

/// On the player's robot: a picked health drop heals over its duration at its rate.
class RobotAvatarHordePowerUpBehavior final : public Behavior {
public:
    static constexpr int32_t TYPE_HEALTH_REGENERATION = 1;

    RobotAvatarHordePowerUpBehavior();

    void UsePowerUp(const Ref<BasePowerUp>& powerUp);
    bool healing() const { return mStart >= 0; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    double mStart = -1;
    int32_t mRemaining = 0;
    double mPerMs = 0;
};

}  // namespace tl
