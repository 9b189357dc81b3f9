#include "client/game/scenes/login/LoginRobotCreatorScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

LoginRobotCreatorScene::LoginRobotCreatorScene(Value params) : BaseScene(std::move(params)) {}

Ref<LoginRobotCreatorScene> LoginRobotCreatorScene::current() {
    return As<LoginRobotCreatorScene>(BaseScene::current());
}

void LoginRobotCreatorScene::OnPreInitialization() {
    NotBuiltYet("first-robot creation");
}

}  // namespace tl
