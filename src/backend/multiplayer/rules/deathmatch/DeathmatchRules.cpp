/*
 * Joins the round cycle of RoundRules to the fighting and to the scoring of blasts. A shot command
 * goes to mCombat, which reports hits back through Deal; Deal notes the hit and passes it on to
 * Damage. OnKilled has mEvents read a death, credits the players and pushes the events to the
 * room. Combat, damage and scoring are all gated by inRound(), so nothing is dealt or scored
 * between rounds.
 */
#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"

#include <algorithm>

#include "base/ByteArray.h"

namespace tl::backend {
namespace {

constexpr int64_t MS_PER_MINUTE = 60'000;
constexpr const char* FELL_OUT = "dk";
constexpr const char* FIRED = "prf";
constexpr const char* FIRED_AT_TARGET = "prt";
constexpr const char* EVENT_PUSH = "dme";
constexpr const char* EVENT_DATA = "data";
constexpr int32_t IGNORED = 0;

RoundTimes DeathmatchTimes(const RoomParameters& parameters) {
    RoundTimes times;
    times.limboMs = parameters.Ms("battleLimboTime", DeathmatchRules::DEFAULT_LIMBO_MS);
    // This parameter is in minutes and is converted here: the default of 5 gives 5 * 60'000 =
    // 300'000 ms.
    times.roundMs = static_cast<int64_t>(
        parameters.Number("deathmatchRoundTime", DeathmatchRules::DEFAULT_ROUND_MINUTES) * MS_PER_MINUTE);
    times.endMs = parameters.Ms("battleEndTime", DeathmatchRules::DEFAULT_END_MS);
    times.postMs = parameters.Ms("battleRestartTime", DeathmatchRules::DEFAULT_POST_MS);
    return times;
}

}  // namespace

// Members are initialised in the order of their declaration, so mBlastScore has to stay declared
// before mEvents, which is built from it. mCombat keeps a reference to this object as its
// CombatDamage.
DeathmatchRules::DeathmatchRules(RoomSetup setup)
    : RoundRules(setup, DeathmatchTimes(RoomParameters(*setup.catalogues))),
      mKillGoal(parameters().Int("battleEndKillGoal", DEFAULT_KILL_GOAL)),
      mBlastScore(parameters().Int("battleBlastScore", DEFAULT_BLAST_SCORE)),
      mSelfBlastScore(parameters().Int("battleSelfBlastScore", DEFAULT_SELF_BLAST_SCORE)), mEvents(mBlastScore),
      mCombat(*setup.catalogues, outbox(), *this) {}

void DeathmatchRules::Equip(PlayerLoadout& loadout) const {
    RoundRules::Equip(loadout);
    // The robot's shield skills add their shield to what the loadout brings.
    loadout.maxShield += BattleArsenal::Skills(*setup().catalogues, loadout.passiveSkills).maxShield;
}

void DeathmatchRules::OnEntered(RoomPlayer& player, int64_t nowMs) {
    // The fighter is set up from the loadout's passive skills before the base class handles the
    // entry.
    mCombat.Arm(player, player.loadout().passiveSkills);
    RoundRules::OnEntered(player, nowMs);
}

void DeathmatchRules::OnLeft(const RoomPlayer& player, int64_t nowMs) {
    mCombat.Disarm(player.userId(), nowMs);
    mEvents.Forget(player.userId());
    RoundRules::OnLeft(player, nowMs);
}

void DeathmatchRules::OnTick(int64_t nowMs) {
    // The base class goes first, so inRound() below already reflects any change of phase made
    // during this tick.
    RoundRules::OnTick(nowMs);
    if (inRound()) {
        mCombat.Tick(roster(), nowMs);
    }
}

void DeathmatchRules::OnRoundStarted(int64_t nowMs) {
    // Projectiles and attacks left from before end here, and the history of blasts is emptied, so
    // that neither carries over into the new round.
    mCombat.Clear(nowMs);
    mEvents.Reset();
    RoundRules::OnRoundStarted(nowMs);
}

void DeathmatchRules::OnRoundEnded(int64_t nowMs) {
    mCombat.Clear(nowMs);
    RoundRules::OnRoundEnded(nowMs);
}

int32_t DeathmatchRules::Deal(RoomPlayer& target, RoomPlayer& attacker, int32_t amount, int64_t nowMs) {
    if (!inRound()) {
        return 0;
    }
    const int32_t victim = target.userId();
    // Noted before Damage: if this hit kills, the reading of the blast has to find it, and the end
    // of the victim's life then wipes it with the other hits. Noted afterwards, it would stay and
    // could earn an assist in the next life.
    mEvents.Hurt(victim, attacker.userId(), nowMs);
    mCombat.Hurt(victim, nowMs);
    return Damage(target, &attacker, amount, nowMs);
}

bool DeathmatchRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params,
                                int64_t nowMs) {
    if (command == FELL_OUT) {
        FellOut(player, nowMs);
        return true;
    }
    if (command == FIRED || command == FIRED_AT_TARGET) {
        // Shots count only in a running round; a refused one is still the rules' to answer, silently.
        if (inRound()) {
            mCombat.Fire(player, params, command == FIRED_AT_TARGET, roster(), nowMs);
        }
        return true;
    }
    return RoundRules::OnCommand(player, command, params, nowMs);
}

