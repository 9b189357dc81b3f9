#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class DynamicMesh;
class RobotAvatar;
class RobotAvatarCheckVoxelBelowBehavior;

/// Notices a robot standing on no-jump blocks: a sound on stepping on and off, and chains that turn around it
/// while it stands there (hidden while its user is dead).
class RobotAvatarNoJumpBaseBehavior : public Behavior {
public:
    static constexpr const char* CHAINS_NAME = "chains";
    static constexpr const char* CHAINS_MESH = "mesh.chains";
    static constexpr int32_t CHAINS_LAYER = 893;
    static constexpr double CHAINS_HEIGHT = 5;
    /// Degrees per millisecond.
    static constexpr double CHAINS_TURN = 0.1;
    static constexpr double SOUND_RADIUS = 200;

    RobotAvatarNoJumpBaseBehavior() : Behavior(BehaviorType::BEHAVIOR_VOXEL_NO_JUMP) {}

protected:
    virtual void OnNoJumpStatusChanged(bool onNoJumpBlock) {}
    virtual void OnMeshLoaded() {}
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    bool mIsOnNoJumpBlock = false;

private:
    void stepOn(RobotAvatar& robot);
    void stepOff(RobotAvatar& robot);
    void showChains(RobotAvatar& robot, bool shown);

    Ref<DynamicMesh> mChains;
    bool mChainsShown = false;
    Weak<RobotAvatarCheckVoxelBelowBehavior> mSampler;
    double mAngle = 0;
};

/// The own robot's no-jump: on no-jump blocks its jumps are held off until it steps off them.
class RobotAvatarNoJumpPlayerBehavior final : public RobotAvatarNoJumpBaseBehavior {
public:
    /// The lock reason that no-jump blocks put on the jump.
    static constexpr int32_t NO_JUMP_REASON = 16;

protected:
    void OnNoJumpStatusChanged(bool onNoJumpBlock) override;
};

}  // namespace tl
