/*
 * Passes robots between two linked portal ends, which one behaviour serves together. In a room
 * ApplyAction decodes a server update, finds the robot in the roster and has MoveAvatar put it at
 * the exit; the player's own robot is then confirmed to the server. In client test mode OnUpdate
 * counts down to CheckTestPlay instead, which looks for a robot at a collider on each end and uses
 * the same MoveAvatar. The other end is held weakly and may be gone, so code that takes an end
 * copes with null.
 */
#include "client/game/components/worlditems/hazards/PortalWorldItemBehavior.h"

#include <cmath>
#include <numbers>

#include "base/ByteArray.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/parkour/ParkourTutorialScene.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

// The packed cell of a world-item update: x in bits 0 to 10, y in 11 to 20, z in 21 to 31.
constexpr uint32_t PORTAL_CELL_X_MASK = 2047;
constexpr uint32_t PORTAL_CELL_Y_MASK = 1023;
constexpr int PORTAL_CELL_Y_SHIFT = 11;
constexpr int PORTAL_CELL_Z_SHIFT = 21;

/// The behaviours of a robot that a jump to an exit starts afresh: input movement, speeds and the check below.
constexpr int32_t PORTAL_RESET_BEHAVIORS[] = {BehaviorType::BEHAVIOR_INPUT, BehaviorType::BEHAVIOR_SPEED_BUNDLE,
                                              BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK};

// Tells the own robot by actor id, not by pointer; without a user or game-mode data the answer is
// no, and no confirmation is sent.
bool PortalIsOwnRobot(const RobotAvatar& robot) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && robot.pGameModeData && robot.pGameModeData->ActorId == user->ActorId;
}

void PortalPlayAtRobot(const Ref<SoundConfig>& sound, const RobotAvatar& robot, double radius) {
    Vec3 position;
    robot.getPosition(position, false);
    Sound3DHandler::GetInstance()->Play(sound, false, position.x, position.y, position.z, radius);
}

// Only the exact origin cell matches: another cell under a wider footprint does not count.
bool PortalOnOriginCell(const Ref<VoxelMeshObject>& end, int32_t x, int32_t y, int32_t z) {
    return end && end->pVO && end->pVO->GridX == x && end->pVO->GridY == y && end->pVO->GridZ == z;
}

}  // namespace

// The check interval is settled here, so a parkour training scene must already be current when the
// portal is built.
PortalWorldItemBehavior::PortalWorldItemBehavior(const Ref<VoxelMeshObject>& connectedMesh)
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_PORTAL), mConnectedMesh(connectedMesh),
      mActLikeRealTime(static_cast<bool>(ParkourTutorialScene::current())) {}

void PortalWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    const Vec3 here = FootprintBase(mesh());
    // The idle effects are kept in members because onVisibilityChanged toggles them and OnDispose
    // has to remove them; the departure and arrival effects are spawned without keeping a handle.
    mParticleEmmiter01 = particles->SpawnParticleAt(here.x, here.y, here.z, IDLE_EFFECT, false);
    const Vec3 there = FootprintBase(connectedMesh());
    mParticleEmmiter02 = particles->SpawnParticleAt(there.x, there.y, there.z, IDLE_EFFECT, false);
    // Only this end's visibility signal is listened to, and it shows or hides the effects of both
    // ends.
    if (const Ref<VoxelMeshObject> placed = mesh()) {
        placed->gameObjectVisibilityChanged()->add(Bind(this, &PortalWorldItemBehavior::onVisibilityChanged));
    }
}

// Falls back to this behaviour's own world position when the end, its placement or the voxel
// config is missing.
Vec3 PortalWorldItemBehavior::FootprintBase(const Ref<VoxelMeshObject>& end) const {
    if (!end || !end->pVO || !mVoxelConfig) {
        return Vec3(pWorldX, pWorldY, pWorldZ);
    }
    const VoxelConfig& config = *mVoxelConfig;
    const double grid = config.pGridSize;
    const Ref<BaseCatalogItemValueObject>& item = end->baseCatalogItem();
    const auto layout = As<BaseVoxelMeshCatalogItemValueObject>(item);
    // An item without a layout counts as one cell. With a grid size of 10, no offset, GridX 4 and
    // a width of 2, x is 4 * 10 + 2 * 0.5 * 10 = 50; y gets no half, so the point stays on the
    // base.
    const double width = layout ? layout->Width : 1;
    const double depth = layout ? layout->Depth : 1;
    return Vec3(config.pOffsetTileXInUnits + end->pVO->GridX * grid + width * 0.5 * grid,
                config.pOffsetTileYInUnits + end->pVO->GridY * grid,
                config.pOffsetTileZInUnits + end->pVO->GridZ * grid + depth * 0.5 * grid);
}

