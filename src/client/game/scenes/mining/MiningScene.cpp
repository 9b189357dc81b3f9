#include "client/game/scenes/mining/MiningScene.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "client/game/scenes/mining/MiningModeCrystals.h"

namespace tl {

MiningScene::MiningScene(Value params)
    : BaseScene(std::move(params)), pMiningModeCrystals(New<MiningModeCrystals>()),
      pChunkHider(New<MiningChunkHider>()) {}

Ref<MiningScene> MiningScene::current() {
    return As<MiningScene>(BaseScene::current());
}

void MiningScene::OnPreInitialization() {
    NotBuiltYet("mining");
}

}  // namespace tl
