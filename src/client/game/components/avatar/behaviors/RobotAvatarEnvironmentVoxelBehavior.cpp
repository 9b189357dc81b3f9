/*
 * Translates the block type under the robot into a movement modifier that other behaviours read;
 * the gravity behaviour, for one, uses its ice flag.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarEnvironmentVoxelBehavior.h"

#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/objects/GameObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

void RobotAvatarEnvironmentVoxelBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

void RobotAvatarEnvironmentVoxelBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    // Returning here leaves pModifier untouched, which is how the last ground stays in effect
    // during a jump.
    if (!sampler || !sampler->IsTouchingGround()) {
        return;
    }
    // Ice is asked first, so a robot with one corner on ice and the rest on goo slides.
    if (sampler->IsTouchingType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_ICE)) {
        pModifier.pCurrentDampening = VoxelEnvironmentModifier::ICE_DAMPENING;
        pModifier.pCurrentPower = VoxelEnvironmentModifier::ICE_POWER;
        pModifier.pIsOnIce = true;
    } else if (sampler->IsTouchingType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_STICKY)) {
        pModifier.pCurrentDampening = VoxelEnvironmentModifier::STICKY_DAMPENING;
        pModifier.pCurrentPower = VoxelEnvironmentModifier::STICKY_POWER;
        // The flag must be cleared by hand, as this branch overwrites single fields and the robot
        // may have come straight from ice.
        pModifier.pIsOnIce = false;
    } else {
        // A fresh modifier restores the defaults in one go, the ice flag included.
        pModifier = VoxelEnvironmentModifier();
    }
}

void RobotAvatarEnvironmentVoxelBehavior::OnDispose() {
    mSampler = nullptr;
}

}  // namespace tl
