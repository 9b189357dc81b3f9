/*
 * Measures how far air can rise above a placed fan, then drives the rotor, the wind particles and
 * the lift from that height. ComputeAirHeight stores the height, rebuilds the collider and raises
 * a changed flag. OnUpdate spins the rotor, starts the wind after a delay, passes a flagged height
 * on to the particles and lifts a robot that touches the collider. In the arena creator, chunk
 * changes trigger a new measurement.
 */
#include "client/game/components/worlditems/hazards/FanWorldItemBehavior.h"

#include "client/app/DeltaTime.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/particles/MeshParticleBillboardBase.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

FanWorldItemBehavior::FanWorldItemBehavior() : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_FAN) {}

void FanWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    if (const Ref<GameScene> scene = GameScene::current()) {
        mRobotAvatar = scene->pMainUserRobot;
    }
    // The reach must be read before CalculateAirHeight runs below, because it limits the scan.
    // Without a catalog item it is 0 and the fan never blows.
    mMaxAirReach = mCatalogItem ? mCatalogItem->GetPropertyAsInt("airreach") : 0;
    mParticles = New<BaseMeshParticleSpawner>(ClassOf<Object>::Of<FanWindMesh>(), WIND_VIEW_ID, WIND_PARTICLES);
    const Ref<Arena> arena = mArena.lock();
    if (ArenaCreatorScene::current() && arena && arena->pChunkManager) {
        arena->pChunkManager->chunkChanged()->add(Bind(this, &FanWorldItemBehavior::OnChunkchanged));
        mListensToChunks = true;
    }
    CalculateAirHeight();
}

void FanWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    // A model without this node leaves the pivot null, and OnUpdate then skips the spin while wind
    // and lift still work.
    mRotatePivot = model ? model->getChildByName(ROTATION_NODE) : nullptr;
}

void FanWorldItemBehavior::CalculateAirHeight() {
    const Ref<VoxelMeshObject> placed = mesh();
    // The -1 values mark a fan without a cell in the voxel grid. A cell inside the grid gets its
    // chunk by integer division: with a chunk size of 16, x = 35 falls in chunk 2.
    mChunkPosX = mChunkPosY = mChunkPosZ = -1;
    if (placed && placed->pVO && mVoxelConfig) {
        const VoxelConfig& config = *mVoxelConfig;
        const int32_t x = placed->pVO->GridX;
        const int32_t y = placed->pVO->GridY;
        const int32_t z = placed->pVO->GridZ;
        if (x >= 0 && y >= 0 && z >= 0 && x < config.pVoxelsPerWidth && y < config.pVoxelsPerHeight &&
            z < config.pVoxelsPerDepth) {
            mChunkPosX = x / config.pChunkSize;
            mChunkPosY = y / config.pChunkSize;
            mChunkPosZ = z / config.pChunkSize;
        }
    }
    ComputeAirHeight();
}

void FanWorldItemBehavior::OnChunkchanged(const Ref<Chunk>& chunk, int32_t) {
    // Only the chunks of the fan's own column, at its height or above, can block its air.
    if (!chunk || chunk->pGridX != mChunkPosX || chunk->pGridZ != mChunkPosZ || chunk->pGridY < mChunkPosY) {
        return;
    }
    ComputeAirHeight();
}

