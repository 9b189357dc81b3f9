#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "JoinedQuadChecks.h"
#include "VoxelTestWorld.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"
#include "client/utils/voxel/meshing/FoliageChunkMesh3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Surface3D.h"
#include "platform/image/Bitmap.h"
#include "support/CountedAllocations.h"
#include "support/ExpectLog.h"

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
constexpr int32_t TALL_GRASS_BLOCK = 33;  // a double billboard that sways
constexpr int32_t FOLIAGE_FLOATS = 11;

// The quads of one mesh of the last build in the order in which they were written, each with its four shades: four
// records a quad, as a build whose quads are no fans writes them.
struct BuiltQuad {
    double y0 = 0;
    std::array<float, 4> shades{};
};

int32_t QuadCount(const Chunk& chunk, int32_t mesh = Chunk::MESH_DEFAULT) {
    int32_t quads = 0;
    if (static_cast<size_t>(mesh) >= chunk.meshes().size()) {
        return quads;
    }
    for (const Ref<ChunkSurface3D>& slice : chunk.meshes()[mesh]->chunkSurfaces()) {
        quads += slice->pQuads;
    }
    return quads;
}

// The corners' records of each quad of a slice, in the order in which the quads' records were written (by the
// record of their corner one), read through the indices: the quads of a fan share their points' records, so that a
// quad's corners need not be four records in a row.
std::vector<std::array<const float*, 4>> CornersInRecordOrder(const ChunkSurface3D& slice, int32_t stride) {
    std::vector<std::array<const float*, 4>> quads;
    for (int32_t q = 0; q < slice.pQuads; ++q) {
        std::array<const float*, 4> corners{};
        for (int32_t k = 0; k < 4; ++k) {
            corners[k] = test::CornerRecord(slice, stride, q, k);
        }
        quads.push_back(corners);
    }
    std::stable_sort(quads.begin(), quads.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
    return quads;
}

std::vector<BuiltQuad> Quads(const Chunk& chunk) {
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    std::vector<BuiltQuad> quads;
    for (const std::array<const float*, 4>& corners : CornersInRecordOrder(slice, FLOATS)) {
        BuiltQuad quad;
        quad.y0 = corners[0][1];
        for (int32_t k = 0; k < 4; ++k) {
            quad.shades[k] = corners[k][8];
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
    for (int32_t q = 0; q < slice.pQuads; ++q) {
        bool level = true;
        for (int32_t k = 0; k < 4; ++k) {
            level = level && test::CornerRecord(slice, FLOATS, q, k)[1] == y;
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
        const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
        const float* first = test::CornerRecord(slice, FLOATS, tops[0], 0);
        float low[3] = {first[0], first[3], first[4]};
        float high[3] = {first[0], first[3], first[4]};
        for (int32_t k = 0; k < 4; ++k) {
            const float* corner = test::CornerRecord(slice, FLOATS, tops[0], k);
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

TEST(ChunkGeometryTest, ABlockChangedBetweenBuildsIsBuiltAsItIsNow) {
    // The build keeps what it needs of each block between builds while the blocks read the same: a block whose
    // faces stop joining (a scrolling tile) or whose face loses its tile must be built as it is now, and again as
    // it was once it is restored.
    auto world = MakeWorld(1, 1, 1);
    for (int32_t x = 4; x <= 6; ++x) {
        PutBlock(*world, x, 4, 4, PLAIN_BLOCK);
    }
    Chunk& chunk = *world->pChunks[0];
    BaseBlockCatalogItemValueObject& block = *CatalogsModel::pGameBlocksCatalog->pTileIdDictionary[PLAIN_BLOCK];
    const int32_t properties = block.BlockProperties;
    const Ref<VoxelTileConfig> topTile = block.TopTile;
    struct Restore {
        BaseBlockCatalogItemValueObject& block;
        int32_t properties;
        Ref<VoxelTileConfig> topTile;
        ~Restore() {
            block.BlockProperties = properties;
            block.TopTile = topTile;
        }
    } restore{block, properties, topTile};
    const auto tops = [&chunk] {
        chunk.ProcessGeometry();
        return QuadsAtHeight(chunk, 5 * 16).size();
    };
    EXPECT_EQ(tops(), 1u);
    block.BlockProperties = properties | BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_UV_SCROLL;
    EXPECT_EQ(tops(), 3u) << "a scrolling tile repeats no cell's copy";
    block.BlockProperties = properties;
    EXPECT_EQ(tops(), 1u);
    block.TopTile = nullptr;
    EXPECT_NE(tops(), 1u) << "a top without a tile joins nothing";
    block.TopTile = topTile;
    EXPECT_EQ(tops(), 1u);
}

TEST(ChunkGeometryTest, FacesShadedAcrossARowJoinAlongItKeepingTheirShades) {
    // A wall along the floor's far edge darkens the floor's last row on its side: those faces join along the wall,
    // not across it, and the row keeps its dark and light corners. The two at the wall's ends are darkened less at
    // their outer corners and stay quads of their own.
    auto world = MakeWorld(1, 1, 1);
    for (int32_t x = 0; x < 6; ++x) {
        for (int32_t z = 0; z < 3; ++z) {
            PutBlock(*world, x, 0, z, PLAIN_BLOCK);
        }
        PutBlock(*world, x, 1, 3, PLAIN_BLOCK);
    }
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    int32_t rowsAlongTheWall = 0;
    for (const int32_t q : QuadsAtHeight(chunk, 16)) {
        std::set<float> xs;
        std::set<float> zs;
        std::set<float> shadesByTheWall;
        std::set<float> shadesAway;
        for (int32_t k = 0; k < 4; ++k) {
            const float* corner = test::CornerRecord(slice, FLOATS, q, k);
            xs.insert(corner[0]);
            zs.insert(corner[2]);
            (corner[2] == 3 * 16 ? shadesByTheWall : shadesAway).insert(corner[8]);
        }
        if (xs == std::set<float>{1 * 16, 5 * 16} && zs == std::set<float>{2 * 16, 3 * 16}) {
            ++rowsAlongTheWall;
            ASSERT_EQ(shadesByTheWall.size(), 1u);
            ASSERT_EQ(shadesAway.size(), 1u);
            EXPECT_LT(*shadesByTheWall.begin(), *shadesAway.begin());
        }
    }
    EXPECT_EQ(rowsAlongTheWall, 1);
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
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    std::set<std::pair<float, float>> corners;
    for (const int32_t q : tops) {
        for (int32_t k = 0; k < 4; ++k) {
            const float* corner = test::CornerRecord(slice, FLOATS, q, k);
            corners.emplace(corner[0], corner[2]);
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

void BuildEveryChunk(ChunkManager& world) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        chunk->ProcessGeometry();
    }
}

Chunk& ChunkAt(ChunkManager& world, int32_t cellX, int32_t cellZ) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        if (chunk->pWorldGridX == cellX && chunk->pWorldGridY == 0 && chunk->pWorldGridZ == cellZ) {
            return *chunk;
        }
    }
    throw std::out_of_range("no chunk there");
}

constexpr double TEST_GRID = 16;
constexpr int32_t TWO_CHUNKS = 32;

// A floor of two layers across the borders of four chunks.
Ref<ChunkManager> FloorOverFourChunks() {
    auto world = MakeWorld(2, 1, 2);
    for (int32_t x = 0; x < TWO_CHUNKS; ++x) {
        for (int32_t z = 0; z < TWO_CHUNKS; ++z) {
            PutBlock(*world, x, 0, z, DIRT_BLOCK);
            PutBlock(*world, x, 1, z, PLAIN_BLOCK);
        }
    }
    return world;
}

// The visible faces of a mesh's slices, counted before the faces join, and the quads written for them.
struct FaceCounts {
    int32_t faces = 0;
    int32_t quads = 0;
};

FaceCounts CountsOf(const Chunk& chunk) {
    FaceCounts counts;
    for (const Ref<ChunkSurface3D>& slice : chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()) {
        counts.faces += slice->pTotalFaces;
        counts.quads += slice->pQuads;
    }
    return counts;
}

TEST(ChunkGeometryTest, ASliceCountsTheVisibleFacesOfItsCellsBeforeTheyJoin) {
    // Three cubes alike in a row show 14 faces, which join into fewer quads; a floor over four chunks joins into
    // fans. Each build counts as many faces as it does with every face a quad of its own.
    struct Case {
        const char* name;
        Ref<ChunkManager> (*world)();
        int32_t facesOfFirstChunk;
    };
    const Case cases[] = {
        {"three cubes in a row",
         [] {
             auto world = MakeWorld(1, 1, 1);
             for (int32_t x = 4; x < 7; ++x) {
                 PutBlock(*world, x, 4, 4, PLAIN_BLOCK);
             }
             return world;
         },
         14},
        {"a floor over four chunks", FloorOverFourChunks, 16 * 16 + 2 * 2 * 16 + 16 * 16},
    };
    for (const Case& c : cases) {
        auto joined = c.world();
        BuildEveryChunk(*joined);
        auto apart = c.world();
        {
            const EveryFaceItsOwnQuad everyFace;
            BuildEveryChunk(*apart);
        }
        EXPECT_EQ(CountsOf(*joined->pChunks[0]).faces, c.facesOfFirstChunk) << c.name;
        for (size_t i = 0; i < joined->pChunks.size(); ++i) {
            const FaceCounts withJoins = CountsOf(*joined->pChunks[i]);
            const FaceCounts withoutJoins = CountsOf(*apart->pChunks[i]);
            EXPECT_EQ(withJoins.faces, withoutJoins.faces) << c.name << " " << i;
            EXPECT_EQ(withoutJoins.quads, withoutJoins.faces) << c.name << " " << i;
            EXPECT_LT(withJoins.quads, withJoins.faces) << c.name << " " << i;
        }
    }
}

TEST(ChunkGeometryTest, AFloorAlikeAcrossChunkBordersIsOneQuadAChunkThatTakesTwoPointsOfEachBorder) {
    // Each chunk's floor joins whole. Along the borders inside the world it takes only the points one cell from
    // each end, where both chunks may end their faces whatever lies beyond: a fan of three quads round the corner
    // between the world's edges, where nothing is taken.
    auto world = FloorOverFourChunks();
    BuildEveryChunk(*world);
    for (const Ref<Chunk>& chunk : world->pChunks) {
        EXPECT_EQ(QuadsAtHeight(*chunk, 2 * TEST_GRID).size(), 3u) << chunk->pIdString;
    }
    EXPECT_EQ(test::TJunctions(test::OpaqueQuads(*world, TEST_GRID)), 0);
}

TEST(ChunkGeometryTest, ChunksEndTheirJoinedFacesAlongABorderAtTheSamePoints) {
    // Beside the borders, and two cells off them on either side: a hole that stops a rectangle far from the
    // border, blocks that shade the floor's far corners, another tile, a colour, a slope, a step whose face lies in
    // the border, a plant and a glass block.
    auto world = FloorOverFourChunks();
    const struct {
        int32_t x, y, z, tile, shape, color;
    } things[] = {
        {20, 1, 5, 0, 0, -1},
        {17, 2, 9, PLAIN_BLOCK, 0, -1},
        {14, 2, 21, PLAIN_BLOCK, 0, -1},
        {15, 1, 12, DIRT_BLOCK, 0, -1},
        {16, 1, 3, PLAIN_BLOCK, 0, 0x3366CC},
        {16, 2, 13, PLAIN_BLOCK, 1, -1},
        {15, 2, 6, PLAIN_BLOCK, 0, -1},
        {9, 2, 17, PLAIN_BLOCK, 0, -1},
        {15, 2, 2, FLOWER_BLOCK, 3, -1},
        {24, 2, 15, GLASS_BLOCK, 0, -1},
        {16, 2, 16, PLAIN_BLOCK, 0, -1},
        {4, 1, 14, 0, 0, -1},
    };
    for (const auto& thing : things) {
        PutBlock(*world, thing.x, thing.y, thing.z, thing.tile, thing.shape, 0, thing.color);
    }
    std::vector<test::WorldQuad> faceByFace;
    {
        const EveryFaceItsOwnQuad faces;
        BuildEveryChunk(*world);
        faceByFace = test::OpaqueQuads(*world, TEST_GRID);
    }
    BuildEveryChunk(*world);
    const std::vector<test::WorldQuad> joined = test::OpaqueQuads(*world, TEST_GRID);
    EXPECT_EQ(test::TJunctions(joined), 0);
    EXPECT_EQ(test::CoveredArea(joined), test::CoveredArea(faceByFace));
    EXPECT_LT(joined.size() * 4, faceByFace.size());
}

// What the opaque meshes of a world hand the driver through their indices: the area their triangles cover in each
// plane across an axis, by the side they face (as `test::CoveredArea` counts the quads written), the vertices the
// triangles use of those written, and the quads.
struct IndexedGeometry {
    std::map<std::array<double, 3>, double> areas;
    int32_t usedVertices = 0;
    int32_t writtenVertices = 0;
    int32_t quads = 0;
};

IndexedGeometry IndexedGeometryOf(const ChunkManager& world) {
    IndexedGeometry geometry;
    for (const Ref<Chunk>& chunk : world.pChunks) {
        if (chunk->meshes().empty()) {
            continue;
        }
        const ChunkMesh3D& mesh = *chunk->meshes()[Chunk::MESH_DEFAULT];
        const auto stride = static_cast<size_t>(mesh.floatsPerVertex());
        const double origin[3] = {static_cast<double>(chunk->pWorldPosMinX), static_cast<double>(chunk->pWorldPosMinY),
                                  static_cast<double>(chunk->pWorldPosMinZ)};
        for (const Ref<ChunkSurface3D>& slice : mesh.chunkSurfaces()) {
            const std::vector<float>& v = *slice->pVerticesVector;
            const std::vector<uint16_t>& indices = *slice->pIndicesVector;
            const std::set<uint16_t> used(indices.begin(), indices.begin() + slice->pQuads * 6);
            geometry.usedVertices += static_cast<int32_t>(used.size());
            geometry.writtenVertices += slice->pCurrentSize;
            geometry.quads += slice->pQuads;
            for (int32_t triangle = 0; triangle < slice->pQuads * 2; ++triangle) {
                std::array<std::array<double, 3>, 3> p{};
                for (int32_t k = 0; k < 3; ++k) {
                    const size_t first = indices[triangle * 3 + k] * stride;
                    for (int32_t axis = 0; axis < 3; ++axis) {
                        p[k][axis] = v[first + axis] / TEST_GRID;
                    }
                }
                for (int32_t flat = 0; flat < 3; ++flat) {
                    if (p[0][flat] != p[1][flat] || p[0][flat] != p[2][flat]) {
                        continue;
                    }
                    const int32_t a = (flat + 1) % 3;
                    const int32_t b = (flat + 2) % 3;
                    const double twice =
                        (p[1][a] - p[0][a]) * (p[2][b] - p[0][b]) - (p[1][b] - p[0][b]) * (p[2][a] - p[0][a]);
                    if (twice != 0) {
                        const double plane = p[0][flat] + origin[flat] / TEST_GRID;
                        geometry.areas[{static_cast<double>(flat), twice > 0 ? 1.0 : -1.0, plane}] +=
                            std::abs(twice) / 2;
                    }
                }
            }
        }
    }
    return geometry;
}

TEST(ChunkGeometryTest, TheQuadsOfAFanShareOneVertexAPointAndDrawEveryVertexWritten) {
    // Blocks on a floor darken the corners round them, so the floor's rectangles take points on their edges and
    // are drawn as fans: round a corner of their own, and, where every corner took points beside it, round a point
    // inside. The quads of a fan repeat its tip and the points between them, whose records are written once.
    auto world = MakeWorld(1, 1, 1);
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            PutBlock(*world, x, 0, z, PLAIN_BLOCK);
        }
    }
    for (const auto& [x, z] : {std::pair{3, 3}, {3, 12}, {12, 3}, {12, 12}, {7, 8}}) {
        PutBlock(*world, x, 1, z, PLAIN_BLOCK);
    }
    BuildEveryChunk(*world);
    const IndexedGeometry drawn = IndexedGeometryOf(*world);
    EXPECT_EQ(drawn.areas, test::CoveredArea(test::OpaqueQuads(*world, TEST_GRID)));
    EXPECT_EQ(drawn.usedVertices, drawn.writtenVertices);
    EXPECT_LT(drawn.writtenVertices * 10, drawn.quads * ChunkMesh3D::VERTICES_PER_FACE * 9);
    // Faces that stay quads of their own share nothing.
    const EveryFaceItsOwnQuad faces;
    BuildEveryChunk(*world);
    const IndexedGeometry faceByFace = IndexedGeometryOf(*world);
    EXPECT_EQ(faceByFace.areas, test::CoveredArea(test::OpaqueQuads(*world, TEST_GRID)));
    EXPECT_EQ(faceByFace.usedVertices, faceByFace.writtenVertices);
}

TEST(ChunkGeometryTest, ABuildThatReadsOtherCellsBesideABorderHasTheNeighbourBuiltAgain) {
    // A block two cells beyond the border shades the floor's far corners there, so the neighbour's floor ends its
    // quads along the border where it did not: the chunk across has to take those points as well.
    auto world = FloorOverFourChunks();
    BuildEveryChunk(*world);
    Chunk& near = ChunkAt(*world, 0, 0);
    Chunk& far = ChunkAt(*world, TWO_CHUNKS / 2, 0);
    PutBlock(*world, 17, 2, 8, PLAIN_BLOCK);
    EXPECT_FALSE(near.pDirty) << "the cell lies off the border";
    far.ProcessGeometry();
    EXPECT_GT(test::TJunctions(test::OpaqueQuads(*world, TEST_GRID)), 0);
    EXPECT_TRUE(near.pDirty);
    near.ProcessGeometry();
    EXPECT_EQ(test::TJunctions(test::OpaqueQuads(*world, TEST_GRID)), 0);
    EXPECT_FALSE(far.pDirty) << "both read the border's cells alike again";
}

TEST(ChunkGeometryTest, FacesBesideABorderWithNoCellsAcrossItEndWhereTheyLikeUntilABlockComesThere) {
    // The neighbour holds a block far from the border, and nothing in the two layers beside it: the floor's edge
    // along that border takes no point, as along the world's edges. A block two cells beyond the border, off the
    // cells that this chunk's build reads otherwise, has it built again to take the border's points, and built
    // again once more when the block is gone.
    auto world = MakeWorld(2, 1, 1);
    for (int32_t x = 0; x < TWO_CHUNKS / 2; ++x) {
        for (int32_t z = 0; z < TWO_CHUNKS / 2; ++z) {
            PutBlock(*world, x, 0, z, DIRT_BLOCK);
            PutBlock(*world, x, 1, z, PLAIN_BLOCK);
        }
    }
    PutBlock(*world, 28, 0, 8, PLAIN_BLOCK);
    BuildEveryChunk(*world);
    Chunk& near = ChunkAt(*world, 0, 0);
    Chunk& far = ChunkAt(*world, TWO_CHUNKS / 2, 0);
    EXPECT_EQ(QuadsAtHeight(near, 2 * TEST_GRID).size(), 1u);
    EXPECT_EQ(test::TJunctions(test::OpaqueQuads(*world, TEST_GRID)), 0);

    for (const int32_t tile : {PLAIN_BLOCK, 0}) {
        PutBlock(*world, 17, 2, 8, tile);
        EXPECT_FALSE(near.pDirty) << "the cell lies off the border";
        far.ProcessGeometry();
        EXPECT_TRUE(near.pDirty) << tile;
        near.ProcessGeometry();
        EXPECT_FALSE(far.pDirty) << "both read the border's cells alike again";
        EXPECT_EQ(test::TJunctions(test::OpaqueQuads(*world, TEST_GRID)), 0);
    }
    EXPECT_EQ(QuadsAtHeight(near, 2 * TEST_GRID).size(), 1u);
}

TEST(ChunkGeometryTest, TheDigestOfABorderMovesWithEveryCellItsKeysAreReadFrom) {
    // Two chunks side by side across x, under two more: each change below alters a key of the border's band, read
    // from a cell in it, from the height map over it or from the chunk above it, so that the chunk whose build reads
    // it has the other built again. A change off the band leaves the digest as it was.
    constexpr int32_t LEFT_SIDE = 0;
    constexpr int32_t RIGHT_SIDE = 1;
    const struct {
        const char* what;
        int32_t x, y, z, tile, shape, rotation, color;
        bool moves;
    } changes[] = {
        {"a colour", 16, 1, 5, PLAIN_BLOCK, 0, 0, 0x3366CC, true},
        {"a tile", 16, 1, 6, DIRT_BLOCK, 0, 0, -1, true},
        {"a rotation", 16, 1, 7, PLAIN_BLOCK, 0, 2, -1, true},
        {"a shape", 17, 1, 8, PLAIN_BLOCK, 1, 0, -1, true},
        {"the height map's shadow", 16, 20, 9, PLAIN_BLOCK, 0, 0, -1, true},
        {"a cover from the chunk above", 16, 16, 10, PLAIN_BLOCK, 0, 0, -1, true},
        {"a cell off the band", 24, 1, 11, PLAIN_BLOCK, 0, 0, 0x3366CC, false},
    };
    for (const auto& change : changes) {
        auto world = MakeWorld(2, 2, 1);
        for (int32_t x = 0; x < TWO_CHUNKS; ++x) {
            for (int32_t z = 0; z < TWO_CHUNKS / 2; ++z) {
                PutBlock(*world, x, 0, z, DIRT_BLOCK);
                PutBlock(*world, x, 1, z, PLAIN_BLOCK);
            }
        }
        // A top face just under the upper chunks, in the shadow of a block higher up.
        PutBlock(*world, 16, 15, 10, PLAIN_BLOCK);
        PutBlock(*world, 16, 17, 10, PLAIN_BLOCK);
        BuildEveryChunk(*world);
        Chunk& near = ChunkAt(*world, 0, 0);
        Chunk& far = ChunkAt(*world, TWO_CHUNKS / 2, 0);
        const uint64_t before = far.pBorderDigests[LEFT_SIDE];
        ASSERT_EQ(near.pBorderDigests[RIGHT_SIDE], before) << change.what;
        PutBlock(*world, change.x, change.y, change.z, change.tile, change.shape, change.rotation, change.color);
        far.ProcessGeometry();
        EXPECT_EQ(far.pBorderDigests[LEFT_SIDE] != before, change.moves) << change.what;
        near.ProcessGeometry();
        EXPECT_EQ(near.pBorderDigests[RIGHT_SIDE], far.pBorderDigests[LEFT_SIDE]) << change.what;
    }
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

TEST(ChunkGeometryTest, APlacedItemsCellInsideBlocksStaysTouchableAndShowsTheFacesAroundIt) {
    const EveryFaceItsOwnQuad faceByFace;
    auto world = MakeWorld(1, 1, 1);
    for (int32_t i = 0; i < 27; ++i) {
        PutBlock(*world, 4 + i % 3, 4 + i / 3 % 3, 4 + i / 9, i == 13 ? CC::VOXEL_TYPE_MESH : PLAIN_BLOCK);
    }
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    EXPECT_EQ(chunk.touchableVoxelsAmount(), 27);
    // The cube's outside, and the six faces that look into the item's cell.
    EXPECT_EQ(QuadCount(chunk), 6 * 9 + 6);
}

TEST(ChunkGeometryTest, AChunkOfAnOddSizeReadsItsLastCell) {
    const EveryFaceItsOwnQuad faceByFace;
    // 125 cells: the last lies alone in the last word of the packed channels.
    auto world = MakeWorld(1, 1, 1, 5);
    PutBlock(*world, 0, 0, 0, PLAIN_BLOCK);
    PutBlock(*world, 4, 4, 4, DIRT_BLOCK, 0, 4);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    EXPECT_EQ(QuadCount(chunk), 12);
    EXPECT_EQ(chunk.touchableVoxelsAmount(), 2);
    EXPECT_DOUBLE_EQ(chunk.pBounds3D.max.x, 5 * 16);
    EXPECT_DOUBLE_EQ(chunk.pBounds3D.max.z, 5 * 16);
}

TEST(ChunkGeometryTest, AChunkWiderThanTheBuildsRowsIsDrawnEmptyAndSaysSo) {
    // A layout may give any size; a row of 31 cells and its border is more than a build's 32-bit rows hold.
    constexpr int32_t WIDE = 31;
    test::RecordLoggedLines lines;
    auto world = MakeWorld(2, 1, 1, WIDE);
    for (const int32_t x : {WIDE - 2, WIDE - 1, WIDE, WIDE + 1}) {
        PutBlock(*world, x, 0, WIDE - 1, PLAIN_BLOCK);
    }
    for (const Ref<Chunk>& chunk : world->pChunks) {
        chunk->ProcessGeometry();
        EXPECT_EQ(QuadCount(*chunk), 0);
        EXPECT_EQ(chunk->touchableVoxelsAmount(), 0);
    }
    EXPECT_EQ(lines.containing("chunks of 31 cells an edge").size(), 1u);
}

TEST(ChunkGeometryTest, ASliceHoldsAtMostItsMostVerticesWhenFansFillIt) {
    // Floors on every other layer, with blocks between them that darken the floors' corners round them: the floors'
    // rectangles become fans, whose points are no multiple of a quad's four, so that a slice would otherwise fill
    // past its most, whose vertices its 16-bit indices name.
    constexpr int32_t WIDE = 30;
    auto world = MakeWorld(1, 1, 1, WIDE);
    for (int32_t y = 0; y < WIDE; ++y) {
        for (int32_t x = 0; x < WIDE; ++x) {
            for (int32_t z = 0; z < WIDE; ++z) {
                const bool floor = y % 2 == 0;
                const bool between = x % 4 == 2 && z % 5 == 2;
                if (floor || between) {
                    PutBlock(*world, x, y, z, PLAIN_BLOCK);
                }
            }
        }
    }
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const auto& slices = chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces();
    int32_t vertices = 0;
    int32_t quads = 0;
    int32_t filled = 0;
    for (const Ref<ChunkSurface3D>& slice : slices) {
        EXPECT_LE(slice->pCurrentSize, ChunkSurface3D::MAX_SIZE);
        vertices += slice->pCurrentSize;
        quads += slice->pQuads;
        filled += slice->pCurrentSize > 0 ? 1 : 0;
        const std::vector<uint16_t>& indices = *slice->pIndicesVector;
        const auto used = static_cast<size_t>(slice->pQuads) * ChunkMesh3D::INDICES_PER_FACE;
        if (used > 0) {
            EXPECT_LT(*std::max_element(indices.begin(), indices.begin() + static_cast<ptrdiff_t>(used)),
                      slice->pCurrentSize);
        }
    }
    EXPECT_GE(filled, 2);
    EXPECT_LT(vertices, quads * ChunkMesh3D::VERTICES_PER_FACE);
    EXPECT_EQ(test::TJunctions(test::OpaqueQuads(*world, TEST_GRID)), 0);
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
    EXPECT_EQ(slices[0]->pQuads, 16250);
    EXPECT_EQ(slices[1]->pQuads, 4096 * 5 - 16250);
    for (const Ref<Surface3D>& surface : chunk.surfaces()) {
        const std::vector<uint16_t>& indices = *surface->indexData();
        EXPECT_LT(*std::max_element(indices.begin(), indices.begin() + surface->numTriangles * 3), 65000);
    }
}

// A group's quads come plane by plane as the build writes them, a plane's lone faces first and its rectangles after
// every plane's, so that the planes of a group come again out of turn: each is found among those met before.
TEST(ChunkGeometryTest, EachGroupDrawsItsQuadsFromTheNearestPlaneToTheFarthest) {
    auto world = MakeWorld(2, 2, 2);
    world->CreateTerrain("world_layout_00", 7);
    int32_t orderedGroups = 0;
    for (const Ref<Chunk>& chunk : world->pChunks) {
        chunk->ProcessGeometry();
        if (chunk->meshes().empty()) {
            continue;
        }
        for (const Ref<ChunkSurface3D>& slice : chunk->meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()) {
            const std::vector<uint16_t>& indices = *slice->pIndicesVector;
            for (int32_t group = 0; group < ChunkSurface3D::FACE_GROUP_COUNT; ++group) {
                const int32_t axis = ChunkSurface3D::GROUP_AXES[group];
                const ChunkFaceGroup& faces = slice->pFaceGroups[group];
                if (axis < 0 || faces.planeMin == faces.planeMax) {
                    continue;
                }
                // How far behind the nearest plane each quad lies for an eye that sees the group's fronts.
                std::vector<float> behind;
                for (int32_t index = faces.firstIndex; index < faces.firstIndex + faces.indexCount;
                     index += ChunkMesh3D::INDICES_PER_FACE) {
                    const float* record = slice->pVerticesVector->data() + static_cast<size_t>(indices[index]) * FLOATS;
                    behind.push_back(-record[axis] * static_cast<float>(ChunkSurface3D::GROUP_SIGNS[group]));
                }
                EXPECT_TRUE(std::is_sorted(behind.begin(), behind.end())) << "group " << group;
                ++orderedGroups;
            }
        }
    }
    EXPECT_GT(orderedGroups, 6);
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

// The bytes that making a chunk again and building it asks for.
int64_t BytesOfARemadeChunk(Chunk& chunk) {
    const int64_t before = test::CountedBytesOnThisThread();
    chunk.Init();
    chunk.ProcessGeometry();
    return test::CountedBytesOnThisThread() - before;
}

// A chunk of air holds no mesh, and a buried one holds its meshes without the room that filing quads takes: little
// more than the mesh objects themselves. The first build with quads makes the meshes that are missing and that room,
// and the rebuilds after it ask for nothing.
TEST(ChunkGeometryTest, AChunkWithNothingToDrawHoldsNoRoomForQuadsUntilABuildHasSome) {
    // A mesh object with its first slice takes about 1.9 KB; the room for a build's planes alone would take as much.
    constexpr int64_t EMPTY_MESH_BYTES = 2560;
    // Less than a mesh object's first slice alone.
    constexpr int64_t AIR_CHUNK_BYTES = 256;
    constexpr int32_t SIZE = 4;
    auto world = MakeWorld(3, 3, 3, SIZE);
    Chunk& empty = *world->pChunks[0];
    EXPECT_LT(BytesOfARemadeChunk(empty), AIR_CHUNK_BYTES);
    EXPECT_TRUE(empty.meshes().empty());
    EXPECT_EQ(QuadCount(empty), 0);

    for (int32_t x = SIZE - 1; x <= 2 * SIZE; ++x) {
        for (int32_t y = SIZE - 1; y <= 2 * SIZE; ++y) {
            for (int32_t z = SIZE - 1; z <= 2 * SIZE; ++z) {
                PutBlock(*world, x, y, z, PLAIN_BLOCK);
            }
        }
    }
    Chunk& buried = *world->GetChunkByGridPos(1, 1, 1);
    // A first build of cells makes the builder's own tables, which every build after it shares.
    buried.ProcessGeometry();
    const int64_t buriedBytes = BytesOfARemadeChunk(buried);
    ASSERT_FALSE(buried.meshes().empty());
    EXPECT_LT(buriedBytes / static_cast<int64_t>(buried.meshes().size()), EMPTY_MESH_BYTES);
    EXPECT_TRUE(buried.pIsFullyBlocked);

    PutBlock(*world, 0, 1, 2, PLAIN_BLOCK);
    empty.ProcessGeometry();
    const int32_t quads = QuadCount(empty);
    EXPECT_GT(quads, 0);
    const int64_t warm = test::CountedAllocations();
    empty.ProcessGeometry();
    EXPECT_EQ(test::CountedAllocations(), warm);
    EXPECT_EQ(QuadCount(empty), quads);
}

// The vertex records of every slice of every mesh of a chunk's last build, one after another.
std::vector<float> BuiltVertices(const Chunk& chunk) {
    std::vector<float> all;
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        for (const Ref<ChunkSurface3D>& slice : mesh->chunkSurfaces()) {
            const auto floats = static_cast<size_t>(slice->pCurrentSize) * static_cast<size_t>(mesh->floatsPerVertex());
            all.insert(all.end(), slice->pVerticesVector->begin(), slice->pVerticesVector->begin() + floats);
        }
    }
    return all;
}

// A chunk whose cells all take their blocks' colours holds no colour for each cell, and builds the same records to
// the bit as one that holds them, all "none"; the first colour of a cell's own makes them, and "none" alone does not.
TEST(ChunkGeometryTest, AChunkOfItsBlocksColoursHoldsNoColoursAndBuildsAsOneThatHoldsThem) {
    constexpr int32_t RED = 0xff0000;
    constexpr int32_t CELL = 7;
    // Hills of plain, see-through and sloped cells with flowers on them, across the first chunk's sides.
    constexpr int32_t SPAN = 20;
    const int32_t tiles[] = {PLAIN_BLOCK, DIRT_BLOCK, GLASS_BLOCK};
    auto world = MakeWorld(2, 2, 2);
    for (int32_t x = 0; x < SPAN; ++x) {
        for (int32_t z = 0; z < SPAN; ++z) {
            const int32_t top = (x * 3 + z) % 5;
            for (int32_t y = 0; y <= top; ++y) {
                const int32_t shape = y == top && x % 4 == 1 ? CC::VOXEL_SHAPE_TYPE_TRIANGLE : 0;
                PutBlock(*world, x, y, z, tiles[(x + y + z) % 3], shape);
            }
            if (z % 3 == 0) {
                PutBlock(*world, x, top + 1, z, FLOWER_BLOCK);
            }
        }
    }
    Chunk& chunk = *world->pChunks[0];
    ASSERT_TRUE(chunk.hasStorage());
    EXPECT_TRUE(chunk.pColorCases.empty());
    chunk.SetColor(CELL, ChunkConstants::VOXEL_COLOR_NONE);
    chunk.FillColors(ChunkConstants::VOXEL_COLOR_NONE);
    EXPECT_TRUE(chunk.pColorCases.empty());
    chunk.ProcessGeometry();
    const std::vector<float> withoutColours = BuiltVertices(chunk);
    ASSERT_FALSE(withoutColours.empty());

    chunk.SetColor(CELL, RED);
    EXPECT_EQ(chunk.GetColor(CELL), RED);
    EXPECT_EQ(chunk.GetColor(CELL + 1), ChunkConstants::VOXEL_COLOR_NONE);
    chunk.SetColor(CELL, ChunkConstants::VOXEL_COLOR_NONE);
    ASSERT_FALSE(chunk.pColorCases.empty());
    chunk.ProcessGeometry();
    EXPECT_EQ(BuiltVertices(chunk), withoutColours);
}

// Letting a built chunk's quads go gives back their room without asking for any, and the next build makes the same
// quads again from the cells.
TEST(ChunkGeometryTest, LettingTheQuadsGoAllocatesNothingAndTheNextBuildMakesThemAgain) {
    auto world = MakeWorld(2, 2, 2);
    world->CreateTerrain("world_layout_00", 7);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const int32_t quads = QuadCount(chunk);
    ASSERT_GT(quads, 0);
    const int64_t before = test::CountedAllocations();
    chunk.LetQuadsGo();
    EXPECT_EQ(test::CountedAllocations(), before);
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        EXPECT_FALSE(mesh->holdsQuads());
    }
    EXPECT_TRUE(chunk.pQuadsGone);
    chunk.ProcessGeometry();
    EXPECT_FALSE(chunk.pQuadsGone);
    EXPECT_EQ(QuadCount(chunk), quads);
}

// A catalogue's codes may run far past its blocks: what a build keeps of its faces' looks grows with the tiles that
// its planes write, not with the codes.
TEST(ChunkGeometryTest, ABuildOfAFarCodesFacesAsksForLessMemoryThanTheCatalogueHasCodes) {
    test::LoadStarterBlocks();
    std::vector<Ref<BaseBlockCatalogItemValueObject>>& blocks = CatalogsModel::pGameBlocksCatalog->pTileIdDictionary;
    const size_t shipped = blocks.size();
    // The plain block again under a code that the planes still write.
    constexpr int32_t FAR_PLAIN = (1 << 20) + PLAIN_BLOCK;
    blocks.resize(FAR_PLAIN + 1);
    blocks[FAR_PLAIN] = blocks[PLAIN_BLOCK];
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    {
        auto world = MakeWorld(1, 1, 1);
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t z = 0; z < 8; ++z) {
                PutBlock(*world, x, 0, z, x % 2 == 0 ? PLAIN_BLOCK : FAR_PLAIN);
            }
        }
        Chunk& chunk = *world->pChunks[0];
        // A build cell by cell first makes the tables that every build keeps by tile code.
        ChunkGeometryBuilder::SetBuildsByPlanes(false);
        chunk.ProcessGeometry();
        ChunkGeometryBuilder::SetBuildsByPlanes(true);
        const int64_t before = test::CountedBytesOnThisThread();
        chunk.ProcessGeometry();
        EXPECT_LT(test::CountedBytesOnThisThread() - before, FAR_PLAIN);
        EXPECT_GT(QuadCount(chunk), 0);
        world->Dispose();
    }
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
    blocks.resize(shipped);
}

TEST(ChunkGeometryTest, AFirstBuildHoldsNoRoomBeyondItsGeometryAndARebuildOnlyGrows) {
    auto world = MakeWorld(2, 2, 2);
    world->CreateTerrain("world_layout_00", 7);
    Chunk& chunk = *world->pChunks[0];
    chunk.ProcessGeometry();
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_DEFAULT]->chunkSurfaces()[0];
    ASSERT_GT(slice.pQuads, 0);
    const size_t floats = static_cast<size_t>(slice.pCurrentSize) * FLOATS;
    const size_t indices = static_cast<size_t>(slice.pQuads) * ChunkMesh3D::INDICES_PER_FACE;
    EXPECT_EQ(slice.pVerticesVector->capacity(), floats);
    EXPECT_EQ(slice.pIndicesVector->capacity(), indices);

    // A rebuild with one more cube on top of the column grows the arrays and keeps what it grew.
    PutBlock(*world, 0, 15, 0, PLAIN_BLOCK);
    chunk.ProcessGeometry();
    EXPECT_GT(slice.pCurrentSize * FLOATS, static_cast<int32_t>(floats));
    EXPECT_GE(slice.pVerticesVector->size(), static_cast<size_t>(slice.pCurrentSize) * FLOATS);
    world->Dispose();
}

// An opaque chunk may cut texels out only where one of its quads shows a tile with a texel under half opaque, in the
// atlas as last measured: one built before the atlas was measured again may, until it is built again.
TEST(ChunkGeometryTest, AnOpaqueChunkMayCutOutOnlyWhereItsTilesHaveHoles) {
    test::LoadStarterBlocks();
    // The game parameters' atlas: 16 tiles of 128 texels a row, opaque all over.
    constexpr int32_t ATLAS_EDGE = 2048;
    constexpr int32_t TILE = 128;
    auto atlas = New<Bitmap>(ATLAS_EDGE, ATLAS_EDGE, true, 0xFFFFFFFF);
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 4, 4, 4, PLAIN_BLOCK);
    Chunk& chunk = *world->pChunks[0];
    VoxelTileOpaqueAreas::Forget();
    chunk.ProcessGeometry();
    const ChunkMesh3D& mesh = *chunk.meshes()[Chunk::MESH_DEFAULT];
    EXPECT_TRUE(mesh.mayCutOut()) << "nothing is measured";
    VoxelTileOpaqueAreas::Measure(*atlas, TILE);
    EXPECT_TRUE(mesh.mayCutOut()) << "built before the atlas was measured";
    chunk.ProcessGeometry();
    EXPECT_FALSE(mesh.mayCutOut()) << "opaque tiles";

    // A texel of the tile under the centre of the first quad (between its first and fourth corners) under half.
    const std::vector<float>& v = *mesh.chunkSurfaces()[0]->pVerticesVector;
    const double u = (v[3] + v[3 * FLOATS + 3]) * 0.5;
    const double w = (v[4] + v[3 * FLOATS + 4]) * 0.5;
    const int32_t left = static_cast<int32_t>(u * ATLAS_EDGE) / TILE * TILE;
    const int32_t top = static_cast<int32_t>(w * ATLAS_EDGE) / TILE * TILE;
    atlas->setPixel32(left + 5, top + 9, 0x7F7F7F7F);
    VoxelTileOpaqueAreas::Measure(*atlas, TILE);
    chunk.ProcessGeometry();
    EXPECT_TRUE(mesh.mayCutOut()) << "a tile with a hole";
    VoxelTileOpaqueAreas::Forget();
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

// The corners of the plants' quads of the last build, each with its place, atlas coordinates and sway.
struct PlantCorner {
    double x = 0;
    double y = 0;
    double z = 0;
    double u = 0;
    double v = 0;
    double sway = 0;
};
using PlantQuad = std::array<PlantCorner, 4>;

std::vector<PlantQuad> PlantQuads(const Chunk& chunk) {
    std::vector<PlantQuad> quads;
    const ChunkSurface3D& slice = *chunk.meshes()[Chunk::MESH_FOLIAGE]->chunkSurfaces()[0];
    for (const std::array<const float*, 4>& corners : CornersInRecordOrder(slice, FOLIAGE_FLOATS)) {
        PlantQuad quad;
        for (int32_t k = 0; k < 4; ++k) {
            const float* r = corners[k];
            quad[k] = {r[0], r[1], r[2], r[3], r[4], r[9]};
        }
        quads.push_back(quad);
    }
    return quads;
}

VoxelTileOpaqueAreas::Area AtlasBox(const PlantQuad& quad) {
    VoxelTileOpaqueAreas::Area box{1e9, 1e9, -1e9, -1e9};
    for (const PlantCorner& corner : quad) {
        box = {std::min(box.uMin, corner.u), std::min(box.vMin, corner.v), std::max(box.uMax, corner.u),
               std::max(box.vMax, corner.v)};
    }
    return box;
}

// What the whole quad shows at its atlas coordinates (u, v): its place and sway there, blended from its corners.
PlantCorner WholeQuadAt(const PlantQuad& whole, double u, double v) {
    const double du = whole[1].u - whole[0].u;
    const bool uAlong = du != 0;
    const double along = uAlong ? (u - whole[0].u) / du : (v - whole[0].v) / (whole[1].v - whole[0].v);
    const double down =
        uAlong ? (v - whole[0].v) / (whole[2].v - whole[0].v) : (u - whole[0].u) / (whole[2].u - whole[0].u);
    const double weights[4] = {(1 - along) * (1 - down), along * (1 - down), (1 - along) * down, along * down};
    PlantCorner at{0, 0, 0, u, v, 0};
    for (int32_t k = 0; k < 4; ++k) {
        at.x += weights[k] * whole[k].x;
        at.y += weights[k] * whole[k].y;
        at.z += weights[k] * whole[k].z;
        at.sway += weights[k] * whole[k].sway;
    }
    return at;
}

// Drawn cut out, a plant's quad covers only the area of its tile that shows, each corner where the whole quad shows
// its atlas coordinates, with the whole quad's sway there; blended, or with an atlas never measured, it stays whole.
TEST(ChunkGeometryTest, PlantsDrawnCutOutCoverOnlyWhatTheirTilesShow) {
    test::LoadStarterBlocks();
    // The game parameters' atlas: 16 tiles of 128 texels a row. The flower's tile (14) shows a post an eighth of
    // its width in its lower right, the tall grass's (23) its lowest three eighths.
    constexpr int32_t ATLAS_EDGE = 2048;
    constexpr int32_t TILE = 128;
    auto atlas = New<Bitmap>(ATLAS_EDGE, ATLAS_EDGE, true, 0);
    atlas->fillRect({14 * TILE + 64, 64, 16, 64}, 0xFFFFFFFF);
    atlas->fillRect({7 * TILE, TILE + 80, TILE, 48}, 0xFFFFFFFF);
    const auto Build = [](bool transparent, bool trims) {
        ChunkManagerConfig flags;
        flags.allowCustomMaterials = true;
        flags.useTransparent = transparent;
        auto world = MakeWorld(1, 1, 1, 16, flags);
        PutBlock(*world, 9, 9, 9, FLOWER_BLOCK);
        PutBlock(*world, 3, 3, 3, TALL_GRASS_BLOCK);
        FoliageChunkMesh3D::SetTrimsToPictures(trims);
        world->pChunks[0]->ProcessGeometry();
        FoliageChunkMesh3D::SetTrimsToPictures(true);
        std::vector<PlantQuad> quads = PlantQuads(*world->pChunks[0]);
        world->Dispose();
        return quads;
    };
    struct Case {
        const char* name;
        bool transparent;
        bool measured;
    };
    for (const Case& each :
         {Case{"cut out", false, true}, Case{"blended", true, true}, Case{"unmeasured", false, false}}) {
        if (each.measured) {
            VoxelTileOpaqueAreas::Measure(*atlas, TILE);
        } else {
            VoxelTileOpaqueAreas::Forget();
        }
        const std::vector<PlantQuad> whole = Build(each.transparent, false);
        const std::vector<PlantQuad> built = Build(each.transparent, true);
        ASSERT_EQ(whole.size(), 6u) << each.name << ": the flower's two quads and the grass's four";
        ASSERT_EQ(built.size(), whole.size()) << each.name;
        const bool trimmed = !each.transparent && each.measured;
        for (size_t q = 0; q < whole.size(); ++q) {
            const auto area = VoxelTileOpaqueAreas::AreaWithin(AtlasBox(whole[q]));
            const VoxelTileOpaqueAreas::Area box = trimmed && area ? *area : AtlasBox(whole[q]);
            const VoxelTileOpaqueAreas::Area shown = AtlasBox(built[q]);
            EXPECT_NEAR(shown.uMin, box.uMin, 1e-6) << each.name << " quad " << q;
            EXPECT_NEAR(shown.vMin, box.vMin, 1e-6) << each.name << " quad " << q;
            EXPECT_NEAR(shown.uMax, box.uMax, 1e-6) << each.name << " quad " << q;
            EXPECT_NEAR(shown.vMax, box.vMax, 1e-6) << each.name << " quad " << q;
            for (const PlantCorner& corner : built[q]) {
                const PlantCorner expected = WholeQuadAt(whole[q], corner.u, corner.v);
                EXPECT_NEAR(corner.x, expected.x, 1e-3) << each.name << " quad " << q;
                EXPECT_NEAR(corner.y, expected.y, 1e-3) << each.name << " quad " << q;
                EXPECT_NEAR(corner.z, expected.z, 1e-3) << each.name << " quad " << q;
                EXPECT_NEAR(corner.sway, expected.sway, 1e-6) << each.name << " quad " << q;
            }
        }
        if (trimmed) {
            // The grass (built first) keeps its width and sways less at its lowered top; the flower's post is a
            // quarter of its tile's width, as its coarser mip levels show it.
            const auto Width = [](const PlantQuad& quad) {
                return std::hypot(quad[1].x - quad[0].x, quad[1].z - quad[0].z);
            };
            EXPECT_NEAR(Width(built.front()), Width(whole.front()), 1e-3);
            EXPECT_LT(std::abs(built.front()[0].sway), std::abs(whole.front()[0].sway));
            EXPECT_GT(std::abs(built.front()[0].sway), 0);
            EXPECT_LT(Width(built.back()), Width(whole.back()) * 0.3);
        }
    }
    VoxelTileOpaqueAreas::Forget();
}

}  // namespace
}  // namespace tl
