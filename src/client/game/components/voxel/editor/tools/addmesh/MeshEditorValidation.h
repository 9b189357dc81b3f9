#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Arena;
class BaseVoxelMeshCatalogItemValueObject;
class ChunkManager;
class EditorToolRejectionReason;
class VoxelCompositionPlacement;

/// Where a placed item may stand: on a face its catalogue allows, on free cells, inside the grid when asked, and
/// far enough from items of its kind. It answers the footprint that fits. A face the item may not take is refused
/// as not allowed here; a cell that leans on no block, where no orientation fits or that stands too close to its kind
/// as a spot not allowed.
class MeshEditorValidation final {
public:
    /// Sets `rejection.pReason` (0 when the item may stand with its base on the cell against the face) and gives
    /// the fitting placement, trying orientation `preferredRotation` of the face first; null when none fits. The
    /// placement is the chunk manager's shared record.
    static Ref<VoxelCompositionPlacement> ValidateMesh(const Ref<BaseVoxelMeshCatalogItemValueObject>& item,
                                                       const ChunkManager& chunks, const Arena* world, bool checkBounds,
                                                       int32_t x, int32_t y, int32_t z, int32_t face,
                                                       EditorToolRejectionReason& rejection,
                                                       int32_t preferredRotation = 0);

private:
    /// Whether the cell behind the face, against which the item leans, holds a block.
    static bool StandsOnABlock(const ChunkManager& chunks, int32_t x, int32_t y, int32_t z, int32_t face);
    static bool TooCloseToItsKind(const BaseVoxelMeshCatalogItemValueObject& item, const Arena& world, int32_t x,
                                  int32_t y, int32_t z);
};

}  // namespace tl
