#pragma once

#include <array>

#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl {

/// The chunk mesh of billboard plants that sway in the wind. Its record is 11 reals: position (3), atlas
/// coordinates (2), colour and shade (4), and the sway of the corner with the sway switch (2, as `Uv1`).
///
/// Every column of a chunk shifts its plants by the same amount and sways them the same way; the pattern is drawn
/// once per run from two shared tables of 256 entries, indexed by a 16-cell column.
///
/// Drawn cut out, a plant's quad is trimmed to the area of its tile that shows (`VoxelTileOpaqueAreas`): most of a
/// plant's picture is transparent, and every fragment of the whole quad would be shaded only to be cut out. The
/// trimmed corners take their place, atlas coordinates, shade and sway from the whole quad's, so that a still plant
/// shows the same picture. A swaying one bends as before but along the trimmed quad's diagonal, since the wind turns
/// a little from one end of a quad to the other: its blades' tips may lie a pixel or two from where they were.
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
    /// Whether quads drawn cut out are trimmed to their pictures (they are unless told otherwise); with false every
    /// quad covers its whole tile, which shows the same picture and serves as its reference.
    static void SetTrimsToPictures(bool trims) { sTrimsToPictures = trims; }

protected:
    void AddVertexRegisters(Surface3D& surface) override;

private:
    static inline bool sTrimsToPictures = true;

    double mRandomOffset;
};

}  // namespace tl
