/*
 * Lets shared screens reach the battle's HUD and hide or show it, holding its scene only weakly
 * because the scene owns this context.
 */
#include "client/game/scenes/battle/BattleSceneContext.h"

#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

BattleSceneContext::BattleSceneContext(const Ref<BattleScene>& scene) : mScene(scene) {}

// Gives null after Dispose or once the scene is gone, so a late caller never gets a HUD from an
// ended battle.
Ref<Object> BattleSceneContext::hud() const {
    const Ref<BattleScene> scene = mScene.lock();
    return !mDisposed && scene ? Ref<Object>(scene->pHud) : nullptr;
}

void BattleSceneContext::OnHideUI() {
    setHudVisible(false);
}

void BattleSceneContext::OnShowUI() {
    setHudVisible(true);
}

void BattleSceneContext::setHudVisible(bool visible) {
    const Ref<BattleBaseScene> scene = BattleBaseScene::current();
    if (scene && scene->pHud) {
        scene->pHud->setVisible(visible);
    }
}

void BattleSceneContext::Dispose() {
    mDisposed = true;
    mScene = nullptr;
    BaseSceneContext::Dispose();
}

}  // namespace tl
