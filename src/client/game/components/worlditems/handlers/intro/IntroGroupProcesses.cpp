/*
 * Runs intro script steps that edit the running scene's blocks and prefabs and stage robot shots,
 * explosions and returns. A step starts in onExecute and reports its end through Finish, including
 * when its robot, world or prefab is missing, so an absent target does not hold up the script.
 * Block, prefab and explosion steps finish inside onExecute. The shot and the delayed return stay
 * open while Update counts their remaining milliseconds down. Both prefab steps load their data
 * through IntroProcessAddPrefab::Prefab, and the shots share one id counter that runs downwards.
 */
#include "client/game/components/worlditems/handlers/intro/IntroGroupProcesses.h"

#include <cmath>
#include <utility>

#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/utils/voxel/prefabs/EmbeddedPrefabCollection.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

using CC = ChunkConstants;

/// The shots of the intro's robots take ids of their own, apart from any room's projectiles.
int32_t NEXT_INTRO_SHOT_ID = -1000;

/// The running scene's world and its placement animations; the world is null outside a play scene.
struct IntroEditedWorld {
    Ref<WorldChunkManager> chunks;
    Ref<VoxelEditorAnimationManager> animations;
};

// Looked up when a step executes, so the edit lands in the scene current at that moment. Without
// an arena both members come back null, and callers test them separately because a world can exist
// without an animation manager.
IntroEditedWorld RunningIntroWorld() {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return {};
    }
    return {scene->pArena->pChunkManager, scene->pVoxelAnimationManager};
}

/// The bullet that the robot's weapon fires, else the blaster's.
Ref<BulletCatalogItemValueObject> BulletOfRobot(const RobotAvatar& robot) {
    // A missing weapon, a weapon without a catalog item and an item without a bullet all fall
    // through to the same fallback below.
    if (const Ref<WeaponBase> weapon = robot.GetWeapon()) {
        if (const Ref<VehicleWeaponCatalogItemValueObject> item = weapon->weaponItem()) {
            if (Ref<BulletCatalogItemValueObject> bullet = WeaponBehavior::BulletOf(*weapon, *item)) {
                return bullet;
            }
        }
    }
    // Still null when the bullet catalog itself is not there; the caller then runs the shot's
    // timing with nothing drawn.
    return CatalogsModel::pBulletsCatalog
               ? CatalogsModel::pBulletsCatalog->GetValueObject(IntroProcessProjectile::FALLBACK_BULLET)
               : nullptr;
}

// Only the height changes: feet at y 20 give a centre at y 36. Shot start, shot target, explosion
// and spawn effect all use it, so they line up on the robot's body.
Vec3 HitCentre(const Vec3& feet) {
    return Vec3(feet.x, feet.y + IntroProcessProjectile::HIT_CENTRE_RISE, feet.z);
}

}  // namespace

// Blocks.

IntroProcessAddVoxel::IntroProcessAddVoxel(int32_t tileId, int32_t color, int32_t x, int32_t y, int32_t z)
    : mTileId(tileId), mColor(color), mX(x), mY(y), mZ(z) {}

// A cell outside the grid, or no running world, places nothing but still finishes the step. With
// an animation manager the write is left to it; otherwise the block goes straight into the chunks.
void IntroProcessAddVoxel::onExecute() {
    const IntroEditedWorld world = RunningIntroWorld();
    if (world.chunks && world.chunks->IsInsideGrid(mX, mY, mZ)) {
        if (world.animations) {
            world.animations->AddVoxel(mX, mY, mZ, mTileId, CC::VOXEL_SHAPE_TYPE_CUBE, mColor, 0);
        } else {
            CompositionDataEntry block(mX, mY, mZ, mTileId, mColor);
            world.chunks->SetVoxelData(mX, mY, mZ, block, true, true, true, true);
        }
    }
    Finish();
}

IntroProcessRemoveVoxel::IntroProcessRemoveVoxel(int32_t x, int32_t y, int32_t z) : mX(x), mY(y), mZ(z) {}

void IntroProcessRemoveVoxel::onExecute() {
    const IntroEditedWorld world = RunningIntroWorld();
    // The grid test comes before the cell is read, and the cell is read before anything is
    // started, so an already empty cell gets no removal animation and no write.
    if (world.chunks && world.chunks->IsInsideGrid(mX, mY, mZ) &&
        world.chunks->GetVoxelInTile(mX, mY, mZ) != CC::VOXEL_TYPE_NOT_VISIBLE) {
        if (world.animations) {
            world.animations->RemoveVoxel(mX, mY, mZ, CC::VOXEL_TYPE_NOT_VISIBLE, CC::VOXEL_COLOR_NONE,
                                          CC::VOXEL_SHAPE_TYPE_CUBE, 0);
        } else {
            CompositionDataEntry empty(mX, mY, mZ);
            world.chunks->SetVoxelData(mX, mY, mZ, empty, true, true, false, false);
        }
    }
    Finish();
}

