/*
 * Plays a sound block's note on the robot when the block found by the voxel sampler differs from
 * the one remembered from the previous update.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarCheckSoundBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

using namespace robotbehavior;

void RobotAvatarCheckSoundBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        // The sampler is a sibling behaviour, held weakly; without it the update does nothing.
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

void RobotAvatarCheckSoundBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler) {
        return;
    }
    Ref<BaseBlockCatalogItemValueObject> block =
        sampler->GetFirstTileByType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_SOUND);
    if (block && block != mBlock && block->pSoundconfig) {
        Sound3DHandler::GetInstance()->PlayOn(block->pSoundconfig, false, robot, NOTE_RADIUS);
    }
    // Stored even when null or without a sound, which is what rearms a note: the sequence A, A,
    // null, A plays A twice, on the first and last updates.
    mBlock = std::move(block);
}

void RobotAvatarCheckSoundBehavior::OnDispose() {
    mSampler = nullptr;
    mBlock = nullptr;
}

}  // namespace tl
