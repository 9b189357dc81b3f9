#pragma once

#include <cstdint>
#include <vector>

#include "backend/multiplayer/rules/RoomRules.h"
#include "backend/multiplayer/rules/RoundLoop.h"

namespace tl::backend {

/// The rules of a mode that plays in rounds: the round loop with its "rs" on each change and to each entrant,
/// the round clock "dms", the start of a round (statistics zeroed, health and shield filled, everyone respawned),
/// and at its end the ranking and the grant of the rewards, which "gprd" then reports.
class RoundRules : public RoomRules {
public:
    // Round sub-states of "dms" and of the entry snapshot's "st": the round is in play only in 2.
    static constexpr int32_t SUB_STATE_WAITING = 1;
    static constexpr int32_t SUB_STATE_PLAYING = 2;
    static constexpr int32_t SUB_STATE_OVER = 3;

    RoundRules(RoomSetup setup, RoundTimes times);

    int32_t roomState() const { return mLoop.phase(); }
    const RoundLoop& loop() const { return mLoop; }
    void DescribeRoom(WireObject& snapshot, int64_t nowMs) const override;

protected:
    void OnEntered(RoomPlayer& player, int64_t nowMs) override;
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
    void OnTick(int64_t nowMs) override;
    /// Lives run only during a round: between rounds the robots are parked and nobody is hurt or comes back.
    bool InPlay() const override { return inRound(); }

    // Hooks of the modes.
    /// Whether the round has met its goal before the clock (the deathmatch's kill goal); false in the base.
    virtual bool RoundGoalReached() const { return false; }
    /// The room goes back to limbo after a post-round: nothing in the base.
    virtual void OnLimboStarted(int64_t /*nowMs*/) {}
    /// The round begins: by default statistics zeroed, health and shield filled and everyone respawned.
    virtual void OnRoundStarted(int64_t nowMs);
    /// The round has ended: by default the ranking and the grant (`RoundGrant`).
    virtual void OnRoundEnded(int64_t nowMs);
    /// The players in their final order: by score, kills, fewer deaths, then arrival.
    virtual std::vector<const RoomPlayer*> Ranking() const;
    /// Answers "gprd" with what the last round granted the player.
    virtual void ReplyPostRound(RoomPlayer& player);

    bool inRound() const { return mLoop.phase() == RoundLoop::IN_ROUND; }

private:
    void AnnounceState(int64_t nowMs);
    WireObject RoomStatePush() const;
    WireObject SubStatePush(int64_t nowMs) const;
    int32_t SubState() const;

    RoundLoop mLoop;
};

}  // namespace tl::backend
