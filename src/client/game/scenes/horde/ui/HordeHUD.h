#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

/// The HUD of the horde mode: stepping aside hides the crosshair.
class HordeHUD final : public BattleHUDBase {
public:
    static constexpr const char* LAYOUT = "horde_mode_hud_json_sprite";

    using BattleHUDBase::BattleHUDBase;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Hide() override { SetCrosshairVisible(false); }
    void Show(double /*duration*/ = 250) override { SetCrosshairVisible(true); }
};

}  // namespace tl
