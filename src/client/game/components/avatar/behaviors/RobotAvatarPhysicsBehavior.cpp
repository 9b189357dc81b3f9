/*
 * Gives a robot its collider in the physics world and carries that collider along when the robot
 * is teleported. A plain box is registered first and gives way to a copy of the chassis's collider
 * once the robot reports ready. MoveToGroundLevel and MoveToFreeSpaceAbove work out a height from
 * the voxel grid and hand it to ForceWorldPosition, which writes robot, collider and voxel
 * neighbourhood together so that they agree. Robot and arena are held weakly, so the public
 * methods that need them lock them first and return quietly when they are gone.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/DynamicVoxelCollisionBox.h"
#include "client/utils/pools/DisposeHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {

using namespace robotbehavior;

namespace {

/// How far above the world's top a robot that finds no free space goes.
constexpr double ABOVE_THE_WORLD = 1.5;

}  // namespace

RobotAvatarPhysicsBehavior::RobotAvatarPhysicsBehavior(const Ref<Arena>& arena, const Ref<Pivot3D>&, bool rigidBody)
    : Behavior(BehaviorType::BEHAVIOR_PHYSICS), mArena(arena), mRigidBody(rigidBody) {
    // Without a scene mPhysics stays null. The collider is then still made and stored on the robot
    // but not registered, which is why later uses of mPhysics test it first.
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        mPhysics = scene->physics();
    }
}

void RobotAvatarPhysicsBehavior::OnInitialize() {
    mRobotAvatar = robotbehavior::RobotOf(*this);
    auto box = New<BoxCollider>(INITIAL_BOX_EDGE, INITIAL_BOX_EDGE, INITIAL_BOX_EDGE);
    // Lifts the box by half its height: with an edge of 10 the offset is 5, so the box spans 0 to
    // 10 above the robot's origin instead of being centred on it.
    box->offset.init(0, INITIAL_BOX_EDGE / 2, 0);
    // A static collider gets no voxel neighbourhood, so OnUpdate, ForceUpdate and
    // UpdateToWorldPosition do nothing for it.
    if (mRigidBody) {
        mDynamicVoxelCollectionBox = New<DynamicVoxelCollisionBox>(mArena.lock());
    }
    configure(box);
    if (const Ref<RobotAvatar> robot = mRobotAvatar.lock()) {
        robot->WhenReady(Bind(this, &RobotAvatarPhysicsBehavior::OnReady));
    }
}

void RobotAvatarPhysicsBehavior::configure(const Ref<Collider>& collider) {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    collider->restitution = 0;
    collider->friction = 0;
    collider->rigidBody = mRigidBody;
    collider->isStatic = !mRigidBody;
    collider->collectContacts = mRigidBody;
    collider->sleeping = false;
    collider->enabled = true;
    collider->node = Weak<Pivot3D>(robot.get());
    robot->collider = collider;
    if (mPhysics) {
        mPhysics->addCollider(collider);
    }
    collider->update(0);
}

// Swaps the starting box for the chassis's collider, at most once. Nothing is swapped when the
// call comes after disposal or the chassis has no collider.
void RobotAvatarPhysicsBehavior::OnReady(const Ref<GameObject>&) {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (isDisposed() || !robot || mIsCustomCollider || !robot->pChassis || !robot->pChassis->pPhysicsCollider) {
        return;
    }
    mIsCustomCollider = true;
    // The old collider has to go first: configure overwrites robot->collider, and after that
    // nothing here could find the old one to take it out of the physics world.
    releaseCollider();
    configure(robot->pChassis->pPhysicsCollider->clone());
}

void RobotAvatarPhysicsBehavior::releaseCollider() {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!robot || !robot->collider) {
        return;
    }
    const Ref<Collider> collider = robot->collider;
    // The local reference keeps the collider alive after the robot lets go of it, until it is
    // unregistered and, if it is a box, handed back through DisposeHelper.
    robot->collider = nullptr;
    if (mPhysics) {
        mPhysics->removeCollider(collider);
    }
    if (const Ref<BoxCollider> box = As<BoxCollider>(collider)) {
        DisposeHelper::Box_Collider(box);
    }
}

void RobotAvatarPhysicsBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!mDynamicVoxelCollectionBox || !robot) {
        return;
    }
    const Ref<BoxCollider> box = robotbehavior::BoxColliderOf(*robot);
    mDynamicVoxelCollectionBox->MoveTo(robot->pPosition.x, robot->pPosition.y, robot->pPosition.z, box);
}

void RobotAvatarPhysicsBehavior::ForceWorldPosition(double x, double y, double z, double angle, bool resetVelocities,
                                                    bool addVerticalOffset) {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (!robot) {
        return;
    }
    const Ref<Collider>& collider = robot->collider;
    const Ref<BoxCollider> box = robotbehavior::BoxColliderOf(*robot);
    // Without a box collider half is 0, so the vertical offset changes nothing and the collider is
    // placed exactly at y.
    const double half = box ? box->size.y / 2 : 0;
    if (addVerticalOffset) {
        y += half;
    }
    robot->setPosition(x, y, z, false);
    // The other methods here read pPosition rather than the node's position, so both have to be
    // written together.
    robot->pPosition.init(x, y, z);
    if (collider) {
        collider->position.init(x, y + half, z);
        collider->update(0);
    }
    if (angle != KEEP_ANGLE) {
        robot->setRotation(0, angle, 0);
    }
    if (mDynamicVoxelCollectionBox) {
        mDynamicVoxelCollectionBox->MoveTo(x, y, z, box, true, false);
    }
    // Stopping covers the movement data as well as the collider's velocities, because
    // OnlinePositionSenderBehavior reports those speeds and the jump count to the room.
    if (resetVelocities) {
        if (collider) {
            collider->linearVelocity.init(0, 0, 0);
            collider->angularVelocity.init(0, 0, 0);
        }
        RobotAvatarMovementData& movement = robot->pMovementData;
        movement.pForwardSpeed = 0;
        movement.pRotationSpeed = 0;
        movement.pStrafeSpeed = 0;
        movement.JumpCount = 0;
    }
}

void RobotAvatarPhysicsBehavior::ForceUpdate() {
    if (mDynamicVoxelCollectionBox) {
        mDynamicVoxelCollectionBox->Reset();
    }
}

void RobotAvatarPhysicsBehavior::UpdateToWorldPosition(double x, double y, double z) {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    if (mDynamicVoxelCollectionBox && robot) {
        mDynamicVoxelCollectionBox->MoveTo(x, y, z, robotbehavior::BoxColliderOf(*robot), false, true);
    }
}

void RobotAvatarPhysicsBehavior::MoveToGroundLevel() {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    const Ref<Arena> arena = mArena.lock();
    if (!robot || !arena || !arena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    const Vec3 at = robot->pPosition;
    const auto column = static_cast<int32_t>((at.x - config.pOffsetTileXInUnits) * config.pGridSizeInv);
    const auto depth = static_cast<int32_t>((at.z - config.pOffsetTileZInUnits) * config.pGridSizeInv);
    const auto row = static_cast<int32_t>(std::round((at.y - config.pOffsetTileYInUnits) * config.pGridSizeInv));
    const int32_t highest = arena->pChunkManager->GetHighestTile(column, depth);
    // A robot in the cell right above the highest tile is left alone. With row 10 and highest 6,
    // the test 6 < 9 holds and the height is lowered by 10 - 6 - 1 = 3 cells, to row 7.
    if (highest < row - 1) {
        ForceWorldPosition(at.x, at.y - (row - highest - 1) * config.pGridSize, at.z, KEEP_ANGLE, true, true);
    }
}

// Expects a live arena with a chunk manager, which MoveToFreeSpaceAbove checks before calling.
bool RobotAvatarPhysicsBehavior::isFreeCell(int32_t x, int32_t y, int32_t z) const {
    const int32_t tile = mArena.lock()->pChunkManager->GetVoxelInTile(x, y, z);
    return tile != ITEM_WITH_COLLISION && tile < FIRST_BLOCK_TILE;
}

void RobotAvatarPhysicsBehavior::MoveToFreeSpaceAbove() {
    const Ref<RobotAvatar> robot = mRobotAvatar.lock();
    const Ref<Arena> arena = mArena.lock();
    if (!robot || !arena || !arena->pChunkManager) {
        return;
    }
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    const Vec3 at = robot->pPosition;
    const auto column = static_cast<int32_t>(std::floor((at.x - config.pOffsetTileXInUnits) * config.pGridSizeInv));
    const auto depth = static_cast<int32_t>(std::floor((at.z - config.pOffsetTileZInUnits) * config.pGridSizeInv));
    const auto row = static_cast<int32_t>(std::round((at.y - config.pOffsetTileYInUnits) * config.pGridSizeInv));
    // Looks for two free cells on top of each other, starting at the robot's own. With row 4,
    // cells 4 and 5 taken and 6 and 7 free, i ends at 2 and the robot rises two cells. At i = 0 it
    // already has room and is not touched, so its velocities survive.
    for (int32_t i = 0; i < config.pVoxelsPerHeight - row; ++i) {
        if (isFreeCell(column, row + i, depth) && isFreeCell(column, row + i + 1, depth)) {
            if (i > 0) {
                ForceWorldPosition(at.x, at.y + i * config.pGridSize, at.z, KEEP_ANGLE, true, true);
            }
            return;
        }
    }
    // No gap was found up to the world's top. A robot already at or above that height stays where
    // it is.
    if (at.y < config.pWorldHeightWithOffset) {
        ForceWorldPosition(at.x, config.pWorldHeightWithOffset + ABOVE_THE_WORLD, at.z, KEEP_ANGLE, true, true);
    }
}

void RobotAvatarPhysicsBehavior::Reset() {
    // The lift may find nothing to do and leave the voxel neighbourhood as it was, so the
    // neighbourhood is reset separately.
    MoveToFreeSpaceAbove();
    ForceUpdate();
}

void RobotAvatarPhysicsBehavior::OnDispose() {
    // Has to run before the members are cleared, since it needs both the robot and mPhysics to
    // unregister the collider.
    releaseCollider();
    if (mDynamicVoxelCollectionBox) {
        mDynamicVoxelCollectionBox->Dispose();
        mDynamicVoxelCollectionBox = nullptr;
    }
    mPhysics = nullptr;
    mRobotAvatar = nullptr;
}

}  // namespace tl
