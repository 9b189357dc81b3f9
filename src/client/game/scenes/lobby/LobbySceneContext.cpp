#include "client/game/scenes/lobby/LobbySceneContext.h"

#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"

namespace tl {

LobbySceneContext::LobbySceneContext(const Ref<LobbyScene>& scene) : mScene(scene) {}

Ref<Object> LobbySceneContext::hud() const {
    const Ref<LobbyScene> scene = mScene.lock();
    return scene ? scene->hudObject() : nullptr;
}

Ref<LobbyHUD> LobbySceneContext::lobbyHud() const {
    const Ref<LobbyScene> scene = mScene.lock();
    return scene ? scene->pHud : nullptr;
}

void LobbySceneContext::OnHideUI() {
    if (const Ref<LobbyHUD> hud = lobbyHud()) {
        hud->Hide();
    }
}

void LobbySceneContext::OnShowUI() {
    if (const Ref<LobbyHUD> hud = lobbyHud()) {
        hud->Show();
    }
}

// The HUD's timed panels.

#define TL_FORWARD_TO_HUD(method)                                                                                      \
    void LobbySceneContext::method() {                                                                                 \
        if (const Ref<LobbyHUD> hud = lobbyHud()) {                                                                    \
            hud->method();                                                                                             \
        }                                                                                                              \
    }

TL_FORWARD_TO_HUD(ShowChangeRobotUI)
TL_FORWARD_TO_HUD(HideChangeRobotUI)
TL_FORWARD_TO_HUD(ToggleChangeRobotUI)
TL_FORWARD_TO_HUD(ShowEditRobotUI)
TL_FORWARD_TO_HUD(HideEditRobotUI)
TL_FORWARD_TO_HUD(ToggleEditRobotUI)
TL_FORWARD_TO_HUD(ShowSocialClearUI)
TL_FORWARD_TO_HUD(HideSocialClearUI)
TL_FORWARD_TO_HUD(ToggleSocialClearUI)

#undef TL_FORWARD_TO_HUD

}  // namespace tl
