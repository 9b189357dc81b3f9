/*
 * Hands out the battle scene's HUD through a weak reference, so the context does not keep the
 * scene alive. The answer is null once the scene is gone or the context disposed.
 */
#include "client/game/scenes/battletutorial/BattleTutorialSceneContext.h"

#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

BattleTutorialSceneContext::BattleTutorialSceneContext(const Ref<BattleBaseScene>& scene) : mScene(scene) {}

Ref<Object> BattleTutorialSceneContext::hud() const {
    const Ref<BattleBaseScene> scene = mScene.lock();
    return scene ? Ref<Object>(scene->pHud) : nullptr;
}

void BattleTutorialSceneContext::Dispose() {
    mScene = nullptr;
    BaseSceneContext::Dispose();
}

}  // namespace tl
