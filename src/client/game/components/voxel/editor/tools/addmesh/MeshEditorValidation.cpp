/*
 * Decides whether a catalogue item may stand on a cell and which of its footprints to use.
 * ValidateMesh goes from the face to the cell, its support and the distance to items of the same
 * kind, and only then asks the chunk manager for a footprint. The first failed test sets the
 * reason and ends the search with null. Nothing is kept between calls; all results leave through
 * the return value and the rejection.
 */
#include "client/game/components/voxel/editor/tools/addmesh/MeshEditorValidation.h"

#include <algorithm>
#include <cstdlib>

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

Ref<VoxelCompositionPlacement> MeshEditorValidation::ValidateMesh(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                                                  const ChunkManager& chunks, const Arena* world,
                                                                  bool checkBounds, int32_t x, int32_t y, int32_t z,
                                                                  int32_t face, EditorToolRejectionReason& rejection,
                                                                  int32_t preferredRotation) {
    // Cleared first because the caller may pass the same rejection object again, with the reason
    // of an earlier test still in it.
    rejection.pReason = 0;
    const Ref<VoxelMeshOrientationData> orientations = item ? item->OrientationData() : nullptr;
    const VoxelMeshOrientationData::CompositionList* compositions =
        orientations ? orientations->GetCompositionsPerFace(face) : nullptr;
    // A null item is caught here, before anything below uses it. The test for an empty list also
    // keeps the modulo below from dividing by zero.
    if (!item || !item->IsFaceValidForPlacement(face) || !compositions || compositions->empty()) {
        rejection.pReason = EditorToolRejectionReason::NOT_ALLOWED_HERE;
        return nullptr;
    }
    // The base cell must lie inside the grid whatever checkBounds says; that flag only reaches the
    // footprint tests. Without a world the distance test is skipped.
    if (!chunks.IsInsideGrid(x, y, z) || !StandsOnABlock(chunks, x, y, z, face) ||
        (world && TooCloseToItsKind(*item, *world, x, y, z))) {
        rejection.pReason = EditorToolRejectionReason::NOT_ALLOWED_SPOT;
        return nullptr;
    }
    const auto count = static_cast<int32_t>(compositions->size());
    // Wraps the wanted orientation into the list, also for negative sums. With 4 orientations, a
    // default of 1 and a preferred rotation of 3 give 0; a sum of -1 gives 3.
    const int32_t first = ((orientations->GetDefaultOrientation(face) + preferredRotation) % count + count) % count;
    const Ref<VoxelComposition>& preferred = (*compositions)[static_cast<size_t>(first)];
    Ref<VoxelCompositionPlacement> placement;
    if (chunks.IsCompositionAllowed(*preferred, x, y, z, checkBounds)) {
        placement = chunks.GetAllowedComposition(x, y, z, {preferred}, 1, 1, checkBounds);
        // The chunk manager was given a list of one, so the index is set to the orientation's
        // place in the face's full list.
        placement->pCompositionIndex = first;
    } else {
        placement = chunks.GetAllowedComposition(x, y, z, *compositions, 1, 1, checkBounds);
    }
    if (!placement || !placement->pComposition) {
        rejection.pReason = EditorToolRejectionReason::NOT_ALLOWED_SPOT;
        return nullptr;
    }
    return placement;
}

bool MeshEditorValidation::StandsOnABlock(const ChunkManager& chunks, int32_t x, int32_t y, int32_t z, int32_t face) {
    // The cell behind the face, against which the item leans.
    struct Support {
        int32_t face;
        int32_t dx;
        int32_t dy;
        int32_t dz;
    };
    // Each row pairs a face value with the step to its supporting cell. For face 32 at cell (5, 3,
    // 7) the cell tested is (5, 2, 7). A face value without a row finds no support and is refused.
    static constexpr Support SUPPORTS[] = {{2, 1, 0, 0},   {4, -1, 0, 0},  {8, 0, 0, 1},
                                           {16, 0, 0, -1}, {32, 0, -1, 0}, {64, 0, 1, 0}};
    for (const Support& support : SUPPORTS) {
        if (support.face == face) {
            const int32_t sx = x + support.dx;
            const int32_t sy = y + support.dy;
            const int32_t sz = z + support.dz;
            // The grid test comes first, so a voxel is read only for a cell inside. An item whose
            // support would lie outside the grid is refused.
            return chunks.IsInsideGrid(sx, sy, sz) &&
                   chunks.GetVoxelInTile(sx, sy, sz) >= ChunkConstants::VOXEL_TYPE_NORMAL;
        }
    }
    return false;
}

bool MeshEditorValidation::TooCloseToItsKind(const BaseVoxelMeshCatalogItemValueObject& item, const Arena& world,
                                             int32_t x, int32_t y, int32_t z) {
    if (item.MinDistanceBetween <= 0) {
        return false;
    }
    for (const Ref<GameObject>& child : world.gameObjects()) {
        const auto placed = As<VoxelMeshObject>(child);
        if (!placed || !placed->pVO || !placed->pVO->CatalogId || *placed->pVO->CatalogId != item.Id) {
            continue;
        }
        // The distance is the largest gap along one axis, between grid positions rather than
        // footprints. With a minimum of 3, an item 2 cells off in x and 1 in y is at distance 2
        // and too close, while one exactly 3 cells off is allowed.
        const int32_t distance = std::max(
            {std::abs(placed->pVO->GridX - x), std::abs(placed->pVO->GridY - y), std::abs(placed->pVO->GridZ - z)});
        if (distance < item.MinDistanceBetween) {
            return true;
        }
    }
    return false;
}

}  // namespace tl
