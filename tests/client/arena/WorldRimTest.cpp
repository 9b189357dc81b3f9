/*
 * A closed wall round a world can hide what stands beyond it, and these tests fix when that may be
 * relied on and when it may not. The fixture builds a floor with a wall round it, builds the
 * chunks' geometry and puts the camera in the middle, below the wall's top. The rim goes by built
 * geometry rather than by the cells, so a test that edits blocks has to build the chunks again
 * before the new height shows. A separate test at the end checks that kept box corners follow
 * their node, its parents and the box.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/game/arena/renderers/WorldBoxCorners.h"
#include "client/game/arena/renderers/WorldRim.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/voxel/VoxelTestWorld.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using test::PutBlock;
using test::STONE_BLOCK;

// Two chunks of 8 cells along x: 16 by 8 by 8 cells of 16 units.
constexpr int32_t CHUNK_CELLS = 8;
constexpr int32_t WIDTH_CELLS = 16;
constexpr int32_t DEPTH_CELLS = 8;
constexpr double GRID = 16;
// Counts the floor's row too, so the wall's top is at 4 * 16 = 64 units.
constexpr int32_t WALL_ROWS = 4;
constexpr int32_t GLASS_BLOCK = 26;

class WorldRimTest : public testing::Test {
protected:
    void SetUp() override {
        ChunkManagerConfig flags;
        flags.allowCustomMaterials = true;
        mWorld = test::MakeWorld(2, 1, 1, CHUNK_CELLS, flags);
        mWorld->setSceneRef(New<Pivot3D>("chunks"));
        // A solid floor, and round it a wall of four rows.
        for (int32_t x = 0; x < WIDTH_CELLS; ++x) {
            for (int32_t z = 0; z < DEPTH_CELLS; ++z) {
                // True for the outermost cells on all four sides. Those columns get four rows, the
                // others just the floor.
                const bool ring = x == 0 || z == 0 || x == WIDTH_CELLS - 1 || z == DEPTH_CELLS - 1;
                for (int32_t y = 0; y < (ring ? WALL_ROWS : 1); ++y) {
                    PutBlock(*mWorld, x, y, z, STONE_BLOCK);
                }
            }
        }
        Rebuild();
        mRim = New<WorldRim>(mWorld);
        // The middle of the 256 by 128 unit floor. Height 40 lies between the floor's top at 16
        // and the wall's top at 64.
        mCamera->setPosition(128, 40, 64);
    }

    void TearDown() override {
        mRim->Dispose();
        mWorld->Dispose();
    }

    void Rebuild() {
        for (const Ref<Chunk>& chunk : mWorld->pChunks) {
            chunk->ProcessGeometry();
        }
    }

    // The bits of k choose low or high for x, y and z in turn: k = 5 is binary 101 and gives high
    // x, low y, high z.
    static std::array<Vec3, 8> Box(const Vec3& low, const Vec3& high) {
        std::array<Vec3, 8> corners;
        for (int32_t k = 0; k < 8; ++k) {
            corners[k] = Vec3((k & 1) ? high.x : low.x, (k & 2) ? high.y : low.y, (k & 4) ? high.z : low.z);
        }
        return corners;
    }

    Ref<ChunkManager> mWorld;
    Ref<WorldRim> mRim;
    Ref<CustomCamera3D> mCamera = New<CustomCamera3D>();
};

TEST_F(WorldRimTest, AWallOfSolidRowsOverASolidFloorHidesWhatStandsLowBeyondIt) {
    EXPECT_DOUBLE_EQ(mRim->height(), WALL_ROWS * GRID);
    // Beyond the wall at +x, 150 units out: the cone over the wall's top rises there to about 64 + 24 * 150 / 128.
    EXPECT_TRUE(mRim->Hides(*mCamera, Box(Vec3(400, -32, 20), Vec3(500, 60, 100))));
    // At the box's far side, x 500, the line over the wall has risen to about 64 + 24 * 244 / 128
    // = 110, so a top of 120 still shows above it.
    EXPECT_FALSE(mRim->Hides(*mCamera, Box(Vec3(400, -32, 20), Vec3(500, 120, 100))));
    // Under the floor, also where it lies under the world.
    EXPECT_TRUE(mRim->Hides(*mCamera, Box(Vec3(-100, -60, -100), Vec3(400, -40, 300))));
    // Inside the world above the floor the wall proves nothing, though the box lies outside the cone.
    EXPECT_FALSE(mRim->Hides(*mCamera, Box(Vec3(100, 20, 30), Vec3(110, 30, 40))));
}

TEST_F(WorldRimTest, ACameraAboveTheWallOrOutsideItOrBesideItSeesEverything) {
    const auto low = Box(Vec3(400, -32, 20), Vec3(500, 10, 100));
    // Hidden from the fixture's camera, so a false answer below comes from the new place and not
    // from the box.
    ASSERT_TRUE(mRim->Hides(*mCamera, low));
    // In turn: above the wall's top at 64, down in the floor's row (y 0 to 16), outside the world,
    // and within the wall's own cells (x 0 to 16).
    const Vec3 places[] = {Vec3(128, 70, 64), Vec3(128, 10, 64), Vec3(-50, 40, 64), Vec3(12, 40, 64)};
    for (const Vec3& place : places) {
        mCamera->setPosition(place.x, place.y, place.z);
        EXPECT_FALSE(mRim->Hides(*mCamera, low)) << place.x << ", " << place.y;
    }
}

TEST_F(WorldRimTest, AnEyeInABlockOrAtItsFaceSeesThroughTheWorld) {
    const auto low = Box(Vec3(400, -32, 20), Vec3(500, 10, 100));
    // Cell (8, 2, 4) fills x 128 to 144, y 32 to 48 and z 64 to 80, so the first eye below is at
    // its centre and the second is 1 unit before its face at z 64.
    PutBlock(*mWorld, 8, 2, 4, STONE_BLOCK);
    Rebuild();
    // In the block, and a unit from its face, which the near plane cuts away.
    const Vec3 places[] = {Vec3(136, 40, 72), Vec3(136, 40, 63)};
    for (const Vec3& place : places) {
        mCamera->setPosition(place.x, place.y, place.z);
        EXPECT_FALSE(mRim->Hides(*mCamera, low)) << place.z;
    }
    // Now 24 units from the block's face, the eye is clear of it and the wall hides the box again.
    mCamera->setPosition(136, 40, 40);
    EXPECT_TRUE(mRim->Hides(*mCamera, low));
}

TEST_F(WorldRimTest, TheWallIsAsHighAsItsLowestColumnAndNeedsTheWholeFloor) {
    // Glass in the third row of one wall column leaves two solid rows under it, and that single
    // column brings the whole rim down to 2 * 16 = 32.
    PutBlock(*mWorld, WIDTH_CELLS - 1, 2, 3, GLASS_BLOCK);
    Rebuild();
    EXPECT_DOUBLE_EQ(mRim->height(), 2 * GRID) << "glass shows what lies behind it";
    // Block 0 empties the cell. One missing floor cell is enough to bring the height to 0,
    // whatever the wall still has.
    PutBlock(*mWorld, 5, 0, 4, 0);
    Rebuild();
    EXPECT_DOUBLE_EQ(mRim->height(), 0) << "through a hole in the floor the land shows from below";
    EXPECT_FALSE(mRim->Hides(*mCamera, Box(Vec3(400, -32, 20), Vec3(500, 10, 100))));
}

TEST_F(WorldRimTest, AnEditCountsOnceTheChunksShowIt) {
    // A cell taken out of the wall is drawn until its chunk is built again, and so is the wall's old height.
    ASSERT_DOUBLE_EQ(mRim->height(), WALL_ROWS * GRID);
    // Cell x 0 belongs to chunk 0, so that is the chunk now waiting for its build.
    PutBlock(*mWorld, 0, 1, 3, 0);
    EXPECT_DOUBLE_EQ(mRim->height(), WALL_ROWS * GRID);
    // Chunk 1 was not edited, but its build is enough for the height to be measured anew, and
    // chunk 0 is still out of date at that moment.
    mWorld->pChunks[1]->ProcessGeometry();
    EXPECT_DOUBLE_EQ(mRim->height(), 0) << "a chunk waiting for its build holds no wall";
    mWorld->pChunks[0]->ProcessGeometry();
    // With row 1 gone, the solid rows of that column end after row 0, though rows 2 and 3 are
    // still there: one row, 16 units.
    EXPECT_DOUBLE_EQ(mRim->height(), GRID);
    // Put back, the wall rises again once the chunk shows it.
    PutBlock(*mWorld, 0, 1, 3, STONE_BLOCK);
    EXPECT_DOUBLE_EQ(mRim->height(), GRID);
    Rebuild();
    EXPECT_DOUBLE_EQ(mRim->height(), WALL_ROWS * GRID);
}

TEST(WorldBoxCornersTest, TheCornersKeptFollowTheNodeItsParentsAndTheBox) {
    auto parent = New<Pivot3D>("landscape");
    auto node = New<Pivot3D>("hill");
    parent->addChild(node);
    node->setPosition(10, 0, -4);
    node->rotateY(30);
    WorldBoxCorners corners;
    Vec3 low(-2, 0, -3);
    Vec3 high(5, 8, 1);
    // Works out each corner afresh through localToGlobal and compares it with the kept one. low
    // and high are captured by reference, so the changes made to them further down reach both
    // sides.
    const auto expectCorners = [&](const std::string& when) {
        const std::array<Vec3, 8>& kept = corners.of(*node, low, high);
        for (int32_t k = 0; k < 8; ++k) {
            Vec3 expected;
            node->localToGlobal(Vec3((k & 1) ? high.x : low.x, (k & 2) ? high.y : low.y, (k & 4) ? high.z : low.z),
                                expected);
            EXPECT_EQ(kept[static_cast<size_t>(k)], expected) << when << ", corner " << k;
        }
    };
    expectCorners("first");
    // A count that must stand still while nothing moves and grow when the corners are worked out
    // anew, so that followers can tell whether to measure again.
    const uint32_t carried = corners.carried();
    expectCorners("again, nothing moved");
    EXPECT_EQ(corners.carried(), carried) << "what follows the corners would measure them again for nothing";
    // The node's own position and rotation stay as they were, so corners kept by looking at the
    // node alone would be stale here.
    parent->setPosition(0, 100, 0);
    expectCorners("after the parent moved");
    EXPECT_GT(corners.carried(), carried) << "what follows the corners would keep them as they were";
    parent->rotateX(-15);
    expectCorners("after the parent turned");
    node->setScale(2, 1, 0.5);
    expectCorners("after the node was scaled");
    // From here on the nodes stand still and the box changes, which must also renew the corners.
    high = Vec3(5, 20, 1);
    expectCorners("for a taller box");
    low = Vec3(-9, 0, -3);
    expectCorners("for a wider box");
}

}  // namespace
}  // namespace tl
