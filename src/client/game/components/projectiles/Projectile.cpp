/*
 * Flies pooled projectiles on the client between the server's messages. Get picks the straight or
 * the homing kind by the weapon's targeting mode, and Initialize sets the course, enters the
 * projectile with the bullet manager and starts its sound and trails. OnUpdate then moves it along
 * the shared direction fields until the bullet's timeout, while ChangeMovement corrects the course
 * and Detonate shows the hit, ends the flight or both. Every end runs through Dispose, which
 * undoes the registration and gives projectile and ribbons back to their pools.
 */
#include "client/game/components/projectiles/Projectile.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/math/Quat.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/projectiles/Trails3D.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/Utils.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr double PROJECTILE_SOUND_RADIUS = 400;
// Speeds are per second and frame times in milliseconds.
constexpr double MS_PER_SECOND_FACTOR = 0.001;
/// The explosion shows where the projectile was 10 ms before the server's detonation point.
constexpr double FEEDBACK_PULLBACK_FACTOR = 0.01;
constexpr double SHOT_COMIC_SIDE_OFFSET = 10;
constexpr double EXPLOSION_COMIC_RISE = 32;
/// The homing projectile stops steering once its steering point is this close (squared).
constexpr double STEERING_ARRIVAL_SQUARED = 1;
constexpr const char* SMOKE_TRAIL_VIEW_ID = "mesh.smoke_trail_mesh";
constexpr int32_t SMOKE_TRAIL_PARTICLES = 20;
/// The width that the smoke trail's puffs scatter by.
constexpr double SMOKE_TRAIL_PARAM = 20;
/// The second ribbon stands across the first, so that the trail reads from every side.
constexpr double CROSSED_RIBBON_TURN = 90;

/// The scratch node that turns a projectile towards a point, placed at (x, y, z) and looking at the target; one is
/// shared by all projectiles.
Pivot3D& ScratchNodeAiming(double x, double y, double z, double targetX, double targetY, double targetZ) {
    // Made once and kept to the end, so that no projectile's end meets it destroyed.
    static const auto* node = new Ref<Pivot3D>(New<Pivot3D>());
    Pivot3D& aiming = **node;
    // The node still carries the last caller's transform. For the same reason the returned
    // reference is good only until the next call, so callers read from it at once.
    aiming.resetTransform();
    aiming.setPosition(x, y, z);
    aiming.lookAt(targetX, targetY, targetZ);
    return aiming;
}

/// A number in [0, 1), in steps fine enough for a projectile's size.
double UnitRandom() {
    constexpr double STEPS = 1000000;
    // Draws from 0 to 999999, so the largest result is 0.999999 and 1 is not reached.
    return RandomCustom::NumberBetween(0, STEPS - 1) / STEPS;
}

}  // namespace

// Gives null without a weapon and for any targeting mode other than homing and aim, so the result
// needs a check before Initialize.
Ref<Projectile> Projectile::Get(const Ref<VehicleWeaponCatalogItemValueObject>& weapon) {
    if (!weapon) {
        return nullptr;
    }
    switch (weapon->TargetingMode) {
    case VehicleWeaponCatalogItemValueObject::TARGETING_MODE_HOMING:
        return As<Projectile>(GlobalPool::ProjectilePool().instantiate(ClassOf<Object>::Of<ProjectileHoming>()));
    case VehicleWeaponCatalogItemValueObject::TARGETING_MODE_AIM:
        return As<Projectile>(GlobalPool::ProjectilePool().instantiate(ClassOf<Object>::Of<ProjectileLinear>()));
    default:
        return nullptr;
    }
}

void Projectile::Release(const Ref<Projectile>& projectile) {
    if (projectile) {
        GlobalPool::ProjectilePool().release(projectile, projectile->getClass());
    }
}

