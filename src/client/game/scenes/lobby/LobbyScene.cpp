#include "client/game/scenes/lobby/LobbyScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

LobbyScene::LobbyScene(Value params) : BaseScene(std::move(params)) {}

Ref<LobbyScene> LobbyScene::current() {
    return As<LobbyScene>(BaseScene::current());
}

void LobbyScene::OnPreInitialization() {
    NotBuiltYet("the lobby");
}

}  // namespace tl
