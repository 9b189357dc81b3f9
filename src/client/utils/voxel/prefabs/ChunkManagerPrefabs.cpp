/*
 * Places prefabs in the voxel grid, removes them, and replaces or clears a kind of tile throughout
 * the world. AddPrefab and RemovePrefab take the variant for a rotation and move its entries so
 * that the variant's corrected base lands on the given cell. They and ReplaceAllVoxels write
 * through SetVoxelData, while RemoveAllVoxels changes chunk storage directly and must keep the
 * voxel counts and dirty marks itself.
 */
#include <algorithm>
#include <memory>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

using CC = ChunkConstants;

// Tiles from VOXEL_TYPE_NORMAL upwards may be overwritten, as may empty cells and those waiting
// for an animation. Any other tile keeps its place when a prefab is laid over it.
bool IsReplaceable(int32_t tile) {
    return tile == CC::VOXEL_TYPE_NOT_VISIBLE || tile == CC::VOXEL_TYPE_WAITING_FOR_ANIMATION ||
           tile >= CC::VOXEL_TYPE_NORMAL;
}

bool IsInsideConfig(const VoxelConfig& config, int32_t x, int32_t y, int32_t z) {
    return x >= 0 && y >= 0 && z >= 0 && x < config.pVoxelsPerWidth && y < config.pVoxelsPerHeight &&
           z < config.pVoxelsPerDepth;
}

// Has to run before the cell is written, as it reads what the world holds now. The entry's
// position is left alone and stays relative to the prefab.
void RecordTarget(CompositionDataEntry* undo, const ChunkManager& world, int32_t x, int32_t y, int32_t z) {
    if (!undo) {
        return;
    }
    undo->pTileId = world.GetVoxelInTile(x, y, z);
    undo->pShape = world.GetVoxelShapeInTile(x, y, z);
    undo->pRotation = world.GetVoxelRotationCaseInTile(x, y, z);
    undo->pColor = world.GetVoxelColorCaseInTile(x, y, z);
}

}  // namespace

// Returns null unless out is set; otherwise it returns a copy of the prefab whose variant for this
// rotation records what the cells held before. A rotation without a variant changes nothing in the
// world.
std::shared_ptr<PrefabComposition> ChunkManager::AddPrefab(int32_t gridX, int32_t gridY, int32_t gridZ,
                                                           const PrefabComposition& prefab, int32_t rotationCase,
                                                           bool out, int32_t forceType, bool validatePosition,
                                                           const Ref<VoxelConfig>& validationVoxelConfig,
                                                           const std::vector<int32_t>* list) {
    const Ref<PrefabCompositionData> variant = prefab.variant(rotationCase);
    std::shared_ptr<PrefabComposition> undo;
    Ref<PrefabCompositionData> undoVariant;
    if (out) {
        undo = prefab.Clone();
        undo->FinishCreation();
        undoVariant = undo->variant(rotationCase);
    }
    if (!variant) {
        return undo;
    }
    const VoxelConfig& validation = validationVoxelConfig ? *validationVoxelConfig : *pVoxelsConfig;
    for (size_t i = 0; i < variant->pEntries.size(); ++i) {
        const CompositionDataEntry& entry = variant->pEntries[i];
        if (entry.pTileId == CC::VOXEL_TYPE_NOT_VISIBLE) {
            continue;
        }
        // With a base of 1 and a gridX of 10, an entry at 3 lands on 3 + 10 - 1 = 12.
        const int32_t x = entry.pX + gridX - variant->pCorrectedBaseX;
        const int32_t y = entry.pY + gridY - variant->pCorrectedBaseY;
        const int32_t z = entry.pZ + gridZ - variant->pCorrectedBaseZ;
        // The world offset is added for this test alone. The grid test and the write below use x,
        // y and z without it.
        if (validatePosition &&
            !IsInsideConfig(validation, x + pOffsetInWorldX, y + pOffsetInWorldY, z + pOffsetInWorldZ)) {
            continue;
        }
        const BaseBlockCatalogItemValueObject* block = BlockOf(entry.pTileId);
        const bool floorRule = pConfig.improveFloor && y < 1;
        // Judged by the tile in the prefab, before forceType or the list can change it. A tile
        // without a catalogue item is not refused.
        const bool refused = floorRule && block && !block->CanBeUsedOnFloor;
        int32_t rotation = entry.pRotation;
        if (floorRule && !entry.HasHorizontalRotationCase()) {
            rotation = 0;
        }
        if (!IsInsideGrid(x, y, z) || !IsReplaceable(GetVoxelInTile(x, y, z))) {
            continue;
        }
        // Entries are paired by index, so cloning and turning a variant must keep the order of its
        // entries.
        CompositionDataEntry* undoEntry =
            undoVariant && i < undoVariant->pEntries.size() ? &undoVariant->pEntries[i] : nullptr;
        // Refused cells are recorded too; their entry then holds the contents that stay in the
        // world.
        RecordTarget(undoEntry, *this, x, y, z);
        if (refused) {
            continue;
        }
        CompositionDataEntry cell(x, y, z, entry.pTileId, entry.pColor, rotation, entry.pShape);
        // A forced type wins over the list and leaves the shape as it is. Without one, a listed
        // tile that has a catalogue item becomes a normal block, and of its shapes only the
        // triangle survives.
        if (forceType != -1) {
            cell.pTileId = forceType;
        } else if (block && list && std::find(list->begin(), list->end(), entry.pTileId) != list->end()) {
            cell.pTileId = CC::VOXEL_TYPE_NORMAL;
            cell.pShape = cell.pShape == CC::VOXEL_SHAPE_TYPE_TRIANGLE ? CC::VOXEL_SHAPE_TYPE_TRIANGLE : 0;
        }
        // Comes after the choice of type, so that a triangle kept above still turns into an
        // unrotated cube on the floor. A voxel that was already a cube keeps its rotation.
        if (floorRule && cell.pShape != CC::VOXEL_SHAPE_TYPE_CUBE) {
            cell.pShape = CC::VOXEL_SHAPE_TYPE_CUBE;
            cell.pRotation = 0;
        }
        SetVoxelData(x, y, z, cell, true, true, true, true);
    }
    return undo;
}

