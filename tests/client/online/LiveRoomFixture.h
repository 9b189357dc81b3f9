#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ConnectionTestSupport.h"
#include "backend/core/AccessTokens.h"
#include "backend/multiplayer/ChatRoomPeer.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "backend/multiplayer/WireTestClient.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/errors/ServerError.h"
#include "platform/Clock.h"

namespace tl::test {

constexpr int64_t TOKEN_LIFETIME_MS = 3'600'000;
constexpr int32_t CHAT_ROOM_MODE = 3;

/// A play scene of the chat room with nothing in it, which rejoins its room after a loss.
class ChatRoomTestScene final : public GameScene {
public:
    using GameScene::GameScene;
    std::string sceneName() const override { return "ChatRoomTestScene"; }
    int32_t gameMode() const override { return CHAT_ROOM_MODE; }

protected:
    bool CanReconnect() const override { return true; }
};

inline Ref<BaseScene> MakeChatRoomTestScene(const Value& params) {
    return New<ChatRoomTestScene>(params);
}

/// The real multiplayer server of the backend on a free loopback port, and the client that logs in to it.
struct LiveRoomFixture : ::testing::Test {
    ConnectionWorld world;
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tl-live-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    backend::AccessTokens tokens;
    std::unique_ptr<backend::MultiplayerServer> server;

    void SetUp() override {
        std::filesystem::create_directories(dataDir);
        std::string error;
        ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
        server = std::make_unique<backend::MultiplayerServer>(backend::MultiplayerSettings{}, tokens);
        ASSERT_TRUE(server->Open(error)) << error;
        server->Start();
        world.announcePort(server->port());
        GameModels::pUser->Halvane->AccessToken = Token("p-ann", 7);
    }

    void TearDown() override {
        ConnectionController::ResetInstance();
        server->Stop();
        std::filesystem::remove_all(dataDir);
    }

    std::string Token(const std::string& profileId, int32_t actorId) {
        backend::AccessClaims claims;
        claims.profileId = profileId;
        claims.actorId = actorId;
        claims.expiresAtMs = Clock::WallMs() + TOKEN_LIFETIME_MS;
        return tokens.Issue(claims);
    }

    bool LogInToLobby() {
        bool connected = false;
        persistentConnection()->ConnectToLobby(
            "ann", "de", GameModels::pUser->Halvane->AccessToken, "p-ann",
            Callback<void()>([&connected] { connected = true; }),
            Callback<void(const Ref<ServerError>&)>([this](const Ref<ServerError>& error) { failure = error; }));
        world.frameUntil([&] { return connected || failure; });
        return connected;
    }

    Ref<ServerError> failure;

    /// Another player, spoken for by the test: the lobby's "hj" for the chat room and the room login.
    std::unique_ptr<WireTestClient> OtherPlayer(std::unique_ptr<WireTestClient>& lobby, const std::string& profileId,
                                                int32_t actorId) {
        return JoinChatRoomAs(server->port(), lobby, CHAT_ROOM_MODE, profileId, Token(profileId, actorId),
                              profileId + "_de-DE_chat");
    }

    /// Bob, in the chat room but not yet entered.
    std::unique_ptr<WireTestClient> SecondPlayer(std::unique_ptr<WireTestClient>& lobby) {
        return OtherPlayer(lobby, "p-bob", 8);
    }
};

}  // namespace tl::test
