/*
 * Counts taps and recognises the gesture when the required number is reached. One timer serves two
 * limits in turn: the duration of a tap, from its first finger down, and then the wait for the
 * next tap, from its last finger up. Running out of either while POSSIBLE fails the gesture, as
 * does a finger that strays too far or lifts before all the required ones are down.
 */
#include "fingrelcustom/gestures/TapGesture.h"

#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/IGestureListener.h"

namespace tl {

// Squared so that callers can compare squared distances without a root: a default slop of 10 gives
// (4 * 10)^2 = 1600.
double TapGesture::DefaultToleranceSquared() {
    const double tolerance = SLOP_FACTOR * static_cast<double>(DEFAULT_SLOP());
    return tolerance * tolerance;
}

void TapGesture::preinit() {
    mTimer = New<CustomTimer>(static_cast<int32_t>(maxTapDelay), 1, "TapGesture");
    mTimer->listener = Ref<ICustomTimerListener>(this);
}

const Ref<CustomSignal<>>& TapGesture::tapStarted() {
    if (!mTapStarted) {
        mTapStarted = CustomSignal<>::getSignal();
    }
    return mTapStarted;
}

void TapGesture::restartTimer(uint32_t delay) {
    mTimer->reset();
    mTimer->delay = delay;
    // onTimer() may shorten the delay and wait for another tick, so the timer must not be limited
    // to one as it is in preinit().
    mTimer->repeatCount = 0;
    mTimer->start();
    mTimerStartedAt = Fingrel::frameTime();
    mTimerLimit = delay;
}

void TapGesture::reset() {
    mNumTouchesRequiredReached = false;
    mTapCounter = 0;
    mFirstTapBeginLocation.reset();
    if (mTimer) {
        mTimer->reset();
        mTimer->stop();
    }
    Gesture::reset();
}

bool TapGesture::canPreventGesture(Gesture& preventedGesture) {
    const auto* otherTap = dynamic_cast<TapGesture*>(&preventedGesture);
    // A tap gesture cannot prevent one that needs more taps: a single tap leaves a double tap
    // alive, while a double tap may prevent a single one.
    return !(otherTap && otherTap->numTapsRequired > numTapsRequired);
}

void TapGesture::dispose() {
    const Ref<Gesture> self(this);
    Gesture::dispose();
    if (mTimer) {
        mTimer->destroy();
        mTimer = nullptr;
    }
    if (mTapStarted) {
        CustomSignal<>::releaseSignal(std::exchange(mTapStarted, nullptr));
    }
}

// The limit is held to the frame clock's time since the timer started, so that a tick charged more than that (the
// frame before the touch, on a dispatcher whose clock moves after its pass) waits out the rest instead of failing a
// quick tap.
void TapGesture::onTimer() {
    if (&state() != &GestureState::POSSIBLE) {
        return;
    }
    const uint32_t passed = Fingrel::frameTime() - mTimerStartedAt;
    if (passed < mTimerLimit) {
        // With a limit of 1500 and 1480 passed, the next tick is due after the remaining 20.
        mTimer->delay = mTimerLimit - passed;
        return;
    }
    setState(GestureState::FAILED);
}

void TapGesture::onTouchBegin(Touch& touch) {
    if (touchesCount() > numTouchesRequired) {
        failOrIgnoreTouch(touch);
        return;
    }
    if (touchesCount() == 1) {
        restartTimer(maxTapDuration);
    }
    if (numTapsRequired > 1) {
        // Each finger of the first tap overwrites the location, so the last one down is what the
        // fingers of later taps are measured against.
        if (mTapCounter == 0) {
            mFirstTapBeginLocation.emplace(touch.locationX, touch.locationY);
        } else if (mFirstTapBeginLocation) {
            const double dx = touch.locationX - mFirstTapBeginLocation->first;
            const double dy = touch.locationY - mFirstTapBeginLocation->second;
            if (dx * dx + dy * dy > maxTapDistanceSquared) {
                setState(GestureState::FAILED);
                return;
            }
        }
    }
    if (touchesCount() == numTouchesRequired) {
        updateLocation();
        // The flag stays set until all fingers are up, so a finger that lifts and returns within
        // one tap does not announce the start twice.
        if (!mNumTouchesRequiredReached) {
            mNumTouchesRequiredReached = true;
            const Ref<Gesture> self(this);
            if (mTapStarted && mTapStarted->count() > 0) {
                // A handler may call dispose(), which clears mTapStarted, so the dispatch runs on
                // its own reference.
                const Ref<CustomSignal<>> signal = mTapStarted;
                signal->dispatch();
            }
            if (const Ref<IGestureListener> observer = listener) {
                observer->onGestureStarted();
            }
        }
    }
}

void TapGesture::onTouchMove(Touch& touch) {
    const double dx = touch.locationX - touch.beginLocationX;
    const double dy = touch.locationY - touch.beginLocationY;
    if (dx * dx + dy * dy > mSlopSquared) {
        setState(GestureState::FAILED);
    }
}

void TapGesture::onTouchEnd(Touch&) {
    if (!mNumTouchesRequiredReached) {
        setState(GestureState::FAILED);
        return;
    }
    if (touchesCount() != 0) {
        return;
    }
    // Cleared so that the next tap has to bring all its fingers down again and is announced anew.
    mNumTouchesRequiredReached = false;
    ++mTapCounter;
    mTimer->reset();
    if (mTapCounter == numTapsRequired) {
        setState(GestureState::RECOGNIZED);
    } else {
        restartTimer(maxTapDelay);
    }
}

bool TapGesture::setState(const GestureState& newState) {
    // The timer is null before preinit() and after dispose(), and a state change can do without
    // it.
    if ((&newState == &GestureState::ENDED || &newState == &GestureState::FAILED ||
         &newState == &GestureState::CANCELLED) &&
        mTimer) {
        mTimer->stop();
    }
    return Gesture::setState(newState);
}

}  // namespace tl
