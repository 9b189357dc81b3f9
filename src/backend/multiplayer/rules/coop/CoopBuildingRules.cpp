/*
 * Passes edit steps between the builders of a room and works out what a latecomer still lacks.
 * OnCommand sends a step to RelayStep, which numbers, logs and relays it, and a world blob to
 * KeepWorldBlob, which shortens the log. CurrentWorld chooses afresh at each call between the
 * owner's blob and the saved creation; WorldReply and CatchUp both build on that choice, so that
 * the steps pushed on entry continue the world served. The log stays in rising step order, and
 * mLogBytes has to change with it.
 */
#include "backend/multiplayer/rules/coop/CoopBuildingRules.h"

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/RoomPlayer.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr const char* ERROR_RETURN = "rec";

int32_t ReadInt(const Bytes& bytes, size_t at) {
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
    // shift into a sign bit. The bytes 00 00 01 02 give 258. The caller ensures that four bytes
    // follow `at`.
    return static_cast<int32_t>((static_cast<uint32_t>(bytes[at]) << 24) |
                                (static_cast<uint32_t>(bytes[at + 1]) << 16) |
                                (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]));
}

WireObject ErrorOf(const char* command, int32_t code) {
    WireObject error;
    error.putInt("cd", code);
    error.putText("cmd", command);
    return error;
}

}  // namespace

bool CoopBuildingRules::IsAcceptableStep(const Bytes& bytes, int32_t type, int32_t senderActorId) {
    // The length is checked first because ReadInt does no bounds check and the actor id reaches up
    // to byte 11.
    if (bytes.size() < HEADER_LENGTH || bytes.size() > MAX_STEP_BYTES) {
        return false;
    }
    const int32_t headerType = ReadInt(bytes, 0);
    const int32_t actorId = ReadInt(bytes, 8);
    return headerType >= 0 && headerType < TYPE_COUNT && headerType == type && actorId == senderActorId;
}

// True means that the command belongs to these rules, even when its content was refused.
bool CoopBuildingRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params,
                                  int64_t nowMs) {
    if (command == COMMAND) {
        RelayStep(player, params, nowMs);
        return true;
    }
    if (command == WORLD_BLOB_COMMAND) {
        KeepWorldBlob(player, params, nowMs);
        return true;
    }
    if (command == WORLD_COMMAND) {
        if (CurrentWorld().blob) {
            outbox().ToPlayer(player.userId(), WORLD_COMMAND, WorldReply());
        } else {
            outbox().ToPlayer(player.userId(), ERROR_RETURN, ErrorOf(WORLD_COMMAND, NO_WORLD));
        }
        return true;
    }
    return false;
}

std::optional<RuleAnswer> CoopBuildingRules::AnswerBeforeEntry(const std::string& command, int64_t /*nowMs*/) const {
    // A builder fetches the world while joining, before the entry.
    if (command != WORLD_COMMAND) {
        return std::nullopt;
    }
    RuleAnswer answer;
    if (CurrentWorld().blob) {
        answer.reply = WorldReply();
    } else {
        // Before entry the code travels in the answer itself, not in a "rec" push as in OnCommand.
        answer.errorCode = NO_WORLD;
    }
    return answer;
}

void CoopBuildingRules::OnEntered(RoomPlayer& player, int64_t /*nowMs*/) {
    // The world that the entrant fetched lacks the steps logged since; they follow the entry as one push.
    if (std::optional<WireObject> catchUp = CatchUp()) {
        outbox().ToPlayer(player.userId(), COMMAND, std::move(*catchUp));
    }
}

void CoopBuildingRules::RelayStep(RoomPlayer& player, const WireObject& params, int64_t nowMs) {
    const Bytes& bytes = params.getBytes(KEY_BYTES);
    if (!IsAcceptableStep(bytes, params.getInt(KEY_TYPE), player.actorId())) {
        outbox().ToPlayer(player.userId(), ERROR_RETURN, ErrorOf(COMMAND, REFUSED_STEP));
        return;
    }
    // Numbers are given only to accepted steps, so a refusal leaves no gap in them.
    const int32_t number = mNextStep++;
    mLog.push_back(LoggedStep{number, nowMs, bytes});
    mLogBytes += bytes.size();
    WireValue::Array steps;
    steps.push_back(WireValue::FromBytes(bytes));
    WireObject relay;
    relay.putArray(KEY_LIST, std::move(steps));
    relay.putInt(KEY_LAST_STEP, number);
    // The sender gets no echo, though its step is logged like the others.
    outbox().ToRoomExcept(player.userId(), COMMAND, std::move(relay));
    if (mLogBytes > MAX_LOG_BYTES) {
        LogWarn("co-building room {}: no new world came for {} bytes of steps; the log restarts", setup().roomId,
                mLogBytes);
        // The owner's blob goes together with the steps that continue it; CurrentWorld then falls
        // back to the save. `number` is the newest step, so the whole log empties.
        mOwnerWorld.reset();
        DropLoggedSteps(number);
        return;
    }
    // The flag keeps the request from going out again with each further step. It is set only once
    // an owner is found among the players, so while the owner is away every step looks again.
    if (mLogBytes > LOG_REFRESH_BYTES && !mRefreshAsked) {
        for (const RoomPlayer& other : players().all()) {
            if (IsOwner(other)) {
                outbox().ToPlayer(other.userId(), WORLD_BLOB_COMMAND, WireObject());
                mRefreshAsked = true;
            }
        }
    }
}

