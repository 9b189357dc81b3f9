#include "client/game/scenes/intro/IntroScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

IntroScene::IntroScene(Value params) : BaseScene(std::move(params)) {}

Ref<IntroScene> IntroScene::current() {
    return As<IntroScene>(BaseScene::current());
}

void IntroScene::OnPreInitialization() {
    NotBuiltYet("the first-session introduction");
}

}  // namespace tl
