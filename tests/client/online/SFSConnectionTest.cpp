#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectionTestSupport.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/config/OSConfig.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/GameJoiner.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/extension/chat/ChatMessages.h"
#include "client/online/connections/sfs/extension/join/DisconnectWithReasonReceive.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/objects/ExtensionRequestCustom.h"
#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"
#include "client/online/controller/KTZClientDisconnectionReason.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/game/MiningModeQuickPlayFlow.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/smartfox/BaseSmartfoxConnection.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCommandCall.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "support/ExpectLog.h"
#include "support/LocalTime.h"

namespace tl {
namespace {

using test::ConnectionWorld;
using test::ScriptedServerSocket;

/// Test requests, one per way of sending; each writes its argument as "n".
template <bool ENQUEUEABLE, bool DELAYED, bool ROOM>
class SendModeExchange final : public BaseRequestExchange {
public:
    explicit SendModeExchange(std::string command = "") : mCommand(std::move(command)) {}
    std::optional<std::string> command() const override { return mCommand; }
    bool exchange() const override { return true; }
    bool isEnqueueable() const override { return ENQUEUEABLE; }
    bool isDelayed() const override { return DELAYED; }
    bool sendToRoom() const override { return ROOM; }
    void FillParams(WireObject& params, const Value& args) override {
        if (!args.isNull()) {
            params.putInt("n", args.asInt());
        }
    }

private:
    std::string mCommand;
};

constexpr char EACH_SEND[] = "te";

/// A test request of which one object keeps each send's callbacks until its own answer, as the buys do; the callback
/// receives the send's number.
class EachSendExchange final : public QueuedRequestExchange {
public:
    std::optional<std::string> command() const override { return std::string(EACH_SEND); }
    bool exchange() const override { return true; }

protected:
    Value FillSend(WireObject& params, const Value& args) override {
        params.putInt("n", args.asInt());
        return args;
    }
    Value ProcessReply(const WireObject&, const Value& state) override { return state; }
};

template <class T, const char* COMMAND>
Ref<BaseRequestExchange> MakeSendModeExchange() {
    return New<T>(COMMAND);
}

constexpr char QUEUED[] = "tq";
constexpr char DELAYED[] = "td";
constexpr char DELAYED_MANY[] = "tm";
constexpr char ROOM[] = "tr";
constexpr char PLAIN[] = "tp";
constexpr int32_t CHAT_ROOM_MODE = 3;

/// The lobby map with the test requests beside it.
class SendModeCommandMap final : public SFSCommandMapBase {
public:
    void MapSingleInstanceCommands(ExchangeClassTable& table) override {
        mLobby->MapSingleInstanceCommands(table);
        table[QUEUED] = &MakeSendModeExchange<SendModeExchange<true, false, false>, QUEUED>;
        table[DELAYED] = &MakeSendModeExchange<SendModeExchange<false, true, false>, DELAYED>;
        table[ROOM] = &MakeSendModeExchange<SendModeExchange<false, false, true>, ROOM>;
        table[PLAIN] = &MakeSendModeExchange<SendModeExchange<false, false, false>, PLAIN>;
        table[EACH_SEND] = ExchangeClassOf<EachSendExchange>();
    }
    void MapMultipleInstancesCommands(ExchangeClassTable& table) override {
        mLobby->MapMultipleInstancesCommands(table);
        table[DELAYED_MANY] = &MakeSendModeExchange<SendModeExchange<false, true, false>, DELAYED_MANY>;
        table[SFSCommand::INVITE_TO_GAME] = ExchangeClassOf<InviteToGameSend>();
    }
    void MapReceiverCommands(ReceiverClassTable& table) override { mLobby->MapReceiverCommands(table); }

private:
    Ref<SFSCommandMapPersistent> mLobby = New<SFSCommandMapPersistent>();
};

struct SFSConnectionFixture : ::testing::Test {
    ConnectionWorld world;
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
    std::vector<std::string> calls;

    void SetUp() override {
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SendModeCommandMap>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
    }

    void LogIn(int64_t serverTime = 1'700'000'000'000, bool withCallback = true) {
        bool connected = !withCallback;
        Callback<void()> success;
        if (withCallback) {
            success = Callback<void()>([&connected] { connected = true; });
        }
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", success, nullptr);
        socket->Accept();
        WireObject ok;
        ok.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, ok);
        std::vector<WireObject> sent = socket->TakeExtensions();
        ASSERT_EQ(sent.size(), 1U);
        EXPECT_EQ(sent[0].getText("c"), "jv");
        EXPECT_EQ(sent[0].getObject("p").getText("nv"), "N/A");
        EXPECT_EQ(sent[0].getObject("p").getInt("m"), 0);
        WireObject time;
        time.putLong("t", serverTime);
        socket->PushExtension("jv", time);
        ASSERT_TRUE(connected);
        ASSERT_TRUE(lobby->IsConnectedToServer());
    }

    ExchangeCallback Record(const std::string& name) {
        return ExchangeCallback([this, name](const Value& value) { calls.push_back(name + ":" + value.debugText()); });
    }

    ExchangeErrorCallback RecordError(const std::string& name) {
        return ExchangeErrorCallback([this, name](const Ref<ServerError>& error) {
            calls.push_back(name + "!" + std::to_string(error->value));
        });
    }

    /// Starts a join of a chat room, as a quick play does; its failures are kept in `joinFailures`.
    void JoinAChatRoom() {
        auto room = New<GameInstanceAggregate>();
        room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
        New<GameJoiner>(room, nullptr, nullptr,
                        Callback<void(const Ref<ServerError>&)>(
                            [this](const Ref<ServerError>& error) { joinFailures.push_back(error); }));
    }

    /// Frames for `ms` of the game's time.
    void FramesFor(double ms) {
        for (double passed = 0; passed < ms; passed += test::SceneWorld::FRAME_MS) {
            world.frame();
        }
    }

    std::vector<Ref<ServerError>> joinFailures;

