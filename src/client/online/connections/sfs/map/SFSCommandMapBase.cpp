/*
 * Supplies the entries command maps start from: no requests and a single receiver, for user
 * variables, which a subclass keeps by calling the parent method before adding its own.
 */
#include "client/online/connections/sfs/map/SFSCommandMapBase.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/join/UserVariablesReceiver.h"

namespace tl {

void SFSCommandMapBase::MapSingleInstanceCommands(ExchangeClassTable&) {}

void SFSCommandMapBase::MapMultipleInstancesCommands(ExchangeClassTable&) {}

void SFSCommandMapBase::MapReceiverCommands(ReceiverClassTable& table) {
    table[SFSCommand::PLAYER_VARIABLES] = ReceiverClassOf<UserVariablesReceiver>();
}

}  // namespace tl
