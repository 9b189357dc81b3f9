#include "backend/multiplayer/rules/coop/CoopBuildingRules.h"

#include "backend/multiplayer/rules/RoomPlayer.h"

namespace tl::backend {
namespace {

constexpr const char* ERROR_RETURN = "rec";

int32_t ReadInt(const Bytes& bytes, size_t at) {
    return static_cast<int32_t>((static_cast<uint32_t>(bytes[at]) << 24) |
                                (static_cast<uint32_t>(bytes[at + 1]) << 16) |
                                (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]));
}

}  // namespace

bool CoopBuildingRules::IsAcceptableStep(const Bytes& bytes, int32_t type, int32_t senderActorId) {
    if (bytes.size() < HEADER_LENGTH || bytes.size() > MAX_STEP_BYTES) {
        return false;
    }
    const int32_t headerType = ReadInt(bytes, 0);
    const int32_t actorId = ReadInt(bytes, 8);
    return headerType >= 0 && headerType < TYPE_COUNT && headerType == type && actorId == senderActorId;
}

bool CoopBuildingRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params,
                                  int64_t /*nowMs*/) {
    if (command != COMMAND) {
        return false;
    }
    const Bytes& bytes = params.getBytes(KEY_BYTES);
    if (!IsAcceptableStep(bytes, params.getInt(KEY_TYPE), player.actorId())) {
        WireObject error;
        error.putInt("cd", REFUSED_STEP);
        error.putText("cmd", COMMAND);
        outbox().ToPlayer(player.userId(), ERROR_RETURN, std::move(error));
        return true;
    }
    WireValue::Array steps;
    steps.push_back(WireValue::FromBytes(bytes));
    WireObject relay;
    relay.putArray(KEY_LIST, std::move(steps));
    outbox().ToRoomExcept(player.userId(), COMMAND, std::move(relay));
    return true;
}

}  // namespace tl::backend
