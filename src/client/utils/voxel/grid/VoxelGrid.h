#pragma once

#include <cstdint>
#include <string_view>

#include "base/GenericPool.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class ChunkManager;
class DynamicMesh;
class VoxelConfig;

/// The editors' picture of the world being edited: a box of the world's size showing one outline per cell, and a
/// mark just above the middle of its floor. It is drawn in the far-to-near pass, not as part of the scene tree.
class VoxelGrid final : public CustomPivot3D, public IDisposable {
public:
    static constexpr std::string_view NODE_NAME = "9999";
    static constexpr std::string_view BOX_NAME = "cube_grid";
    static constexpr std::string_view CENTER_NAME = "center_grid";
    static constexpr std::string_view BOX_MODEL = "mesh.cube";
    static constexpr std::string_view CENTER_MODEL = "mesh.grid_center";
    static constexpr int32_t RENDER_LAYER = 9999;
    /// The grid stands this far above the world box, so that its floor does not fight the blocks on it.
    static constexpr double LIFT = 0.001;
    /// The centre mark floats this far above half a cell over the floor.
    static constexpr double CENTER_LIFT = 0.01;
    static constexpr double CENTER_SCALE = 2;

    explicit VoxelGrid(const Ref<ChunkManager>& chunkManager);
    void OnConstructed() override;

    const Ref<DynamicMesh>& boxMesh() const { return mBox; }
    const Ref<DynamicMesh>& centerMesh() const { return mCenter; }

    void Dispose() override;

private:
    void fitBox();
    void fitCenter();
    /// Scales the first mesh of a loaded model and repeats its texture map that many times along each axis.
    static void ScaleAndRepeat(DynamicMesh& mesh, double scaleX, double scaleY, double scaleZ, double repeatU,
                               double repeatV);

    Ref<VoxelConfig> mConfig;
    Ref<DynamicMesh> mBox;
    Ref<DynamicMesh> mCenter;
};

}  // namespace tl
