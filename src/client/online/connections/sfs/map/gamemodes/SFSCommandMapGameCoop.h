#pragma once

#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGame.h"

namespace tl {

/// The co-operative building room map (game mode 2).
class SFSCommandMapGameCoop final : public SFSCommandMapGame {
public:
    void MapSingleInstanceCommands(ExchangeClassTable& table) override;
    void MapReceiverCommands(ReceiverClassTable& table) override;
};

}  // namespace tl
