/*
 * Runs join nodes inside a ProcessQueue against a live multiplayer server and checks what they
 * leave behind. The fixture logs in to the lobby first; Run then queues the node, a flag-setting
 * step and a completion callback, and StepUntil updates the queue between world frames until the
 * awaited state appears. Whether the later step ran tells a join that lets the preparation go on
 * from one that stops it. The current scene, the parked error and the level's room are shared
 * statics, so what a test puts there has to be cleared before the next one.
 */
#include <gtest/gtest.h>

#include "LiveRoomFixture.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/GameRemoteRobotController.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessGameJoiner.h"
#include "client/utils/process/specific/ProcessJoinGame.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;

constexpr int32_t TEAM_BATTLE_MODE = 5;  // fails instead of looking for a similar room

// Takes the lobby's id in the scene registry, so a failed join has a light scene to change to and
// currentScene() can report SCENE_ID_LOBBY.
Ref<BaseScene> MakeEmptyLobby(const Value& params) {
    return New<TestEmptyScene>(params);
}

/// A scene's preparation queue of a join node and a step after it, against the real multiplayer server.
struct JoinNodesFixture : test::LiveRoomFixture {
    Ref<ProcessQueue> queue = New<ProcessQueue>();
    bool stepAfter = false;
    bool queueDone = false;

    void SetUp() override {
        LiveRoomFixture::SetUp();
        SceneManager::GetInstance()->RegisterScene(SceneManager::SCENE_ID_LOBBY, "EmptyLobby", &MakeEmptyLobby);
        // A fatal failure here makes gtest skip the test body, so the tests can count on a
        // logged-in lobby; TearDown still runs.
        ASSERT_TRUE(LogInToLobby());
    }

    void TearDown() override {
        // Disposed before the base fixture is taken down, because the queue's callbacks capture
        // this fixture and a node may still be waiting for its answer.
        queue->Dispose();
        UserSessionHelper::pError->Reset();
        UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
        LiveRoomFixture::TearDown();
    }

    // A null uuid names no particular room; a given one asks for exactly that room.
    static Ref<GameInstanceAggregate> Room(std::optional<std::string> uuid, int32_t gameMode) {
        auto room = New<GameInstanceAggregate>();
        room->Setup(std::move(uuid), 5, 1, std::string("de"), gameMode);
        return room;
    }

    // The steps run in the order they are registered, so stepAfter turns true only after the node
    // has finished, and queueDone only when the whole queue has.
    void Run(const Ref<IProcess>& node) {
        queue->Register(node);
        queue->Register(New<ProcessCallback>(Callback<void()>([this] { stepAfter = true; })));
        queue->Start(Callback<void()>([this] { queueDone = true; }));
    }

    /// Frames with the queue stepped, until `done` or the time is up.
    template <class Predicate>
    bool StepUntil(Predicate done) {
        // frameUntil asks the predicate before each frame, so the queue gets one update per frame.
        // The update comes before done(), which therefore sees its effect at once.
        return world.frameUntil([&] {
            queue->Update(0, test::SceneWorld::FRAME_MS);
            return done();
        });
    }
};

TEST_F(JoinNodesFixture, AJoinNodeBindsTheRoomAndThePreparationGoesOn) {
    Run(New<ProcessJoinGame>(Room(std::nullopt, CHAT_ROOM_MODE)));
    ASSERT_TRUE(StepUntil([this] { return queueDone; }));
    EXPECT_TRUE(stepAfter);
    EXPECT_TRUE(ConnectionController::GetInstance()->IsGameConnectionReady(CHAT_ROOM_MODE));
    EXPECT_GT(getGameConnection(CHAT_ROOM_MODE)->ownID(), 0);
}

// The scene being prepared, current while its queue runs: its own robot on its roster under a provisional id.
Ref<GameScene> MakePreparedChatRoom(bool withCommandHandler) {
    Ref<GameScene> scene = New<test::ChatRoomTestScene>(Value());
    scene->pRemoteRobotController = New<GameRemoteRobotController>(scene);
    scene->pMainUserRobot->pGameModeData = New<GameModeUserData>();
    // Entered before the join, while the data still carries its provisional id; the join has to
    // file the robot under the server's id, or a lookup by that id would miss it.
    scene->pRemoteRobotController->Add(scene->pMainUserRobot->pGameModeData, scene->pMainUserRobot);
    if (withCommandHandler) {
        scene->pCommandHandler = New<GameCommandHandler>(scene);
    }
    SceneManager::GetInstance()->pCurrentScene = scene;
    return scene;
}

