/*
 * Turns the ground sampler's answer into a respawn on the frame a harmful block is first touched.
 * Each update stores whether the robot is touching one, and the change from false to true is what
 * triggers the effects and the respawn.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarDamageByVoxelsBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarRespawnBehaviors.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

void RobotAvatarDamageByVoxelsBehavior::OnLateInitialize() {
    sampler();
}

// Looks the sampler up on demand and caches it weakly; while none is found, the next call searches
// again.
Ref<RobotAvatarCheckVoxelBelowBehavior> RobotAvatarDamageByVoxelsBehavior::sampler() {
    if (Ref<RobotAvatarCheckVoxelBelowBehavior> known = mSampler.lock()) {
        return known;
    }
    // The sampler may come after this behaviour.
    const Ref<GameObject> owner = gameObject();
    const auto found =
        owner
            ? As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK))
            : nullptr;
    mSampler = found;
    return found;
}

void RobotAvatarDamageByVoxelsBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = this->sampler();
    const bool touching = sampler && sampler->IsTouchingGround() &&
                          sampler->IsTouchingType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_DAMAGE);
    // For touches of no, yes, yes, no, yes over five updates, the robot is sent back on the second
    // and the fifth.
    if (touching && !mTouching) {
        sendBack();
    }
    mTouching = touching;
}

void RobotAvatarDamageByVoxelsBehavior::sendBack() {
    const Ref<RobotAvatar> robot = As<RobotAvatar>(gameObject());
    const auto respawn = robot ? As<RobotAvatarRespawnCheckPointBehavior>(
                                     robot->GetBehaviorByType(BehaviorType::BEHAVIOR_RESPAWN_AT_CHECK_POINT))
                               : nullptr;
    // Without a checkpoint behaviour nothing is played or counted, though OnUpdate still marks the
    // block as touched.
    if (!respawn) {
        return;
    }
    // Position is copied and the effects are started before Respawn, so that they appear where the
    // robot leaves and not where it arrives.
    const Vec3 at = robot->position();
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, EFFECT, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_OUT(), false, at.x, at.y, at.z);
    respawn->Respawn();
    ++mRespawns;
}

void RobotAvatarDamageByVoxelsBehavior::OnDispose() {
    mSampler = nullptr;
}

}  // namespace tl
