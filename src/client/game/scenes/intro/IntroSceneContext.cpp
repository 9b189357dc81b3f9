/*
 * Gives access to the scene's HUD through a weak reference: the scene holds this context, and a
 * strong one back would keep both alive.
 */
#include "client/game/scenes/intro/IntroSceneContext.h"

#include "client/game/scenes/intro/IntroScene.h"
#include "client/game/scenes/intro/ui/IntroSceneHUD.h"

namespace tl {

IntroSceneContext::IntroSceneContext(const Ref<IntroScene>& scene) : mScene(scene) {}

Ref<Object> IntroSceneContext::hud() const {
    const Ref<IntroScene> scene = mScene.lock();
    return scene ? Ref<Object>(scene->pHud) : nullptr;
}

void IntroSceneContext::Dispose() {
    mScene = nullptr;
    BaseSceneContext::Dispose();
}

}  // namespace tl
