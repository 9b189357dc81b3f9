/*
 * Builds the sloping bank round a world by placing four rings of vertices, each further out and
 * lower than the last, and joining them with quads. The bounds come from the voxel config, while
 * the pivot carries the height, so the mesh itself starts at zero and runs down. Nothing shows
 * until `LoadTheme` names a theme; after that `FitToWorld` rebuilds a mesh that exists, and
 * `Clean` removes it without forgetting the theme.
 */
#include "client/game/arena/renderers/ArenaBorderRenderer.h"

#include <array>

#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/LandscapePalette.h"
#include "client/game/arena/renderers/ShadedMeshBuilder.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "engine3d/Mesh3D.h"

namespace tl {
namespace {

constexpr int32_t BORDER_LAYER = 11;
constexpr uint32_t BORDER_LIP_LIGHT = 0xFFFFE8;
// The bank's profile from the world's edge outwards: (cells out, cells down from the floor row's top).
constexpr std::array<std::array<double, 2>, 4> BORDER_PROFILE = {
    {{0, 0}, {0.6, 0.35}, {2.2, 2.2}, {ArenaBorderRenderer::BANK_CELLS, 3}}};

}  // namespace

// Ring heights are relative to this pivot. With cells of 16 and no offset the top is at 16 and the
// foot at 16 - 48 = -32, which is also the height of the flat landscape when that stands at zero.
ArenaBorderRenderer::ArenaBorderRenderer(const Ref<ChunkManager>& chunkManager, const std::optional<Vec3>& offset,
                                         bool forceMeshRenderer)
    : CustomPivot3D(false, "ArenaBorderRenderer"), mForceMeshRenderer(forceMeshRenderer) {
    setLayer(BORDER_LAYER);
    const VoxelConfig& config = *chunkManager->pVoxelsConfig;
    ReadWorldBounds(config);
    // The bank starts at the top of the floor row.
    setPosition(offset ? offset->x : 0, config.pGridSize + (offset ? offset->y : 0), offset ? offset->z : 0);
}

void ArenaBorderRenderer::ReadWorldBounds(const VoxelConfig& config) {
    mGridSize = config.pGridSize;
    mMinX = config.pOffsetTileXInUnits;
    mMinZ = config.pOffsetTileZInUnits;
    mMaxX = mMinX + config.pWidthInUnits;
    mMaxZ = mMinZ + config.pDepthInUnits;
}

void ArenaBorderRenderer::FitToWorld(const VoxelConfig& config) {
    ReadWorldBounds(config);
    if (mMesh) {
        Build();
    }
}

void ArenaBorderRenderer::LoadTheme(const std::string& theme) {
    // After `Clean` the theme is unchanged but the mesh is gone, so the same theme has to build it
    // again.
    if (theme == mTheme && mMesh) {
        return;
    }
    mTheme = theme;
    Build();
}

void ArenaBorderRenderer::setHeight(double height) {
    // Replaces the whole height that the constructor set, floor row and offset included; nothing
    // is added to it.
    setY(height);
}

void ArenaBorderRenderer::Update(double time, double deltaTime) {}

void ArenaBorderRenderer::Clean() {
    if (mMesh) {
        mMesh->dispose();
        mMesh = nullptr;
    }
}

void ArenaBorderRenderer::Dispose() {
    Clean();
    dispose();
}

void ArenaBorderRenderer::Build() {
    Clean();
    // Leaves `mMesh` null, so `FitToWorld` finds nothing to rebuild for such a view.
    if (!mForceMeshRenderer) {
        return;
    }
    const LandscapePalette palette = LandscapePalette::ForTheme(mTheme);
    const uint32_t lip = LandscapePalette::Mix(palette.ground, BORDER_LIP_LIGHT, 0.3);
    const uint32_t foot = LandscapePalette::Mix(palette.ground, 0x000000, 0.08);
    ShadedMeshBuilder builder;
    // One ring of vertices per step of the profile, walking the corners of the world clockwise from above.
    const std::array<std::array<double, 2>, 4> corners = {
        {{mMinX, mMinZ}, {mMinX, mMaxZ}, {mMaxX, mMaxZ}, {mMaxX, mMinZ}}};
    // A corner moves out along both axes, which keeps the sides parallel to the world: at 2.2
    // cells of 16 the ring lies 35.2 units out on each side.
    const std::array<std::array<double, 2>, 4> outward = {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    std::array<std::array<uint16_t, 4>, BORDER_PROFILE.size()> rings{};
    for (size_t step = 0; step < BORDER_PROFILE.size(); ++step) {
        const double out = BORDER_PROFILE[step][0] * mGridSize;
        const double down = BORDER_PROFILE[step][1] * mGridSize;
        const double shade = static_cast<double>(step) / (BORDER_PROFILE.size() - 1);
        const uint32_t color = step == 0 ? lip : LandscapePalette::Mix(palette.ground, foot, shade);
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            rings[step][corner] = builder.AddVertex(Vec3(corners[corner][0] + outward[corner][0] * out, -down,
                                                         corners[corner][1] + outward[corner][1] * out),
                                                    color);
        }
    }
    for (size_t step = 0; step + 1 < BORDER_PROFILE.size(); ++step) {
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            // The last corner joins back to the first, which closes the ring.
            const size_t next = (corner + 1) % corners.size();
            builder.AddQuad(rings[step][corner], rings[step + 1][corner], rings[step + 1][next], rings[step][next]);
        }
    }
    mMesh = builder.Build("world_border");
    mMesh->setLayer(BORDER_LAYER);
    addChild(mMesh);
}

}  // namespace tl
