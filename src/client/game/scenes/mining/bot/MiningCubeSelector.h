#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class DynamicMesh;

/// The outline drawn round the block that a laser works on: a cube's edges, or a wedge's for the sloped shapes.
class MiningCubeSelector final : public CustomPivot3D {
public:
    /// The voxel shape of a plain cube; every other shape takes the wedge.
    static constexpr int32_t SHAPE_CUBE = 0;

    MiningCubeSelector(std::string_view name, int32_t layer, std::string cubeModel, std::string wedgeModel);
    void OnConstructed() override;

    /// Starts loading the cube's model, and the wedge's, which shows when a sloped block asks for it.
    void Load(const std::string& resourceId);
    void ChangeShape(int32_t shape);
    int32_t shape() const { return mShape; }
    void Dispose();

private:
    Ref<DynamicMesh> mCube;
    Ref<DynamicMesh> mWedge;
    std::string mWedgeModel;
    int32_t mLayer;
    int32_t mShape = SHAPE_CUBE;
};

}  // namespace tl
