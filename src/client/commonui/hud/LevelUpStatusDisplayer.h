#pragma once

#include <optional>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class BaseButton;
class DisplayObject;
class Sprite;
class TweenTimeline;
class UIEffectsController;

/// The notice in the top-right corner after a level-up: a shining button with an arrow that keeps rising inside it.
/// A tap opens the level-up popup for the level the player had before. It leaves on its own after two minutes.
class LevelUpStatusDisplayer final : public DynamicSprite {
public:
    static constexpr double SLIDE_MS = 250;
    static constexpr double POP_MS = 250;
    static constexpr double SHOWN_MS = 120'000;
    static constexpr double ARROW_RISE_MS = 1500;
    static constexpr double ARROW_REST_MS = 2000;
    /// The arrow travels 1.5 times its height above and below its place in the layout.
    static constexpr double ARROW_TRAVEL = 1.5;

    /// Slides in from above; does nothing while it is shown.
    void Show();
    /// With `force` at once, else by sliding out.
    void Hide(bool force);
    bool isShowing() const { return static_cast<bool>(mShowSequence); }

protected:
    std::optional<std::string> resourceId() const override { return "level_up_status_displayer_json_sprite"; }
    bool autoInit() const override { return false; }
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void PrepareForShowing();
    void StartShowSequence();
    void StartArrowLoop();
    void OnHiddenComplete();
    void OnButton(const Ref<BaseButton>& button);
    void DisposeArrowLoop();

    Ref<BaseButton> mButton;
    Ref<DisplayObject> mArrow;
    Ref<Sprite> mArrowContainer;
    std::optional<Rectangle> mArrowClip;
    double mArrowStart = 0;
    double mArrowFinal = 0;
    Ref<UIEffectsController> mShine;
    Ref<TweenTimeline> mShowSequence;
    Ref<TweenTimeline> mArrowLoop;
    bool mShowWhenCreated = false;
};

}  // namespace tl
