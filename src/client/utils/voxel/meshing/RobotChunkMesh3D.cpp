/*
 * Builds the chunk faces of robot bodies, each corner carrying the common vertex head and the
 * rectangle of the tile that its quad repeats. WriteFace turns one quad into four such records,
 * whose layout AddVertexRegisters declares. Before a draw with the surfaces' own materials,
 * drawSelf tells each robot material whether it has to cut texels out.
 */
#include "client/utils/voxel/meshing/RobotChunkMesh3D.h"

#include <cstring>

#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Surface3D.h"

namespace tl {

namespace {

constexpr int32_t ROBOT_FLOATS_PER_VERTEX = 13;
constexpr int32_t ROBOT_TILE_RECT_FLOATS = ChunkMesh3D::TILE_RECT_FLOATS;
// Position, atlas coordinates and colour with shade make a head of 3 + 2 + 4 = 9 floats, and the
// rectangle adds 4. The build stops if the shared head changes its size without this record
// following.
static_assert(ChunkMesh3D::VERTEX_HEAD_FLOATS + ROBOT_TILE_RECT_FLOATS == ROBOT_FLOATS_PER_VERTEX);

}  // namespace

RobotChunkMesh3D::RobotChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                                   const Ref<VoxelConfig>& voxelConfig)
    : ChunkMesh3D(material, parent, transparent, voxelConfig, ROBOT_FLOATS_PER_VERTEX, true) {
    // A body's chunks keep the order of their draws among the other robots' (the body's container is the robot's).
    pDrawOwner = parent.get();
}

void RobotChunkMesh3D::AddVertexRegisters(Surface3D& surface) {
    surface.addVertexFormat(VertexAttribute::Position, 3);
    surface.addVertexFormat(VertexAttribute::Uv0, 2);
    surface.addVertexFormat(VertexAttribute::Color0, 4);
    surface.addVertexFormat(VertexAttribute::Tangent, ROBOT_TILE_RECT_FLOATS);
}

void RobotChunkMesh3D::WriteFace(int32_t /*face*/, int32_t faceGroup,
                                 const ChunkVertex* const corners[VERTICES_PER_FACE],
                                 const ChunkUv* const uvs[VERTICES_PER_FACE], const ChunkTileRect& tile,
                                 int32_t colorHex, bool occlusionSpecialCase,
                                 const BaseBlockCatalogItemValueObject& catalogItem, const ChunkSharedCorners* shared) {
    const std::array<float, 3> color = ColorOf(catalogItem, colorHex);
    const float rect[ROBOT_TILE_RECT_FLOATS] = {static_cast<float>(tile.minU), static_cast<float>(tile.minV),
                                                static_cast<float>(tile.sizeU), static_cast<float>(tile.sizeV)};
    NoteTileRead(uvs, tile);
    float* out = ReserveFace();
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        // WriteVertexHead returns the place just after the head, so the rectangle fills floats 9
        // to 12. All four corners get the same one, which keeps it constant across the quad.
        float* rest = WriteVertexHead(out, *corners[k], *uvs[k], color);
        std::memcpy(rest, rect, sizeof(rect));
        out += ROBOT_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase, faceGroup, shared);
}

void RobotChunkMesh3D::drawSelf(Scene3D& scene, Material3D* material) {
    // A material passed in replaces the surfaces' own, so theirs are left as they are.
    if (!material) {
        for (const Ref<Surface3D>& surface : surfaces) {
            if (auto* body = dynamic_cast<RobotAvatarMaterial*>(surface->material.get())) {
                // Cutting is switched off only when mayCutOut is false and DrawsSolidWherePossible
                // is true. The choice is made again on each such draw, and must come before the
                // base class draws with the material.
                body->cutOutWhereTilesMay(mayCutOut() || !DrawsSolidWherePossible());
            }
        }
    }
    ChunkMesh3D::drawSelf(scene, material);
}

}  // namespace tl
