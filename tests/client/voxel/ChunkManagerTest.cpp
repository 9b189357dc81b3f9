#include <gtest/gtest.h>

#include "VoxelTestWorld.h"
#include "client/constants/ChunkConstants.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

using test::DIRT_BLOCK;
using test::MakeWorld;
using test::PLAIN_BLOCK;
using test::PutBlock;
using test::STONE_BLOCK;

constexpr int32_t PLANK_BLOCK = 14;      // offers a turn about the vertical
constexpr int32_t FLOWER_BLOCK = 24;     // forced centred billboard, no height
constexpr int32_t UNKNOWN_BLOCK = 4000;  // no catalogue entry

/// Makes a starter block one that may not rotate for as long as it lives.
class FixedBlock {
public:
    explicit FixedBlock(int32_t tile) : mBlock(CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tile)) {
        mBlock->Rotate = false;
    }
    ~FixedBlock() { mBlock->Rotate = true; }
    FixedBlock(const FixedBlock&) = delete;
    FixedBlock& operator=(const FixedBlock&) = delete;

private:
    Ref<BaseBlockCatalogItemValueObject> mBlock;
};

void CleanAllChunks(ChunkManager& world) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        chunk->pDirty = false;
    }
}

TEST(ChunkManagerTest, ReadsOutsideTheWorldAnswerEmpty) {
    auto world = MakeWorld(1, 1, 1);
    EXPECT_EQ(world->GetVoxelInTile(-1, 0, 0), 0);
    EXPECT_EQ(world->GetVoxelColorCaseInTile(16, 0, 0), -1);
    EXPECT_EQ(world->GetChunkByVoxelPos(0, 16, 0), nullptr);
    const CompositionDataEntry entry = world->GetCompositionEntry(3, -2, 40);
    EXPECT_EQ(entry.pX, 3);
    EXPECT_EQ(entry.pY, -2);
    EXPECT_EQ(entry.pTileId, 0);
    EXPECT_EQ(entry.pColor, -1);
    CompositionDataEntry block(0, 0, 0, PLAIN_BLOCK);
    EXPECT_FALSE(world->SetVoxelData(0, 99, 0, block, true, true, true, true));
    EXPECT_EQ(world->pTotalActiveVoxels, 0);
    // Less than a cell below the world's corner truncates toward zero.
    EXPECT_EQ(world->ToGridPosition(-5, 20, 0).x, 0);
    EXPECT_EQ(world->ToGridPosition(-5, 20, 0).y, 1);
}

TEST(ChunkManagerTest, EmptyChunksKeepNoCellStorage) {
    auto world = MakeWorld(2, 1, 1);
    for (const Ref<Chunk>& chunk : world->pChunks) {
        EXPECT_FALSE(chunk->hasStorage());
    }
    PutBlock(*world, 1, 1, 1, PLAIN_BLOCK);
    EXPECT_TRUE(world->pChunks[0]->hasStorage());
    EXPECT_FALSE(world->pChunks[1]->hasStorage());
    world->Clean();
    EXPECT_FALSE(world->pChunks[0]->hasStorage());
    EXPECT_EQ(world->GetVoxelInTile(1, 1, 1), 0);
}

TEST(ChunkManagerTest, UnknownBlockIdsAreKept) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 2, 0, 2, DIRT_BLOCK);
    PutBlock(*world, 3, 4, 5, UNKNOWN_BLOCK);
    EXPECT_EQ(world->GetVoxelInTile(3, 4, 5), UNKNOWN_BLOCK);
    EXPECT_EQ(world->GetVoxelInTile(2, 0, 2), DIRT_BLOCK);
    EXPECT_EQ(world->pTotalActiveVoxels, 2);
    world->pChunks[0]->ProcessGeometry();
    EXPECT_EQ(world->GetVoxelInTile(3, 4, 5), UNKNOWN_BLOCK);
}

TEST(ChunkManagerTest, RewritingTheSameValuesChangesNothing) {
    auto world = MakeWorld(1, 1, 1);
    EXPECT_TRUE(PutBlock(*world, 4, 4, 4, PLAIN_BLOCK, 1, 4, 0x123456));
    CleanAllChunks(*world);
    EXPECT_FALSE(PutBlock(*world, 4, 4, 4, PLAIN_BLOCK, 1, 4, 0x123456));
    EXPECT_FALSE(world->pChunks[0]->pDirty);
}

