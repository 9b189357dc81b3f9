#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "VoxelTestWorld.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Surface3D.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using CC = ChunkConstants;
using test::DIRT_BLOCK;
using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;

constexpr int32_t GLASS_BLOCK = 26;   // see-through
constexpr int32_t FLOWER_BLOCK = 24;  // a centred billboard, hidden only when fully covered
constexpr int32_t FLOATS = 18;

// Builds every face as a quad of its own while it lives, as the rules of which faces show are told face by face.
struct EveryFaceItsOwnQuad {
    EveryFaceItsOwnQuad() { ChunkQuadJoiner::SetJoinsQuads(false); }
    ~EveryFaceItsOwnQuad() { ChunkQuadJoiner::SetJoinsQuads(true); }
    EveryFaceItsOwnQuad(const EveryFaceItsOwnQuad&) = delete;
    EveryFaceItsOwnQuad& operator=(const EveryFaceItsOwnQuad&) = delete;
};

// The quads of one mesh of the last build, each with its four shades.
struct BuiltQuad {
    double y0 = 0;
    std::array<float, 4> shades{};
};

int32_t QuadCount(const Chunk& chunk, int32_t mesh = Chunk::MESH_DEFAULT) {
    int32_t quads = 0;
    for (const Ref<ChunkSurface3D>& slice : chunk.meshes()[mesh]->chunkSurfaces()) {
        quads += slice->pTotalFaces;
    }
    return quads;
}

std::vector<BuiltQuad> Quads(const Chunk& chunk) {
    std::vector<BuiltQuad> quads;
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    const std::vector<float>& v = *slice.pVerticesVector;
    for (int32_t q = 0; q < slice.pTotalFaces; ++q) {
        BuiltQuad quad;
        quad.y0 = v[q * 4 * FLOATS + 1];
        for (int32_t k = 0; k < 4; ++k) {
            quad.shades[k] = v[(q * 4 + k) * FLOATS + 8];
        }
        quads.push_back(quad);
    }
    return quads;
}

TEST(ChunkGeometryTest, AnEmptyChunkBuildsNothing) {
    auto world = MakeWorld(1, 1, 1);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    EXPECT_EQ(QuadCount(chunk), 0);
    EXPECT_TRUE(chunk.surfaces().empty());
    EXPECT_EQ(chunk.pBounds3D.radius, 0);
    EXPECT_EQ(chunk.touchableVoxelsAmount(), 0);
    EXPECT_FALSE(chunk.pIsFullyBlocked);
}

TEST(ChunkGeometryTest, ALoneCubeShowsSixFacesShadedByDirection) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 4, 4, 4, PLAIN_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const std::vector<BuiltQuad> quads = Quads(chunk);
    ASSERT_EQ(quads.size(), 6u);
    const double lights[] = {0.89, 0.89, 0.95, 0.95, 1, 0.35};
    for (size_t i = 0; i < quads.size(); ++i) {
        for (float shade : quads[i].shades) {
            EXPECT_FLOAT_EQ(shade, static_cast<float>(lights[i])) << i;
        }
    }
    EXPECT_EQ(chunk.touchableVoxelsAmount(), 1);
    EXPECT_DOUBLE_EQ(chunk.pBounds3D.min.x, 64);
    EXPECT_DOUBLE_EQ(chunk.pBounds3D.max.y, 80);
    EXPECT_DOUBLE_EQ(chunk.pBounds3D.radius, 16);

    // A see-through block is neither occluded nor shaded by direction.
    PutBlock(*world, 4, 4, 4, GLASS_BLOCK);
    chunk.ProcessGeometry();
    for (const BuiltQuad& quad : Quads(chunk)) {
        EXPECT_EQ(quad.shades, (std::array<float, 4>{1, 1, 1, 1}));
    }
}

