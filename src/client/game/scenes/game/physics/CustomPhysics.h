#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {

class RobotAvatar;

/// The physics world of the 3D scene, for the whole program. It keeps the moving colliders apart so that the
/// static ones, the voxel boxes around the robot among them, are refreshed only in the first sub-step of a frame.
class CustomPhysics final : public Physics3D {
public:
    static constexpr double ALLOWED_OVERLAP = 0.025;
    static constexpr int32_t DEFAULT_ITERATIONS = 3;
    static constexpr double DEFAULT_TIME_STEP = 0.03333333333333333;
    /// The robot's summed travel per sub-step, in world units, after which its voxel neighbourhood is rebuilt
    /// ahead of it.
    static constexpr int32_t LOOK_AHEAD_TRAVEL = 20;
    /// How many sub-steps ahead the neighbourhood is rebuilt.
    static constexpr double LOOK_AHEAD_SUB_STEPS = 2;

    CustomPhysics();

    /// Adds a collider (the moving ones also to the moving list); null when it is in the world already.
    Ref<Collider> addCollider(const Ref<Collider>& collider) override;
    void removeCollider(const Ref<Collider>& collider) override;
    const std::vector<Ref<Collider>>& movingColliders() const { return mMoving; }

    /// Runs `count` sub-steps of `timeStep` seconds whose contacts add up. `movePerCount` is the distance that the
    /// robot's fastest axis covers in one sub-step.
    void customStep(int32_t movePerCount, int32_t count, int32_t iterations = DEFAULT_ITERATIONS,
                    double timeStep = DEFAULT_TIME_STEP);

    /// The own robot of the latest play scene.
    Weak<RobotAvatar> pRobot;

private:
    void lookAhead(RobotAvatar& robot, double timeStep);

    std::vector<Ref<Collider>> mMoving;
};

}  // namespace tl
