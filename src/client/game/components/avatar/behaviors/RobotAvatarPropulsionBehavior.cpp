/*
 * Throws a robot upward while it stands on a propulsion block and speeds up its movement until it
 * lands elsewhere. On each update the voxel sampler names the block underfoot, the pad's force is
 * worked out, and launch applies it. mFlying guards the movement multiplier, which land takes off
 * again, and mOnPad keeps repeated throws from one pad counted as a single launch.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarPropulsionBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

namespace {

constexpr std::string_view PROPULSION_FORCE = "force";

}  // namespace

void RobotAvatarPropulsionBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

void RobotAvatarPropulsionBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler) {
        return;
    }
    // Death ends the flight at once, even in mid-air, so the flight multiplier is not left on the
    // robot.
    if (PlayerStateOf(*robot) == STATE_DEAD) {
        mOnPad = false;
        land();
        return;
    }
    // The body's floor flag lags a frame behind a throw: the sampler tells whether the robot still stands.
    const bool standing = robot->pMovementData.pOnFloor && sampler->IsTouchingGround();
    const Ref<BaseBlockCatalogItemValueObject> pad =
        standing ? sampler->GetFirstTileByType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_PROPULSION) : nullptr;
    // Without a pad there are two cases: in the air the flight goes on, on other ground it ends.
    // Both clear mOnPad, so the next pad counts as a new launch.
    if (!pad) {
        mOnPad = false;
        if (standing) {
            land();
        }
        return;
    }
    // A pad without its own force throws with 600, which becomes 120 when the robot's top is under
    // water.
    double force = pad->Effects && pad->Effects->HasKey(PROPULSION_FORCE) ? pad->Effects->GetValue(PROPULSION_FORCE)
                                                                          : DEFAULT_FORCE;
    if (robot->pMovementData.pTopUnderWater) {
        force *= UNDERWATER_FORCE;
    }
    launch(force);
}

void RobotAvatarPropulsionBehavior::launch(double force) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    if (robot->collider) {
        robot->collider->applyImpulse(0, force, 0);
        robot->pMovementData.pHasAppliedAnImpulse = true;
    }
    robot->pMovementData.SetMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_PROPULSION, FLIGHT_SPEED);
    // The body may still stand on the pad in the frame after its throw: that is the same launch.
    if (!mOnPad) {
        ++mLaunches;
        Sound3DHandler::GetInstance()->PlayOn(SoundConfig::PROPULSION_EFFECT(), false, robot);
    }
    mOnPad = true;
    mFlying = true;
}

void RobotAvatarPropulsionBehavior::land() {
    if (!mFlying) {
        return;
    }
    mFlying = false;
    if (const Ref<RobotAvatar> robot = RobotOf(*this)) {
        robot->pMovementData.RemoveMovementMultiplier(RobotAvatarMovementData::MULTIPLIER_PROPULSION);
    }
}

void RobotAvatarPropulsionBehavior::OnDispose() {
    // A robot disposed of in mid-flight still loses its flight multiplier here.
    land();
    mSampler = nullptr;
}

}  // namespace tl
