#pragma once

#include <cstdint>

#include "fingrelcustom/gestures/Gesture.h"
#include "platform/frame/CustomTimer.h"

namespace tl {

/// A press: BEGAN once the required fingers have been held for `minPressDuration` without moving farther than the
/// slop (at once for 0), CHANGED for every later move at any distance, ENDED when the last finger lifts.
class LongPressGesture : public AbstractContinuousGesture, public ICustomTimerListener {
public:
    static constexpr uint32_t DEFAULT_MIN_PRESS_DURATION = 500;

    using AbstractContinuousGesture::AbstractContinuousGesture;

    uint32_t numTouchesRequired = 1;
    /// Milliseconds of frame time the fingers must rest before the press begins.
    uint32_t minPressDuration = DEFAULT_MIN_PRESS_DURATION;
    /// How far, in stage units, a finger may move before the press begins.
    double slop = static_cast<double>(DEFAULT_SLOP());

    std::string_view reflect() const override { return "LongPressGesture"; }
    void reset() override;
    /// A press begins as the finger lands, so it fails the taps and swipes around it but never a drag or a
    /// transform: a list scrolls over its buttons and cancels their press itself.
    bool canPreventGesture(Gesture& preventedGesture) override;
    void dispose() override;
    void onTimer() override;
    void onTimerCompleted() override {}

protected:
    void preinit() override;
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;

private:
    bool isPressing() const;

    Ref<CustomTimer> mTimer;
};

}  // namespace tl