// The bullet must not be null, as it is read without a check. The order matters: the id is set
// before the registration that uses it as key, and OnInnerInitialize sets the position before the
// sound and the trails read it.
void Projectile::Initialize(int32_t uniqueId, int32_t shooterId, int32_t targetId, double speed,
                            const Ref<BulletCatalogItemValueObject>& bullet, double positionX, double positionY,
                            double positionZ, double targetX, double targetY, double targetZ) {
    pUniqueId = uniqueId;
    pShooterId = shooterId;
    pTargetId = targetId;
    pCatalogItem = bullet;
    mSpeed = speed;
    // The spawner is made on the first flight and stays with the pooled projectile; later flights
    // only clear what the last one left.
    if (!mSmokeTrailSpawner) {
        mSmokeTrailSpawner = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<SmokeTrailMesh>(), SMOKE_TRAIL_VIEW_ID,
                                                          SMOKE_TRAIL_PARTICLES);
    }
    mSmokeTrailSpawner->Clean();
    // The fourth position component carries the size: 1, or a draw between the bullet's bounds.
    // Bounds of 0.8 and 1.2 with a draw of 0.5 give 1.0.
    pPosW = 1;
    // Negative means not updated yet; the first update puts in its own time.
    mCreationTime = -1;
    if (bullet->MinSize != bullet->MaxSize) {
        pPosW = bullet->MinSize + UnitRandom() * (bullet->MaxSize - bullet->MinSize);
    }
    OnInnerInitialize(positionX, positionY, positionZ, targetX, targetY, targetZ);
    const Ref<GameScene> scene = GameScene::current();
    // With no game scene the projectile is not registered, and Dispose then finds no manager to
    // leave.
    if (scene && scene->pBulletManager) {
        mBulletManager = scene->pBulletManager;
        scene->pBulletManager->RegisterProjectile(Ref<Projectile>(this));
    }
    if (const Ref<SoundConfig> shot = bullet->GetShotSoundConfig()) {
        Sound3DHandler::GetInstance()->Play(shot, false, pPosX, pPosY, pPosZ, PROJECTILE_SOUND_RADIUS);
    }
    if (isOwnShot() && !bullet->ComicMesh.empty() && !bullet->ComicEffect.empty()) {
        // Aimed anew along the shot to find its right-hand side, so that the effect stands beside
        // the muzzle and not in the line of fire. Only x and z are shifted; the height stays.
        Pivot3D& node = ScratchNodeAiming(positionX, positionY, positionZ, targetX, targetY, targetZ);
        Vec3 right;
        node.getRight(right);
        ShowComicEffect(bullet->ComicEffect, bullet->ComicMesh, positionX + SHOT_COMIC_SIDE_OFFSET * right.x, positionY,
                        positionZ + SHOT_COMIC_SIDE_OFFSET * right.z);
    }
    // The id only switches the smoke on: the spawner was made with SMOKE_TRAIL_VIEW_ID and draws
    // that mesh.
    if (!bullet->TrailParticleViewId.empty()) {
        mSmokeTrailSpawner->StartOnMesh(Ref<Projectile>(this), SMOKE_TRAIL_PARAM);
    }
    if (bullet->UseMeshTrail) {
        startTrails();
    }
}

void Projectile::startTrails() {
    GenericPool<Trails3D>& pool = GlobalPool::Trails3DPool();
    mTrail_01 = pool.instantiate();
    mTrail_02 = pool.instantiate();
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    // Ribbons come from a pool, so position, rotation and size are all set anew before reset
    // starts them.
    for (const Ref<Trails3D>& trail : {mTrail_01, mTrail_02}) {
        trail->setPosition(pPosX, pPosY, pPosZ);
        trail->setRotation(0, 0, 0);
    }
    mTrail_02->rotateZ(CROSSED_RIBBON_TURN);
    // The first ribbon is as wide as the bullet, the crossed one as wide as the bullet is high.
    mTrail_01->size = pCatalogItem->Width;
    mTrail_02->size = pCatalogItem->Height;
    for (const Ref<Trails3D>& trail : {mTrail_01, mTrail_02}) {
        trail->reset();
        trail->update(0, 0);
        alphaPass->Add(trail);
    }
}

void Projectile::moveTrails() {
    // Both are null for a bullet without a mesh trail. Only the position follows here; the
    // direction changes in turnTrails.
    for (Trails3D* trail : {mTrail_01.get(), mTrail_02.get()}) {
        if (trail) {
            trail->setPosition(pPosX, pPosY, pPosZ);
        }
    }
}

void Projectile::turnTrails(double x, double y, double z, double targetX, double targetY, double targetZ) {
    for (Trails3D* trail : {mTrail_01.get(), mTrail_02.get()}) {
        if (trail) {
            // Looks along the course from the given position to the target, but starting at the
            // ribbon itself. With the ribbon at x 100, a position of 90 and a target of 150, it
            // looks towards 160, which keeps it parallel to that course.
            trail->lookAt(trail->x() + targetX - x, trail->y() + targetY - y, trail->z() + targetZ - z);
        }
    }
    // lookAt sets the whole orientation, so the quarter turn that crosses the ribbons has to be
    // put back.
    if (mTrail_02) {
        mTrail_02->rotateZ(CROSSED_RIBBON_TURN);
    }
}

