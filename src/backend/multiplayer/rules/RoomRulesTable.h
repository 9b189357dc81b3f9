#pragma once

#include <memory>

#include "backend/multiplayer/rules/RoomRules.h"

namespace tl::backend {

/// The rules of each game mode, found through one table. A mode without rules only relays: its rooms never
/// tick.
class RoomRulesTable final {
public:
    /// New rules for a room of the setup's game mode; null for a mode without rules.
    static std::unique_ptr<RoomRules> For(const RoomSetup& setup);
    static bool HasRules(int32_t gameMode);
};

}  // namespace tl::backend
