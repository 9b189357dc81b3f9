#include "client/utils/voxel/meshing/RobotChunkMesh3D.h"

#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Surface3D.h"

namespace tl {

namespace {

constexpr int32_t ROBOT_FLOATS_PER_VERTEX = 9;

}  // namespace

RobotChunkMesh3D::RobotChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                                   const Ref<VoxelConfig>& voxelConfig)
    : ChunkMesh3D(material, parent, transparent, voxelConfig, ROBOT_FLOATS_PER_VERTEX) {}

void RobotChunkMesh3D::AddVertexRegisters(Surface3D& surface) {
    surface.addVertexFormat(VertexAttribute::Position, 3);
    surface.addVertexFormat(VertexAttribute::Uv0, 2);
    surface.addVertexFormat(VertexAttribute::Color0, 4);
}

void RobotChunkMesh3D::AddFace(int32_t /*localGridX*/, int32_t /*localGridY*/, int32_t /*localGridZ*/, int32_t /*face*/,
                               int32_t faceGroup, const ChunkVertex& vertex_01, const ChunkVertex& vertex_02,
                               const ChunkVertex& vertex_03, const ChunkVertex& vertex_04, const ChunkUv& uv_01,
                               const ChunkUv& uv_02, const ChunkUv& uv_03, const ChunkUv& uv_04, int32_t colorHex,
                               bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem) {
    NumberVector color(catalogItem.Red, catalogItem.Green, catalogItem.Blue);
    if (colorHex != -1) {
        color = CachedColor(colorHex);
    }
    float* out = ReserveFace();
    const ChunkVertex* corners[] = {&vertex_01, &vertex_02, &vertex_03, &vertex_04};
    const ChunkUv* uvs[] = {&uv_01, &uv_02, &uv_03, &uv_04};
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        out[0] = static_cast<float>(corners[k]->x);
        out[1] = static_cast<float>(corners[k]->y);
        out[2] = static_cast<float>(corners[k]->z);
        out[3] = static_cast<float>(uvs[k]->u);
        out[4] = static_cast<float>(uvs[k]->v);
        out[5] = static_cast<float>(color.x);
        out[6] = static_cast<float>(color.y);
        out[7] = static_cast<float>(color.z);
        out[8] = static_cast<float>(corners[k]->w);
        out += ROBOT_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase, faceGroup);
}

}  // namespace tl
