/*
 * Scrolls content along one axis from pan gestures, with coasting after release and an optional
 * elastic overflow. The pan handlers only record finger positions; Update, called once a frame,
 * turns them into movement through dragStep while the finger is down and through coast afterwards,
 * then applies the limits and dispatches the new position. Setup must supply a nonzero range
 * before Update moves anything. Areas share ItemListScrollProvider::pScrollingInstance, so that a
 * single finger moves one of them at a time.
 */
#include "client/commonui/ui/ScrollableArea.h"

#include <algorithm>
#include <cmath>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/utils/Utils.h"
#include "fingrelcustom/gestures/PanGesture.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

ScrollableArea::ScrollableArea(const Ref<DisplayObject>& container, int32_t direction, bool allowOverflow)
    : pOnScrollChangedSignal(CustomSignal<double>::getSignal()), mContainer(container), mDirection(direction),
      mAllowOverflow(allowOverflow) {}

void ScrollableArea::OnConstructed() {
    RegisterArea(mContainer);
}

// Can be called for further containers: each gets its own gesture, and all of them drive the same
// scroll position.
void ScrollableArea::RegisterArea(const Ref<DisplayObject>& container) {
    if (!container || mDisposed) {
        return;
    }
    auto gesture = New<PanGesture>(container);
    gesture->direction = mDirection == HORIZONTAL ? PanGesture::HORIZONTAL : PanGesture::VERTICAL;
    const double minScale = ApplicationStateHandler::ScreenMinScale();
    gesture->slop = GESTURE_SLOP * minScale;
    gesture->gestureBeganSignal()->add(Bind(this, &ScrollableArea::onPanBegan));
    gesture->gestureChangedSignal()->add(Bind(this, &ScrollableArea::onPanChanged));
    gesture->gestureEndedSignal()->add(Bind(this, &ScrollableArea::OnPanEnd));
    // A cancelled pan ends like a lifted finger, so that the area never keeps the finger for good.
    gesture->gestureCancelledSignal()->add(Bind(this, &ScrollableArea::OnPanEnd));
    mGestures.push_back(gesture);
}

double ScrollableArea::coordinateOf(const Gesture& gesture) const {
    return mDirection == HORIZONTAL ? gesture.locationX : gesture.locationY;
}

void ScrollableArea::onPanBegan(const Ref<Gesture>& gesture) {
    mCurrent = coordinateOf(*gesture);
    // Equal positions make the first frame's movement zero, so the content does not jump to the
    // finger.
    mPrevious = mCurrent;
    mFingerLifted = false;
}

void ScrollableArea::onPanChanged(const Ref<Gesture>& gesture) {
    mCurrent = coordinateOf(*gesture);
}

void ScrollableArea::OnPanEnd(const Ref<Gesture>&, const GestureState&, const GestureState&) {
    // mLastStep is left alone, because coast continues from the last dragged step.
    mCurrent = 0;
    mPrevious = 0;
    mFingerLifted = true;
}

void ScrollableArea::Setup(double max) {
    Reset();
    // Reset has put the position back to 0 without a signal. An infinite or NaN range becomes 0,
    // which stops Update from scrolling.
    mMaxScroll = std::isfinite(max) ? ToInt32(max) : 0;
}

void ScrollableArea::Reset() {
    mMaxScroll = 0;
    mScroll = 0;
    mCurrent = 0;
    mPrevious = 0;
    mTarget = 0;
    mFingerLifted = true;
    mLastStep = 0;
}

void ScrollableArea::setScroll(double value) {
    double scroll = std::isnan(value) ? 0 : value;
    if (!mAllowOverflow) {
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // requires. With a range of 300, a value of 450 becomes 300.
        scroll = std::clamp(scroll, 0.0, static_cast<double>(std::max(0, mMaxScroll)));
    }
    mScroll = scroll;
    // The target moves along, or the next drag step would pull back towards the old one.
    mTarget = scroll;
    if (!pOnScrollChangedSignal->isEmpty()) {
        pOnScrollChangedSignal->dispatch(mScroll);
    }
}

bool ScrollableArea::ownsFinger() const {
    return ItemListScrollProvider::pScrollingInstance.get() == static_cast<const Object*>(this);
}

