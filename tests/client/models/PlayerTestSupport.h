#pragma once

#include "base/Value.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"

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
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", nullptr, nullptr);
        socket->Accept();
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
    CatalogsModel::pVipProductsCatalog->LoadFromObject(products, std::nullopt);
}

/// Makes the player a VIP of the regular tier for an hour; the lobby must be up.
inline void MakeVip(const Ref<UserModel>& user) {
    LoadVipGroups({{"regular_vip", ""}});
    user->Vip->Setup(std::string("VIP"), 3600);
}

}  // namespace tl::test
