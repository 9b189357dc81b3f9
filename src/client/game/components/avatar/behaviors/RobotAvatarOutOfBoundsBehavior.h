#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

/// Brings the playing own robot back when it leaves a box around the world: the lobby puts it at a lobby spawn,
/// the trainings on a spawn point of their world, and every other scene tells the room, whose server decides.
class RobotAvatarOutOfBoundsBehavior final : public Behavior {
public:
    /// How far past the grid's sides and floor the robot may go.
    static constexpr double MARGIN = 5;
    /// How many cells above the grid's top the robot may go.
    static constexpr double CELLS_ABOVE = 40;
    /// The marker types of spawn places, tried in this order.
    static constexpr int32_t DIRECTIONAL_SPAWN_POINT = 21;

    RobotAvatarOutOfBoundsBehavior() : Behavior(BehaviorType::BEHAVIOR_ROBOT_AVATAR_OUT_OF_BOUNDS) {}

    bool isOutOfBounds() const { return mOutOfBounds; }
    /// How many times the robot was brought back.
    int32_t reactions() const { return mReactions; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;

private:
    void react();
    bool respawnOnSpawnPoint();

    double mMinX = 0;
    double mMaxX = 0;
    double mMinY = 0;
    double mMaxY = 0;
    double mMinZ = 0;
    double mMaxZ = 0;
    bool mOutOfBounds = false;
    int32_t mReactions = 0;
};

}  // namespace tl
