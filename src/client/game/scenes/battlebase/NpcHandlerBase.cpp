/*
 * Carries the computer-controlled robots of an offline battle from entry to disposal. AddNpc lists
 * a robot, gives it a participant record and hands it to the scene's remote robot controller. A
 * death arrives later as the BATTLE_NPC_DIED action, which shows the blast and tells listeners at
 * once but only queues the removal; Update empties that queue. OnConstructed must run before
 * deaths can be heard, and Dispose undoes its registration.
 */
#include "client/game/scenes/battlebase/NpcHandlerBase.h"

#include <algorithm>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/offline/RobotAvatarHealthBehaviors.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

NpcHandlerBase::NpcHandlerBase(const Ref<GameScene>& scene) : mScene(scene) {}

void NpcHandlerBase::OnConstructed() {
    pOnNpcDeath = CustomSignal<Ref<RobotAvatar>>::getSignal();
    GameAction::BATTLE_NPC_DIED->Register(Bind(this, &NpcHandlerBase::onNpcDied));
}

void NpcHandlerBase::AddNpc(const Ref<RobotAvatar>& npc, const Value& param) {
    const Ref<GameScene> owner = scene();
    if (mDisposed || !npc || !owner) {
        return;
    }
    pNPCs.push_back(npc);
    npc->setParent(owner->pKorvaneView);
    auto record = New<GameModeUserData>();
    // Ids count up from 100, so no robot shares the player's own id of -1.
    record->SmartfoxUserId = npcIdCounter++;
    record->State = STATE_PLAYING;
    npc->pGameModeData = record;
    // The hook runs before the roster gets the robot, so a variant can still fill in the record
    // that the controller receives.
    OnNpcAdded(npc, param);
    if (owner->pRemoteRobotController) {
        owner->pRemoteRobotController->Add(record, npc);
    }
    showSpawn(npc);
}

void NpcHandlerBase::showSpawn(const Ref<RobotAvatar>& npc) {
    const Vec3 at = npc->position();
    // The effect sits 16 above the robot's origin: a robot at y 40 spawns its particles at y 56.
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y + HIT_CENTRE_RISE, at.z, SPAWN_PARTICLE, true);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SPAWN_EFFECT_IN(), false, npc, SPAWN_SOUND_RADIUS);
}

void NpcHandlerBase::onNpcDied(const Ref<GameAction>& /*action*/, const Value& params) {
    const Ref<BattleNpcDeath> report = params.asObjectOf<BattleNpcDeath>();
    const Ref<RobotAvatar> npc = report ? report->npc : nullptr;
    if (!npc) {
        return;
    }
    // Listeners and the hook may drop the last outside reference to this handler; this one keeps
    // it alive until the call ends.
    Ref<NpcHandlerBase> self(this);
    // A robot whose report does not ask for removal stays listed until Reset or Dispose.
    if (report->remove) {
        mRemovalQueue.push_back(npc);
    }
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::VEHICLE_EXPLOSION(), false, npc, EXPLOSION_SOUND_RADIUS);
    const Vec3 at = npc->position();
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y + HIT_CENTRE_RISE, at.z, EXPLOSION_PARTICLE, true);
    pOnNpcDeath->dispatch(npc);
    OnNpcDeath(npc);
}

void NpcHandlerBase::Update(double /*time*/, double /*deltaTime*/) {
    if (mRemovalQueue.empty()) {
        return;
    }
    Ref<NpcHandlerBase> self(this);
    for (const Ref<RobotAvatar>& npc : mRemovalQueue) {
        takeOut(npc, true);
    }
    mRemovalQueue.clear();
}

void NpcHandlerBase::takeOut(const Ref<RobotAvatar>& npc, bool dispose) {
    const auto found = std::find(pNPCs.begin(), pNPCs.end(), npc);
    // A robot queued twice is no longer found the second time, so it is not disposed again.
    if (found == pNPCs.end()) {
        return;
    }
    pNPCs.erase(found);
    npc->setParent(nullptr);
    const Ref<GameScene> owner = scene();
    // Disposal has one owner: the controller gets the flag when it can look the robot up by id,
    // otherwise the robot is disposed here.
    if (owner && owner->pRemoteRobotController && npc->pGameModeData) {
        owner->pRemoteRobotController->Remove(npc->pGameModeData->SmartfoxUserId, dispose);
    } else if (dispose) {
        npc->Dispose();
    }
}

void NpcHandlerBase::StopRobots() {
    for (const Ref<RobotAvatar>& npc : pNPCs) {
        npc->RemoveAllBehaviors(true, false);
    }
}

void NpcHandlerBase::Reset() {
    Ref<NpcHandlerBase> self(this);
    // A copy is walked because takeOut erases from pNPCs.
    const std::vector<Ref<RobotAvatar>> leaving = pNPCs;
    for (const Ref<RobotAvatar>& npc : leaving) {
        npc->RemoveAllBehaviors(true, false);
        takeOut(npc, true);
    }
    pNPCs.clear();
    mRemovalQueue.clear();
}

Ref<RobotAvatar> NpcHandlerBase::GetNpcByUniqueId(int32_t id) const {
    for (const Ref<RobotAvatar>& npc : pNPCs) {
        // This matches the kind, not the SmartfoxUserId given by AddNpc, so several robots may
        // share it.
        if (npc->pGameModeData && npc->pGameModeData->ActorId == id) {
            return npc;
        }
    }
    return nullptr;
}

void NpcHandlerBase::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that AddNpc refuses robots while the rest is torn down.
    mDisposed = true;
    GameAction::BATTLE_NPC_DIED->Unregister(Bind(this, &NpcHandlerBase::onNpcDied));
    const std::vector<Ref<RobotAvatar>> leaving = std::move(pNPCs);
    pNPCs.clear();
    for (const Ref<RobotAvatar>& npc : leaving) {
        npc->setParent(nullptr);
        npc->Dispose();
    }
    mRemovalQueue.clear();
    if (pOnNpcDeath) {
        CustomSignal<Ref<RobotAvatar>>::releaseSignal(pOnNpcDeath);
        pOnNpcDeath = nullptr;
    }
}

}  // namespace tl
