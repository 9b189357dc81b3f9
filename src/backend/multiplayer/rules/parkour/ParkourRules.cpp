/*
 * Runs each player's own timed attempt at a parkour course, independent of the others in the room.
 * A run counts down, goes, and ends in a finish or a fall; a restart command leads back to the
 * countdown, from the start or from the saved checkpoint. Ticks drive the countdown and watch the
 * runner's position, while commands report falls and ask for restarts. The lobby, when there is
 * one, keeps the records and lives, and the rules work without it.
 */
#include "backend/multiplayer/rules/parkour/ParkourRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/lobby/LobbyService.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* PARKOUR_COUNTDOWN_PUSH = "psc";
constexpr const char* PARKOUR_GO_PUSH = "pst";
constexpr const char* PARKOUR_CHECKPOINT_PUSH = "prpr";
constexpr const char* PARKOUR_FINISHED_PUSH = "plf";
constexpr const char* PARKOUR_RESPAWN_PUSH = "he";
constexpr const char* PARKOUR_FELL_OUT = "dk";
constexpr const char* PARKOUR_START_RUN = "sgr";
constexpr const char* PARKOUR_KEY_FROM_CHECKPOINT = "r";
constexpr const char* PARKOUR_POST_ROUND_DATA = "gprd";
constexpr const char* PARKOUR_KEY_PERSONAL_BEST = "ps";

}  // namespace

// The parameter has been moved into the base by the time mCourse is built, so the course must be
// read through this->setup(); the bare name would mean the emptied parameter.
ParkourRules::ParkourRules(RoomSetup setup)
    : RoomRules(std::move(setup)),
      mCourse(ParkourCourse::OfWorld(this->setup().placedItems, this->setup().layoutId, *this->setup().catalogues)) {}

ParkourRules::Run* ParkourRules::RunOf(int32_t userId) {
    return const_cast<Run*>(std::as_const(*this).RunOf(userId));
}

const ParkourRules::Run* ParkourRules::RunOf(int32_t userId) const {
    for (const Run& run : mRuns) {
        if (run.userId == userId) {
            return &run;
        }
    }
    return nullptr;
}

void ParkourRules::OnEntered(RoomPlayer& player, int64_t nowMs) {
    // A user who enters again gets the old entry, wiped, so there is one run per user and no
    // checkpoint survives from an earlier visit. RunOf relies on this, as it returns the first
    // match.
    Run* run = RunOf(player.userId());
    if (!run) {
        run = &mRuns.emplace_back();
    }
    *run = Run();
    run->userId = player.userId();
    if (LobbyService* lobby = setup().lobby) {
        run->personalBestMs = lobby->ParkourPersonalBest(player.actorId(), setup().levelId);
        lobby->CountParkourRunner(player.actorId(), setup().levelId);
    }
    StartCountdown(player, *run, nowMs);
}

void ParkourRules::OnLeft(const RoomPlayer& player, int64_t) {
    std::erase_if(mRuns, [&](const Run& run) { return run.userId == player.userId(); });
}

bool ParkourRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) {
    Run* run = RunOf(player.userId());
    if (!run) {
        return false;
    }
    if (command == PARKOUR_FELL_OUT) {
        // A fall reported during the countdown or after the end changes nothing, but the command
        // still counts as handled.
        if (run->phase == Phase::Running) {
            Fall(player, *run);
        }
        return true;
    }
    if (command == PARKOUR_START_RUN) {
        Restart(player, *run, params.getBool(PARKOUR_KEY_FROM_CHECKPOINT), nowMs);
        return true;
    }
    if (command == PARKOUR_POST_ROUND_DATA) {
        ReplyPostRound(player);
        return true;
    }
    return false;
}

void ParkourRules::OnTick(int64_t nowMs) {
    for (Run& run : mRuns) {
        RoomPlayer* player = roster().Find(run.userId);
        if (!player) {
            continue;
        }
        // The two phases are tested in one chain, so a run that goes on this tick has its position
        // followed only from the next one.
        if (run.phase == Phase::CountingDown && nowMs >= run.goAtMs) {
            Go(*player, run, nowMs);
        } else if (run.phase == Phase::Running) {
            FollowRunner(*player, run, nowMs);
        }
    }
}

void ParkourRules::OnDescribePlayer(const RoomPlayer& player, WireObject& object) const {
    const Run* run = RunOf(player.userId());
    object.putDouble(PARKOUR_KEY_PERSONAL_BEST,
                     run && run->personalBestMs ? static_cast<double>(*run->personalBestMs) : NO_PERSONAL_BEST);
}

void ParkourRules::StartCountdown(RoomPlayer& player, Run& run, int64_t nowMs) {
    run.phase = Phase::CountingDown;
    run.goAtMs = nowMs + COUNTDOWN_MS;
    // This also lifts the fallen state that Fall set, so a restart needs no step of its own for
    // it.
    player.setState(RoomPlayer::STATE_PLAYING);
    FlushProperties();
    outbox().ToPlayer(player.userId(), PARKOUR_COUNTDOWN_PUSH, WireObject());
}

void ParkourRules::Go(RoomPlayer& player, Run& run, int64_t nowMs) {
    run.phase = Phase::Running;
    // The start is moved back by the time already run at the checkpoint, so the wait between fall
    // and go is not counted. With a checkpoint at 42000 and a go at 100000 the start is 58000, and
    // an end at 110000 gives 52000.
    run.startedAtMs = nowMs - (run.checkpoint ? run.checkpoint->timeMs : 0);
    outbox().ToPlayer(player.userId(), PARKOUR_GO_PUSH, WireObject());
}

