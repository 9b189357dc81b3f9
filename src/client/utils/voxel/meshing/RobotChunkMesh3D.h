#pragma once

#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl {

/// The chunk mesh of robot bodies: a record of 13 reals, position (3), atlas coordinates (2), colour and shade (4),
/// and the rectangle of the tile that the quad repeats (4: its least u and v, its width and height; all 0 for a quad
/// of one tile), which travels as `Tangent` as it does in the world's chunks. So a body's coplanar faces that look
/// alike join into quads over several cells, as the world's do, and the voxel shader wraps their tile.
class RobotChunkMesh3D final : public ChunkMesh3D {
public:
    RobotChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                     const Ref<VoxelConfig>& voxelConfig);
    bool unitFacesCarryMotion() const override { return false; }

protected:
    void AddVertexRegisters(Surface3D& surface) override;
    void WriteFace(int32_t face, int32_t faceGroup, const ChunkVertex* const corners[VERTICES_PER_FACE],
                   const ChunkUv* const uvs[VERTICES_PER_FACE], const ChunkTileRect& tile, int32_t colorHex,
                   bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem,
                   const ChunkSharedCorners* shared) override;
    /// Draws by the robot's material in its technique that cuts nothing out where no quad shows a texel to cut out,
    /// so that a software rasteriser tests the body's depth before it shades it.
    void drawSelf(Scene3D& scene, Material3D* material) override;
};

}  // namespace tl
