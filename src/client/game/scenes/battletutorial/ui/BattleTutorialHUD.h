#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

class CinematicBlackBarsDisplayer;

/// The HUD of the battle training: stepping aside hides the crosshair, and while the cut-scene bars show, the
/// lobby and options buttons step aside too.
class BattleTutorialHUD final : public BattleHUDBase {
public:
    static constexpr const char* LAYOUT = "battle_tutorial_hud_json_sprite";

    using BattleHUDBase::BattleHUDBase;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Hide() override { SetCrosshairVisible(false); }
    void Show(double /*duration*/ = 250) override { SetCrosshairVisible(true); }
    /// The cut-scene bars fade in over `duration` ms, or out, with the two buttons hidden meanwhile.
    void ShowBlackBars(double duration);
    void HideBlackBars(double duration);

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void setLeaveButtonsVisible(bool visible);

    Ref<CinematicBlackBarsDisplayer> mBlackBars;
};

}  // namespace tl
