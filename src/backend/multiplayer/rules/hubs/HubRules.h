#pragma once

#include <cstdint>

#include "backend/multiplayer/rules/RoomRules.h"
#include "backend/multiplayer/rules/hubs/RoomWorldItems.h"

namespace tl::backend {

/// The rules of the social hubs, where players meet rather than play rounds: chat rooms (game mode 3), the VIP
/// lobby (6) and homes (10). The room drives its world's items and confirms portal moves ("tcm"); a door moves
/// only in a cell where the world has a door.
class HubRules final : public RoomRules {
public:
    static constexpr int32_t GAME_MODE_CHAT = 3;
    static constexpr int32_t GAME_MODE_VIP_LOBBY = 6;
    static constexpr int32_t GAME_MODE_HOME = 10;

    explicit HubRules(RoomSetup setup);

    /// "iwwi" moves only a door of the room's world; a room whose world could not be read cannot tell, and relays.
    bool AllowsDoorAt(const GridCell& cell) const override { return !mWorldRead || mItems.HasDoorAt(cell); }
    const RoomWorldItems& items() const { return mItems; }

protected:
    void OnLeft(const RoomPlayer& player, int64_t nowMs) override;
    bool OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) override;
    void OnTick(int64_t nowMs) override;

private:
    RoomWorldItems mItems;
    bool mWorldRead;
};

}  // namespace tl::backend
