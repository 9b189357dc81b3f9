/*
 * Adds the parkour receivers to those of the common room; both exchange tables are inherited
 * unchanged from SFSCommandMapGame.
 */
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameParkour.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/parkour/ParkourMessages.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

void SFSCommandMapGameParkour::MapReceiverCommands(ReceiverClassTable& table) {
    SFSCommandMapGame::MapReceiverCommands(table);
    table[SFSCommand::PARKOUR_LEVEL_FINISHED] = ReceiverClassOf<ParkourFinishedReceive>();
    // The countdown and timer commands are bound to BaseReceiver itself, not to a class of their
    // own, yet they still need an entry in the table.
    table[SFSCommand::PARKOUR_START_COUNTDOWN] = ReceiverClassOf<BaseReceiver>();
    table[SFSCommand::PARKOUR_START_TIMER] = ReceiverClassOf<BaseReceiver>();
    table[SFSCommand::PARKOUR_SESSION_EFFECTS] = ReceiverClassOf<ParkourSessionEffectsReceive>();
    table[SFSCommand::PARKOUR_RESPAWN_POINT_REACHED] = ReceiverClassOf<ParkourRespawnPointReachedReceive>();
}

}  // namespace tl
