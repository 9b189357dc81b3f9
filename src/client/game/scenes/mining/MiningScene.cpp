#include "client/game/scenes/mining/MiningScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

MiningScene::MiningScene(Value params) : BaseScene(std::move(params)) {}

Ref<MiningScene> MiningScene::current() {
    return As<MiningScene>(BaseScene::current());
}

void MiningScene::OnPreInitialization() {
    NotBuiltYet("mining");
}

}  // namespace tl
