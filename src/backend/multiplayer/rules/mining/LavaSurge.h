#pragma once

#include <cstdint>
#include <optional>

namespace tl::backend {

/// The lava's timings and heights (world units), as the game parameters give them.
struct LavaTimes {
    double restHeight = 128;
    double riseHeight = 768;
    int64_t dormantMs = 150000;
    int64_t warningMs = 5000;
    int64_t riseMs = 20000;
    int64_t peakMs = 15000;
    int64_t recedeMs = 10000;
};

/// The mine's lava: it rests low, and after each dormant spell a surge is announced, rises, holds at its peak and
/// recedes to rest again. Between heights the surface moves as the clients draw it, slow at both ends, so that the
/// height that burns is the height they show.
class LavaSurge final {
public:
    // Lava states of "lssc" and "gls".
    static constexpr int32_t STATE_DORMANT = 0;
    static constexpr int32_t STATE_ACTIVATING = 1;
    static constexpr int32_t STATE_RISING = 2;
    static constexpr int32_t STATE_AT_PEAK = 3;
    static constexpr int32_t STATE_RECEDING = 4;

    explicit LavaSurge(LavaTimes times) : mTimes(times) {}

    /// Dormant at rest from now on.
    void Rest(int64_t nowMs);
    /// The next state when the present one has run its time; none while it lasts. One step a call.
    std::optional<int32_t> Advance(int64_t nowMs);

    int32_t state() const { return mState; }
    /// The height that the present movement goes to, and its length.
    double targetHeight() const { return mTargetHeight; }
    int64_t movementMs() const { return mMovementMs; }
    /// Ms already spent in the present state.
    int64_t elapsedMs(int64_t nowMs) const;
    /// Where the surface stands now.
    double HeightAt(int64_t nowMs) const;

private:
    void Enter(int32_t state, double target, int64_t lengthMs, int64_t nowMs);
    int64_t LengthOf(int32_t state) const;

    LavaTimes mTimes;
    int32_t mState = STATE_DORMANT;
    double mStartHeight = 0;
    double mTargetHeight = 0;
    int64_t mMovementMs = 0;
    int64_t mStateStartMs = 0;
};

}  // namespace tl::backend