    static std::vector<int32_t> SentNumbers(const std::vector<WireObject>& sent) {
        std::vector<int32_t> numbers;
        for (const WireObject& envelope : sent) {
            numbers.push_back(envelope.getObject("p").getInt("n"));
        }
        return numbers;
    }
};

// The envelope: the command, the room or -1, and the parameters, an empty object when none were written; a request
// without a command is refused before it is sent.
TEST(ExtensionRequestCustomTest, ItWritesTheEnvelopeAndRefusesAMissingOrEmptyCommand) {
    auto params = std::make_shared<WireObject>();
    params->putInt("n", 4);
    auto request = New<ExtensionRequestCustom>(std::string("gud"), params, 12);
    MultiplayerClient client(New<ScriptedServerSocket>());
    EXPECT_FALSE(request->Validate());
    const WireObject& toRoom = request->Execute(client);
    EXPECT_EQ(toRoom.getText("c"), "gud");
    EXPECT_EQ(toRoom.getInt("r"), 12);
    EXPECT_EQ(toRoom.getObject("p").getInt("n"), 4);

    request->Init(std::string("ka"), nullptr, std::nullopt, false);
    const WireObject& toZone = request->Execute(client);
    EXPECT_EQ(toZone.getInt("r"), ExtensionRequestCustom::NO_ROOM);
    EXPECT_EQ(toZone.getObject("p").size(), 0U);

    struct Case {
        std::optional<std::string> command;
        const char* message;
    };
    for (const Case& c :
         {Case{std::nullopt, "NULL Extension Command"}, Case{std::string(), "Empty Extension Command"}}) {
        request->Init(c.command, nullptr, std::nullopt, false);
        const std::optional<ExtensionValidationError> refused = request->Validate();
        ASSERT_TRUE(refused) << c.message;
        EXPECT_EQ(refused->error, MultiplayerClient::VALIDATION_ERROR);
        EXPECT_EQ(refused->message, c.message);
    }
}

// What is asked before the connection fails at once, on the next frame, and is not sent after it.
TEST_F(SFSConnectionFixture, NothingIsSentBeforeTheConnectionAndNothingLater) {
    lobby->SendExchange(PLAIN, Record("early"), RecordError("early"), Value(1));
    EXPECT_TRUE(calls.empty()) << "a failure comes as an answer would, after the send has returned";
    LogIn();
    socket->TakeExtensions();
    for (int i = 0; i < 10; ++i) {
        world.frame();
    }
    EXPECT_TRUE(socket->TakeExtensions().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"early!7"}));
    calls.clear();
    lobby->SendExchange("es", Record("unmapped"), RecordError("unmapped"), Value(2));
    world.frame();
    EXPECT_TRUE(socket->TakeExtensions().empty()) << "a room command is not bound on the lobby";
    EXPECT_EQ(calls, (std::vector<std::string>{"unmapped!7"}));
}

// A lost connection owes every answer that it was waiting for: each waiting send hears "no connection" once, however
// it was sent, an answered one hears nothing more, and nothing is sent again without being asked.
TEST_F(SFSConnectionFixture, ALostConnectionEndsTheWaitOfEverySendOnceAndSendsNoneAgain) {
    LogIn();
    socket->TakeExtensions();
    lobby->SendExchange(PLAIN, Record("answered"), RecordError("answered"), Value(1));
    socket->PushExtension(PLAIN, WireObject());
    ASSERT_EQ(calls, (std::vector<std::string>{"answered:null"}));
    calls.clear();
    socket->TakeExtensions();

    lobby->SendExchange(QUEUED, Record("queued"), RecordError("queued"), Value(2));
    lobby->SendExchange(EACH_SEND, Record("first"), RecordError("first"), Value(3));
    lobby->SendExchange(EACH_SEND, Record("second"), RecordError("second"), Value(4));
    lobby->SendExchange(DELAYED_MANY, Record("batched"), RecordError("batched"), Value(5));
    lobby->SendOnly(DELAYED, Value(6));
    EXPECT_EQ(SentNumbers(socket->TakeExtensions()), (std::vector<int32_t>{2, 3, 4})) << "the batch has not left";
    socket->PushExtension(EACH_SEND, WireObject());
    ASSERT_EQ(calls, (std::vector<std::string>{"first:3"}));
    calls.clear();

    socket->Drop();
    EXPECT_TRUE(calls.empty()) << "not within the loss, whose handling decides first where the game goes";
    world.frame();
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"batched!7", "queued!7", "second!7"}));
    calls.clear();
    FramesFor(1000);
    EXPECT_TRUE(calls.empty()) << "each hears it once";
    EXPECT_TRUE(socket->TakeExtensions().empty()) << "the batch does not leave after the loss";

    const Ref<SFSLobbyConnection> fresh = ConnectionController::GetInstance()->pPersistentConnection;
    ASSERT_NE(fresh, lobby);
    fresh->SendExchange(EACH_SEND, Record("while down"), RecordError("while down"), Value(7));
    world.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"while down!7"})) << "the connection in its place is not logged in";
}

// A request that keeps each send's callbacks fails them oldest first, and after a new login only the new sends wait.
TEST_F(SFSConnectionFixture, TheWaitsOfTheQueueEndWithTheConnectionAndANewLoginStartsEmpty) {
    LogIn();
    socket->TakeExtensions();
    lobby->SendExchange(EACH_SEND, Record("a"), RecordError("a"), Value(1));
    lobby->SendExchange(EACH_SEND, Record("b"), RecordError("b"), Value(2));
    lobby->DisposeConnection();
    world.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a!7", "b!7"})) << "oldest first";
    calls.clear();
    socket->TakeExtensions();
    LogIn();
    socket->TakeExtensions();
    lobby->SendExchange(EACH_SEND, Record("c"), RecordError("c"), Value(3));
    socket->PushExtension(EACH_SEND, WireObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"c:3"})) << "the new connection's first reply is its own send's";
    calls.clear();
    lobby->DisposeConnection();
    world.frame();
    EXPECT_TRUE(calls.empty());
}

// The socket is up before the login: the server closes a connection whose first request comes before its login,
// so whatever is asked then (a scene being prepared while the game reconnects) is dropped, and holds no place in
// the queue after it.
TEST_F(SFSConnectionFixture, RequestsAskedWhileTheLoginIsUnderWayAreDroppedNotSent) {
    lobby->ConnectToLobby("ann", "de", "token", "p-ann", nullptr, nullptr);
    socket->Accept();
    ASSERT_TRUE(lobby->IsConnectedToServer());
    EXPECT_FALSE(lobby->IsLoggedIn());
    lobby->SendExchange(PLAIN, Record("plain"), RecordError("plain"), Value(1));
    lobby->SendExchange(QUEUED, Record("queued"), RecordError("queued"), Value(2));
    lobby->SendExchange(DELAYED, Record("delayed"), RecordError("delayed"), Value(3));
    for (int i = 0; i < 20; ++i) {
        world.frame();
    }
    EXPECT_TRUE(socket->TakeExtensions().empty());

    WireObject ok;
    ok.putInt("id", 3);
    socket->Push(WireMessageKind::LoginOk, ok);
    std::vector<WireObject> sent = socket->TakeExtensions();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getText("c"), "jv") << "the handshake's own request only";
    WireObject time;
    time.putLong("t", 1'700'000'000'000);
    socket->PushExtension("jv", time);
    ASSERT_TRUE(lobby->IsLoggedIn());
    lobby->SendExchange(QUEUED, Record("queued"), nullptr, Value(4));
    EXPECT_EQ(SentNumbers(socket->TakeExtensions()), (std::vector<int32_t>{4}));
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"delayed!7", "plain!7", "queued!7"})) << "each heard that it failed";
}

TEST_F(SFSConnectionFixture, ALoginWithoutASuccessCallbackStillConnectsAndAnAbandonedOneDoesNot) {
    LogIn(1'700'000'000'000, false);
    lobby->SendExchange(PLAIN, Record("after"), nullptr, Value(1));
    EXPECT_EQ(SentNumbers(socket->TakeExtensions()), (std::vector<int32_t>{1}));

    lobby->DisposeConnection();
    lobby->ConnectToLobby("ann", "de", "token", "p-ann", nullptr, nullptr);
    lobby->RemoveConnectionCallback();  // the caller gave up
    socket->Accept();
    WireObject ok;
    ok.putInt("id", 3);
    socket->Push(WireMessageKind::LoginOk, ok);
    socket->TakeExtensions();
    WireObject time;
    time.putLong("t", 1'700'000'000'000);
    socket->PushExtension("jv", time);
    EXPECT_FALSE(lobby->IsConnectedToServer());
}

