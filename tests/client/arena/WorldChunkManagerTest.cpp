/*
 * Edits to a voxel world are followed here from the write to the notice a listener gets, along
 * with the floor laid when stored data can't be read, and line tests against solid cells. The
 * fixture makes a world two chunks long in x and steps the stage by hand. Tests write with
 * PutBlock or Erase, call enterFrame to let queued notices out, and compare what mListener put
 * into mHeard. Whether Listen comes before or after a write matters, because a write made with
 * nobody listening is not queued.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/voxel/VoxelTestWorld.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

using test::PLAIN_BLOCK;
using test::PutBlock;

class WorldChunkManagerTest : public testing::Test {
protected:
    // The stage is bound before the world is made and unbound after the world is disposed, so the
    // world lives wholly within the binding. Notices come out when this stage enters a frame.
    void SetUp() override {
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        test::LoadStarterBlocks();
        mWorld = New<WorldChunkManager>(nullptr, test::WorldConfig(2, 1, 1), ChunkManagerConfig{});
        mWorld->Init();
    }
    void TearDown() override {
        mWorld->Dispose();
        StageController::getInstance()->unbind();
    }

    // Not part of SetUp, so that a test can write blocks first and have those writes go unheard.
    void Listen() { mWorld->chunkChanged()->add(mListener); }
    // Writes an empty entry with all four flags on, unlike the colour-only write further down,
    // which sets just the second.
    void Erase(int32_t x, int32_t y, int32_t z) {
        CompositionDataEntry empty;
        mWorld->SetVoxelData(x, y, z, empty, true, true, true, true);
    }

    Ref<Stage> mStage = New<Stage>(320, 240);
    Ref<WorldChunkManager> mWorld;
    // Pairs of a chunk's grid x and its change type, in order of arrival. Tests clear it between
    // steps, so each comparison covers the notices since then.
    std::vector<std::pair<int32_t, int32_t>> mHeard;
    // Kept as a member because the same slot has to be handed to remove() later.
    WorldChunkManager::ChunkChangedSignal::Slot mListener = [this](Ref<Chunk> chunk, int32_t change) {
        mHeard.emplace_back(chunk->pGridX, change);
    };
};

TEST_F(WorldChunkManagerTest, ChangedChunksAreToldOnceOnTheNextFrameByTheirFirstWrite) {
    Listen();
    PutBlock(*mWorld, 20, 0, 0, PLAIN_BLOCK);
    // Leaves the chunk as it was before the put, yet the chunk's notice below is still ADDED: the
    // first write of the frame decides the type, and later ones add no second notice.
    Erase(20, 0, 0);
    PutBlock(*mWorld, 3, 0, 0, PLAIN_BLOCK);
    EXPECT_TRUE(mHeard.empty());
    mStage->enterFrame();
    using Heard = std::vector<std::pair<int32_t, int32_t>>;
    // Chunks come in the order of their first write, not by grid position: cell 20 lies in chunk 1
    // and was written before cell 3 in chunk 0.
    EXPECT_EQ(mHeard, (Heard{{1, Chunk::CHUNK_CHANGED_TYPE_ADDED}, {0, Chunk::CHUNK_CHANGED_TYPE_ADDED}}));
    mHeard.clear();
    Erase(3, 0, 0);
    mStage->enterFrame();
    EXPECT_EQ(mHeard, (Heard{{0, Chunk::CHUNK_CHANGED_TYPE_REMOVE}}));
}

TEST_F(WorldChunkManagerTest, NothingIsQueuedWithoutListenersOrForColoursAlone) {
    PutBlock(*mWorld, 3, 0, 0, PLAIN_BLOCK);
    Listen();
    mStage->enterFrame();
    EXPECT_TRUE(mHeard.empty());
    CompositionDataEntry paint(0, 0, 0, 0, 0xFF0000);
    mWorld->SetVoxelData(3, 0, 0, paint, false, true, false, false);
    mStage->enterFrame();
    EXPECT_TRUE(mHeard.empty());
    // The line runs from x 0 to 10, inside cell 0, and ends well short of the block in cell 3,
    // which begins at x 48.
    EXPECT_FALSE(mWorld->HitTestLine(Vec3(0, 8, 8), Vec3(10, 8, 8), false));
}

TEST_F(WorldChunkManagerTest, ARemovalFirstIsTheChunksChangeAndNoticesOfAListenerThatLeftAreDropped) {
    using Heard = std::vector<std::pair<int32_t, int32_t>>;
    PutBlock(*mWorld, 3, 0, 0, PLAIN_BLOCK);
    Listen();
    Erase(3, 0, 0);
    // The block is back before the frame, so the cell is solid again when the notice goes out, but
    // the notice still says REMOVE.
    PutBlock(*mWorld, 3, 0, 0, PLAIN_BLOCK);
    mStage->enterFrame();
    EXPECT_EQ(mHeard, (Heard{{0, Chunk::CHUNK_CHANGED_TYPE_REMOVE}}));

    // The last listener leaves before the frame: nobody hears the write, not even a listener who comes back.
    mHeard.clear();
    PutBlock(*mWorld, 20, 0, 0, PLAIN_BLOCK);
    mWorld->chunkChanged()->remove(mListener);
    mStage->enterFrame();
    Listen();
    mStage->enterFrame();
    EXPECT_TRUE(mHeard.empty());
}

TEST_F(WorldChunkManagerTest, WithoutReadableChunkDataTheWorldGetsAFloorInTheRecordsColoursOrTheDefaultOnes) {
    constexpr uint32_t RECORD_FLOOR = 0x336699;
    const std::vector<uint32_t>& defaults = CatalogsModel::pGameParameters->pArenaFloorDefaultColors;
    ASSERT_FALSE(defaults.empty());
    // The record's colour must not be among the defaults, or the colour found on the floor could
    // not tell which of the two sources it came from.
    ASSERT_EQ(std::count(defaults.begin(), defaults.end(), RECORD_FLOOR), 0);
    auto stored = New<UserArenaValueObject>();
    // A real export of a world, so in the cases below it is the version number that makes the data
    // unreadable, not the content.
    stored->ChunkData = ChunkParser::Export(*mWorld);
    struct Case {
        const char* what;
        int32_t version;
        bool withRecord;
        bool inRecordsColours;
    };
    const Case cases[] = {
        {"no record", 3, false, false},
        {"version 4", 4, true, true},
        {"version -1", -1, true, true},
    };
    for (const Case& c : cases) {
        auto record = New<UserArenaValueObject>();
        record->ChunkData = stored->ChunkData;
        record->ChunkDataVersion = c.version;
        record->setFloorColors(std::vector<uint32_t>{RECORD_FLOOR});
        auto world = New<WorldChunkManager>(nullptr, test::WorldConfig(1, 1, 1), ChunkManagerConfig{});
        // A world that has not been initialised has to answer a line test with no hit.
        EXPECT_FALSE(world->HitTestLine(Vec3(0, 8, 8), Vec3(200, 8, 8), false)) << "before Init";
        world->Init();
        // False says that no stored chunks were taken; the floor checked next is laid all the
        // same.
        EXPECT_FALSE(world->FillWithData(c.withRecord ? record : nullptr)) << c.what;
        EXPECT_GE(world->GetVoxelInTile(0, 0, 0), ChunkConstants::VOXEL_TYPE_NORMAL) << c.what;
        const auto colour = static_cast<uint32_t>(world->GetVoxelColorCaseInTile(0, 0, 0));
        if (c.inRecordsColours) {
            EXPECT_EQ(colour, RECORD_FLOOR) << c.what;
        } else {
            EXPECT_EQ(std::count(defaults.begin(), defaults.end(), colour), 1) << c.what;
        }
        world->Dispose();
    }
}

TEST_F(WorldChunkManagerTest, TerrainAnnouncesEveryChunkAtOnce) {
    Listen();
    mWorld->pChunkchangedDispatchEnabled = false;
    mWorld->CreateTerrain("world_layout_01", 7);
    // One notice for each of the two chunks, with no enterFrame in between and although the
    // dispatch flag is off. The flag must also come out of the call as it went in.
    EXPECT_EQ(mHeard.size(), 2u);
    EXPECT_FALSE(mWorld->pChunkchangedDispatchEnabled);
}

TEST_F(WorldChunkManagerTest, LinesStopAtSolidCells) {
    PutBlock(*mWorld, 10, 2, 3, PLAIN_BLOCK);
    // Centres of cells: cell 2 gives x 2 * 16 + 8 = 40, and cell 20 gives 328. The block in cell
    // 10 fills x 160 to 176, so the line crosses it.
    const Vec3 from(2 * 16 + 8, 2 * 16 + 8, 3 * 16 + 8);
    const Vec3 to(20 * 16 + 8, 2 * 16 + 8, 3 * 16 + 8);
    auto hit = New<VoxelRayCastResult>();
    EXPECT_TRUE(mWorld->HitTestLine(from, to, false, hit));
    EXPECT_EQ(hit->tileX, 10);
    // Ends at x 152, in the middle of cell 9 and 8 units before the block.
    EXPECT_FALSE(mWorld->HitTestLine(from, Vec3(9 * 16 + 8, from.y, from.z), false));
    // The same line one cell higher, at y 56, passes over the block, whose top is at 48.
    EXPECT_FALSE(mWorld->HitTestLine(Vec3(from.x, from.y + 16, from.z), Vec3(to.x, to.y + 16, to.z), false));
    // A slope lets a line through when only cubes count.
    PutBlock(*mWorld, 10, 2, 3, PLAIN_BLOCK, 1);
    EXPECT_FALSE(mWorld->HitTestLine(from, to, true));
}

TEST(ChunkManagerVariantsTest, PrefabAndRobotConfigurations) {
    const ChunkManagerConfig part = WorldPrefabChunkManager::ConfigFor(true);
    EXPECT_FALSE(part.useAngledVoxelOcclusion || part.allowCustomMaterials || part.isContentPreview);
    const ChunkManagerConfig prefab = WorldPrefabChunkManager::ConfigFor(false);
    EXPECT_TRUE(prefab.useAngledVoxelOcclusion && prefab.allowCustomMaterials && prefab.isContentPreview);
    EXPECT_FALSE(prefab.shouldUpdateFoliage || prefab.useTransparent);

    test::LoadStarterBlocks();
    auto robot = New<RobotChunkManager>(nullptr, test::WorldConfig(1, 1, 1, 16, 2), nullptr);
    robot->Init();
    robot->setForceVisibility(Chunk::VISIBILITY_FORCE_OFF);
    EXPECT_FALSE(robot->pChunks[0]->inView());
    robot->setForceVisibility(Chunk::VISIBILITY_FORCE_DISABLED);
    // Lifting the forced state brings the chunk back into view without a rebuild or a frame in
    // between.
    EXPECT_TRUE(robot->pChunks[0]->inView());
    robot->Dispose();
}

}  // namespace
}  // namespace tl
