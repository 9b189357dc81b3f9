#include <gtest/gtest.h>

#include "BareMine.h"
#include "base/Value.h"
#include "base/math/Vec3.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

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

}  // namespace
}  // namespace tl
