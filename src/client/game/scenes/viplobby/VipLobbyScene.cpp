#include "client/game/scenes/viplobby/VipLobbyScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

VipLobbyScene::VipLobbyScene(Value params) : BaseScene(std::move(params)) {}

Ref<VipLobbyScene> VipLobbyScene::current() {
    return As<VipLobbyScene>(BaseScene::current());
}

void VipLobbyScene::OnPreInitialization() {
    NotBuiltYet("the VIP lobby");
}

}  // namespace tl
