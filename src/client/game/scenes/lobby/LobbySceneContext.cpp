#include "client/game/scenes/lobby/LobbySceneContext.h"

#include "client/game/scenes/lobby/LobbyScene.h"

namespace tl {

LobbySceneContext::LobbySceneContext(const Ref<LobbyScene>& scene) : mScene(scene) {}

Ref<Object> LobbySceneContext::hud() const {
    const Ref<LobbyScene> scene = mScene.lock();
    return scene ? scene->hudObject() : nullptr;
}

}  // namespace tl
