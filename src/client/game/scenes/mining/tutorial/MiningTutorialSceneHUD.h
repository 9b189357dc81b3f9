#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/ICinematicHUD.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"

namespace tl {

class CinematicBlackBarsDisplayer;

/// The HUD of the mining training: the mine's HUD with the cut-scene bars, the training's objective and its own
/// question before leaving; its read-outs and the bag show as the guide comes to them.
class MiningTutorialSceneHUD final : public MiningSceneHUD, public ICinematicHUD {
public:
    static constexpr const char* LAYOUT = "mining_tutorial_hud_json_sprite";
    static constexpr const char* LEAVE_TEXT = "KT_MINING_TRAINING_LEAVE_TEX";
    static constexpr const char* LEAVE_TITLE = "KT_MINING_TRAINING_LEAVE_HEADER";

    using MiningSceneHUD::MiningSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    static constexpr const char* SOCIAL_HUD_NAME = "social_items_hud";

    /// The objective line, as markup; empty hides it.
    void SetObjectiveText(const std::string& html);
    const std::string& objectiveText() const { return mObjective; }
    /// Shows or hides a part of the HUD by its name; the social actions' bag, once shown, stays unlocked.
    void SetVisibleByName(const std::string& name, bool visible, bool animate);
    /// The bag shows again as the training last left it, after the robot's life changed.
    void RestoreSocialHudButton();
    /// The training's help is the bot's card every time: its lessons count only in a real mine.
    void ShowHelperAsFull() override;
    void ShowHelperAsEmpty() override;
    /// The training's guide shows the upgrades itself.
    void ShowHelperUpgrade() override {}
    void ShowBlackBars(double duration) override;
    void HideBlackBars(double duration) override;

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;
    void OnLobbyButton() override;

private:
    Ref<CinematicBlackBarsDisplayer> mBlackBars;
    bool mSocialItemsUnlocked = false;
    std::string mObjective;
};

}  // namespace tl
