#pragma once

#include <cstdint>
#include <optional>

namespace tl::backend {

/// How long each part of a round lasts, in ms, as a mode reads it from the game parameters.
struct RoundTimes {
    int64_t limboMs = 0;
    int64_t roundMs = 0;
    int64_t endMs = 0;
    int64_t postMs = 0;
};

/// The clock of a room's rounds: limbo, the round itself, its end and the post-round, then limbo again. The
/// phases are the room states that "rs" announces. The loop only keeps time; the rules act on its changes.
class RoundLoop final {
public:
    // Room states of "rs".
    static constexpr int32_t LIMBO = -1;
    static constexpr int32_t IN_ROUND = 0;
    static constexpr int32_t END = 1;
    static constexpr int32_t POST_ROUND = 2;

    explicit RoundLoop(RoundTimes times) : mTimes(times) {}

    bool running() const { return mRunning; }
    int32_t phase() const { return mPhase; }
    /// Starts in limbo; nothing when already running.
    void Start(int64_t nowMs);
    /// The next phase when the current one has run its time, or when the round's goal is reached in a round;
    /// none while the phase lasts. One step a call, so that no phase is skipped.
    std::optional<int32_t> Advance(int64_t nowMs, bool goalReached);
    /// Ms left of the current phase, never below 0.
    int64_t timeLeftMs(int64_t nowMs) const;
    int64_t phaseStartMs() const { return mPhaseStartMs; }

private:
    int64_t DurationOf(int32_t phase) const;
    static int32_t NextOf(int32_t phase);

    RoundTimes mTimes;
    bool mRunning = false;
    int32_t mPhase = LIMBO;
    int64_t mPhaseStartMs = 0;
};

}  // namespace tl::backend
