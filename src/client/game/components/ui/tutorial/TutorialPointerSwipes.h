#pragma once

#include <string>
#include <vector>

#include "client/game/components/ui/tutorial/TutorialPointerBase.h"

namespace tl {

class DynamicImage;
class TutorialCursorPointing;
class TweenTimeline;

/// A hand that circles on a ring, as a finger drags the camera round.
class TutorialPointerSwipeCircular final : public TutorialPointerBase {
public:
    static constexpr const char* ARROW_VIEW_ID = "big_asset.navigation_circle";
    static constexpr double RADIUS = 123;
    static constexpr double HAND_INSET = 10;
    /// Radians a millisecond: a turn in a little more than three seconds.
    static constexpr double ANGULAR_SPEED = 0.002;
    static constexpr double APPEAR_MS = 350;
    static constexpr double PRESSED_SCALE = 0.75;

    static const std::vector<std::string>& RESOURCES();

    std::vector<std::string> GetResourceIds() const override { return RESOURCES(); }
    void Update(double time, double deltaTime) override;
    void StopAll() override;
    void Dispose() override;

    double angle() const { return mAngle; }
    const Ref<TutorialCursorPointing>& hand() const { return mHand; }

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    Ref<DynamicImage> mRing;
    Ref<TutorialCursorPointing> mHand;
    Ref<TweenTimeline> mAppear;
    double mRadius = RADIUS;
    double mAngle = 0;
};

/// A hand that drags back and forth along a line, with an arrow that shows the way: the common part of the
/// horizontal and vertical swipes.
class TutorialPointerSwipeLinear : public TutorialPointerBase {
public:
    static constexpr const char* ARROW_VIEW_ID = "big_asset.navigation_arrow";
    /// The hand travels this far to each side of the placed point.
    static constexpr double TRAVEL = 60;
    /// One sweep from one side to the other.
    static constexpr double SWEEP_MS = 800;
    /// Where the arrow lies from the placed point, across the line of travel.
    static constexpr double ARROW_OFFSET = 70;
    static constexpr double ARROW_HALF_SIZE = 24;

    static const std::vector<std::string>& RESOURCES();

    std::vector<std::string> GetResourceIds() const override { return RESOURCES(); }
    void Update(double time, double deltaTime) override;
    void Dispose() override;

    /// The hand's offset along its line, in stage units.
    double handOffset() const;

protected:
    /// `vertical` runs the line down the screen instead of across it.
    explicit TutorialPointerSwipeLinear(bool vertical);
    void OnCreate() override;
    void OnShow() override;

private:
    void placeHand();

    bool mVertical;
    Ref<DynamicImage> mArrow;
    Ref<TutorialCursorPointing> mHand;
    double mElapsed = 0;
    double mScale = 1;
};

class TutorialPointerSwipeHorizontal final : public TutorialPointerSwipeLinear {
public:
    TutorialPointerSwipeHorizontal() : TutorialPointerSwipeLinear(false) {}
};

class TutorialPointerSwipeVertical final : public TutorialPointerSwipeLinear {
public:
    TutorialPointerSwipeVertical() : TutorialPointerSwipeLinear(true) {}
};

}  // namespace tl