TEST(ChunkManagerTest, ColourChangesMarkOnlyTheirOwnChunk) {
    auto world = MakeWorld(2, 1, 1);
    PutBlock(*world, 15, 0, 0, PLAIN_BLOCK);
    PutBlock(*world, 16, 0, 0, PLAIN_BLOCK);
    CleanAllChunks(*world);
    CompositionDataEntry paint(0, 0, 0, 0, 0xFF0000);
    EXPECT_TRUE(world->SetVoxelData(15, 0, 0, paint, false, true, false, false));
    EXPECT_TRUE(world->pChunks[0]->pDirty);
    EXPECT_FALSE(world->pChunks[1]->pDirty);
    // A tile change on the same face marks the neighbour too.
    EXPECT_TRUE(PutBlock(*world, 15, 0, 0, DIRT_BLOCK));
    EXPECT_TRUE(world->pChunks[1]->pDirty);
}

TEST(ChunkManagerTest, ACornerMarksOnlyNeighboursThatHoldCells) {
    auto world = MakeWorld(2, 2, 2);
    // Cell (15, 15, 15) is a corner of chunk 0 touching all seven others.
    PutBlock(*world, 16, 16, 16, PLAIN_BLOCK);  // chunk (1, 1, 1)
    PutBlock(*world, 16, 0, 0, PLAIN_BLOCK);    // chunk (1, 0, 0)
    CleanAllChunks(*world);
    PutBlock(*world, 15, 15, 15, PLAIN_BLOCK);
    for (const Ref<Chunk>& chunk : world->pChunks) {
        const bool expected = chunk->pId == 0 || chunk->pId == 1 || chunk->pId == 7;
        EXPECT_EQ(chunk->pDirty, expected) << chunk->toString();
    }
}

TEST(ChunkManagerTest, TheHeightMapFollowsBlocksThatAffectIt) {
    auto world = MakeWorld(1, 2, 1);
    PutBlock(*world, 3, 2, 3, PLAIN_BLOCK);
    CleanAllChunks(*world);
    PutBlock(*world, 3, 20, 3, STONE_BLOCK);
    EXPECT_EQ(world->GetHeightAt(3, 3), 20);
    EXPECT_TRUE(world->pChunks[0]->pDirty);  // the chunk below, which holds cells, shades again
    PutBlock(*world, 3, 25, 3, FLOWER_BLOCK);
    EXPECT_EQ(world->GetHeightAt(3, 3), 20);
    PutBlock(*world, 3, 20, 3, 0);
    EXPECT_EQ(world->GetHeightAt(3, 3), 2);
    PutBlock(*world, 3, 2, 3, 0);
    EXPECT_EQ(world->GetHeightAt(3, 3), 0);
    // Item cells count for the active cells, not for the height map.
    PutBlock(*world, 5, 7, 5, ChunkConstants::VOXEL_TYPE_MESH);
    EXPECT_EQ(world->GetHeightAt(5, 5), 0);
    EXPECT_EQ(world->pTotalActiveVoxels, 2);
}

TEST(ChunkManagerTest, BlockRulesForceShapesAndUprightTurns) {
    auto world = MakeWorld(1, 1, 1);
    CompositionDataEntry flower(0, 0, 0, FLOWER_BLOCK, -1, 7, 1);
    world->SetVoxelData(1, 1, 1, flower, true, false, false, false);
    EXPECT_EQ(world->GetVoxelShapeInTile(1, 1, 1), 3);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(1, 1, 1), 0);
    CompositionDataEntry slope(0, 0, 0, DIRT_BLOCK, -1, 5, 1);
    world->SetVoxelData(1, 1, 1, slope, true, false, false, false);
    EXPECT_EQ(world->GetVoxelShapeInTile(1, 1, 1), 0);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(1, 1, 1), 0);

    // Stone is made a block that may not rotate; dirt and planks keep the catalogue's default, which lets any block
    // take every turn (whether the editor offers a turn about the vertical is another setting).
    const FixedBlock fixedStone(STONE_BLOCK);
    struct Case {
        int32_t tile, asked, stored;
    };
    const Case cases[] = {{STONE_BLOCK, 8, 0},  {STONE_BLOCK, 4, 4}, {STONE_BLOCK, 31, 31},
                          {STONE_BLOCK, 12, 0}, {DIRT_BLOCK, 8, 8},  {PLANK_BLOCK, 8, 8}};
    int32_t x = 3;
    for (const Case& c : cases) {
        PutBlock(*world, x, 0, 0, c.tile, 0, c.asked);
        EXPECT_EQ(world->GetVoxelRotationCaseInTile(x, 0, 0), c.stored) << c.tile << " " << c.asked;
        ++x;
    }
    // The rules apply only when the tile changes: a turn written onto the cell's own tile is stored as asked.
    CompositionDataEntry turn(0, 0, 0, STONE_BLOCK, -1, 8);
    world->SetVoxelData(3, 0, 0, turn, true, false, false, true);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(3, 0, 0), 8);
}

