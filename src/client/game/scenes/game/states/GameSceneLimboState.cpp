/*
 * Takes the robots out of the world between rounds and gives them back afterwards. Entry works out
 * the look point once and keeps it in mLookPoint; the camera turns about it and the parking point
 * is derived from it. Exit derives the same parking point again and uses it to tell the robots
 * still waiting from those already placed. The look point must therefore stay unchanged between
 * entry and exit.
 */
#include "client/game/scenes/game/states/GameSceneLimboState.h"

#include <cmath>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/LimboCameraBehavior.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/states/GameSceneMessage.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/scene/BaseSceneContext.h"

namespace tl {
namespace {

// Entry and exit pass this same reason, so that the activation on exit answers the deactivation
// made on entry.
constexpr int32_t STATE_REASON = InputSchemeView::VISIBLE_BY_STATE;

// A robot that lacks the behaviour is passed over, so callers need not know how each robot is
// equipped.
void SwitchBehavior(RobotAvatar& robot, int32_t type, bool active) {
    if (const Ref<Behavior> behavior = robot.GetBehaviorByType(type)) {
        if (active) {
            behavior->Activate(STATE_REASON);
        } else {
            behavior->Deactivate(STATE_REASON);
        }
    }
}

// Compares exactly, with no tolerance: a parked robot was given these very numbers, so any
// difference means that something has moved it since.
bool IsParked(const RobotAvatar& robot, const Vec3& parking) {
    const Vec3 at = robot.position();
    return at.x == parking.x && at.y == parking.y && at.z == parking.z;
}

Ref<ShadowBehavior> ShadowOf(RobotAvatar& robot) {
    return As<ShadowBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_SHADOW));
}

}  // namespace

// The look point's height is ignored. For example, a look point of (64, 0, 48) with a grid size of
// 2 gives (65, 10000, 49).
Vec3 GameSceneLimboState::ParkingPointFor(const Vec3& lookPoint, double gridSize) {
    // A world without a size gives no middle; one number missing is as good as both.
    if (std::isnan(lookPoint.x) || std::isnan(lookPoint.z)) {
        return Vec3(FALLBACK_PARKING_X, PARKING_HEIGHT, FALLBACK_PARKING_Z);
    }
    return Vec3(lookPoint.x + gridSize / 2, PARKING_HEIGHT, lookPoint.z + gridSize / 2);
}

void GameSceneLimboState::GetLimboCameraPosition(Vec3& out) {
    const Ref<GameScene> owner = scene();
    const Ref<VoxelConfig> config =
        owner && owner->pArena && owner->pArena->pChunkManager ? owner->pArena->pChunkManager->pVoxelsConfig : nullptr;
    if (!config) {
        // Not-a-number in x and z marks a world without a known size; ParkingPointFor tests for it
        // and answers with the fallback point.
        out.init(NAN, 0, NAN);
        return;
    }
    // A world 128 wide and 96 deep, offsets included, gives (64, 0, 48).
    out.init(config->pWorldWidthWithOffset / 2, 0, config->pWorldDepthWithOffset / 2);
}

Vec3 GameSceneLimboState::parkingPoint() const {
    const Ref<GameScene> owner = scene();
    const Ref<VoxelConfig> config =
        owner && owner->pArena && owner->pArena->pChunkManager ? owner->pArena->pChunkManager->pVoxelsConfig : nullptr;
    // Without a voxel configuration the grid size counts as 0, so the point lies straight above
    // the look point, or at the fallback when that has no numbers.
    return ParkingPointFor(mLookPoint, config ? config->pGridSize : 0);
}

// Writes the point both through setPosition and into pPosition, so that the two agree on where the
// robot is.
void GameSceneLimboState::park(RobotAvatar& robot, const Vec3& at) {
    robot.setPosition(at.x, at.y, at.z, false);
    robot.pPosition.init(at.x, at.y, at.z);
}

void GameSceneLimboState::OnEnter() {
    const Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    QueueMessage(COUNTDOWN_DELAY, GameSceneMessage::TYPE_COUNTDOWN);
    owner->HideSocialItemsHud();
    // Has to come before the camera behaviour and parkingPoint(), as both read mLookPoint.
    GetLimboCameraPosition(mLookPoint);
    if (owner->pCameraController) {
        owner->pCameraController->AddBehavior(New<LimboCameraBehavior>(mLookPoint.x, mLookPoint.y, mLookPoint.z));
    }
    owner->HideInputSchemeView(STATE_REASON);
    const Vec3 parking = parkingPoint();
    if (const Ref<BaseRemoteRobotController>& roster = owner->pRemoteRobotController) {
        for (const Ref<RobotAvatar>& robot : std::vector<Ref<RobotAvatar>>(roster->pAvatarList)) {
            // Input and interpolation go off before the move, so that neither is active when the
            // robot is put at the parking point.
            SwitchBehavior(*robot, BehaviorType::BEHAVIOR_INPUT, false);
            SwitchBehavior(*robot, BehaviorType::BEHAVIOR_INTERPOLATOR, false);
            park(*robot, parking);
            robot->CleanMarkers();
            if (const Ref<ShadowBehavior> shadow = ShadowOf(*robot)) {
                shadow->HideShadow();
            }
            robot->ResetByType(BehaviorType::BEHAVIOR_LOW_HEALTH);
            if (const auto shield =
                    As<RobotAvatarShieldBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SHIELD))) {
                shield->Hide();
            }
        }
    }
    owner->sceneContext()->HideUI();
}

void GameSceneLimboState::OnExit() {
    const Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    const Vec3 parking = parkingPoint();
    if (const Ref<BaseRemoteRobotController>& roster = owner->pRemoteRobotController) {
        for (const Ref<RobotAvatar>& robot : std::vector<Ref<RobotAvatar>>(roster->pAvatarList)) {
            SwitchBehavior(*robot, BehaviorType::BEHAVIOR_INPUT, true);
            SwitchBehavior(*robot, BehaviorType::BEHAVIOR_INTERPOLATOR, true);
            // A robot that the room has already put back into play (its respawn may come before the new room
            // state) keeps the place it was given; the others wait at the parking point for their positions.
            if (IsParked(*robot, parking)) {
                // Written once more now that input and interpolation are active again, so that
                // they start from the parking point.
                park(*robot, parking);
            }
            if (const Ref<ShadowBehavior> shadow = ShadowOf(*robot)) {
                shadow->ShowShadow();
            }
        }
    }
    // Takes away the limbo behaviour alone; other camera behaviours stay for the next state to
    // deal with.
    if (owner->pCameraController) {
        owner->pCameraController->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_LIMBO);
    }
}

}  // namespace tl
