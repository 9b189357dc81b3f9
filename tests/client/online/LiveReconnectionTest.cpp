/*
 * Cuts or ends live connections to the multiplayer server and checks whether the client comes
 * back. The client connects through a CuttableRelay, whose connection count shows how often it
 * dialled, while the other players act as separate wire clients and report what the server tells
 * them. A cut room socket must lead to one rejoin with the lobby kept; a login of the same account
 * elsewhere must end the session for good. The relay has to be announced before the login, and the
 * client's connections have to go before the relay does.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CuttableRelay.h"
#include "LiveRoomFixture.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameJoinerFlow.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"

namespace tl {
namespace {

using test::CHAT_ROOM_MODE;
using test::CuttableRelay;
using test::WireTestClient;
using Effect = GameInitialReceiveEntityEffectData;

// Longer than frameUntil's default of 3000 ms, because this wait spans the whole reconnection, up
// to a room connection that is ready again.
constexpr int RECONNECTION_WAIT_MS = 8000;

// The size check does not stop the test, so an empty list returns -1 instead of reading a first
// element that is not there.
int32_t OnlyUserId(const WireMessage& push) {
    const WireValue::Array& users = push.body.getObject("p").getArray("users");
    EXPECT_EQ(users.size(), 1U);
    return users.empty() ? -1 : users.at(0).asObject().getInt("id");
}

/// The client reaches the real multiplayer server through a relay that can cut its sockets.
struct LiveReconnectionFixture : test::LiveRoomFixture {
    std::unique_ptr<CuttableRelay> relay;

    void SetUp() override {
        LiveRoomFixture::SetUp();
        // Created only now because it needs the server's port. Its own port is announced before
        // LogInToLobby, so that the lobby and room connections both pass through it.
        relay = std::make_unique<CuttableRelay>(server->port());
        world.announcePort(relay->port());
        GameModels::pUser->IsInitialized = true;
        SFSConfig::LoadFromObject(Value::MakeMap({{"platforms", Value::MakeMap()}, {"regions", Value::MakeMap()}}));
        const Ref<SceneManager>& scenes = SceneManager::GetInstance();
        scenes->RegisterScene(SceneManager::SCENE_ID_CHAT_SCENE, "ChatRoomTestScene", &test::MakeChatRoomTestScene);
        scenes->ChangeScene(SceneManager::SCENE_ID_CHAT_SCENE);
        ASSERT_TRUE(
            world.frameUntil([] { return GameScene::current() && SceneManager::GetInstance()->IsSceneReady(); }));
    }

    void TearDown() override {
        // The order matters: the client drops its connections first, then the relay closes its
        // links and joins its thread, and the server's fixture goes last.
        ConnectionController::ResetInstance();
        UserSessionHelper::pGame->pLevel->pAggregate = nullptr;
        relay.reset();
        LiveRoomFixture::TearDown();
    }

    /// Joins and enters the chat room as the play scenes do.
    bool JoinChatRoom() {
        auto room = New<GameInstanceAggregate>();
        room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
        bool completed = false;
        bool failed = false;
        auto flow = New<GameJoinerFlow>(room, nullptr, Callback<void()>([&completed] { completed = true; }),
                                        Callback<void()>([&failed] { failed = true; }));
        flow->Start();
        world.frameUntil([&] { return completed || failed; });
        // The callbacks write to this function's locals, so the flow is disposed before they go
        // out of scope, also after a time-out, which returns false.
        flow->Dispose();
        return completed;
    }
};

TEST_F(LiveReconnectionFixture, ACutRoomSocketRunsTheReconnectionAndRejoinsTheRoomOnce) {
    ASSERT_TRUE(LogInToLobby());
    ASSERT_TRUE(JoinChatRoom());
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = SecondPlayer(bobLobby);
    bob->SendExtension("ir", WireObject(), 1);
    std::optional<WireMessage> seen = bob->Expect(WireMessageKind::Extension, "ouib");
    ASSERT_TRUE(seen);
    const int32_t annBefore = OnlyUserId(*seen);
    // Bob is connected by now and not counted, so the wire clients bypass the relay and the count
    // covers the game's own sockets alone.
    ASSERT_EQ(relay->connectionCount(), 2U) << "the lobby and the room";
    // What the lost room handed out for the round and the session does not outlive it; the rest stays.
    const Ref<UserModel>& ann = GameModels::pUser;
    ann->Inventory->AddItem("round_key", 1, InventoryModel::TYPE_SESSION);
    ann->Inventory->AddItem("kept_hat", 1, InventoryModel::TYPE_PERMANENT);
    // Two effects that differ only in their session flag, so the one left after the loss shows
    // which kind was removed.
    for (const bool session : {true, false}) {
        ann->UserEffects->Values->push_back(New<Effect>(nullptr, session, 0, Effect::EFFECT_TYPE_ROBOT, 7));
    }

    // The newest link is the room's, since the lobby connected first. The relay keeps the server's
    // side open, so the departure Bob sees further down is not caused by a closed socket.
    relay->CutNewest();
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    // The loss has to be seen first: until the client notices it, the old connection may still
    // count as ready and the next wait could end at once.
    ASSERT_TRUE(world.frameUntil([&] { return controller->hasBeenDisconnected(); }));
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer()) << "the lobby was not cut";
    ASSERT_TRUE(world.frameUntil(
        [&] { return !controller->isReconnecting() && controller->IsGameConnectionReady(CHAT_ROOM_MODE); },
        RECONNECTION_WAIT_MS));
    EXPECT_EQ(relay->connectionCount(), 3U) << "one new room connection, and the lobby kept";
    EXPECT_EQ(controller->lockState(), 0);
    EXPECT_FALSE(ann->Inventory->HasKey("round_key"));
    EXPECT_TRUE(ann->Inventory->HasKey("kept_hat"));
    ASSERT_EQ(ann->UserEffects->Values->size(), 1U);
    EXPECT_FALSE(ann->UserEffects->Values->front()->pSessionEffect);

    // Bob sees the old Ann go and the new one come, once; the server's room holds each player once.
    std::optional<WireMessage> left = bob->Expect(WireMessageKind::Extension, "dn");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->body.getObject("p").getInt("id"), annBefore);
    std::optional<WireMessage> back = bob->Expect(WireMessageKind::Extension, "ej");
    ASSERT_TRUE(back);
    const int32_t annAfter = OnlyUserId(*back);
    EXPECT_EQ(annAfter, getGameConnection(CHAT_ROOM_MODE)->ownID());
    // The server gives the returning player a new id, so nothing stored under the old one can be
    // used after a reconnection.
    EXPECT_NE(annAfter, annBefore);

    std::unique_ptr<WireTestClient> cleoLobby;
    std::unique_ptr<WireTestClient> cleo = OtherPlayer(cleoLobby, "p-cleo", 9);
    cleo->SendExtension("ir", WireObject(), 1);
    std::optional<WireMessage> snapshot = cleo->Expect(WireMessageKind::Extension, "ouib");
    ASSERT_TRUE(snapshot);
    std::vector<int32_t> actors;
    for (const WireValue& user : snapshot->body.getObject("p").getArray("users")) {
        actors.push_back(user.asObject().getInt("aid"));
    }
    // Sorted because the test does not depend on the order of the snapshot. Cleo's own actor 9 is
    // not listed, and an old Ann left in the room would appear as a second 7.
    std::sort(actors.begin(), actors.end());
    EXPECT_EQ(actors, (std::vector<int32_t>{7, 8})) << "Ann and Bob, each once";
}

TEST_F(LiveReconnectionFixture, AKickFromTheServerEndsTheSessionWithoutReconnecting) {
    ASSERT_TRUE(LogInToLobby());
    ASSERT_TRUE(JoinChatRoom());
    ASSERT_EQ(relay->connectionCount(), 2U);

    // The same account logs in from somewhere else: the server ends this session.
    std::unique_ptr<WireTestClient> elsewhereLobby;
    // The same profile and actor as the player that ConnectionWorld signs in, which is what makes
    // the server end the first session.
    std::unique_ptr<WireTestClient> elsewhere = OtherPlayer(elsewhereLobby, "p-ann", 7);
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    ASSERT_TRUE(world.frameUntil([] { return !persistentConnection()->IsConnectedToServer(); }));
    // Further frames give a reconnection the chance to start before its absence is checked.
    for (int i = 0; i < 120; ++i) {
        world.frame();
    }
    EXPECT_FALSE(controller->hasBeenDisconnected()) << "no reconnection is set up";
    EXPECT_FALSE(controller->isReconnecting());
    EXPECT_FALSE(persistentConnection()->IsConnectedToServer());
    EXPECT_EQ(relay->connectionCount(), 2U) << "nothing connected again";
    // An answer on the new lobby connection shows that the server ended only the older session.
    elsewhereLobby->SendExtension("jv", WireObject());
    EXPECT_TRUE(elsewhereLobby->Expect(WireMessageKind::Extension, "jv").has_value()) << "the new session stays";
    UserSessionHelper::pError->Reset();
}

}  // namespace
}  // namespace tl
