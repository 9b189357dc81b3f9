/*
 * Builds a composition around a shared cell list and gives safe access to that list when it is
 * null.
 */
#include "client/utils/voxel/VoxelComposition.h"

#include <utility>

#include "client/utils/voxel/IntVector.h"

namespace tl {

VoxelComposition::VoxelComposition(int32_t face, std::shared_ptr<const CellList> comp, double rotX, double rotY,
                                   double rotZ, double offsetX, double offsetY, double offsetZ, int32_t rotationOrder)
    : pRotationOrder(rotationOrder), pFace(face), pComposition(std::move(comp)), pRotX(rotX), pRotY(rotY), pRotZ(rotZ),
      pOffsetX(offsetX), pOffsetY(offsetY), pOffsetZ(offsetZ) {}

const VoxelComposition::CellList& VoxelComposition::cells() const {
    // One static empty list serves every composition without cells, so the returned reference does
    // not dangle.
    static const CellList noCells;
    return pComposition ? *pComposition : noCells;
}

}  // namespace tl