void CoopBuildingRules::KeepWorldBlob(RoomPlayer& player, const WireObject& params, int64_t nowMs) {
    const Bytes& blob = params.getBytes(KEY_WORLD);
    if (!IsOwner(player)) {
        LogInfo("co-building room {}: a world blob from user {}, who does not own the world, is ignored",
                setup().roomId, player.userId());
        return;
    }
    const int32_t lastStep = params.getInt(KEY_LAST_STEP);
    // A blob may only name a step already numbered, or 0 for none: after three steps mNextStep is
    // 4 and 0 to 3 pass. A higher number would make CatchUp withhold steps still to come.
    if (blob.empty() || blob.size() > MAX_WORLD_BYTES || lastStep < 0 || lastStep >= mNextStep) {
        outbox().ToPlayer(player.userId(), ERROR_RETURN, ErrorOf(WORLD_BLOB_COMMAND, REFUSED_STEP));
        return;
    }
    mOwnerWorld = blob;
    mOwnerWorldLastStep = lastStep;
    mOwnerWorldTimeMs = nowMs;
    mRefreshAsked = false;
    // Steps after `lastStep` stay logged, since the blob lacks them.
    DropLoggedSteps(lastStep);
}

CoopBuildingRules::RoomWorld CoopBuildingRules::CurrentWorld() const {
    LobbyService* lobby = setup().lobby;
    const std::optional<CreationRow> saved = lobby ? lobby->LiveCreation(setup().levelId) : std::nullopt;
    // On equal times the owner's blob wins. The save's time is compared directly with the room's,
    // so both must count milliseconds on the same clock.
    if (mOwnerWorld && (!saved || saved->modifiedOn <= mOwnerWorldTimeMs)) {
        return RoomWorld{mOwnerWorld, mOwnerWorldLastStep, 0};
    }
    if (!saved) {
        return {};
    }
    // A save is found only through a lobby, so the pointer is not null here. The -1 makes CatchUp
    // select by time.
    return RoomWorld{lobby->WorldBlob(setup().levelId), -1, saved->modifiedOn};
}

WireObject CoopBuildingRules::WorldReply() const {
    WireObject reply;
    if (std::optional<Bytes> blob = CurrentWorld().blob) {
        reply.putBytes(KEY_WORLD, std::move(*blob));
    }
    return reply;
}

std::optional<WireObject> CoopBuildingRules::CatchUp() const {
    const RoomWorld world = CurrentWorld();
    WireValue::Array steps;
    int32_t last = 0;
    for (const LoggedStep& step : mLog) {
        // With an owner's blob up to step 5, step 6 is the first one sent. With a save made at
        // 1000, a step logged at 1000 counts as held and one at 1001 is sent.
        const bool held = world.lastStep >= 0 ? step.number <= world.lastStep : step.timeMs <= world.sinceMs;
        if (!held) {
            steps.push_back(WireValue::FromBytes(step.bytes));
            last = step.number;
        }
    }
    if (steps.empty()) {
        return std::nullopt;
    }
    WireObject push;
    push.putArray(KEY_LIST, std::move(steps));
    push.putInt(KEY_LAST_STEP, last);
    return push;
}

bool CoopBuildingRules::IsOwner(const RoomPlayer& player) const {
    LobbyService* lobby = setup().lobby;
    const std::optional<CreationRow> world = lobby ? lobby->LiveCreation(setup().levelId) : std::nullopt;
    // Ownership goes by actor id, not user id, and without a live creation nobody is the owner.
    return world && world->owner == player.actorId();
}

void CoopBuildingRules::DropLoggedSteps(int32_t upToNumber) {
    // Numbers rise from front to back, so the loop can stop at the first step to keep.
    while (!mLog.empty() && mLog.front().number <= upToNumber) {
        mLogBytes -= mLog.front().bytes.size();
        mLog.pop_front();
    }
}

}  // namespace tl::backend
