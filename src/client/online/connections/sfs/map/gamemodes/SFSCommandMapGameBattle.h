#pragma once

#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGame.h"

namespace tl {

/// The battle room map (game mode 0).
class SFSCommandMapGameBattle final : public SFSCommandMapGame {
public:
    void MapSingleInstanceCommands(ExchangeClassTable& table) override;
    void MapReceiverCommands(ReceiverClassTable& table) override;
};

}  // namespace tl
