/*
 * Fades the current scene's cinematic bars through its HUD, finishing at once instead of waiting
 * for the fade.
 */
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"

#include "client/game/scenes/game/ui/ICinematicHUD.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

IntroProcessBlackBars::IntroProcessBlackBars(bool shown, double duration) : mShown(shown), mDuration(duration) {}

void IntroProcessBlackBars::onExecute() {
    const Ref<BaseScene> scene = BaseScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    // The HUD is reached step by step because scene, context or HUD may be absent, or the HUD may
    // not be a cinematic one; the bars are then left alone.
    if (const Ref<ICinematicHUD> hud = context ? As<ICinematicHUD>(context->hud()) : nullptr) {
        if (mShown) {
            hud->ShowBlackBars(mDuration);
        } else {
            hud->HideBlackBars(mDuration);
        }
    }
    Finish();
}

}  // namespace tl
