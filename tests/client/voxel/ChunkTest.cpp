/*
 * Checks what a voxel chunk keeps and what it drops when it is cleaned, stripped of one tile or
 * uploaded again, and how wide its tile channel is. Most cases make a world of one chunk under a
 * scene node, fill cells with `PutBlock`, call the chunk directly and then read its channels or
 * count the node's children. A child of that node stands for uploaded geometry, so a node without
 * children means that nothing is shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "VoxelTestWorld.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;

constexpr int32_t CELL = 5;
constexpr int32_t RED = 0xff0000;
constexpr int32_t SLOPE_ROTATION = 17;

// A world of one chunk hung under a scene node, so that uploads show as the node's children.
struct OneChunkWorld {
    // The node is declared before the world, so it exists when the body hands it over, and it
    // outlives the `Dispose` in the destructor.
    OneChunkWorld() : world(MakeWorld(1, 1, 1)) {
        world->setSceneRef(node);
        world->CreateStructuresBasedOnSize();
    }
    ~OneChunkWorld() { world->Dispose(); }
    // A copy would share the world through its `Ref` and dispose it a second time.
    OneChunkWorld(const OneChunkWorld&) = delete;
    OneChunkWorld& operator=(const OneChunkWorld&) = delete;
    Chunk& chunk() const { return *world->pChunks[0]; }

    Ref<Pivot3D> node = New<Pivot3D>();
    Ref<ChunkManager> world;
};

TEST(ChunkTest, CleaningAnEmptyChunkKeepsItsChannelsButStillReleasesItsGeometry) {
    OneChunkWorld one;
    Chunk& chunk = one.chunk();
    PutBlock(*one.world, 1, 1, 1, PLAIN_BLOCK);
    chunk.ProcessGeometry();
    ASSERT_EQ(one.node->children().size(), 1u);
    // The block goes, but a colour and a rotation stay on an empty cell.
    PutBlock(*one.world, 1, 1, 1, 0);
    // The count selects what `Clean` does: at zero it leaves the channels alone, while the next
    // test shows them emptied at one.
    ASSERT_EQ(chunk.pVoxelsActiveCount, 0);
    chunk.SetColor(CELL, RED);
    chunk.SetRotation(CELL, SLOPE_ROTATION);
    chunk.Clean();
    EXPECT_TRUE(one.node->children().empty());
    EXPECT_EQ(chunk.GetColor(CELL), RED);
    EXPECT_EQ(chunk.GetRotation(CELL), SLOPE_ROTATION);
}

TEST(ChunkTest, CleaningAChunkThatHoldsCellsEmptiesEveryChannel) {
    OneChunkWorld one;
    Chunk& chunk = one.chunk();
    // Cell (1, 0, 0) has index 1, since x runs fastest in a channel.
    PutBlock(*one.world, 1, 0, 0, PLAIN_BLOCK, 1, SLOPE_ROTATION, RED);
    chunk.Clean();
    EXPECT_EQ(chunk.pVoxelsActiveCount, 0);
    EXPECT_EQ(chunk.GetTile(1), 0);
    EXPECT_EQ(chunk.GetShape(1), 0);
    EXPECT_EQ(chunk.GetRotation(1), 0);
    // A cell without a colour reads -1, because 0 is itself a colour, black.
    EXPECT_EQ(chunk.GetColor(1), -1);
}

TEST(ChunkTest, RemovingATileEmptiesOnlyItsCellsAndOnlyTheTileChannel) {
    OneChunkWorld one;
    Chunk& chunk = one.chunk();
    PutBlock(*one.world, 1, 0, 0, PLAIN_BLOCK, 1, 0, RED);
    PutBlock(*one.world, 2, 0, 0, test::DIRT_BLOCK);
    chunk.SetRotation(1, SLOPE_ROTATION);
    // Read after the last setter, so that only `RemoveVoxels` can account for a change.
    const bool dirty = chunk.pDirty;
    chunk.RemoveVoxels(PLAIN_BLOCK);
    EXPECT_EQ(chunk.GetTile(1), 0);
    EXPECT_EQ(chunk.GetTile(2), test::DIRT_BLOCK);
    EXPECT_EQ(chunk.GetShape(1), 1);
    EXPECT_EQ(chunk.GetRotation(1), SLOPE_ROTATION);
    EXPECT_EQ(chunk.GetColor(1), RED);
    // The caller recounts and marks the chunk.
    EXPECT_EQ(chunk.pVoxelsActiveCount, 2);
    EXPECT_EQ(chunk.pDirty, dirty);
}

TEST(ChunkTest, ReuploadShowsOnlyBuiltGeometryWithCellsARayCanHit) {
    struct Case {
        const char* name;
        bool block;
        bool build;
        bool fullyBlocked;
        size_t shown;
    };
    const Case cases[] = {
        {"empty", false, true, false, 0},
        {"never built", true, false, false, 0},
        {"fully blocked", true, true, true, 0},
        {"built", true, true, false, 1},
    };
    for (const Case& c : cases) {
        OneChunkWorld one;
        Chunk& chunk = one.chunk();
        if (c.block) {
            PutBlock(*one.world, 1, 1, 1, PLAIN_BLOCK);
        }
        if (c.build) {
            chunk.ProcessGeometry();
        }
        // Whatever the build uploaded goes first, so that the children counted below come from
        // `Reupload` alone.
        chunk.ReleaseGeometry();
        // Forced by hand after the build, as a lone block has open sides and would not block the
        // chunk.
        chunk.pIsFullyBlocked = c.fullyBlocked;
        chunk.Reupload();
        EXPECT_EQ(one.node->children().size(), c.shown) << c.name;
    }
}

TEST(ChunkTest, OnlyVisibilityForcedOffLeavesAChunkOutOfView) {
    OneChunkWorld one;
    Chunk& chunk = one.chunk();
    // With false here, a true answer below cannot be the previous result handed back.
    chunk.pWasInView = false;
    chunk.pForceVisibility = Chunk::VISIBILITY_FORCE_DISABLED;
    EXPECT_TRUE(chunk.inView());
    chunk.pForceVisibility = Chunk::VISIBILITY_FORCE_ON;
    EXPECT_TRUE(chunk.inView());
    chunk.pForceVisibility = Chunk::VISIBILITY_FORCE_OFF;
    EXPECT_FALSE(chunk.inView());
}

TEST(ChunkTest, ChunksNameThemselvesByTheirGridPosition) {
    auto world = MakeWorld(2, 4, 2);
    // Three different numbers would show a swap of any two axes.
    EXPECT_EQ(world->GetChunkByGridPos(0, 3, 1)->toString(), "Grid: {0,3,1}");
    EXPECT_EQ(world->GetChunkByGridPos(1, 0, 1)->toString(), "Grid: {1,0,1}");
    world->Dispose();
}

// The tile channel takes as few bits as the block catalogue's blocks plus the ten codes below the first block need:
// 118 blocks make 128 options, 7 bits.
TEST(ChunkTest, TheTileChannelHasRoomForTheBlocksAndTheTenCodesBelowThem) {
    constexpr size_t BLOCKS = 118;
    constexpr int32_t SEVEN_BIT_MASK = 127;
    test::LoadStarterBlocks();
    // The path is relative, so the test has to run from the directory that holds `content`.
    std::ifstream in("content/catalogues/gameBlocks.json");
    std::stringstream text;
    text << in.rdbuf();
    const Value starter = ParseJson(text.str()).value();
    Value fewer = Value::MakeMap();
    for (const auto& [key, block] : starter.asMap()) {
        // Codes 10 to 127 pass, which makes 118 blocks; one more would make 129 options and need 8
        // bits.
        if (block["TileId"].asNumber() < GameBlocksCatalogItemCollection::FIRST_BLOCK_TILE_ID + BLOCKS) {
            fewer.set(key, block);
        }
    }
    const auto& blocks = CatalogsModel::pGameBlocksCatalog;
    blocks->MarkToRefresh();
    blocks->LoadFromObject(fewer, std::nullopt);
    ASSERT_EQ(blocks->pTileIdDictionary.size(), BLOCKS + GameBlocksCatalogItemCollection::FIRST_BLOCK_TILE_ID);
    {
        OneChunkWorld one;
        // The channel takes its width from the catalogue loaded at this moment, so the smaller one
        // must already be in place.
        one.chunk().EnsureStorage();
        EXPECT_EQ(one.chunk().pVoxels.pPossibleValues, SEVEN_BIT_MASK);
    }
    // The catalogue is static and outlives this test, so the full set is put back for the tests
    // that run after it.
    blocks->MarkToRefresh();
    blocks->LoadFromObject(starter, std::nullopt);
}

}  // namespace
}  // namespace tl
