#pragma once

#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl {

/// The chunk mesh of robot bodies: a record of 9 reals, position (3), atlas coordinates (2), colour and shade (4).
class RobotChunkMesh3D final : public ChunkMesh3D {
public:
    RobotChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                     const Ref<VoxelConfig>& voxelConfig);

    void AddFace(int32_t localGridX, int32_t localGridY, int32_t localGridZ, int32_t face, int32_t faceGroup,
                 const ChunkVertex& vertex_01, const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                 const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02, const ChunkUv& uv_03,
                 const ChunkUv& uv_04, int32_t colorHex, bool occlusionSpecialCase,
                 const BaseBlockCatalogItemValueObject& catalogItem) override;

protected:
    void AddVertexRegisters(Surface3D& surface) override;
};

}  // namespace tl
