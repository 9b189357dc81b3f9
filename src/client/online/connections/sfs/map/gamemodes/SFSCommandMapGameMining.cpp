/*
 * Adds the mining commands for lasers, chests, teleporters, lava, layers and pets to the common
 * room tables. As in the battle map, the parent method runs first, so that the entries for
 * post-round data and for the initial game state replace the common ones.
 */
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameMining.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/extension/mining/MiningMessages.h"
#include "client/online/connections/sfs/extension/pets/PetMessages.h"
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"

namespace tl {

void SFSCommandMapGameMining::MapSingleInstanceCommands(ExchangeClassTable& table) {
    SFSCommandMapGame::MapSingleInstanceCommands(table);
    // Beginning and ending the laser are both sent and received under the same commands, so each
    // has a Request class here and a Receive class in MapReceiverCommands.
    table[SFSCommand::MINING_LASER_BEGIN] = ExchangeClassOf<MiningLaserBeginRequest>();
    table[SFSCommand::MINING_CHEST_REWARD] = ExchangeClassOf<MiningChestRewardRequest>();
    table[SFSCommand::MINING_LASER_END] = ExchangeClassOf<MiningLaserEndRequest>();
    table[SFSCommand::MINING_TELEPORT_STATUS] = ExchangeClassOf<MiningTeleporterRequest>();
    table[SFSCommand::MINING_GET_LAYERS] = ExchangeClassOf<MiningGetLayersExchange>();
    // Overwrites the parent's GamePostRoundDataExchange with the same class that the battle map
    // uses.
    table[SFSCommand::GAME_POST_ROUND_DATA] = ExchangeClassOf<BattlePostRoundDataExchange>();
    table[SFSCommand::MINING_GET_LAVA_STATE] = ExchangeClassOf<MiningGetLavaStateExchange>();
    table[SFSCommand::MINING_PET_FETCH] = ExchangeClassOf<MiningPetFetchedSend>();
    table[SFSCommand::MINING_PET_SEARCH] = ExchangeClassOf<MiningPetSearchSend>();
    table[SFSCommand::MINING_PET_ARRIVED] = ExchangeClassOf<MiningPetArrivedSend>();
}

void SFSCommandMapGameMining::MapReceiverCommands(ReceiverClassTable& table) {
    SFSCommandMapGame::MapReceiverCommands(table);
    table[SFSCommand::MINING_LASER_BEGIN] = ReceiverClassOf<MiningLaserBeginReceive>();
    table[SFSCommand::MINING_LASER_END] = ReceiverClassOf<MiningLaserEndReceive>();
    table[SFSCommand::MINING_BLOCK_MINED] = ReceiverClassOf<MiningBlockMinedReceive>();
    table[SFSCommand::MINING_BOT_UPGRADED] = ReceiverClassOf<MiningBotUpgradedReceive>();
    table[SFSCommand::MINING_LAVA_SURGE] = ReceiverClassOf<MiningLavaSurgeReceive>();
    table[SFSCommand::MINING_CHEST_STATUS] = ReceiverClassOf<MiningChestStateReceive>();
    table[SFSCommand::MINING_CHEST_REWARD] = ReceiverClassOf<MiningChestRewardReceive>();
    table[SFSCommand::MINING_TELEPORT_STATUS] = ReceiverClassOf<MiningTeleporterReceive>();
    table[SFSCommand::DYNAMITE_EXPLODED] = ReceiverClassOf<DynamiteExplodedReceive>();
    // Mining shares the battle map's receivers for the initial state and the substate, so changes
    // to those two classes reach both modes. DEATHMATCH_EVENT is not added here.
    table[SFSCommand::GAME_INITIAL] = ReceiverClassOf<DeathmatchInitialReceive>();
    table[SFSCommand::DEATHMATCH_SUBSTATE] = ReceiverClassOf<DeathmatchStateReceive>();
    // Reuses the receiver that the common map has under FETCH_PET, although the request for this
    // command has its own class, MiningPetFetchedSend.
    table[SFSCommand::MINING_PET_FETCH] = ReceiverClassOf<PetFetchedReceive>();
    // The returned and search commands share one receiver class.
    table[SFSCommand::MINING_PET_RETURNED] = ReceiverClassOf<MiningPetBaseReceive>();
    table[SFSCommand::MINING_PET_SEARCH] = ReceiverClassOf<MiningPetBaseReceive>();
}

}  // namespace tl
