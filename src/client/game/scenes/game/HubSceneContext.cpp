/*
 * Passes a scene context's UI requests on to the hub's HUD, which the scene owns and hands over
 * through setHud. The context holds it weakly, so each request locks it first and does nothing
 * when no HUD has been set or it is already gone.
 */
#include "client/game/scenes/game/HubSceneContext.h"

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

Ref<Object> HubSceneContext::hud() const {
    // Null before the scene has made its HUD and after the HUD is gone, so callers have to test
    // the result.
    return mHud.lock();
}

void HubSceneContext::OnHideUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->setVisible(false);
    }
}

void HubSceneContext::OnShowUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->setVisible(true);
    }
}

void HubSceneContext::ShowChangeRobotUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->ShowChangeRobotUI();
    }
}

void HubSceneContext::HideChangeRobotUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->HideChangeRobotUI();
    }
}

void HubSceneContext::ToggleChangeRobotUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->ToggleChangeRobotUI();
    }
}

void HubSceneContext::ShowSocialClearUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->ShowSocialClearUI();
    }
}

void HubSceneContext::HideSocialClearUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->HideSocialClearUI();
    }
}

void HubSceneContext::ToggleSocialClearUI() {
    if (const Ref<GameSceneHUD> hud = mHud.lock()) {
        hud->ToggleSocialClearUI();
    }
}

void HubSceneContext::Dispose() {
    mHud.reset();
    BaseSceneContext::Dispose();
}

}  // namespace tl
