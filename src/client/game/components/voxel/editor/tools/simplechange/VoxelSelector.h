#pragma once

#include <cstdint>

#include "engine3d/Pivot3D.h"

namespace tl {

class DynamicMesh;

/// The marker of the change tool: a see-through cube, or a slope, around one cell. It is drawn in the far-to-near
/// pass while shown.
class VoxelSelector final : public Pivot3D {
public:
    static constexpr const char* NODE_NAME = "voxel_selector";
    static constexpr const char* CUBE_MESH = "mesh.selector";
    static constexpr const char* SLOPE_MESH = "mesh.selector_triangle";
    static constexpr int32_t SHAPE_FULL = 0;
    static constexpr int32_t SHAPE_SLOPE = 1;

    VoxelSelector();
    void OnConstructed() override;

    /// Shows the cube for a full block (0) and the slope for a slope (1).
    void ChangeShape(int32_t shape);
    int32_t shape() const { return mShape; }
    /// Joins or leaves the far-to-near pass.
    void setShown(bool shown);
    bool shown() const { return mShown; }
    void Dispose();

private:
    const Ref<DynamicMesh>& currentMark() const;

    Ref<DynamicMesh> mCube;
    Ref<DynamicMesh> mSlope;
    int32_t mShape = SHAPE_FULL;
    bool mShown = false;
};

}  // namespace tl
