#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class SoundConfig;
class TextField;

/// The HUD of the parkour: the play HUD with the clock of the own run, the personal best on the course, the
/// countdown and start on the banner, and the buttons to leave, invite friends, see the best times and skip to
/// another course.
class ParkourSceneHUD : public GameSceneHUD {
public:
    static constexpr const char* LAYOUT = "parkour_hud_json_sprite";
    static constexpr const char* NO_TIME = "--:--:--";
    static constexpr double COUNT_HOLD_MS = 1000;
    static constexpr double COUNT_FADE_MS = 250;
    static constexpr const char* COUNTDOWN_READY = "KT_PARKOUR_COUNTDOWN_1";
    static constexpr const char* COUNTDOWN_SET = "KT_PARKOUR_COUNTDOWN_2";
    static constexpr const char* COUNTDOWN_GO = "KT_PARKOUR_COUNTDOWN_3";
    static constexpr const char* SKIP_TEXT = "KT_PARKOUR_SKIP_POPUP";
    static constexpr const char* SKIP_TITLE = "KT_POSTGAME_NEXT";

    using GameSceneHUD::GameSceneHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The two steps before the start, back to back, in place of whatever the banner showed.
    void StartCountDown();
    /// The start: it cuts short what is left of the countdown.
    void StartTimer();
    /// The clock of the run shows this time.
    void UpdateTime(double ms);
    void ResetTime(double ms = 0) { UpdateTime(ms); }
    /// The personal best on the course; -1 for none.
    virtual void setPersonalRecord(double ms);
    /// Opens the best times of the course.
    void OnRankingButton(const Ref<BaseButton>& button);

    const Ref<TextField>& timerText() const { return mTimerText; }
    const Ref<TextField>& personalBest() const { return mPersonalBest; }
    const Ref<BaseButton>& nextLevelButton() const { return mNextLevelButton; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;
    /// Asks before leaving: the parkour's own question, with play again and the next course.
    virtual void OnLobbyButton(const Ref<BaseButton>& button);

    Ref<TextField> mTimerText;
    Ref<TextField> mPersonalBest;
    Ref<BaseButton> mInviteFriendsButton;
    Ref<BaseButton> mBestTimesButton;
    Ref<BaseButton> mNextLevelButton;

private:
    void queueStep(const char* key, bool clearFirst, const Ref<SoundConfig>& sound);
    void onNextLevelButton(const Ref<BaseButton>& button);
    static void onSkipAnswer(int32_t answer);
};

/// The HUD of the parkour training: the parkour HUD without its extras (best times, skipping, inviting and the
/// personal best), since the training has no room of other players.
class ParkourTutorialSceneHUD final : public ParkourSceneHUD {
public:
    static constexpr const char* LEAVE_TRAINING_TEXT = "KT_PARKOUR_TRAINING_LEAVE_TEXT";
    static constexpr const char* LEAVE_TRAINING_TITLE = "KT_PARKOUR_TRAINING_LEAVE_HEADER";

    using ParkourSceneHUD::ParkourSceneHUD;
    void setPersonalRecord(double /*ms*/) override {}

protected:
    void OnComponentsCreated() override;
    void OnLobbyButton(const Ref<BaseButton>& button) override;

private:
    static void onLeaveAnswer(int32_t answer);
};

}  // namespace tl
