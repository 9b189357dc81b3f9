#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "client/game/components/meshes/EntityMesh.h"

namespace tl {

class BaseMeshParticleSpawner;
class BulletCatalogItemValueObject;
class BulletManager;
class Trails3D;
class VehicleWeaponCatalogItemValueObject;

/// The visible shot of a ranged weapon: a pooled instance of its bullet's model that flies from the shot point to
/// a target, plays its shot sound and shows its explosion when it detonates. It decides no hit and no damage:
/// the server creates, steers and detonates it.
class Projectile : public EntityMesh {
public:
    /// A projectile from the pool for the weapon: homing for a homing weapon, straight for an aimed one, null for
    /// melee weapons and no weapon.
    static Ref<Projectile> Get(const Ref<VehicleWeaponCatalogItemValueObject>& weapon);
    /// Gives the projectile back to the pool of its class; a second release is ignored.
    static void Release(const Ref<Projectile>& projectile);

    /// Starts the projectile at a point towards a target point, registers it with the running play scene's
    /// bullet manager and plays its shot. Needs a bullet.
    void Initialize(int32_t uniqueId, int32_t shooterId, int32_t targetId, double speed,
                    const Ref<BulletCatalogItemValueObject>& bullet, double positionX, double positionY,
                    double positionZ, double targetX, double targetY, double targetZ);
    /// A new course from the server: a position and a target point.
    void ChangeMovement(double positionX, double positionY, double positionZ, double targetX, double targetY,
                        double targetZ);
    /// Shows the explosion when `detonated`, ends the projectile when `destroyed`; either, both or neither.
    virtual void Detonate(double positionX, double positionY, double positionZ, bool detonated, bool destroyed,
                          const std::vector<int32_t>& usersDamaged);
    /// Ends the projectile: out of the bullet manager and back to the pool. Repeated calls do no harm.
    void Dispose() override;
    std::string_view getClass() const override { return "Projectile"; }

    double speed() const { return mSpeed; }
    double dirX() const { return mDirX; }
    double dirZ() const { return mDirZ; }

    int32_t pUniqueId = 0;
    Ref<BulletCatalogItemValueObject> pCatalogItem;
    int32_t pShooterId = -1;
    int32_t pTargetId = -1;

protected:
    /// Places the projectile at the start facing the target.
    virtual void OnInnerInitialize(double /*positionX*/, double /*positionY*/, double /*positionZ*/, double /*targetX*/,
                                   double /*targetY*/, double /*targetZ*/) {}
    virtual void OnChangeMovement(double /*positionX*/, double /*positionY*/, double /*positionZ*/, double /*targetX*/,
                                  double /*targetY*/, double /*targetZ*/) {}
    virtual void ShowDetonationFeedback(double positionX, double positionY, double positionZ,
                                        const std::vector<int32_t>& usersDamaged);
    void ShowComicEffect(const std::string& effect, const std::string& meshId, double x, double y, double z);
    void OnUpdate(double time, double deltaTime) override;
    /// The flight of one update.
    virtual void OnUpdateFakeMovement(double /*time*/, double /*deltaTime*/) {}

    /// Faces the projectile from (x, y, z) towards the target and takes that as its flight direction.
    void faceTowards(double x, double y, double z, double targetX, double targetY, double targetZ);
    /// Moves along the flight direction at the projectile's speed for `deltaTime` ms.
    void advance(double deltaTime);
    /// Whether the shooter is the player, by the active game connection's own id.
    bool isOwnShot() const;
    /// Turns both ribbons to face along the line from (x, y, z) to the target.
    void turnTrails(double x, double y, double z, double targetX, double targetY, double targetZ);

    double mSpeed = 0;
    double mDirX = 0;
    double mDirY = 0;
    double mDirZ = 1;
    double mCreationTime = -1;

private:
    void startTrails();
    void moveTrails();
    void releaseTrails();

    /// The smoke behind the projectile, made with the pooled object's first use and kept with it.
    Ref<BaseMeshParticleSpawner> mSmokeTrailSpawner;
    Weak<BulletManager> mBulletManager;
    Ref<Trails3D> mTrail_01;
    Ref<Trails3D> mTrail_02;
};

/// A projectile that flies straight along the line from its start to its target point.
class ProjectileLinear final : public Projectile {
public:
    std::string_view getClass() const override { return "ProjectileLinear"; }

protected:
    void OnInnerInitialize(double positionX, double positionY, double positionZ, double targetX, double targetY,
                           double targetZ) override;
    void OnChangeMovement(double positionX, double positionY, double positionZ, double targetX, double targetY,
                          double targetZ) override;
    void OnUpdateFakeMovement(double time, double deltaTime) override;
};

/// A projectile that steers after a target point that the server moves, through a smoothed steering point.
class ProjectileHoming final : public Projectile {
public:
    /// The share of the steering point that stays, and the share of the target that it takes, per update.
    static constexpr double FLOW_WEIGHT = 0.8;
    static constexpr double TARGET_WEIGHT = 0.2;

    std::string_view getClass() const override { return "ProjectileHoming"; }

protected:
    void OnInnerInitialize(double positionX, double positionY, double positionZ, double targetX, double targetY,
                           double targetZ) override;
    void OnChangeMovement(double positionX, double positionY, double positionZ, double targetX, double targetY,
                          double targetZ) override;
    void OnUpdateFakeMovement(double time, double deltaTime) override;

private:
    double mTargetX = 0;
    double mTargetY = 0;
    double mTargetZ = 0;
    double mFlowTargetX = 0;
    double mFlowTargetY = 0;
    double mFlowTargetZ = 0;
};

}  // namespace tl
