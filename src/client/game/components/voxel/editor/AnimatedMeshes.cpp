/*
 * Plays the short animations for blocks, items and prefabs being placed, changed or removed. A
 * caller starts one with an end callback and then calls Update with the milliseconds passed, until
 * the duration is over and End hands the node back through the callback. FinishNow takes a running
 * animation to its end early, while Release drops the callback unheard and readies the node for
 * another run. A block is drawn in a one-cell world that is kept between runs; a prefab is written
 * into the real world through the chunk manager when its time is up.
 */
#include "client/game/components/voxel/editor/AnimatedMeshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/particles/MeshPuffParticles.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"

namespace tl {
namespace {

constexpr double DUST_LIFT = 0.1;
constexpr double DEGREES_TO_RADIANS = std::numbers::pi / 180.0;
/// The heading of each dust puff from its corner of the cell, by the corner's side in x and z.
struct DustCorner {
    double sideX;
    double sideZ;
    double heading;
};
// The headings point away from the middle: the corner at +x and +z has 45 degrees, whose cosine
// and sine are both about 0.71, so its puff moves towards +x and +z.
constexpr DustCorner DUST_CORNERS[] = {{1, 1, 45}, {1, -1, -45}, {-1, -1, -135}, {-1, 1, 135}};

const ClassOf<Object>& DustClass() {
    static const ClassOf<Object> dust = ClassOf<Object>::Of<FloorDustMesh>();
    return dust;
}

}  // namespace

// The base.

AnimatedBaseMesh::AnimatedBaseMesh(Ref<ChunkManager> chunkManager)
    : CustomPivot3D(false, "AnimatedBaseMesh"), mChunkManager(std::move(chunkManager)) {}

const Ref<CustomSignal<>>& AnimatedBaseMesh::finishedSignal() {
    if (!mFinishedSignal) {
        mFinishedSignal = CustomSignal<>::getSignal();
    }
    return mFinishedSignal;
}

void AnimatedBaseMesh::End() {
    mRunning = false;
    // The callback is moved out and the member cleared before the call, because the callback may
    // start another animation on this node, and clearing afterwards would wipe the new one.
    if (EndCallback end = std::move(mEndCallback)) {
        mEndCallback = nullptr;
        end(Ref<AnimatedBaseMesh>(this));
    }
}

void AnimatedBaseMesh::SpawnParticles(double x, double y, double z) {
    const double half = mChunkManager && mChunkManager->pVoxelsConfig ? mChunkManager->pVoxelsConfig->pGridSize / 2 : 0;
    for (const DustCorner& corner : DUST_CORNERS) {
        const Ref<FloorDustMesh> puff = As<FloorDustMesh>(MeshParticlesManager::GetInstance()->AddInstance(
            DustClass(), FloorDustMesh::VIEW_ID, MeshBatchConfiguration::Get()));
        if (!puff) {
            continue;
        }
        const double angle = corner.heading * DEGREES_TO_RADIANS;
        puff->Start(x + corner.sideX * half, y + DUST_LIFT, z + corner.sideZ * half, std::cos(angle), std::sin(angle),
                    PARTICLE_SCALE);
    }
}

void AnimatedBaseMesh::Dispose() {
    if (mFinishedSignal) {
        CustomSignal<>::releaseSignal(mFinishedSignal);
        mFinishedSignal = nullptr;
    }
    // Runs while the chunk manager is still held, so that a subclass can take down what it built
    // on it. The end callback is then dropped without a call.
    OnDispose();
    mEndCallback = nullptr;
    mChunkManager = nullptr;
    dispose();
}

// A block or an item in motion.

AnimatedVoxelMesh::AnimatedVoxelMesh(Ref<ChunkManager> chunkManager) : AnimatedBaseMesh(std::move(chunkManager)) {}

void AnimatedVoxelMesh::start(Motion motion, double duration, double delay, const EndCallback& end) {
    mMotion = motion;
    mDuration = duration;
    mDelay = delay;
    mElapsed = 0;
    mEndCallback = end;
    mRunning = true;
    // Shows the first pose at once; a reused node would otherwise keep its last pose through the
    // delay, since Update draws nothing before that has passed.
    showProgress(0);
}

void AnimatedVoxelMesh::showBlock(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation,
                                  int32_t shape) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
    pType = type;
    pColor = color;
    pRotation = rotation;
    pShape = shape;
    buildBlock();
}

