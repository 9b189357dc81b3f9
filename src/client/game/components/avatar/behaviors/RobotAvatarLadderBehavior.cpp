/*
 * Probes the voxel cell in front of the robot on each update and, while that cell is a climbable
 * ladder, drives the robot's collider straight from the input. Taking hold switches stair
 * climbing, gravity and normal input off under one lock reason. Letting go gives gravity and input
 * back at once, while stair climbing waits for a short cooldown during which no probing is done.
 * The climbing sound lasts as long as there is climbing input and is dropped on release or
 * disposal.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarLadderBehavior.h"

#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

using namespace robotbehavior;

namespace {

// The probed point lies 8 units along the facing and 5 above the robot's position. With a zero
// offset and a grid size of 10, a robot at x 100 facing +x probes x 108, which is cell 10.
constexpr double PROBE_REACH = 8;
constexpr double PROBE_LIFT = 5;

double SnappedAxis(double value) {
    if (value < -RobotAvatarLadderBehavior::RATIO) {
        return -1;
    }
    return value > RobotAvatarLadderBehavior::RATIO ? 1 : 0;
}

}  // namespace

void RobotAvatarLadderBehavior::OnInitialize() {
    mInputScheme = SceneInput();
}

void RobotAvatarLadderBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (!robot) {
        return;
    }
    // The cooldown runs from the zero set by detach, and also from creation. With updates of 16 ms
    // the seventh brings the timer to 112, which passes 100 and turns stair climbing on again.
    // Until then the ladder is not probed, so isOnLadder() keeps its last answer.
    if (mDetatchTimer <= DETATCH_COOLDOWN) {
        mDetatchTimer += ToInt32(deltaTime);
        if (mDetatchTimer >= DETATCH_COOLDOWN) {
            switchBehavior(*robot, BehaviorType::BEHAVIOR_STAIR_CLIMBING, true);
        }
        return;
    }
    bool blockAhead = false;
    mOnLadder = ladderAhead(*robot, blockAhead);
    if (!blockAhead) {
        if (mWasOnLadder) {
            // Cleared so that the next ladder met goes through attach again.
            mWasOnLadder = false;
            detach(*robot, false);
        }
        return;
    }
    if (!mOnLadder) {
        if (mWasOnLadder) {
            detach(*robot, false);
        }
        return;
    }
    if (!mWasOnLadder) {
        attach(*robot);
    }
    // Jumps made before taking hold do not count while the robot is on the ladder.
    robot->pMovementData.JumpCount = 0;
    climb(*robot);
    // Must come after climb, which overwrites the vertical velocity and would wipe out the eject
    // speed.
    if (robot->pMovementData.pJumpedThisFrame) {
        detach(*robot, true);
    }
}

// Tells two things apart: blockAhead says whether a block fills the probed cell, the result
// whether that block can be climbed. Without a world or its config blockAhead is left untouched,
// so the caller has to start it as false.
bool RobotAvatarLadderBehavior::ladderAhead(RobotAvatar& robot, bool& blockAhead) const {
    const Ref<ChunkManager> world = SceneWorld();
    if (!world || !world->pVoxelsConfig) {
        return false;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double px = robot.pPosition.x + PROBE_REACH * robot.pDir.x;
    const double py = robot.pPosition.y + PROBE_LIFT;
    const double pz = robot.pPosition.z + PROBE_REACH * robot.pDir.z;
    CompositionDataEntry cell;
    world->GetVoxelData(static_cast<int32_t>((px - config.pOffsetTileXInUnits) / config.pGridSize),
                        static_cast<int32_t>((py - config.pOffsetTileYInUnits) / config.pGridSize),
                        static_cast<int32_t>((pz - config.pOffsetTileZInUnits) / config.pGridSize), cell, true, false,
                        true, true, false);
    blockAhead = cell.pTileId >= FIRST_BLOCK_TILE;
    if (!blockAhead) {
        return false;
    }
    const Ref<BaseBlockCatalogItemValueObject> block = BlockOfTile(cell.pTileId);
    if (!block || !block->IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_LADDER)) {
        return false;
    }
    // A ladder block shaped as an upward slope does not count as a ladder, though it still counts
    // as a block ahead. Only the low six bits of the rotation are looked at.
    return !(cell.pShape == SHAPE_SLOPE && RotationTransform::IsUpwardSlope(cell.pRotation & 63));
}

// Stops the body first, so that the speed of a run or fall is not carried onto the ladder.
void RobotAvatarLadderBehavior::attach(RobotAvatar& robot) {
    if (robot.collider) {
        robot.collider->linearVelocity.init(0, 0, 0);
    }
    mWasOnLadder = true;
    switchBehavior(robot, BehaviorType::BEHAVIOR_STAIR_CLIMBING, false);
    switchBehavior(robot, BehaviorType::BEHAVIOR_GRAVITY, false);
    switchBehavior(robot, BehaviorType::BEHAVIOR_INPUT, false);
}

// Sets the body's velocity afresh from the input on each update. Without a collider or a live
// input scheme it changes nothing.
void RobotAvatarLadderBehavior::climb(RobotAvatar& robot) {
    const Ref<Collider>& body = robot.collider;
    const Ref<InputScheme> input = mInputScheme.lock();
    if (!body || !input) {
        return;
    }
    // Starting from zero makes the robot hang still without input and keeps the sideways impulses
    // below from adding up over updates.
    body->linearVelocity.init(0, 0, 0);
    const double forward = input->pMovementForward;
    robot.pMovementData.pForwardSpeed = forward;
    if (forward != 0) {
        body->linearVelocity.y = forward * LADDER_SPEED;
        const auto sampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
        // Climbing down onto the ground lets go of the ladder; climbing up from the ground does
        // not.
        if (forward < 0 && sampler && sampler->IsTouchingGround()) {
            detach(robot, false);
        }
    }
    const double strafe = input->pMovementStrafe;
    robot.pMovementData.pStrafeSpeed = strafe;
    if (strafe != 0) {
        // The strafe runs at right angles to the snapped facing. With strafe 1, facing +z gives an
        // impulse of 80 along x, and facing +x gives -80 along z.
        const double facingX = SnappedAxis(robot.pDir.x);
        const double facingZ = SnappedAxis(robot.pDir.z);
        const int32_t a = ToInt32(strafe * LADDER_SPEED);
        const int32_t b = ToInt32(strafe * -LADDER_SPEED);
        body->applyImpulse(facingZ * a, 0, facingX * b);
    }
    if (forward == 0 && strafe == 0) {
        stopSound();
        return;
    }
    // One sound is kept for the whole climb and moved along with the robot by hand.
    if (!mClimbSound) {
        mClimbSound = Sound3DHandler::GetInstance()->PlayOn(SoundConfig::LADDER_CLIMB(), true, Ref<GameObject>(&robot));
    } else {
        mClimbSound->pX = robot.pPosition.x;
        mClimbSound->pY = robot.pPosition.y;
        mClimbSound->pZ = robot.pPosition.z;
    }
}

// Restarts the cooldown, which is what later brings stair climbing back; it is deliberately not
// switched on here with the other two. With eject the body leaves upwards at 210.
void RobotAvatarLadderBehavior::detach(RobotAvatar& robot, bool eject) {
    if (eject && robot.collider) {
        robot.collider->linearVelocity.y = EJECT_SPEED;
    }
    mDetatchTimer = 0;
    switchBehavior(robot, BehaviorType::BEHAVIOR_GRAVITY, true);
    switchBehavior(robot, BehaviorType::BEHAVIOR_INPUT, true);
    stopSound();
}

// Holds and releases go through the same reason, so a release here lifts the hold that attach
// placed. A behaviour the robot does not have is skipped.
void RobotAvatarLadderBehavior::switchBehavior(RobotAvatar& robot, int32_t type, bool active) {
    const Ref<Behavior> behavior = robot.GetBehaviorByType(type);
    if (!behavior) {
        return;
    }
    if (active) {
        behavior->Activate(LADDER_REASON);
    } else {
        behavior->Deactivate(LADDER_REASON);
    }
}

// Clearing the reference lets the next climbing input start a new sound, and makes repeated calls
// do nothing.
void RobotAvatarLadderBehavior::stopSound() {
    if (mClimbSound) {
        mClimbSound->Dispose();
        mClimbSound = nullptr;
    }
}

void RobotAvatarLadderBehavior::OnDispose() {
    stopSound();
    mInputScheme = nullptr;
}

}  // namespace tl
