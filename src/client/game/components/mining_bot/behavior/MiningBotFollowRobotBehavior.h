#pragma once

#include <optional>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class RobotAvatar;

/// Keeps a mining bot beside its owner's robot, on whichever side it is nearer to, bobbing gently, or flies it to a
/// fixed point when a script asks; it faces a point it is told to look at, else the way its owner looks.
class MiningBotFollowRobotBehavior final : public Behavior {
public:
    /// How far beside the owner, and how far above its feet, the bot hovers.
    static constexpr double SIDE_DISTANCE = 8;
    static constexpr double HOVER_HEIGHT = 16;
    /// Squared distances: the farthest that a step is sized by, and the nearest that still takes a step.
    static constexpr double MAX_SQUARED_DISTANCE = 800;
    static constexpr double LANDING_SQUARED_DISTANCE = 2;
    static constexpr double STEP_BASE = 1.1;
    static constexpr double STEP_EXPONENT = 0.05;
    static constexpr double START_MULTIPLIER = 0.01;
    static constexpr double MAX_MULTIPLIER = 1;
    static constexpr double BOB_AMPLITUDE = 2;
    static constexpr double BOB_RATE = 0.001;

    explicit MiningBotFollowRobotBehavior(const Ref<RobotAvatar>& owner);

    /// Puts the bot at once on the owner's left spot, turned the owner's way.
    void ForceToUser();
    void SetOverridePosition(double x, double y, double z, bool forced = false);
    void SetOverridePoint(const Vec3& position, bool forced = false);
    void ClearOverridePoint();
    void SetMovementMultiplier(double value) { mMultiplier = value; }
    double movementMultiplier() const { return mMultiplier; }
    void LookAt(double x, double y, double z);
    void ClearLookAt();
    const std::optional<Vec3>& lookAtPoint() const { return mLookAt; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// The spot beside the owner nearer to the bot, the right one when both are as near.
    Vec3& followSpot(const Vec3& botAt, Vec3& out) const;
    Vec3& leftSpot(Vec3& out) const;
    void faceTarget();

    Weak<RobotAvatar> mOwner;
    std::optional<Vec3> mOverride;
    std::optional<Vec3> mLookAt;
    double mMultiplier = START_MULTIPLIER;
    double mBob = 0;
    bool mPlaced = false;
};

}  // namespace tl