TEST_F(SFSConnectionFixture, ARoomRequestWithoutARoomIsDroppedAndLeavesNothingForTheNextSend) {
    LogIn();
    socket->TakeExtensions();
    lobby->SendExchange(ROOM, Record("room"), RecordError("room"), Value(5));
    EXPECT_TRUE(socket->TakeExtensions().empty());
    EXPECT_TRUE(lobby->pExtensionReceiveHandler->registered(ROOM).empty()) << "a dropped request is not registered";
    world.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"room!7"})) << "and its caller hears that it failed";
    calls.clear();
    WireObject room;
    room.putInt("id", 9);
    room.putText("n", "room-9");
    socket->Push(WireMessageKind::RoomJoin, room);
    lobby->SendExchange(ROOM, Record("room"), nullptr, Value());
    std::vector<WireObject> sent = socket->TakeExtensions();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getInt("r"), 9);
    EXPECT_FALSE(sent[0].getObject("p").containsKey("n")) << "the dropped send's parameters do not leak";
}

// An invitation tells the game of each invited friend while it is filled, so also when it is then dropped for want of
// a joined room; before the login it is not even filled.
TEST_F(SFSConnectionFixture, AnInvitationWithoutAJoinedRoomIsToldButNotSentAndBeforeTheLoginNeither) {
    int32_t told = 0;
    const GameAction::Observer counter = [&told](const Ref<GameAction>&, const Value&) {
        ++told;
    };
    GameAction::INVITE_FRIEND_TO_GAME->Register(counter);
    lobby->SendOnly(SFSCommand::INVITE_TO_GAME, Value::MakeList({"p-bob", "p-cleo"}));
    EXPECT_EQ(told, 0);
    LogIn();
    lobby->SendOnly(SFSCommand::INVITE_TO_GAME, Value::MakeList({"p-bob", "p-cleo"}));
    GameAction::INVITE_FRIEND_TO_GAME->Unregister(counter);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(socket->TakeExtensions().empty());
}

TEST_F(SFSConnectionFixture, EnqueueableRequestsLeaveOneAtATimeAlsoAfterAnErrorReturn) {
    LogIn();
    socket->TakeExtensions();
    lobby->SendExchange(QUEUED, Record("q"), RecordError("q"), Value(1));
    lobby->SendExchange(QUEUED, Record("q"), RecordError("q"), Value(2));
    lobby->SendExchange(QUEUED, Record("q"), RecordError("q"), Value(3));
    EXPECT_EQ(SentNumbers(socket->TakeExtensions()), (std::vector<int32_t>{1}));
    WireObject error;
    error.putInt("cd", 3);
    error.putText("cmd", QUEUED);
    socket->PushExtension("rec", error);
    EXPECT_EQ(calls, (std::vector<std::string>{"q!3"})) << "a \"rec\" reaches the error callback";
    // A cached exchange is re-armed by every send: the waiting requests carry the latest fill.
    std::vector<WireObject> second = socket->TakeExtensions();
    ASSERT_EQ(second.size(), 1U);
    socket->PushExtension(QUEUED, WireObject());
    EXPECT_EQ(socket->TakeExtensions().size(), 1U);
    socket->PushExtension(QUEUED, WireObject());
    EXPECT_TRUE(socket->TakeExtensions().empty());
}

TEST_F(SFSConnectionFixture, DelayedSendsLeaveTogether150MsAfterTheLatest) {
    LogIn();
    socket->TakeExtensions();
    constexpr double STEP_MS = 10;
    for (int n = 1; n <= 3; ++n) {
        lobby->SendOnly(DELAYED, Value(n));
        lobby->SendOnly(DELAYED_MANY, Value(10 * n));
        for (int i = 0; i < (n < 3 ? 10 : 14); ++i) {
            world.frame(STEP_MS);
        }
        EXPECT_TRUE(socket->TakeExtensions().empty()) << "after send " << n;
    }
    world.frame(STEP_MS);
    std::vector<WireObject> batch = socket->TakeExtensions();
    // One request for the cached command with the latest fill; each multiple-instance send leaves, in order.
    EXPECT_EQ(SentNumbers(batch), (std::vector<int32_t>{3, 10, 20, 30}));
    EXPECT_EQ(batch[0].getText("c"), DELAYED);
}

TEST_F(SFSConnectionFixture, KeepAliveEveryMinuteWithTheDeviceClock) {
    LogIn();
    socket->TakeExtensions();
    Clock::SetWallMs(1'800'000'000'000);
    for (int i = 0; i < 59; ++i) {
        world.frame(1000);
    }
    EXPECT_TRUE(socket->TakeExtensions().empty());
    // The frame whose clock completes the minute since the login sends it.
    world.frame(1000);
    std::vector<WireObject> sent = socket->TakeExtensions();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getText("c"), "ka");
    EXPECT_EQ(sent[0].getInt("r"), -1);
    EXPECT_EQ(sent[0].getObject("p").get("s").type(), WireType::Long);
    EXPECT_EQ(sent[0].getObject("p").getLong("s"), 1'800'000'000'000);
}