// Clears the cells that the prefab covers without comparing their tiles with the prefab's, so a
// block put there later goes as well. Tiles below VOXEL_TYPE_NORMAL stay.
void ChunkManager::RemovePrefab(int32_t gridX, int32_t gridY, int32_t gridZ, const PrefabComposition& prefab,
                                int32_t rotationCase) {
    const Ref<PrefabCompositionData> variant = prefab.variant(rotationCase);
    if (!variant) {
        return;
    }
    for (const CompositionDataEntry& entry : variant->pEntries) {
        if (entry.pTileId == CC::VOXEL_TYPE_NOT_VISIBLE) {
            continue;
        }
        const int32_t x = entry.pX + gridX - variant->pCorrectedBaseX;
        const int32_t y = entry.pY + gridY - variant->pCorrectedBaseY;
        const int32_t z = entry.pZ + gridZ - variant->pCorrectedBaseZ;
        if (IsInsideGrid(x, y, z) && GetVoxelInTile(x, y, z) >= CC::VOXEL_TYPE_NORMAL) {
            CompositionDataEntry empty(x, y, z);
            SetVoxelData(x, y, z, empty, true, true, false, false);
        }
    }
}

void ChunkManager::ReplaceAllVoxels(int32_t from, int32_t to) {
    const BaseBlockCatalogItemValueObject* target = BlockOf(to);
    // A target without a catalogue item counts as not colourable. The answer sets one of the flags
    // of each write below.
    const bool keepColors = target && target->Colorizable;
    const VoxelConfig& config = *pVoxelsConfig;
    for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
                if (GetVoxelInTile(x, y, z) != from) {
                    continue;
                }
                CompositionDataEntry cell(x, y, z, to, CC::VOXEL_COLOR_NONE);
                SetVoxelData(x, y, z, cell, true, !keepColors, false, false);
            }
        }
    }
}

void ChunkManager::RemoveAllVoxels(int32_t type) {
    // Without this return, empty cells would be counted as removed and the active counts would
    // fall although nothing had gone.
    if (type == CC::VOXEL_TYPE_NOT_VISIBLE) {
        return;
    }
    for (const Ref<Chunk>& chunk : pChunks) {
        if (!chunk || !chunk->hasStorage()) {
            continue;
        }
        // The result is needed for the counts: a chunk with 100 active voxels that loses 30 goes
        // to 70, and the total falls by the same 30. A chunk that lost nothing is not meshed
        // again.
        const int32_t removed = RemoveTileInChunk(*chunk, type);
        if (removed == 0) {
            continue;
        }
        // The counts stay the number of non-empty cells, and the chunk is meshed again without them.
        chunk->pVoxelsActiveCount -= removed;
        pTotalActiveVoxels -= removed;
        MarkDirty(*chunk);
    }
}

// Changes the chunk's storage only; the caller must correct the counts and mark the chunk dirty.
// Shape, rotation and colour are reset with the tile, so nothing of the old block is left in the
// emptied cell.
int32_t ChunkManager::RemoveTileInChunk(Chunk& chunk, int32_t type) const {
    int32_t removed = 0;
    const int32_t cells = pVoxelsConfig->pChunkTotalVoxels;
    for (int32_t i = 0; i < cells; ++i) {
        if (chunk.GetTile(i) != type) {
            continue;
        }
        chunk.SetTile(i, CC::VOXEL_TYPE_NOT_VISIBLE);
        chunk.SetRotation(i, 0);
        chunk.SetShape(i, CC::VOXEL_SHAPE_TYPE_CUBE);
        chunk.SetColor(i, CC::VOXEL_COLOR_NONE);
        ++removed;
    }
    return removed;
}

}  // namespace tl
