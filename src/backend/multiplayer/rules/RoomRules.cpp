/*
 * Runs the life cycle that players go through in a room: entry, damage, death, respawn and exit.
 * Enter, Leave, Handle and Tick each call a hook for the particular rules and then flush, so
 * property changes made in the hook are queued within the same call. Damage may lead to Kill,
 * which sets a respawn time; a later Tick calls Respawn, and another ends the invincible span.
 * Time comes in only as nowMs.
 */
#include "backend/multiplayer/rules/RoomRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* RESPAWN_DELAY = "respawnDelayMin";
constexpr const char* INVINCIBLE_TIME = "respawnInvincibleTime";
constexpr const char* BASE_HEALTH = "robot_stats_health_base_value";

constexpr const char* DAMAGE_PUSH = "di";
constexpr const char* RESPAWN_PUSH = "he";
constexpr const char* PROPERTIES_PUSH = "pls";

}  // namespace

// The catalogues must not be null, as they are dereferenced here and mParameters keeps a reference
// to them. Both life times are read once; later changes go through setLifeTimes.
RoomRules::RoomRules(RoomSetup setup)
    : mSetup(std::move(setup)), mParameters(*mSetup.catalogues),
      mRespawnDelayMs(mParameters.Ms(RESPAWN_DELAY, DEFAULT_RESPAWN_DELAY_MS)),
      mInvincibleMs(mParameters.Ms(INVINCIBLE_TIME, DEFAULT_INVINCIBLE_MS)) {}

void RoomRules::Enter(const RoomEntrant& entrant, int64_t nowMs) {
    RoomEntrant equipped = entrant;
    // Must come before Add, because RoomPlayer takes its starting health and shield from the
    // loadout's maxima.
    Equip(equipped.loadout);
    RoomPlayer& player = mPlayers.Add(equipped);
    OnEntered(player, nowMs);
    FlushProperties();
}

void RoomRules::Leave(int32_t userId, int64_t nowMs) {
    const RoomPlayer* player = mPlayers.Find(userId);
    if (!player) {
        return;
    }
    // A copy, because Remove destroys the entry and OnLeft still needs it. The hook thus sees a
    // room that no longer holds the player.
    const RoomPlayer left = *player;
    mPlayers.Remove(userId);
    OnLeft(left, nowMs);
    FlushProperties();
}

void RoomRules::Move(int32_t userId, const RoomPoint& position) {
    if (RoomPlayer* player = mPlayers.Find(userId)) {
        player->setPosition(position);
    }
}

bool RoomRules::Handle(int32_t userId, const std::string& command, const WireObject& params, int64_t nowMs) {
    RoomPlayer* player = mPlayers.Find(userId);
    if (!player) {
        return false;
    }
    // The result is kept so that the flush comes before the return, even for a command that was
    // not served.
    const bool served = OnCommand(*player, command, params, nowMs);
    FlushProperties();
    return served;
}

void RoomRules::Tick(int64_t nowMs) {
    // Life timers stand still outside play, though OnTick still runs. Due times are absolute, so
    // one that passed meanwhile takes effect on the first tick back in play.
    if (InPlay()) {
        RunLifeTimers(nowMs);
    }
    OnTick(nowMs);
    FlushProperties();
}

void RoomRules::Equip(PlayerLoadout& loadout) const {
    // At least 1, whatever the parameter says, so that nobody enters with no health.
    loadout.maxHealth = std::max(1, mParameters.Int(BASE_HEALTH, DEFAULT_HEALTH));
}

void RoomRules::DescribeRoom(WireObject&, int64_t) const {}

void RoomRules::setLifeTimes(int64_t respawnDelayMs, int64_t invincibleMs) {
    mRespawnDelayMs = respawnDelayMs;
    mInvincibleMs = invincibleMs;
}

void RoomRules::DescribePlayer(int32_t userId, WireObject& player) const {
    if (const RoomPlayer* found = mPlayers.Find(userId)) {
        found->Describe(player);
        OnDescribePlayer(*found, player);
    }
}

