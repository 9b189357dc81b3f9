#include "client/game/arena/renderers/WaterLevelMesh.h"

#include "client/config/VoxelConfig.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {
namespace {

constexpr std::string_view WATER_SHADER = "client/game/arena/shaders/water";
constexpr int32_t WATER_SEGMENTS = 8;
constexpr double WATER_MS_PER_SECOND = 1000;
constexpr int32_t WATER_LAYER = 11;

}  // namespace

WaterLevelMesh::WaterLevelMesh(const Ref<VoxelConfig>& voxelConfig) : CustomPivot3D(false, "WaterLevelMesh") {
    const VoxelConfig& config = *voxelConfig;
    const double shore = SHORE_CELLS * config.pGridSize;
    mWaterMaterial = New<ShaderMaterial3D>(WATER_SHADER, "water");
    mWaterMaterial->cullFace = TriangleFace::None;
    mWaterMaterial->depthWrite = false;
    mWaterMaterial->setBlendMode(BlendMode::AlphaBlended);
    mPlane = New<Plane3D>("water_plane", config.pWidthInUnits + 2 * shore, config.pDepthInUnits + 2 * shore,
                          WATER_SEGMENTS, mWaterMaterial, PlaneFacing::Up);
    mPlane->setPosition(config.pOffsetTileXInUnits + config.pWidthInUnits / 2.0, 0,
                        config.pOffsetTileZInUnits + config.pDepthInUnits / 2.0);
    addChild(mPlane);
    setLayer(WATER_LAYER);
    ApplyWaterParams();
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

void WaterLevelMesh::setMaterial(const Ref<Texture3D>& texture) {
    auto textured = New<Shader3D>("water_texture", false);
    textured->addFilter(New<TextureMapFilter>(texture));
    for (const Ref<Surface3D>& surface : mPlane->surfaces) {
        surface->material = textured;
    }
}

void WaterLevelMesh::Update(double time, double deltaTime) {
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
    if (node) {
        node->addChild(Ref<Pivot3D>(this));
    }
}

void WaterLevelMesh::ApplyWaterParams() {
    mWaterMaterial->setParam("uWater", {((mColor >> 16) & 0xFF) / 255.0F, ((mColor >> 8) & 0xFF) / 255.0F,
                                        (mColor & 0xFF) / 255.0F, static_cast<float>(mSeconds)});
}

}  // namespace tl