TEST_F(SFSConnectionFixture, TheServerClockRunsOnTheFrameClockFromTheJvReply) {
    Clock::SetWallMs(1'000);
    EXPECT_EQ(lobby->GetServerUtcTime(), 1'000) << "before any login it is the device clock";
    LogIn(5'000'000);
    world.frame(1000);
    EXPECT_NEAR(lobby->GetServerUtcTime(), 5'001'000, 20);
    // A loss disposes the connection but leaves its clock; the fresh one in its place has the device clock until
    // its own "jv" reply.
    socket->Drop();
    EXPECT_NEAR(lobby->GetServerUtcTime(), 5'001'000, 20);
    const Ref<SFSLobbyConnection> fresh = ConnectionController::GetInstance()->pPersistentConnection;
    ASSERT_TRUE(fresh);
    ASSERT_NE(fresh, lobby);
    EXPECT_EQ(fresh->GetServerUtcTime(), 1'000);
}

TEST_F(SFSConnectionFixture, RepliesWaitWhileTheApplicationIsInactiveAndKeepTheirOrder) {
    LogIn();
    socket->TakeExtensions();
    std::vector<int32_t> order;
    class NumberReceiver final : public BaseReceiver {
    public:
        NumberReceiver(std::vector<int32_t>& order) : BaseReceiver("tn"), mOrder(order) {}
        void Apply(const std::string&, const WireObject& params) override { mOrder.push_back(params.getInt("n")); }

    private:
        std::vector<int32_t>& mOrder;
    };
    lobby->pExtensionReceiveHandler->Register("tn", New<NumberReceiver>(order));
    auto push = [this](int32_t n) {
        WireObject params;
        params.putInt("n", n);
        socket->PushExtension("tn", params);
    };
    ApplicationStateHandler::app->isActivated = false;
    push(1);
    push(2);
    world.frame();
    EXPECT_TRUE(order.empty());
    ApplicationStateHandler::app->isActivated = true;
    push(3);  // before the readiness callback has run
    ASSERT_TRUE(world.frameUntil([&order] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(SFSConnectionFixture, AKickEndsTheSessionWithoutReconnecting) {
    LogIn();
    WireObject notice;
    notice.putText("rs", "KICK");
    socket->Push(WireMessageKind::Disconnect, notice);
    socket->Drop();
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    EXPECT_FALSE(controller->hasBeenDisconnected()) << "no reconnection is set up";
    EXPECT_NE(controller->pPersistentConnection, lobby) << "a fresh lobby connection takes its place";
    EXPECT_EQ(lobby->pLastDisconnectReason, "kick");
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::UserNotConnected);
    world.frameUntil([] { return SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_LOGIN; });
    EXPECT_EQ(SceneManager::GetInstance()->currentScene(), SceneManager::SCENE_ID_LOGIN);
    UserSessionHelper::pError->Reset();
}

TEST_F(SFSConnectionFixture, AnUnknownLossInAReadySceneStaysAndMarksTheSession) {
    LogIn();
    socket->Drop();
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    EXPECT_TRUE(controller->hasBeenDisconnected());
    EXPECT_EQ(lobby->pLastDisconnectReason, "unknown");
    EXPECT_EQ(SceneManager::GetInstance()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
}

// Where a loss leads is the kind of its reason: a quiet loss in a ready scene keeps the scene and reconnects later,
// "kick" and "ban" end at the login scene, and every other reason, the empty one among them, at the automatic login.
TEST_F(SFSConnectionFixture, EachKindOfLossLeadsWhereItsReasonSays) {
    struct Case {
        const char* what;
        std::optional<std::string> reason;  // none: the server takes the own user out of its room
        std::string stored;
        int32_t scene;
        bool reconnects;
    };
    const Case cases[] = {
        {"idle", std::string("IDLE"), "idle", SceneManager::SCENE_ID_TEST_EMPTY, true},
        {"own exit", std::nullopt, "unknown", SceneManager::SCENE_ID_TEST_EMPTY, true},
        {"ban", std::string("Ban"), "ban", SceneManager::SCENE_ID_LOGIN, false},
        {"unlisted", std::string("cheating"), "cheating", SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV, false},
        {"empty", std::string(""), "", SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV, false},
    };
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenes->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        ASSERT_TRUE(world.frameUntil(
            [&] { return scenes->currentScene() == SceneManager::SCENE_ID_TEST_EMPTY && scenes->IsSceneReady(); }));
        ConnectionController::ResetInstance();
        socket = New<ScriptedServerSocket>();
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SendModeCommandMap>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        LogIn();
        if (c.reason) {
            WireObject notice;
            notice.putText("rs", *c.reason);
            socket->Push(WireMessageKind::Disconnect, notice);
            socket->Drop();
        } else {
            WireObject exit;
            exit.putInt("u", lobby->ownID());
            exit.putInt("r", 1);
            socket->Push(WireMessageKind::UserExitRoom, exit);
        }
        EXPECT_EQ(lobby->pLastDisconnectReason, c.stored);
        EXPECT_EQ(ConnectionController::GetInstance()->hasBeenDisconnected(), c.reconnects);
        if (c.scene != SceneManager::SCENE_ID_TEST_EMPTY) {
            EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::UserNotConnected);
            world.frameUntil([&] { return scenes->currentScene() == c.scene; });
        }
        EXPECT_EQ(scenes->currentScene(), c.scene);
        UserSessionHelper::pError->Reset();
    }
}

// The server's "dwr" ends the session by itself: every connection goes before the notice of its reason, so the
// socket that closes after it starts no reconnection.
TEST_F(SFSConnectionFixture, ADisconnectionWithAReasonDropsEveryConnectionBeforeTheSocketCloses) {
    LogIn();
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    getGameConnection(CHAT_ROOM_MODE);
    WireObject notice;
    notice.putInt(DisconnectWithReasonReceive::KEY_REASON, KTZClientDisconnectionReason::CUSTOM_MULTIPLE_LOGIN);
    socket->PushExtension("dwr", notice);
    EXPECT_NE(controller->pPersistentConnection, lobby);
    EXPECT_FALSE(controller->ConnectionForGameModeExists(CHAT_ROOM_MODE));
    EXPECT_FALSE(PopupManager::GetInstance()->IsAvailable()) << "the notice is on its way";
    socket->Drop();
    FramesFor(500);
    EXPECT_FALSE(controller->hasBeenDisconnected());
    EXPECT_FALSE(controller->isReconnecting());
    EXPECT_EQ(SceneManager::GetInstance()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
    PopupManager::GetInstance()->RemoveAll(true);
}

/// Stands in for the automatic login, which would log in by itself.
class AutoLoginStandInScene final : public BaseScene {
public:
    using BaseScene::BaseScene;
    std::string sceneName() const override { return "AutoLoginStandInScene"; }
};

// A kick-out that would lead to the automatic login leads to the login scene when the automatic login is where the
// player already is.
TEST_F(SFSConnectionFixture, AKickOutDuringTheAutomaticLoginEndsAtTheLogin) {
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->RegisterScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV, "AutoLoginStandInScene",
                          [](const Value& params) -> Ref<BaseScene> { return New<AutoLoginStandInScene>(params); });
    scenes->ChangeScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
    ASSERT_TRUE(world.frameUntil([&] {
        return scenes->currentScene() == SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV && scenes->IsSceneReady();
    }));
    LogIn();
    WireObject notice;
    notice.putText("rs", "cheating");
    socket->Push(WireMessageKind::Disconnect, notice);
    socket->Drop();
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::UserNotConnected);
    world.frameUntil([&] { return scenes->currentScene() == SceneManager::SCENE_ID_LOGIN; });
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_LOGIN);
    UserSessionHelper::pError->Reset();
}

// A quiet loss keeps the scene only when there is a ready one to keep: during a scene change it ends at the login.
TEST_F(SFSConnectionFixture, AQuietLossWhileTheSceneIsBeingPreparedEndsAtTheLogin) {
    LogIn();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    ASSERT_FALSE(scenes->IsSceneReady());
    socket->Drop();
    EXPECT_EQ(lobby->pLastDisconnectReason, "unknown");
    EXPECT_FALSE(ConnectionController::GetInstance()->hasBeenDisconnected());
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::UserNotConnected);
    world.frameUntil([&] { return scenes->currentScene() == SceneManager::SCENE_ID_LOGIN; });
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_LOGIN);
    UserSessionHelper::pError->Reset();
}

/// The mine with nothing of its preparation but the step that asks its room to let the player in.
class MineEnteringItsRoom final : public MiningScene {
public:
    using MiningScene::MiningScene;

protected:
    void OnPreInitialization() override { AddEnterBattleProcess(); }
};