void PortalWorldItemBehavior::onVisibilityChanged(bool visible) {
    for (const Ref<IParticleRenderer>& effect : {mParticleEmmiter01, mParticleEmmiter02}) {
        if (effect) {
            effect->setVisible(visible);
        }
    }
}

// Either end answers for the pair, so an update addressed to the connected placement reaches this
// behaviour as well.
bool PortalWorldItemBehavior::IsValid(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const {
    return IsMeshValid(mesh(), uniqueId, gridX, gridY, gridZ) ||
           IsMeshValid(connectedMesh(), uniqueId, gridX, gridY, gridZ);
}

bool PortalWorldItemBehavior::IsUsingMesh(const Ref<VoxelMeshObject>& placed) const {
    return placed && (placed == mesh() || placed == connectedMesh());
}

// Reads an action byte, then the user id and the packed cell, in that order. Another action
// returns with the rest of the bytes unread.
void PortalWorldItemBehavior::ApplyAction(ByteArray& bytes) {
    const int32_t action = bytes.readByte();
    if (action != ACTION_ID_TRIGGERED) {
        return;
    }
    const int32_t userId = bytes.readInt();
    const int32_t rawPos = bytes.readInt();
    // Unsigned before shifting, as a z of 1024 or more sets the top bit and makes rawPos negative.
    // For example 4200453 is 5 + 3 * 2048 + 2 * 2097152, which unpacks to x 5, y 3, z 2.
    const auto cell = static_cast<uint32_t>(rawPos);
    const auto x = static_cast<int32_t>(cell & PORTAL_CELL_X_MASK);
    const auto y = static_cast<int32_t>((cell >> PORTAL_CELL_Y_SHIFT) & PORTAL_CELL_Y_MASK);
    const auto z = static_cast<int32_t>((cell >> PORTAL_CELL_Z_SHIFT) & PORTAL_CELL_X_MASK);
    const Ref<BaseRemoteRobotController> roster = robotRoster();
    if (!roster) {
        return;
    }
    // A user who is not in the roster, or has no robot there, is skipped without sound or effect.
    const auto found = roster->pAvatarMap.find(userId);
    if (found == roster->pAvatarMap.end() || !found->second) {
        return;
    }
    const Ref<RobotAvatar> robot = found->second;
    const bool own = PortalIsOwnRobot(*robot);
    PortalPlayAtRobot(SoundConfig::SPAWN_EFFECT_OUT(), *robot, EFFECT_SOUND_RADIUS);
    // Read before the move, so that the departure effect stands where the robot left; the same
    // variable is filled again after MoveAvatar for the arrival.
    Vec3 position;
    robot->getPosition(position, false);
    ParticleManager::GetInstance()->SpawnParticleAt(position.x, position.y, position.z, DEPARTURE_EFFECT, true);
    // The cell names the exit, not the entrance: this end's origin cell brings the robot out here,
    // and any other cell brings it out at the connected end.
    MoveAvatar(PortalOnOriginCell(mesh(), x, y, z) ? mesh() : connectedMesh(), robot);
    if (own) {
        // Sends back the packed value just as it came, so it needs no packing again.
        ConfirmTeleport(rawPos);
    }
    robot->getPosition(position, false);
    ParticleManager::GetInstance()->SpawnParticleAt(position.x, position.y, position.z, ARRIVAL_EFFECT, true);
    PortalPlayAtRobot(SoundConfig::SPAWN_EFFECT_IN(), *robot, EFFECT_SOUND_RADIUS);
}

void PortalWorldItemBehavior::ConfirmTeleport(int32_t rawPos) {
    const Ref<GameScene> scene = GameScene::current();
    // Without a current scene or a game connection nothing is sent, though the robot has already
    // moved.
    const Ref<SFSGameConnection> connection = scene ? getGameConnection(scene->gameMode()) : nullptr;
    if (connection) {
        connection->SendOnly(SFSCommand::TELEPORT_CONFIRMATION, Value::MakeList({rawPos}));
    }
}

void PortalWorldItemBehavior::MoveAvatar(const Ref<VoxelMeshObject>& exitPortal, const Ref<RobotAvatar>& robot) {
    if (!exitPortal || !robot) {
        return;
    }
    // The placement turns the end's model, not the item that holds it: the model says where the exit faces.
    Vec3 facing;
    // Falls back to the placed object itself when it has no reference mesh.
    const Ref<Pivot3D> model = exitPortal->referenceMesh() ? exitPortal->referenceMesh() : Ref<Pivot3D>(exitPortal);
    model->getDir(facing, false);
    Vec3 point = FootprintBase(exitPortal);
    point.y += (mVoxelConfig ? mVoxelConfig->pGridSize : 0) * 0.5;
    const Ref<GameScene> scene = GameScene::current();
    // Another player's robot, or any robot while no scene is current, is moved through its
    // interpolator; the main user's robot is moved through its physics body, so that the
    // simulation carries on from the exit.
    if (!scene || robot != scene->pMainUserRobot) {
        if (const auto interpolator = As<RobotAvatarPositionInterpolatorBehavior>(
                robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INTERPOLATOR))) {
            interpolator->ForcePosition(point.x, point.y, point.z, &facing);
        }
    } else {
        if (const auto body =
                As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
            // An exit that faces straight up or down leaves the heading as it was.
            const bool turns = facing.x != 0 || facing.z != 0;
            // Degrees around the vertical axis, measured from +z: facing (0, 0, 1) gives 0, (1, 0,
            // 0) gives 90 and (-1, 0, 0) gives -90.
            const double heading = std::atan2(facing.x, facing.z) * 180 / std::numbers::pi;
            body->ForceWorldPosition(point.x, point.y, point.z,
                                     turns ? heading : RobotAvatarPhysicsBehavior::KEEP_ANGLE, true);
        }
        // Done after the body has its new place, so these behaviours start again from the exit and
        // not from the entrance.
        for (const int32_t type : PORTAL_RESET_BEHAVIORS) {
            if (const Ref<Behavior> behavior = robot->GetBehaviorByType(type)) {
                behavior->Reset();
            }
        }
    }
    // Applies to both kinds of robot, own and remote, hence outside the branches.
    if (const Ref<Behavior> squash = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LANDING_PARTICLES_INTERPOLATED)) {
        squash->Reset();
    }
}

