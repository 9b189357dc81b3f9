#include <gtest/gtest.h>

#include <array>

#include "BareMine.h"
#include "base/Value.h"
#include "base/math/Vec3.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningCommandHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

namespace tl {
namespace {

TEST(MiningSceneTest, ARoundStateHeardBeforeTheStatesExistIsKeptAndTheLatestWins) {
    const auto scene = New<MiningScene>(Value());
    EXPECT_FALSE(scene->pendingRoundState().has_value());
    scene->ChangeRoundState(MiningScene::STATE_IN_ROUND);
    ASSERT_TRUE(scene->pendingRoundState().has_value()) << "the state waits for the states to exist";
    EXPECT_EQ(*scene->pendingRoundState(), MiningScene::STATE_IN_ROUND);
    scene->ChangeRoundState(MiningScene::STATE_END);
    EXPECT_EQ(scene->pendingRoundState().value_or(-99), MiningScene::STATE_END) << "the room's latest word";
    scene->Dispose();
}

/// A mine that is handed the room's answer to its record's request as the preparation's step hands it.
class MineAnsweredByTheTest final : public MiningScene {
public:
    using MiningScene::MiningScene;
    using MiningScene::OnGotMiningData;
};

/// A scene manager with a lobby to go to, and no error waiting to be shown.
class MiningSceneLeavingTest : public testing::Test {
protected:
    void SetUp() override {
        UserSessionHelper::pError->Reset();
        SceneManager::ResetInstance();
        ApplicationStateHandler::context = New<Context3DHandler>();
        SceneManager::GetInstance()->RegisterScene(
            SceneManager::SCENE_ID_LOBBY, TestEmptyScene::SCENE_NAME,
            [](const Value& params) { return Ref<BaseScene>(New<TestEmptyScene>(params)); });
    }
    void TearDown() override {
        SceneManager::ResetInstance();
        ApplicationStateHandler::context = nullptr;
        UserSessionHelper::pError->Reset();
    }
};

TEST_F(MiningSceneLeavingTest, AnAnswerWithoutAMineTakesThePlayerToTheLobbyWithGameNotFoundAtOnce) {
    const auto scene = New<MineAnsweredByTheTest>(Value());
    scene->OnGotMiningData(Value::MakeMap());
    EXPECT_FALSE(scene->pGameModeData);
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::GameNotFound) << "the lobby tells the player why";
    EXPECT_EQ(SceneManager::GetInstance()->targetScene(), SceneManager::SCENE_ID_LOBBY)
        << "no waiting for the preparation's time limit";
    scene->Dispose();
}

TEST_F(MiningSceneLeavingTest, TheRoomsMessagesWaitFromTheMinesRecordUntilItsWorldIsBuilt) {
    const auto scene = New<MineAnsweredByTheTest>(Value());
    ASSERT_TRUE(scene->IsReady());
    scene->OnGotMiningData(Value(New<MiningGameData>()));
    ASSERT_TRUE(scene->pGameModeData);
    EXPECT_FALSE(scene->IsReady()) << "the connection holds what the room says meanwhile";
    scene->Dispose();
}

// The room's answer to a request for the next mine can come after the player left: the limbo that asks for it ends
// with the scene's disposal. The mine that was left asks for no layer, so that none finishing later builds a world
// in a scene that has none.
TEST_F(MiningSceneLeavingTest, TheNextMinesAnswerAfterThePlayerLeftAsksForNoLayer) {
    const Ref<Resource> layer = ResourceManager::GetInstance()->AddDynamicResource(
        "mining_layer.topsoil", "assets/mining/topsoil.layer", "byte-array");
    ASSERT_TRUE(layer);
    const auto record = New<MiningGameData>();
    record->pLayers.push_back(New<MiningLayersCatalogItemValueObject>());
    record->pLayers.back()->setViewId("topsoil");
    const auto scene = New<MiningScene>(Value());

    scene->RestartLevelWith(record);
    EXPECT_EQ(layer->pointerCount(), 1) << "a mine that runs asks for its layers";
    scene->Dispose();
    EXPECT_EQ(layer->pointerCount(), 0) << "and lets them go when the player leaves";
    scene->RestartLevelWith(record);
    EXPECT_EQ(layer->pointerCount(), 0) << "the answer that came too late asks for nothing";
    EXPECT_EQ(scene->minesRebuilt(), 0);
    ResourceManager::GetInstance()->Reset();
}

/// A mining scene over a bare mine of the mine's size, with the own robot standing in it.
class MiningSceneWorldTest : public testing::Test {
protected:
    void SetUp() override {
        scene->pArena = New<Arena>();
        scene->pArena->pChunkManager = test::BareMine();
        scene->pMainUserRobot = robot;
    }
    void TearDown() override {
        robot->Dispose();
        scene->Dispose();
    }
    Vec3 robotAt() const {
        Vec3 at;
        robot->getPosition(at, false);
        return at;
    }