// A loss while a scene asks its room to let the player in leads where the loss chose. The entry's failure, which comes
// on the next frame, belongs to a scene that is being left: it neither turns the change to the lobby nor restarts it.
TEST_F(SFSConnectionFixture, AQuietLossDuringARoomEntryEndsAtTheLoginAndTheEntrysFailureChangesNothing) {
    LogIn();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->RegisterScene(SceneManager::SCENE_ID_MINING_SCENE, "MiningScene",
                          [](const Value& params) -> Ref<BaseScene> { return New<MineEnteringItsRoom>(params); });
    scenes->ChangeScene(SceneManager::SCENE_ID_MINING_SCENE);
    ASSERT_TRUE(world.frameUntil([&] {
        const Ref<BaseScene>& mine = scenes->scenePrepared();
        return mine && mine->pInitializationProcessQueue &&
               mine->pInitializationProcessQueue->currentMessage() ==
                   LoadingMessageConstants::KT_LOADING_STEP_ENTERING_BATTLE;
    })) << "the mine asks its room";
    socket->Drop();
    ASSERT_EQ(scenes->targetScene(), SceneManager::SCENE_ID_LOGIN);
    std::vector<int32_t> targets;
    world.frameUntil([&] {
        if (targets.empty() || targets.back() != scenes->targetScene()) {
            targets.push_back(scenes->targetScene());
        }
        return scenes->currentScene() == SceneManager::SCENE_ID_LOGIN;
    });
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_LOGIN);
    EXPECT_EQ(targets, std::vector<int32_t>{SceneManager::SCENE_ID_LOGIN}) << "the entry's failure chose the lobby";
    UserSessionHelper::pError->Reset();
}

/// The world editor with nothing of its preparation, interface or world but the room of its descriptor, which the
/// session keeps as the preparation's join leaves it: once it stands, it asks that room to let the player in, as the
/// editor does once its world stands.
class WorldEditorEnteringItsRoom final : public ArenaCreatorScene {
public:
    using ArenaCreatorScene::ArenaCreatorScene;

protected:
    void OnPreInitialization() override {
        UserSessionHelper::pGame->pLevel->pAggregate =
            As<GameInstanceAggregate>(pParams.get(PARAM_AGGREGATE).asObject());
    }
    void OnInitUI() override {}
    void OnInitialized() override { enterRoom(); }
};

// The world editor asks its room to let the player in once the scene is ready, where a quiet loss keeps the scene and
// reconnects: the entry's failure for want of a connection (here the room's is down already, as a loss leaves it,
// and then the lobby's goes) leaves the player in the editor, not sent to the lobby.
TEST_F(SFSConnectionFixture, AQuietLossDuringTheWorldEditorsRoomEntryKeepsThePlayerInTheEditor) {
    constexpr int32_t COOP_MODE = 2;
    LogIn();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->RegisterScene(
        SceneManager::SCENE_ID_ARENA_CREATOR, "ArenaCreatorScene",
        [](const Value& params) -> Ref<BaseScene> { return New<WorldEditorEnteringItsRoom>(params); });
    auto room = New<GameInstanceAggregate>();
    room->Setup(std::string("coop-1"), 5, 1, std::string("de"), COOP_MODE);
    ASSERT_TRUE(room->HasRoomInformation());
    Value params = Value::MakeMap();
    params.set(GameScene::PARAM_AGGREGATE, Value(Ref<Object>(room)));
    scenes->ChangeScene(SceneManager::SCENE_ID_ARENA_CREATOR, params);
    ASSERT_TRUE(world.frameUntil([&] {
        return scenes->currentScene() == SceneManager::SCENE_ID_ARENA_CREATOR && scenes->IsSceneReady();
    })) << "the world editor stands";
    socket->Drop();
    std::vector<int32_t> targets;
    for (int32_t frame = 0; frame < ConnectionWorld::SCENE_READY_FRAMES; ++frame) {
        world.frame();
        if (targets.empty() || targets.back() != scenes->targetScene()) {
            targets.push_back(scenes->targetScene());
        }
    }
    EXPECT_EQ(targets, std::vector<int32_t>{SceneManager::SCENE_ID_ARENA_CREATOR}) << "the entry's failure chose";
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_ARENA_CREATOR);
    UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
    UserSessionHelper::pError->Reset();
}

// The room-entry step hands a failure to its caller only while it lasts: once its queue has gone, with the scene that
// made it, a lost connection's failure of the step's request reaches nobody.
TEST_F(SFSConnectionFixture, ARoomEntryStepTellsItsFailureOnlyWhileItsQueueLasts) {
    int32_t keptFailed = 0;
    int32_t disposedFailed = 0;
    const auto stepOf = [this](int32_t& failures) {
        auto queue = New<ProcessQueue>(true);
        queue->Register(New<ProcessCommandCall>(LoadingMessageConstants::KT_LOADING_STEP_ENTERING_BATTLE, lobby,
                                                SFSCommand::ENTER_GAME,
                                                ExchangeErrorCallback([&failures](const Ref<ServerError>& error) {
                                                    EXPECT_EQ(error, ServerError::UserNotConnected);
                                                    ++failures;
                                                })));
        queue->Start();
        return queue;
    };
    const Ref<ProcessQueue> kept = stepOf(keptFailed);
    stepOf(disposedFailed)->Dispose();
    FramesFor(test::SceneWorld::FRAME_MS * 3);
    EXPECT_EQ(keptFailed, 1) << "not connected: the request fails on the next frame";
    EXPECT_EQ(disposedFailed, 0) << "a disposed step's caller hears nothing";
    kept->Dispose();
}

/// A scene that plays the lobby's mode and nothing else.
class LobbyModeTestScene final : public BaseScene {
public:
    using BaseScene::BaseScene;
    static constexpr int32_t SCENE_ID = 100;
    std::string sceneName() const override { return "LobbyModeTestScene"; }
    int32_t gameMode() const override { return 1; }
};

// Quick play asks the lobby for a room of the mode (saying whether it comes from the lobby), then for the world of
// the room's level (-1 when the reply names none); a failure on the way reaches the caller once.
TEST_F(SFSConnectionFixture, AQuickPlayAsksForARoomThenItsWorldAndAFailureReachesTheCallerOnce) {
    struct Case {
        int32_t scene;
        bool fromLobby;
    };
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->RegisterScene(LobbyModeTestScene::SCENE_ID, "LobbyModeTestScene",
                          [](const Value& params) -> Ref<BaseScene> { return New<LobbyModeTestScene>(params); });
    ServiceManager::pLevelService = New<LevelService>();
    LogIn();
    for (const Case& c : {Case{LobbyModeTestScene::SCENE_ID, true}, Case{SceneManager::SCENE_ID_TEST_EMPTY, false}}) {
        SCOPED_TRACE(c.scene);
        scenes->ChangeScene(c.scene);
        ASSERT_TRUE(world.frameUntil([&] { return scenes->currentScene() == c.scene && scenes->IsSceneReady(); }));
        socket->TakeExtensions();
        int32_t failures = 0;
        New<GameModeQuickPlayFlow>(0, true, Callback<void()>([&failures] { ++failures; }));
        std::vector<WireObject> asked = socket->TakeExtensions();
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].getText("c"), "gbq");
        EXPECT_EQ(asked[0].getObject("p").getInt("g"), 0);
        EXPECT_FALSE(asked[0].getObject("p").getBool("p")) << "a public room";
        EXPECT_EQ(asked[0].getObject("p").getBool("fn"), c.fromLobby);

        WireObject room;
        room.putText("host", "127.0.0.1");
        room.putText("uuid", "room-1");
        socket->PushExtension("gbq", room);
        std::vector<WireObject> level = socket->TakeExtensions();
        ASSERT_EQ(level.size(), 1U);
        EXPECT_EQ(level[0].getText("c"), "js");
        EXPECT_EQ(level[0].getObject("p").getInt("d"), -1) << "a reply without a level";

        WireObject refused;
        refused.putInt("cd", ServerError::GameNotFound->value);
        refused.putText("cmd", "js");
        test::RecordLoggedLines logged;
        socket->PushExtension("rec", refused);
        socket->PushExtension("rec", refused);
        EXPECT_EQ(failures, 1);
        const std::string why = "quick play of game mode 0: reading the room's world failed: error " +
                                std::to_string(ServerError::GameNotFound->value);
        EXPECT_EQ(logged.containing(why).size(), 1U) << "the log tells which step failed and its code";
    }
    ServiceManager::pLevelService = nullptr;
}

