#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace tl {

class IntVector;

/// One way for an item to stand on the voxel grid: the face it is attached to, the cells it takes as offsets from
/// its anchor cell, and where and how its model stands.
class VoxelComposition final : public virtual Object {
public:
    /// The cells of a composition; compositions made from one list share it.
    using CellList = std::vector<Ref<IntVector>>;

    /// How the three angles turn the model; the turns of each order are the table of `Utils::RotateMeshByOrder`,
    /// which for orders 1 to 3 do not follow the axis order that the names spell.
    static constexpr int32_t ROTATION_ORDER_X_Y_Z = 0;
    static constexpr int32_t ROTATION_ORDER_Z_Y_X = 1;
    static constexpr int32_t ROTATION_ORDER_X_Z_Y = 2;
    static constexpr int32_t ROTATION_ORDER_Z_X_Y = 3;

    VoxelComposition() = default;
    VoxelComposition(int32_t face, std::shared_ptr<const CellList> comp, double rotX, double rotY, double rotZ,
                     double offsetX, double offsetY, double offsetZ, int32_t rotationOrder);

    /// The cells, or an empty list for a composition made without any.
    const CellList& cells() const;

    int32_t pRotationOrder = ROTATION_ORDER_X_Y_Z;
    /// The face bit of the neighbouring cell that the item is attached to; 0 for an item on no face.
    int32_t pFace = 0;
    std::shared_ptr<const CellList> pComposition;
    /// The model's turn, in degrees.
    double pRotX = 0;
    double pRotY = 0;
    double pRotZ = 0;
    /// The model's pivot in cells from the anchor cell's low corner (0.5 is the middle of the cell).
    double pOffsetX = 0;
    double pOffsetY = 0;
    double pOffsetZ = 0;
    /// The model is shown mirrored on x.
    bool pFlippedX = false;
};

}  // namespace tl
