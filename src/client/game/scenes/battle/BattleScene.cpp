#include "client/game/scenes/battle/BattleScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

BattleScene::BattleScene(Value params) : BaseScene(std::move(params)) {}

Ref<BattleScene> BattleScene::current() {
    return As<BattleScene>(BaseScene::current());
}

void BattleScene::OnPreInitialization() {
    NotBuiltYet("the online battle");
}

}  // namespace tl
