/*
 * Steps a room through its four phases by comparing the caller's time with the start of the
 * current phase; it reads no clock itself.
 */
#include "backend/multiplayer/rules/RoundLoop.h"

#include <algorithm>

namespace tl::backend {

void RoundLoop::Start(int64_t nowMs) {
    if (mRunning) {
        return;
    }
    mRunning = true;
    mPhase = LIMBO;
    mPhaseStartMs = nowMs;
}

std::optional<int32_t> RoundLoop::Advance(int64_t nowMs, bool goalReached) {
    if (!mRunning) {
        return std::nullopt;
    }
    const bool timeUp = nowMs - mPhaseStartMs >= DurationOf(mPhase);
    // A reached goal cuts short the round alone; the other phases run their full time.
    if (!timeUp && !(mPhase == IN_ROUND && goalReached)) {
        return std::nullopt;
    }
    mPhase = NextOf(mPhase);
    // The next phase counts from this call, not from when the old one was due: a 5000 ms phase
    // begun at 0 and checked at 5030 starts its successor at 5030.
    mPhaseStartMs = nowMs;
    return mPhase;
}

int64_t RoundLoop::timeLeftMs(int64_t nowMs) const {
    return std::max<int64_t>(0, DurationOf(mPhase) - (nowMs - mPhaseStartMs));
}

int64_t RoundLoop::DurationOf(int32_t phase) const {
    switch (phase) {
    case IN_ROUND:
        return mTimes.roundMs;
    case END:
        return mTimes.endMs;
    case POST_ROUND:
        return mTimes.postMs;
    default:
        return mTimes.limboMs;
    }
}

int32_t RoundLoop::NextOf(int32_t phase) {
    switch (phase) {
    case LIMBO:
        return IN_ROUND;
    case IN_ROUND:
        return END;
    case END:
        return POST_ROUND;
    default:
        return LIMBO;
    }
}

}  // namespace tl::backend
