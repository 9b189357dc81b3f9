#pragma once

#include <cstdint>

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class ParkourScene;
class ParkourSceneHUD;

/// How shared screens act on the parkour: fog on, no activity bar and no robot change, quests counted and joins
/// logged, pets and the photo camera mode but no social items, and the HUD hidden and shown with the interface.
class ParkourSceneContext final : public BaseSceneContext {
public:
    explicit ParkourSceneContext(const Ref<ParkourScene>& scene);

    bool UseActivityBar() const override { return false; }
    bool showFog() const override { return true; }
    bool changeRobotAvailable() const override { return false; }
    bool logUserActivity() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    int32_t availableSocialActions() const override { return SOCIAL_ACTION_PETS | SOCIAL_ACTION_CAMERA_MODE; }
    int32_t GetPlayerState() const override { return PLAYER_STATE_DEFAULT; }
    Ref<Object> hud() const override;

    void ShowChangeRobotUI() override;
    void HideChangeRobotUI() override;
    void ShowSocialClearUI() override;
    void HideSocialClearUI() override;
    void ToggleSocialClearUI() override;

    void Dispose() override;

protected:
    void OnHideUI() override;
    void OnShowUI() override;

private:
    Ref<ParkourSceneHUD> parkourHud() const;

    Weak<ParkourScene> mScene;
};

}  // namespace tl
