#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"

#include "base/NotBuiltYet.h"

namespace tl {

void OutOfBoundsKillSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("combat and round messages");
}

void GamePostRoundDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("combat and round messages");
}

void RoomStateReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void RespawnReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileCreateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileDetonateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileUpdateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void PlayerDamageInflictedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void SpawnGameDropReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void RemoveGameDropReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileFireRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileFireTargetedRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("combat and round messages");
}

void AskForRespawnRequest::FillParams(WireObject&, const Value&) {
    NotBuiltYet("combat and round messages");
}

void BattlePostRoundDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("combat and round messages");
}

void DeathmatchStateReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void DeathmatchEventReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileStartMeleeReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void ProjectileStopMeleeReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

void PassiveSkillActivatedReceive::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("combat and round messages");
}

}  // namespace tl
