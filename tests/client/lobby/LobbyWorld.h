#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Zlib.h"
#include "base/containers/ArrayCollectionProxy.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl::test {

inline constexpr const char* LOBBY_WORLD_FILE = "build/content/assets/worlds/lobby_plaza.world";
inline constexpr const char* LOBBY_WORLD_ID = "arena.lobby_plaza";
inline constexpr const char* PLAYER_NAME = "Pixel";
inline constexpr int32_t LOBBY_FRAMES_TO_READY = 120;

inline Bytes ReadWholeFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The catalogues that the lobby reads beyond a play scene's: the game modes (which name the lobby's world) and
/// the game parameters.
inline void LoadLobbyCatalogues() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    auto load = [](const auto& catalog, const std::string& file) {
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    };
    load(CatalogsModel::pGameModeCatalog, "gameModes.json");
    load(CatalogsModel::pGameParameters, "gameParameters.json");
}

/// The seven characters' robots of the season, loaded under their resource ids as the lobby's preload leaves them.
inline void LoadCharacterRobots() {
    test::LoadRobotCatalogues();
    const Ref<SeasonManager>& seasons = SeasonManager::GetInstance();
    for (const std::string& id :
         {seasons->GetVuzVehicleFile(), seasons->GetVuveVehicleFile(), seasons->GetZudedVehicleFile(),
          seasons->GetHarvaldVehicleFile(), seasons->GetVidorVehicleFile(), seasons->GetViveroVehicleFile(),
          seasons->GetZoriruVehicleFile()}) {
        const std::string path = "build/content/assets/robots/" + id + ".vehicle";
        ResourceManager::GetInstance()
            ->AddDynamicResource(id, std::nullopt, "byte-array")
            ->setContent(Value(ReadWholeFile(path.c_str())));
    }
}

/// A compiled layout of the pack under its resource id, loaded, as the content server hands it over. Its pictures
/// are not registered: images stay empty, so tests see the components but not the art.
inline void RegisterCompiledLayout(const std::string& id, const std::vector<std::string>& dependencies = {}) {
    if (ResourceManager::GetInstance()->GetResource(id)) {
        return;
    }
    const std::string path = "build/content/assets/ui/jsonspritec/" + id + "_sd.jsonC";
    Result<Bytes> inflated = ZlibInflate(ReadWholeFile(path.c_str()));
    ASSERT_TRUE(inflated) << path;
    Amf3ClassTable classes;
    ArrayCollectionProxy::RegisterIn(classes);
    Result<Value> layout = DecodeAmf3(inflated.value(), &classes);
    ASSERT_TRUE(layout) << path;
    // The pack's manifest names a layout's dependencies, as the compiler wrote them.
    const Ref<Resource> resource = ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, "jsonC");
    resource->AppendDependencies(dependencies);
    resource->setContent(layout.value());
}

/// A signed-in player with one robot, the compiled lobby world under its resource id, loaded, as the content
/// server hands it over, and a lobby connection that is up through a socket that the test plays. Nobody answers
/// the room's join unless a test does, so the player drives alone while the join waits.
class LobbyWorld : public PlaySceneWorld {
public:
    LobbyWorld() {
        LoadLobbyCatalogues();
        LoadCharacterRobots();
        ConnectionController::ResetInstance();
        ServiceManager::pConfigService = New<ConfigService>();
        ContentStorage::Initialize();
        ServiceManager::pDistributorService = New<DistributorService>();
        auto node = New<ServerInfo>();
        node->pHost = "127.0.0.1";
        ServiceManager::pDistributorService->pServerInfo = node;
        GameModels::Create();
        const Ref<UserModel>& user = GameModels::pUser;
        user->ActorId = PLAYER_ACTOR_ID;
        user->UserName = PLAYER_NAME;
        user->Country = "ca";
        user->Progression->Level = 7;
        Ref<UserVehicleValueObject> robot = RobotRecord(PLAYER_ACTOR_ID);
        user->Session->Vehicle->setSelected(robot);
        Ref<Resource> resource =
            ResourceManager::GetInstance()->AddDynamicResource(LOBBY_WORLD_ID, std::nullopt, "byte-array");
        resource->setContent(Value(ReadWholeFile(LOBBY_WORLD_FILE)));
        connectLobby();
    }

    /// A compiled layout, for tests of the components built from it (without their pictures).
    void registerLayout(const std::string& id, const std::vector<std::string>& dependencies = {}) {
        mHudLayouts = true;
        RegisterCompiledLayout(id, dependencies);
    }

    /// The lobby HUD's layouts, for tests of its components (without their pictures).
    void registerHudLayouts() {
        mHudLayouts = true;
        for (const char* layout : {"lobby_hud_json_sprite", "jsonsprite.chatlog.chat_log_json_sprite",
                                   "jsonsprite.chatlog.chat_log_item_json_sprite", "notification_icon_json_sprite",
                                   "lobby_currency_hud_json_sprite"}) {
            RegisterCompiledLayout(layout);
        }
    }

    /// The lobby connection, logged in as the player.
    void connectLobby() {
        lobby = New<SFSLobbyConnection>(lobbySocket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby(PLAYER_NAME, "ca", "token", "p-pixel", Callback<void()>([] {}), nullptr);
        lobbySocket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        lobbySocket->Push(WireMessageKind::LoginOk, accepted);
        lobbySocket->TakeExtensions();
    }

    Ref<ScriptedServerSocket> lobbySocket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;

private:
    bool mHudLayouts = false;

public:
    ~LobbyWorld() {
        if (BaseScene::current()) {
            BaseScene::current()->Dispose();
        }
        // Calls that the HUD left for the next frame run while this world's stage still turns, so that the next
        // world's stage gets them.
        frames(2);
        ConnectionController::ResetInstance();
        ContentStorage::Reset();
        if (mHudLayouts) {
            // The other tests of the program build their HUD parts without art.
            ResourceManager::GetInstance()->Reset();
        }
        ServiceManager::pConfigService = nullptr;
        ServiceManager::pDistributorService = nullptr;
        UserSessionHelper::pSession->pFirstTimeInLobby = false;
        UserSessionHelper::pSession->pIsFirstSession = false;
        UserSessionHelper::pSession->pFirstFeatureTry = false;
    }

    /// Changes to the lobby through the scene manager and runs frames until it is ready.
    Ref<LobbyScene> enterLobby() {
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->ChangeScene(SceneManager::SCENE_ID_LOBBY, Value::MakeMap());
        for (int32_t index = 0; index < LOBBY_FRAMES_TO_READY && !manager->IsSceneReady(); ++index) {
            frame();
        }
        return LobbyScene::current();
    }
};

}  // namespace tl::test
