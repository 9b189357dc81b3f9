#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class DisplayObject;
class Gesture;
class GestureState;
class PanGesture;

/// Turns pans on one or more containers into one scroll value: the content follows the finger, resists beyond
/// either end, coasts after the finger lifts and springs back into range. It moves nothing itself; its owner
/// places the content from `pOnScrollChangedSignal`. Only one list or area follows a finger at a time.
class ScrollableArea final : public IUpdateable, public IDisposable {
public:
    static constexpr int32_t VERTICAL = 1;
    static constexpr int32_t HORIZONTAL = 2;
    static constexpr double FRICTION = 0.95;
    static constexpr double OVERFLOW_DAMPENING = 0.7;
    /// Layout units past an end at which the drag's resistance is whole.
    static constexpr double OVERFLOW_THRESHOLD = 80;
    static constexpr double OVERFLOW_SCROLL_RATIO = 0.35;
    static constexpr double STOP_THRESHOLD = 0.0001;
    static constexpr double DRAG_THRESHOLD = 0.001;
    static constexpr double SETTLE_THRESHOLD = 0.01;
    static constexpr double GESTURE_SLOP = 10;

    ScrollableArea(const Ref<DisplayObject>& container, int32_t direction, bool allowOverflow = true);
    void OnConstructed() override;

    const Ref<CustomSignal<double>> pOnScrollChangedSignal;

    void RegisterArea(const Ref<DisplayObject>& container);
    /// Ends the drag as a lifted finger would; public so that an owner can end a drag itself.
    void OnPanEnd(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    /// Resets and takes the new largest scroll, cut to a whole number.
    void Setup(double max);
    void Reset();
    double scroll() const { return mScroll; }
    int32_t maxScroll() const { return mMaxScroll; }
    /// Sets the scroll (NaN gives 0) and tells the listeners.
    void setScroll(double value);
    bool fingerLifted() const { return mFingerLifted; }

    void Update(double time, double deltaTime) override;
    void Dispose() override;

private:
    void onPanBegan(const Ref<Gesture>& gesture);
    void onPanChanged(const Ref<Gesture>& gesture);
    double coordinateOf(const Gesture& gesture) const;
    bool ownsFinger() const;
    void coast(double& step);
    void dragStep(double& step);

    const Ref<DisplayObject> mContainer;
    const int32_t mDirection;
    const bool mAllowOverflow;
    double mScroll = 0;
    int32_t mMaxScroll = 0;
    double mPrevious = 0;
    double mCurrent = 0;
    bool mFingerLifted = false;
    double mTarget = 0;
    double mLastStep = 0;
    bool mDisposed = false;
    std::vector<Ref<PanGesture>> mGestures;
};

}  // namespace tl
