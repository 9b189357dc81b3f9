#pragma once

#include <array>

#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl {

/// The chunk mesh of billboard plants that sway in the wind. Its record is 11 reals: position (3), atlas
/// coordinates (2), colour and shade (4), and the sway of the corner with the sway switch (2, as `Uv1`).
///
/// Every column of a chunk shifts its plants by the same amount and sways them the same way; the pattern is drawn
/// once per run from two shared tables of 256 entries, indexed by a 16-cell column.
class FoliageChunkMesh3D final : public ChunkMesh3D {
public:
    static constexpr int32_t TABLE_SIZE = 256;
    static constexpr int32_t COLUMN_EDGE = 16;

    FoliageChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                       const Ref<VoxelConfig>& voxelConfig);

    void AddFace(int32_t localGridX, int32_t localGridY, int32_t localGridZ, int32_t face, int32_t faceGroup,
                 const ChunkVertex& vertex_01, const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                 const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02, const ChunkUv& uv_03,
                 const ChunkUv& uv_04, int32_t colorHex, bool occlusionSpecialCase,
                 const BaseBlockCatalogItemValueObject& catalogItem) override;

    /// The sway direction (+1 or -1) and the shift (±0.1 to ±1.0) of each column.
    static const std::array<double, TABLE_SIZE>& RandomMovement();
    static const std::array<double, TABLE_SIZE>& RandomPosition();

protected:
    void AddVertexRegisters(Surface3D& surface) override;

private:
    double mRandomOffset;
};

}  // namespace tl
