#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "base/Value.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/SocialService.h"
#include "client/social/MingleronHandler.h"
#include "platform/Clock.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/PrivateFiles.h"

namespace tl::test {

/// A lobby connection that is up, through a socket that the test plays, for the models that ask whether it is.
/// It brings the client's start-up as far as the connections need it (and a player of its own, which a player
/// made after it replaces).
class ConnectedLobby {
public:
    ConnectedLobby() {
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", Callback<void()>([] {}), nullptr);
        socket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, accepted);
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        socket->TakeExtensions();
    }

    /// Takes the lobby down, as a lost connection does.
    void Drop() { socket->Drop(); }

    ConnectionWorld world;
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
};

/// Loads VIP product groups, each with its effects text ("giftTime:30").
inline void LoadVipGroups(std::initializer_list<std::pair<std::string, std::string>> groups) {
    Value products = Value::MakeMap();
    int index = 0;
    for (const auto& [group, effects] : groups) {
        products.set("product_" + std::to_string(index++),
                     Value::MakeMap({{"Category", Value(group)}, {"Effects", Value(effects)}}));
    }
    // A loaded catalogue takes a new load only once marked, or an earlier test's groups would stay.
    CatalogsModel::pVipProductsCatalog->MarkToRefresh();
    CatalogsModel::pVipProductsCatalog->LoadFromObject(products, std::nullopt);
}

/// Makes the player a VIP of the regular tier for an hour; the lobby must be up.
inline void MakeVip(const Ref<UserModel>& user) {
    LoadVipGroups({{"regular_vip", ""}});
    user->Vip->Setup(std::string("VIP"), 3600);
}

/// The state root as the program makes it, beside an up lobby, a platform client and a private local store,
/// with the device clock at a fixed time.
class PlayerWorld {
public:
    static constexpr int64_t NOW = 1'700'000'000'000;

    PlayerWorld() {
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-models-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        PrivateFiles::SetApplicationRoot(mRoot);
        PrivateFiles::OverrideFreeSpace(int64_t{10'000'000'000});
        LocalStore::ForgetOpened();
        Clock::SetWallMs(NOW);
        platform = New<MingleronHandler>();
        ServiceManager::pSocialService = New<SocialService>(platform);
        GameModels::pUser = nullptr;
        GameModels::Create();
        user = GameModels::pUser;
    }
    ~PlayerWorld() {
        GameModels::pUser = nullptr;
        GameModels::pSocialModel = nullptr;
        GameModels::pTovrinCategorisation = nullptr;
        GameModels::pPermissions = nullptr;
        ServiceManager::pSocialService = nullptr;
        PrivateFiles::OverrideFreeSpace(std::nullopt);
        LocalStore::ForgetOpened();
        std::filesystem::remove_all(mRoot);
    }
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    ConnectedLobby lobby;
    Ref<MingleronHandler> platform;
    Ref<UserModel> user;

private:
    std::filesystem::path mRoot;
};

}  // namespace tl::test