// Prefabs.

IntroProcessAddPrefab::IntroProcessAddPrefab(std::string prefabId, int32_t x, int32_t y, int32_t z)
    : mPrefabId(std::move(prefabId)), mX(x), mY(y), mZ(z) {}

// Builds a new composition from the resource's bytes on each call, so callers share no instance.
// Null covers a resource that is absent, content that is not bytes, and bytes that fail to load.
std::shared_ptr<PrefabComposition> IntroProcessAddPrefab::Prefab(const std::string& prefabId) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(RESOURCE_PREFIX + prefabId);
    // A missing resource becomes an empty Value, so one isBytes test handles both it and content
    // of another kind.
    const Value content = resource ? resource->content() : Value();
    if (!content.isBytes()) {
        return nullptr;
    }
    auto prefab = std::make_shared<PrefabComposition>();
    if (!prefab->LoadFromByteArray(EmbeddedPrefabCollection::DATA_VERSION, content.asBytes())) {
        return nullptr;
    }
    return prefab;
}

void IntroProcessAddPrefab::onExecute() {
    const IntroEditedWorld world = RunningIntroWorld();
    // The prefab is parsed only when there is a world to put it in.
    const std::shared_ptr<PrefabComposition> prefab = world.chunks ? Prefab(mPrefabId) : nullptr;
    if (prefab) {
        if (world.animations) {
            world.animations->AddPrefab(mX, mY, mZ, PrefabComposition::ROTATION_CASE_0, prefab, false, false, nullptr);
        } else {
            world.chunks->AddPrefab(mX, mY, mZ, *prefab);
        }
    }
    Finish();
}

IntroProcessRemovePrefab::IntroProcessRemovePrefab(std::string prefabId, int32_t x, int32_t y, int32_t z)
    : mPrefabId(std::move(prefabId)), mX(x), mY(y), mZ(z) {}

// Walks the unrotated variant, the same rotation case the add step passes to the animation
// manager, and empties a cell only if its tile still equals the entry's. Colour is not compared,
// so a repainted block of the same tile is removed too. Returns 0 when that variant is missing.
int32_t IntroProcessRemovePrefab::RemoveWhereStanding(ChunkManager& chunks, const PrefabComposition& prefab, int32_t x,
                                                      int32_t y, int32_t z) {
    const Ref<PrefabCompositionData> variant = prefab.variant(PrefabComposition::ROTATION_CASE_0);
    if (!variant) {
        return 0;
    }
    int32_t emptied = 0;
    for (const CompositionDataEntry& entry : variant->pEntries) {
        // Empty entries of the prefab are skipped; otherwise they would match cells that are
        // already empty and be written and counted as removed.
        if (entry.pTileId == CC::VOXEL_TYPE_NOT_VISIBLE) {
            continue;
        }
        // Entry coordinates are relative to the variant's corrected base, which lands on the given
        // cell. With entry x 3, base x 1 and placement x 10, the block is looked for at x 12.
        const int32_t cellX = entry.pX + x - variant->pCorrectedBaseX;
        const int32_t cellY = entry.pY + y - variant->pCorrectedBaseY;
        const int32_t cellZ = entry.pZ + z - variant->pCorrectedBaseZ;
        // Parts hanging over the grid's edge are skipped before the cell is read.
        if (!chunks.IsInsideGrid(cellX, cellY, cellZ) || chunks.GetVoxelInTile(cellX, cellY, cellZ) != entry.pTileId) {
            continue;
        }
        CompositionDataEntry empty(cellX, cellY, cellZ);
        chunks.SetVoxelData(cellX, cellY, cellZ, empty, true, true, false, false);
        ++emptied;
    }
    return emptied;
}

void IntroProcessRemovePrefab::onExecute() {
    const IntroEditedWorld world = RunningIntroWorld();
    if (world.animations) {
        // A prefab still dropping in would write its blocks after they were taken away.
        world.animations->FinishAll();
    }
    // Blocks are taken out by direct writes, without a removal animation. This must follow
    // FinishAll, since the tile comparison needs the blocks of a running drop to be in the chunks
    // already.
    if (const std::shared_ptr<PrefabComposition> prefab =
            world.chunks ? IntroProcessAddPrefab::Prefab(mPrefabId) : nullptr) {
        RemoveWhereStanding(*world.chunks, *prefab, mX, mY, mZ);
    }
    Finish();
}

// Shots, explosions and returns.

IntroProcessProjectile::IntroProcessProjectile(const Ref<RobotAvatar>& robot, double x, double y, double z)
    : mRobot(robot), mTarget(HitCentre(Vec3(x, y, z))) {}