void Projectile::releaseTrails() {
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    for (Ref<Trails3D>* slot : {&mTrail_01, &mTrail_02}) {
        if (Ref<Trails3D> trail = std::move(*slot)) {
            // Out of the alpha pass before it goes to the pool, so that a ribbon at rest is not
            // drawn. The slot is emptied first, and a repeated call finds nothing to release.
            alphaPass->Remove(trail);
            trail->removeFromParent();
            GlobalPool::Trails3DPool().release(trail);
        }
    }
}

void Projectile::ChangeMovement(double positionX, double positionY, double positionZ, double targetX, double targetY,
                                double targetZ) {
    OnChangeMovement(positionX, positionY, positionZ, targetX, targetY, targetZ);
}

void Projectile::Detonate(double positionX, double positionY, double positionZ, bool detonated, bool destroyed,
                          const std::vector<int32_t>& usersDamaged) {
    Ref<Projectile> self(this);
    // The two flags are independent: a hit can show without ending the flight, and a flight can
    // end without a sign. The feedback comes first because Dispose clears the catalog item that it
    // reads.
    if (detonated) {
        ShowDetonationFeedback(positionX, positionY, positionZ, usersDamaged);
    }
    if (destroyed) {
        Dispose();
    }
}

void Projectile::ShowDetonationFeedback(double positionX, double positionY, double positionZ,
                                        const std::vector<int32_t>& usersDamaged) {
    if (!pCatalogItem) {
        return;
    }
    // A speed of 500 gives 5 units, taken back along the current direction so that the effect
    // appears in front of what was hit.
    const double pullback = mSpeed * FEEDBACK_PULLBACK_FACTOR;
    const double x = positionX - mDirX * pullback;
    const double y = positionY - mDirY * pullback;
    const double z = positionZ - mDirZ * pullback;
    if (!pCatalogItem->ExplosionViewId.empty()) {
        ParticleManager::GetInstance()->SpawnParticleAt(x, y, z, pCatalogItem->ExplosionViewId, true);
    }
    if (pCatalogItem->ExplosionSoundConfig) {
        Sound3DHandler::GetInstance()->Play(pCatalogItem->ExplosionSoundConfig, false, x, y, z,
                                            PROJECTILE_SOUND_RADIUS);
    }
    // The comic effect is the shooter's own reward: it needs an own shot and at least one damaged
    // user.
    if (isOwnShot() && !usersDamaged.empty() && !pCatalogItem->ExplosionComicEffect.empty() &&
        !pCatalogItem->ExplosionComicMesh.empty()) {
        ShowComicEffect(pCatalogItem->ExplosionComicEffect, pCatalogItem->ExplosionComicMesh, x,
                        y + EXPLOSION_COMIC_RISE, z);
    }
}

void Projectile::ShowComicEffect(const std::string& effect, const std::string& meshId, double x, double y, double z) {
    if (const Ref<BattleBaseScene> battle = BattleBaseScene::current()) {
        battle->ShowComicEffect(effect, meshId, ToInt32(x), ToInt32(y), ToInt32(z));
    }
}

void Projectile::OnUpdate(double time, double deltaTime) {
    // Running out of time disposes the projectile within this call; the reference keeps it alive
    // until the return.
    Ref<Projectile> self(this);
    if (mCreationTime < 0) {
        mCreationTime = time;
    }
    // Time counts from the first update, not from Initialize. A projectile that times out goes
    // without explosion or sound, as detonated is false.
    if (pCatalogItem && time - mCreationTime > pCatalogItem->Timeout) {
        Detonate(pPosX, pPosY, pPosZ, false, true, {});
        return;
    }
    OnUpdateFakeMovement(time, deltaTime);
    moveTrails();
}

void Projectile::Dispose() {
    // Several ends can meet, such as a timeout and the manager's Clean; only the first one does
    // the work.
    if (!pInUse) {
        return;
    }
    Ref<Projectile> self(this);
    if (const Ref<BulletManager> manager = mBulletManager.lock()) {
        // Must come while pCatalogItem is still set, since the manager reads the view id from it
        // to find the batch.
        manager->UnregisterProjectile(self);
    }
    mBulletManager.reset();
    Release(self);
    // A projectile handed out by no pool (the pools were renewed meanwhile) still ends here.
    pInUse = false;
    pCatalogItem = nullptr;
    releaseTrails();
    if (mSmokeTrailSpawner) {
        mSmokeTrailSpawner->Clean();
    }
}

