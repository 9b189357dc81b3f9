/*
 * Passes the bot's mining from the shared scene context to the training's command handler.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneContext.h"

#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"

namespace tl {

MiningTutorialSceneContext::MiningTutorialSceneContext(const Ref<MiningTutorialScene>& scene)
    : MiningSceneContext(scene), mTutorialScene(scene) {}

void MiningTutorialSceneContext::StartMining(int32_t x, int32_t y, int32_t z, int32_t face) {
    // The scene is held weakly because it owns this context. Locking it keeps it alive during the
    // call, and when the scene or its handler is gone the request is dropped.
    const Ref<MiningTutorialScene> scene = mTutorialScene.lock();
    if (scene && scene->pTutorialCommandHandler) {
        scene->pTutorialCommandHandler->StartTutorialMining(x, y, z, face);
    }
}

void MiningTutorialSceneContext::StopMining() {
    const Ref<MiningTutorialScene> scene = mTutorialScene.lock();
    if (scene && scene->pTutorialCommandHandler) {
        scene->pTutorialCommandHandler->StopTutorialMining();
    }
}

}  // namespace tl
