#pragma once

#include <cstdint>

#include "backend/multiplayer/rules/RoundRules.h"
#include "backend/multiplayer/rules/deathmatch/BattleCombat.h"
#include "backend/multiplayer/rules/deathmatch/DeathmatchEvents.h"

namespace tl::backend {

/// The online deathmatch (game mode 0): rounds of "deathmatchRoundTime" minutes that end early when a player
/// reaches "battleEndKillGoal" blasts. The room fights the battle (`BattleCombat`): players only say that they
/// fired. A blast scores for the killer, with "dme" events for what it means besides (`DeathmatchEvents`); a robot
/// that falls out of the world ("dk") blasts itself, which costs points (the total never falls below 0).
class DeathmatchRules : public RoundRules, private CombatDamage {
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

    const BattleCombat& combat() const { return mCombat; }
    bool ArmsRobots() const override { return true; }

protected:
    void OnEntered(RoomPlayer& player, int64_t nowMs) override;
    void OnLeft(const RoomPlayer& player, int64_t nowMs) override;
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
    void OnTick(int64_t nowMs) override;
    void Equip(PlayerLoadout& loadout) const override;
    bool RoundGoalReached() const override;
    void OnRoundStarted(int64_t nowMs) override;
    void OnRoundEnded(int64_t nowMs) override;
    void OnKilled(RoomPlayer& victim, RoomPlayer* attacker, int64_t nowMs) override;

    /// Tells the room one deathmatch event: its type and then its values.
    void AnnounceEvent(std::initializer_list<int32_t> values);

private:
    /// The robot left the world's bounds: a self-blast and a death.
    void FellOut(RoomPlayer& player, int64_t nowMs);
    int32_t Deal(RoomPlayer& target, RoomPlayer& attacker, int32_t amount, int64_t nowMs) override;
    /// Gives an event's points and coins to its player and tells the room.
    void Credit(const DeathmatchEvent& event);

    int32_t mKillGoal;
    int32_t mBlastScore;
    int32_t mSelfBlastScore;
    DeathmatchEvents mEvents;
    BattleCombat mCombat;
};

}  // namespace tl::backend
