/*
 * Extends the common room tables with firing, respawn, melee and deathmatch commands. Both methods
 * let SFSCommandMapGame fill the table first, because two of their entries deliberately replace
 * common ones.
 */
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameBattle.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"

namespace tl {

void SFSCommandMapGameBattle::MapSingleInstanceCommands(ExchangeClassTable& table) {
    SFSCommandMapGame::MapSingleInstanceCommands(table);
    table[SFSCommand::PROJECTILE_FIRE] = ExchangeClassOf<ProjectileFireRequest>();
    table[SFSCommand::PROJECTILE_FIRE_TARGETED] = ExchangeClassOf<ProjectileFireTargetedRequest>();
    table[SFSCommand::ASK_FOR_RESPAWN] = ExchangeClassOf<AskForRespawnRequest>();
    // Takes the place of GamePostRoundDataExchange, which the parent call has just stored under
    // this command; assigned before that call, it would be lost.
    table[SFSCommand::GAME_POST_ROUND_DATA] = ExchangeClassOf<BattlePostRoundDataExchange>();
}

void SFSCommandMapGameBattle::MapReceiverCommands(ReceiverClassTable& table) {
    SFSCommandMapGame::MapReceiverCommands(table);
    table[SFSCommand::DEATHMATCH_SUBSTATE] = ReceiverClassOf<DeathmatchStateReceive>();
    table[SFSCommand::DEATHMATCH_EVENT] = ReceiverClassOf<DeathmatchEventReceive>();
    table[SFSCommand::MELEE_START] = ReceiverClassOf<ProjectileStartMeleeReceive>();
    table[SFSCommand::MELEE_STOP] = ReceiverClassOf<ProjectileStopMeleeReceive>();
    table[SFSCommand::PASSIVE_SKILL_ACTIVATED] = ReceiverClassOf<PassiveSkillActivatedReceive>();
    // Replaces the common BaseGameInitialReceive, so this too has to follow the parent call.
    table[SFSCommand::GAME_INITIAL] = ReceiverClassOf<DeathmatchInitialReceive>();
}

}  // namespace tl
