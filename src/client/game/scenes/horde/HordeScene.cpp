#include "client/game/scenes/horde/HordeScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

HordeScene::HordeScene(Value params) : BaseScene(std::move(params)) {}

Ref<HordeScene> HordeScene::current() {
    return As<HordeScene>(BaseScene::current());
}

void HordeScene::OnPreInitialization() {
    NotBuiltYet("the horde mode");
}

}  // namespace tl
