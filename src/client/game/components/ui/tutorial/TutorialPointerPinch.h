/*
 * Declares a pointer whose hand and arrows are created once, brought in on each show and released
 * in Dispose.
 */
#pragma once

#include <string>
#include <vector>

#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

namespace tl {

class DynamicImage;
class Sprite;
class TutorialCursorPinch;
class TweenTimeline;

/// A hand that pinches, with two arrows beside it that show the fingers moving apart and together.
class TutorialPointerPinch final : public TutorialPointerBase {
public:
    static constexpr const char* ARROW_VIEW_ID = "big_asset.navigation_arrow";
    static constexpr double APPEAR_MS = 250;
    // Measured inside the arrows' container, so ARROWS_SCALE shrinks it as well: at a screen scale
    // of 1, 10 * 0.75 leaves 7.5 units.
    static constexpr double ARROW_OFFSET = 10;
    static constexpr double ARROWS_X = -15;
    static constexpr double ARROWS_Y = 70;
    static constexpr double ARROWS_SCALE = 0.75;

    static const std::vector<std::string>& RESOURCES();

    std::vector<std::string> GetResourceIds() const override { return RESOURCES(); }
    void Update(double time, double deltaTime) override;
    void StopAll() override;
    void Dispose() override;

    const Ref<TutorialCursorPinch>& hand() const { return mHand; }

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    Ref<TutorialCursorPinch> mHand;
    Ref<Sprite> mArrows;
    // Null before the first show and after StopAll; a run that ends by itself stays referenced
    // until then.
    Ref<TweenTimeline> mAppear;
};

}  // namespace tl
