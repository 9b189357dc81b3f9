/*
 * Lets code that knows only the common scene context show, hide and switch parts of the parkour
 * HUD. Each call asks parkourHud for the HUD anew, through a weak reference to the scene, so
 * nothing is cached. A call made before the HUD exists, or after the scene has gone, does nothing.
 */
#include "client/game/scenes/parkour/ParkourSceneContext.h"

#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"

namespace tl {

ParkourSceneContext::ParkourSceneContext(const Ref<ParkourScene>& scene) : mScene(scene) {}

Ref<ParkourSceneHUD> ParkourSceneContext::parkourHud() const {
    const Ref<ParkourScene> scene = mScene.lock();
    return scene ? scene->pHud : nullptr;
}

Ref<Object> ParkourSceneContext::hud() const {
    return parkourHud();
}

void ParkourSceneContext::OnHideUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        // Only the visibility changes. The scene's OnUpdate tests just whether the HUD exists, so
        // a hidden one is still updated.
        hud->setVisible(false);
    }
}

void ParkourSceneContext::OnShowUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        hud->setVisible(true);
    }
}

void ParkourSceneContext::ShowChangeRobotUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        hud->ShowChangeRobotUI();
    }
}

void ParkourSceneContext::HideChangeRobotUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        hud->HideChangeRobotUI();
    }
}

void ParkourSceneContext::ShowSocialClearUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        hud->ShowSocialClearUI();
    }
}

void ParkourSceneContext::HideSocialClearUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        hud->HideSocialClearUI();
    }
}

void ParkourSceneContext::ToggleSocialClearUI() {
    if (const Ref<ParkourSceneHUD> hud = parkourHud()) {
        hud->ToggleSocialClearUI();
    }
}

void ParkourSceneContext::Dispose() {
    // The scene is let go before the base is disposed, so any later call finds no HUD and has no
    // effect.
    mScene = nullptr;
    BaseSceneContext::Dispose();
}

}  // namespace tl
