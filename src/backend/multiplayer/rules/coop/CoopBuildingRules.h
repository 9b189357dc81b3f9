#pragma once

#include <cstddef>
#include <cstdint>

#include "backend/multiplayer/rules/RoomRules.h"

namespace tl::backend {

/// Co-operative building (game mode 2): the room relays each builder's edit step ("sea") to the other entered
/// builders in the order it receives them. A step longer than 64 KiB, of a type outside 0 to 31, or whose header
/// names another actor than its sender is refused with "rec" 19 and reaches nobody.
class CoopBuildingRules final : public RoomRules {
public:
    static constexpr int32_t GAME_MODE = 2;
    static constexpr const char* COMMAND = "sea";
    static constexpr const char* KEY_BYTES = "b";
    static constexpr const char* KEY_TYPE = "t";
    static constexpr const char* KEY_LIST = "l";
    static constexpr int32_t REFUSED_STEP = 19;
    static constexpr size_t MAX_STEP_BYTES = 64 * 1024;
    /// Type, local order and actor id, each a big-endian int32.
    static constexpr size_t HEADER_LENGTH = 12;
    static constexpr int32_t TYPE_COUNT = 32;

    using RoomRules::RoomRules;

    /// Whether a step may be relayed from that actor.
    static bool IsAcceptableStep(const Bytes& bytes, int32_t type, int32_t senderActorId);

protected:
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
};

}  // namespace tl::backend