TEST(ChunkGeometryTest, NeighboursHideTouchingFacesAndDarkenCorners) {
    const EveryFaceItsOwnQuad faceByFace;
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 4, 4, 4, PLAIN_BLOCK);
    PutBlock(*world, 5, 4, 4, PLAIN_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    EXPECT_EQ(QuadCount(chunk), 10);
    // Side by side darkens nothing: occlusion looks only at the layer in front of each face.
    for (const BuiltQuad& quad : Quads(chunk)) {
        EXPECT_EQ(*std::min_element(quad.shades.begin(), quad.shades.end()),
                  *std::max_element(quad.shades.begin(), quad.shades.end()));
    }
    // A block above and to the left darkens the two left corners of the top face by one step.
    PutBlock(*world, 3, 5, 4, PLAIN_BLOCK);
    chunk.ProcessGeometry();
    int32_t darkened = 0;
    for (const BuiltQuad& quad : Quads(chunk)) {
        if (quad.y0 == 80 && quad.shades[0] < 1) {
            darkened += static_cast<int32_t>(std::count(quad.shades.begin(), quad.shades.end(), 0.75f));
        }
    }
    EXPECT_EQ(darkened, 2);
}

// The quads of the default mesh whose corners all lie at one height, in units.
std::vector<int32_t> QuadsAtHeight(const Chunk& chunk, float y) {
    std::vector<int32_t> found;
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    const std::vector<float>& v = *slice.pVerticesVector;
    for (int32_t q = 0; q < slice.pTotalFaces; ++q) {
        bool level = true;
        for (int32_t k = 0; k < 4; ++k) {
            level = level && v[(q * 4 + k) * FLOATS + 1] == y;
        }
        if (level) {
            found.push_back(q);
        }
    }
    return found;
}

TEST(ChunkGeometryTest, FacesThatLookAlikeJoinIntoOneQuadThatRepeatsTheirTile) {
    struct Case {
        const char* name;
        int32_t middleColor;
        int32_t middleTile;
        size_t topQuads;
    };
    const Case cases[] = {
        {"alike", -1, PLAIN_BLOCK, 1},
        {"another colour", 0x3366FF, PLAIN_BLOCK, 3},
        {"another block", -1, DIRT_BLOCK, 3},
    };
    for (const Case& c : cases) {
        auto world = MakeWorld(1, 1, 1);
        PutBlock(*world, 4, 4, 4, PLAIN_BLOCK);
        PutBlock(*world, 5, 4, 4, c.middleTile, 0, 0, c.middleColor);
        PutBlock(*world, 6, 4, 4, PLAIN_BLOCK);
        Chunk& chunk = *world->pChunks[0];
        chunk.ProcessGeometry();
        const std::vector<int32_t> tops = QuadsAtHeight(chunk, 5 * 16);
        ASSERT_EQ(tops.size(), c.topQuads) << c.name;
        if (c.topQuads != 1) {
            continue;
        }
        // The joined top spans the three cells and carries its tile's rectangle; its atlas coordinates start at the
        // tile's corner and run three tiles on along one of the tile's axes, one along the other.
        const std::vector<float>& v = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0]->pVerticesVector;
        const float* first = &v[tops[0] * 4 * FLOATS];
        float low[3] = {first[0], first[3], first[4]};
        float high[3] = {first[0], first[3], first[4]};
        for (int32_t k = 0; k < 4; ++k) {
            const float* corner = first + k * FLOATS;
            const float values[3] = {corner[0], corner[3], corner[4]};
            for (int32_t i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], values[i]);
                high[i] = std::max(high[i], values[i]);
            }
            EXPECT_EQ(std::vector<float>(corner + 14, corner + 18), std::vector<float>(first + 14, first + 18));
        }
        EXPECT_EQ(low[0], 4 * 16);
        EXPECT_EQ(high[0], 7 * 16);
        EXPECT_FLOAT_EQ(low[1], first[14]);
        EXPECT_FLOAT_EQ(low[2], first[15]);
        const float tilesU = (high[1] - low[1]) / first[16];
        const float tilesV = (high[2] - low[2]) / first[17];
        EXPECT_FLOAT_EQ(std::max(tilesU, tilesV), 3);
        EXPECT_FLOAT_EQ(std::min(tilesU, tilesV), 1);
    }
}