void PortalWorldItemBehavior::StartClientTestMode() {
    // Clears colliders from an earlier start first, so starting twice does not leave the old pair
    // behind.
    DisposeTestColliders();
    if (const Ref<VoxelMeshObject> here = mesh()) {
        mTestCollider = Utils::CreateColliderFor(here);
    }
    if (const Ref<VoxelMeshObject> there = connectedMesh()) {
        mTestCollider_2 = Utils::CreateColliderFor(there);
    }
}

void PortalWorldItemBehavior::StopClientTestMode() {
    DisposeTestColliders();
}

void PortalWorldItemBehavior::DisposeTestColliders() {
    DisposeCollider(mTestCollider);
    DisposeCollider(mTestCollider_2);
    mTestCollider = nullptr;
    mTestCollider_2 = nullptr;
}

void PortalWorldItemBehavior::OnUpdate(double, double deltaTime) {
    if (!mClientTestMode) {
        return;
    }
    // The cast drops the fraction each frame: 2000 less 16.7 becomes 1983. The counter begins at
    // 0, so the first update in test mode checks at once.
    mCheckTime = static_cast<int32_t>(mCheckTime - deltaTime);
    if (mCheckTime > 0) {
        return;
    }
    mCheckTime = mActLikeRealTime ? TEST_CHECK_REAL_TIME_MS : TEST_CHECK_MS;
    CheckTestPlay();
}

void PortalWorldItemBehavior::CheckTestPlay() {
    if (!robotRoster()) {
        return;
    }
    // Both ends are tested before anyone is moved; otherwise a robot sent from the first end could
    // be found at the second and sent straight back in the same pass.
    const Ref<RobotAvatar> a = HasTouchCollider(mTestCollider);
    const Ref<RobotAvatar> b = HasTouchCollider(mTestCollider_2);
    if (a) {
        PortalPlayAtRobot(SoundConfig::SPAWN_EFFECT_OUT(), *a, TEST_SOUND_RADIUS);
        MoveAvatar(connectedMesh(), a);
        PortalPlayAtRobot(SoundConfig::SPAWN_EFFECT_IN(), *a, TEST_SOUND_RADIUS);
    }
    // A robot that touches both ends goes through the first one only.
    if (b && b != a) {
        PortalPlayAtRobot(SoundConfig::SPAWN_EFFECT_OUT(), *b, TEST_SOUND_RADIUS);
        MoveAvatar(mesh(), b);
        PortalPlayAtRobot(SoundConfig::SPAWN_EFFECT_IN(), *b, TEST_SOUND_RADIUS);
    }
}

void PortalWorldItemBehavior::OnDispose() {
    DisposeTestColliders();
    // Unhooks before the base class disposes, and asks for the signal only where one exists
    // already.
    if (const Ref<VoxelMeshObject> placed = mesh(); placed && placed->hasGameObjectVisibilityChangedSignal()) {
        placed->gameObjectVisibilityChanged()->remove(Bind(this, &PortalWorldItemBehavior::onVisibilityChanged));
    }
    mConnectedMesh.reset();
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    for (Ref<IParticleRenderer>* effect : {&mParticleEmmiter01, &mParticleEmmiter02}) {
        if (*effect) {
            particles->RemoveParticle(*effect);
            *effect = nullptr;
        }
    }
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
