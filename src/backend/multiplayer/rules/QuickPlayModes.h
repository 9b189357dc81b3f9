#pragma once

#include <cstdint>
#include <optional>

namespace tl::backend {

class LobbyService;

/// What quick play ("gbq") opens for a game mode when no public room of the mode has a place, through one table:
/// the deathmatch its starter arena (the pack's world named by the game parameter "battleStarterArena"), chat rooms
/// the hazard park ("chatStarterWorld"), homes the caller's own home, the mine
/// a new mine, parkour the first featured (else most liked) world with a start and an end item, every other mode
/// the featured world (else the most liked one).
class QuickPlayModes final {
public:
    static constexpr int32_t MINE_LEVEL_ID = -1;

    /// The level of a new room of the mode; none when there is nothing to open.
    static std::optional<int32_t> NewRoomLevel(int32_t gameMode, LobbyService* lobby, int32_t callerActorId = -1);
};

}  // namespace tl::backend
