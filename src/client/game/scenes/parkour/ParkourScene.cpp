#include "client/game/scenes/parkour/ParkourScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

ParkourScene::ParkourScene(Value params) : BaseScene(std::move(params)) {}

Ref<ParkourScene> ParkourScene::current() {
    return As<ParkourScene>(BaseScene::current());
}

void ParkourScene::OnPreInitialization() {
    NotBuiltYet("parkour");
}

}  // namespace tl
