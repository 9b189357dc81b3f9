#include "client/game/scenes/battletutorial/BattleTutorialScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

BattleTutorialScene::BattleTutorialScene(Value params) : BaseScene(std::move(params)) {}

Ref<BattleTutorialScene> BattleTutorialScene::current() {
    return As<BattleTutorialScene>(BaseScene::current());
}

void BattleTutorialScene::OnPreInitialization() {
    NotBuiltYet("the battle training");
}

}  // namespace tl
