#pragma once

#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGame.h"

namespace tl {

/// The parkour room map (game modes 4 and 7): receivers only.
class SFSCommandMapGameParkour final : public SFSCommandMapGame {
public:
    void MapReceiverCommands(ReceiverClassTable& table) override;
};

}  // namespace tl