TEST(ChunkGeometryTest, AJoinedEdgeTakesTheCornersOfTheFacesAlongItsLine) {
    // A block on a floor darkens the floor's corners round it, so those faces stay quads of their own; the floor's
    // joined rectangles beside them take on their corners instead of passing them.
    auto world = MakeWorld(1, 1, 1);
    for (int32_t x = 0; x < 6; ++x) {
        for (int32_t z = 0; z < 6; ++z) {
            PutBlock(*world, x, 0, z, PLAIN_BLOCK);
        }
    }
    PutBlock(*world, 2, 1, 2, PLAIN_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const std::vector<int32_t> tops = QuadsAtHeight(chunk, 16);
    const std::vector<float>& v = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0]->pVerticesVector;
    std::set<std::pair<float, float>> corners;
    for (const int32_t q : tops) {
        for (int32_t k = 0; k < 4; ++k) {
            corners.emplace(v[(q * 4 + k) * FLOATS], v[(q * 4 + k) * FLOATS + 2]);
        }
    }
    // Every corner of the darkened cells round the block, from (1, 1) to (4, 4), is a corner of some quad of the
    // floor (those under the block too, as the block's sides end there).
    for (int32_t x = 1; x <= 4; ++x) {
        for (int32_t z = 1; z <= 4; ++z) {
            EXPECT_TRUE(corners.count({x * 16.0f, z * 16.0f})) << x << ", " << z;
        }
    }
    EXPECT_LT(tops.size(), 6u * 6u - 1u);
}

TEST(ChunkGeometryTest, SlopesAndBillboardsNeverHideACube) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 4, 4, 4, PLAIN_BLOCK);
    PutBlock(*world, 5, 4, 4, DIRT_BLOCK, CC::VOXEL_SHAPE_TYPE_TRIANGLE);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    // The cube keeps six faces; the slope loses its left face to the cube and keeps four.
    EXPECT_EQ(QuadCount(chunk), 6 + 4);
}

TEST(ChunkGeometryTest, TheFloorRowShowsOnlyItsTopWhenAskedTo) {
    ChunkManagerConfig flags;
    flags.improveFloor = true;
    auto world = MakeWorld(1, 1, 1, 16, flags);
    PutBlock(*world, 4, 0, 4, PLAIN_BLOCK);
    PutBlock(*world, 8, 0, 8, FLOWER_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    // The cube shows its top; the flower, open above, shows all of its own two quads.
    EXPECT_EQ(QuadCount(chunk), 1 + 2);
}

TEST(ChunkGeometryTest, SeeThroughBlocksShowTheirFacesBesideOpaqueOnesWithCustomMaterials) {
    ChunkManagerConfig flags;
    flags.allowCustomMaterials = true;
    auto world = MakeWorld(1, 1, 1, 16, flags);
    PutBlock(*world, 4, 4, 4, PLAIN_BLOCK);
    PutBlock(*world, 5, 4, 4, GLASS_BLOCK);
    PutBlock(*world, 6, 4, 4, GLASS_BLOCK);
    PutBlock(*world, 9, 9, 9, FLOWER_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    EXPECT_EQ(QuadCount(chunk, Chunk::MESH_DEFAULT), 6);
    EXPECT_EQ(QuadCount(chunk, Chunk::MESH_TRANSPARENT), 10);
    EXPECT_EQ(QuadCount(chunk, Chunk::MESH_FOLIAGE), 2);
}

TEST(ChunkGeometryTest, ABuriedChunkIsFullyBlocked) {
    const EveryFaceItsOwnQuad faceByFace;
    auto world = MakeWorld(3, 3, 3);
    world->FillAll(PLAIN_BLOCK, -1);
    Chunk& centre = *world->GetChunkByGridPos(1, 1, 1);
    centre.ProcessGeometry();
    EXPECT_TRUE(centre.pIsFullyBlocked);
    EXPECT_EQ(QuadCount(centre), 0);
    // The corner chunk shows its outer faces toward the world's edge.
    Chunk& corner = *world->GetChunkByGridPos(0, 0, 0);
    corner.ProcessGeometry();
    EXPECT_EQ(QuadCount(corner), 3 * 16 * 16);
}

TEST(ChunkGeometryTest, AChunkFullOfSlopesSplitsIntoTwoSurfaces) {
    auto world = MakeWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t y = 0; y < 16; ++y) {
            for (int32_t z = 0; z < 16; ++z) {
                PutBlock(*world, x, y, z, DIRT_BLOCK, CC::VOXEL_SHAPE_TYPE_TRIANGLE);
            }
        }
    }
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const auto& slices = chunk.meshes()[0]->chunkSurfaces();
    ASSERT_EQ(chunk.surfaces().size(), 2u);
    EXPECT_EQ(slices[0]->pTotalFaces, 16250);
    EXPECT_EQ(slices[1]->pTotalFaces, 4096 * 5 - 16250);
    for (const Ref<Surface3D>& surface : chunk.surfaces()) {
        const std::vector<uint16_t>& indices = *surface->indexData();
        EXPECT_LT(*std::max_element(indices.begin(), indices.begin() + surface->numTriangles * 3), 65000);
    }
}

