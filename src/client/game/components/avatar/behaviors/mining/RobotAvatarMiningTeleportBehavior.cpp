/*
 * Runs a robot's beam in the mine, with the own robot driven from here and others' robots only
 * showing what BeginTeleport and CancelTeleportEffect are told. For the own robot OnUpdate looks
 * for a pad underfoot: a pad found while armed starts the beam, losing the pad cancels it, and the
 * countdown's end leads to arrive, which moves the robot through the mining scene's context. The
 * flags mArmed and mTeleporting keep these phases apart. The room is told at the start and at
 * either end, from the direction and target that BeginTeleport stored.
 */
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTeleportBehavior.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/MiningSceneContext.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {

RobotAvatarMiningTeleportBehavior::RobotAvatarMiningTeleportBehavior(bool own)
    : Behavior(BehaviorType::MINING_TELEPORT), mOwn(own) {}

// A call during a running beam takes the new direction and target and starts the time afresh, but
// the beam already held stays, without a second particle or sound.
void RobotAvatarMiningTeleportBehavior::BeginTeleport(bool up, double x, double y, double z) {
    mUp = up;
    mTarget.init(x, y, z);
    mTeleporting = true;
    mBeamLeft = BEAM_MS;
    const Ref<GameObject> robot = gameObject();
    if (robot && !mBeam) {
        mBeam = ParticleManager::GetInstance()->SpawnParticleOn(robot, BEAM_PARTICLE, false);
        Vec3 at;
        robot->getPosition(at, false);
        Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_OUT(), false, at.x, at.y, at.z);
    }
}

void RobotAvatarMiningTeleportBehavior::CancelTeleportEffect() {
    // Without a running teleport nothing happens, so the room gets no second "off" for a teleport
    // that has already ended.
    if (!mTeleporting) {
        return;
    }
    mTeleporting = false;
    removeBeam();
    if (mOwn) {
        tellRoom(false);
    }
}

void RobotAvatarMiningTeleportBehavior::removeBeam() {
    // The reference leaves mBeam before the particle is removed, since BeginTeleport spawns a beam
    // only while mBeam is empty. A second call finds nothing to remove.
    if (Ref<IParticleRenderer> beam = std::move(mBeam)) {
        ParticleManager::GetInstance()->RemoveParticle(beam);
    }
}

void RobotAvatarMiningTeleportBehavior::OnUpdate(double, double deltaTime) {
    // Others' robots neither look for pads nor count down; their beam stays until
    // CancelTeleportEffect or the disposal.
    if (!mOwn) {
        return;
    }
    const Ref<MiningScene> scene = MiningScene::current();
    const bool inRound =
        scene && scene->pStateManager && scene->pStateManager->pCurrentStateId == MiningScene::STATE_IN_ROUND;
    // Outside the round there is no pad as far as the code below is concerned, which cancels a
    // running beam and arms the robot.
    const Ref<WorldItemBehavior> pad = inRound ? padUnderRobot() : nullptr;
    if (mTeleporting) {
        if (!pad) {
            CancelTeleportEffect();
            return;
        }
        // The fraction is cut off in each frame: at 16.7 ms a frame, 1500 becomes 1483, then 1466,
        // so the beam ends in the 89th frame, after about 1486 ms.
        mBeamLeft = ToInt32(mBeamLeft - deltaTime);
        if (mBeamLeft <= 0) {
            arrive();
        }
        return;
    }
    if (!pad) {
        // A frame without a pad arms the robot. As mArmed starts false and startFrom clears it, a
        // robot that arrives on a pad is not sent straight back.
        mArmed = true;
    } else if (mArmed) {
        startFrom(*pad);
    }
}

Ref<WorldItemBehavior> RobotAvatarMiningTeleportBehavior::padUnderRobot() const {
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<GameObject> robot = gameObject();
    if (!scene || !scene->pArena || !robot) {
        return nullptr;
    }
    Vec3 at;
    robot->getPosition(at, false);
    for (const Ref<Behavior>& behavior : scene->pArena->GetBehaviorListByUniqueId(TELEPORT_ITEM_TYPE, true)) {
        const auto pad = As<WorldItemBehavior>(behavior);
        if (!pad) {
            continue;
        }
        const double dx = pad->pWorldX - at.x;
        const double dz = pad->pWorldZ - at.z;
        // The distance on the ground is compared squared, so 144 means 12 units: a robot 8 off in
        // x and 8 in z (128) stands on the pad, one 9 and 9 off (162) does not. Height is checked
        // apart, up to 24 units above or below.
        if (dx * dx + dz * dz <= ON_PAD_SQUARED_DISTANCE && std::abs(pad->pWorldY - at.y) <= ON_PAD_HEIGHT) {
            return pad;
        }
    }
    return nullptr;
}

bool RobotAvatarMiningTeleportBehavior::onSurface(const WorldItemBehavior& pad) const {
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<VoxelMeshObject> placed = pad.mesh();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager || !placed || !placed->pVO) {
        return false;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    // The surface is the topmost chunk's height of the grid: with 128 voxels of height and chunks
    // of 16, a pad at GridY 112 or higher counts as on it.
    return placed->pVO->GridY >= config.pVoxelsPerHeight - config.pChunkSize;
}

void RobotAvatarMiningTeleportBehavior::startFrom(const WorldItemBehavior& pad) {
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<MiningSceneContext> context = scene ? scene->miningContext() : nullptr;
    if (!context) {
        return;
    }
    const bool up = !onSurface(pad);
    // A pad goes nowhere without its targets, and the surface's pad nowhere for a robot that never went up.
    const std::optional<Vec3> target = context->GetTeleportPosition(up);
    // Disarmed even when there is no target, so a pad that leads nowhere is tried once per step
    // onto it and not again in each frame.
    mArmed = false;
    if (!target) {
        return;
    }
    LogInfo("mining: the own robot is beamed {}", up ? "up" : "down");
    BeginTeleport(up, target->x, target->y, target->z);
    // Comes after BeginTeleport, because the message is filled from the mUp and mTarget set there.
    tellRoom(true);
}

void RobotAvatarMiningTeleportBehavior::arrive() {
    mTeleporting = false;
    removeBeam();
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<MiningSceneContext> context = scene ? scene->miningContext() : nullptr;
    if (!context) {
        return;
    }
    if (mUp) {
        context->TeleportUp();
    } else {
        context->TeleportDown();
    }
    if (const Ref<GameObject> robot = gameObject()) {
        Vec3 at;
        // The position is read after the context's call, not taken from mTarget, so the arrival
        // effects appear where the robot then is.
        robot->getPosition(at, false);
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, BEAM_PARTICLE, true);
        Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, at.x, at.y, at.z);
    }
    LogInfo("mining: the own robot arrived by the teleport");
    tellRoom(false);
}

// The closing message also carries the direction and target of the teleport that ended, since both
// fields keep their values until the next BeginTeleport.
void RobotAvatarMiningTeleportBehavior::tellRoom(bool on) const {
    const auto robot = As<RobotAvatar>(gameObject());
    const Ref<SFSGameConnection> connection =
        ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE);
    if (!robot || !robot->pGameModeData || !connection) {
        return;
    }
    connection->SendOnly(SFSCommand::MINING_TELEPORT_STATUS,
                         Value::MakeList({robot->pGameModeData->ActorId, on, mUp, mTarget.x, mTarget.y, mTarget.z}));
}

void RobotAvatarMiningTeleportBehavior::OnDispose() {
    removeBeam();
}

}  // namespace tl
