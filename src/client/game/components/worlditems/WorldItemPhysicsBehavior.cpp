/*
 * Fills the free cells of a colliding item's layout with the mesh voxel type at the start and
 * gives those same cells back on disposal. The list of taken cells links the two steps, so it must
 * stay unchanged between them.
 */
#include "client/game/components/worlditems/WorldItemPhysicsBehavior.h"

#include "client/constants/ChunkConstants.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

WorldItemPhysicsBehavior::WorldItemPhysicsBehavior() : Behavior(BehaviorType::BEHAVIOR_WORLD_ITEM_PHYSICS) {}

void WorldItemPhysicsBehavior::OnInitialize() {
    const Ref<VoxelMeshObject> placed = As<VoxelMeshObject>(gameObject());
    const Ref<ChunkManager> chunks = placed ? placed->chunkManager() : nullptr;
    const auto layout = placed ? As<BaseVoxelMeshCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
    if (!chunks || !layout || !layout->Collide || !placed->pVO || !placed->pVO->TileList) {
        return;
    }
    // Set only once the guards have passed, so disposing an item that took no part finds no
    // manager and removes nothing.
    mChunkManager = chunks;
    for (const Ref<IntVector>& cell : *placed->pVO->TileList) {
        // If one cell of three already holds a block, mTaken gets the other two, and disposal
        // later removes just those two and leaves the block standing.
        if (chunks->GetVoxelInTile(cell->pX, cell->pY, cell->pZ) == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
            mTaken.emplace_back(cell->pX, cell->pY, cell->pZ);
        }
    }
    chunks->AddTileList(&mTaken, ChunkConstants::VOXEL_TYPE_MESH);
}

void WorldItemPhysicsBehavior::OnDispose() {
    if (const Ref<ChunkManager> chunks = mChunkManager.lock()) {
        chunks->RemoveTileList(&mTaken);
    }
    mTaken.clear();
    mChunkManager.reset();
}

}  // namespace tl