void AnimatedVoxelMesh::ScaleUp(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation,
                                int32_t shape, const EndCallback& end, double delay) {
    showBlock(x, y, z, type, color, rotation, shape);
    start(Motion::SCALE_UP, SCALE_UP_MS, delay, end);
}

void AnimatedVoxelMesh::ChangeVoxel(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation,
                                    int32_t shape, const EndCallback& end, double delay) {
    showBlock(x, y, z, type, color, rotation, shape);
    start(Motion::CHANGE, CHANGE_MS, delay, end);
}

void AnimatedVoxelMesh::ScaleDown(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation,
                                  int32_t shape, const EndCallback& end) {
    showBlock(x, y, z, type, color, rotation, shape);
    start(Motion::SCALE_DOWN, SCALE_DOWN_MS, 0, end);
}

// The offset is in cells: with a grid size of 32, ComeFromTop starts the mesh 32 units above its
// home. The home is read here, so setMesh must come first and the mesh must already stand in its
// final place. Without a mesh nothing moves, yet the end callback still comes after the duration.
void AnimatedVoxelMesh::slideFrom(double dx, double dy, double dz, const EndCallback& end) {
    if (mMesh) {
        mMesh->getPosition(mMeshHome, true);
    }
    const double cell = mChunkManager && mChunkManager->pVoxelsConfig ? mChunkManager->pVoxelsConfig->pGridSize : 0;
    mSlideFrom.init(dx * cell, dy * cell, dz * cell);
    start(Motion::SLIDE_IN, SLIDE_IN_MS, 0, end);
}

void AnimatedVoxelMesh::ComeFromTop(const EndCallback& end) {
    slideFrom(0, 1, 0, end);
}

void AnimatedVoxelMesh::ComeFromBottom(const EndCallback& end) {
    slideFrom(0, -1, 0, end);
}

void AnimatedVoxelMesh::ComeFromLeft(const EndCallback& end) {
    slideFrom(-1, 0, 0, end);
}

void AnimatedVoxelMesh::ComeFromRight(const EndCallback& end) {
    slideFrom(1, 0, 0, end);
}

void AnimatedVoxelMesh::ComeFromFront(const EndCallback& end) {
    slideFrom(0, 0, 1, end);
}

void AnimatedVoxelMesh::ComeFromBack(const EndCallback& end) {
    slideFrom(0, 0, -1, end);
}

