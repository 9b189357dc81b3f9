/*
 * Adds level data and temporary prefab commands to the common room tables, plus the receivers that
 * let a room take in edits made elsewhere.
 */
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameCoop.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/chat/ChatMessages.h"
#include "client/online/connections/sfs/extension/coop/CoopMessages.h"

namespace tl {

void SFSCommandMapGameCoop::MapSingleInstanceCommands(ExchangeClassTable& table) {
    SFSCommandMapGame::MapSingleInstanceCommands(table);
    table[SFSCommand::SET_LEVEL_COOP_DATA] = ExchangeClassOf<SetLevelCoopDataSend>();
    table[SFSCommand::GET_LEVEL_COOP_DATA] = ExchangeClassOf<GetLevelCoopDataExchange>();
    table[SFSCommand::CREATE_TEMPORARY_PREFAB] = ExchangeClassOf<CreateTemporaryPrefabExchange>();
    table[SFSCommand::GET_TEMPORARY_PREFAB_CHUNK_DATA] = ExchangeClassOf<GetTemporaryPrefabChunkDataExchange>();
}

void SFSCommandMapGameCoop::MapReceiverCommands(ReceiverClassTable& table) {
    SFSCommandMapGame::MapReceiverCommands(table);
    // Completes the pair whose sending half, SendEditorActionExchange, comes from the common map's
    // MapMultipleInstancesCommands.
    table[SFSCommand::SEND_EDITOR_ACTION] = ReceiverClassOf<ReceiveEditorActionExchange>();
    // Level data can be sent and received under this one command, unlike GET_LEVEL_COOP_DATA,
    // which has just an exchange here.
    table[SFSCommand::SET_LEVEL_COOP_DATA] = ReceiverClassOf<SetLevelCoopDataReceiver>();
}

}  // namespace tl
