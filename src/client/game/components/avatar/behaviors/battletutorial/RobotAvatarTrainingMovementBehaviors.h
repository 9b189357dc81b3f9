#pragma once

#include <cstdint>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class RobotAvatar;

/// Walks a robot of the battle training round a loop of walk nodes at a steady speed, facing where it goes.
class RobotAvatarWalkNodesBehavior : public Behavior {
public:
    /// Closer than this to a node, the robot heads for the next.
    static constexpr double NODE_REACHED = 4;

    RobotAvatarWalkNodesBehavior(int32_t type, double unitsPerSecond);

    int32_t targetNode() const { return mNode; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// The nodes to walk, taken at the first update.
    virtual std::vector<Ref<Behavior>> Nodes() const = 0;

private:
    void startNearest(const Vec3& at);

    std::vector<Vec3> mNodes;
    size_t mNode = 0;
    double mSpeed;
    bool mStarted = false;
};

/// A moving duck target: it walks the training's target walk nodes at `speed` × 100 units a second.
class RobotAvatarDuckMovingBehavior final : public RobotAvatarWalkNodesBehavior {
public:
    static constexpr double SPEED_SCALE = 100;

    explicit RobotAvatarDuckMovingBehavior(double speed);

protected:
    std::vector<Ref<Behavior>> Nodes() const override;
};

/// The guide running through the training world during her objective, round her walk nodes.
class RobotAvatarAnchorMovingBehavior final : public RobotAvatarWalkNodesBehavior {
public:
    static constexpr double RUN_SPEED = 150;

    RobotAvatarAnchorMovingBehavior();

protected:
    std::vector<Ref<Behavior>> Nodes() const override;
};

/// Duckie walking after the player's robot, with a giant step that shakes the ground every 600 ms.
class RobotAvatarGiantDuckFollowBehavior final : public Behavior {
public:
    static constexpr double WALK_SPEED = 60;
    /// She stops this close to the player.
    static constexpr double STOP_DISTANCE = 64;
    static constexpr int32_t STEP_INTERVAL = 600;
    static constexpr double STEP_SHAKE = 0.5;
    static constexpr double STEP_SHAKE_TIME = 150;

    /// `target` is the player robot's live position.
    explicit RobotAvatarGiantDuckFollowBehavior(const Vec3& target);

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    void giantStep();

    const Vec3& mTarget;
    int32_t mStepTimer = STEP_INTERVAL;
};

/// Duckie shooting at the player's robot, one simulated shot every 1500 ms.
class RobotAvatarGiantDuckShootBehavior final : public Behavior {
public:
    static constexpr int32_t SHOT_INTERVAL = 1500;
    /// The weapon skin of her shots.
    static constexpr int32_t WEAPON_SKIN = 2100;
    static constexpr double MUZZLE_RISE = 40;

    RobotAvatarGiantDuckShootBehavior();

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    int32_t mShotTimer = SHOT_INTERVAL;
};

/// Moves a robot's node on the horizontal plane toward a point by at most `step` units and faces it there; answers
/// the squared horizontal distance that was left before the move.
double WalkRobotToward(RobotAvatar& robot, const Vec3& point, double step);

}  // namespace tl
