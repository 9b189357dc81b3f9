/*
 * Passes its parameters to the base scene and gives callers the running scene by this type, null
 * when another kind runs.
 */
#include "client/game/scenes/mining/MiningTutorialScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

MiningTutorialScene::MiningTutorialScene(Value params) : BaseScene(std::move(params)) {}

Ref<MiningTutorialScene> MiningTutorialScene::current() {
    return As<MiningTutorialScene>(BaseScene::current());
}

void MiningTutorialScene::OnPreInitialization() {
    NotBuiltYet("the mining training");
}

}  // namespace tl
