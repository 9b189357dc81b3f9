#pragma once

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class LobbyScene;

/// How shared screens act on the lobby: its activity bar and quests are on, and its HUD is where the play scene
/// finds its chat log and panels.
class LobbySceneContext final : public BaseSceneContext {
public:
    explicit LobbySceneContext(const Ref<LobbyScene>& scene);

    bool UseActivityBar() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    Ref<Object> hud() const override;

private:
    Weak<LobbyScene> mScene;
};

}  // namespace tl
