#pragma once

#include <string>
#include <vector>

#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

namespace tl {

class DynamicImage;
class TutorialCursorPointing;
class TweenTimeline;

/// A hand that taps, again and again, with a ripple where the finger touches.
class TutorialPointerTap final : public TutorialPointerBase {
public:
    static constexpr const char* DOT_VIEW_ID = "big_asset.dot_icon";
    /// The press, the release and each half of the ripple, in milliseconds.
    static constexpr double IN_DURATION = 400;
    static constexpr double OUT_DURATION = 250;
    static constexpr double DOT_DURATION = 150;
    static constexpr double DOT_DELAY = 200;
    static constexpr double PRESSED_SCALE = 0.75;
    static constexpr double DOT_START_SCALE = 0.5;
    /// Half the dot's picture, so that its centre lies on the pointer's origin.
    static constexpr double DOT_PIVOT = 39;

    /// The pictures that a scene preloads for the pointer.
    static const std::vector<std::string>& RESOURCES();

    std::vector<std::string> GetResourceIds() const override { return RESOURCES(); }
    void Update(double time, double deltaTime) override;
    void StopAll() override;
    void Dispose() override;

    bool animating() const { return static_cast<bool>(mCycle); }
    const Ref<TutorialCursorPointing>& hand() const { return mHand; }
    const Ref<DynamicImage>& dot() const { return mDot; }

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    void startCycle();
    void onCycleComplete();

    Ref<DynamicImage> mDot;
    Ref<TutorialCursorPointing> mHand;
    Ref<TweenTimeline> mCycle;
};

}  // namespace tl
