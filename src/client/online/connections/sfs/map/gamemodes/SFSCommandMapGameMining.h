#pragma once

#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGame.h"

namespace tl {

/// The mining room map (game mode 8).
class SFSCommandMapGameMining final : public SFSCommandMapGame {
public:
    void MapSingleInstanceCommands(ExchangeClassTable& table) override;
    void MapReceiverCommands(ReceiverClassTable& table) override;
};

}  // namespace tl
