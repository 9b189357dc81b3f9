/*
 * Refills a capped reserve by the time passed since the last refill, then spends one whole unit or
 * refuses without spending.
 */
#include "backend/multiplayer/RelayAllowance.h"

#include <algorithm>

namespace tl::backend {

RelayAllowance::RelayAllowance(double perSecond, double reserve)
    : mPerSecond(perSecond), mMostReserve(reserve), mReserve(reserve) {}

bool RelayAllowance::Take(int64_t nowMs) {
    constexpr double MS_PER_SECOND = 1000;
    if (!mStarted) {
        mStarted = true;
        mRefilledAtMs = nowMs;
    } else if (nowMs > mRefilledAtMs) {
        const double elapsedMs = static_cast<double>(nowMs - mRefilledAtMs);
        // Fractions carry over: at 2 per second, 250 ms adds 0.5, so an empty reserve passes one
        // relay after 500 ms.
        mReserve = std::min(mMostReserve, mReserve + elapsedMs * mPerSecond / MS_PER_SECOND);
        mRefilledAtMs = nowMs;
    }
    mRefusing = mReserve < 1;
    if (!mRefusing) {
        mReserve -= 1;
    }
    return !mRefusing;
}

}  // namespace tl::backend