// A join can end without a word to its joiner: when the lobby is down as the game login fails, or when a logout
// drops the connections under it. The mine's quick play then goes with its joiner, which nothing waits on any more.
// (The other modes' quick play holds its joiner alike; its join starts only once the world's blob has come.)
TEST_F(SFSConnectionFixture, AMineQuickPlayWhoseJoinIsDroppedLeavesNothingBehind) {
    static constexpr int32_t MINING_MODE = 8;
    ServiceManager::pLevelService = New<LevelService>();
    LogIn();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    ASSERT_TRUE(world.frameUntil([&] { return scenes->IsSceneReady(); }));
    socket->TakeExtensions();
    Weak<MiningModeQuickPlayFlow> quickPlay = New<MiningModeQuickPlayFlow>(MINING_MODE, true);
    WireObject room;
    room.putText("host", "127.0.0.1");
    room.putText("uuid", "mine-1");
    socket->PushExtension("gbq", room);
    const std::vector<WireObject> asked = socket->TakeExtensions();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().getText("c"), "hj") << "the join did not start";
    ASSERT_FALSE(quickPlay.expired());

    ConnectionController::GetInstance()->DisposeAll();
    for (int32_t frame = 0; frame < ConnectionWorld::SCENE_READY_FRAMES; ++frame) {
        world.frame();
    }
    EXPECT_TRUE(quickPlay.expired()) << "the quick play and its joiner hold each other for ever";
    ServiceManager::pLevelService = nullptr;
}

// The controller's table of map classes, seen through what each mode's connection can send and receive: battle
// shots only in battle rooms, the co-editing push only in co-building rooms, the parkour and mining pushes only in
// theirs, and every untabled mode (the team battle, the lobby's room) takes the common map.
TEST_F(SFSConnectionFixture, EachGameModeGetsTheCommandMapOfItsFamily) {
    struct Case {
        int32_t mode;
        bool shots;
        bool coEditing;
        bool parkour;
        bool mining;
        const char* postRound;
        bool deathmatchSnapshot;
    };
    const Case cases[] = {
        {0, true, false, false, false, "BattlePostRoundDataExchange", true},
        {1, false, false, false, false, "GamePostRoundDataExchange", false},
        {2, false, true, false, false, "GamePostRoundDataExchange", false},
        {4, false, false, true, false, "GamePostRoundDataExchange", false},
        {5, false, false, false, false, "GamePostRoundDataExchange", false},
        {7, false, false, true, false, "GamePostRoundDataExchange", false},
        {8, false, false, false, true, "BattlePostRoundDataExchange", true},
        {10, false, false, false, false, "GamePostRoundDataExchange", false},
    };
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Ref<SFSGameConnection> connection = controller->GetOrCreateConnectionFor(c.mode);
        EXPECT_EQ(static_cast<bool>(connection->GetExtension("prf")), c.shots);
        EXPECT_EQ(static_cast<bool>(connection->RegisterGameEventReceive("mws", nullptr)), c.shots);
        EXPECT_TRUE(connection->GetExtension("sea")) << "every room sends co-editing steps";
        EXPECT_EQ(static_cast<bool>(connection->RegisterGameEventReceive("sea", nullptr)), c.coEditing);
        EXPECT_EQ(static_cast<bool>(connection->RegisterGameEventReceive("psc", nullptr)), c.parkour);
        EXPECT_EQ(static_cast<bool>(connection->RegisterGameEventReceive("amp", nullptr)), c.mining);
        EXPECT_EQ(connection->GetExtension("gprd")->ToString(), c.postRound);
        EXPECT_EQ(
            static_cast<bool>(As<DeathmatchInitialReceive>(connection->RegisterGameEventReceive("ouib", nullptr))),
            c.deathmatchSnapshot);
        EXPECT_FALSE(connection->GetExtension("gbq")) << "no lobby request on a room";
    }
    EXPECT_NE(controller->GetOrCreateConnectionFor(4)->GetExtension("es"),
              controller->GetOrCreateConnectionFor(7)->GetExtension("es"))
        << "two modes of one family share neither map nor requests";
    EXPECT_EQ(lobby->GetExtension("cit")->ToString(), "CraftItemExchange");
    EXPECT_EQ(controller->GetOrCreateConnectionFor(3)->GetExtension("cit")->ToString(), "CraftTemporaryItemExchange");
    EXPECT_FALSE(lobby->GetExtension("es"));
}

// The accessors never make a connection they are not asked to make: a mode without one gets the shared placeholder,
// which knows no command; a connection that exists but is not connected is no ready one.
TEST_F(SFSConnectionFixture, TheAccessorsHandOutThePlaceholderAndMakeOnlyWhatTheyAreAskedFor) {
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    const int32_t mode = BaseScene::current()->gameMode();
    const Ref<SFSGameConnection> placeholder = activeGameConnection();
    EXPECT_EQ(placeholder, ConnectionController::FAKE_SFS_CONNECTION);
    EXPECT_FALSE(controller->ConnectionForGameModeExists(mode));
    EXPECT_FALSE(placeholder->GetExtension("es"));
    EXPECT_FALSE(placeholder->RegisterGameEventReceive("uvm", nullptr));
    EXPECT_EQ(controller->GetConnectionFor(CHAT_ROOM_MODE), placeholder);
    EXPECT_FALSE(controller->ConnectionForGameModeExists(CHAT_ROOM_MODE));

    const Ref<SFSGameConnection> made = getGameConnection(mode);
    EXPECT_NE(made, placeholder);
    EXPECT_EQ(activeGameConnection(), made);
    EXPECT_TRUE(controller->ConnectionForGameModeExists(mode));
    EXPECT_FALSE(isGameConnectionReady()) << "made, never connected";

    int32_t changes = 0;
    const Callback<void()> counted([&changes] { ++changes; });
    controller->pGameConnectionChanged->add(counted);
    disconnectGameConnections();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(controller->ConnectionForGameModeExists(mode));
    disconnectGameConnections();
    EXPECT_EQ(changes, 2) << "told also when there was nothing to close";
    controller->DisposeGameConnection(mode);
    EXPECT_EQ(changes, 2) << "a mode without a connection changes nothing";
    controller->pGameConnectionChanged->remove(counted);
}

