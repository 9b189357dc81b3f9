/*
 * Overrides the fillers for single-instance exchanges, multiple-instance exchanges and receivers;
 * being final, the class cannot serve as a base for another map.
 */
#pragma once

#include "client/online/connections/sfs/map/SFSCommandMapBase.h"

namespace tl {

/// The lobby connection's map.
class SFSCommandMapPersistent final : public SFSCommandMapBase {
public:
    void MapSingleInstanceCommands(ExchangeClassTable& table) override;
    void MapMultipleInstancesCommands(ExchangeClassTable& table) override;
    void MapReceiverCommands(ReceiverClassTable& table) override;
};

}  // namespace tl
