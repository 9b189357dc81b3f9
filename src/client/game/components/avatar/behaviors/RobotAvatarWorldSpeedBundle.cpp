/*
 * Each update turns the conveyor block under the robot and the fading push into one horizontal
 * velocity, which it writes to the robot's movement data. The bundle owns the two behaviours and
 * drives them by hand: it initializes them with its own game object, updates them before it reads
 * their speeds, and disposes them along with itself. The conveyor speed is worked out afresh at
 * every update from the ground sampler, while the push lives on between updates until it has faded
 * or is reset.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"

#include <cmath>

#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/physics/colliders/RotationTransform.h"

namespace tl {

namespace {

constexpr std::string_view CONVEYOR_FORCE = "force";

/// The world direction along which a block turned by a rotation code carries things: its own forward axis.
void CarryDirection(int32_t rotation, double& x, double& z) {
    // The mask keeps the low six bits of the code, so 64 is read as 0. Whatever does not reduce to
    // one of the three slopes below faces +z.
    switch (RotationTransform::GetSimplifiedRotation(rotation & 63)) {
    case RotationTransform::UPWARD_SLOPE_2:
        x = 1;
        z = 0;
        return;
    case RotationTransform::UPWARD_SLOPE_3:
        x = 0;
        z = -1;
        return;
    case RotationTransform::UPWARD_SLOPE_4:
        x = -1;
        z = 0;
        return;
    default:
        x = 0;
        z = 1;
    }
}

}  // namespace

void RobotAvatarCheckConveyorBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

void RobotAvatarCheckConveyorBehavior::OnUpdate(double, double) {
    // Cleared first, so that each early return below leaves no speed behind; otherwise the robot
    // would still be carried after it steps off the block.
    pHasSpeed = false;
    pGlobalSpeedX = 0;
    pGlobalSpeedZ = 0;
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!sampler) {
        return;
    }
    const std::string_view conveyor = BaseBlockCatalogItemValueObject::BLOCK_TYPE_CONVEYER;
    const int32_t index = sampler->GetFirstIndexTouchingType(conveyor);
    const Ref<BaseBlockCatalogItemValueObject> block = sampler->GetFirstTileByType(conveyor);
    // Both look-ups must succeed: the index gives the block's rotation, the block gives its force.
    if (index < 0 || !block) {
        return;
    }
    // A block without effects counts as force 0 and does not carry. A negative force passes the
    // test and carries against the block's direction.
    const double speed = block->Effects ? block->Effects->GetValue(CONVEYOR_FORCE) : 0;
    if (speed == 0) {
        return;
    }
    double x = 0;
    double z = 0;
    CarryDirection(sampler->GetRotationUnder(index), x, z);
    pHasSpeed = true;
    // The direction has length 1 along a single axis, so the force is the speed: facing -z with
    // force 30 gives X 0 and Z -30.
    pGlobalSpeedX = x * speed;
    pGlobalSpeedZ = z * speed;
}

void RobotAvatarCheckConveyorBehavior::OnDispose() {
    mSampler = nullptr;
}

void RobotAvatarApplyForceBehavior::ApplyForce(const Vec3& force) {
    // The vertical part of the force is ignored. A second push adds to what is left of the first.
    mPush.x += force.x;
    mPush.z += force.z;
}

void RobotAvatarApplyForceBehavior::OnUpdate(double, double) {
    if (mPush.x == 0 && mPush.z == 0) {
        return;
    }
    // The exponent makes the fade independent of the frame rate: a multiplier of 2 keeps 0.95
    // squared, 0.9025, the same as two frames with a multiplier of 1.
    const double keep = std::pow(DECAY_PER_FRAME, DeltaTime::pDeltaTimeMultiplier);
    mPush.x *= keep;
    mPush.z *= keep;
    // Multiplying alone would leave a tiny drift for a long time. Both axes must be slow before
    // the push is dropped, so that a push of (0.5, 20) keeps its direction.
    if (std::abs(mPush.x) < MIN_SPEED && std::abs(mPush.z) < MIN_SPEED) {
        mPush.init(0, 0, 0);
    }
}

RobotAvatarWorldSpeedBundle::RobotAvatarWorldSpeedBundle()
    : Behavior(BehaviorType::BEHAVIOR_SPEED_BUNDLE), pConveyorBehavior(New<RobotAvatarCheckConveyorBehavior>()),
      pForceBehavior(New<RobotAvatarApplyForceBehavior>()) {}

void RobotAvatarWorldSpeedBundle::OnInitialize() {
    const Ref<GameObject> owner = gameObject();
    pConveyorBehavior->Initialize(owner);
    pForceBehavior->Initialize(owner);
}

void RobotAvatarWorldSpeedBundle::OnUpdate(double time, double deltaTime) {
    pConveyorBehavior->Update(time, deltaTime);
    pForceBehavior->Update(time, deltaTime);
    const Ref<RobotAvatar> robot = robotbehavior::RobotOf(*this);
    if (!robot) {
        return;
    }
    RobotAvatarMovementData& movement = robot->pMovementData;
    // Assigned and not added, so the last update's speeds do not pile up.
    movement.pCurrentGlobalSpeedX = pConveyorBehavior->pGlobalSpeedX + pForceBehavior->push().x;
    movement.pCurrentGlobalSpeedZ = pConveyorBehavior->pGlobalSpeedZ + pForceBehavior->push().z;
}

void RobotAvatarWorldSpeedBundle::Reset() {
    // Only the push needs clearing, as the conveyor speed is rebuilt at the next update.
    pForceBehavior->Reset();
}

void RobotAvatarWorldSpeedBundle::OnDispose() {
    pConveyorBehavior->Dispose();
    pForceBehavior->Dispose();
}

}  // namespace tl