bool DeathmatchRules::RoundGoalReached() const {
    // A goal of 0 or less switches the early end off, leaving the round to its time.
    return mKillGoal > 0 && std::any_of(players().all().begin(), players().all().end(),
                                        [this](const RoomPlayer& player) { return player.kills() >= mKillGoal; });
}

void DeathmatchRules::OnKilled(RoomPlayer& victim, RoomPlayer* attacker, int64_t nowMs) {
    if (!inRound()) {
        return;
    }
    // A death without an attacker, such as a fall, counts as a self-blast: no one gets a kill or
    // an assist for it.
    if (!attacker || attacker == &victim) {
        mEvents.SelfBlast(victim.userId());
        victim.AddScore(mSelfBlastScore);
        FlushProperties();
        // The event carries the configured score change, -5 by default, even when the player's
        // total had less than that to lose.
        AnnounceEvent({EVENT_SELF_BLAST, victim.userId(), IGNORED, mSelfBlastScore});
        return;
    }
    // One blast can give several events to several players. With the default scores, a round's
    // first blast gives its killer 10 + 5 = 15 points. All of them are credited before the single
    // flush, and the pushes follow.
    const std::vector<DeathmatchEvent> events = mEvents.Blast(attacker->userId(), victim.userId(), nowMs);
    for (const DeathmatchEvent& event : events) {
        Credit(event);
    }
    FlushProperties();
    for (const DeathmatchEvent& event : events) {
        ByteArray data;
        data.writeInt(event.type);
        for (int32_t value : event.values) {
            data.writeInt(value);
        }
        WireObject push;
        push.putBytes(EVENT_DATA, data.bytes());
        outbox().ToRoom(EVENT_PUSH, std::move(push));
    }
}

void DeathmatchRules::Credit(const DeathmatchEvent& event) {
    // The credited player may be gone from the roster; it then gets nothing, though the event is
    // still sent to the room.
    RoomPlayer* player = roster().Find(event.credited);
    if (!player) {
        return;
    }
    player->AddScore(event.points);
    player->AddCoins(event.coins);
    if (event.kill) {
        player->AddKill();
    }
    if (event.assist) {
        player->AddAssist();
    }
}

void DeathmatchRules::AnnounceEvent(std::initializer_list<int32_t> values) {
    ByteArray data;
    for (int32_t value : values) {
        data.writeInt(value);
    }
    WireObject push;
    push.putBytes(EVENT_DATA, data.bytes());
    outbox().ToRoom(EVENT_PUSH, std::move(push));
}

void DeathmatchRules::FellOut(RoomPlayer& player, int64_t nowMs) {
    // Only a robot in play can fall: limbo parks every robot far above the world.
    if (!inRound() || !player.alive()) {
        return;
    }
    // The null attacker is what OnKilled treats as a self-blast.
    Kill(player, nullptr, nowMs);
}

}  // namespace tl::backend
