#pragma once

#include <cstdint>

#include "client/game/arena/renderers/WaterTile.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class Material3D;
class ShaderMaterial3D;
class Texture3D;
class VoxelConfig;
class WorldRim;

/// The water of a world: a rippling translucent plane over the world's box at the water level, in the water
/// colour; the mining mode lays a texture on it instead (lava).
///
/// The plane lies in square tiles, drawn in one draw, which leaves out those that cannot show: a tile outside the
/// view, a tile over the world whose cells at the water level are all solid, which hold the water inside them, and a
/// tile of the shore beyond the world that the world's rim hides (`WorldRim`).
class WaterLevelMesh final : public CustomPivot3D {
public:
    /// Cells of water beyond each side of the world, so that the shore does not end at the world's edge.
    static constexpr int32_t SHORE_CELLS = 6;
    /// Cells along the side of a tile over the world.
    static constexpr int32_t TILE_CELLS = 16;

    explicit WaterLevelMesh(const Ref<VoxelConfig>& voxelConfig);

    /// The world's rim and cells, by which tiles drop out of the frames where they cannot show; none keeps them all.
    void setRim(const Ref<WorldRim>& rim);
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

    Ref<WaterTilesMesh> mPlane;
    Ref<ShaderMaterial3D> mWaterMaterial;
    uint32_t mColor = 0x00FFFF;
    double mSeconds = 0;
};

}  // namespace tl
