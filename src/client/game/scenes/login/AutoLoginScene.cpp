#include "client/game/scenes/login/AutoLoginScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

AutoLoginScene::AutoLoginScene(Value params) : BaseScene(std::move(params)) {}

Ref<AutoLoginScene> AutoLoginScene::current() {
    return As<AutoLoginScene>(BaseScene::current());
}

void AutoLoginScene::OnPreInitialization() {
    NotBuiltYet("automatic login");
}

}  // namespace tl
