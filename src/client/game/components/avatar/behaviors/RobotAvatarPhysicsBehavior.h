#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class Arena;
class Collider;
class DynamicVoxelCollisionBox;
class GameObject;
class Physics3D;
class Pivot3D;
class RobotAvatar;

/// The own robot's body in the physics world: a box that is a rigid body (the chassis's own collider once the
/// chassis has loaded), with the solid voxels around it kept in the world. It is the one place that teleports
/// the robot.
class RobotAvatarPhysicsBehavior final : public Behavior {
public:
    static constexpr double INITIAL_BOX_EDGE = 10;
    /// Keeps the heading in `ForceWorldPosition`.
    static constexpr double KEEP_ANGLE = -999;

    explicit RobotAvatarPhysicsBehavior(const Ref<Arena>& arena, const Ref<Pivot3D>& viewNode = nullptr,
                                        bool rigidBody = true);

    /// Puts the robot at a point, its feet there unless `addVerticalOffset` is false, upright at `angle` degrees
    /// unless it is `KEEP_ANGLE`, and stopped when asked.
    void ForceWorldPosition(double x, double y, double z, double angle = KEEP_ANGLE, bool resetVelocities = false,
                            bool addVerticalOffset = true);
    /// Rebuilds the voxel neighbourhood at the next move, after voxels near the robot changed.
    void ForceUpdate();
    /// Moves the voxel neighbourhood to a point predicted within a physics sub-step.
    void UpdateToWorldPosition(double x, double y, double z);
    /// Drops the robot onto the highest block of its column when it floats more than a cell above it.
    void MoveToGroundLevel();
    /// Lifts the robot to the lowest two free cells above it.
    void MoveToFreeSpaceAbove();
    void Reset() override;

    bool hasCustomCollider() const { return mIsCustomCollider; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& object);
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void configure(const Ref<Collider>& collider);
    void releaseCollider();
    bool isFreeCell(int32_t x, int32_t y, int32_t z) const;

    Weak<Arena> mArena;
    bool mRigidBody;
    Ref<DynamicVoxelCollisionBox> mDynamicVoxelCollectionBox;
    bool mIsCustomCollider = false;
    Weak<RobotAvatar> mRobotAvatar;
    Ref<Physics3D> mPhysics;
};

}  // namespace tl
