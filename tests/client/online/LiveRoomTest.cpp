/*
 * Plays the game's online client against a running multiplayer server on loopback, while `world`
 * advances the client frame by frame. The live tests log in to the lobby and then enter a room,
 * either directly through ConnectToBattle or through one of the joiner and quick-play flows.
 * Results arrive in callbacks that set locals or the fixture's `failure`, so each step sends
 * something and then runs frames until its local has changed. Where a second player is needed, the
 * test speaks for him message by message through a WireTestClient, so that what one side sends can
 * be checked on the other.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "LiveRoomFixture.h"
#include "backend/core/AccessTokens.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "backend/multiplayer/WireTestClient.h"
#include "client/online/GameJoiner.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/game/GameJoinerFlow.h"
#include "client/online/game/GameModeConnectFlow.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/game/MiningModeQuickPlayFlow.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/LevelService.h"
#include "client/social/UserBehaviorResult.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;
using test::LiveRoomFixture;
using test::WireTestClient;

// The listener is added before the login because the change is announced while the login runs;
// added afterwards it would count 0. The exact count of 1 also catches a login that announces
// itself twice.
TEST_F(LiveRoomFixture, TheLobbyLogsInAndTakesTheServerClock) {
    int lobbyChanged = 0;
    ConnectionController::GetInstance()->pLobbyConnectionChanged->add(Callback<void()>([&] { ++lobbyChanged; }));
    ASSERT_TRUE(LogInToLobby());
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
    EXPECT_GT(persistentConnection()->ownID(), 0);
    EXPECT_EQ(lobbyChanged, 1);
    // Both ends run on one machine, so the server's time differs from the local clock only by the
    // handshake's delay. The 5000 ms leave room for a slow run, while a clock that was never taken
    // over would be far outside them.
    EXPECT_NEAR(persistentConnection()->GetServerUtcTime(), static_cast<double>(Clock::WallMs()), 5000);
}

// SetUp has already stored a valid token. The one extra character makes it differ from what was
// issued, and it must be stored before LogInToLobby, which reads the token at the moment it
// connects.
TEST_F(LiveRoomFixture, AForgedTokenIsRefused) {
    GameModels::pUser->Halvane->AccessToken = Token("p-ann", 7) + "x";
    EXPECT_FALSE(LogInToLobby());
    EXPECT_EQ(failure, ServerError::ZoneLoginFailed);
    // The own id is positive after a good login, so -1 shows that the refused one left no user
    // behind.
    EXPECT_EQ(persistentConnection()->ownID(), -1) << "the socket may stay until the caller disposes it";
}

// `failure` doubles as the flag of the wait. That works because a successful login leaves it null;
// if it were already set, the wait would end before the request was answered.
TEST_F(LiveRoomFixture, AnUnservedRequestReachesItsErrorCallback) {
    ASSERT_TRUE(LogInToLobby());
    persistentConnection()->SendExchangeNoParams(
        SFSCommand::GET_USER_PROFILE, nullptr,
        ExchangeErrorCallback([this](const Ref<ServerError>& error) { failure = error; }));
    ASSERT_TRUE(world.frameUntil([&] { return static_cast<bool>(failure); }));
    EXPECT_EQ(failure, ServerError::Unknown);
}

// Follows one player through the whole order that the server expects: lobby login, room join,
// ENTER_GAME, and only then the pushes about somebody else. Joining and entering are separate
// steps, each with its own callback to wait for.
TEST_F(LiveRoomFixture, TheRoomLoginJoinsAndSeesASecondPlayerArriveMoveAndLeave) {
    ASSERT_TRUE(LogInToLobby());
    auto room = New<GameInstanceAggregate>();
    // No room name is given here, so the room information checked after the join has to come from
    // the server's reply.
    room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
    Ref<SFSGameConnection> game = getGameConnection(CHAT_ROOM_MODE);
    bool joined = false;
    game->ConnectToBattle(room, 1, Callback<void()>([&joined] { joined = true; }),
                          Callback<void(const Ref<ServerError>&)>([this](const Ref<ServerError>& e) { failure = e; }));
    // Waiting for either outcome lets a refused join end the wait at once, and the next assertion
    // then prints its error code instead of a bare timeout.
    ASSERT_TRUE(world.frameUntil([&] { return joined || failure; }));
    ASSERT_TRUE(joined) << (failure ? failure->value : 0);
    EXPECT_TRUE(room->HasRoomInformation()) << "the room-host reply named the room";
    EXPECT_EQ(room->pServerInfo->pHost, "127.0.0.1");
    ASSERT_NE(game->smartfox()->lastJoinedRoom(), nullptr);
    EXPECT_GT(game->ownID(), 0);

    bool entered = false;
    game->SendExchangeNoParams(SFSCommand::ENTER_GAME, ExchangeCallback([&entered] { entered = true; }), nullptr);
    ASSERT_TRUE(world.frameUntil([&] { return entered; }));

    std::vector<std::string> pushes;
    // The receivers go in after the own entry and before Bob connects, so the list holds only what
    // he causes. The lambda copies the `command` pointer, which stays valid after the loop because
    // it points to a string literal.
    for (const char* command : {"ej", "es", "dn"}) {
        game->pExtensionReceiveHandler->Register(
            command, New<BaseReceiver>(command, ReceiverCallback([&pushes, command] { pushes.push_back(command); })));
    }
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = SecondPlayer(bobLobby);
    // Bob waits for the answer to his "ir" before he moves, so the server has handled his entry by
    // the time his position arrives. This fixes the order "ej", then "es".
    bob->SendExtension("ir", WireObject(), 1);
    ASSERT_TRUE(bob->Expect(WireMessageKind::Extension, "ir").has_value());
    WireObject position;
    position.putInt("pxz", 1010);
    bob->SendExtension("es", position, 1);
    ASSERT_TRUE(world.frameUntil([&] { return pushes.size() >= 2; }));
    // Destroying the client is how Bob leaves: his room connection goes while his lobby connection
    // in `bobLobby` stays open until the end of the test. The loss of the room connection alone
    // must produce "dn".
    bob.reset();
    ASSERT_TRUE(world.frameUntil([&] { return pushes.size() >= 3; }));
    EXPECT_EQ(pushes, (std::vector<std::string>{"ej", "es", "dn"}));
    EXPECT_TRUE(game->IsConnectedToServer()) << "another player's exit is not the own";
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;
using test::LiveRoomFixture;
using test::WireTestClient;

// Unlike the test before, Bob enters first, so the client must learn of him from the snapshot. The
// receivers here are the typed ones of the game connection, which turn each message into an object
// or a number before the callback sees it.
TEST_F(LiveRoomFixture, TheRoomsReceiversDecodeTheSnapshotArrivalsPositionsAndExitsThatTheServerSends) {
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = SecondPlayer(bobLobby);
    bob->SendExtension("ir", WireObject(), 1);
    ASSERT_TRUE(bob->Expect(WireMessageKind::Extension, "ir").has_value());

    ASSERT_TRUE(LogInToLobby());
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
    Ref<SFSGameConnection> game = getGameConnection(CHAT_ROOM_MODE);
    bool joined = false;
    game->ConnectToBattle(room, 1, Callback<void()>([&joined] { joined = true; }),
                          Callback<void(const Ref<ServerError>&)>([this](const Ref<ServerError>& e) { failure = e; }));
    ASSERT_TRUE(world.frameUntil([&] { return joined || failure; }));
    ASSERT_TRUE(joined);

    Ref<BaseGameInitialReceiveData> snapshot;
    std::vector<Ref<GameModeUserData>> arrived;
    Ref<PositionInfo> moved;
    std::vector<int32_t> left;
    // All four receivers must be in place before ENTER_GAME is sent, since a push whose command
    // has no registration is dropped and the snapshot is not sent again by this test.
    game->RegisterGameEventReceive(SFSCommand::GAME_INITIAL, ReceiverCallback([&snapshot](const Value& value) {
                                       snapshot = value.asObjectOf<BaseGameInitialReceiveData>();
                                   }));
    game->RegisterGameEventReceive(SFSCommand::OTHER_ENTER_GAME, ReceiverCallback([&arrived](const Value& value) {
                                       arrived.push_back(value.asObjectOf<GameModeUserData>());
                                   }));
    game->RegisterGameEventReceive(SFSCommand::UPDATE_POSITION, ReceiverCallback([&moved](const Value& value) {
                                       moved = value.asObjectOf<PositionInfo>();
                                   }));
    game->RegisterGameEventReceive(SFSCommand::LEAVE_GAME,
                                   ReceiverCallback([&left](const Value& value) { left.push_back(value.asInt()); }));
    game->SendExchangeNoParams(SFSCommand::ENTER_GAME, nullptr, nullptr);
    ASSERT_TRUE(world.frameUntil([&] { return snapshot != nullptr; }));
    // The room holds two players by now, but the snapshot counts one: the receiving player is not
    // listed in it.
    ASSERT_EQ(snapshot->pUsers.size(), 1U);
    EXPECT_EQ(snapshot->pUsers[0]->ActorId, 8) << "the actor id comes from the server, from Bob's token";
    // This id belongs to the connection and is not the actor id 8. The position and exit messages
    // below name Bob by it.
    const int32_t bobId = snapshot->pUsers[0]->SmartfoxUserId;

    // The own position leaves through the request class and reaches Bob as the room relays it.
    game->SendOnly(SFSCommand::UPDATE_POSITION, Value::MakeList({10, 20, 30, 0, 0, 1, 1.5, 0, 0, 0}));
    std::optional<WireMessage> annMoved = bob->Expect(WireMessageKind::Extension, "es");
    ASSERT_TRUE(annMoved);
    // The request packs the first and third numbers of the list, 10 and 30, into one "pxz" value;
    // the 20 between them is not part of it. The relay carries arrays with one entry per player
    // who moved, so index 0 in "pxz" and in "u" describes the same player.
    EXPECT_EQ(annMoved->body.getObject("p").getArray("pxz").at(0).asInt(), EnterBattleExchange::PackPair(10, 30));
    EXPECT_EQ(annMoved->body.getObject("p").getArray("u").at(0).asInt(), game->ownID());

    WireObject position;
    position.putInt("pxz", 1010);
    position.putInt("sp", 6);
    bob->SendExtension("es", position, 1);
    ASSERT_TRUE(world.frameUntil([&] { return moved != nullptr; }));
    // Bob sent plain numbers, but they arrive as parallel lists: entry 0 of the ids, origins and
    // speeds belongs to him. A single mover gives lists of length one.
    EXPECT_EQ(moved->pIds, (std::vector<int32_t>{bobId}));
    EXPECT_EQ(moved->pOriginsXZ, (std::vector<int32_t>{1010}));
    EXPECT_EQ(moved->pSpeeds, (std::vector<int32_t>{6}));
    EXPECT_TRUE(arrived.empty()) << "Bob was there before: he is in the snapshot, not an arrival";

    bob.reset();
    // An exit arrives as a bare user id, not as an object, and must be the same id that the
    // snapshot gave for Bob.
    ASSERT_TRUE(world.frameUntil([&] { return !left.empty(); }));
    EXPECT_EQ(left, (std::vector<int32_t>{bobId}));
}

// Covers a first join through the flow and a second Start of the same flow. The callbacks count
// instead of setting flags, so a step reported twice shows up.
TEST_F(LiveRoomFixture, TheRoomFlowJoinsEntersAndKeepsTheRoomForTheSession) {
    ASSERT_TRUE(LogInToLobby());
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
    int joined = 0;
    int completed = 0;
    int failed = 0;
    auto flow =
        New<GameJoinerFlow>(room, Callback<void()>([&joined] { ++joined; }),
                            Callback<void()>([&completed] { ++completed; }), Callback<void()>([&failed] { ++failed; }));
    flow->Start();
    ASSERT_TRUE(world.frameUntil([&] { return completed > 0 || failed > 0; }));
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(completed, 1);
    // A completed flow leaves its room in the session, which is shared state beyond this test;
    // that is why the last line sets it back to null.
    EXPECT_EQ(UserSessionHelper::pGame->pLevel->pAggregate, room);
    EXPECT_TRUE(isGameConnectionReady() || getGameConnection(CHAT_ROOM_MODE)->IsConnectedToServer());

    // Joining again closes the old connection first, so the room holds the player once, and asks the lobby for the
    // room's host 15 frames later.
    flow->Start();
    // No frame has run since Start, so this proves that the old connection is closed within the
    // call itself.
    EXPECT_FALSE(getGameConnection(CHAT_ROOM_MODE)->IsConnectedToServer());
    // A registered "hj" is the sign that the client is waiting for the room's host. The loop keeps
    // the first frame on which it appears: with a wait of 15, frames 1 to 14 find nothing and
    // frame 15 is recorded. If it never appears, the loop stops after 30 frames with 0 and the
    // comparison fails.
    int32_t askedOnFrame = 0;
    for (int32_t frame = 1; frame <= 30 && askedOnFrame == 0; ++frame) {
        world.frame();
        if (!persistentConnection()->pExtensionReceiveHandler->registered("hj").empty()) {
            askedOnFrame = frame;
        }
    }
    EXPECT_EQ(askedOnFrame, GameJoiner::RECONNECT_WAIT_FRAMES);
    // `completed` is still 1 from the first join, so the wait has to ask for more than 1.
    ASSERT_TRUE(world.frameUntil([&] { return completed > 1 || failed > 0; }));
    EXPECT_EQ(failed, 0);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = SecondPlayer(bobLobby);
    std::optional<WireMessage> joinedRoom = bob->Next(200);
    bob->SendExtension("ir", WireObject(), 1);
    // Bob's snapshot leaves himself out, so one user means the rejoined player alone. Had her old
    // connection stayed in the room, the list would hold two.
    std::optional<WireMessage> snapshot = bob->Expect(WireMessageKind::Extension, "ouib");
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->body.getObject("p").getArray("users").size(), 1U) << "no duplicate of the rejoined player";
    flow->Dispose();
    UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
}

TEST_F(LiveRoomFixture, AFailedRoomLoginReachesTheFlowsErrorCallbackOnce) {
    ASSERT_TRUE(LogInToLobby());
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::string("no-such-room"), 5, 1, std::string("de"), 5);  // a team battle fails instead of searching
    int failed = 0;
    auto flow = New<GameJoinerFlow>(room, nullptr, nullptr, Callback<void()>([&failed] { ++failed; }));
    flow->Start();
    ASSERT_TRUE(world.frameUntil([&] { return failed > 0; }));
    // A repeated callback could come some frames after the first, so the count is compared only
    // after five more frames have run.
    for (int i = 0; i < 5; ++i) {
        world.frame();
    }
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(ConnectionController::GetInstance()->IsGameConnectionReady(5));
}

// Needs no server, as both lookups are static. Behaviour and scene are independent of each other:
// mode 1 has behaviour 1 but no scene, while mode 2 has behaviour 0 and still leads to a scene.
TEST(GameJoinerTest, ModesChooseTheirBehaviourAndScene) {
    struct Case {
        int32_t mode;
        int32_t behaviour;
        int32_t scene;
    };
    const Case cases[] = {
        {0, 1, SceneManager::SCENE_ID_BATTLE},
        {1, 1, SceneManager::NO_SCENE},
        {2, 0, SceneManager::SCENE_ID_ARENA_CREATOR},
        {3, 1, SceneManager::SCENE_ID_CHAT_SCENE},
        {5, 0, SceneManager::NO_SCENE},
        {9, 0, SceneManager::NO_SCENE},
        {10, 1, SceneManager::SCENE_ID_HOME},
        {8, 1, SceneManager::SCENE_ID_MINING_SCENE},
    };
    for (const Case& c : cases) {
        // The mode is printed with a failure because the loop would otherwise not tell which row
        // was wrong.
        EXPECT_EQ(GameJoiner::BehaviourFor(c.mode), c.behaviour) << c.mode;
        EXPECT_EQ(GameJoiner::SceneFor(c.mode), c.scene) << c.mode;
    }
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;
using test::LiveRoomFixture;
using test::WireTestClient;

// The flow is neither kept nor started here, so constructing it is what sets it going. The level
// service it may use is global and is therefore put in place before and cleared at the end.
TEST_F(LiveRoomFixture, AQuickPlayThatTheServerRefusesEndsInTheCallersErrorCallbackOnce) {
    ASSERT_TRUE(LogInToLobby());
    ServiceManager::pLevelService = New<LevelService>();
    int failures = 0;
    New<GameModeQuickPlayFlow>(CHAT_ROOM_MODE, true, Callback<void()>([&failures] { ++failures; }));
    ASSERT_TRUE(world.frameUntil([&] { return failures > 0; }));
    // The extra frames give a second error report time to arrive before the count is checked.
    for (int i = 0; i < 5; ++i) {
        world.frame();
    }
    EXPECT_EQ(failures, 1);
    ServiceManager::pLevelService = nullptr;
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;
using test::LiveRoomFixture;
using test::WireTestClient;

// All three callbacks raise the same counter, so a single late call of whichever kind breaks the
// final check.
TEST_F(LiveRoomFixture, RepliesThatComeAfterTheirFlowAndSceneAreGoneAreHarmless) {
    ASSERT_TRUE(LogInToLobby());
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
    int called = 0;
    {
        auto flow =
            New<GameJoinerFlow>(room, Callback<void()>([&called] { ++called; }),
                                Callback<void()>([&called] { ++called; }), Callback<void()>([&called] { ++called; }));
        flow->Start();
        // Dispose follows Start without a frame in between, so replies to what Start began can
        // only come afterwards. Leaving the block then drops the test's own reference to the flow.
        flow->Dispose();
    }
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    Ref<SFSGameConnection> game = getGameConnection(CHAT_ROOM_MODE);
    // The outcome of this wait is deliberately not asserted: whether the join gets as far as a
    // connection or not, the disposed flow must stay silent. The 30 frames after it let further
    // replies come in.
    world.frameUntil([&game] { return game->IsConnectedToServer(); });
    for (int i = 0; i < 30; ++i) {
        world.frame();
    }
    EXPECT_EQ(called, 0) << "a disposed flow hears nothing of the join it started";
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;
using test::LiveRoomFixture;

TEST_F(LiveRoomFixture, ChatLinesComeBackJudgedAndAPersonalDetailIsCensored) {
    ASSERT_TRUE(LogInToLobby());
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
    Ref<SFSGameConnection> game = getGameConnection(CHAT_ROOM_MODE);
    bool joined = false;
    game->ConnectToBattle(room, 1, Callback<void()>([&joined] { joined = true; }),
                          Callback<void(const Ref<ServerError>&)>([this](const Ref<ServerError>& e) { failure = e; }));
    ASSERT_TRUE(world.frameUntil([&] { return joined || failure; }));
    bool entered = false;
    game->SendExchangeNoParams(SFSCommand::ENTER_GAME, ExchangeCallback([&entered] { entered = true; }), nullptr);
    ASSERT_TRUE(world.frameUntil([&entered] { return entered; }));

    // Sends one line and returns the verdict on it. `result` is new for each call, so an earlier
    // verdict cannot satisfy the wait. On a timeout the helper records a failure and returns null,
    // which the callers assert on before they use it; ASSERT_TRUE cannot stand here because it
    // returns no value from a lambda that has to return one.
    auto say = [&](const std::string& text) {
        Ref<UserBehaviorResult> result;
        game->SendExchange(SFSCommand::SEND_CHAT_MESSAGE, ExchangeCallback([&result](const Value& value) {
                               result = value.asObjectOf<UserBehaviorResult>();
                           }),
                           nullptr, Value(text));
        EXPECT_TRUE(world.frameUntil([&result] { return result != nullptr; })) << text;
        return result;
    };
    Ref<UserBehaviorResult> clean = say("hello everyone");
    ASSERT_TRUE(clean);
    EXPECT_TRUE(clean->isSafe);
    EXPECT_EQ(clean->textToDisplay(), "hello everyone");
    Ref<UserBehaviorResult> address = say("mail me at ann@example.com");
    ASSERT_TRUE(address);
    EXPECT_FALSE(address->isSafe);
    // An unsafe line still has a text to display, which must exist before it is searched. Only the
    // absence of the domain is checked, not the wording that replaces it.
    ASSERT_TRUE(address->textToDisplay());
    EXPECT_EQ(address->textToDisplay()->find("example.com"), std::string::npos) << *address->textToDisplay();
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

using test::LiveRoomFixture;

TEST_F(LiveRoomFixture, AMiningQuickPlayJoinsAMineWithoutFetchingAWorld) {
    constexpr int32_t MINING_MODE = 8;
    ASSERT_TRUE(LogInToLobby());
    ServiceManager::pLevelService = New<LevelService>();
    int failures = 0;
    New<MiningModeQuickPlayFlow>(MINING_MODE, true, Callback<void()>([&failures] { ++failures; }));
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    // The flow has a callback for failure only, so success is read from the scene changing to the
    // mine. Counting failures in the condition ends the wait early when the join is refused.
    ASSERT_TRUE(world.frameUntil(
        [&] { return scenes->currentScene() == SceneManager::SCENE_ID_MINING_SCENE || failures > 0; }));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(controller->IsGameConnectionReady(MINING_MODE));
    ServiceManager::pLevelService = nullptr;
}

// The given world has the id 5 and region "de", the same as Bob's room, so Ann must be placed with
// him and not in a room of her own. Bob never sends "ir": being in the room is enough for him to
// be told who comes in.
TEST_F(LiveRoomFixture, PlayingAGivenWorldInAModeJoinsARoomOfThatWorld) {
    ASSERT_TRUE(LogInToLobby());
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = SecondPlayer(bobLobby);  // in the chat room of world 5
    auto castle = New<UserArenaValueObject>();
    castle->ContentId = 5;
    castle->ContentSocialRegion = "de";
    New<GameModeConnectFlow>(castle, CHAT_ROOM_MODE)->Execute();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    ASSERT_TRUE(world.frameUntil([&] { return scenes->currentScene() == SceneManager::SCENE_ID_CHAT_SCENE; }));
    std::optional<WireMessage> arrived = bob->Expect(WireMessageKind::UserEnterRoom);
    ASSERT_TRUE(arrived) << "Ann came into Bob's room of that world";
    // Comparing the id in Bob's message with the client's own id on the room connection proves
    // that the arrival is this client.
    EXPECT_EQ(arrived->body.getInt("u"), getGameConnection(CHAT_ROOM_MODE)->ownID());
}

}  // namespace
}  // namespace tl
