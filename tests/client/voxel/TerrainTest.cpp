/*
 * Checks the noise, the terrain generator and the calls that fill whole worlds or floors. The
 * noise tests work out expected values independently, while the world tests build small managers,
 * run one generator and read cells, colours and heights back through the manager. Coordinates are
 * in cells, with 16 to a chunk side. GetHeightAt gives the index of the top filled cell, not a
 * count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "VoxelTestWorld.h"
#include "client/utils/voxel/terrain/PerlinCustom.h"
#include "client/utils/voxel/terrain/TerrainConfig.h"

namespace tl {
namespace {

using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;

constexpr int32_t SEED = 777;

TEST(PerlinCustomTest, SeedsGiveTheOffsetsOfTheMinimalStandardGenerator) {
    // Two runs of three steps from the seed: the offsets are the fifth, sixth and seventh states.
    double state = 1;
    std::vector<double> states;
    for (int32_t i = 0; i < 7; ++i) {
        // The product stays below 2^53, so double arithmetic is exact here. From seed 1 the states
        // begin 16807, 282475249, 1622650073, and the fifth, expected as xOffset, is 1144108930.
        state = std::fmod(state * 16807, 2147483647);
        states.push_back(state);
    }
    PerlinCustom noise(1, 3, 0.3);
    EXPECT_EQ(noise.xOffset(), states[4]);
    EXPECT_EQ(noise.yOffset(), states[5]);
    EXPECT_EQ(noise.zOffset(), states[6]);
    // Zero times the multiplier stays zero, so seed 0 yields no offset and is not replaced by
    // another seed.
    EXPECT_EQ(PerlinCustom(0).xOffset(), 0);
    // Improved noise is 0 on the lattice and within its range between.
    EXPECT_EQ(PerlinCustom::ImprovedNoise(3, 4, 5), 0);
    // The steps 0.05, 0.42, 0.79 and so on up to 3.75 hit no whole number. The offsets are whole,
    // so x stays between lattice points, where the noise can differ from 0.
    for (double t = 0.05; t < 4; t += 0.37) {
        const double value = noise.noise(t, t * 0.5, 0);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
    }
}

TEST(PerlinCustomTest, ChangingTheOctavesOrThePersistenceWeighsTheOctavesAgain) {
    PerlinCustom changed(SEED, 4, 0.5);
    // Both setters have to bring the weights and their scale up to date. The loop compares
    // exactly, so the result must equal that of a freshly constructed object to the last bit.
    changed.setOctaves(3);
    changed.setPersistence(0.3);
    const PerlinCustom built(SEED, 3, 0.3);
    for (double t = 0.05; t < 4; t += 0.37) {
        EXPECT_EQ(changed.noise(t, t * 0.5, 0.2), built.noise(t, t * 0.5, 0.2)) << t;
    }
    // Three octaves of weights 1, 0.3 and 0.09: the sum of their noise, scaled by 1 / 1.39, lies in 0..1 again.
    const double x = 0.3 + built.xOffset();
    const double y = 0.7 + built.yOffset();
    const double z = built.zOffset();
    const double sum = PerlinCustom::ImprovedNoise(x, y, z) + 0.3 * PerlinCustom::ImprovedNoise(2 * x, 2 * y, 2 * z) +
                       0.09 * PerlinCustom::ImprovedNoise(4 * x, 4 * y, 4 * z);
    // Dividing by the sum of the weights brings the noise back to -1..1, and the rest maps that to
    // 0..1, so a sum of 0 gives 0.5. The comparison allows a few units of rounding, as the
    // additions may run in another order.
    EXPECT_DOUBLE_EQ(built.noise(0.3, 0.7, 0), (sum / 1.39 + 1) * 0.5);
    // A count that is too high is cut to the limit, not stored as given.
    changed.setOctaves(40);
    EXPECT_EQ(changed.octaves(), PerlinCustom::MAX_OCTAVES) << "there are frequencies for ten octaves";
}

TEST(TerrainTest, TheSameSeedBuildsTheSameLandscape) {
    auto first = MakeWorld(2, 2, 2);
    // CreateTerrain returns the seed it used, so a landscape can be built again from the returned
    // value, as the second world does.
    const int32_t seed = first->CreateTerrain("world_layout_00", SEED);
    EXPECT_EQ(seed, SEED);
    auto second = MakeWorld(2, 2, 2);
    second->CreateTerrain("world_layout_00", seed);
    int32_t columns = 0;
    for (int32_t x = 0; x < 32; ++x) {
        for (int32_t z = 0; z < 32; ++z) {
            EXPECT_EQ(first->GetHeightAt(x, z), second->GetHeightAt(x, z));
            for (int32_t y = 0; y < 32; ++y) {
                // A fatal check stops at the first differing cell, where up to 32768 cells could
                // otherwise each report a failure.
                ASSERT_EQ(first->GetVoxelInTile(x, y, z), second->GetVoxelInTile(x, y, z));
            }
            columns += first->GetVoxelInTile(x, 0, z) != 0 ? 1 : 0;
        }
    }
    // Every column has at least its bottom cell; a random seed differs from the fixed one.
    EXPECT_EQ(columns, 32 * 32);
    EXPECT_NE(MakeWorld(1, 1, 1)->CreateTerrain("world_layout_00"), -1);
}

TEST(TerrainTest, EachColumnIsStoneBelowHalfItsHeightAndGrassOrRockAbove) {
    constexpr int32_t MUD = 57;
    constexpr int32_t DIRT = 13;
    constexpr int32_t SNOW = 10;
    constexpr int32_t STONE = 18;
    constexpr int32_t GRASS = 58;
    // 64 cells high: no column of the small set (at most 53) is cut at the top.
    auto world = MakeWorld(2, 4, 2);
    world->CreateTerrain("world_layout_00", SEED);
    std::set<int32_t> seen;
    for (int32_t x = 0; x < 32; ++x) {
        for (int32_t z = 0; z < 32; ++z) {
            const int32_t height = world->GetHeightAt(x, z);
            for (int32_t y = 0; y <= height; ++y) {
                const int32_t tile = world->GetVoxelInTile(x, y, z);
                const int32_t color = world->GetVoxelColorCaseInTile(x, y, z);
                seen.insert(tile);
                // The share runs from 0 at the bottom to 1 at the top cell. With height 20, cells
                // 0 to 9 must be stone, cell 10 is the first of the upper part, and snow may start
                // at cell 18. A column of height 0 would divide by zero, so its only cell counts
                // as share 0 and must be stone.
                const double share = height == 0 ? 0 : static_cast<double>(y) / height;
                if (share < 0.5) {
                    ASSERT_EQ(std::make_pair(tile, color), std::make_pair(STONE, 0xCCCCCC))
                        << x << " " << y << " " << z;
                    continue;
                }
                switch (tile) {
                case GRASS:
                    EXPECT_EQ(color, -1);
                    break;
                case MUD:
                    EXPECT_EQ(y, height) << "mud tops a low rocky column";
                    EXPECT_EQ(color, 0x632D13);
                    break;
                case DIRT:
                    EXPECT_EQ(color, 0x632D13);
                    break;
                case SNOW:
                    EXPECT_GE(share, 0.9) << "snow caps only the top tenth";
                    EXPECT_EQ(color, 0xFFFFFF);
                    break;
                // Stone ends up here too: above half the height it is a failure like any unlisted
                // tile.
                default:
                    ADD_FAILURE() << "tile " << tile << " at " << x << " " << y << " " << z;
                }
            }
            // The column must stay below the top of the world for this read to be inside it: a
            // height of 53 reads cell 54 of 64.
            ASSERT_EQ(world->GetVoxelInTile(x, height + 1, z), 0) << "nothing above the column";
        }
    }
    // Mud, dirt and snow are checked where they occur but not required.
    EXPECT_TRUE(seen.count(GRASS) && seen.count(STONE)) << "a landscape of grass over stone";
}

TEST(TerrainTest, LayoutsChooseTheirParameterSets) {
    // Addresses are compared, so ForLayout has to return the shared parameter set itself and not a
    // copy with equal values.
    EXPECT_EQ(&TerrainConfig::ForLayout("world_layout_06"), &TerrainConfig::Small());
    EXPECT_EQ(&TerrainConfig::ForLayout("world_layout_03"), &TerrainConfig::Medium());
    EXPECT_EQ(&TerrainConfig::ForLayout("world_layout_04"), &TerrainConfig::Large());
    EXPECT_DOUBLE_EQ(TerrainConfig::Large().PERLIN_NOISE_SCALE_Y_4, 80);
    EXPECT_DOUBLE_EQ(TerrainConfig::Small().PERLIN_NOISE_POWER_4, 1.05);
}

TEST(FloorTest, ColoursFollowTheFixedPatternAndSkipBlocksThatTakeNone) {
    auto world = MakeWorld(1, 1, 1);
    constexpr int32_t WOOD_BLOCK = 12;  // not colourable
    // The block has to be in place before CreateFloor runs, to show that the floor keeps both its
    // tile and its missing colour.
    PutBlock(*world, 0, 0, 0, WOOD_BLOCK);
    world->CreateFloor({0x111111, 0x222222, 0x333333, 0x444444});
    std::set<int32_t> seen;
    for (int32_t x = 0; x < 16; ++x) {
        for (int32_t z = 0; z < 16; ++z) {
            if (x + z > 0) {
                EXPECT_EQ(world->GetVoxelInTile(x, 0, z), PLAIN_BLOCK);
                seen.insert(world->GetVoxelColorCaseInTile(x, 0, z));
            }
        }
    }
    // The fourth colour passed in must not appear, and neither may -1, which would mean a floor
    // cell was left uncoloured.
    EXPECT_EQ(seen, (std::set<int32_t>{0x111111, 0x222222, 0x333333}));
    EXPECT_EQ(world->GetVoxelInTile(0, 0, 0), WOOD_BLOCK);
    EXPECT_EQ(world->GetVoxelColorCaseInTile(0, 0, 0), -1);

    // Another manager of the same size gets the same floor; without colours it gets the default one.
    auto again = MakeWorld(1, 1, 1);
    // Leaving out the fourth colour must not shift the pattern, and neither may the wood block in
    // the first world.
    again->CreateFloor({0x111111, 0x222222, 0x333333});
    EXPECT_EQ(again->GetVoxelColorCaseInTile(5, 0, 9), world->GetVoxelColorCaseInTile(5, 0, 9));
    auto plain = MakeWorld(1, 1, 1);
    plain->CreateFloor({});
    // One layer of 16 by 16 cells, so an empty colour list still lays a whole floor.
    EXPECT_EQ(plain->pTotalActiveVoxels, 256);
    // Without changing tiles an empty world stays empty.
    auto empty = MakeWorld(1, 1, 1);
    empty->CreateFloor({0xABCDEF}, false);
    EXPECT_EQ(empty->pTotalActiveVoxels, 0);
}

TEST(FillTest, FillingSetsEveryCellCountAndTheHeightMap) {
    auto world = MakeWorld(2, 1, 1);
    constexpr int32_t BRICK_BLOCK = 11;  // not for floors
    world->FillAll(BRICK_BLOCK, 0x00FF00);
    // Two chunks of 16 * 16 * 16 cells. The bottom layer counts too, although its tile is swapped.
    EXPECT_EQ(world->pTotalActiveVoxels, 2 * 4096);
    EXPECT_EQ(world->GetHeightAt(20, 3), 15);
    // A block that is not for floors is replaced by the plain one at y = 0 only, and cell 1 above
    // it keeps the requested tile. Column x = 20 lies in the second chunk, so the fill is shown to
    // go past the first.
    EXPECT_EQ(world->GetVoxelInTile(20, 0, 3), PLAIN_BLOCK);
    EXPECT_EQ(world->GetVoxelInTile(20, 1, 3), BRICK_BLOCK);
    EXPECT_EQ(world->GetVoxelColorCaseInTile(20, 9, 3), 0x00FF00);
    EXPECT_TRUE(world->pChunks[1]->pDirty);
    // A second fill replaces what is there, and a tile accepted for floors also reaches the bottom
    // layer.
    world->FillAll(test::STONE_BLOCK, -1);
    EXPECT_EQ(world->GetVoxelInTile(20, 0, 3), test::STONE_BLOCK);
}

}  // namespace
}  // namespace tl
