#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "backend/core/AccessTokens.h"
#include "backend/lobby/LobbyService.h"
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/ChatRoomPeer.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "backend/multiplayer/WireTestClient.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "base/Json.h"
#include "client/game/components/rosters/GameRemoteRobotController.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameJoinerFlow.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "platform/Clock.h"
#include "platform/PlatformIo.h"

namespace tl::test {

inline constexpr int32_t CHAT_ROOM_MODE = 3;
inline constexpr int32_t ANN_ACTOR_ID = 7;
inline constexpr int32_t BOB_ACTOR_ID = 8;
inline constexpr const char* COUNTRY_LIST = "ca:0;us:1;gb:2;de:3";

/// A room of players in its own world: the own robot driven on a meadow, the roster of robots that the room
/// announces, and the command handler that applies the room's pushes.
class RoomTestScene final : public GameScene {
public:
    explicit RoomTestScene(Value params) : GameScene(std::move(params)) {}

    std::string sceneName() const override { return "RoomTestScene"; }
    int32_t gameMode() const override { return CHAT_ROOM_MODE; }
    static Ref<RoomTestScene> current() { return As<RoomTestScene>(GameScene::current()); }

protected:
    void InitScene3D() override {
        pArena->Init(UserSessionHelper::pGame->pLevel->pSelectedLevel);
        pKorvaneView->addChild(pArena);
        pArena->pChunkManager->OnContext3DReady();
        pRemoteRobotController = New<GameRemoteRobotController>(Ref<GameScene>(this));
        pInputScheme = New<InputSchemeBattleDesktop>();
        pInputScheme->Initialize(pMainUserRobot);
        pInputScheme->Activate();
        pMainUserRobot->Init(RobotRecord(ANN_ACTOR_ID));
        pMainUserRobot->pGameModeData = Participant(-1, ANN_ACTOR_ID);
        SpawnRobotOnCenterVoxel();
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
        AddCameraBehaviors();
        pCommandHandler = New<GameCommandHandler>(Ref<GameScene>(this));
    }
    bool CanReconnect() const override { return true; }
};

/// A social item of the game's catalogue, which is loaded on first use.
inline Ref<ZozozaVadmCatalogItemValueObject> SocialItem(int32_t uniqueId) {
    static const bool loaded = [] {
        std::ifstream in("content/catalogues/zozozaVadms.json");
        std::stringstream text;
        text << in.rdbuf();
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
        return true;
    }();
    EXPECT_TRUE(loaded);
    return As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(uniqueId));
}

inline Ref<BaseScene> MakeRoomTestScene(const Value& params) {
    return New<RoomTestScene>(params);
}

