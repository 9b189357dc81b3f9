#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BrowserWeaponGameContentDisplayer;
class DisplayObject;
class RobotAvatar;
class TextField;

/// The overlay of the kill cam, above the battle HUD: the weapon that blasted the own robot, and the seconds until
/// the room brings it back. The countdown only informs: the respawn comes from the room.
class KillCamHUD final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "kill_cam_hud_json_sprite";
    static constexpr double DEFAULT_RESPAWN_DELAY_MS = 5000;

    KillCamHUD();
    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Shows the overlay for a death by `killer` (null for none), counting down from the respawn delay.
    void SetupKillCamHUD(const Ref<RobotAvatar>& killer);
    void Hide();
    /// Writes the countdown: two digits below 10.
    void SetRespawnTimer(int32_t value);

    Ref<TextField> pRespawnButtonTimer;
    Ref<TextField> pRespawnButtonHeader;
    Ref<DisplayObject> pKilledByContainer;
    bool pRespawnIsReady = false;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<BrowserWeaponGameContentDisplayer> mWeaponDisplayer;
    double mRespawnReadyTime = 0;
    int32_t mLastTimeShown = -1;
};

}  // namespace tl
