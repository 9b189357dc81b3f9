#pragma once

#include "client/online/connections/sfs/map/SFSCommandMapBase.h"

namespace tl {

/// The common room map: what every game room understands.
class SFSCommandMapGame : public SFSCommandMapBase {
public:
    void MapSingleInstanceCommands(ExchangeClassTable& table) override;
    void MapMultipleInstancesCommands(ExchangeClassTable& table) override;
    void MapReceiverCommands(ReceiverClassTable& table) override;
};

}  // namespace tl
