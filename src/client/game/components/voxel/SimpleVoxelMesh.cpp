/*
 * Builds small voxel meshes by running a WorldChunkManager over a world of a single chunk. The
 * constructor fixes the cell size through the node's scale, and each InitWith method then cleans
 * the chunk, writes its cells and calls ProcessAllNow to have the change processed at once. After
 * Dispose the node and the manager are gone, and the other methods no longer touch them.
 */
#include "client/game/components/voxel/SimpleVoxelMesh.h"

#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr std::string_view NODE_NAME = "simple_voxel_mesh";
/// The cell of worlds: the voxel meshing shares its face tables among all chunk managers, which all use it, so the
/// blocks are built at it and scaled to the edge.
constexpr double WORLD_CELL = 16;

/// A world of one chunk of world cells, with no offset, so that cell 0 starts at the origin.
Ref<VoxelConfig> OneChunk() {
    // The chunk totals follow from pChunkSize and must agree with it: a size of 16 would give 4096
    // voxels and a base of 256. UpdateDerivedSizes comes last, once the fields above are set.
    auto config = New<VoxelConfig>();
    config->pGridSize = WORLD_CELL;
    config->pWidth = 1;
    config->pHeight = 1;
    config->pDepth = 1;
    config->pChunkTotalVoxels = config->pChunkSize * config->pChunkSize * config->pChunkSize;
    config->pChunkSizeBase = config->pChunkSize * config->pChunkSize;
    config->UpdateDerivedSizes();
    return config;
}

ChunkManagerConfig ConfigOf(SimpleVoxelMesh::Look look) {
    switch (look) {
    case SimpleVoxelMesh::Look::Plain:
        return WorldPrefabChunkManager::ConfigFor(true);
    case SimpleVoxelMesh::Look::Prefab:
        return WorldPrefabChunkManager::ConfigFor(false);
    case SimpleVoxelMesh::Look::World:
        break;
    }
    // A world's own material and occlusion.
    return ChunkManagerConfig();
}

}  // namespace

SimpleVoxelMesh::SimpleVoxelMesh(double edge, Look look, const Ref<Pivot3D>& parent)
    : SimpleVoxelMesh(edge, ConfigOf(look), parent) {}

// The node must exist before the manager that is built on it. An edge of 8 gives a scale of 8 / 16
// = 0.5. With a null parent the node stays unattached, and the caller can place it through node().
SimpleVoxelMesh::SimpleVoxelMesh(double edge, const ChunkManagerConfig& config, const Ref<Pivot3D>& parent)
    : mNode(New<CustomPivot3D>(false, NODE_NAME)) {
    if (parent) {
        parent->addChild(mNode);
    }
    const double scale = edge / WORLD_CELL;
    mNode->setScale(scale, scale, scale);
    mChunks = New<WorldChunkManager>(mNode, OneChunk(), config);
    mChunks->Init();
}

// A null block empties the mesh: the chunk is cleaned and processed with no cell set.
void SimpleVoxelMesh::InitWithItem(const Ref<BaseBlockCatalogItemValueObject>& block) {
    mBlock = block;
    if (!mChunks) {
        return;
    }
    mChunks->Clean();
    if (block) {
        CompositionDataEntry cell(0, 0, 0, block->TileId);
        mChunks->SetVoxelData(0, 0, 0, cell, true, true, true, true, true);
    }
    mChunks->ProcessAllNow();
}

void SimpleVoxelMesh::InitWithPrefab(const PrefabComposition& prefab) {
    mBlock = nullptr;
    // If the prefab has no unturned variant, this returns before Clean, so the blocks shown so far
    // stay.
    const Ref<PrefabCompositionData> unturned = prefab.variant(PrefabComposition::ROTATION_CASE_0);
    if (!mChunks || !unturned) {
        return;
    }
    mChunks->Clean();
    // The variant supplies only the base cell; the prefab itself is what gets added.
    mChunks->AddPrefab(unturned->pBaseX, unturned->pBaseY, unturned->pBaseZ, prefab);
    mChunks->ProcessAllNow();
}

// Fills the cube through, not just its shell: size 3 sets 27 cells, 0 to 2 on each axis. A size of
// 0 or less leaves the mesh empty, as tile 0 does. block() gives null afterwards, since only a
// tile id is known here.
void SimpleVoxelMesh::InitWithCube(int32_t size, int32_t tileId, int32_t color) {
    mBlock = nullptr;
    if (!mChunks) {
        return;
    }
    mChunks->Clean();
    if (tileId != 0) {
        for (int32_t x = 0; x < size; ++x) {
            for (int32_t y = 0; y < size; ++y) {
                for (int32_t z = 0; z < size; ++z) {
                    CompositionDataEntry cell(x, y, z, tileId, color);
                    mChunks->SetVoxelData(x, y, z, cell, true, true, false, false, false);
                }
            }
        }
    }
    mChunks->ProcessAllNow();
}

void SimpleVoxelMesh::setPosition(double x, double y, double z) {
    if (mNode) {
        mNode->setPosition(x, y, z);
    }
}

void SimpleVoxelMesh::Dispose() {
    mBlock = nullptr;
    // Moving the members out first empties them, so a repeated Dispose finds nothing to do. The
    // manager goes before the node it was built on, and the node leaves its parent before it is
    // disposed.
    if (Ref<WorldChunkManager> chunks = std::move(mChunks)) {
        chunks->Dispose();
    }
    if (Ref<CustomPivot3D> node = std::move(mNode)) {
        if (const Ref<Pivot3D> parent = node->parent()) {
            parent->removeChild(node);
        }
        node->dispose();
    }
}

}  // namespace tl
