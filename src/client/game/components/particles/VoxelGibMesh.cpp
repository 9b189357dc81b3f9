/*
 * Flies one piece of debris from launch to release. StartAt resets the timer, scale, speeds and
 * chunk manager, so it has to run before each flight. OnUpdate then damps, accelerates, moves and
 * shrinks the piece, and Bounce turns its speed round at occupied voxels for the next update. When
 * the time is used up the piece releases itself, and OnRelease lets go of the chunk manager.
 */
#include "client/game/components/particles/VoxelGibMesh.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"

namespace tl {
namespace {

/// Speeds are in units per 200 ms.
constexpr double GIB_TIME_SCALE = 0.005;
// Applied once per update, whatever the length of the frame.
constexpr double GIB_DRAG = 0.98;
// Negative, so a hit reverses the speed and keeps 80% of it: 10 becomes -8.
constexpr double GIB_BOUNCE = -0.8;
constexpr double GIB_MIN_SCALE = 0.01;
constexpr double GIB_SPEED_SPREAD = 10;
constexpr int32_t GIB_POINT_SIZE = 2;

double GibUniform() {
    return RandomCustom::Fraction();
}

}  // namespace

void VoxelGibMesh::StartAt(int32_t x, int32_t y, int32_t z, double param, bool randomize) {
    mDone = false;
    const double dx = RandomCustom::NumberBetween(-1, 1);
    const double dz = RandomCustom::NumberBetween(-1, 1);
    // Horizontal speed reaches at most 12.5 either way (10 + 10 * 0.25), while the upward speed
    // lies between 15 and 20.
    mSpeedX = dx * (SPEED_H + GIB_SPEED_SPREAD * RandomCustom::NumberBetween(0, 0.25));
    mSpeedY = SPEED_V + GIB_SPEED_SPREAD * RandomCustom::NumberBetween(0, 0.5);
    mSpeedZ = dz * (SPEED_H + GIB_SPEED_SPREAD * RandomCustom::NumberBetween(0, 0.25));
    mGravity = ToInt32(CatalogsModel::pGameParameters->pWorldGravity * mGravityMultiplier);
    pPosW = 1;
    pPosX = x;
    pPosY = y;
    pPosZ = z;
    if (randomize) {
        pPosX += param * GibUniform();
        pPosY += param * GibUniform();
        pPosZ += param * GibUniform();
    }
    mRemainingTime = ANIM_DURATION;
    Ref<GameScene> scene = GameScene::current();
    // Without a scene or an arena this stays null, and the piece flies without bouncing.
    mChunkManager = scene && scene->pArena ? scene->pArena->pChunkManager : nullptr;
}

void VoxelGibMesh::OnUpdate(double time, double deltaTime) {
    MeshParticleBillboardBase::OnUpdate(time, deltaTime);
    // A frame of 20 ms gives k = 0.1, so a speed of 10 moves the piece by 1 unit.
    const double k = deltaTime * GIB_TIME_SCALE;
    mSpeedX *= GIB_DRAG;
    mSpeedY *= GIB_DRAG;
    mSpeedZ *= GIB_DRAG;
    mSpeedY += mGravity * k;
    pPosX += mSpeedX * k;
    pPosY += mSpeedY * k;
    pPosZ += mSpeedZ * k;
    // At 0.1 per unit of k, a scale of 1 meets the floor after about 1980 ms, before the 2500 ms
    // run out.
    pPosW = std::max(GIB_MIN_SCALE, pPosW - mShrinkSpeed * k);
    mRemainingTime -= deltaTime;
    mDone = mRemainingTime <= 0;
    if (mChunkManager && mChunkManager->pVoxelsConfig) {
        Bounce();
    }
    // Release comes last, because OnRelease drops the chunk manager that Bounce reads.
    if (mDone) {
        ReleaseMe();
    }
}

bool VoxelGibMesh::CellHits(int32_t x, int32_t y, int32_t z) const {
    return mChunkManager->HitTestVoxelVsPoint(x, y, z, Vec3(pPosX, pPosY, pPosZ), GIB_POINT_SIZE);
}

// Needs a chunk manager with a voxel config, which OnUpdate checks first.
void VoxelGibMesh::Bounce() {
    const VoxelConfig& config = *mChunkManager->pVoxelsConfig;
    const auto x = ToInt32((pPosX - config.pOffsetTileXInUnits) * config.pGridSizeInv);
    const auto y = ToInt32((pPosY - config.pOffsetTileYInUnits) * config.pGridSizeInv);
    const auto z = ToInt32((pPosZ - config.pOffsetTileZInUnits) * config.pGridSizeInv);
    // Just the neighbour on the side the piece is heading for is tested, so a piece already turned
    // back is not flipped again by the same wall. The axes are tested in turn, and a corner can
    // reverse several in one update.
    if ((mSpeedY < 0 && CellHits(x, y - 1, z)) || (mSpeedY > 0 && CellHits(x, y + 1, z))) {
        mSpeedY *= GIB_BOUNCE;
        mSpeedX *= GIB_DRAG;
        mSpeedZ *= GIB_DRAG;
    }
    if ((mSpeedX < 0 && CellHits(x - 1, y, z)) || (mSpeedX > 0 && CellHits(x + 1, y, z))) {
        mSpeedX *= GIB_BOUNCE;
        mSpeedY *= GIB_DRAG;
        mSpeedZ *= GIB_DRAG;
    }
    if ((mSpeedZ > 0 && CellHits(x, y, z + 1)) || (mSpeedZ < 0 && CellHits(x, y, z - 1))) {
        mSpeedZ *= GIB_BOUNCE;
        mSpeedX *= GIB_DRAG;
        mSpeedY *= GIB_DRAG;
    }
}

void VoxelGibMesh::OnRelease() {
    mChunkManager = nullptr;
}

void VoxelGibMesh::Dispose() {
    mChunkManager = nullptr;
    MeshParticleBillboardBase::Dispose();
}

}  // namespace tl
