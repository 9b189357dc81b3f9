/*
 * Decides where a composition of voxels may stand in the grid and writes it there.
 * IsCompositionAllowed is the test on which both searches rest: GetNextRotation varies the
 * composition at a fixed place, while GetAllowedComposition varies the place as well. Both report
 * through one shared placement object, so a result holds only until the next search.
 * AddComposition does the writing and makes no such test itself.
 */
#include <algorithm>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"

namespace tl {
namespace {

using CC = ChunkConstants;

// Made on first use and then reused by both searches. Each search clears pComposition before it
// starts, so even one that finds nothing changes what an earlier caller still holds; copy the
// fields to keep them.
const Ref<VoxelCompositionPlacement>& SharedPlacement() {
    static const Ref<VoxelCompositionPlacement> placement = New<VoxelCompositionPlacement>();
    return placement;
}

// Gives the size of the list when the composition is not in it. The searches below pass only
// members of the list, so their index is valid; a composition listed twice gets the index of its
// first entry.
int32_t FirstIndexOf(const std::vector<Ref<VoxelComposition>>& list, const Ref<VoxelComposition>& composition) {
    const auto found = std::find(list.begin(), list.end(), composition);
    return static_cast<int32_t>(found - list.begin());
}

void FillPlacement(VoxelCompositionPlacement& placement, const std::vector<Ref<VoxelComposition>>& list,
                   const Ref<VoxelComposition>& composition, int32_t x, int32_t y, int32_t z) {
    placement.pComposition = composition;
    placement.pX = x;
    placement.pY = y;
    placement.pZ = z;
    placement.pCompositionIndex = FirstIndexOf(list, composition);
}

}  // namespace

// One bad cell refuses the whole composition, and a composition without cells is allowed. With
// checkBounds false, cells beyond the sides of the world are ignored instead of refused.
bool ChunkManager::IsCompositionAllowed(const VoxelComposition& comp, int32_t gridX, int32_t gridY, int32_t gridZ,
                                        bool checkBounds, bool ignoreMeshVoxels) const {
    const VoxelConfig& config = *pVoxelsConfig;
    for (const Ref<IntVector>& offset : comp.cells()) {
        const int32_t x = gridX + offset->pX;
        const int32_t y = gridY + offset->pY;
        const int32_t z = gridZ + offset->pZ;
        // Tested before the sides, so a cell below the floor refuses the composition even when it
        // also lies beside the world and checkBounds is false.
        if (y < 0) {
            return false;
        }
        if (x < 0 || x >= config.pVoxelsPerWidth || z < 0 || z >= config.pVoxelsPerDepth) {
            if (checkBounds) {
                return false;
            }
            continue;
        }
        // An item may reach above the top of the world.
        if (y >= config.pVoxelsPerHeight) {
            continue;
        }
        const int32_t tile = GetVoxelInTile(x, y, z);
        // A cell is free when its tile is not visible; a mesh voxel also counts as free if the
        // caller asks for that.
        if (tile != CC::VOXEL_TYPE_NOT_VISIBLE && !(ignoreMeshVoxels && tile == CC::VOXEL_TYPE_MESH)) {
            return false;
        }
    }
    return true;
}

// Fills the caller's list with world cells, not offsets, and returns that same list. Cells outside
// the grid are left out although IsCompositionAllowed may refuse them, so an empty list does not
// prove that the composition may stand.
std::vector<Ref<IntVector>>& ChunkManager::GetNonAllowedVoxels(const VoxelComposition& comp, int32_t gridX,
                                                               int32_t gridY, int32_t gridZ,
                                                               std::vector<Ref<IntVector>>& out) const {
    out.clear();
    // Compositions on the back or front face report each cell inside the grid, whether it is
    // occupied or not.
    const bool listEveryCell = comp.pFace == CC::FACE_BACK || comp.pFace == CC::FACE_FRONT;
    for (const Ref<IntVector>& offset : comp.cells()) {
        const int32_t x = gridX + offset->pX;
        const int32_t y = gridY + offset->pY;
        const int32_t z = gridZ + offset->pZ;
        if (!IsInsideGrid(x, y, z)) {
            continue;
        }
        if (listEveryCell || GetVoxelInTile(x, y, z) != CC::VOXEL_TYPE_NOT_VISIBLE) {
            out.push_back(New<IntVector>(x, y, z));
        }
    }
    return out;
}

Ref<VoxelCompositionPlacement> ChunkManager::GetNextRotation(int32_t gridX, int32_t gridY, int32_t gridZ,
                                                             const std::vector<Ref<VoxelComposition>>& compositions,
                                                             int32_t lastRotation) const {
    const Ref<VoxelCompositionPlacement>& placement = SharedPlacement();
    placement->pComposition = nullptr;
    const auto count = static_cast<int32_t>(compositions.size());
    if (count == 0) {
        return nullptr;
    }
    // A rotation outside the list starts the search at its beginning; every index is tried once at most, so the
    // search always ends.
    const int32_t last = lastRotation >= 0 && lastRotation < count ? lastRotation : count - 1;
    // Starts after the last rotation and wraps round: with four compositions and a last rotation
    // of 2, it tries 3, 0 and 1. The last rotation itself is not tried, so a list of one gives
    // null.
    for (int32_t step = 1; step < count; ++step) {
        const int32_t i = (last + step) % count;
        if (IsCompositionAllowed(*compositions[i], gridX, gridY, gridZ)) {
            FillPlacement(*placement, compositions, compositions[i], gridX, gridY, gridZ);
            return placement;
        }
    }
    return nullptr;
}

// Searches outwards from the given cell and stops at the first fit. When nothing fits it still
// returns the shared placement, with a null pComposition, whereas GetNextRotation returns null;
// callers must test pComposition here.
Ref<VoxelCompositionPlacement> ChunkManager::GetAllowedComposition(int32_t gridX, int32_t gridY, int32_t gridZ,
                                                                   const std::vector<Ref<VoxelComposition>>& comps,
                                                                   int32_t baseWidth, int32_t baseDepth,
                                                                   bool checkBounds, bool ignoreMeshVoxels) const {
    const Ref<VoxelCompositionPlacement>& placement = SharedPlacement();
    placement->pComposition = nullptr;
    for (int32_t dx = 0; dx < baseWidth; ++dx) {
        for (int32_t dz = 0; dz < baseDepth; ++dz) {
            for (const Ref<VoxelComposition>& composition : comps) {
                if (IsCompositionAllowed(*composition, gridX + dx, gridY, gridZ + dz, checkBounds, ignoreMeshVoxels)) {
                    FillPlacement(*placement, comps, composition, gridX + dx, gridY, gridZ + dz);
                    return placement;
                }
                // Both offsets change sign together: for dx 1 and dz 1 the places tried are (+1,
                // +1) and (-1, -1), not (+1, -1). Each composition is tried at both places before
                // the next one gets its turn.
                if (IsCompositionAllowed(*composition, gridX - dx, gridY, gridZ - dz, checkBounds, ignoreMeshVoxels)) {
                    FillPlacement(*placement, comps, composition, gridX - dx, gridY, gridZ - dz);
                    return placement;
                }
            }
        }
    }
    return placement;
}

void ChunkManager::AddComposition(int32_t gridX, int32_t gridY, int32_t gridZ, const VoxelComposition& comp,
                                  int32_t type) {
    for (const Ref<IntVector>& offset : comp.cells()) {
        // The entry carries only the type; its own position stays 0, 0, 0, because the target cell
        // goes to SetVoxelData as separate arguments.
        CompositionDataEntry entry(0, 0, 0, type);
        SetVoxelData(gridX + offset->pX, gridY + offset->pY, gridZ + offset->pZ, entry, true, false, false, false);
    }
}

}  // namespace tl