TEST_F(SFSConnectionFixture, FiveIdleMinutesDropTheConnectionsAndInputResetsTheCount) {
    LogIn();
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    for (int i = 0; i < 200; ++i) {
        world.frame(1000);
    }
    controller->OnInputEvent();
    for (int i = 0; i < 299; ++i) {
        world.frame(1000);
    }
    EXPECT_TRUE(lobby->IsConnectedToServer()) << "299 idle seconds do nothing";
    for (int i = 0; i < 3 && lobby->IsConnectedToServer(); ++i) {
        world.frame(1000);
    }
    EXPECT_FALSE(lobby->IsConnectedToServer());
    EXPECT_NE(controller->pPersistentConnection, lobby);
    EXPECT_EQ(controller->idleTime(), 0);
}

// Idle seconds count only while the lobby is up; going to the background leaves a minute.
TEST_F(SFSConnectionFixture, IdleTimeStandsStillWithoutTheLobbyAndTheBackgroundLeavesAMinute) {
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    for (int i = 0; i < 400; ++i) {
        world.frame(1000);
    }
    EXPECT_EQ(controller->idleTime(), 0) << "the lobby is not connected";
    LogIn();
    controller->StartDelayedDispose();
    EXPECT_EQ(controller->GetAFKTime(), 60000);
    for (int i = 0; i < 55; ++i) {
        world.frame(1000);
    }
    EXPECT_TRUE(lobby->IsConnectedToServer());
    EXPECT_LE(controller->GetAFKTime(), 5000);
    controller->StopDelayedDispose();
    EXPECT_EQ(controller->GetAFKTime(), ConnectionController::CLIENT_AFK_TIMEOUT);
    EXPECT_TRUE(lobby->IsConnectedToServer());
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(SFSConnectionFixture, AReconnectionRunWhileEverythingIsUpPassesQuicklyOverEveryStep) {
    LogIn();
    GameModels::pUser->IsInitialized = true;
    SFSConfig::LoadFromObject(Value::MakeMap({{"platforms", Value::MakeMap()}, {"regions", Value::MakeMap()}}));
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    controller->DeactivateTemporary(ConnectionController::LOCK_NONE);
    EXPECT_TRUE(controller->hasBeenDisconnected());
    controller->DeactivateTemporary(ConnectionController::LOCK_IDLE_NOTICE);
    controller->Reactivate(ConnectionController::LOCK_NO_INTERNET);
    EXPECT_FALSE(controller->isReconnecting()) << "the idle notice's bit still holds it";
    controller->Reactivate(ConnectionController::LOCK_IDLE_NOTICE);
    ASSERT_TRUE(controller->isReconnecting());
    // The platform step waits 500 ms of frame time; nothing else has work to do.
    ASSERT_TRUE(world.frameUntil([&controller] { return !controller->isReconnecting(); }));
    EXPECT_TRUE(lobby->IsConnectedToServer());
    EXPECT_EQ(controller->pPersistentConnection, lobby) << "the lobby was not logged in again";
    EXPECT_EQ(controller->lockState(), 0);
}

// A step that finds the network gone neither finishes nor fails: the run is called off, and the whole queue runs
// again once the network is back.
TEST_F(SFSConnectionFixture, ARunThatFindsTheNetworkGoneWaitsForItAndRunsAgainWhole) {
    LogIn();
    GameModels::pUser->IsInitialized = true;
    SFSConfig::LoadFromObject(Value::MakeMap({{"platforms", Value::MakeMap()}, {"regions", Value::MakeMap()}}));
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    ASSERT_TRUE(network);
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    controller->DeactivateTemporary(ConnectionController::LOCK_NONE);
    controller->Reactivate(ConnectionController::LOCK_NONE);
    ASSERT_TRUE(controller->isReconnecting());
    network->available = false;  // before the platform step's 500 ms are up
    FramesFor(1000);
    EXPECT_FALSE(controller->isReconnecting()) << "called off";
    FramesFor(1000);
    EXPECT_FALSE(controller->isReconnecting()) << "nothing starts while the network is away";

    network->available = true;
    network->connection_changed->dispatch(true);
    ASSERT_TRUE(controller->isReconnecting()) << "the whole queue again";
    ASSERT_TRUE(world.frameUntil([&controller] { return !controller->isReconnecting(); }));
    EXPECT_EQ(controller->pPersistentConnection, lobby);
    EXPECT_TRUE(lobby->IsConnectedToServer());
    network->connection_changed->dispatch(true);
    EXPECT_FALSE(controller->isReconnecting()) << "the wait ended with the run";
}

TEST_F(SFSConnectionFixture, AReconnectionWithoutAPlayerModelFailsAndLeavesTheLobbyConnected) {
    LogIn();
    GameModels::pUser->IsInitialized = false;
    SFSConfig::LoadFromObject(Value::MakeMap({{"platforms", Value::MakeMap()}, {"regions", Value::MakeMap()}}));
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    controller->DeactivateTemporary(ConnectionController::LOCK_NONE);
    controller->Reactivate(ConnectionController::LOCK_NONE);
    ASSERT_TRUE(world.frameUntil([&controller] { return !controller->isReconnecting(); }));
    // A failure with the lobby up moves the player to the lobby scene.
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    world.frameUntil([&scenes] { return scenes->currentScene() == SceneManager::SCENE_ID_LOBBY; });
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_LOBBY);

    // One that fails in the lobby leaves the player there: no new change of scene.
    ASSERT_TRUE(world.frameUntil([&scenes] { return scenes->IsSceneReady(); }, 10000));
    const Ref<BaseScene> lobbyScene = BaseScene::current();
    controller->DeactivateTemporary(ConnectionController::LOCK_NONE);
    controller->Reactivate(ConnectionController::LOCK_NONE);
    ASSERT_TRUE(world.frameUntil([&controller] { return !controller->isReconnecting(); }));
    FramesFor(200);
    EXPECT_TRUE(scenes->IsSceneReady());
    EXPECT_EQ(BaseScene::current(), lobbyScene);
}

TEST_F(SFSConnectionFixture, AReconnectionThatFailsOnTheWayToTheLoginSceneLetsThePlayerGoThere) {
    LogIn();
    GameModels::pUser->IsInitialized = false;
    SFSConfig::LoadFromObject(Value::MakeMap({{"platforms", Value::MakeMap()}, {"regions", Value::MakeMap()}}));
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    controller->DeactivateTemporary(ConnectionController::LOCK_NONE);
    controller->Reactivate(ConnectionController::LOCK_NONE);
    ASSERT_TRUE(controller->isReconnecting());
    // The logout's yes, while the reconnection runs; its platform step fails in the change's first frames.
    scenes->ChangeScene(SceneManager::SCENE_ID_LOGIN);
    world.frame(1000);
    ASSERT_TRUE(world.frameUntil([&controller] { return !controller->isReconnecting(); }));
    EXPECT_EQ(scenes->targetScene(), SceneManager::SCENE_ID_LOGIN) << "the failure turned the game to the lobby";
    world.frameUntil([&scenes] { return scenes->IsSceneReady(); });
    EXPECT_EQ(scenes->currentScene(), SceneManager::SCENE_ID_LOGIN);
}

