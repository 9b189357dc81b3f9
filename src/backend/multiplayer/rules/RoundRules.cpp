/*
 * Drives a room's rounds from two entry points: a player's entry starts the loop, and each tick
 * advances it. On a phase change the matching hook runs first and the announcement follows, so
 * whatever the hook queued goes out ahead of the new state. Scores gathered during play decide the
 * ranking at the end, the ranking decides the awards, and these stay on the players until the next
 * round starts.
 */
#include "backend/multiplayer/rules/RoundRules.h"

#include <algorithm>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/RoundGrant.h"

namespace tl::backend {
namespace {

constexpr const char* ROOM_STATE_PUSH = "rs";
constexpr const char* ROOM_STATE = "s";
constexpr const char* SUB_STATE_PUSH = "dms";
constexpr const char* SUB_STATE = "state";
constexpr const char* TIME_LEFT = "timeleft";
constexpr const char* SNAPSHOT_SUB_STATE = "st";
constexpr const char* SNAPSHOT_TIME_LEFT = "tl";
constexpr const char* POST_ROUND_DATA = "gprd";
constexpr const char* PLACE_BONUS = "battlePlaceBonus";

}  // namespace

RoundRules::RoundRules(RoomSetup setup, RoundTimes times) : RoomRules(std::move(setup)), mLoop(times) {}

void RoundRules::DescribeRoom(WireObject& snapshot, int64_t nowMs) const {
    snapshot.putInt(SNAPSHOT_SUB_STATE, SubState());
    snapshot.putDouble(SNAPSHOT_TIME_LEFT, static_cast<double>(mLoop.timeLeftMs(nowMs)));
}

void RoundRules::OnEntered(RoomPlayer& player, int64_t nowMs) {
    // The first entrant sets the loop going; for later ones this does nothing.
    mLoop.Start(nowMs);
    if (inRound()) {
        // A late arrival plays at once, from a spawn point.
        Respawn(player, nowMs);
    }
    outbox().ToPlayer(player.userId(), ROOM_STATE_PUSH, RoomStatePush());
    outbox().ToPlayer(player.userId(), SUB_STATE_PUSH, SubStatePush(nowMs));
}

bool RoundRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject&, int64_t) {
    if (command == POST_ROUND_DATA) {
        ReplyPostRound(player);
        return true;
    }
    return false;
}

void RoundRules::OnTick(int64_t nowMs) {
    // The goal is asked anew on each pass, after `OnRoundStarted` has reset the statistics, so the
    // previous round's figures do not count towards it. A phase of 0 ms is passed within the same
    // tick, its hook and announcement included; the loop stops at the first phase that still has
    // time left.
    while (std::optional<int32_t> phase = mLoop.Advance(nowMs, inRound() && RoundGoalReached())) {
        if (*phase == RoundLoop::IN_ROUND) {
            OnRoundStarted(nowMs);
        } else if (*phase == RoundLoop::END) {
            OnRoundEnded(nowMs);
        } else if (*phase == RoundLoop::LIMBO) {
            OnLimboStarted(nowMs);
        }
        AnnounceState(nowMs);
    }
}

void RoundRules::OnRoundStarted(int64_t nowMs) {
    for (RoomPlayer& player : roster().all()) {
        player.ResetStats();
        // Drops the previous round's award, so that "gprd" does not report it during the new
        // round.
        player.award = RoundAward();
        Respawn(player, nowMs);
    }
}

void RoundRules::OnRoundEnded(int64_t) {
    const std::vector<const RoomPlayer*> ranking = Ranking();
    std::vector<RoomPlayer*> ranked;
    ranked.reserve(ranking.size());
    for (const RoomPlayer* player : ranking) {
        // The ranking holds const pointers, while the grant writes each player's award, so the
        // same players are looked up again in the mutable roster. The order must be kept, because
        // it gives the places.
        ranked.push_back(roster().Find(player->userId()));
    }
    const RoundGrant grant(parameters().IntList(PLACE_BONUS));
    // The grant's pushes reach the lobby before the end state reaches the room, so that the balances are raised
    // before the post-round popup asks for them.
    grant.Grant(ranked, setup().levelId, setup().lobby, outbox());
}

std::vector<const RoomPlayer*> RoundRules::Ranking() const {
    std::vector<const RoomPlayer*> ranking;
    ranking.reserve(players().size());
    for (const RoomPlayer& player : players().all()) {
        ranking.push_back(&player);
    }
    // With equal scores and 4 kills each, a player with 2 deaths comes before one with 3. Arrival
    // settles what is still level, as `std::sort` does not keep the order of equal elements.
    std::sort(ranking.begin(), ranking.end(), [](const RoomPlayer* a, const RoomPlayer* b) {
        if (a->score() != b->score()) {
            return a->score() > b->score();
        }
        if (a->kills() != b->kills()) {
            return a->kills() > b->kills();
        }
        if (a->deaths() != b->deaths()) {
            return a->deaths() < b->deaths();
        }
        return a->arrival() < b->arrival();
    });
    return ranking;
}

void RoundRules::ReplyPostRound(RoomPlayer& player) {
    WireObject reply;
    reply.putInt("ec", player.award.coins);
    reply.putInt("exp", player.award.xp);
    reply.putInt("vec", player.award.vipCoins);
    reply.putInt("vexp", player.award.vipXp);
    reply.putInt("fp", player.award.finalPlace);
    // The statistics are optional: "st" is left out when the room has no lobby or the lobby
    // returns none.
    if (setup().lobby) {
        AccessClaims claims;
        claims.actorId = player.actorId();
        claims.profileId = player.profileId();
        if (std::optional<WireObject> statistics = setup().lobby->WorldStatistics(claims, setup().levelId)) {
            reply.putObject("st", std::move(*statistics));
        }
    }
    outbox().ToPlayer(player.userId(), POST_ROUND_DATA, std::move(reply));
}

void RoundRules::AnnounceState(int64_t nowMs) {
    // Changed properties go out before the state, so that clients have the current values when the
    // phase changes.
    FlushProperties();
    outbox().ToRoom(ROOM_STATE_PUSH, RoomStatePush());
    outbox().ToRoom(SUB_STATE_PUSH, SubStatePush(nowMs));
}

WireObject RoundRules::RoomStatePush() const {
    WireObject push;
    push.putInt(ROOM_STATE, mLoop.phase());
    return push;
}

WireObject RoundRules::SubStatePush(int64_t nowMs) const {
    WireObject push;
    push.putInt(SUB_STATE, SubState());
    // Outside a round this is 0, whereas the entry snapshot gives the time left of any phase: with
    // 4000 ms of limbo to go, "tl" says 4000 and "timeleft" 0.
    push.putLong(TIME_LEFT, inRound() ? mLoop.timeLeftMs(nowMs) : 0);
    return push;
}

int32_t RoundRules::SubState() const {
    switch (mLoop.phase()) {
    case RoundLoop::IN_ROUND:
        return SUB_STATE_PLAYING;
    case RoundLoop::LIMBO:
        return SUB_STATE_WAITING;
    // The end and the post-round share one sub-state; only "rs" tells them apart.
    default:
        return SUB_STATE_OVER;
    }
}

}  // namespace tl::backend