int32_t RoomRules::Damage(RoomPlayer& target, RoomPlayer* attacker, int32_t amount, int64_t nowMs) {
    // Only the playing state can be hurt; this is what makes a player invincible while still in
    // the respawned state.
    if (amount <= 0 || !InPlay() || target.state() != RoomPlayer::STATE_PLAYING) {
        return 0;
    }
    const bool killed = target.TakeDamage(amount);
    WireObject hit;
    // Damage without an attacker names the target as its own attacker.
    hit.putInt("a", attacker ? attacker->userId() : target.userId());
    hit.putInt("t", target.userId());
    hit.putInt("d", amount);
    // Queues the lowered health and shield ahead of the hit. A death that follows is marked in
    // Kill and goes out with a later flush.
    FlushProperties();
    mOutbox.ToRoom(DAMAGE_PUSH, std::move(hit));
    if (killed) {
        Kill(target, attacker, nowMs);
    }
    // The full amount is returned, even if the shield took it or less health was left: 50 against
    // 10 health gives 50.
    return amount;
}

void RoomRules::Kill(RoomPlayer& victim, RoomPlayer* attacker, int64_t nowMs) {
    // A second call for a dead player would count another death and push the respawn time back.
    if (!victim.alive()) {
        return;
    }
    victim.setHealth(0);
    victim.setShield(0);
    victim.setState(RoomPlayer::STATE_DEAD);
    victim.AddDeath();
    // At 10000 with a delay of 3000 the player is due at 13000.
    victim.respawnAtMs = nowMs + mRespawnDelayMs;
    victim.playingAtMs = 0;
    OnKilled(victim, attacker, nowMs);
}

void RoomRules::Respawn(RoomPlayer& player, int64_t nowMs) {
    const SpawnPoint spawn = SpawnPointFor(player);
    player.setPosition(spawn.position);
    player.Refill();
    player.respawnAtMs = 0;
    player.playingAtMs = nowMs + mInvincibleMs;
    WireObject back;
    back.putInt("u", player.userId());
    // floor rounds down below zero too, so -0.5 becomes -1, where a plain cast would give 0.
    back.putInt("x", ToInt32(std::floor(spawn.position.x)));
    back.putInt("y", ToInt32(std::floor(spawn.position.y)));
    back.putInt("z", ToInt32(std::floor(spawn.position.z)));
    back.putInt("r", spawn.heading);
    // The robot stands at its new place before the room hears it come back.
    FlushProperties();
    mOutbox.ToRoom(RESPAWN_PUSH, std::move(back));
    // Set after the flush, so the respawned state is queued behind the respawn push.
    player.setState(RoomPlayer::STATE_RESPAWNED);
}

void RoomRules::FlushProperties() {
    if (std::optional<WireObject> changes = mPlayers.TakeChanges()) {
        mOutbox.ToRoom(PROPERTIES_PUSH, std::move(*changes));
    }
}

void RoomRules::RunLifeTimers(int64_t nowMs) {
    // Respawn neither adds nor removes players, so the walk stays valid.
    for (RoomPlayer& player : mPlayers.all()) {
        // A time of 0 means nothing is due. Because of the else, a player brought back in this
        // tick starts playing in a later one at the earliest, even with no invincible time.
        if (player.state() == RoomPlayer::STATE_DEAD && player.respawnAtMs != 0 && nowMs >= player.respawnAtMs) {
            Respawn(player, nowMs);
        } else if (player.state() == RoomPlayer::STATE_RESPAWNED && player.playingAtMs != 0 &&
                   nowMs >= player.playingAtMs) {
            player.playingAtMs = 0;
            player.setState(RoomPlayer::STATE_PLAYING);
        }
    }
}

SpawnPoint RoomRules::SpawnPointFor(const RoomPlayer& player) const {
    std::vector<RoomPoint> others;
    others.reserve(mPlayers.size());
    for (const RoomPlayer& other : mPlayers.all()) {
        // The dead are left out, as their old positions should not steer the choice.
        if (other.userId() != player.userId() && other.alive()) {
            others.push_back(other.position());
        }
    }
    if (std::optional<SpawnPoint> spawn = mSetup.spawnPoints.FarthestFrom(others)) {
        return *spawn;
    }
    // Without a spawn point the player returns to where they entered, with heading 0.
    return SpawnPoint{player.entryPosition(), 0};
}

}  // namespace tl::backend
