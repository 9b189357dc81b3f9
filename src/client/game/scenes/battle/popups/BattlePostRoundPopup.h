#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/popups/GamePostRoundPopup.h"

namespace tl {

class BaseButton;
class TextField;

/// The deathmatch's post-round screen: the base's two pages with the player's final place, a countdown to the
/// next round of the room and a button that plays it.
class BattlePostRoundPopup final : public GamePostRoundPopup {
public:
    static constexpr const char* POPUP_NAME = "BattlePostRoundPopup";
    static constexpr const char* LAYOUT = "post_battle_screen_json_sprite";
    static constexpr const char* STATE_CHANGE_TIME = "STATE_CHANGE_TIME";
    static constexpr int32_t POST_BATTLE_STATE = 2;
    static constexpr int32_t LIMBO_STATE = -1;

    /// What the deathmatch preloads for it.
    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();
    /// The restart line for the ms left before the next round.
    static std::string RestartText(double remaining);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    void Enter() override;

    /// Back to limbo for the next round, while the battle is in its post-round state.
    void OnPlayAgain(const Ref<BaseButton>& button);

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void showRestartText();

    Ref<TextField> mFinalPosition;
    Ref<TextField> mRestarting;
    double mStateChangeTime = 0;
    std::string mRestartShown;
};

}  // namespace tl