TEST(ChunkManagerTest, ThreeDirtyChunksRebuildOverThreeFrames) {
    auto world = MakeWorld(3, 1, 1);
    PutBlock(*world, 40, 0, 0, PLAIN_BLOCK);
    PutBlock(*world, 2, 0, 0, PLAIN_BLOCK);
    PutBlock(*world, 20, 0, 0, PLAIN_BLOCK);
    std::vector<int32_t> order;
    for (int32_t frame = 0; frame < 4; ++frame) {
        world->Update(frame * 16.0, 16);
        for (const Ref<Chunk>& chunk : world->pChunks) {
            if (!chunk->pDirty && std::find(order.begin(), order.end(), chunk->pId) == order.end()) {
                order.push_back(chunk->pId);
            }
        }
        EXPECT_EQ(order.size(), std::min<size_t>(frame + 1, 3));
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_FALSE(world->HasAnyGeometryToProcess());
}

void SetFarClip(CustomCamera3D& camera, double farClip) {
    camera.setFarClip(farClip);
    camera.updateProjection(100, 100);
}

/// A camera at the world's low x end looking along +x, which sees chunks up to `farClip` units ahead (plus the
/// radius of one chunk edge that the view test allows).
Ref<CustomCamera3D> CameraAlongX(double farClip) {
    auto camera = New<CustomCamera3D>();
    camera->setPosition(-50, 32, 32);
    camera->lookAt(1000, 32, 32);
    SetFarClip(*camera, farClip);
    return camera;
}

TEST(ChunkManagerTest, ChunksThatLeaveTheViewAreDequeuedAndComeBackAtTheEndOfTheQueue) {
    // Four chunks of 4 cells along x, each 64 units wide; the camera sees all at 300 units, the first two at 120.
    auto world = MakeWorld(4, 1, 1, 4);
    for (int32_t x : {1, 5, 9, 13}) {
        PutBlock(*world, x, 1, 1, PLAIN_BLOCK);
    }
    const Ref<CustomCamera3D> camera = CameraAlongX(300);
    world->pCamera = camera;
    std::vector<int32_t> rebuilt;
    auto frame = [&] {
        std::vector<bool> dirty;
        for (const Ref<Chunk>& chunk : world->pChunks) {
            dirty.push_back(chunk->pDirty);
        }
        world->Update(0, 16);
        for (const Ref<Chunk>& chunk : world->pChunks) {
            if (dirty[chunk->pId] && !chunk->pDirty) {
                rebuilt.push_back(chunk->pId);
            }
        }
    };
    frame();
    EXPECT_EQ(rebuilt, (std::vector<int32_t>{0}));
    PutBlock(*world, 2, 1, 1, PLAIN_BLOCK);  // chunk 0 changes again behind the others

    SetFarClip(*camera, 120);
    frame();
    for (int32_t id : {2, 3}) {
        const Chunk& gone = *world->pChunks[id];
        EXPECT_TRUE(gone.pDirty) << id;
        EXPECT_FALSE(gone.pToBeUpdated) << id << " left the queue";
        EXPECT_FALSE(gone.pWasInView) << id;
    }
    EXPECT_TRUE(world->pChunks[1]->pWasInView);

    SetFarClip(*camera, 300);
    for (int32_t i = 0; i < 3; ++i) {
        frame();
    }
    // Chunk 0 was queued while 2 and 3 were away; they come back behind it.
    EXPECT_EQ(rebuilt, (std::vector<int32_t>{0, 1, 0, 2, 3}));
    EXPECT_FALSE(world->HasAnyGeometryToProcess());
    world->Dispose();
}

TEST(ChunkManagerTest, ProcessingAllAtOnceBuildsEveryChunkAndTheNextFrameReleasesWhatIsOutOfView) {
    auto world = MakeWorld(4, 1, 1, 4);
    for (int32_t x : {1, 5, 9, 13}) {
        PutBlock(*world, x, 1, 1, PLAIN_BLOCK);
    }
    world->ProcessAllNow();
    for (const Ref<Chunk>& chunk : world->pChunks) {
        EXPECT_FALSE(chunk->pDirty) << chunk->pId;
        EXPECT_TRUE(chunk->pWasInView) << chunk->pId;
    }
    EXPECT_TRUE(world->HasAnyVisibleGeometry(0));
    world->pCamera = CameraAlongX(120);
    world->Update(0, 16);
    const std::vector<bool> inView = {world->pChunks[0]->pWasInView, world->pChunks[1]->pWasInView,
                                      world->pChunks[2]->pWasInView, world->pChunks[3]->pWasInView};
    EXPECT_EQ(inView, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(world->HasAnyGeometryToProcess()) << "clean chunks are not queued";
    world->Dispose();
}

TEST(ChunkManagerTest, GpuUseOffStopsTheFrameStep) {
    auto world = MakeWorld(1, 1, 1);
    PutBlock(*world, 0, 0, 0, PLAIN_BLOCK);
    world->setGpuUsage(false);
    world->Update(0, 16);
    EXPECT_TRUE(world->pChunks[0]->pDirty);
    world->setGpuUsage(true);
    world->Update(16, 16);
    EXPECT_FALSE(world->pChunks[0]->pDirty);
    EXPECT_TRUE(world->pChunks[0]->pWasInView);
}

TEST(ChunkManagerTest, MirroringSwapsColumnsAndMirrorsRotations) {
    auto world = MakeWorld(1, 1, 1, 5);
    PutBlock(*world, 0, 1, 2, DIRT_BLOCK, 1, 4);
    PutBlock(*world, 3, 0, 0, STONE_BLOCK, 1, 20);
    PutBlock(*world, 2, 2, 2, PLANK_BLOCK, 1, 20);
    world->MirrorX();
    EXPECT_EQ(world->GetVoxelInTile(0, 1, 2), 0);
    EXPECT_EQ(world->GetVoxelInTile(4, 1, 2), DIRT_BLOCK);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(4, 1, 2), 12);
    EXPECT_EQ(world->GetVoxelInTile(1, 0, 0), STONE_BLOCK);
    EXPECT_EQ(world->GetVoxelRotationCaseInTile(2, 2, 2), 62);
    EXPECT_EQ(world->pTotalActiveVoxels, 3);
}

TEST(ChunkManagerTest, CleanEmptiesTheQueueAndTheHeightMap) {
    auto world = MakeWorld(2, 1, 1);
    PutBlock(*world, 0, 3, 0, PLAIN_BLOCK);
    PutBlock(*world, 20, 3, 0, PLAIN_BLOCK);
    world->Update(0, 16);  // both queued, the first built
    ASSERT_TRUE(world->pChunks[1]->pToBeUpdated);
    for (const Ref<Chunk>& chunk : world->pChunks) {
        chunk->pVoxelsActiveCount = 0;
    }
    world->pTotalActiveVoxels = 0;  // as if nothing were left: chunks stay untouched
    world->Clean();
    EXPECT_EQ(world->GetHeightAt(0, 0), 0);
    EXPECT_EQ(world->GetHeightAt(20, 0), 0);
    EXPECT_TRUE(world->pChunks[0]->hasStorage());
    EXPECT_FALSE(world->pChunks[1]->pToBeUpdated);
    EXPECT_FALSE(world->HasAnyGeometryToProcess());
    world->RemoveTileList(nullptr);
    world->Dispose();
}

}  // namespace
}  // namespace tl
