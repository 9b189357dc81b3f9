/*
 * Lays a flat sheet of water tiles over the world's cells and a margin around them, and feeds its
 * shader a colour and a running time. The constructor cuts the sheet and marks the tiles of the
 * margin; which tiles are drawn in a frame is decided by the tile mesh, with the rim handed on by
 * `setRim`. The tiles lie at height 0 of this node, so the water level is the node's own y and a
 * change of level touches no vertices.
 */
#include "client/game/arena/renderers/WaterLevelMesh.h"

#include <cmath>

#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/WaterTile.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/materials/ShaderMaterial3D.h"

namespace tl {
namespace {

constexpr std::string_view WATER_SHADER = "client/game/arena/shaders/water";
constexpr double WATER_MS_PER_SECOND = 1000;
constexpr int32_t WATER_LAYER = 11;

/// Where the tiles part along one side, in cells from the world's edge: the shore's, then every `TILE_CELLS`.
std::vector<int32_t> TileEdges(int32_t cells) {
    // For 40 cells the edges are -6, 0, 16, 32, 40 and 46: the last tile over the world is
    // narrower when the size is no multiple of 16. The loop stops short of `cells`, so that 32
    // cells do not give the edge 32 twice and a tile of no width.
    std::vector<int32_t> edges{-WaterLevelMesh::SHORE_CELLS};
    for (int32_t edge = 0; edge < cells; edge += WaterLevelMesh::TILE_CELLS) {
        edges.push_back(edge);
    }
    edges.push_back(cells);
    edges.push_back(cells + WaterLevelMesh::SHORE_CELLS);
    return edges;
}

}  // namespace

WaterLevelMesh::WaterLevelMesh(const Ref<VoxelConfig>& voxelConfig) : CustomPivot3D(false, "WaterLevelMesh") {
    const VoxelConfig& config = *voxelConfig;
    const double grid = config.pGridSize;
    mWaterMaterial = New<ShaderMaterial3D>(WATER_SHADER, "water");
    mWaterMaterial->setCullFace(TriangleFace::None);
    mWaterMaterial->setDepthWrite(false);
    mWaterMaterial->setBlendMode(MaterialBlendMode::AlphaBlended);
    // The world's size in cells, from its size in units.
    const auto widthCells = static_cast<int32_t>(std::lround(config.pWidthInUnits / grid));
    // Rounded rather than cut off, as a quotient a hair under a whole number would lose a row of
    // cells.
    const auto depthCells = static_cast<int32_t>(std::lround(config.pDepthInUnits / grid));
    const std::vector<int32_t> alongX = TileEdges(widthCells);
    const std::vector<int32_t> alongZ = TileEdges(depthCells);
    mPlane = New<WaterTilesMesh>(mWaterMaterial);
    // Each pair of neighbouring edges bounds a tile: a world of 40 by 40 cells gets 5 by 5 tiles,
    // 9 over the world and 16 on the shore.
    for (size_t iz = 0; iz + 1 < alongZ.size(); ++iz) {
        for (size_t ix = 0; ix + 1 < alongX.size(); ++ix) {
            const int32_t x0 = alongX[ix];
            const int32_t x1 = alongX[ix + 1];
            const int32_t z0 = alongZ[iz];
            const int32_t z1 = alongZ[iz + 1];
            const Vec3 low(config.pOffsetTileXInUnits + x0 * grid, 0, config.pOffsetTileZInUnits + z0 * grid);
            const Vec3 high(config.pOffsetTileXInUnits + x1 * grid, 0, config.pOffsetTileZInUnits + z1 * grid);
            // The shore's tiles take no cells of the world.
            const bool shore = x0 < 0 || z0 < 0 || x0 >= widthCells || z0 >= depthCells;
            // The empty range 0 to 0 is what tells a shore tile from one over the world when the
            // tile decides whether it is hidden.
            mPlane->AddTile(low, high, shore ? 0 : x0, shore ? 0 : x1, shore ? 0 : z0, shore ? 0 : z1);
        }
    }
    addChild(mPlane);
    setLayer(WATER_LAYER);
    ApplyWaterParams();
}

void WaterLevelMesh::setRim(const Ref<WorldRim>& rim) {
    mPlane->setRim(rim);
}

void WaterLevelMesh::SetupGameRenderer(const Ref<Pivot3D>& node) {
    Attach(node);
}

void WaterLevelMesh::SetupPreviewRenderer(const Ref<Pivot3D>& node) {
    // A preview is drawn in one pass into its texture; the water draws there like in play.
    Attach(node);
}

void WaterLevelMesh::setHeight(double height) {
    setY(height);
}

void WaterLevelMesh::setColor(uint32_t color) {
    mColor = color;
    ApplyWaterParams();
}

// Replaces the material on the plane's surfaces. The rippling material is kept and still takes
// colour and time, but the plane no longer draws with it, so a later `setColor` does not show.
void WaterLevelMesh::setMaterial(const Ref<Texture3D>& texture) {
    auto textured = New<Shader3D>("water_texture", false);
    textured->addFilter(New<TextureMapFilter>(texture));
    for (const Ref<Surface3D>& surface : mPlane->surfaces) {
        surface->material = textured;
    }
}

void WaterLevelMesh::Update(double time, double deltaTime) {
    // Summed in double precision and narrowed to float when it is handed to the shader, so that
    // small steps are not lost from the sum.
    mSeconds += deltaTime / WATER_MS_PER_SECOND;
    ApplyWaterParams();
}

void WaterLevelMesh::Dispose() {
    removeFromParent();
    if (mPlane) {
        mPlane->dispose();
        mPlane = nullptr;
    }
    mWaterMaterial = nullptr;
    dispose();
}

void WaterLevelMesh::Attach(const Ref<Pivot3D>& node) {
    // A null node leaves the water where it is.
    if (node) {
        node->addChild(Ref<Pivot3D>(this));
    }
}

void WaterLevelMesh::ApplyWaterParams() {
    // One parameter carries both: red, green and blue from 0 to 1, then the seconds. Colour and
    // time are therefore sent together whichever of them changed.
    mWaterMaterial->setParam("uWater", {((mColor >> 16) & 0xFF) / 255.0F, ((mColor >> 8) & 0xFF) / 255.0F,
                                        (mColor & 0xFF) / 255.0F, static_cast<float>(mSeconds)});
}

}  // namespace tl
