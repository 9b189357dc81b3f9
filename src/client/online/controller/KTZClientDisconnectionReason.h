#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tl {

/// The server's disconnection reasons, and which losses are kick-outs that end the session.
class KTZClientDisconnectionReason final {
public:
    static constexpr int32_t CUSTOM_MULTIPLE_LOGIN = 4;
    static constexpr int32_t CUSTOM_HANDLER_EXCEPTION = 5;
    static constexpr int32_t CUSTOM_AFK_KICK = 6;
    static constexpr int32_t CUSTOM_USER_CHEATING = 8;
    static constexpr int32_t CUSTOM_VALIDATION = 9;
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* MANUAL = "manual";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* KICK = "kick";
    static constexpr const char* BAN = "ban";

    /// False only for none, "manual", "idle" and "unknown"; an empty reason is a kick-out. Exact comparison:
    /// callers lower-case the reason first.
    static bool IsKickoutReason(const std::optional<std::string>& reason) {
        return reason && *reason != MANUAL && *reason != IDLE && *reason != UNKNOWN;
    }
};

}  // namespace tl