void ParkourRules::FollowRunner(RoomPlayer& player, Run& run, int64_t nowMs) {
    // The end is tested first, so a checkpoint whose range overlaps it is not saved for a run that
    // is over.
    if (mCourse.AtEnd(player.position())) {
        Finish(player, run, nowMs);
        return;
    }
    const std::optional<size_t> checkpoint = mCourse.CheckpointAt(player.position());
    // Only a change of checkpoint is saved, so staying in range does not push the time on. Going
    // back to an earlier checkpoint saves that one again, with the later time.
    if (checkpoint && (!run.checkpoint || run.checkpoint->index != *checkpoint)) {
        SaveCheckpoint(player, run, *checkpoint, nowMs);
    }
}

void ParkourRules::SaveCheckpoint(RoomPlayer& player, Run& run, size_t index, int64_t nowMs) {
    run.checkpoint = SavedCheckpoint{index, nowMs - run.startedAtMs, player.health()};
    const GridCell& cell = mCourse.checkpoints()[index].cell;
    WireObject reached;
    reached.putInt("x", cell[0]);
    reached.putInt("y", cell[1]);
    reached.putInt("z", cell[2]);
    reached.putLong("t", run.checkpoint->timeMs);
    reached.putInt("h", run.checkpoint->health);
    outbox().ToPlayer(player.userId(), PARKOUR_CHECKPOINT_PUSH, std::move(reached));
}

void ParkourRules::Finish(RoomPlayer& player, Run& run, int64_t nowMs) {
    run.phase = Phase::Finished;
    // The checkpoint was of this run, which is over.
    run.checkpoint.reset();
    const int64_t runMs = nowMs - run.startedAtMs;
    WireObject finished;
    finished.putLong("rt", runMs);
    // Without a lobby, or when it returns nothing, the player is told only the time and the
    // personal best stays as it was.
    if (LobbyService* lobby = setup().lobby) {
        if (std::optional<ParkourFinish> kept = lobby->FinishParkourRun(player.actorId(), setup().levelId, runMs)) {
            WireValue::Array records;
            for (int32_t record : kept->records) {
                records.push_back(WireValue::Int(record));
            }
            finished.putArray("nr", std::move(records));
            finished.putObject("gr", std::move(kept->bests));
            run.personalBestMs = kept->personalBestMs;
        }
    }
    outbox().ToPlayer(player.userId(), PARKOUR_FINISHED_PUSH, std::move(finished));
}

void ParkourRules::Fall(RoomPlayer& player, Run& run) {
    // The saved checkpoint is left in place for Restart. In this phase OnTick passes the run over
    // until a restart is asked for.
    run.phase = Phase::Fell;
    player.setState(STATE_FELL);
}

void ParkourRules::Restart(RoomPlayer& player, Run& run, bool fromCheckpoint, int64_t nowMs) {
    if (!fromCheckpoint) {
        // The client puts its robot on the start item itself; until its next "es" the robot is taken to stand
        // there, not where the last run ended.
        run.checkpoint.reset();
        if (mCourse.start()) {
            player.setPosition(mCourse.grid().FloorCentre(*mCourse.start()));
        }
        StartCountdown(player, run, nowMs);
        return;
    }
    // The checkpoint is tested first, so no life is used when there is nothing to return to. If no
    // life can be had, the checkpoint is dropped and the run begins again at the start, with its
    // clock at 0.
    if (run.checkpoint && TakeLife(player)) {
        PlaceAt(player, mCourse.checkpoints()[run.checkpoint->index].cell);
    } else {
        run.checkpoint.reset();
        if (mCourse.start()) {
            PlaceAt(player, *mCourse.start());
        }
    }
    StartCountdown(player, run, nowMs);
}

bool ParkourRules::TakeLife(const RoomPlayer& player) {
    // Tested before the lobby, so a VIP uses up no life and can return to a checkpoint even
    // without a lobby.
    if (player.vip()) {
        return true;
    }
    LobbyService* lobby = setup().lobby;
    return lobby && lobby->UseParkourLife(player.actorId());
}

void ParkourRules::PlaceAt(RoomPlayer& player, const GridCell& cell) {
    const RoomPoint floor = mCourse.grid().FloorCentre(cell);
    player.setPosition(floor);
    player.Refill();
    WireObject back;
    back.putInt("u", player.userId());
    // The room gets whole units while the player keeps the exact position. Rounding down
    // explicitly matters below zero: -0.5 becomes -1, where a plain cast would give 0.
    back.putInt("x", ToInt32(std::floor(floor.x)));
    back.putInt("y", ToInt32(std::floor(floor.y)));
    back.putInt("z", ToInt32(std::floor(floor.z)));
    back.putInt("r", 0);
    FlushProperties();
    outbox().ToRoom(PARKOUR_RESPAWN_PUSH, std::move(back));
}

void ParkourRules::ReplyPostRound(const RoomPlayer& player) {
    WireObject reply;
    // These amounts are 0 whatever the run was like; only the statistics under "st" vary, and they
    // are left out when the lobby has none to give.
    for (const char* amount : {"ec", "exp", "vec", "vexp", "fp"}) {
        reply.putInt(amount, 0);
    }
    if (LobbyService* lobby = setup().lobby) {
        AccessClaims claims;
        claims.actorId = player.actorId();
        claims.profileId = player.profileId();
        if (std::optional<WireObject> statistics = lobby->WorldStatistics(claims, setup().levelId)) {
            reply.putObject("st", std::move(*statistics));
        }
    }
    outbox().ToPlayer(player.userId(), PARKOUR_POST_ROUND_DATA, std::move(reply));
}

}  // namespace tl::backend
