#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "base/math/Vec3.h"

namespace tl {

class BattleBaseScene;
class ChunkManager;
class Pivot3D;
class Projectile;
class ProjectileCollider;
class RobotAvatar;
class VehicleWeaponCatalogItemValueObject;
class WeaponBehavior;

/// One shot in flight, or one queued blow, of an offline battle.
class FakeProjectileEntry final : public virtual Object {
public:
    void Clear();

    Ref<RobotAvatar> pShooter;
    /// None for a melee blow.
    Ref<Projectile> pProjectile;
    Ref<VehicleWeaponCatalogItemValueObject> pWeapon;
    /// Ranged: the robot a homing projectile steers to; melee: the robot struck.
    Ref<RobotAvatar> pTarget;
    /// Ranged: where the projectile was when it was last tested; melee: where the blow struck.
    double pPosX = 0;
    double pPosY = 0;
    double pPosZ = 0;
    double pDamageModifier = 1;
};

/// Decides every hit of an offline battle, where no room does: it launches the projectiles of every robot, tests
/// them each frame against the world's blocks and the robots, applies splash, shields and damage, and tells the
/// scripts of misses and of hits on the player and on the guide.
class FakeProjectileHandlerBase : public virtual Object {
public:
    /// How far, in cells, a projectile may fly beyond the world before it ends.
    static constexpr int32_t OUT_OF_BOUNDS_PADDING = 20;
    /// The game id of the player's own robot.
    static constexpr int32_t OWN_ID = -1;
    static constexpr double DIRECT_RATIO = 1;
    static constexpr double SPLASH_RATIO = 4;
    /// An own shot that hits no robot flies on this far past the aimed point.
    static constexpr double MISS_EXTENSION = 1000;
    static constexpr double HIT_CENTRE_RISE = 16;
    /// A projectile's way since its last test is tested at points this far apart, half a robot's least hit reach:
    /// a long frame carries it far, and tested only where the frame leaves it, it would fly through a robot or a
    /// wall between two frames, as on a busy machine every other shot did.
    static constexpr double FLIGHT_TEST_STEP = 8;

    FakeProjectileHandlerBase(const Ref<BattleBaseScene>& scene, const Ref<RobotAvatar>& anchor);
    void OnConstructed() override;

    /// Binds the player's shots to the simulation, once the own robot carries the weapon it fights with.
    void OnTutorialWeaponSelected();
    /// Launches one projectile; a weapon whose targeting mode gives none launches nothing.
    void Shoot(int32_t smartfoxId, const Ref<VehicleWeaponCatalogItemValueObject>& weapon, int32_t weaponSkinId,
               const Vec3& start, const Vec3& targetPos, const Ref<RobotAvatar>& shooter,
               const Ref<RobotAvatar>& targetRobot = nullptr, double bulletSpeed = -1, double damageModifier = 1);
    /// Queues a blow of `attacker` on `target`, applied at the next `Update`; the caller decides the reach.
    void MeleeHit(int32_t smartfoxId, const Ref<VehicleWeaponCatalogItemValueObject>& weapon, const Vec3& position,
                  const Ref<RobotAvatar>& attacker, const Ref<RobotAvatar>& target, double damageModifier = 1);
    /// Tests every shot in flight, then applies the queued blows.
    void Update(double time, double deltaTime);
    /// Ends every shot in flight and drops every queued blow.
    void RemoveProjectiles();
    void Dispose();
    bool disposed() const { return mDisposed; }

    int32_t projectilesInFlight() const { return static_cast<int32_t>(mRanged.size()); }
    int32_t nextProjectileId() const { return mIdCounter; }

    Ref<ProjectileCollider> pCollider;
    Ref<CustomSignal<>> pOnShotMissed;
    Ref<CustomSignal<>> pOnMainRobotShot;
    Ref<CustomSignal<>> pOnAnchorRobotShot;

protected:
    /// Whether a hit at the point may hurt the robot.
    virtual bool CanRobotBeHurtBy(const Ref<RobotAvatar>& /*robot*/, double /*x*/, double /*y*/, double /*z*/) {
        return true;
    }
    /// Told of each hurt, with the damage left after the shield.
    virtual void OnRobotHurt(const Ref<RobotAvatar>& /*shooter*/, const Ref<RobotAvatar>& /*target*/,
                             int32_t /*damage*/) {}

private:
    Ref<FakeProjectileEntry> takeEntry();
    void giveBack(const Ref<FakeProjectileEntry>& entry);
    void bindOwnWeapon(const Ref<RobotAvatar>& own);
    void onOwnShot();
    /// Whether the entry's shot ended this frame; an ended shot has been settled.
    bool updateRanged(FakeProjectileEntry& entry);
    enum class FlightEnd { None, Robot, Block };
    /// Tests a point of a projectile's flight against the robots, then the blocks: what the shot ends on there, with
    /// the robots that it hurts in `mVictims` (those within its splash when it ends on a block).
    FlightEnd flightEndAt(int32_t shooterId, double x, double y, double z);
    void gridCell(double x, double y, double z, int32_t& cellX, int32_t& cellY, int32_t& cellZ) const;
    bool hitsBlock(int32_t cellX, int32_t cellY, int32_t cellZ) const;
    bool OutOfBounds(int32_t cellX, int32_t cellY, int32_t cellZ) const;
    void HitRobots(int32_t shooterId, double x, double y, double z, double ratio, bool direct);
    void ApplyDamageToRobots(const FakeProjectileEntry& entry, double x, double y, double z);
    void hurt(const FakeProjectileEntry& entry, const Ref<RobotAvatar>& victim, int32_t damage, double x, double y,
              double z);
    void countOwnShot(bool hit);
    void markOwnCrosshairHit();
    int32_t ownId() const;
    static int32_t gameIdOf(const RobotAvatar& robot);

    Weak<BattleBaseScene> mScene;
    Ref<RobotAvatar> mOwnRobot;
    Weak<RobotAvatar> mAnchor;
    Ref<ChunkManager> mChunkManager;
    const std::vector<Ref<RobotAvatar>>* mRobots = nullptr;
    int32_t mWorldWidth = 0;
    int32_t mWorldHeight = 0;
    int32_t mWorldDepth = 0;
    int32_t mIdCounter = 0;

    Ref<VehicleWeaponCatalogItemValueObject> mOwnWeapon;
    int32_t mOwnSkinId = -1;
    Ref<WeaponBehavior> mOwnWeaponBehavior;
    Ref<Pivot3D> mOwnShotPoint;

    std::vector<Ref<FakeProjectileEntry>> mRanged;
    std::vector<Ref<FakeProjectileEntry>> mMelee;
    std::vector<Ref<FakeProjectileEntry>> mFreeEntries;
    std::vector<Ref<RobotAvatar>> mVictims;
    std::vector<double> mRatios;
    std::vector<int32_t> mNoDamaged;
    std::vector<int32_t> mDamaged;
    bool mDisposed = false;
};

}  // namespace tl
