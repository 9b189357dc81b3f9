#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backend/multiplayer/rules/RoomOutbox.h"
#include "backend/multiplayer/rules/RoomParameters.h"
#include "backend/multiplayer/rules/RoomPlayers.h"
#include "backend/multiplayer/rules/SpawnPoints.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {

class CatalogPrices;
class LobbyService;

/// What a room's rules are given when the room is made: which room, what it plays, and where to find the game
/// parameters, the accounts and the room's world.
struct RoomSetup {
    int32_t roomId = -1;
    int32_t gameMode = -1;
    int32_t levelId = -1;
    bool isPrivate = false;
    /// The catalogues and game parameters of the content folder; never null.
    const CatalogPrices* catalogues = nullptr;
    /// The accounts and stored creations; null where a test runs the rules alone.
    LobbyService* lobby = nullptr;
    /// The spawn items of the room's stored world.
    SpawnPoints spawnPoints;
    /// Every placed item of the room's stored world, and the world's voxel layout that places them.
    std::vector<PlacedItem> placedItems;
    std::string layoutId;
    /// Whether the room's stored world was found and read; without it the rules know none of its items.
    bool worldRead = false;
    /// The compiled content that the backend serves, for the rules that read its files (the mine's layers).
    std::filesystem::path contentDir;
};

/// What the rules answer a question: a reply, or the code of the error return.
struct RuleAnswer {
    std::optional<WireObject> reply;
    int32_t errorCode = 0;
};

/// The rules of one game room: the room is the only authority over its players' lives, scores, times and
/// rewards. A mode derives its rules from this base (or from `RoundRules`) and is chosen by `RoomRulesTable`;
/// the world calls the public operations and then delivers what the outbox holds.
///
/// The base keeps each player's state, health and shield: damage takes the shield first, a death counts and
/// schedules a respawn after "respawnDelayMin", and a respawn ("he") puts the robot at the spawn point farthest
/// from the others, in state 4 without damage for "respawnInvincibleTime", then state 1.
class RoomRules {
public:
    static constexpr int64_t DEFAULT_RESPAWN_DELAY_MS = 3000;
    static constexpr int64_t DEFAULT_INVINCIBLE_MS = 1500;
    static constexpr int32_t DEFAULT_HEALTH = 100;

    explicit RoomRules(RoomSetup setup);
    virtual ~RoomRules() = default;
    RoomRules(const RoomRules&) = delete;
    RoomRules& operator=(const RoomRules&) = delete;

    /// A player's room entry ("ir"): the player joins the rules' roster (again, after a reconnection).
    void Enter(const RoomEntrant& entrant, int64_t nowMs);
    void Leave(int32_t userId, int64_t nowMs);
    /// Where a player's robot is now, as its "es" said.
    void Move(int32_t userId, const RoomPoint& position);
    /// A command of the mode from an entered player; false when the rules do not serve it.
    bool Handle(int32_t userId, const std::string& command, const WireObject& params, int64_t nowMs);
    /// One step of the room's clock, every 50 ms.
    void Tick(int64_t nowMs);
    /// What the rules tell a player who has joined the room but not entered it yet, as a mode's preparation asks
    /// before its entry (the mine's record, its lava); none for a command that needs an entered player.
    virtual std::optional<RuleAnswer> AnswerBeforeEntry(const std::string& /*command*/, int64_t /*nowMs*/) const {
        return std::nullopt;
    }

    /// What the entry snapshot "ouib" adds for this mode (the round's sub-state and time left ...).
    virtual void DescribeRoom(WireObject& snapshot, int64_t nowMs) const;
    /// Whether a player may move a door in that cell ("iwwi"); the base lets any cell through, a mode that knows
    /// its world's doors allows only theirs.
    virtual bool AllowsDoorAt(const GridCell& /*cell*/) const { return true; }
    /// The room's own state of a player in a player object of "ouib" and "ej", and what the mode adds to it.
    void DescribePlayer(int32_t userId, WireObject& player) const;
    /// Whether the room's robots fight: a robot without a weapon then carries the starter weapon, in its loadout
    /// and in the robot record that the others are shown, as its own game fetches it for the fight.
    virtual bool ArmsRobots() const { return false; }

    RoomOutbox& outbox() { return mOutbox; }
    const RoomPlayers& players() const { return mPlayers; }
    const RoomSetup& setup() const { return mSetup; }

protected:
    // Hooks of the modes; the base does nothing in them.
    virtual void OnEntered(RoomPlayer& /*player*/, int64_t /*nowMs*/) {}
    virtual void OnLeft(const RoomPlayer& /*player*/, int64_t /*nowMs*/) {}
    virtual bool OnCommand(RoomPlayer& /*player*/, const std::string& /*command*/, const WireObject& /*params*/,
                           int64_t /*nowMs*/) {
        return false;
    }
    virtual void OnTick(int64_t /*nowMs*/) {}
    /// What the mode adds to a player object of "ouib" and "ej".
    virtual void OnDescribePlayer(const RoomPlayer& /*player*/, WireObject& /*object*/) const {}
    /// Fits out an entrant's loadout with what the mode gives every robot; the base gives the health of
    /// "robot_stats_health_base_value".
    virtual void Equip(PlayerLoadout& loadout) const;
    /// Whether the players' lives run now: damage is dealt and deaths wait for their respawns only then. Always in
    /// the base; a mode of rounds only during a round.
    virtual bool InPlay() const { return true; }
    /// A player's health ran out; `attacker` is null when nobody else did it.
    virtual void OnKilled(RoomPlayer& /*victim*/, RoomPlayer* /*attacker*/, int64_t /*nowMs*/) {}

    /// Damage from an attacker (null for the world): only a playing target takes it. Tells the room "di" and,
    /// when the health runs out, kills the target. Returns the damage taken.
    int32_t Damage(RoomPlayer& target, RoomPlayer* attacker, int32_t amount, int64_t nowMs);
    /// A death: state 2, one more death, the respawn due after the delay, then `OnKilled`.
    void Kill(RoomPlayer& victim, RoomPlayer* attacker, int64_t nowMs);
    /// Brings a player back now: full health and shield, "he" at a spawn point, state 4, then 1.
    void Respawn(RoomPlayer& player, int64_t nowMs);
    /// Sends the "pls" of every changed property now, so that what follows comes after it.
    void FlushProperties();

    const RoomParameters& parameters() const { return mParameters; }
    RoomPlayers& roster() { return mPlayers; }
    /// How long a dead robot waits before it comes back, and how long it then stays unhurt; a mode of its own times.
    void setLifeTimes(int64_t respawnDelayMs, int64_t invincibleMs);
    /// The spawn points of a world that the mode builds itself (each round's mine).
    void setSpawnPoints(SpawnPoints points) { mSetup.spawnPoints = std::move(points); }

private:
    void RunLifeTimers(int64_t nowMs);
    SpawnPoint SpawnPointFor(const RoomPlayer& player) const;

    RoomSetup mSetup;
    RoomParameters mParameters;
    RoomPlayers mPlayers;
    RoomOutbox mOutbox;
    int64_t mRespawnDelayMs;
    int64_t mInvincibleMs;
};

}  // namespace tl::backend
