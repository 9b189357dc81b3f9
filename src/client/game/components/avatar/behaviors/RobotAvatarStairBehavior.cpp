/*
 * Lifts a walking or conveyed robot onto a block one cell high by means of a four-state machine
 * run in OnUpdate. The search state turns the motion into a grid direction and tests the cells
 * ahead; a success gives the body an upward kick and remembers the step's row. After the impulse
 * time, snap sets the robot just above that row, and a cooldown leads back to searching. The grid
 * tests, the wait time and the remembered row tie the states together, so snap relies on testStep
 * having succeeded first.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarStairBehavior.h"

#include <cmath>

#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/DynamicVoxelCollisionBox.h"
#include "client/game/scenes/game/physics/SmartPhysicsSolver.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

using namespace robotbehavior;

namespace {

// Added to the feet's height before the row is taken, so a robot sunk slightly into the floor
// keeps its row. With a grid of 32 and no offset, a height of 62 gives row 2 instead of 1.
constexpr double FEET_LIFT = 8;
constexpr double SNAP_ABOVE_STEP = 1.05;
constexpr double HEAD_PULL = 0.2;
constexpr double DIAGONAL_REACH = 0.45;
// Stands for a cube in the robot's own cell, so that it is not taken for a slope of the same kind
// as the one ahead.
constexpr int32_t NO_CASE = -1;
// The top corners of a box: bit 1 of a corner index is its +y side.
constexpr int32_t TOP_CORNERS[4] = {2, 3, 6, 7};

bool Blocked(const ChunkManager& world, int32_t x, int32_t y, int32_t z) {
    return DynamicVoxelCollisionBox::IsSolidCell(world, x, y, z);
}

// Turns one component of a unit direction into -1, 0 or 1. With the threshold of 0.32, (0.95,
// 0.31) becomes (1, 0) and (0.8, 0.6) becomes (1, 1). The two components of a unit vector cannot
// both fall below it, so some direction always remains.
int32_t Snapped(double component) {
    if (component < -RobotAvatarStairBehavior::STAIR_CLIMB_MIN_DIRECTION_DIFFERENCE) {
        return -1;
    }
    return component > RobotAvatarStairBehavior::STAIR_CLIMB_MIN_DIRECTION_DIFFERENCE ? 1 : 0;
}

}  // namespace

void RobotAvatarStairBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSpeedBundle = As<RobotAvatarWorldSpeedBundle>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_SPEED_BUNDLE));
    }
}

void RobotAvatarStairBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<ChunkManager> world = SceneWorld();
    if (!robot || !world || !world->pVoxelsConfig || robot->pScaleData.pConstantScaleY < MIN_SCALE_Y) {
        return;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const Vec3& at = robot->pPosition;
    const double inv = config.pGridSizeInv;
    const auto x = static_cast<int32_t>((at.x - config.pOffsetTileXInUnits) * inv);
    const auto y = static_cast<int32_t>((at.y - config.pOffsetTileYInUnits + FEET_LIFT) * inv);
    const auto z = static_cast<int32_t>((at.z - config.pOffsetTileZInUnits) * inv);
    if (!world->IsInsideGrid(x, y, z)) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    // The kick and the rest are timed by the world's steps, which a long frame shortens.
    const int32_t stepped = ToInt32(SmartPhysicsSolver::SteppedMs(deltaTime));
    switch (mState) {
    case STATE_SEARCH:
        // The climbing flag is cleared here and not in the other states, so it stays set from the
        // impulse through the snap and the cooldown.
        movement.pClimbingStairs = false;
        search(*robot, *world, x, y, z);
        return;
    case STATE_IMPULSE:
        movement.pClimbingStairs = true;
        mWaitTime += stepped;
        // The snap waits for the next update. With steps of 16 ms the fifth one reaches 80, past
        // the 75 needed, and the sixth update snaps.
        if (mWaitTime >= IMPULSE_TIME) {
            mState = STATE_SNAP;
        }
        return;
    case STATE_SNAP:
        snap(*robot, *world);
        mState = STATE_COOLDOWN;
        mWaitTime = 0;
        return;
    default:
        mWaitTime += stepped;
        if (mWaitTime >= COOLDOWN_TIME) {
            mState = STATE_SEARCH;
        }
    }
}

void RobotAvatarStairBehavior::search(RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y, int32_t z) {
    RobotAvatarMovementData& movement = robot.pMovementData;
    const Ref<RobotAvatarWorldSpeedBundle> bundle = mSpeedBundle.lock();
    // A robot standing still on a conveyor is moving too and may be carried against a step.
    const bool carried = bundle && bundle->pConveyorBehavior->pHasSpeed;
    if (movement.pForwardSpeed == 0 && movement.pStrafeSpeed == 0 && !carried) {
        // The row is stored on both ways out of the search, as testStep compares it with the
        // current one on the next search.
        mLastFrameY = y;
        return;
    }
    double worldX = 0;
    double worldZ = 0;
    if (movement.pForwardSpeed != 0 || movement.pStrafeSpeed != 0) {
        const Mat44& transform = robot.world();
        // Strafe runs along the robot's own x axis and forward along its z axis. The matrix
        // columns turn them into world directions, and the vertical part is dropped because steps
        // are searched on the level grid.
        worldX = transform.e00 * movement.pStrafeSpeed + transform.e02 * movement.pForwardSpeed;
        worldZ = transform.e20 * movement.pStrafeSpeed + transform.e22 * movement.pForwardSpeed;
    } else {
        // The bundle is set here: with both own speeds at zero, the search goes on only when the
        // conveyor carries the robot.
        worldX = bundle->pConveyorBehavior->pGlobalSpeedX;
        worldZ = bundle->pConveyorBehavior->pGlobalSpeedZ;
    }
    const double length = std::hypot(worldX, worldZ);
    // A conveyor may report a speed with no horizontal part, and the division below needs a length
    // above zero.
    if (length > 0) {
        const int32_t dx = Snapped(worldX / length);
        const int32_t dz = Snapped(worldZ / length);
        // The direct way comes first. A successful testStep has already kicked the body, so
        // stopping at the first success keeps it to one kick per search.
        const bool found =
            testStep(robot, world, x, y, z, dx, dz) || GetJumpDiagonalVoxels(robot, world, x, y, z, dx, dz);
        if (found) {
            mState = STATE_IMPULSE;
            mWaitTime = 0;
            // snap goes ahead only while this count is still 0, so a jump counted during the kick
            // cancels it.
            movement.JumpCount = 0;
        }
        movement.pAutoJumped = found;
    }
    mLastFrameY = y;
}

bool RobotAvatarStairBehavior::testStep(RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y, int32_t z,
                                        int32_t dx, int32_t dz) {
    if (dx == 0 && dz == 0) {
        return false;
    }
    // The cell ahead must be solid at foot level and free in the two above it. For feet in row 4,
    // row 4 is solid and rows 5 and 6 are free.
    if (!Blocked(world, x + dx, y, z + dz) || Blocked(world, x + dx, y + 1, z + dz) ||
        Blocked(world, x + dx, y + 2, z + dz) || IsBlockedAbove(robot, world)) {
        return false;
    }
    // On a diagonal, both cells beside the corner must be free one row up, or the robot would
    // catch on them. In a straight direction the same test looks at the cell above the robot's
    // own.
    if ((dx != 0 && Blocked(world, x, y + 1, z + dz)) || (dz != 0 && Blocked(world, x + dx, y + 1, z))) {
        return false;
    }
    // Stored before the last checks, which may still fail. snap is reached only after a success,
    // so it reads the row of the step that was accepted.
    mStepRow = y;
    const Ref<Collider>& body = robot.collider;
    // A robot without contacts is in the air and gets no kick. One that stood a row higher at the
    // last search has just come down, and is not sent straight back up.
    if (!body || body->contactCount == 0 || y + 1 == mLastFrameY || !CanSlopeJump(robot, world, x, y, z, dx, dz)) {
        return false;
    }
    body->linearVelocity.y = KICK_SPEED;
    return true;
}

bool RobotAvatarStairBehavior::GetJumpDiagonalVoxels(RobotAvatar& robot, const ChunkManager& world, int32_t x,
                                                     int32_t y, int32_t z, int32_t dx, int32_t dz) {
    const Ref<BoxCollider> box = BoxColliderOf(robot);
    const VoxelConfig& config = *world.pVoxelsConfig;
    // Handles straight motion in which the body's side overlaps the neighbouring column: the
    // middle may pass the step while a shoulder meets it.
    if ((dx == 0) != (dz == 0) && box && !Blocked(world, x + dx, y + 1, z + dz)) {
        const double width = box->size.x * config.pGridSizeInv;
        if (dz != 0) {
            // p is the distance from the cell's centre, in cells, so the next expression is the
            // distance to the nearest side edge. At 3.9 cells p is 0.4 and the edge 0.1 away; a
            // body half a cell wide reaches 0.225, so the column on the + side is tested.
            const double p = (robot.pPosition.x - config.pOffsetTileXInUnits) * config.pGridSizeInv - x - 0.5;
            if (std::abs(std::abs(p) - 0.5) < DIAGONAL_REACH * width &&
                testStep(robot, world, x, y, z, p > 0 ? 1 : -1, dz)) {
                return true;
            }
        } else {
            const double p = (robot.pPosition.z - config.pOffsetTileZInUnits) * config.pGridSizeInv - z - 0.5;
            if (std::abs(std::abs(p) - 0.5) < DIAGONAL_REACH * width &&
                testStep(robot, world, x, y, z, dx, p > 0 ? 1 : -1)) {
                return true;
            }
        }
    }
    // When the diagonal cell itself offers no step, each axis is tried alone, x before z, as a
    // robot pressed against a wall slides along it.
    if (dx != 0 && dz != 0) {
        return testStep(robot, world, x, y, z, dx, 0) || testStep(robot, world, x, y, z, 0, dz);
    }
    return false;
}

bool RobotAvatarStairBehavior::IsBlockedAbove(const RobotAvatar& robot, const ChunkManager& world) const {
    const Ref<BoxCollider> box = BoxColliderOf(robot);
    // A robot without a full set of eight box corners counts as having room above.
    if (!box || box->vertices.size() < 8) {
        return false;
    }
    const VoxelConfig& config = *world.pVoxelsConfig;
    const Vec3& origin = robot.pPosition;
    for (int32_t corner : TOP_CORNERS) {
        const Vec3& top = box->vertices[corner];
        // The top corners are drawn a fifth of the way toward the robot's position, so a wall
        // merely touched by the body does not count as a ceiling. A corner at 20 with the robot at
        // 10 is tested at 18.
        const double px = (1 - HEAD_PULL) * top.x + HEAD_PULL * origin.x;
        const double py = (1 - HEAD_PULL) * top.y + HEAD_PULL * origin.y;
        const double pz = (1 - HEAD_PULL) * top.z + HEAD_PULL * origin.z;
        // The row tested is the one above the drawn-in head, since the step would lift the robot
        // by one row.
        const auto row = static_cast<int32_t>((py - config.pOffsetTileYInUnits) * config.pGridSizeInv) + 1;
        const auto column = static_cast<int32_t>((px - config.pOffsetTileXInUnits) * config.pGridSizeInv);
        const auto depth = static_cast<int32_t>((pz - config.pOffsetTileZInUnits) * config.pGridSizeInv);
        if (Blocked(world, column, row, depth)) {
            return true;
        }
    }
    return false;
}

bool RobotAvatarStairBehavior::CanSlopeJump(const RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y,
                                            int32_t z, int32_t dx, int32_t dz) const {
    CompositionDataEntry ahead;
    world.GetVoxelData(x + dx, y, z + dz, ahead, true, false, true, true, false);
    if (ahead.pShape == SHAPE_CUBE || robot.pMovementData.pBottomUnderWater) {
        return true;
    }
    const Ref<BaseBlockCatalogItemValueObject> block = BlockOfTile(ahead.pTileId);
    if (block && block->IsType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_STATIC_BILLBOARD)) {
        return true;
    }
    // The mask keeps the lowest six bits of the rotation, so 70 is read as 6.
    const int32_t a = RotationTransform::GetSimplifiedRotation(ahead.pRotation & 63);
    CompositionDataEntry own;
    world.GetVoxelData(x, y, z, own, true, false, true, true, false);
    const int32_t o = own.pShape == SHAPE_CUBE ? NO_CASE : RotationTransform::GetSimplifiedRotation(own.pRotation & 63);
    // A kick is refused on two grounds: the robot's own cell holds the same slope, so it is
    // already on that ramp, or it moves in the direction in which the slope rises. For the first
    // slope that is dz of -1, which also covers diagonals with that part.
    switch (a) {
    case RotationTransform::UPWARD_SLOPE_1:
        return a != o && dz != -1;
    case RotationTransform::UPWARD_SLOPE_2:
        return a != o && dx != -1;
    case RotationTransform::UPWARD_SLOPE_3:
        return a != o && dz != 1;
    case RotationTransform::UPWARD_SLOPE_4:
        return a != o && dx != 1;
    default:
        return true;
    }
}

void RobotAvatarStairBehavior::snap(RobotAvatar& robot, const ChunkManager& world) {
    const Ref<Collider>& body = robot.collider;
    // A robot no longer rising has hit something or begun to fall, and is not placed on the step.
    if (!body || body->linearVelocity.y <= 0 || robot.pMovementData.JumpCount != 0) {
        return;
    }
    const VoxelConfig& config = *world.pVoxelsConfig;
    // For row 4 with a grid of 32 and no offset this is 5.05 * 32 = 161.6, a little above the
    // step's top at 160, so the body does not start inside the block.
    const double target = (mStepRow + SNAP_ABOVE_STEP) * config.pGridSize + config.pOffsetTileYInUnits;
    if (target - robot.pPosition.y > config.pGridSize) {
        return;
    }
    // The height is held by the scene object, the robot's stored position and the body, which adds
    // its own offset. All three are set together so that they agree on the next frame.
    robot.setPosition(robot.pPosition.x, target, robot.pPosition.z, false);
    robot.pPosition.y = target;
    body->position.y = target + body->offset.y;
    body->update(0);
    // What is left of the kick is dropped, or the robot would hop on above the step.
    body->linearVelocity.y = 0;
}

void RobotAvatarStairBehavior::OnDispose() {
    mSpeedBundle = nullptr;
}

}  // namespace tl
