#pragma once

#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl {

class MiningModeCrystals;

/// The chunk mesh of a mine, whose blocks show the crystal hidden in them. Its record is 19 reals: position (3),
/// atlas coordinates with the corner's place on the face (4, `Uv0`), colour and shade (4), glow, scroll speeds and
/// the crystal's red (4, `Normal`), the scroll and frame flags with the crystal's green and blue (4, `Tangent`).
class MiningChunkMesh3D final : public ChunkMesh3D {
public:
    MiningChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                      const Ref<VoxelConfig>& voxelConfig);

    void AddFace(int32_t localGridX, int32_t localGridY, int32_t localGridZ, int32_t face, int32_t faceGroup,
                 const ChunkVertex& vertex_01, const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                 const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02, const ChunkUv& uv_03,
                 const ChunkUv& uv_04, int32_t colorHex, bool occlusionSpecialCase,
                 const BaseBlockCatalogItemValueObject& catalogItem) override;

    /// The id of the chunk that owns the mesh, for the crystal look-up.
    int32_t pParentChunkId = 0;

protected:
    void AddVertexRegisters(Surface3D& surface) override;

private:
    /// The crystal hidden in a cell, black when there is none.
    void CrystalColorAt(int32_t localGridX, int32_t localGridY, int32_t localGridZ);

    /// The crystal maps of the mining scene that was current when the mesh was made; none outside a mine.
    Ref<MiningModeCrystals> mCrystals;
    NumberVector mCrystalColor;
};

}  // namespace tl