void Projectile::faceTowards(double x, double y, double z, double targetX, double targetY, double targetZ) {
    // Direction and rotation are read from the same node, so the mesh points the way it flies.
    Pivot3D& node = ScratchNodeAiming(x, y, z, targetX, targetY, targetZ);
    Vec3 forward;
    node.getDir(forward);
    mDirX = forward.x;
    mDirY = forward.y;
    mDirZ = forward.z;
    Quat rotation;
    Utils::QuaternionFromMatrix(node.world(), rotation);
    pRotX = rotation.x;
    pRotY = rotation.y;
    pRotZ = rotation.z;
    pRotW = rotation.s;
}

void Projectile::advance(double deltaTime) {
    // The direction is taken as a unit vector, so this is the distance flown: a speed of 600 over
    // 16 ms makes 9.6 units.
    const double step = mSpeed * deltaTime * MS_PER_SECOND_FACTOR;
    pPosX += mDirX * step;
    pPosY += mDirY * step;
    pPosZ += mDirZ * step;
}

bool Projectile::isOwnShot() const {
    const Ref<SFSGameConnection> connection = activeGameConnection();
    // Without a connection the own id counts as -1, so a shot with a real shooter's id is not
    // taken for an own one.
    return pShooterId == (connection ? connection->ownID() : -1);
}

// Straight flight.

void ProjectileLinear::OnInnerInitialize(double positionX, double positionY, double positionZ, double targetX,
                                         double targetY, double targetZ) {
    SetPosition(positionX, positionY, positionZ);
    faceTowards(positionX, positionY, positionZ, targetX, targetY, targetZ);
}

void ProjectileLinear::OnChangeMovement(double positionX, double positionY, double positionZ, double directionX,
                                        double directionY, double directionZ) {
    // The server puts a straight projectile back on its course: a position and the direction from there.
    SetPosition(positionX, positionY, positionZ);
    // A zero direction would put the point to look at on the projectile itself; the position is
    // then corrected and the old course kept.
    if (directionX != 0 || directionY != 0 || directionZ != 0) {
        faceTowards(positionX, positionY, positionZ, positionX + directionX, positionY + directionY,
                    positionZ + directionZ);
    }
}

void ProjectileLinear::OnUpdateFakeMovement(double, double deltaTime) {
    // A straight projectile does not turn by itself; its direction changes only through
    // OnChangeMovement.
    advance(deltaTime);
}

// Homing flight.

void ProjectileHoming::OnInnerInitialize(double positionX, double positionY, double positionZ, double targetX,
                                         double targetY, double targetZ) {
    faceTowards(positionX, positionY, positionZ, targetX, targetY, targetZ);
    SetPosition(positionX, positionY, positionZ);
    // Both points start on the target, so the first updates fly straight at it instead of swinging
    // over from the last flight's values.
    mTargetX = mFlowTargetX = targetX;
    mTargetY = mFlowTargetY = targetY;
    mTargetZ = mFlowTargetZ = targetZ;
}

void ProjectileHoming::OnChangeMovement(double positionX, double positionY, double positionZ, double targetX,
                                        double targetY, double targetZ) {
    // The server moves the point to steer after; the projectile flies on from where it is.
    turnTrails(positionX, positionY, positionZ, targetX, targetY, targetZ);
    // Only the true target jumps. The flow target, which the projectile steers by, catches up over
    // the next updates and bends the path smoothly.
    mTargetX = targetX;
    mTargetY = targetY;
    mTargetZ = targetZ;
}

void ProjectileHoming::OnUpdateFakeMovement(double, double deltaTime) {
    // Each update mixes the old steering point with the target. If the weights were 0.9 and 0.1, a
    // target that jumps from 0 to 100 would draw the point to 10, then 19.
    mFlowTargetX = FLOW_WEIGHT * mFlowTargetX + TARGET_WEIGHT * mTargetX;
    mFlowTargetY = FLOW_WEIGHT * mFlowTargetY + TARGET_WEIGHT * mTargetY;
    mFlowTargetZ = FLOW_WEIGHT * mFlowTargetZ + TARGET_WEIGHT * mTargetZ;
    const double dx = mFlowTargetX - pPosX;
    const double dy = mFlowTargetY - pPosY;
    const double dz = mFlowTargetZ - pPosZ;
    // This close the projectile neither turns nor moves, as a direction over so short a way could
    // flip from frame to frame. It waits there until the target moves on, the server ends it or
    // its time runs out.
    if (dx * dx + dy * dy + dz * dz <= STEERING_ARRIVAL_SQUARED) {
        return;
    }
    faceTowards(pPosX, pPosY, pPosZ, mFlowTargetX, mFlowTargetY, mFlowTargetZ);
    advance(deltaTime);
}

}  // namespace tl
