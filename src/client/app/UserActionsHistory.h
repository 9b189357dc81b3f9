#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class GameAction;

/// The short rolling log of what the player did last, attached to client reports: the game actions flagged for
/// history and the application's activation changes, one line each.
class UserActionsHistory final {
public:
    static constexpr const char* STARTED_LINE = "GAME STARTED";
    static constexpr const char* STOPPED_TEXT = "N/A";
    static constexpr int32_t DEFAULT_MAX_LINES = 20;

    /// Enables and clears the log, then appends "GAME STARTED".
    static void Start();
    /// Disables the log; its text becomes "N/A".
    static void Stop();
    /// Appends a line while enabled; a full log drops its oldest line.
    static void AppendRaw(const std::string& line);
    /// Appends the line of a game action flagged for history: the frame time, "::", the action and, when the
    /// parameter names something, "::" and that name.
    static void AppendAction(const Ref<GameAction>& action, const Value& params);
    static const std::string& GetData();
};

}  // namespace tl
