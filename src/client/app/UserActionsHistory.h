#pragma once

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class GameAction;

/// The short rolling log of what the player did last, attached to client reports.
class UserActionsHistory final {
public:
    /// Appends the line of a game action flagged for history.
    static void AppendAction(const Ref<GameAction>& action, const Value& params);
};

}  // namespace tl
