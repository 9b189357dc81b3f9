#include "client/game/scenes/home/HomeScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

HomeScene::HomeScene(Value params) : BaseScene(std::move(params)) {}

Ref<HomeScene> HomeScene::current() {
    return As<HomeScene>(BaseScene::current());
}

void HomeScene::OnPreInitialization() {
    NotBuiltYet("a player's home");
}

}  // namespace tl
