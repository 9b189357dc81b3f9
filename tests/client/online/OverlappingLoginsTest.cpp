// Two parts of the game log the lobby in at once: the reconnection's lobby step, and a room join (the lobby scene's,
// as it starts while the game reconnects) that finds the lobby down and restores it itself. Whichever begins first,
// every caller hears how the login ends, and the reconnection moves on only once the lobby takes requests.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "ConnectionTestSupport.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/http/ClientHttpFixture.h"
#include "client/online/GameJoiner.h"
#include "client/online/controller/ConnectionProcesses.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/ProcessQueue.h"

namespace tl {
namespace {

using test::ScriptedServerSocket;

constexpr int32_t CHAT_ROOM_MODE = 3;
constexpr int32_t OWN_USER_ID = 3;
constexpr int64_t SERVER_TIME = 1'700'000'000'000;

struct OverlappingLoginsFixture : ::testing::Test {
    test::ConnectionWorld world;
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby = New<SFSLobbyConnection>(socket);
    // The distributor's answer: the lobby's node.
    test::ScriptedServer http{[](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"publicHost": "127.0.0.1"})", "application/json");
    }};
    std::vector<Ref<ServerError>> joinFailures;

    void SetUp() override {
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        Result<Value> regions = ParseJson(fmt::format(
            R"({{"platforms": {{}}, "regions": {{"eu": {{"url": "{}", "countries": ["de"]}}}}}})", http.base()));
        ASSERT_TRUE(regions && SFSConfig::LoadFromObject(regions.value()));
    }

    void TearDown() override { SFSConfig::Clean(); }

    /// A join of a chat room, as a play scene's; it reports its failures in `joinFailures`.
    void JoinAChatRoom() {
        auto room = New<GameInstanceAggregate>();
        room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
        New<GameJoiner>(room, nullptr, nullptr,
                        Callback<void(const Ref<ServerError>&)>(
                            [this](const Ref<ServerError>& error) { joinFailures.push_back(error); }));
    }

    /// Frames until the lobby's socket is asked to connect once more.
    bool UntilTheLobbyConnects(const Ref<ProcessQueue>& queue) {
        socket->connectedPort = 0;
        return world.frameUntil([&] {
            queue->Update(DeltaTime::pLastTime, test::SceneWorld::FRAME_MS);
            return socket->connectedPort != 0;
        });
    }

    /// The server takes the connection and the login, and answers the handshake's "jv".
    void TheServerLogsTheLobbyIn() {
        socket->Accept();
        TheServerTakesTheLogin();
    }

    /// The server takes the login sent on an accepted connection, and answers the handshake's "jv".
    void TheServerTakesTheLogin() {
        WireObject ok;
        ok.putInt("id", OWN_USER_ID);
        socket->Push(WireMessageKind::LoginOk, ok);
        WireObject time;
        time.putLong("t", SERVER_TIME);
        socket->PushExtension("jv", time);
    }

    /// The token that the last login sent carried.
    std::string LastLoginToken() {
        std::string token;
        for (const WireMessage& message : socket->TakeAll()) {
            if (message.kind == WireMessageKind::Login) {
                token = message.body.getObject("p").getText("ntk");
            }
        }
        return token;
    }
};

TEST_F(OverlappingLoginsFixture, ALoginBegunAgainWhileOneIsUnderWayEndsForBothCallers) {
    struct Case {
        const char* name;
        bool refused;
    };
    for (const Case& c : {Case{"logged in", false}, Case{"refused", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        const auto success = [&heard](std::string who) {
            return Callback<void()>([&heard, who] { heard.push_back(who + " in"); });
        };
        const auto error = [&heard](std::string who) {
            return Callback<void(const Ref<ServerError>&)>([&heard, who](const Ref<ServerError>& failure) {
                heard.push_back(who + " refused " + std::to_string(failure->value));
            });
        };
        lobby->ConnectToLobby("ann", "de", "old-token", "p-ann", success("first"), error("first"));
        socket->Accept();
        ASSERT_TRUE(lobby->isLoggingIn());
        lobby->ConnectToLobby("ann", "de", "new-token", "p-ann", success("second"), error("second"));
        socket->Accept();
        EXPECT_EQ(LastLoginToken(), "new-token") << "the login goes on with the latest credentials";
        if (c.refused) {
            WireObject refusal;
            refusal.putInt("cd", 3);
            socket->Push(WireMessageKind::LoginError, refusal);
        } else {
            TheServerTakesTheLogin();
        }
        const std::string refusedCode = std::to_string(ServerError::ZoneLoginFailed->value);
        const std::vector<std::string> expected =
            c.refused ? std::vector<std::string>{"first refused " + refusedCode, "second refused " + refusedCode}
                      : std::vector<std::string>{"first in", "second in"};
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(lobby->isLoggingIn());
        EXPECT_EQ(lobby->IsLoggedIn(), !c.refused);
        lobby->DisposeConnection();
    }
}

// The lobby scene that the player reaches while the game reconnects joins its room at once; with the lobby down the
// join logs the lobby in itself. The reconnection's lobby step must end, so that its room step joins the room again.
TEST_F(OverlappingLoginsFixture, TheReconnectionsLobbyStepEndsOnceTheLobbyTakesRequestsWhicheverLoginBeganFirst) {
    for (const bool joinFirst : {false, true}) {
        SCOPED_TRACE(joinFirst ? "the room join's login first" : "the reconnection's login first");
        int32_t finished = 0;
        int32_t failed = 0;
        bool loggedInWhenFinished = false;
        auto queue = New<ProcessQueue>();
        queue->Register(New<ConnectionProcessPersistent>(nullptr, nullptr, Callback<void()>([&failed] { ++failed; })));
        const auto startTheStep = [&] {
            queue->Start(Callback<void()>([&] {
                ++finished;
                loggedInWhenFinished = lobby->IsLoggedIn();
            }));
        };
        if (joinFirst) {
            JoinAChatRoom();
            ASSERT_TRUE(UntilTheLobbyConnects(queue)) << "the join restores the lobby";
            socket->Accept();
            ASSERT_TRUE(lobby->IsConnectedToServer() && !lobby->IsLoggedIn()) << "its socket is up, its login not";
            startTheStep();
            EXPECT_EQ(finished, 0) << "a lobby still logging in drops the room step's join";
            ASSERT_TRUE(UntilTheLobbyConnects(queue)) << "the step logs in anew";
        } else {
            startTheStep();
            ASSERT_TRUE(UntilTheLobbyConnects(queue)) << "the step logs in";
            JoinAChatRoom();
            ASSERT_TRUE(UntilTheLobbyConnects(queue)) << "the join finds the lobby down and logs it in anew";
        }
        TheServerLogsTheLobbyIn();
        world.frameUntil([&] {
            queue->Update(DeltaTime::pLastTime, test::SceneWorld::FRAME_MS);
            return finished > 0 && !joinFailures.empty();
        });
        EXPECT_EQ(finished, 1) << "the reconnection goes on to the room";
        EXPECT_TRUE(loggedInWhenFinished);
        EXPECT_EQ(failed, 0);
        // The join itself fails once the lobby is back, as a join that restored the lobby does: the room step
        // that follows joins again.
        ASSERT_EQ(joinFailures.size(), 1U);
        EXPECT_EQ(joinFailures[0], ServerError::UserNotConnected);
        queue->Dispose();
        joinFailures.clear();
        lobby->DisposeConnection();
        ConnectionController::GetInstance()->DisposeGameConnections();
    }
}

}  // namespace
}  // namespace tl
