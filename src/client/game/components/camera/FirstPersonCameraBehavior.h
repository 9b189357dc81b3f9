#pragma once

#include <cstdint>

#include "client/game/components/camera/BasePlayerCameraBehavior.h"

namespace tl {

class ChunkManager;

/// The player camera of first-person mode: at the own robot's eye, looking along its heading with the player's
/// pitch; the eye crouches where a block hangs at head height ahead or beside, and stays under a low ceiling.
class FirstPersonCameraBehavior final : public BasePlayerCameraBehavior {
public:
    static constexpr double MINIMUM_SAFE_SCALE = 0.22;
    static constexpr int32_t DEFAULT_HEIGHT_NORMAL = 23;
    static constexpr int32_t DEFAULT_HEIGHT_CROUCHED = 10;
    static constexpr int32_t STANCE_CHANGE_DURATION = 150;
    static constexpr int32_t STANCE_CHANGE_DURATION_MOVING = 100;
    static constexpr double HEAD_PROBE_AHEAD = 5;
    static constexpr double HEAD_PROBE_SIDE = 2.5;
    static constexpr double CEILING_GAP = 1.2;

    /// Without a chunk manager, the one of the current play scene's arena is taken.
    FirstPersonCameraBehavior(const Ref<RobotAvatar>& robotAvatar, const Ref<InputScheme>& inputScheme,
                              double pitch = DEFAULT_PITCH, const Ref<ChunkManager>& chunkManager = nullptr);

    bool crouchingDown() const { return mCrouchingDown; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    double SafeScale() const;
    bool GetShouldCrouch();
    bool IsVoxelAtPos(double x, double y, double z) const;
    void StartStanceChange(double to, double time, double duration);

    Ref<ChunkManager> mChunkManager;
    int32_t mGridSize = 0;
    int32_t mGridHalfSize = 0;
    double mCurrentCrouchOffset = DEFAULT_HEIGHT_NORMAL;
    double mCrouchOffsetFrom = 0;
    double mCroouchOffsetTo = 0;
    bool mChangingStance = false;
    double mStanceChangeStartTime = 0;
    int32_t mStanceChangeDuration = STANCE_CHANGE_DURATION;
    bool mCrouchingDown = false;
    bool mStandingUp = false;
    double mLimitY = 0;
    double mLastRobotScale = 0;
    Vec3 mRotation;
    Vec3 mEye;
};

}  // namespace tl
