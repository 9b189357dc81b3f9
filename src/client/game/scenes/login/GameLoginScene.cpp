#include "client/game/scenes/login/GameLoginScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

GameLoginScene::GameLoginScene(Value params) : BaseScene(std::move(params)) {}

Ref<GameLoginScene> GameLoginScene::current() {
    return As<GameLoginScene>(BaseScene::current());
}

void GameLoginScene::OnPreInitialization() {
    NotBuiltYet("the login scene");
}

}  // namespace tl