/// The backend's lobby and multiplayer server on a free loopback port, the client as start-up leaves it with an
/// off-screen GPU, and other players spoken for by the test over their own sockets.
struct LobbyNetFixture : ::testing::Test {
    PlaySceneWorld world;
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tl-lobbynet-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    backend::AccessTokens tokens;
    backend::CatalogPrices prices;
    std::unique_ptr<backend::LobbyStore> store;
    std::unique_ptr<backend::LobbyService> lobby;
    std::unique_ptr<backend::MultiplayerServer> server;
    Ref<KeyValueCollection> savedCountryList;
    Ref<ServerError> failure;

    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        std::filesystem::create_directories(dataDir);
        std::string error;
        ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
        ASSERT_TRUE(prices.LoadBundle(
            backend::test::CatalogueBundleOf({{"gameParameters", Value::MakeMap({{"countryList", COUNTRY_LIST}})}})));
        store = std::make_unique<backend::LobbyStore>();
        ASSERT_TRUE(store->Open(dataDir, error)) << error;
        lobby = std::make_unique<backend::LobbyService>(*store, prices, [] { return Clock::WallMs(); });
        ASSERT_TRUE(lobby->CreateAccount(Claims("p-ann", ANN_ACTOR_ID), "Ann", "de"));
        ASSERT_TRUE(lobby->CreateAccount(Claims("p-bob", BOB_ACTOR_ID), "Bob", "de"));
        backend::MultiplayerSettings settings;
        settings.lobby = lobby.get();
        server = std::make_unique<backend::MultiplayerServer>(settings, tokens);
        ASSERT_TRUE(server->Open(error)) << error;
        server->Start();
        StartClient();
    }

    void TearDown() override {
        betweenFrames = nullptr;
        if (mFlow) {
            mFlow->Dispose();
        }
        if (Ref<BaseScene> scene = BaseScene::current()) {
            scene->Dispose();
        }
        ConnectionController::ResetInstance();
        if (server) {
            server->Stop();
        }
        if (savedCountryList) {
            CatalogsModel::pGameParameters->pCountryList = savedCountryList;
        }
        GameModels::pUser = nullptr;
        ServiceManager::pConfigService = nullptr;
        ServiceManager::pDistributorService = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    backend::AccessClaims Claims(const std::string& profileId, int32_t actorId) {
        backend::AccessClaims claims;
        claims.profileId = profileId;
        claims.actorId = actorId;
        claims.expiresAtMs = Clock::WallMs() + 3'600'000;
        return claims;
    }

    std::string Token(const std::string& profileId, int32_t actorId) {
        return tokens.Issue(Claims(profileId, actorId));
    }

    void StartClient() {
        ConnectionController::ResetInstance();
        UserContentParser::Initialize();
        ServiceManager::pConfigService = New<ConfigService>();
        ServiceManager::pDistributorService = New<DistributorService>();
        auto node = New<ServerInfo>();
        node->pHost = "127.0.0.1";
        ServiceManager::pDistributorService->pServerInfo = node;
        ServiceManager::pConfigService->ApplyConfigData(
            "{\"configs\":{\"multiplayer_port\":" + std::to_string(server->port()) + "}}");
        GameModels::Create();
        GameModels::pUser->UserName = "Ann";
        GameModels::pUser->Country = "de";
        GameModels::pUser->ActorId = ANN_ACTOR_ID;
        GameModels::pUser->Halvane->ProfileId = "p-ann";
        GameModels::pUser->Halvane->AccessToken = Token("p-ann", ANN_ACTOR_ID);
        savedCountryList = CatalogsModel::pGameParameters->pCountryList;
        CatalogsModel::pGameParameters->pCountryList = KeyValueCollection::CreateFromString(COUNTRY_LIST);
    }

    /// Frames, with the sockets polled, until `done`, or until `ms` have passed both on the game's stepped clock and
    /// on the machine's: what waits on the game's time (a tween, a time-out) gets its frames however slowly a busy
    /// machine draws them, and what waits on the server gets its time however fast the frames go.
    template <class Predicate>
    bool frameUntil(Predicate done, int ms = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        const double gameDeadline = Clock::ProcessMs() + ms;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline && Clock::ProcessMs() > gameDeadline) {
                return false;
            }
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    /// One frame with the sockets polled first, then `betweenFrames`.
    void frame() {
        PollPlatformIo();
        world.frame();
        if (betweenFrames) {
            betweenFrames();
        }
    }

    /// Runs after every frame that the fixture draws, also those inside `EnterRoom`, where a push that the room
    /// would send between two frames goes: a test's eye on each frame, however many a busy machine needs.
    std::function<void()> betweenFrames;

    /// The lobby login, the room's scene on a meadow (or the given world), and the join flow that starts the
    /// handler and enters.
    Ref<RoomTestScene> EnterRoom(Ref<UserArenaValueObject> level = nullptr) {
        bool connected = false;
        persistentConnection()->ConnectToLobby(
            "Ann", "de", GameModels::pUser->Halvane->AccessToken, "p-ann",
            Callback<void()>([&connected] { connected = true; }),
            Callback<void(const Ref<ServerError>&)>([this](const Ref<ServerError>& error) { failure = error; }));
        EXPECT_TRUE(frameUntil([&] { return connected || failure; }));
        if (!connected) {
            return nullptr;
        }
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "RoomTestScene", &MakeRoomTestScene);
        Value params = Value::MakeMap();
        params.set(GameScene::PARAM_LEVEL_DATA, Value(Ref<Object>(level ? level : FlatMeadow())));
        manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY, params);
        frameUntil([&] { return manager->IsSceneReady(); });
        auto room = New<GameInstanceAggregate>();
        room->Setup(std::nullopt, 5, 1, std::string("de"), CHAT_ROOM_MODE);
        int completed = 0;
        mFlow = New<GameJoinerFlow>(room, nullptr, Callback<void()>([&completed] { ++completed; }),
                                    Callback<void()>([this] { failure = ServerError::FromServerValue(-1); }));
        mFlow->Start();
        EXPECT_TRUE(frameUntil([&] { return completed > 0 || failure; }));
        return RoomTestScene::current();
    }

    /// Another player in the room, logged in and entered at a packed position; `lobbySocket` keeps the lobby's.
    std::unique_ptr<WireTestClient> Peer(std::unique_ptr<WireTestClient>& lobbySocket, const std::string& profileId,
                                         int32_t actorId, int32_t packedXZ = 0) {
        auto game = JoinChatRoomAs(server->port(), lobbySocket, CHAT_ROOM_MODE, profileId, Token(profileId, actorId),
                                   "Somebody Else");
        WireObject entry;
        entry.putInt("vid", 0);
        entry.putInt("pxz", packedXZ);
        game->SendExtension("ir", entry, 1);
        EXPECT_TRUE(game->Expect(WireMessageKind::Extension, "ir").has_value());
        return game;
    }

    /// A push as the room's server would send it, handed to the receivers of the scene's connection.
    void Push(const std::string& command, const WireObject& params) {
        Ref<SFSGameConnection> connection = getGameConnection(CHAT_ROOM_MODE);
        ASSERT_TRUE(connection && connection->pExtensionReceiveHandler);
        connection->pExtensionReceiveHandler->Apply(command, params);
    }

    Ref<GameJoinerFlow> mFlow;
};

}  // namespace tl::test