TEST_F(JoinNodesFixture, AJoinNodeGivesThePreparedSceneItsIdInTheRoomAndStartsItsHandlerListening) {
    for (const bool withCommandHandler : {true, false}) {
        SCOPED_TRACE(withCommandHandler ? "with a command handler" : "without one");
        Ref<GameScene> scene = MakePreparedChatRoom(withCommandHandler);
        // A fresh queue for each pass, since the earlier one has already run to its end.
        queue = New<ProcessQueue>();
        queueDone = false;
        Run(New<ProcessJoinGame>(Room(std::nullopt, CHAT_ROOM_MODE)));
        ASSERT_TRUE(StepUntil([this] { return queueDone; }));
        const Ref<SFSGameConnection> game = getGameConnection(CHAT_ROOM_MODE);
        EXPECT_EQ(scene->pMainUserRobot->pGameModeData->SmartfoxUserId, game->ownID());
        EXPECT_EQ(scene->pRemoteRobotController->pAvatarMap.count(game->ownID()), 1u) << "the roster knows the new id";
        // A non-empty list for the chat command shows that the scene's handler was subscribed by
        // the time the queue finished.
        const bool listening = !game->pExtensionReceiveHandler->registered(SFSCommand::RECEIVE_CHAT_MESSAGE).empty();
        EXPECT_EQ(listening, withCommandHandler);
        // Both passes share one world. The scene is unhooked before it is disposed, so it is never
        // current in a disposed state, and dropping the connection makes the second pass join anew
        // instead of finding one that is ready.
        SceneManager::GetInstance()->pCurrentScene = nullptr;
        if (scene->pCommandHandler) {
            scene->pCommandHandler->Dispose();
        }
        scene->Dispose();
        ConnectionController::GetInstance()->DisposeGameConnection(CHAT_ROOM_MODE);
    }
}

TEST_F(JoinNodesFixture, AFailedJoinNodeParksItsErrorGoesToTheLobbyAndStopsThePreparation) {
    Run(New<ProcessJoinGame>(Room(std::string("no-such-room"), TEAM_BATTLE_MODE)));
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    // The scene change is the event to wait for, since a failed join is expected to leave both
    // flags false.
    ASSERT_TRUE(StepUntil([&] { return scenes->currentScene() == SceneManager::SCENE_ID_LOBBY; }));
    EXPECT_TRUE(UserSessionHelper::pError->pValue) << "the lobby shows the parked error";
    for (int i = 0; i < 10; ++i) {
        world.frame();
    }
    EXPECT_FALSE(stepAfter);
    EXPECT_FALSE(queueDone);
}

TEST_F(JoinNodesFixture, AFlowNodeWithoutASuccessCallbackStillFinishes) {
    int failures = 0;
    Run(New<ProcessGameJoiner>(Room(std::nullopt, CHAT_ROOM_MODE), Callback<void()>([&failures] { ++failures; })));
    ASSERT_TRUE(StepUntil([this] { return queueDone || stepAfter; }));
    EXPECT_TRUE(stepAfter);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(UserSessionHelper::pGame->pLevel->pAggregate) << "the flow entered the room";
}

TEST_F(JoinNodesFixture, AFlowNodeDisposedBeforeItsAnswerCallsNeitherCallback) {
    int called = 0;
    // One counter serves both callbacks, so a call to either of them shows.
    Run(New<ProcessGameJoiner>(Room(std::nullopt, CHAT_ROOM_MODE), Callback<void()>([&called] { ++called; }),
                               Callback<void()>([&called] { ++called; })));
    // No frame passes between Start and Dispose, and frames are what poll the sockets, so the node
    // is gone before its answer is handled.
    queue->Dispose();
    Ref<SFSGameConnection> game = getGameConnection(CHAT_ROOM_MODE);
    world.frameUntil([&game] { return game->IsConnectedToServer(); });
    for (int i = 0; i < 30; ++i) {
        world.frame();
    }
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(stepAfter);
}

}  // namespace
}  // namespace tl
