#include "client/game/scenes/parkour/ParkourTutorialScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

ParkourTutorialScene::ParkourTutorialScene(Value params) : BaseScene(std::move(params)) {}

Ref<ParkourTutorialScene> ParkourTutorialScene::current() {
    return As<ParkourTutorialScene>(BaseScene::current());
}

void ParkourTutorialScene::OnPreInitialization() {
    NotBuiltYet("the parkour training");
}

}  // namespace tl
