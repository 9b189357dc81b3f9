#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/popups/GamePostRoundPopup.h"

namespace tl {

class DisplayObject;
class TextField;
class TweenTimeline;

/// The result of a practice course: the run's time under a badge that pops in with rays turning behind it, and the
/// ways on: the course again, the next course while there is one, or the lobby. Nothing was earned.
class ParkourTutorialPostRoundPopup final : public GamePostRoundPopup {
public:
    static constexpr const char* POPUP_NAME = "ParkourTrainingPostRoundPopup";
    static constexpr const char* LAYOUT = "parkour_training_post_round_json_sprite";
    static constexpr const char* NEXT_COURSE_BUTTON = "training_next_level_button";
    static constexpr double BADGE_WAIT_MS = 500;
    static constexpr double BADGE_START_SCALE = 1.5;
    static constexpr double BADGE_POP_MS = 250;
    static constexpr double LIGHTS_FADE_MS = 500;
    static constexpr double LIGHTS_SPIN = 0.0005;

    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    void Enter() override;
    void OnContinueButton(const Ref<BaseButton>& button) override;

    void OnPlayAgain(const Ref<BaseButton>& button);
    void OnNextCourse(const Ref<BaseButton>& button);
    bool nextCourseOffered() const;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void startBadge();

    Ref<BaseButton> mPlayAgain;
    Ref<BaseButton> mNextCourse;
    Ref<TextField> mLastRound;
    Ref<DisplayObject> mBadge;
    Ref<DisplayObject> mBadgeData;
    Ref<DisplayObject> mBadgeLights;
    Ref<TweenTimeline> mBadgeAnimation;
};

}  // namespace tl