// Straight-line distance over SPEED, turned into milliseconds: 300 units at 600 per second take
// 500.
double IntroProcessProjectile::FlightTime(const Vec3& from, const Vec3& to) {
    constexpr double MS_PER_SECOND = 1000;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double dz = to.z - from.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / SPEED * MS_PER_SECOND;
}

// Fires from the robot's position at this moment, while the target was fixed at construction. The
// projectile is only the visible part: the step's end is timed by mRemaining, not by the
// projectile reporting a hit.
void IntroProcessProjectile::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    const Vec3 from = HitCentre(mRobot->position());
    const Ref<BulletCatalogItemValueObject> bullet = BulletOfRobot(*mRobot);
    if (bullet) {
        mShot = As<Projectile>(GlobalPool::ProjectilePool().instantiate(ClassOf<Object>::Of<ProjectileLinear>()));
    }
    if (mShot) {
        // A robot without game mode data has no user id, so the shot's own id stands in as the
        // shooter.
        const int32_t shooter = mRobot->pGameModeData ? mRobot->pGameModeData->SmartfoxUserId : NEXT_INTRO_SHOT_ID;
        // The counter drops after use: the first shot takes -1000, the next -1001.
        mShot->Initialize(NEXT_INTRO_SHOT_ID--, shooter, -1, SPEED, bullet, from.x, from.y, from.z, mTarget.x,
                          mTarget.y, mTarget.z);
    }
    // Set even when no bullet or pooled projectile was found, so the script keeps the same timing
    // with or without a visible shot.
    mRemaining = FlightTime(from, mTarget);
    mFlying = true;
    // A target at the muzzle gives a flight time of 0 and lands within this call, without waiting
    // for an Update.
    if (mRemaining <= 0) {
        arrive();
    }
}

void IntroProcessProjectile::Update(double /*time*/, double deltaTime) {
    if (!mFlying) {
        return;
    }
    mRemaining -= deltaTime;
    if (mRemaining <= 0) {
        arrive();
    }
}

// The flag is cleared and the shot taken out of mShot before detonating, so a later Update or
// dispose cannot end the same shot twice. The blast is placed at the exact target, wherever the
// last frame had drawn the projectile.
void IntroProcessProjectile::arrive() {
    mFlying = false;
    if (Ref<Projectile> shot = std::exchange(mShot, nullptr)) {
        shot->Detonate(mTarget.x, mTarget.y, mTarget.z, true, true, {});
    }
    Finish();
}

// A shot cut off in flight is disposed without detonating. After arrive, mShot is already null and
// only the robot reference is left to drop.
void IntroProcessProjectile::dispose() {
    BaseEnqueableProcess::dispose();
    mFlying = false;
    if (Ref<Projectile> shot = std::exchange(mShot, nullptr)) {
        shot->Dispose();
    }
    mRobot = nullptr;
}

IntroProcessExplodeRobot::IntroProcessExplodeRobot(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

void IntroProcessExplodeRobot::onExecute() {
    if (mRobot) {
        const Vec3 at = HitCentre(mRobot->position());
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, EFFECT, true);
        Sound3DHandler::GetInstance()->Play(SoundConfig::VEHICLE_EXPLOSION(), false, at.x, at.y, at.z);
        mRobot->SetRenderingState(false);
        // Lets go of the robot as soon as it is hidden; this step has no later use for it.
        mRobot = nullptr;
    }
    Finish();
}

IntroProcessSpawnRobot::IntroProcessSpawnRobot(const Ref<RobotAvatar>& robot, double time)
    : mRobot(robot), mRemaining(time) {}

// A wait of zero or less makes the robot appear within this call; otherwise the step stays open
// and Update counts the wait down.
void IntroProcessSpawnRobot::onExecute() {
    if (!mRobot) {
        Finish();
        return;
    }
    mWaiting = mRemaining > 0;
    if (!mWaiting) {
        appear();
    }
}

void IntroProcessSpawnRobot::Update(double /*time*/, double deltaTime) {
    if (!mWaiting) {
        return;
    }
    mRemaining -= deltaTime;
    if (mRemaining <= 0) {
        // Cleared before appear, which calls Finish, so that a further Update cannot bring the
        // robot in again.
        mWaiting = false;
        appear();
    }
}

// Needs a non-null mRobot, which onExecute has checked. The effect is placed where the robot
// stands now, not where it stood when the wait began.
void IntroProcessSpawnRobot::appear() {
    const Vec3 at = HitCentre(mRobot->position());
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, EFFECT, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, at.x, at.y, at.z);
    mRobot->SetRenderingState(true);
    Finish();
}

void IntroProcessSpawnRobot::dispose() {
    BaseEnqueableProcess::dispose();
    // Stops the countdown along with dropping the robot, as appear would dereference the null
    // reference.
    mWaiting = false;
    mRobot = nullptr;
}

}  // namespace tl
