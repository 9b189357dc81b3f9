#include "client/utils/voxel/meshing/FoliageChunkMesh3D.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Random.h"
#include "client/config/VoxelConfig.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Surface3D.h"

namespace tl {

namespace {

constexpr int32_t FOLIAGE_FLOATS_PER_VERTEX = 11;
// An eighth of a voxel, or two units without a world.
constexpr double FOLIAGE_OFFSET_PER_GRID = 0.125;
constexpr double FOLIAGE_OFFSET_WITHOUT_WORLD = 2;
constexpr double FOLIAGE_SHIFT_STEP = 0.1;
constexpr int32_t FOLIAGE_SHIFT_STEPS = 10;

/// One corner of a plant's quad: its place and shade, its atlas coordinates and its sway.
struct FoliageCorner {
    ChunkVertex point;
    ChunkUv uv;
    double sway = 0;
};

struct FoliageTables {
    std::array<double, FoliageChunkMesh3D::TABLE_SIZE> movement{};
    std::array<double, FoliageChunkMesh3D::TABLE_SIZE> position{};

    FoliageTables() {
        for (int32_t i = 0; i < FoliageChunkMesh3D::TABLE_SIZE; ++i) {
            movement[i] = RandomCustom::NumberBetween(0, 1) > 0 ? 1 : -1;
            double steps = 0;
            while (steps == 0) {
                steps = RandomCustom::NumberBetween(-FOLIAGE_SHIFT_STEPS, FOLIAGE_SHIFT_STEPS);
            }
            position[i] = steps * FOLIAGE_SHIFT_STEP;
        }
    }
};

const FoliageTables& SharedFoliageTables() {
    static const FoliageTables tables;
    return tables;
}

/// The corner of a plant's quad at (`along`, `down`), in 0..1 from corner 1 towards corner 2 and towards corner 3:
/// every value blended from the four corners'. A plant's quad is flat and its atlas coordinates run along its edges,
/// so the blend gives the place where the whole quad shows those coordinates; its sway, 0 along one edge and the
/// same along the other, is the whole quad's there too.
FoliageCorner CornerAt(const FoliageCorner (&quad)[4], double along, double down) {
    const double weights[4] = {(1 - along) * (1 - down), along * (1 - down), (1 - along) * down, along * down};
    FoliageCorner corner{{0, 0, 0, 0}, {0, 0}, 0};
    for (int32_t k = 0; k < 4; ++k) {
        const FoliageCorner& from = quad[k];
        corner.point.x += weights[k] * from.point.x;
        corner.point.y += weights[k] * from.point.y;
        corner.point.z += weights[k] * from.point.z;
        corner.point.w += weights[k] * from.point.w;
        corner.uv.u += weights[k] * from.uv.u;
        corner.uv.v += weights[k] * from.uv.v;
        corner.sway += weights[k] * from.sway;
    }
    return corner;
}

/// The part of 0..1 where `start + t * step` lies between `low` and `high`; `step` is not 0.
std::pair<double, double> RangeWithin(double start, double step, double low, double high) {
    const double a = std::clamp((low - start) / step, 0.0, 1.0);
    const double b = std::clamp((high - start) / step, 0.0, 1.0);
    return {std::min(a, b), std::max(a, b)};
}

/// Trims the quad to the area of its tile that a cut-out draw shows; a quad whose tile was not measured, or whose
/// atlas coordinates do not run along its edges, stays whole.
void TrimToPicture(FoliageCorner (&quad)[4]) {
    const ChunkUv& first = quad[0].uv;
    const double alongU = quad[1].uv.u - first.u;
    const double alongV = quad[1].uv.v - first.v;
    const double downU = quad[2].uv.u - first.u;
    const double downV = quad[2].uv.v - first.v;
    const bool uAlong = alongU != 0 && alongV == 0 && downU == 0 && downV != 0;
    const bool vAlong = alongU == 0 && alongV != 0 && downU != 0 && downV == 0;
    if (!uAlong && !vAlong) {
        return;
    }
    const double uMin = std::min({quad[0].uv.u, quad[1].uv.u, quad[2].uv.u, quad[3].uv.u});
    const double uMax = std::max({quad[0].uv.u, quad[1].uv.u, quad[2].uv.u, quad[3].uv.u});
    const double vMin = std::min({quad[0].uv.v, quad[1].uv.v, quad[2].uv.v, quad[3].uv.v});
    const double vMax = std::max({quad[0].uv.v, quad[1].uv.v, quad[2].uv.v, quad[3].uv.v});
    const std::optional<VoxelTileOpaqueAreas::Area> area = VoxelTileOpaqueAreas::AreaWithin({uMin, vMin, uMax, vMax});
    if (!area) {
        return;
    }
    const auto rangeU = RangeWithin(first.u, uAlong ? alongU : downU, area->uMin, area->uMax);
    const auto rangeV = RangeWithin(first.v, uAlong ? downV : alongV, area->vMin, area->vMax);
    const auto [along0, along1] = uAlong ? rangeU : rangeV;
    const auto [down0, down1] = uAlong ? rangeV : rangeU;
    if (along0 == 0 && along1 == 1 && down0 == 0 && down1 == 1) {
        return;
    }
    const FoliageCorner whole[4] = {quad[0], quad[1], quad[2], quad[3]};
    quad[0] = CornerAt(whole, along0, down0);
    quad[1] = CornerAt(whole, along1, down0);
    quad[2] = CornerAt(whole, along0, down1);
    quad[3] = CornerAt(whole, along1, down1);
}

}  // namespace

FoliageChunkMesh3D::FoliageChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                                       const Ref<VoxelConfig>& voxelConfig)
    : ChunkMesh3D(material, parent, transparent, voxelConfig, FOLIAGE_FLOATS_PER_VERTEX),
      mRandomOffset(voxelConfig ? voxelConfig->pGridSize * FOLIAGE_OFFSET_PER_GRID : FOLIAGE_OFFSET_WITHOUT_WORLD) {
    SharedFoliageTables();
}

