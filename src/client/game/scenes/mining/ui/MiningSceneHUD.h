#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class TextField;

/// The HUD of the mine: the play HUD with the round's clock, the banner's warnings two minutes and one minute
/// before the round ends, and the buttons back to the lobby and to invite friends.
class MiningSceneHUD : public GameSceneHUD {
public:
    static constexpr const char* LAYOUT = "mining_hud_json_sprite";
    static constexpr double TIME_TWO_MIN_REMAINING = 120000;
    static constexpr double TIME_ONE_MIN_REMAINING = 60000;
    static constexpr double WARNING_HOLD_MS = 2000;
    static constexpr const char* WARNING_TWO_MINUTES = "KT_MINING_MATCH_ENDING_1ST";
    static constexpr const char* WARNING_ONE_MINUTE = "KT_MINING_MATCH_ENDING_2ND";
    static constexpr const char* WARNING_SUBTITLE = "KT_MINING_MATCH_ENDING_SUB";
    static constexpr const char* LOOT_FULL_TEXT = "KT_MINING_STORAGE_FULL";

    using GameSceneHUD::GameSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Restarts the round's clock with the time left; a player who joins late sees only the warnings ahead.
    void StartTimer(double timeLeftMs);
    /// The own bot's canister is full: the player is told to empty it at the extractor.
    void ShowLootFull();
    /// The read-outs again from the player's mining model.
    void RefreshUI(bool pickup = false);
    /// At the round's end: nothing is being mined any more and the lava's warning goes.
    void Reset();
    /// The round's time left, none before the clock runs or without a clock in the layout.
    std::optional<double> remaining() const { return mRemaining; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// The lobby button's question; the training asks its own.
    virtual void OnLobbyButton();

private:
    Ref<TextField> mTimerText;
    std::optional<double> mRemaining;
    double mTimerStart = 0;
    double mTimeLeftAtStart = 0;
    bool mTimerRunning = false;
    bool mTwoMinutesShown = false;
    bool mOneMinuteShown = false;
};

}  // namespace tl
