#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"

#include <algorithm>

#include "base/ByteArray.h"

namespace tl::backend {
namespace {

constexpr int64_t MS_PER_MINUTE = 60'000;
constexpr const char* FELL_OUT = "dk";
constexpr const char* EVENT_PUSH = "dme";
constexpr const char* EVENT_DATA = "data";
constexpr int32_t IGNORED = 0;

RoundTimes DeathmatchTimes(const RoomParameters& parameters) {
    RoundTimes times;
    times.limboMs = parameters.Ms("battleLimboTime", DeathmatchRules::DEFAULT_LIMBO_MS);
    times.roundMs = static_cast<int64_t>(
        parameters.Number("deathmatchRoundTime", DeathmatchRules::DEFAULT_ROUND_MINUTES) * MS_PER_MINUTE);
    times.endMs = parameters.Ms("battleEndTime", DeathmatchRules::DEFAULT_END_MS);
    times.postMs = parameters.Ms("battleRestartTime", DeathmatchRules::DEFAULT_POST_MS);
    return times;
}

}  // namespace

DeathmatchRules::DeathmatchRules(RoomSetup setup)
    : RoundRules(setup, DeathmatchTimes(RoomParameters(*setup.catalogues))),
      mKillGoal(parameters().Int("battleEndKillGoal", DEFAULT_KILL_GOAL)),
      mBlastScore(parameters().Int("battleBlastScore", DEFAULT_BLAST_SCORE)),
      mSelfBlastScore(parameters().Int("battleSelfBlastScore", DEFAULT_SELF_BLAST_SCORE)) {}

bool DeathmatchRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params,
                                int64_t nowMs) {
    if (command == FELL_OUT) {
        FellOut(player, nowMs);
        return true;
    }
    return RoundRules::OnCommand(player, command, params, nowMs);
}

bool DeathmatchRules::RoundGoalReached() const {
    return mKillGoal > 0 && std::any_of(players().all().begin(), players().all().end(),
                                        [this](const RoomPlayer& player) { return player.kills() >= mKillGoal; });
}

void DeathmatchRules::OnKilled(RoomPlayer& victim, RoomPlayer* attacker, int64_t) {
    if (!inRound()) {
        return;
    }
    if (!attacker || attacker == &victim) {
        victim.AddScore(mSelfBlastScore);
        FlushProperties();
        AnnounceEvent({EVENT_SELF_BLAST, victim.userId(), IGNORED, mSelfBlastScore});
        return;
    }
    attacker->AddKill();
    attacker->AddScore(mBlastScore);
    attacker->AddCoins(std::max(mBlastScore, 0));
    FlushProperties();
    AnnounceEvent({EVENT_BLAST, attacker->userId(), victim.userId(), IGNORED, mBlastScore});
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
    Kill(player, nullptr, nowMs);
}

}  // namespace tl::backend
