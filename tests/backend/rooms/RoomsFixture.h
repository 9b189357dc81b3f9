#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/core/AccessTokens.h"
#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/multiplayer/WireTestClient.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"

namespace tl::backend::test {

using tl::test::WireTestClient;

/// A multiplayer server with its lobby and store on a free loopback port, and players who sign up, log in and
/// enter one room of the game zone.
struct RoomsFixture : ::testing::Test {
    static constexpr int64_t START_MS = 1'700'000'000'000;
    static constexpr int64_t HOUR_MS = 3'600'000;
    static constexpr int32_t ROOM_LEVEL = 5;
    static constexpr int32_t ROOM_GAME_MODE = 3;

    /// A signed-up player's connections: the lobby's and the room's.
    struct Player {
        AccessClaims claims;
        std::unique_ptr<WireTestClient> lobby;
        std::unique_ptr<WireTestClient> room;
        /// The entry snapshot "ouib" that the room sent before its "ir" reply.
        std::optional<WireObject> snapshot;
        /// The commands of every push that came with the entry, in order, up to its "ir" reply.
        std::vector<std::string> entryPushes;
        /// Their parameters by command, the last of each.
        std::map<std::string, WireObject> entryParams;
    };

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("tl-rooms-" + std::to_string(::getpid()) + "-" + std::to_string(++sSerial));
    /// The clock of the lobby and the rooms, which a test moves on.
    std::shared_ptr<std::atomic<int64_t>> now = std::make_shared<std::atomic<int64_t>>(START_MS);
    AccessTokens tokens;
    LobbyStore store;
    CatalogPrices prices;
    std::unique_ptr<LobbyService> lobby;
    std::unique_ptr<MultiplayerServer> server;
    /// The compiled content whose files the rooms' rules read; none unless a fixture sets it before `SetUp`.
    std::filesystem::path contentDir;
    /// Where the rooms tell invited friends; nobody is told unless a fixture sets it before `SetUp`.
    ISocialOutlet* socialOutlet = nullptr;
    static inline int sSerial = 0;

    void SetUp() override {
        std::filesystem::create_directories(dataDir);
        std::string error;
        ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
        ASSERT_TRUE(store.Open(dataDir, error)) << error;
        auto clock = now;
        lobby = std::make_unique<LobbyService>(store, prices, [clock] { return clock->load(); });
        MultiplayerSettings settings;
        settings.limits.maxFrameBytes = 64 * 1024;
        settings.lobby = lobby.get();
        settings.contentDir = contentDir;
        settings.socialOutlet = socialOutlet;
        server = std::make_unique<MultiplayerServer>(settings, tokens, [clock] { return clock->load(); });
        ASSERT_TRUE(server->Open(error)) << error;
        server->Start();
    }

    void TearDown() override {
        server->Stop();
        server.reset();
        lobby.reset();
        std::filesystem::remove_all(dataDir);
    }

    AccessClaims SignedUp(int32_t actorId, const std::string& profileId) {
        AccessClaims claims;
        claims.actorId = actorId;
        claims.profileId = profileId;
        claims.expiresAtMs = START_MS + HOUR_MS;
        EXPECT_TRUE(lobby->CreateAccount(claims, profileId, "de"));
        return claims;
    }

    /// A pet of the player's, stored as the pet shop stores an adopted one.
    int32_t NewPet(const AccessClaims& owner, const std::string& name) {
        constexpr int32_t PET_GROUP = 6;
        CreationRow pet;
        pet.group = PET_GROUP;
        pet.owner = owner.actorId;
        pet.ownerProfileId = owner.profileId;
        pet.region = "de";
        pet.name = name;
        pet.version = 1;
        pet.createdOn = START_MS;
        pet.modifiedOn = START_MS;
        return store.InsertCreation(pet);
    }

    std::unique_ptr<WireTestClient> LoggedIn(const std::string& zone, const AccessClaims& claims) {
        WireObject loginObject;
        loginObject.putText("pid", claims.profileId);
        loginObject.putText("sre", "de");
        loginObject.putText("ntk", tokens.Issue(claims));
        WireObject body;
        body.putText("z", zone);
        body.putText("un", claims.profileId + "_de-DE_persistent");
        body.putText("pw", "");
        body.putObject("p", loginObject);
        auto client = std::make_unique<WireTestClient>(server->port());
        client->Send(WireMessageKind::Login, body);
        std::optional<WireMessage> reply = client->Next();
        EXPECT_TRUE(reply && reply->kind == WireMessageKind::LoginOk) << claims.profileId;
        return client;
    }

    /// Signs up, reserves through the lobby's "hj", logs in to the room and enters it with "ir", driving the robot
    /// `vehicleId` (none for 0).
    Player Entered(int32_t actorId, const std::string& profileId, int32_t levelId = ROOM_LEVEL,
                   int32_t gameMode = ROOM_GAME_MODE, const std::string& vipTier = "", int32_t vehicleId = 0) {
        Player player;
        player.claims = SignedUp(actorId, profileId);
        player.claims.vipTier = vipTier;
        player.lobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, player.claims);
        WireObject hj;
        hj.putInt("a", levelId);
        hj.putInt("b", gameMode);
        hj.putInt("c", 1);
        hj.putBool("p", false);
        player.lobby->SendExtension("hj", hj);
        EXPECT_TRUE(player.lobby->Expect(WireMessageKind::Extension, "hj").has_value());
        player.room = LoggedIn(MultiplayerWorld::GAME_ZONE, player.claims);
        std::optional<WireMessage> joined = player.room->Expect(WireMessageKind::RoomJoin);
        EXPECT_TRUE(joined.has_value());
        WireObject entry;
        if (vehicleId != 0) {
            entry.putInt("vid", vehicleId);
        }
        player.room->SendExtension("ir", entry, 1);
        while (std::optional<WireMessage> message = player.room->Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command != "ir") {
                player.entryPushes.push_back(command);
                player.entryParams[command] = message->body.getObject("p");
            }
            if (command == "ouib") {
                player.snapshot = message->body.getObject("p");
            }
            if (message->body.getText("c") == "ir") {
                return player;
            }
        }
        ADD_FAILURE() << profileId << " did not enter";
        return player;
    }

    /// How many pushes and replies of each command a player gets before the room falls quiet for `quietMs`.
    static std::map<std::string, int> HeardUntilQuiet(Player& player, int quietMs = 500) {
        std::map<std::string, int> heard;
        while (std::optional<WireMessage> message = player.room->Expect(WireMessageKind::Extension, "", quietMs)) {
            ++heard[message->body.getText("c")];
        }
        return heard;
    }

    /// The parameters of the next push or reply of the command, or none within the wait.
    static std::optional<WireObject> Heard(Player& player, const std::string& command, int waitMs = 1000) {
        std::optional<WireMessage> message = player.room->Expect(WireMessageKind::Extension, command, waitMs);
        if (!message) {
            return std::nullopt;
        }
        return message->body.getObject("p");
    }
};

}  // namespace tl::backend::test
