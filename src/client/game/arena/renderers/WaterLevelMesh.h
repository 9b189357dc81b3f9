#pragma once

#include <cstdint>

#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class Material3D;
class Plane3D;
class ShaderMaterial3D;
class Texture3D;
class VoxelConfig;

/// The water of a world: a rippling translucent plane over the world's box at the water level, in the water
/// colour; the mining mode lays a texture on it instead (lava).
class WaterLevelMesh final : public CustomPivot3D {
public:
    /// Cells of water beyond each side of the world, so that the shore does not end at the world's edge.
    static constexpr int32_t SHORE_CELLS = 6;

    explicit WaterLevelMesh(const Ref<VoxelConfig>& voxelConfig);

    /// Attaches the water under `node` for play scenes, or for previews rendered to a texture.
    void SetupGameRenderer(const Ref<Pivot3D>& node);
    void SetupPreviewRenderer(const Ref<Pivot3D>& node);
    /// The water level, in world units.
    void setHeight(double height);
    double height() const { return y(); }
    /// The water colour, 0xRRGGBB.
    void setColor(uint32_t color);
    uint32_t color() const { return mColor; }
    /// Shows a texture in place of the rippling water.
    void setMaterial(const Ref<Texture3D>& texture);
    void Update(double time, double deltaTime);
    void Dispose();

private:
    void Attach(const Ref<Pivot3D>& node);
    void ApplyWaterParams();

    Ref<Plane3D> mPlane;
    Ref<ShaderMaterial3D> mWaterMaterial;
    uint32_t mColor = 0x00FFFF;
    double mSeconds = 0;
};

}  // namespace tl
