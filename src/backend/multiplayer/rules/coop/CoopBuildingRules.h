#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "backend/multiplayer/rules/RoomRules.h"

namespace tl::backend {

/// Co-operative building (game mode 2): the room relays each builder's edit step ("sea") to the other entered
/// builders in the order it receives them, numbered, and keeps them in a log since the room's world, so that a
/// builder who comes later builds the world and then catches up with the steps. A step longer than 64 KiB, of a type
/// outside 0 to 31, or whose header names another actor than its sender is refused with "rec" 19 and reaches nobody.
///
/// The room's world ("glcd") is the later of the last save and the world blob that the owner sends ("ncld"), which
/// names the last step it holds; the log restarts there. Past 8 MiB of log the room asks the owner for a new blob.
class CoopBuildingRules final : public RoomRules {
public:
    static constexpr int32_t GAME_MODE = 2;
    static constexpr const char* COMMAND = "sea";
    static constexpr const char* WORLD_COMMAND = "glcd";
    static constexpr const char* WORLD_BLOB_COMMAND = "ncld";
    static constexpr const char* KEY_BYTES = "b";
    static constexpr const char* KEY_TYPE = "t";
    static constexpr const char* KEY_LIST = "l";
    static constexpr const char* KEY_LAST_STEP = "q";
    static constexpr const char* KEY_WORLD = "ld";
    static constexpr int32_t REFUSED_STEP = 19;
    static constexpr int32_t NO_WORLD = 8;
    static constexpr size_t MAX_STEP_BYTES = 64 * 1024;
    static constexpr size_t MAX_WORLD_BYTES = 6 * 1024 * 1024;
    /// Past this much log the owner is asked for a new world blob.
    static constexpr size_t LOG_REFRESH_BYTES = 8 * 1024 * 1024;
    /// Past this much, with no new blob come, the log restarts at the last save: latecomers then miss the steps.
    static constexpr size_t MAX_LOG_BYTES = 4 * LOG_REFRESH_BYTES;
    /// Type, local order and actor id, each a big-endian int32.
    static constexpr size_t HEADER_LENGTH = 12;
    static constexpr int32_t TYPE_COUNT = 32;

    using RoomRules::RoomRules;

    /// Whether a step may be relayed from that actor.
    static bool IsAcceptableStep(const Bytes& bytes, int32_t type, int32_t senderActorId);

    std::optional<RuleAnswer> AnswerBeforeEntry(const std::string& command, int64_t nowMs) const override;

protected:
    void OnEntered(RoomPlayer& player, int64_t nowMs) override;
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;

private:
    struct LoggedStep {
        int32_t number = 0;
        int64_t timeMs = 0;
        Bytes bytes;
    };
    /// The world a newcomer builds, and which of the log's steps it already holds.
    struct RoomWorld {
        std::optional<Bytes> blob;
        /// Steps up to this number are in the blob (the owner's); -1 with a save, whose steps are those logged
        /// before `sinceMs`.
        int32_t lastStep = -1;
        int64_t sinceMs = 0;
    };

    void RelayStep(RoomPlayer& player, const WireObject& params, int64_t nowMs);
    void KeepWorldBlob(RoomPlayer& player, const WireObject& params, int64_t nowMs);
    RoomWorld CurrentWorld() const;
    WireObject WorldReply() const;
    /// The steps that a builder of the current world has yet to run, in order; none when there are none.
    std::optional<WireObject> CatchUp() const;
    bool IsOwner(const RoomPlayer& player) const;
    void DropLoggedSteps(int32_t upToNumber);

    std::deque<LoggedStep> mLog;
    size_t mLogBytes = 0;
    int32_t mNextStep = 1;
    std::optional<Bytes> mOwnerWorld;
    int32_t mOwnerWorldLastStep = 0;
    int64_t mOwnerWorldTimeMs = 0;
    bool mRefreshAsked = false;
};

}  // namespace tl::backend
