#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/game/scenes/game/ui/ICinematicHUD.h"

namespace tl {

class BattleTimerDisplayer;
class CinematicBlackBarsDisplayer;
class TextField;

/// The HUD of the horde: the overall wave, the enemies left of the wave, the time left of it, the aim ring and the
/// cut-scene bars; stepping aside hides the crosshair.
class HordeHUD final : public BattleHUDBase, public ICinematicHUD {
public:
    static constexpr const char* LAYOUT = "horde_mode_hud_json_sprite";
    static constexpr const char* WAVE_PATTERN = "KT_HORDE_WAVE_NUMBER";

    explicit HordeHUD(const Ref<BattleBaseScene>& scene);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Hide() override { SetCrosshairVisible(false); }
    void Show(double /*duration*/ = 250) override { SetCrosshairVisible(true); }
    void ShowBlackBars(double duration) override;
    void HideBlackBars(double duration) override;

    void SetWaveNumber(int32_t number);
    void SetEnemyCount(int32_t living, int32_t total);
    std::string enemyCountText() const;

    Ref<BattleTimerDisplayer> pTimerDisplayer;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void setLeaveButtonsVisible(bool visible);

    Ref<CinematicBlackBarsDisplayer> mBlackBars;
    Ref<TextField> mWaveText;
    Ref<TextField> mEnemyCounter;
    std::string mWavePattern;
};

}  // namespace tl
