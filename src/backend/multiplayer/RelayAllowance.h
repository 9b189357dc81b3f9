#pragma once

#include <cstdint>

namespace tl::backend {

/// How many of its messages of one kind a client may have relayed to the others of its room: a reserve that refills
/// at a steady rate, so that a burst after a pause passes but a flood is held back.
class RelayAllowance final {
public:
    /// The game's own clients send their robot's position ten times a second at most, their pet's five times and
    /// the rest now and then; a reserve of a minute of that gets them through a stalled connection's backlog.
    static RelayAllowance ForMovements() { return RelayAllowance(60, 600); }
    /// Each change relays a whole robot. The game tells a robot built in a scene five seconds after the player's
    /// latest change, but the lobby tells one at every item put on, so a player trying on item after item sends a
    /// burst; a refused change is never relayed later, so the allowance lies far above what a player's taps reach.
    static RelayAllowance ForRobotChanges() { return RelayAllowance(2, 60); }

    RelayAllowance(double perSecond, double reserve);

    /// Whether one more relay fits now, spending it when it does.
    bool Take(int64_t nowMs);
    /// Whether the latest `Take` was refused.
    bool refusing() const { return mRefusing; }

private:
    double mPerSecond;
    double mMostReserve;
    double mReserve;
    int64_t mRefilledAtMs = 0;
    bool mStarted = false;
    bool mRefusing = false;
};

}  // namespace tl::backend
