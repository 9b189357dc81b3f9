#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class RobotAvatarCheckVoxelBelowBehavior;

/// Music blocks (block type "sound") play their note where a robot steps onto them, whoever's robot it is. A robot
/// plays a block's note once a step: standing on it plays nothing more, and stepping off and on again, or onto
/// another music block, plays again.
class RobotAvatarCheckSoundBehavior final : public Behavior {
public:
    /// How far a note carries, in world units.
    static constexpr double NOTE_RADIUS = 300;

    RobotAvatarCheckSoundBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_SOUND_CHECK) {}

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    // The music block stood on at the last frame, or null.
    Ref<BaseBlockCatalogItemValueObject> mBlock;
};

}  // namespace tl