void AnimatedVoxelMesh::buildBlock() {
    if (!mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    const VoxelConfig& world = *mChunkManager->pVoxelsConfig;
    // The one-cell world is made for the first block and reused for later ones, which is why it is
    // emptied before each block is written.
    if (!mBlock) {
        mBlockPivot = New<CustomPivot3D>(false, "AnimatedVoxelBlock");
        addChild(mBlockPivot);
        Ref<VoxelConfig> config = world.CloneAndResize(1, 1, 1);
        mBlock = New<WorldPrefabChunkManager>(mBlockPivot, config, !mChunkManager->pConfig.useAngledVoxelOcclusion);
        mBlock->Init();
    }
    mBlock->Clean();
    CompositionDataEntry block(0, 0, 0, pType, pColor, pRotation, pShape);
    mBlock->SetVoxelData(0, 0, 0, block, true, true, true, true, true);
    mBlock->ProcessAllNow();
    // The block scales about the middle of its cell, where this node stands.
    const double half = world.pGridSize / 2;
    mBlockPivot->setPosition(-half, -half, -half);
    // With a grid size of 32, no offset and pGridX 3, the node stands at x = 3 * 32 + 16 = 112,
    // and the pivot's -16 makes the block span 96 to 128.
    setPosition(world.pOffsetTileXInUnits + pGridX * world.pGridSize + half,
                world.pOffsetTileYInUnits + pGridY * world.pGridSize + half,
                world.pOffsetTileZInUnits + pGridZ * world.pGridSize + half);
}

void AnimatedVoxelMesh::showProgress(double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    switch (mMotion) {
    case Motion::SCALE_UP:
        mScale = EasingFunctionBack::Out(0, t, SCALE_UP_FROM, 1, 1);
        break;
    case Motion::CHANGE:
        // Rises to the peak in the first half and falls back in the second: 1.075 at t = 0.25,
        // 1.15 at 0.5, 1.075 at 0.75 and 1 at the end.
        mScale = t < 0.5 ? 1 + (CHANGE_PEAK - 1) * (t * 2) : CHANGE_PEAK - (CHANGE_PEAK - 1) * ((t - 0.5) * 2);
        break;
    case Motion::SCALE_DOWN:
        mScale = 1 - t;
        break;
    case Motion::SLIDE_IN:
        if (mMesh) {
            // The share of the offset still to go, from 1 down to 0, so the mesh ends at its home.
            // This case leaves the node's scale alone because it moves the item's mesh directly.
            const double left = 1 - EasingFunctionQuad::Out(0, t, 0, 1, 1);
            mMesh->setPosition(mMeshHome.x + mSlideFrom.x * left, mMeshHome.y + mSlideFrom.y * left,
                               mMeshHome.z + mSlideFrom.z * left);
        }
        return;
    case Motion::NONE:
        return;
    }
    setScale(mScale, mScale, mScale);
}

void AnimatedVoxelMesh::Update(double /*time*/, double deltaTime) {
    if (!mRunning) {
        return;
    }
    mElapsed += deltaTime;
    if (mElapsed < mDelay) {
        return;
    }
    // Time counts from the end of the delay: with a delay of 100 and a duration of 150, an elapsed
    // time of 175 gives 0.5. A duration of 0 counts as finished, which also avoids dividing by it.
    const double progress = mDuration > 0 ? (mElapsed - mDelay) / mDuration : 1;
    showProgress(progress);
    if (progress >= 1) {
        End();
    }
}

void AnimatedVoxelMesh::FinishNow(bool doCallback) {
    if (!mRunning) {
        return;
    }
    showProgress(1);
    if (doCallback) {
        End();
    } else {
        mRunning = false;
        mEndCallback = nullptr;
    }
}

void AnimatedVoxelMesh::Release() {
    mRunning = false;
    mMotion = Motion::NONE;
    mEndCallback = nullptr;
    mMesh = nullptr;
    // A shrunken block ends at scale 0, and a reused node would otherwise start from there.
    mScale = 1;
    setScale(1, 1, 1);
    pDelayedFramesLeft = 0;
    if (mBlock) {
        mBlock->Clean();
    }
}

void AnimatedVoxelMesh::OnDispose() {
    mMesh = nullptr;
    if (Ref<WorldPrefabChunkManager> block = std::move(mBlock)) {
        block->Dispose();
    }
    if (Ref<CustomPivot3D> pivot = std::move(mBlockPivot)) {
        pivot->dispose();
    }
}

// A prefab dropping in.

AnimatedPrefabMesh::AnimatedPrefabMesh(Ref<ChunkManager> chunkManager) : AnimatedBaseMesh(std::move(chunkManager)) {}

void AnimatedPrefabMesh::Show(int32_t gridX, int32_t gridY, int32_t gridZ,
                              const std::shared_ptr<PrefabComposition>& comp, int32_t rotationCase,
                              const std::vector<int32_t>* list, const EndCallback& end) {
    pGridX = gridX;
    pGridY = gridY;
    pGridZ = gridZ;
    mComposition = comp;
    mRotationCase = rotationCase;
    // The list is copied because it is used after the drop, when the caller's vector may be gone.
    // The flag keeps null apart from an empty list: dropEnd passes null for the first and a
    // pointer to an empty list for the second.
    mHasList = list != nullptr;
    mList = list ? *list : std::vector<int32_t>();
    mEndCallback = end;
    mElapsed = 0;
    mRunning = true;
}

void AnimatedPrefabMesh::Update(double /*time*/, double deltaTime) {
    if (!mRunning) {
        return;
    }
    mElapsed += deltaTime;
    if (mElapsed >= DROP_MS) {
        dropEnd();
    }
}

void AnimatedPrefabMesh::FinishNow(bool doCallback) {
    if (!mRunning) {
        return;
    }
    if (doCallback) {
        dropEnd();
    } else {
        // Gives the drop up: dropEnd is skipped, so the prefab's blocks are not written.
        mRunning = false;
        mEndCallback = nullptr;
    }
}

void AnimatedPrefabMesh::dropEnd() {
    // Stays false while the blocks are written and the listeners run, so that an Update or
    // FinishNow called from there returns at once instead of dropping the prefab again.
    mRunning = false;
    if (mChunkManager && mComposition) {
        mChunkManager->AddPrefab(pGridX, pGridY, pGridZ, *mComposition, mRotationCase, false, -1, true,
                                 mChunkManager->pVoxelsConfig, mHasList ? &mList : nullptr);
        raiseDust();
    }
    if (mFinishedSignal) {
        mFinishedSignal->dispatch();
    }
    mRunning = true;
    End();
}

void AnimatedPrefabMesh::raiseDust() {
    const VoxelConfig& world = *mChunkManager->pVoxelsConfig;
    const Ref<PrefabCompositionData> data = mComposition->variant(mRotationCase);
    const double grid = world.pGridSize;
    if (!data || grid <= 1) {
        return;
    }
    const int32_t layerSize = data->pWidth * data->pDepth;
    // The lowest layer raises the dust unless the prefab starts at or below row 0: at pGridY 0 it
    // is layer 1, at -2 layer 3. For a 4 by 3 prefab at row 0, first is 12 and 24 entries are
    // needed, so a prefab of one layer raises none there.
    const int32_t layer = pGridY >= 1 ? 0 : 1 - pGridY;
    const size_t first = static_cast<size_t>(layer) * static_cast<size_t>(layerSize);
    if (layerSize <= 0 || first + static_cast<size_t>(layerSize) > data->pEntries.size()) {
        return;
    }
    // Spawned in reverse order of collection.
    for (size_t index = first + static_cast<size_t>(layerSize); index-- > first;) {
        const CompositionDataEntry& entry = data->pEntries[index];
        if (entry.pTileId == 0) {
            continue;
        }
        // The entry's cell is relative to the prefab, so the base is taken off: entry x 2 in a
        // prefab placed at 10 with base 1 lands in cell 11.
        const int32_t x = entry.pX + pGridX - data->pCorrectedBaseX;
        const int32_t y = entry.pY + pGridY - data->pCorrectedBaseY;
        const int32_t z = entry.pZ + pGridZ - data->pCorrectedBaseZ;
        if (!mChunkManager->IsInsideGrid(x, y, z)) {
            continue;
        }
        // The middle of the cell in x and z but its bottom in y, as SpawnParticles goes out to the
        // corners itself.
        SpawnParticles(world.pOffsetTileXInUnits + x * grid + grid / 2, world.pOffsetTileYInUnits + y * grid,
                       world.pOffsetTileZInUnits + z * grid + grid / 2);
    }
}

void AnimatedPrefabMesh::Release() {
    mRunning = false;
    mEndCallback = nullptr;
    mComposition = nullptr;
    pDelayedFramesLeft = 0;
}

void AnimatedPrefabMesh::OnDispose() {
    mComposition = nullptr;
}

}  // namespace tl
