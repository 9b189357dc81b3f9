#include "client/utils/voxel/meshing/FoliageChunkMesh3D.h"

#include "base/Random.h"
#include "client/config/VoxelConfig.h"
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
    const double sway[4] = {swayBelow ? 0 : movement, swayBelow ? 0 : movement, swayBelow ? movement : 0,
                            swayBelow ? movement : 0};
    NumberVector color(catalogItem.Red, catalogItem.Green, catalogItem.Blue);
    if (colorHex != -1) {
        color = CachedColor(colorHex);
    }
    float* out = ReserveFace();
    const ChunkVertex* corners[] = {&vertex_01, &vertex_02, &vertex_03, &vertex_04};
    const ChunkUv* uvs[] = {&uv_01, &uv_02, &uv_03, &uv_04};
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        out[0] = static_cast<float>(corners[k]->x + shift);
        out[1] = static_cast<float>(corners[k]->y);
        out[2] = static_cast<float>(corners[k]->z - shift);
        out[3] = static_cast<float>(uvs[k]->u);
        out[4] = static_cast<float>(uvs[k]->v);
        out[5] = static_cast<float>(color.x);
        out[6] = static_cast<float>(color.y);
        out[7] = static_cast<float>(color.z);
        out[8] = static_cast<float>(corners[k]->w);
        out[9] = static_cast<float>(sway[k]);
        out[10] = swaySwitch;
        out += FOLIAGE_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase, faceGroup);
}

}  // namespace tl
