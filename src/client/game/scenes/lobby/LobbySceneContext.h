#pragma once

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class LobbyHUD;
class LobbyScene;

/// How shared screens act on the lobby: its activity bar and quests are on, and its HUD is where the play scene
/// finds its chat log and panels.
class LobbySceneContext final : public BaseSceneContext {
public:
    explicit LobbySceneContext(const Ref<LobbyScene>& scene);

    bool UseActivityBar() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    Ref<Object> hud() const override;

    void ShowChangeRobotUI() override;
    void HideChangeRobotUI() override;
    void ToggleChangeRobotUI() override;
    void ShowEditRobotUI() override;
    void HideEditRobotUI() override;
    void ToggleEditRobotUI() override;
    void ShowSocialClearUI() override;
    void HideSocialClearUI() override;
    void ToggleSocialClearUI() override;

protected:
    /// Popups open over the lobby: its main buttons step aside, and come back once the last one has closed.
    void OnHideUI() override;
    void OnShowUI() override;

private:
    Ref<LobbyHUD> lobbyHud() const;

    Weak<LobbyScene> mScene;
};

}  // namespace tl
