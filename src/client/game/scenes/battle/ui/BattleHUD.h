#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

/// The HUD of the online battle: stepping aside (for the kill cam) also hides the crosshair and the three groups
/// along the top of the screen.
class BattleHUD final : public BattleHUDBase {
public:
    static constexpr const char* LAYOUT = "battle_hud_json_sprite";

    using BattleHUDBase::BattleHUDBase;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Hide() override;
    void Show(double duration = 250) override;

    Ref<DisplayObject> pTopLeftContent;
    Ref<DisplayObject> pTopCenterContent;
    Ref<DisplayObject> pTopRightContent;

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void setPlayControlsVisible(bool visible);
};

}  // namespace tl