TEST(ChunkGeometryTest, AWarmRebuildAllocatesNothing) {
    auto world = MakeWorld(2, 2, 2);
    world->CreateTerrain("world_layout_00", 7);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    chunk.ProcessGeometry();
    const int64_t before = test::CountedAllocations();
    chunk.ProcessGeometry();
    EXPECT_EQ(test::CountedAllocations(), before);
    EXPECT_GT(QuadCount(chunk), 0);
}

TEST(ChunkGeometryTest, AFirstBuildHoldsNoRoomBeyondItsGeometryAndARebuildOnlyGrows) {
    auto world = MakeWorld(2, 2, 2);
    world->CreateTerrain("world_layout_00", 7);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    ASSERT_GT(slice.pTotalFaces, 0);
    const size_t floats = static_cast<size_t>(slice.pCurrentSize) * FLOATS;
    const size_t indices = static_cast<size_t>(slice.pTotalFaces) * ChunkMesh3D::INDICES_PER_FACE;
    EXPECT_EQ(slice.pVerticesVector->capacity(), floats);
    EXPECT_EQ(slice.pIndicesVector->capacity(), indices);

    // A rebuild with one more cube on top of the column grows the arrays and keeps what it grew.
    PutBlock(*world, 0, 15, 0, PLAIN_BLOCK);
    chunk.ProcessGeometry();
    EXPECT_GT(slice.pCurrentSize * FLOATS, static_cast<int32_t>(floats));
    EXPECT_GE(slice.pVerticesVector->size(), static_cast<size_t>(slice.pCurrentSize) * FLOATS);
    world->Dispose();
}

TEST(ChunkGeometryTest, GeometryIsKeptAcrossReleaseAndUpload) {
    auto world = MakeWorld(1, 1, 1);
    auto node = New<Pivot3D>();
    world->setSceneRef(node);
    world->CreateStructuresBasedOnSize();
    PutBlock(*world, 1, 1, 1, PLAIN_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    EXPECT_EQ(node->children().size(), 1u);
    chunk.ReleaseGeometry();
    EXPECT_TRUE(node->children().empty());
    chunk.Reupload();
    EXPECT_EQ(node->children().size(), 1u);
    EXPECT_EQ(chunk.surfaces().size(), 1u);
    world->Dispose();
    EXPECT_TRUE(node->children().empty());
}

// A chunk built while out of view is shown again when it comes into view, its geometry still in place: drawn once.
TEST(ChunkGeometryTest, ShowingAChunkThatWasNeverReleasedKeepsOneSurfaceASlice) {
    auto world = MakeWorld(1, 1, 1);
    auto node = New<Pivot3D>();
    world->setSceneRef(node);
    world->CreateStructuresBasedOnSize();
    PutBlock(*world, 1, 1, 1, PLAIN_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    chunk.Reupload();
    chunk.Reupload();
    EXPECT_EQ(node->children().size(), 1u);
    EXPECT_EQ(chunk.surfaces().size(), 1u);
    world->Dispose();
}

}  // namespace
}  // namespace tl
