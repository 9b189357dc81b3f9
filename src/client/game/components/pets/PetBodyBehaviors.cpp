/*
 * Runs a pet's per-frame body work: applying its scale, keeping it on the ground and testing for
 * water. The landing and water behaviours share their results with the rest of the pet through
 * pMovementData, as pJumping and pUnderwater. Both look up the arena anew in each update, so they
 * follow a change of scene when no living arena was given to them.
 */
#include "client/game/components/pets/PetBodyBehaviors.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/math/Vec3.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

constexpr double PET_MS_PER_SECOND = 1000;

// The given arena wins while it lives; otherwise the current scene's is used. The result is null
// when there is no scene, so callers must check it.
Ref<Arena> ArenaOrScene(const Weak<Arena>& given) {
    if (Ref<Arena> arena = given.lock()) {
        return arena;
    }
    const Ref<GameScene> scene = GameScene::current();
    return scene ? scene->pArena : nullptr;
}

}  // namespace

// Scale.

PetAvatarScaleBehavior::PetAvatarScaleBehavior() : Behavior(BehaviorType::PET_SCALE) {}

void PetAvatarScaleBehavior::OnUpdate(double, double) {
    const auto pet = As<PetAvatar>(gameObject());
    if (pet && pet->pScaleData) {
        pet->pScaleData->Update();
    }
}

// Landing.

PetLandingBehavior::PetLandingBehavior(const Ref<Arena>& arena) : Behavior(BehaviorType::PET_LANDING), mArena(arena) {}

void PetLandingBehavior::OnInitialize() {
    mPet = As<PetAvatar>(gameObject());
}

bool PetLandingBehavior::GroundUnder(const ChunkManager& world, const Vec3& at, double& ground) {
    Vec3 cell;
    world.ToGridPosition(at.x, at.y, at.z, &cell);
    const int32_t x = ToInt32(cell.x);
    const int32_t z = ToInt32(cell.z);
    // Searches downward from the feet's own cell. With feet in cell 5 and solid cells 5 and 3, it
    // stops at 5 and returns the base of cell 6, a step up. A start below 0 finds nothing and
    // leaves `ground` untouched.
    for (int32_t y = ToInt32(cell.y); y >= 0; --y) {
        // The bounds test must come before the voxel read. A cell outside the grid is skipped
        // without ending the search, so a pet above the grid still finds the ground below.
        if (world.IsInsideGrid(x, y, z) && world.GetVoxelInTile(x, y, z) != 0) {
            Vec3 top;
            ground = world.ToWorldPosition(x, y + 1, z, &top).y;
            return true;
        }
    }
    return false;
}

void PetLandingBehavior::OnUpdate(double, double deltaTime) {
    const Ref<PetAvatar> pet = mPet.lock();
    const Ref<Arena> arena = ArenaOrScene(mArena);
    if (!pet || !arena || !arena->pChunkManager || !arena->pChunkManager->pVoxelsConfig) {
        return;
    }
    // On its owner's disc the pet rides at the disc's height.
    if (pet->GetBehaviorByType(BehaviorType::PET_DISC)) {
        // Forgets the fall, so that after the ride land() starts from the ground instead of a
        // height from before it.
        mHasHeight = false;
        return;
    }
    Vec3 at;
    pet->getPosition(at);
    double ground = 0;
    if (!GroundUnder(*arena->pChunkManager, at, ground)) {
        // With nothing solid below, the pet keeps its position and does not fall.
        pet->pMovementData.pJumping = false;
        return;
    }
    // Another player's pet only gets its flag here; moving it would compete with the position its
    // owner's game sends.
    if (!pet->isOwn()) {
        pet->pMovementData.pJumping = at.y > ground + STANDING_HEIGHT;
        return;
    }
    land(*pet, ground, deltaTime);
}

// Keeps the pet's height in mHeight between frames and writes back only that; x and z stay as the
// walk left them.
void PetLandingBehavior::land(PetAvatar& pet, double ground, double deltaTime) {
    Vec3 at;
    pet.getPosition(at);
    // Its walk keeps the owner's height; the pet's own height is what it fell to, or the spot it jumped to.
    if (!mHasHeight || pet.pMovementData.pTeleportedThisFrame) {
        mHeight = ground;
        mFallSpeed = 0;
        mHasHeight = true;
    }
    // Ground at or above the pet's height lifts it at once, without a climb. This also clears the
    // fall speed in the frame after a landing.
    if (mHeight <= ground) {
        mHeight = ground;
        mFallSpeed = 0;
    } else {
        const double seconds = deltaTime / PET_MS_PER_SECOND;
        // Speed grows before it is applied. From rest, a frame of 100 ms gives a speed of 90 and a
        // drop of 9; the limit below stops a long frame from carrying the pet through the ground.
        mFallSpeed += GRAVITY * seconds;
        mHeight = std::max(ground, mHeight - mFallSpeed * seconds);
    }
    pet.pMovementData.pJumping = mHeight > ground + STANDING_HEIGHT;
    pet.setPosition(at.x, mHeight, at.z);
}

// Under water.

PetUnderwaterBehavior::PetUnderwaterBehavior(const Ref<Arena>& arena)
    : Behavior(BehaviorType::PET_UNDERWATER), mArena(arena) {}

void PetUnderwaterBehavior::OnInitialize() {
    mPet = As<PetAvatar>(gameObject());
}

void PetUnderwaterBehavior::OnUpdate(double, double) {
    const Ref<PetAvatar> pet = mPet.lock();
    const Ref<Arena> arena = ArenaOrScene(mArena);
    if (!pet) {
        return;
    }
    const double level = arena && arena->pVo ? arena->pVo->WaterLevel : 0;
    Vec3 at;
    // With a level of 40, the pet is under water once its feet are at 32 or lower. Without an
    // arena the level is 0, which clears the flag.
    pet->getPosition(at);
    // A world without water has the level 0, which nothing is under.
    pet->pMovementData.pUnderwater = level != 0 && at.y + SWIM_DEPTH <= level;
}

void PetUnderwaterBehavior::OnDispose() {
    if (const Ref<PetAvatar> pet = mPet.lock()) {
        // No further update would correct the flag, so it must not be left set.
        pet->pMovementData.pUnderwater = false;
    }
    mPet.reset();
}

}  // namespace tl
