/*
 * Builds the faces of a mine's chunks, giving each corner both the block's own look and the colour
 * of the crystal hidden in its cell. The crystal maps are fetched once, at construction. AddFace
 * then looks up the cell's crystal, settles the block's colour, fills four records in the space
 * that ReserveFace hands out and closes them with CommitFace. The order of floats written there
 * has to match the formats declared in AddVertexRegisters.
 */
#include "client/utils/voxel/meshing/MiningChunkMesh3D.h"

#include <cmath>

#include "client/game/scenes/mining/MiningModeCrystals.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Surface3D.h"

namespace tl {

namespace {

// The sum of the formats in AddVertexRegisters: 3 + 4 + 4 + 4 + 4 = 19. It is also the step
// between records in AddFace, so a new attribute must change all three places together.
constexpr int32_t MINING_FLOATS_PER_VERTEX = 19;
// The corner's place on its face, corners 1 to 4.
constexpr float MINING_CORNER_PLACES[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

}  // namespace

MiningChunkMesh3D::MiningChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                                     const Ref<VoxelConfig>& voxelConfig)
    : ChunkMesh3D(material, parent, transparent, voxelConfig, MINING_FLOATS_PER_VERTEX) {
    // A mesh made while no mining scene is current keeps null maps for its whole life, and
    // CrystalColorAt then falls back to a default colour.
    if (Ref<MiningScene> scene = MiningScene::current()) {
        mCrystals = scene->pMiningModeCrystals;
    }
}

void MiningChunkMesh3D::AddVertexRegisters(Surface3D& surface) {
    surface.addVertexFormat(VertexAttribute::Position, 3);
    surface.addVertexFormat(VertexAttribute::Uv0, 4);
    surface.addVertexFormat(VertexAttribute::Color0, 4);
    surface.addVertexFormat(VertexAttribute::Normal, 4);
    surface.addVertexFormat(VertexAttribute::Tangent, 4);
}

// Leaves its result in mCrystalColor, which AddFace reads right after. The look-up goes by
// pParentChunkId, so that id must be set before the first face is added.
void MiningChunkMesh3D::CrystalColorAt(int32_t localGridX, int32_t localGridY, int32_t localGridZ) {
    if (mCrystals) {
        mCrystals->GetCrystalColorIn(pParentChunkId, localGridX, localGridY, localGridZ, mCrystalColor);
    } else {
        mCrystalColor = NumberVector();
    }
}

void MiningChunkMesh3D::AddFace(int32_t localGridX, int32_t localGridY, int32_t localGridZ, int32_t face,
                                int32_t faceGroup, const ChunkVertex& vertex_01, const ChunkVertex& vertex_02,
                                const ChunkVertex& vertex_03, const ChunkVertex& vertex_04, const ChunkUv& uv_01,
                                const ChunkUv& uv_02, const ChunkUv& uv_03, const ChunkUv& uv_04, int32_t colorHex,
                                bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem) {
    const FaceMotion motion = MotionOf(face, catalogItem);
    CrystalColorAt(localGridX, localGridY, localGridZ);
    const NumberVector& crystal = mCrystalColor;
    NumberVector color(catalogItem.Red, catalogItem.Green, catalogItem.Blue);
    // A colorHex of -1 means that the face has no colour of its own and keeps the catalogue
    // colour.
    if (colorHex != -1) {
        color = CachedColor(colorHex);
    }
    float* out = ReserveFace();
    const ChunkVertex* corners[] = {&vertex_01, &vertex_02, &vertex_03, &vertex_04};
    const ChunkUv* uvs[] = {&uv_01, &uv_02, &uv_03, &uv_04};
    // Floats 0-2 are the position, 3-6 Uv0, 7-10 Color0, 11-14 Normal and 15-18 Tangent. The
    // crystal's red therefore sits in slot 14, apart from its green and blue in 17 and 18.
    for (int32_t k = 0; k < VERTICES_PER_FACE; ++k) {
        out[0] = static_cast<float>(corners[k]->x);
        out[1] = static_cast<float>(corners[k]->y);
        out[2] = static_cast<float>(corners[k]->z);
        out[3] = static_cast<float>(uvs[k]->u);
        out[4] = static_cast<float>(uvs[k]->v);
        out[5] = MINING_CORNER_PLACES[k][0];
        out[6] = MINING_CORNER_PLACES[k][1];
        out[7] = static_cast<float>(color.x);
        out[8] = static_cast<float>(color.y);
        out[9] = static_cast<float>(color.z);
        out[10] = static_cast<float>(corners[k]->w);
        out[11] = motion.glow;
        out[12] = motion.scrollX;
        out[13] = motion.scrollY;
        out[14] = static_cast<float>(crystal.x);
        out[15] = motion.scroll;
        out[16] = motion.frame;
        out[17] = static_cast<float>(crystal.y);
        out[18] = static_cast<float>(crystal.z);
        out += MINING_FLOATS_PER_VERTEX;
    }
    CommitFace(occlusionSpecialCase, faceGroup);
}

}  // namespace tl
