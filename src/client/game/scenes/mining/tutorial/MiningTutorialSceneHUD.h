#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/mining/ui/MiningSceneHUD.h"

namespace tl {

class CinematicBlackBarsDisplayer;

/// The HUD of the mining training: the mine's HUD with the cut-scene bars, the training's objective and its own
/// question before leaving.
class MiningTutorialSceneHUD final : public MiningSceneHUD {
public:
    static constexpr const char* LAYOUT = "mining_tutorial_hud_json_sprite";
    static constexpr const char* LEAVE_TEXT = "KT_MINING_TRAINING_LEAVE_TEX";
    static constexpr const char* LEAVE_TITLE = "KT_MINING_TRAINING_LEAVE_HEADER";

    using MiningSceneHUD::MiningSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The objective line, as markup; empty hides it.
    void SetObjectiveText(const std::string& html);
    void ShowBlackBars(double duration);
    void HideBlackBars(double duration);

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;
    void OnLobbyButton() override;

private:
    Ref<CinematicBlackBarsDisplayer> mBlackBars;
};

}  // namespace tl