void FanWorldItemBehavior::ComputeAirHeight() {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Arena> arena = mArena.lock();
    if (!placed || !placed->pVO || !arena || !arena->pChunkManager || !mVoxelConfig) {
        return;
    }
    const WorldChunkManager& world = *arena->pChunkManager;
    const int32_t originX = placed->pVO->GridX;
    const int32_t originY = placed->pVO->GridY;
    const int32_t originZ = placed->pVO->GridZ;
    const int32_t width = mCatalogItem ? mCatalogItem->Width : 1;
    const int32_t depth = mCatalogItem ? mCatalogItem->Depth : 1;
    int32_t height = mMaxAirReach;
    // The last column in scan order that meets an obstacle decides, as the fan's air has always been measured.
    for (int32_t dx = 0; dx < width; ++dx) {
        for (int32_t dz = 0; dz < depth; ++dz) {
            // The scan starts one cell up, so the fan's own cell is not tested. An obstacle
            // directly above gives height 1, which counts as blocked.
            for (int32_t up = 1; up <= mMaxAirReach; ++up) {
                if (world.GetVoxelInTile(originX + dx, originY + up, originZ + dz) != 0) {
                    // A column without an obstacle leaves the height alone. With a reach of 5, a
                    // hit at 2 followed by one at 4 in a later column gives 4.
                    height = up;
                    break;
                }
            }
        }
    }
    mCurrentAirHeight = height;
    mAirHeightChanged = true;
    DisposeCollider(mCollider);
    const double grid = mVoxelConfig->pGridSize;
    // The height counts from the fan's own cell, hence the minus one: an obstacle 4 cells up
    // leaves 3 cells of air.
    mCollider = Utils::CreateColliderFor(placed, -1, (height - 1) * grid, -1, 0, grid, 0);
}

void FanWorldItemBehavior::OnUpdate(double, double deltaTime) {
    if (mRotatePivot && mCurrentAirHeight > 1) {
        mRotatePivot->rotateY(deltaTime);
    }
    if (!mStarted && mCurrentAirHeight > 1) {
        // The countdown runs only while air can flow and drops the fraction each frame: 500 less
        // 16.7 becomes 483. A blocked fan keeps the time it has left.
        mTimeToStart = static_cast<int32_t>(mTimeToStart - deltaTime);
        if (mTimeToStart <= 0) {
            if (const Ref<VoxelMeshObject> placed = mesh()) {
                mParticles->StartOn(placed, WIND_PHASE_STEP);
            }
            mStarted = true;
        }
    }
    // A changed height waits here until the wind has started, so the first measurement reaches the
    // particles in the same update that starts them. A height of 1 or less stops the wind and arms
    // the shorter restart delay.
    if (mAirHeightChanged && mStarted) {
        if (mCurrentAirHeight <= 1) {
            mParticles->Clean();
            mStarted = false;
            mTimeToStart = RESTART_DELAY_MS;
        } else {
            const double grid = mVoxelConfig ? mVoxelConfig->pGridSize : 0;
            for (const Ref<MeshParticleBillboardBase>& particle : mParticles->GetParticles()) {
                if (const Ref<FanWindMesh> wind = As<FanWindMesh>(particle)) {
                    wind->UpdateHeight((mCurrentAirHeight - 1) * grid, grid);
                }
            }
        }
        mAirHeightChanged = false;
    }
    if (const Ref<RobotAvatar> robot = HasTouchCollider(mCollider)) {
        Lift(*robot);
    }
}

// Changes the collider's velocity in place through a reference, scaled by the frame-time
// multiplier. With a multiplier of 1, a fall at -100 becomes -70, a rise at 50 becomes 70, and a
// robot at rest gets 20.
void FanWorldItemBehavior::Lift(RobotAvatar& robot) const {
    if (!robot.collider) {
        return;
    }
    const double frames = DeltaTime::pDeltaTimeMultiplier;
    double& vertical = robot.collider->linearVelocity.y;
    if (vertical < 0) {
        vertical += POWER * MULTI * frames;
    } else if (vertical > 0) {
        vertical += POWER * frames;
    } else {
        vertical = POWER * frames;
    }
}

void FanWorldItemBehavior::OnDispose() {
    WorldItemBehavior::OnDispose();
    DisposeCollider(mCollider);
    mCollider = nullptr;
    if (mListensToChunks) {
        if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pArena && scene->pArena->pChunkManager) {
            scene->pArena->pChunkManager->chunkChanged()->remove(Bind(this, &FanWorldItemBehavior::OnChunkchanged));
        }
        mListensToChunks = false;
    }
    if (Ref<BaseMeshParticleSpawner> particles = std::move(mParticles)) {
        particles->Dispose();
    }
    mRotatePivot = nullptr;
}

}  // namespace tl
