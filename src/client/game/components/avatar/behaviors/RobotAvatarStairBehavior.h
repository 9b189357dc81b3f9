#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class ChunkManager;
class RobotAvatar;
class RobotAvatarWorldSpeedBundle;

/// Steps the own robot up onto a block one cell high in its direction of motion: a short kick upward, a snap onto
/// the step's top, a cooldown. Ramps met from their low side are walked up instead.
class RobotAvatarStairBehavior final : public Behavior {
public:
    static constexpr int32_t STATE_SEARCH = 0;
    static constexpr int32_t STATE_IMPULSE = 1;
    static constexpr int32_t STATE_SNAP = 2;
    static constexpr int32_t STATE_COOLDOWN = 3;
    static constexpr int32_t IMPULSE_TIME = 75;
    static constexpr int32_t COOLDOWN_TIME = 25;
    static constexpr double STAIR_CLIMB_MIN_DIRECTION_DIFFERENCE = 0.32;
    static constexpr double KICK_SPEED = 150;
    /// Robots smaller than this never step up.
    static constexpr double MIN_SCALE_Y = 0.7;

    RobotAvatarStairBehavior() : Behavior(BehaviorType::BEHAVIOR_STAIR_CLIMBING) {}

    int32_t state() const { return mState; }

protected:
    void OnLateInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void search(RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y, int32_t z);
    bool testStep(RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y, int32_t z, int32_t dx,
                  int32_t dz);
    bool GetJumpDiagonalVoxels(RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y, int32_t z,
                               int32_t dx, int32_t dz);
    bool IsBlockedAbove(const RobotAvatar& robot, const ChunkManager& world) const;
    bool CanSlopeJump(const RobotAvatar& robot, const ChunkManager& world, int32_t x, int32_t y, int32_t z, int32_t dx,
                      int32_t dz) const;
    void snap(RobotAvatar& robot, const ChunkManager& world);

    int32_t mState = STATE_SEARCH;
    int32_t mWaitTime = 0;
    int32_t mStepRow = 0;
    int32_t mLastFrameY = -1;
    Weak<RobotAvatarWorldSpeedBundle> mSpeedBundle;
};

}  // namespace tl
