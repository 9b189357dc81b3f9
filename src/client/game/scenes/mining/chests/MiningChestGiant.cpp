/*
 * Adapts the chest to a box of cells, with its own model and clips. Any cell of the box counts as
 * its position, and opening it empties them all. The number of miners it asks for is worked out
 * from the player count and is held back while the chest is opening.
 */
#include "client/game/scenes/mining/chests/MiningChestGiant.h"

#include <algorithm>

#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

MiningChestGiant::MiningChestGiant(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z, int32_t width,
                                   int32_t height, int32_t depth)
    : MiningChest(parent, x, y, z), mWidth(width), mHeight(height), mDepth(depth) {}

void MiningChestGiant::LoadAnimations() {
    mModel->LoadAnimationsForNormalObject(GIANT_ANIMATION_GROUP);
}

void MiningChestGiant::LoadMesh(int32_t) {
    mModel->Load(GIANT_MODEL);
}

bool MiningChestGiant::IsAtPosition(int32_t x, int32_t y, int32_t z) const {
    // The far edges are outside: from x = 10 with a width of 3, the cells 10, 11 and 12 belong to
    // it and 13 does not.
    return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight && z >= mZ && z < mZ + mDepth;
}

void MiningChestGiant::OnChestOpened() {
    MiningChest::OnChestOpened();
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return;
    }
    ChunkManager& mine = *scene->pArena->pChunkManager;
    for (int32_t x = mX; x < mX + mWidth; ++x) {
        for (int32_t y = mY; y < mY + mHeight; ++y) {
            for (int32_t z = mZ; z < mZ + mDepth; ++z) {
                CompositionDataEntry empty(x, y, z, 0);
                mine.SetVoxelData(x, y, z, empty, true, false, false, false);
            }
        }
    }
}

void MiningChestGiant::setPlayerCount(int32_t count) {
    // Six players give 6 - 2 = 4 miners; three would give 1, which is raised to 2.
    mRequiredMiners = std::max(FEWEST_MINERS, count - PLAYERS_LET_OFF);
    if (!pOpening) {
        pMinAmount = mRequiredMiners;
    }
}

void MiningChestGiant::SetOpeningState(int32_t state, int32_t duration) {
    MiningChest::SetOpeningState(state, duration);
    // A change that came while the chest was opening is shown once that state is left.
    if (!pOpening) {
        pMinAmount = mRequiredMiners;
    }
}

}  // namespace tl
