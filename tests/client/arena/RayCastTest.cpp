/*
 * Checks the voxel world's ray casting from several sides: against an exhaustive search over
 * random worlds, and against hand-placed blocks whose entry points can be worked out on paper. The
 * ray tests share one order: make a world, place voxels, build the chunks' geometry, cast, then
 * dispose of the world. The exhaustive search supplies the expected cell and distance, and a
 * separate helper derives the expected face from that distance. The remaining tests cover the
 * result object's own arithmetic and the queries about the highest columns.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/IntVector.h"
#include "client/voxel/VoxelTestWorld.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using CC = ChunkConstants;
using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;

// Edge of a cell in world units: cell x covers x * 16 up to (x + 1) * 16, so cell 4 spans 64 to
// 80.
constexpr double GRID = 16;

// Has to run after the last voxel is placed and before HitTest, since blocks placed later would
// not be in the geometry processed here.
void BuildAllChunks(ChunkManager& world) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        chunk->ProcessGeometry();
    }
}

/// The nearest occupied cell whose box the ray enters at or after its origin, by testing every cell.
struct BruteForceHit {
    bool hit = false;
    int32_t x = -1, y = -1, z = -1;
    // Starts at infinity so that the first box entered by the ray beats it without a special case.
    double distance = std::numeric_limits<double>::infinity();
};

BruteForceHit NearestCell(const ChunkManager& world, const Vec3& from, const Vec3& dir) {
    const VoxelConfig& config = *world.pVoxelsConfig;
    BruteForceHit best;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
            for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                if (world.GetVoxelInTile(x, y, z) == 0) {
                    continue;
                }
                // The direction is not normalised, so t counts lengths of dir rather than world
                // units; with a unit direction the two are the same.
                const double t = Utils::RayVSAABB(from, dir, x * GRID, y * GRID, z * GRID, (x + 1) * GRID,
                                                  (y + 1) * GRID, (z + 1) * GRID);
                // -1 is the answer for a missed box. The t >= 0 test also drops boxes entered
                // behind the origin, including one the origin lies inside. Because the comparison
                // is strict, of two cells at equal distance the one visited first, by x, then y,
                // then z, is kept.
                if (t != -1 && t >= 0 && t < best.distance) {
                    best = {true, x, y, z, t};
                }
            }
        }
    }
    return best;
}

/// The face of a cell's box through which a ray enters it.
int32_t EntryFace(const Vec3& from, const Vec3& dir, double t, int32_t x, int32_t y, int32_t z) {
    // Needs t in the same units as NearestCell returns it, multiples of dir. The point is rounded,
    // which is why the planes below are compared with a tolerance.
    const Vec3 at(from.x + dir.x * t, from.y + dir.y * t, from.z + dir.z * t);
    const double tolerance = 1e-6;
    // The order of the checks settles points on an edge: a point on both the left and the top
    // plane counts as left. Changing the order would change the expected face for such rays.
    if (std::abs(at.x - x * GRID) < tolerance) {
        return CC::FACE_LEFT;
    }
    if (std::abs(at.x - (x + 1) * GRID) < tolerance) {
        return CC::FACE_RIGHT;
    }
    if (std::abs(at.z - z * GRID) < tolerance) {
        return CC::FACE_BACK;
    }
    if (std::abs(at.z - (z + 1) * GRID) < tolerance) {
        return CC::FACE_FRONT;
    }
    // Bottom is what remains when no other plane matches; it is not checked itself, so the caller
    // must pass a t at which the ray really enters this cell.
    return std::abs(at.y - (y + 1) * GRID) < tolerance ? CC::FACE_TOP : CC::FACE_BOTTOM;
}

TEST(RayCastTest, AgreesWithABruteForceSearchOnRandomWorlds) {
    // The fixed seed lets a failing round and ray, named in the assertion message, come back on
    // the next run of the same build.
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> unit(0, 1);
    int32_t hits = 0;
    for (int32_t round = 0; round < 4; ++round) {
        auto world = MakeWorld(2, 2, 2, 8);
        // One count serves all three axes, so the world made above must be as high and as deep as
        // it is wide.
        const int32_t cells = world->pVoxelsConfig->pVoxelsPerWidth;
        // The same cell can be drawn twice, so 260 is an upper limit on the occupied cells.
        for (int32_t i = 0; i < 260; ++i) {
            PutBlock(*world, random() % cells, random() % cells, random() % cells, PLAIN_BLOCK);
        }
        BuildAllChunks(*world);
        const double span = cells * GRID;
        for (int32_t ray = 0; ray < 150; ++ray) {
            // From a point outside the world towards a point inside it.
            const double angle = unit(random) * 6.283185307179586;
            // The origin lies on a circle of 1.4 spans around the middle. The world's corners are
            // only about 0.71 spans from it, so the origin is outside at any height, which runs
            // from 0.3 spans below the world to 0.3 above.
            const Vec3 from(span / 2 + std::cos(angle) * span * 1.4, unit(random) * span * 1.6 - span * 0.3,
                            span / 2 + std::sin(angle) * span * 1.4);
            const Vec3 target(unit(random) * span, unit(random) * span, unit(random) * span);
            // Left unnormalised: the target is reached at t = 1, and both searches must report
            // distance on that scale.
            const Vec3 dir(target.x - from.x, target.y - from.y, target.z - from.z);
            const Ref<VoxelRayCastResult> cast = world->HitTest(from, dir, 1e9);
            const BruteForceHit expected = NearestCell(*world, from, dir);
            // Stops at the first disagreement, since the cell, distance and face mean nothing to
            // compare when only one search hit.
            ASSERT_EQ(cast->hit, expected.hit) << "round " << round << " ray " << ray;
            if (!expected.hit) {
                continue;
            }
            ++hits;
            EXPECT_EQ(std::tie(cast->tileX, cast->tileY, cast->tileZ), std::tie(expected.x, expected.y, expected.z));
            EXPECT_NEAR(cast->distance, expected.distance, 1e-9);
            EXPECT_EQ(cast->face, EntryFace(from, dir, expected.distance, expected.x, expected.y, expected.z));
            EXPECT_EQ(cast->type, PLAIN_BLOCK);
        }
        world->Dispose();
    }
    // Keeps the test from passing on misses alone: of the 600 rays, more than 200 must have had
    // their cell, distance and face compared.
    EXPECT_GT(hits, 200);
}

TEST(RayCastTest, StartsPastTheCellItBeginsIn) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 4, 2, 4, PLAIN_BLOCK);
    PutBlock(*world, 6, 2, 4, PLAIN_BLOCK);
    BuildAllChunks(*world);
    // The origin is (72, 40, 72), in the middle of the first block. That block's left face at x =
    // 64 lies 8 units behind it, so the block at x = 6, entered at 96, is the one to find.
    const Vec3 inside(4.5 * GRID, 2.5 * GRID, 4.5 * GRID);
    const auto cast = world->HitTest(inside, Vec3(1, 0, 0));
    ASSERT_TRUE(cast->hit);
    EXPECT_EQ(cast->tileX, 6);
    EXPECT_EQ(cast->face, CC::FACE_LEFT);
    // The free cell is next to the face that was hit: left of cell 6 is cell 5.
    EXPECT_EQ(cast->toAddTileX(), 5);
    EXPECT_EQ(cast->worldX, 6 * GRID);
    world->Dispose();
}

TEST(RayCastTest, SimpleBoxTestsAndPassingThroughItemsWithoutCollision) {
    auto world = MakeWorld(1, 1, 1);
    CompositionDataEntry ghost(0, 0, 0, CC::VOXEL_TYPE_NON_COLLISIONABLE_MESH);
    world->SetVoxelData(2, 1, 1, ghost, true, false, false, false);
    PutBlock(*world, 5, 1, 1, PLAIN_BLOCK);
    BuildAllChunks(*world);
    const Vec3 from(-GRID, 1.5 * GRID, 1.5 * GRID);
    // With the fifth argument true only the box is tested: no single face is named, worldX reads
    // -1, and the free cell is the hit cell itself. The distance runs from x = -16 to the item's
    // box at 32, which is 48.
    const auto box = world->HitTest(from, Vec3(1, 0, 0), 1000, 0, true);
    EXPECT_EQ(box->face, CC::ALL_FACES);
    EXPECT_EQ(box->tileX, 2);
    EXPECT_EQ(box->worldX, -1);
    EXPECT_EQ(box->distance, 3 * GRID);
    EXPECT_EQ(box->toAddTileX(), 2);

    // The sixth argument makes the ray skip the item at x = 2 that the cast above stopped at.
    const auto through = world->HitTest(from, Vec3(1, 0, 0), 1000, 0, false, true);
    EXPECT_EQ(through->tileX, 5);
    EXPECT_EQ(through->face, CC::FACE_LEFT);
    // The layout's ray length stands in for -1; this world's is 0, so nothing is near enough.
    EXPECT_FALSE(world->HitTest(from, Vec3(1, 0, 0), -1)->hit);
    world->Dispose();
}

TEST(RayCastTest, FreeCellsAndNormalsFollowTheFace) {
    struct Case {
        int32_t face;
        int32_t freeX, freeY, freeZ;
        int32_t normalX, normalY, normalZ;
    };
    // Each free cell is the hit cell (4, 0, 7) plus the normal: FACE_BACK gives z = 7 - 1 = 6. The
    // bottom case shows that the result is not clamped to the world, as y becomes -1. With
    // ALL_FACES or NO_FACES the normal is zero and the cell stays put.
    const Case cases[] = {
        {CC::FACE_LEFT, 3, 0, 7, -1, 0, 0}, {CC::FACE_RIGHT, 5, 0, 7, 1, 0, 0}, {CC::FACE_BACK, 4, 0, 6, 0, 0, -1},
        {CC::FACE_FRONT, 4, 0, 8, 0, 0, 1}, {CC::FACE_TOP, 4, 1, 7, 0, 1, 0},   {CC::FACE_BOTTOM, 4, -1, 7, 0, -1, 0},
        {CC::ALL_FACES, 4, 0, 7, 0, 0, 0},  {CC::NO_FACES, 4, 0, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto result = New<VoxelRayCastResult>();
        result->tileX = 4;
        result->tileY = 0;
        result->tileZ = 7;
        // Must be set before the free cell is read or written, because both directions depend on
        // the face.
        result->face = c.face;
        EXPECT_EQ(std::make_tuple(result->toAddTileX(), result->toAddTileY(), result->toAddTileZ()),
                  std::make_tuple(c.freeX, c.freeY, c.freeZ))
            << c.face;
        EXPECT_EQ(std::make_tuple(result->normalX(), result->normalY(), result->normalZ()),
                  std::make_tuple(c.normalX, c.normalY, c.normalZ))
            << c.face;
        // Writing a free cell puts the hit cell behind it.
        result->setToAddTileX(c.freeX + 10);
        result->setToAddTileY(c.freeY + 10);
        result->setToAddTileZ(c.freeZ + 10);
        // Moving the free cell by 10 moves the hit cell by 10 whatever the face: for FACE_LEFT, 13
        // is written as the free x and 13 + 1 = 14 is the tile.
        EXPECT_EQ(std::make_tuple(result->tileX, result->tileY, result->tileZ), std::make_tuple(14, 10, 17)) << c.face;
    }
    auto result = New<VoxelRayCastResult>();
    result->shapeType = 1;
    result->rotationCase = 4;
    result->color = 0x123456;
    result->from = Vec3(1, 2, 3);
    result->hitGrid = true;
    // Reset clears the outcome of a cast but keeps what describes it: shape, rotation, colour and
    // origin.
    result->Reset();
    EXPECT_EQ(std::make_tuple(result->shapeType, result->rotationCase, result->color), std::make_tuple(1, 4, 0x123456));
    EXPECT_EQ(result->from, Vec3(1, 2, 3));
    EXPECT_EQ(result->tileX, -1);
    EXPECT_FALSE(result->hit);
    EXPECT_FALSE(result->hitGrid);
}

TEST(RayCastTest, RaysAlongAnEdgeTakeTheEarlierFaceOfTheFixedOrder) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 4, 2, 4, PLAIN_BLOCK);
    BuildAllChunks(*world);
    struct Case {
        Vec3 from, dir;
        int32_t face;
    };
    // Each ray meets the cell's box exactly on the edge between two of its open faces.
    const Case cases[] = {
        {Vec3(0, 112, 72), Vec3(1, -1, 0), CC::FACE_LEFT},      // left and top
        {Vec3(72, 112, 0), Vec3(0, -1, 1), CC::FACE_BACK},      // back and top
        {Vec3(144, 40, 144), Vec3(-1, 0, -1), CC::FACE_RIGHT},  // right and front
        {Vec3(72, -32, 144), Vec3(0, 1, -1), CC::FACE_FRONT},   // front and bottom
    };
    // The box spans 64 to 80 in x and z and 32 to 48 in y, and all four rays reach it at t = 64.
    // The first arrives at (64, 48, 72), on the left and top planes at once.
    for (const Case& c : cases) {
        const auto cast = world->HitTest(c.from, c.dir);
        ASSERT_TRUE(cast->hit) << c.face;
        EXPECT_EQ(cast->face, c.face);
        EXPECT_EQ(std::make_tuple(cast->tileX, cast->tileY, cast->tileZ), std::make_tuple(4, 2, 4));
    }
    world->Dispose();
}

TEST(RayCastTest, AnEnclosedCellEndsItsChunksSearchAndTheNextChunkIsTried) {
    auto world = MakeWorld(2, 1, 1);
    CompositionDataEntry item(0, 0, 0, CC::VOXEL_TYPE_MESH);
    world->SetVoxelData(5, 5, 5, item, true, false, false, false);
    for (const IntVector& side : {IntVector(4, 5, 5), IntVector(6, 5, 5), IntVector(5, 4, 5), IntVector(5, 6, 5),
                                  IntVector(5, 5, 4), IntVector(5, 5, 6)}) {
        // Six blocks cover every side of the item, leaving it no open face through which a ray
        // could report a hit.
        PutBlock(*world, side.pX, side.pY, side.pZ, PLAIN_BLOCK);
    }
    // Lies in the second chunk, on the same line as the item, to be found once the first chunk's
    // search has ended without a hit.
    PutBlock(*world, 20, 5, 5, PLAIN_BLOCK);
    BuildAllChunks(*world);
    // From inside the block left of the item: that block is entered behind the origin, so the item is the nearest.
    const auto cast = world->HitTest(Vec3(4.5 * GRID, 5.5 * GRID, 5.5 * GRID), Vec3(1, 0, 0));
    ASSERT_TRUE(cast->hit);
    // Not 6: the block behind the item is in the same chunk, and that chunk gives up at its
    // nearest cell.
    EXPECT_EQ(cast->tileX, 20);
    EXPECT_EQ(cast->face, CC::FACE_LEFT);
    // From inside the item the block beyond it is hit: an item's cell leaves the face it touches open.
    const auto beyond = world->HitTest(Vec3(5.5 * GRID, 5.5 * GRID, 5.5 * GRID), Vec3(1, 0, 0));
    ASSERT_TRUE(beyond->hit);
    EXPECT_EQ(beyond->tileX, 6);
    EXPECT_EQ(beyond->face, CC::FACE_LEFT);
    world->Dispose();
}

TEST(RayCastTest, TheRayLengthLimitsOnlyWhereAChunkIsEntered) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 2, 1, 3, PLAIN_BLOCK);  // off the ray, but it starts the chunk's box at x = 2
    PutBlock(*world, 14, 1, 1, PLAIN_BLOCK);
    BuildAllChunks(*world);
    const Vec3 from(-GRID, 1.5 * GRID, 1.5 * GRID);
    // The chunk's box starts at x = 32, 48 units from the origin and within 100, so the chunk is
    // searched in full and the block 240 units away still counts. Without the block at x = 2 the
    // box would start at 240 and the ray would miss.
    const auto cast = world->HitTest(from, Vec3(1, 0, 0), 100);
    ASSERT_TRUE(cast->hit);
    EXPECT_EQ(cast->tileX, 14);
    EXPECT_DOUBLE_EQ(cast->distance, 15 * GRID);
    EXPECT_FALSE(world->HitTest(from, Vec3(1, 0, 0), 40)->hit) << "the box starts 48 units along the ray";
    world->Dispose();
}

TEST(RayCastTest, TheCellInViewIsTheCellTheCameraLooksAt) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 3, 0, 3, PLAIN_BLOCK);
    // Higher than the other block but out of the line of sight, so picking the highest column
    // would give a different answer.
    PutBlock(*world, 9, 4, 9, PLAIN_BLOCK);
    BuildAllChunks(*world);
    auto camera = New<CustomCamera3D>();
    camera->setPosition(3.5 * GRID, 200, 3.5 * GRID);
    // Looking straight down, the view runs along y, so z is given as the up direction; an up along
    // y would be parallel to the view.
    camera->lookAt(3.5 * GRID, 0, 3.5 * GRID, Vec3(0, 0, 1));
    const auto cell = world->GetFirstEmptyTileInCamera(camera);
    EXPECT_EQ(std::make_tuple(cell->pX, cell->pY, cell->pZ), std::make_tuple(3, 0, 3)) << "the hit cell, not above it";
    world->Dispose();
}

TEST(RayCastTest, ColumnQueries) {
    // No BuildAllChunks here: the column queries have to answer right after PutBlock.
    auto world = MakeWorld(1, 1, 1);
    EXPECT_EQ(world->GetWidestSide(), 1);
    const auto none = world->GetFirstEmptyTile();
    EXPECT_EQ(std::tie(none->pX, none->pY, none->pZ), std::make_tuple(0, 0, 0));
    PutBlock(*world, 3, 5, 9, PLAIN_BLOCK);
    EXPECT_EQ(world->GetWidestSide(), 0);
    PutBlock(*world, 7, 5, 2, PLAIN_BLOCK);
    PutBlock(*world, 9, 2, 11, PLAIN_BLOCK);
    const auto top = world->GetFirstEmptyTile();
    // Two columns reach height 5; the one with the lower index wins, 3 * 16 + 9 = 57 against 7 *
    // 16 + 2 = 114. The y is that of the occupied cell, not of the one above it.
    EXPECT_EQ(std::tie(top->pX, top->pY, top->pZ), std::make_tuple(3, 5, 9));
    EXPECT_EQ(world->GetHighestHeightMapTile(), 5);
    EXPECT_EQ(world->GetHighestHeightMapTileIndex(), 3 * 16 + 9);
    EXPECT_EQ(world->GetWidestSide(), 6);
    // A column outside the world answers 0.
    EXPECT_EQ(world->GetHighestTile(-1, 0), 0);
    EXPECT_EQ(world->GetHighestHeightByChunkInWorldCoords(0), 5 * 16);
    // The point is at the middle of the cell, but the cell is empty, so there is nothing to meet.
    EXPECT_FALSE(world->HitTestVoxelVsPoint(0, 0, 0, Vec3(8, 8, 8), 4));
    // A point cube that only touches the cell's face still meets it.
    EXPECT_TRUE(world->HitTestVoxelVsPoint(3, 5, 9, Vec3(3 * GRID - 2, 5.5 * GRID, 9.5 * GRID), 4));
    world->Dispose();
}

}  // namespace
}  // namespace tl
