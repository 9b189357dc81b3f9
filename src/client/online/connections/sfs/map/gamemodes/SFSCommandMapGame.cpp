/*
 * Fills the command tables shared by the game room maps: the exchange tables name the class that
 * sends a command, the receiver table the class that handles it on arrival. Each method calls its
 * SFSCommandMapBase counterpart first and then assigns its own entries, so an entry set here
 * replaces a base entry under the same command. The battle, coop, mining and parkour maps build on
 * these methods in the same way and put their own entries on top. The entries go straight into the
 * table that the caller passes in.
 */
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGame.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/chat/ChatMessages.h"
#include "client/online/connections/sfs/extension/coop/CoopMessages.h"
#include "client/online/connections/sfs/extension/join/DisconnectWithReasonReceive.h"
#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/extension/join/UserVariablesReceiver.h"
#include "client/online/connections/sfs/extension/lobby/CraftingRequests.h"
#include "client/online/connections/sfs/extension/mining/MiningMessages.h"
#include "client/online/connections/sfs/extension/parkour/ParkourMessages.h"
#include "client/online/connections/sfs/extension/pets/PetMessages.h"
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"
#include "client/online/connections/sfs/extension/worlditems/WorldItemMessages.h"

namespace tl {

// A command listed here may appear in MapReceiverCommands as well. UPDATE_POSITION, for example,
// maps to CharacterPositionSend here and to CharacterPositionReceive there; the two do not clash
// because exchanges and receivers are held in separate tables.
void SFSCommandMapGame::MapSingleInstanceCommands(ExchangeClassTable& table) {
    // Has to stay first: run after the assignments below, the base method could overwrite them.
    SFSCommandMapBase::MapSingleInstanceCommands(table);
    table[SFSCommand::INTERACT_WITH_WI] = ExchangeClassOf<WorldItemsInteractWithDoorRequest>();
    table[SFSCommand::LEAVE_GAME] = ExchangeClassOf<LeaveGameSend>();
    table[SFSCommand::ENTER_GAME] = ExchangeClassOf<EnterBattleExchange>();
    table[SFSCommand::UPDATE_POSITION] = ExchangeClassOf<CharacterPositionSend>();
    table[SFSCommand::UPDATE_PET_POSITION] = ExchangeClassOf<PetPositionSend>();
    table[SFSCommand::PET_ARRIVED] = ExchangeClassOf<PetArrivedSend>();
    table[SFSCommand::OUT_OF_BOUNDS_KILL] = ExchangeClassOf<OutOfBoundsKillSend>();
    // Chat uses two commands, this one for sending and RECEIVE_CHAT_MESSAGE for what arrives,
    // whereas a position update has the same command in both directions.
    table[SFSCommand::SEND_CHAT_MESSAGE] = ExchangeClassOf<ChatMessageSend>();
    table[SFSCommand::CHANGE_VEHICLE] = ExchangeClassOf<ChangeVehicleSend>();
    // A default for game rooms: the battle and mining maps replace it with
    // BattlePostRoundDataExchange, while the coop and parkour maps keep it.
    table[SFSCommand::GAME_POST_ROUND_DATA] = ExchangeClassOf<GamePostRoundDataExchange>();
    table[SFSCommand::START_GAME_ROUND] = ExchangeClassOf<GameStartRoundExchange>();
    table[SFSCommand::PLAYER_ACTIVITY] = ExchangeClassOf<PlayerActivitySend>();
    table[SFSCommand::BUY_UPGRADE] = ExchangeClassOf<BuyUpgradeExchange>();
    table[SFSCommand::CRAFT_ITEM] = ExchangeClassOf<CraftTemporaryItemExchange>();
    // From here to FULFILL_NEED, each pet command also has a receiver under the same command in
    // MapReceiverCommands, so renaming or moving one affects both tables.
    table[SFSCommand::FETCH_PET] = ExchangeClassOf<PetFetchedSend>();
    table[SFSCommand::DISMISS_PET] = ExchangeClassOf<PetDismissedSend>();
    table[SFSCommand::CHANGE_PET] = ExchangeClassOf<PetChangedSend>();
    table[SFSCommand::PET_ACTIVITY] = ExchangeClassOf<PetActivitySend>();
    table[SFSCommand::PET_MOOD] = ExchangeClassOf<PetMoodSend>();
    table[SFSCommand::FULFILL_NEED] = ExchangeClassOf<PetNeedFulfilledSend>();
    // The entries from here to the end are mirrored in MapReceiverCommands under the same
    // commands, with a Receiver class in place of the Request class.
    table[SFSCommand::PLACE_PLAYER_EFFECT] = ExchangeClassOf<PlacePlayerEffectRequest>();
    table[SFSCommand::PLACE_ROOM_ITEM] = ExchangeClassOf<PlaceRoomItemRequest>();
    table[SFSCommand::PLACE_ROOM_EFFECT] = ExchangeClassOf<PlaceRoomEffectRequest>();
    table[SFSCommand::INTERACT_WITH_ITEM] = ExchangeClassOf<InteractWithItemRequest>();
    table[SFSCommand::CLEAR_PLAYER_EFFECT] = ExchangeClassOf<ClearPlayerEffectRequest>();
}

// The battle, coop, mining and parkour maps do not override this method, so a change here reaches
// all four of them.
void SFSCommandMapGame::MapMultipleInstancesCommands(ExchangeClassTable& table) {
    SFSCommandMapBase::MapMultipleInstancesCommands(table);
    table[SFSCommand::TELEPORT_CONFIRMATION] = ExchangeClassOf<PlayerTeleportConfirmationRequest>();
    // The sending half is registered for the common room, while its receiver,
    // ReceiveEditorActionExchange, is added by the coop map.
    table[SFSCommand::SEND_EDITOR_ACTION] = ExchangeClassOf<SendEditorActionExchange>();
    table[SFSCommand::PET_A_PET] = ExchangeClassOf<PetAPetExchange>();
    table[SFSCommand::INVITE_TO_GAME] = ExchangeClassOf<InviteToGameSend>();
}

// Some commands here, such as ROOM_STATE and RESPAWN, get no exchange entry from the two methods
// above; this map only receives them.
void SFSCommandMapGame::MapReceiverCommands(ReceiverClassTable& table) {
    SFSCommandMapBase::MapReceiverCommands(table);
    table[SFSCommand::PLAYER_VARIABLES] = ReceiverClassOf<UserVariablesReceiver>();
    table[SFSCommand::INTERACT_WITH_WI] = ReceiverClassOf<WorldItemsInteractWithDoorReceiver>();
    table[SFSCommand::SERVER_TO_CLIENT_ACTION] = ReceiverClassOf<ServerToClientActionReceive>();
    table[SFSCommand::UPDATE_POSITION] = ReceiverClassOf<CharacterPositionReceive>();
    table[SFSCommand::ROOM_STATE] = ReceiverClassOf<RoomStateReceiver>();
    table[SFSCommand::LEAVE_GAME] = ReceiverClassOf<LeaveGameReceive>();
    table[SFSCommand::OTHER_ENTER_GAME] = ReceiverClassOf<OtherEnterGameReceive>();
    table[SFSCommand::RESPAWN] = ReceiverClassOf<RespawnReceive>();
    table[SFSCommand::UPDATE_PET_POSITION] = ReceiverClassOf<PetPositionReceive>();
    table[SFSCommand::MEET_OTHER_PET] = ReceiverClassOf<PetMeetPetReceive>();
    table[SFSCommand::ABORT_PET_ACTIVITY] = ReceiverClassOf<PetAbortActivityReceive>();
    // The projectile receivers belong to the common map, while the requests that fire projectiles
    // are added by the battle map. A mining or coop room therefore still has handlers for these
    // three commands.
    table[SFSCommand::PROJECTILE_CREATE] = ReceiverClassOf<ProjectileCreateReceive>();
    table[SFSCommand::PROJECTILE_DETONATE] = ReceiverClassOf<ProjectileDetonateReceive>();
    table[SFSCommand::PROJECTILE_UPDATE] = ReceiverClassOf<ProjectileUpdateReceive>();
    table[SFSCommand::DISCONNECT_WITH_REASON] = ReceiverClassOf<DisconnectWithReasonReceive>();
    table[SFSCommand::RECEIVE_CHAT_MESSAGE] = ReceiverClassOf<ChatMessageReceive>();
    table[SFSCommand::OTHER_CHANGE_VEHICLE] = ReceiverClassOf<OtherChangeVehicleReceive>();
    table[SFSCommand::PLAYER_ACTIVITY] = ReceiverClassOf<PlayerActivityReceive>();
    table[SFSCommand::FETCH_PET] = ReceiverClassOf<PetFetchedReceive>();
    table[SFSCommand::DISMISS_PET] = ReceiverClassOf<PetDismissedReceive>();
    table[SFSCommand::PET_ACTIVITY] = ReceiverClassOf<PetActivityReceive>();
    table[SFSCommand::PET_MOOD] = ReceiverClassOf<PetMoodReceive>();
    table[SFSCommand::CHANGE_PET] = ReceiverClassOf<PetChangedReceive>();
    table[SFSCommand::FULFILL_NEED] = ReceiverClassOf<PetNeedFulfilledReceive>();
    table[SFSCommand::SET_PET_NEED] = ReceiverClassOf<PetSetNeedReceive>();
    table[SFSCommand::UPDATE_PET_XP] = ReceiverClassOf<PetUpdateXpReceive>();
    table[SFSCommand::PLAYER_PROPERTY] = ReceiverClassOf<PlayerPropertyReceive>();
    table[SFSCommand::DAMAGE_INFLICTED] = ReceiverClassOf<PlayerDamageInflictedReceive>();
    table[SFSCommand::SPAWN_GAME_DROP] = ReceiverClassOf<SpawnGameDropReceive>();
    table[SFSCommand::REMOVE_GAME_DROP] = ReceiverClassOf<RemoveGameDropReceive>();
    table[SFSCommand::WORLD_ITEMS_UPDATE] = ReceiverClassOf<WorldItemUpdateReceive>();
    // The battle and mining maps replace this with DeathmatchInitialReceive after calling this
    // method; the coop and parkour maps keep the basic receiver.
    table[SFSCommand::GAME_INITIAL] = ReceiverClassOf<BaseGameInitialReceive>();
    // Pet and player effects share one receiver class, so a change to PlacePlayerEffectReceiver
    // affects both commands.
    table[SFSCommand::PLACE_PET_EFFECT] = ReceiverClassOf<PlacePlayerEffectReceiver>();
    table[SFSCommand::PLACE_PLAYER_EFFECT] = ReceiverClassOf<PlacePlayerEffectReceiver>();
    table[SFSCommand::PLACE_ROOM_ITEM] = ReceiverClassOf<PlaceRoomItemReceiver>();
    table[SFSCommand::PLACE_ROOM_EFFECT] = ReceiverClassOf<PlaceRoomEffectReceiver>();
    table[SFSCommand::INTERACT_WITH_ITEM] = ReceiverClassOf<InteractWithItemReceiver>();
    table[SFSCommand::CLEAR_PLAYER_EFFECT] = ReceiverClassOf<ClearPlayerEffectReceiver>();
}

}  // namespace tl
