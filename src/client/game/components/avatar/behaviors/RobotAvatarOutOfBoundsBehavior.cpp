/*
 * Works out a box around the voxel world once at initialisation and checks the robot's position
 * against it on each update. Leaving the box while playing triggers a single reaction, and the
 * kind of scene decides who moves the robot: the lobby, a spawn marker in the arena, the parkour
 * training, or the room through the user service. A new reaction needs the robot to be back
 * inside, or not playing, in between.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarOutOfBoundsBehavior.h"

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/game/scenes/parkour/ParkourTutorialScene.h"
#include "client/managers/scene/BaseScene.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

void RobotAvatarOutOfBoundsBehavior::OnInitialize() {
    const Ref<Arena> arena = SceneArena();
    if (!arena || !arena->pChunkManager || !arena->pChunkManager->pVoxelsConfig) {
        return;
    }
    // The box is not recomputed later, so it reflects the voxel config as it stands at this
    // moment.
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    mMinX = config.pOffsetTileXInUnits - MARGIN;
    mMaxX = config.pWorldWidthWithOffset + MARGIN;
    mMinY = config.pOffsetTileYInUnits - MARGIN;
    // The top has no margin but 40 cells of headroom. With an offset of 0, a height of 100 and a
    // grid size of 10 the limit is 100 + 400 = 500, while the bottom limit is -5.
    mMaxY = config.pOffsetTileYInUnits + config.pHeightInUnits + CELLS_ABOVE * config.pGridSize;
    mMinZ = config.pOffsetTileZInUnits - MARGIN;
    mMaxZ = config.pWorldDepthWithOffset + MARGIN;
}

void RobotAvatarOutOfBoundsBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    const Vec3& at = robot->pPosition;
    // The limits themselves still count as inside; only going past one of them is outside.
    const bool outside = at.x < mMinX || at.x > mMaxX || at.y < mMinY || at.y > mMaxY || at.z < mMinZ || at.z > mMaxZ;
    const bool out = PlayerStateOf(*robot) == STATE_PLAYING && outside;
    // Reacts on the change from inside to outside, not on each update spent outside. Without this
    // the room would be told again and again while the robot waits to be moved.
    if (out && !mOutOfBounds) {
        react();
    }
    mOutOfBounds = out;
}

// Relies on OnUpdate having checked that the robot exists. The reaction is counted before it is
// known whether the scene can move the robot.
void RobotAvatarOutOfBoundsBehavior::react() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    ++mReactions;
    if (robot->collider) {
        // Done for all scenes, so the robot does not go on with the speed of its fall after being
        // put back.
        robot->collider->linearVelocity.init(0, 0, 0);
    }
    const Ref<BaseScene> scene = BaseScene::current();
    if (const auto lobby = As<LobbyScene>(scene)) {
        lobby->SetSpawnPosition(true);
        return;
    }
    // These two scenes place the robot locally on a marker of their arena, without a call to the
    // user service.
    if (As<BattleTutorialScene>(scene) || As<MiningTutorialScene>(scene)) {
        respawnOnSpawnPoint();
        return;
    }
    // The parkour's training has no room to tell: it takes the robot back itself.
    if (const auto training = As<ParkourTutorialScene>(scene)) {
        training->OnTrainingFall();
        return;
    }
    // Nothing is moved here: the call only reports, and without a user service no report is made.
    if (ServiceManager::pUserService) {
        ServiceManager::pUserService->UserOutOfBounds();
    }
}

// Returns false, leaving the robot where it is, when there is no arena, no physics behaviour or no
// usable marker.
bool RobotAvatarOutOfBoundsBehavior::respawnOnSpawnPoint() {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<Arena> arena = SceneArena();
    const auto body = As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
    if (!arena || !body) {
        return false;
    }
    // Directional markers win over plain ones: a plain marker is used only if no directional one
    // yields a world item. Within a type the first world item in the list is taken, and entries of
    // other kinds are passed over.
    for (int32_t type : {DIRECTIONAL_SPAWN_POINT, BehaviorType::BEHAVIOR_WORLD_ITEM_SPAWN_POINT}) {
        const auto& candidates = arena->GetBehaviorListByUniqueId(type, true);
        for (const Ref<Behavior>& found : candidates) {
            // The centre of the item's footprint at half its height.
            if (const auto spawn = As<WorldItemBehavior>(found)) {
                // The move goes through the physics behaviour instead of writing the robot's
                // position directly.
                body->ForceWorldPosition(spawn->pWorldX, spawn->pWorldY, spawn->pWorldZ, 0, true);
                return true;
            }
        }
    }
    return false;
}

}  // namespace tl
