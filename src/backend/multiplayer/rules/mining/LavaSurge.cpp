/*
 * Turns the lava through its states by the clock that callers hand in. Rest starts the cycle,
 * Advance moves it on, and both write the present state, target, movement length and start time
 * through Enter. HeightAt derives the surface from these fields alone and changes nothing.
 */
#include "backend/multiplayer/rules/mining/LavaSurge.h"

#include <algorithm>

namespace tl::backend {

void LavaSurge::Rest(int64_t nowMs) {
    mStartHeight = mTimes.restHeight;
    Enter(STATE_DORMANT, mTimes.restHeight, 0, nowMs);
}

std::optional<int32_t> LavaSurge::Advance(int64_t nowMs) {
    if (nowMs - mStateStartMs < LengthOf(mState)) {
        return std::nullopt;
    }
    // The next state starts when the last one was due to end, so late ticks add no drift: dormant
    // from 0 for 150000 ms, a call at 150070 starts the warning at 150000.
    const int64_t at = mStateStartMs + LengthOf(mState);
    const double peak = mTimes.restHeight + mTimes.riseHeight;
    // Must come before Enter, which overwrites the target that the next movement starts from.
    mStartHeight = mTargetHeight;
    switch (mState) {
    case STATE_DORMANT:
        Enter(STATE_ACTIVATING, mTargetHeight, 0, at);
        break;
    case STATE_ACTIVATING:
        Enter(STATE_RISING, peak, mTimes.riseMs, at);
        break;
    case STATE_RISING:
        Enter(STATE_AT_PEAK, peak, 0, at);
        break;
    case STATE_AT_PEAK:
        Enter(STATE_RECEDING, mTimes.restHeight, mTimes.recedeMs, at);
        break;
    default:
        Enter(STATE_DORMANT, mTimes.restHeight, 0, at);
        break;
    }
    return mState;
}

int64_t LavaSurge::elapsedMs(int64_t nowMs) const {
    return std::max<int64_t>(0, nowMs - mStateStartMs);
}

double LavaSurge::HeightAt(int64_t nowMs) const {
    if (mMovementMs <= 0) {
        return mTargetHeight;
    }
    const double t = std::min(1.0, static_cast<double>(elapsedMs(nowMs)) / static_cast<double>(mMovementMs));
    // A quarter into a rise from 128 to 896, t = 0.25 gives 0.15625 of the way, so 248.
    return mStartHeight + (mTargetHeight - mStartHeight) * (3 * t * t - 2 * t * t * t);
}

void LavaSurge::Enter(int32_t state, double target, int64_t lengthMs, int64_t nowMs) {
    mState = state;
    mTargetHeight = target;
    mMovementMs = lengthMs;
    mStateStartMs = nowMs;
}

int64_t LavaSurge::LengthOf(int32_t state) const {
    switch (state) {
    case STATE_DORMANT:
        return mTimes.dormantMs;
    case STATE_ACTIVATING:
        return mTimes.warningMs;
    case STATE_RISING:
        return mTimes.riseMs;
    case STATE_AT_PEAK:
        return mTimes.peakMs;
    default:
        return mTimes.recedeMs;
    }
}

}  // namespace tl::backend