    Ref<MiningScene> scene = New<MiningScene>(Value());
    Ref<RobotAvatar> robot = New<RobotAvatar>();
};

TEST_F(MiningSceneWorldTest, ATeleportDownWithNothingRememberedArrivesWhereTheRoundStartsAndNotAtTheWorldsCorner) {
    scene->SpawnUserFacingMiningArea();
    const Vec3 start = robotAt();
    ASSERT_NE(start, Vec3(0, 0, 0));
    robot->setPosition(300, 700, 300);
    scene->miningContext()->TeleportDown();
    EXPECT_EQ(robotAt(), start);
}

/// The first cell along an axis from a cell that holds a block, by the mine's cells themselves.
std::array<int32_t, 3> FirstSolidCell(const ChunkManager& mine, std::array<int32_t, 3> cell,
                                      const std::array<int32_t, 3>& step) {
    do {
        for (size_t axis = 0; axis < 3; ++axis) {
            cell[axis] += step[axis];
        }
    } while (mine.GetVoxelInTile(cell[0], cell[1], cell[2]) == 0);
    return cell;
}

TEST_F(MiningSceneWorldTest, ABlastAcrossChunkBordersShowsItsWholeHoleInTheFrameItGoesOff) {
    // Eight chunks of solid rock meet at the blast's middle; none has a face inside before the blast.
    constexpr std::array<int32_t, 3> MIDDLE = {32, 96, 32};
    constexpr int32_t RADIUS = 3;
    constexpr int32_t EDGE = 16;
    // The mine's chunk manager asks the running mining scene which rows it shows.
    SceneManager::GetInstance()->pCurrentScene = scene;
    scene->pArena->pChunkManager->Dispose();
    scene->pArena->pChunkManager = test::BareMine();
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    ChunkManager& mine = *scene->pArena->pChunkManager;
    for (int32_t x = MIDDLE[0] - EDGE; x < MIDDLE[0] + EDGE; ++x) {
        for (int32_t y = MIDDLE[1] - EDGE; y < MIDDLE[1] + EDGE; ++y) {
            for (int32_t z = MIDDLE[2] - EDGE; z < MIDDLE[2] + EDGE; ++z) {
                ASSERT_TRUE(test::PutBlock(mine, x, y, z, test::DIRT_BLOCK));
            }
        }
    }
    scene->pChunkHider->Reset(2);
    for (int32_t frame = 0; frame < 16 && (frame == 0 || mine.HasAnyGeometryToProcess()); ++frame) {
        mine.Update(0, 16);
    }
    ASSERT_FALSE(mine.HasAnyGeometryToProcess()) << "the rock is built before the blast";

    scene->miningCommandHandler()->OnDynamiteExploded(MIDDLE[0], MIDDLE[1], MIDDLE[2], RADIUS);
    ASSERT_EQ(mine.GetVoxelInTile(MIDDLE[0], MIDDLE[1], MIDDLE[2]), 0);

    // Without a frame in between, what a look from the hole's middle meets is the rock that is left around it.
    const double grid = mine.pVoxelsConfig->pGridSize;
    Vec3 eye;
    mine.ToWorldPosition(MIDDLE[0], MIDDLE[1], MIDDLE[2], &eye);
    eye.addEqual(Vec3(grid / 2, grid / 2, grid / 2));
    for (const std::array<int32_t, 3>& step :
         {std::array<int32_t, 3>{1, 0, 0}, std::array<int32_t, 3>{-1, 0, 0}, std::array<int32_t, 3>{0, 1, 0},
          std::array<int32_t, 3>{0, -1, 0}, std::array<int32_t, 3>{0, 0, 1}, std::array<int32_t, 3>{0, 0, -1}}) {
        const std::array<int32_t, 3> rock = FirstSolidCell(mine, MIDDLE, step);
        const Ref<VoxelRayCastResult> hit = mine.HitTest(eye, Vec3(step[0], step[1], step[2]), EDGE * grid);
        ASSERT_TRUE(hit && hit->hit) << "looking along " << step[0] << step[1] << step[2];
        EXPECT_EQ((std::array<int32_t, 3>{hit->tileX, hit->tileY, hit->tileZ}), rock)
            << "looking along " << step[0] << step[1] << step[2];
    }
}

TEST_F(MiningSceneWorldTest, TheBlockUnderAMinedOneCanBePointedAtAfterTheFewFramesThatASlowMachineDrawsMeanwhile) {
    // A held dig looks for its next block a fixed time after the room broke one; a loaded machine draws only a
    // frame or two meanwhile, while the row of chunks that the block's row uncovers waits to be built before it.
    constexpr std::array<int32_t, 3> MINED = {34, 111, 29};
    constexpr int32_t FRAMES_UNTIL_THE_NEXT_LOOK = 2;
    SceneManager::GetInstance()->pCurrentScene = scene;
    scene->pArena->pChunkManager->Dispose();
    scene->pArena->pChunkManager = test::BareMine();
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    ChunkManager& mine = *scene->pArena->pChunkManager;
    const VoxelConfig& config = *mine.pVoxelsConfig;
    // Two whole chunk rows of rock under the surface's: the upper one shown, the lower one hidden.
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t y = MINED[1] + 1 - 2 * config.pChunkSize; y <= MINED[1]; ++y) {
            for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                ASSERT_TRUE(test::PutBlock(mine, x, y, z, test::STONE_BLOCK));
            }
        }
    }
    scene->pChunkHider->Reset(0);
    for (int32_t frame = 0; frame < 64 && (frame == 0 || mine.HasAnyGeometryToProcess()); ++frame) {
        mine.Update(0, 16);
    }
    ASSERT_FALSE(mine.HasAnyGeometryToProcess()) << "the shown rock is built before the dig";

    scene->miningCommandHandler()->OnBlockMined({}, MINED[0], MINED[1], MINED[2], 0);
    ASSERT_EQ(mine.GetVoxelInTile(MINED[0], MINED[1], MINED[2]), 0);
    ASSERT_LT(scene->pChunkHider->pDeepestVisible, MINED[1] / config.pChunkSize) << "the row below is uncovered";
    for (int32_t frame = 0; frame < FRAMES_UNTIL_THE_NEXT_LOOK; ++frame) {
        mine.Update(0, 16);
    }

    // The look down through the mined cell meets the block under it, not the cell that is gone.
    const double grid = config.pGridSize;
    Vec3 eye;
    mine.ToWorldPosition(MINED[0], MINED[1] + 1, MINED[2], &eye);
    eye.addEqual(Vec3(grid / 2, grid / 2, grid / 2));
    const Ref<VoxelRayCastResult> hit = mine.HitTest(eye, Vec3(0, -1, 0), config.pChunkSize * grid);
    ASSERT_TRUE(hit && hit->hit);
    EXPECT_EQ((std::array<int32_t, 3>{hit->tileX, hit->tileY, hit->tileZ}),
              (std::array<int32_t, 3>{MINED[0], MINED[1] - 1, MINED[2]}));
    EXPECT_EQ(hit->type, test::STONE_BLOCK);
}

}  // namespace
}  // namespace tl