TEST_F(SFSConnectionFixture, NoReconnectionStartsOnTheWayToTheLoginScene) {
    LogIn();
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    controller->DeactivateTemporary(ConnectionController::LOCK_NONE);
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
    world.frame();
    controller->Reactivate(ConnectionController::LOCK_NONE);
    EXPECT_FALSE(controller->isReconnecting());
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

using test::LocalTimeMs;

TEST_F(SFSConnectionFixture, TheDailyResetIsOneOClockOfTheDayAfterTheServerTime) {
    constexpr double HOUR_MS = 3'600'000;
    lobby->SetServertime(LocalTimeMs(2026, 3, 10, 23, 30));
    EXPECT_EQ(lobby->GetServerLocalNextMidnightTime() - lobby->GetServerUtcTime(), 1.5 * HOUR_MS);
    lobby->SetServertime(LocalTimeMs(2026, 3, 10, 0, 30));
    EXPECT_EQ(lobby->GetServerLocalNextMidnightTime() - lobby->GetServerUtcTime(), 24.5 * HOUR_MS)
        << "00:30 waits for 01:00 of the next day, not for half an hour";
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(SFSConnectionFixture, TheLobbyLoginObjectCarriesTheCommonAndLobbyKeys) {
    struct Case {
        std::optional<std::string> actualCountry;
        const char* expected;
    };
    const Case cases[] = {{std::nullopt, "N/A"}, {std::string(""), "N/A"}, {std::string("de"), "DE"}};
    for (const Case& c : cases) {
        CountryConfig::pActualCountry = c.actualCountry;
        auto socket = New<test::ScriptedServerSocket>();
        auto connection = New<SFSLobbyConnection>(socket);
        connection->Initialize(New<SendModeCommandMap>());
        ConnectionController::GetInstance()->pPersistentConnection = connection;
        connection->ConnectToLobby("ann", "de", "token", "p-ann", nullptr, nullptr);
        socket->Accept();
        WireMessage login;
        bool found = false;
        for (const WireMessage& message : socket->TakeAll()) {
            if (message.kind == WireMessageKind::Login) {
                login = message;
                found = true;
            }
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(login.body.getText("z"), "Tessaloom");
        EXPECT_EQ(login.body.getText("un"), "ann_de-DE_persistent");
        EXPECT_EQ(login.body.getText("pw"), "");
        const WireObject& object = login.body.getObject("p");
        std::vector<std::string> keys;
        for (const auto& [key, value] : object) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"pid", "sre", "ntk", "unc", "gv", "os"}));
        EXPECT_EQ(object.getText("unc"), c.expected);
        connection->DisposeConnection();
    }
    CountryConfig::pActualCountry.reset();
}

TEST_F(SFSConnectionFixture, LoginRefusalsEndInTheirErrors) {
    struct Case {
        const char* name;
        bool reply;  // a login reply carrying "r" instead of a login error
        int32_t code;
        Ref<ServerError> expected;
    };
    const Case cases[] = {
        {"name change", false, 10007, ServerError::ForceNameChangeUnHandled},
        {"any other code", false, 3, ServerError::ZoneLoginFailed},
        {"a reply with r", true, 0, ServerError::ZoneLoginFailed},
        {"no game account, and none could be made", false, 40, ServerError::ZoneLoginFailed},
    };
    for (const Case& c : cases) {
        auto socket = New<test::ScriptedServerSocket>();
        auto connection = New<SFSLobbyConnection>(socket);
        connection->Initialize(New<SendModeCommandMap>());
        ConnectionController::GetInstance()->pPersistentConnection = connection;
        Ref<ServerError> failure;
        connection->ConnectToLobby(
            "ann", "de", "token", "p-ann", nullptr,
            Callback<void(const Ref<ServerError>&)>([&failure](const Ref<ServerError>& error) { failure = error; }));
        socket->Accept();
        WireObject body;
        if (c.reply) {
            WireObject data;
            data.putInt("r", 1);
            body.putObject("p", data);
            socket->Push(WireMessageKind::LoginOk, body);
        } else {
            body.putInt("cd", c.code);
            socket->Push(WireMessageKind::LoginError, body);
        }
        // The account creation starts 100 ms of frame time after the refusal.
        for (int i = 0; i < 10 && !failure; ++i) {
            world.frame();
        }
        EXPECT_EQ(failure, c.expected) << c.name;
        connection->DisposeConnection();
    }
}

// A game room's handshake first asks the lobby which host serves the room ("hj"). That question is timed with the
// rest of the handshake: one that is lost, with a lobby that drops it or the connection that it went out on, fails
// the join once, as any other failed join, instead of leaving the player waiting for good.
// A connection disposed while its handshake waits to make the player's game account ends that handshake for good:
// no account is asked for, nothing starts again and the abandoned handshake reports nothing.
TEST_F(SFSConnectionFixture, AConnectionDisposedWhileItsAccountWaitsToBeMadeEndsTheHandshakeQuietly) {
    Ref<ServerError> failure;
    bool connected = false;
    lobby->ConnectToLobby(
        "ann", "de", "token", "p-ann", Callback<void()>([&connected] { connected = true; }),
        Callback<void(const Ref<ServerError>&)>([&failure](const Ref<ServerError>& error) { failure = error; }));
    socket->Accept();
    WireObject refusal;
    refusal.putInt("cd", 40);
    socket->Push(WireMessageKind::LoginError, refusal);
    socket->connectedPort = 0;
    lobby->DisposeConnection();
    FramesFor(500);
    EXPECT_FALSE(failure);
    EXPECT_FALSE(connected);
    EXPECT_EQ(socket->connectedPort, 0) << "no second connection was started";
}

TEST_F(SFSConnectionFixture, ARoomHostQuestionThatIsNeverAnsweredFailsTheJoinOnceByTheTimeOut) {
    LogIn();
    socket->TakeExtensions();
    JoinAChatRoom();
    const std::vector<WireObject> sent = socket->TakeExtensions();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].getText("c"), SFSCommand::PLAY_GAME);

    FramesFor(BaseSmartfoxConnection::LOGIN_TIMEOUT - 1000);
    EXPECT_TRUE(joinFailures.empty()) << "the question has its time";
    FramesFor(2000);
    ASSERT_EQ(joinFailures.size(), 1U);
    EXPECT_EQ(joinFailures[0], ServerError::LoginFailed);

    WireObject late;
    late.putText("host", "127.0.0.1");
    late.putText("uuid", "room-1");
    socket->PushExtension(SFSCommand::PLAY_GAME, late);
    FramesFor(1000);
    EXPECT_EQ(joinFailures.size(), 1U) << "a late answer changes nothing";
    EXPECT_FALSE(getGameConnection(CHAT_ROOM_MODE)->IsConnectedToServer()) << "nor is the room connected after it";
    EXPECT_TRUE(lobby->IsLoggedIn());
}

// A lobby still logging in drops what it is asked (see above): a join then fails at once, and the lobby's own
// login goes on.
TEST_F(SFSConnectionFixture, AJoinStartedWhileTheLobbyIsStillLoggingInFailsAtOnceWithoutAsking) {
    lobby->ConnectToLobby("ann", "de", "token", "p-ann", nullptr, nullptr);
    socket->Accept();
    ASSERT_FALSE(lobby->IsLoggedIn());
    JoinAChatRoom();
    FramesFor(100);
    EXPECT_TRUE(socket->TakeExtensions().empty());
    ASSERT_EQ(joinFailures.size(), 1U);
    EXPECT_EQ(joinFailures[0], ServerError::UserNotConnected);
    EXPECT_TRUE(lobby->IsConnectedToServer());
}

}  // namespace
}  // namespace tl
