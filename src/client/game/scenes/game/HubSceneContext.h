#pragma once

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class GameSceneHUD;

/// What the social hubs (chat rooms, homes, the VIP lobby) change of a scene's context: the activity bar and the
/// fog always show, the HUD answers the robot-change and clear-effects panels, players' arrivals and departures go
/// into the chat log, quests count, and a player who joins again comes back in state 6.
class HubSceneContext : public BaseSceneContext {
public:
    static constexpr int32_t REJOIN_PLAYER_STATE = 6;

    bool UseActivityBar() const override { return true; }
    bool showFog() const override { return true; }
    bool logUserActivity() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    int32_t GetPlayerState() const override { return REJOIN_PLAYER_STATE; }
    Ref<Object> hud() const override;
    /// The scene hands its HUD over once it has made it.
    void setHud(const Ref<GameSceneHUD>& hud) { mHud = hud; }

    void ShowChangeRobotUI() override;
    void HideChangeRobotUI() override;
    void ToggleChangeRobotUI() override;
    void ShowSocialClearUI() override;
    void HideSocialClearUI() override;
    void ToggleSocialClearUI() override;
    void Dispose() override;

protected:
    void OnHideUI() override;
    void OnShowUI() override;

private:
    Weak<GameSceneHUD> mHud;
};

}  // namespace tl