const std::array<double, FoliageChunkMesh3D::TABLE_SIZE>& FoliageChunkMesh3D::RandomMovement() {
    return SharedFoliageTables().movement;
}

const std::array<double, FoliageChunkMesh3D::TABLE_SIZE>& FoliageChunkMesh3D::RandomPosition() {
    return SharedFoliageTables().position;
}

void FoliageChunkMesh3D::AddVertexRegisters(Surface3D& surface) {
    surface.addVertexFormat(VertexAttribute::Position, 3);
    surface.addVertexFormat(VertexAttribute::Uv0, 2);
    surface.addVertexFormat(VertexAttribute::Color0, 4);
    surface.addVertexFormat(VertexAttribute::Uv1, 2);
}

void FoliageChunkMesh3D::AddFace(int32_t localGridX, int32_t /*localGridY*/, int32_t localGridZ, int32_t face,
                                 int32_t faceGroup, const ChunkVertex& vertex_01, const ChunkVertex& vertex_02,
                                 const ChunkVertex& vertex_03, const ChunkVertex& vertex_04, const ChunkUv& uv_01,
                                 const ChunkUv& uv_02, const ChunkUv& uv_03, const ChunkUv& uv_04, int32_t colorHex,
                                 bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem) {
    // Chunks with longer edges wrap onto the 16-cell tables rather than read past them.
    const int32_t column = ((localGridX % COLUMN_EDGE) * COLUMN_EDGE + localGridZ % COLUMN_EDGE) % TABLE_SIZE;
    const bool isStatic = catalogItem.IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_STATIC_BILLBOARD);
    const double movement = isStatic ? 0 : RandomMovement()[column];
    const double shift = isStatic ? 0 : RandomPosition()[column] * mRandomOffset;
    const float swaySwitch = isStatic ? 0.0f : 1.0f;
    const bool swayBelow = face == 16;
    FoliageCorner quad[VERTICES_PER_FACE] = {{vertex_01, uv_01, swayBelow ? 0 : movement},
                                             {vertex_02, uv_02, swayBelow ? 0 : movement},
                                             {vertex_03, uv_03, swayBelow ? movement : 0},
                                             {vertex_04, uv_04, swayBelow ? movement : 0}};
    if (sTrimsToPictures && DrawsCutOut()) {
        TrimToPicture(quad);
    }
    NumberVector color(catalogItem.Red, catalogItem.Green, catalogItem.Blue);
    if (colorHex != -1) {
        color = CachedColor(colorHex);
    }
    float* out = ReserveFace();
    for (const FoliageCorner& corner : quad) {
        out[0] = static_cast<float>(corner.point.x + shift);
        out[1] = static_cast<float>(corner.point.y);
        out[2] = static_cast<float>(corner.point.z - shift);
        out[3] = static_cast<float>(corner.uv.u);
        out[4] = static_cast<float>(corner.uv.v);
        out[5] = static_cast<float>(color.x);
        out[6] = static_cast<float>(color.y);
        out[7] = static_cast<float>(color.z);
        out[8] = static_cast<float>(corner.point.w);
        out[9] = static_cast<float>(corner.sway);
        out[10] = swaySwitch;
        out += FOLIAGE_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase, faceGroup);
}

}  // namespace tl
