#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/game/scenes/game/ui/ICinematicHUD.h"

namespace tl {

class BaseButton;
class CinematicBlackBarsDisplayer;
class DisplayObject;
class TextField;
class TweenBase;

/// The introduction's HUD: the cinematic bars of its cut-scenes, the skip button that leads to the lobby between
/// them, and during a cut-scene the blocker that catches the taps that skip it and the hint that tells how.
class IntroSceneHUD final : public DynamicSprite, public ICinematicHUD {
public:
    static constexpr const char* LAYOUT = "jsonsprite.intro.intro_scene_json_sprite";
    static constexpr double SKIP_FADE_MS = 250;
    static constexpr double SKIP_SHOW_DELAY_MS = 1000;
    static constexpr const char* SKIP_TEXT = "KT_INTRO_SKIP_TEXT";
    static constexpr const char* SKIP_TITLE = "KT_INTRO_SKIP_TITLE";
    static constexpr const char* SKIP_HINT_TAP = "KT_SKIP_CUTSCENE_MESSAGE_TAP";
    static constexpr const char* SKIP_HINT_CLICK = "KT_SKIP_CUTSCENE_MESSAGE_CLICK";

    IntroSceneHUD();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void ShowBlackBars(double duration) override;
    void HideBlackBars(double duration) override;

    Ref<BaseButton> pSkipButton;
    Ref<TextField> pSkipCutSceneMessage;
    Ref<DisplayObject> pSkipCutSceneBlocker;

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void onSkip(const Ref<BaseButton>& button);
    void onSkipAnswered(int32_t answer);
    void fadeSkipButton(double alpha, double delay);

    Ref<CinematicBlackBarsDisplayer> mBars;
    Ref<TweenBase> mSkipFade;
};

}  // namespace tl
