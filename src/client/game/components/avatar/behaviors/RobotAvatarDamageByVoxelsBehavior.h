#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class RobotAvatarCheckVoxelBelowBehavior;

/// Harmful blocks (lava, spikes: block type "damage") send the own robot back to its checkpoint, with the teleport
/// sparks where it leaves. It acts once per touch: a robot still on the block after its respawn does not bounce back
/// again until it has left it.
class RobotAvatarDamageByVoxelsBehavior final : public Behavior {
public:
    static constexpr const char* EFFECT = "teleport_effect_01";

    RobotAvatarDamageByVoxelsBehavior() : Behavior(BehaviorType::BEHAVIOR_DAMAGE_BY_VOXELS) {}

    /// How often a harmful block has sent the robot back.
    int32_t respawns() const { return mRespawns; }

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<RobotAvatarCheckVoxelBelowBehavior> sampler();
    void sendBack();

    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    bool mTouching = false;
    int32_t mRespawns = 0;
};

}  // namespace tl
