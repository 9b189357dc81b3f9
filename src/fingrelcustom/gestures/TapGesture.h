#pragma once

#include <cstdint>
#include <optional>

#include "fingrelcustom/gestures/Gesture.h"
#include "platform/frame/CustomTimer.h"

namespace tl {

/// Recognises one or more quick taps of a number of fingers that stay near where they came down, and announces the
/// moment a tap's fingers are all down (`tapStarted`).
class TapGesture : public AbstractDiscreteGesture, public ICustomTimerListener {
public:
    static constexpr uint32_t DEFAULT_MAX_TAP_DELAY = 400;
    static constexpr uint32_t DEFAULT_MAX_TAP_DURATION = 1500;
    static constexpr uint32_t SLOP_FACTOR = 4;

    using AbstractDiscreteGesture::AbstractDiscreteGesture;

    uint32_t numTouchesRequired = 1;
    uint32_t numTapsRequired = 1;
    uint32_t maxTapDelay = DEFAULT_MAX_TAP_DELAY;
    uint32_t maxTapDuration = DEFAULT_MAX_TAP_DURATION;
    /// The largest squared distance between where the first tap began and where a later tap's touch begins.
    double maxTapDistanceSquared = DefaultToleranceSquared();

    /// The move tolerance as a distance; stored squared.
    void setSlop(double value) { mSlopSquared = value * value; }
    const Ref<CustomSignal<>>& tapStarted();

    std::string_view reflect() const override { return "TapGesture"; }
    void reset() override;
    bool canPreventGesture(Gesture& preventedGesture) override;
    void dispose() override;
    void onTimer() override;
    void onTimerCompleted() override {}

protected:
    void preinit() override;
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;
    bool setState(const GestureState& newState) override;

private:
    static double DefaultToleranceSquared();
    void restartTimer(uint32_t delay);

    Ref<CustomTimer> mTimer;
    Ref<CustomSignal<>> mTapStarted;
    bool mNumTouchesRequiredReached = false;
    uint32_t mTapCounter = 0;
    std::optional<std::pair<double, double>> mFirstTapBeginLocation;
    /// When the running limit (a tap's duration or the delay before the next tap) began, on the frame clock.
    uint32_t mTimerStartedAt = 0;
    uint32_t mTimerLimit = 0;
    double mSlopSquared = DefaultToleranceSquared();
};

}  // namespace tl