void ScrollableArea::coast(double& step) {
    mLastStep *= FRICTION;
    step = mLastStep;
    mTarget += step;
    if (std::abs(step) < STOP_THRESHOLD) {
        step = 0;
        mLastStep = 0;
    }
    // While coasting, Update moves the scroll by step; the target is only kept near it for a later
    // drag.
    mTarget = mScroll * (1 - OVERFLOW_DAMPENING) + mTarget * OVERFLOW_DAMPENING;
    if (ownsFinger()) {
        ItemListScrollProvider::pScrollingInstance = nullptr;
    }
}

void ScrollableArea::dragStep(double& step) {
    double resistance = 1;
    double past = 0;
    if (mScroll < 0) {
        past = -mScroll;
    } else if (mScroll > mMaxScroll) {
        past = mScroll - mMaxScroll;
    }
    // Resistance grows smoothly with the distance past the end: full finger movement at the edge,
    // down to OVERFLOW_SCROLL_RATIO of it from OVERFLOW_THRESHOLD on.
    if (past > 0) {
        const double s = Utils::SmootherStep(0, 1, std::min(1.0, past / OVERFLOW_THRESHOLD));
        resistance = 1 - s + OVERFLOW_SCROLL_RATIO * s;
    }
    // Moving the finger towards the start of the axis scrolls further into the content.
    mTarget -= (mCurrent - mPrevious) * resistance;
    mPrevious = mCurrent;
    step = mTarget - mScroll;
    if (std::abs(step) < DRAG_THRESHOLD) {
        step = 0;
    }
    // Holding the finger still for a frame stores 0 here, so lifting it then starts no coasting.
    mLastStep = step;
}

void ScrollableArea::Update(double /*time*/, double /*deltaTime*/) {
    if (mDisposed) {
        return;
    }
    const Ref<Object> owner = ItemListScrollProvider::pScrollingInstance.lock();
    // Another area has claimed the finger. An area whose own finger is lifted goes on, so its
    // coasting is not cut short.
    if (!mFingerLifted && owner && owner.get() != static_cast<const Object*>(this)) {
        return;
    }
    if (mMaxScroll == 0) {
        return;
    }
    const double old = mScroll;
    double step = 0;
    if (mFingerLifted) {
        coast(step);
    } else {
        dragStep(step);
    }
    if (step != 0) {
        mScroll += step;
    } else {
        mTarget = mScroll;
    }
    if (mFingerLifted && mAllowOverflow) {
        // Each frame keeps only the OVERFLOW_DAMPENING share of the excess: at 340 with a range of
        // 300, the 40 beyond the end shrink by that factor.
        if (mScroll > mMaxScroll) {
            mScroll = (1 - OVERFLOW_DAMPENING) * mMaxScroll + OVERFLOW_DAMPENING * mScroll;
        } else if (mScroll < 0) {
            mScroll = OVERFLOW_DAMPENING * mScroll;
        }
        const double change = std::abs(mScroll - old);
        // The shrinking never quite reaches the edge, so a tiny change snaps the position into
        // range.
        if (change > 0 && change < SETTLE_THRESHOLD) {
            mScroll = std::clamp(mScroll, 0.0, static_cast<double>(mMaxScroll));
        }
    }
    if (!mAllowOverflow) {
        if (mScroll < 0) {
            mScroll = 0;
            // Resetting the target as well discards the movement past the end, so dragging back
            // responds at once.
            mTarget = 0;
        } else if (mScroll > mMaxScroll) {
            mScroll = mMaxScroll;
            mTarget = mMaxScroll;
        }
    }
    if (mScroll != old) {
        // The finger is claimed only once the content has really moved, which leaves it free for
        // others while this area stands at its limit.
        if (!mFingerLifted) {
            ItemListScrollProvider::pScrollingInstance = Weak<Object>(Ref<Object>(this));
        }
        if (!pOnScrollChangedSignal->isEmpty()) {
            pOnScrollChangedSignal->dispatch(mScroll);
        }
    }
}

void ScrollableArea::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    CustomSignal<double>::releaseSignal(pOnScrollChangedSignal);
    for (const Ref<PanGesture>& gesture : mGestures) {
        gesture->dispose();
    }
    mGestures.clear();
    // A disposed area that is still referenced elsewhere would otherwise go on blocking the
    // others.
    if (ownsFinger()) {
        ItemListScrollProvider::pScrollingInstance = nullptr;
    }
}

}  // namespace tl
