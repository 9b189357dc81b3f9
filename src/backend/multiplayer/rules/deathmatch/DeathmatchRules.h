#pragma once

#include <cstdint>

#include "backend/multiplayer/rules/RoundRules.h"

namespace tl::backend {

/// The online deathmatch (game mode 0): rounds of "deathmatchRoundTime" minutes that end early when a player
/// reaches "battleEndKillGoal" blasts. A blast scores for the killer; a robot that falls out of the world ("dk")
/// blasts itself, which costs points (the total never falls below 0). Every blast is one "dme" event.
class DeathmatchRules : public RoundRules {
public:
    static constexpr int32_t GAME_MODE = 0;
    // Deathmatch events of "dme".
    static constexpr int32_t EVENT_BLAST = 1;
    static constexpr int32_t EVENT_SELF_BLAST = 7;
    // What the pack says when a parameter is missing.
    static constexpr int64_t DEFAULT_LIMBO_MS = 5000;
    static constexpr int64_t DEFAULT_ROUND_MINUTES = 5;
    static constexpr int64_t DEFAULT_END_MS = 6000;
    static constexpr int64_t DEFAULT_POST_MS = 15000;
    static constexpr int32_t DEFAULT_KILL_GOAL = 15;
    static constexpr int32_t DEFAULT_BLAST_SCORE = 10;
    static constexpr int32_t DEFAULT_SELF_BLAST_SCORE = -5;

    explicit DeathmatchRules(RoomSetup setup);

protected:
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
    bool RoundGoalReached() const override;
    void OnKilled(RoomPlayer& victim, RoomPlayer* attacker, int64_t nowMs) override;

    /// Tells the room one deathmatch event: its type and then its values.
    void AnnounceEvent(std::initializer_list<int32_t> values);

private:
    /// The robot left the world's bounds: a self-blast and a death.
    void FellOut(RoomPlayer& player, int64_t nowMs);

    int32_t mKillGoal;
    int32_t mBlastScore;
    int32_t mSelfBlastScore;
};

}  // namespace tl::backend
