#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/game/scenes/game/ui/ICinematicHUD.h"

namespace tl {

class CinematicBlackBarsDisplayer;
class TextField;

/// The HUD of the battle training: the objective line of the walkthrough, the aim ring, and the cut-scene bars,
/// while which the lobby and options buttons step aside; stepping aside hides the crosshair.
class BattleTutorialHUD final : public BattleHUDBase, public ICinematicHUD {
public:
    static constexpr const char* LAYOUT = "battle_tutorial_hud_json_sprite";
    static constexpr const char* OBJECTIVE_TEXT = "objective_textfield";

    explicit BattleTutorialHUD(const Ref<BattleBaseScene>& scene);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Hide() override { SetCrosshairVisible(false); }
    void Show(double /*duration*/ = 250) override { SetCrosshairVisible(true); }
    /// The cut-scene bars fade in over `duration` ms, or out, with the two buttons hidden meanwhile.
    void ShowBlackBars(double duration) override;
    void HideBlackBars(double duration) override;

    /// The objective line; hidden unless an objective shows it.
    Ref<TextField> pObjectiveText;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void setLeaveButtonsVisible(bool visible);

    Ref<CinematicBlackBarsDisplayer> mBlackBars;
};

}  // namespace tl
