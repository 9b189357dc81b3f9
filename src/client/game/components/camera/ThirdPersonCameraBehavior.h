#pragma once

#include <cstdint>
#include <vector>

#include "client/game/components/camera/BasePlayerCameraBehavior.h"

namespace tl {

class ChunkManager;
class Collider;
class VoxelRayCastResult;

/// The player camera of third-person mode: behind and above the own robot at a distance that grows with its size,
/// pulled in front of the first voxel that would hide the robot, easing back out when the view clears, and pushed
/// clear of the blocking cells around it.
class ThirdPersonCameraBehavior final : public BasePlayerCameraBehavior {
public:
    static constexpr double MAX_MULTIPLIER = 1.5;
    static constexpr double ORIGIN_MAX_TARGET_DISTANCE = 79;
    static constexpr double ORIGIN_OFFSET_Y = 5;
    static constexpr double ORIGIN_MIN_WALL_TILE_DISTANCE = 0.25;
    static constexpr double CAMERA_SMOOTHING = 0.9975;
    static constexpr int32_t MAX_POSITION_FIX_ITERATIONS = 25;

    /// The camera position that the latest computation of any third-person camera wanted.
    static inline Vec3 TARGET_CAM_POS_HELPER;

    /// Without a chunk manager, the one of the current play scene's arena is taken.
    ThirdPersonCameraBehavior(const Ref<RobotAvatar>& robotAvatar, const Ref<InputScheme>& inputScheme,
                              double pitch = DEFAULT_PITCH, const Ref<ChunkManager>& chunkManager = nullptr);

    void SetDistanceValue(double multiplier);
    void ResetToDefaultValues() override;
    double GetCurrentOffsetY() const { return mCurrentOffsetY; }
    double GetCurrentDistanceSquared() const { return mMaxTargetDistanceSquared; }
    /// This frame's target pose: the position into `TARGET_CAM_POS_HELPER`, the pivot rotation and the distance;
    /// nothing moves.
    void UpdateCameraPosition(double deltaTime);
    const Vec3& pivotRotation() const { return mPivotRotation; }
    double targetDistance() const { return mTargetDistance; }
    void SetUnderwater(bool underwater) { mIsUnderwater = underwater; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    bool IsInSlope(const Vec3& position);
    double GetTargetDistance(const Vec3& pivot, Vec3& back);
    /// The distance along the ray to the scene's physics world when what it meets first, robots left out, is a fixed
    /// collider.
    double StaticColliderDistance(const Vec3& pivot, const Vec3& back);
    /// Leaves a collider out of the camera's ray until the ray is cast; null and disabled ones are left as they are.
    void passBy(const Ref<Collider>& collider);
    double KeepInsideWorldSides(const Vec3& pivot, const Vec3& back, double distance) const;
    bool MovePositionTowardsTarget(Vec3& target, Vec3& direction) const;
    double SphereCheck(const Vec3& target, const Vec3& direction) const;
    bool FixScaleFactor(const Vec3& target, const Vec3& displacement, double& factor) const;
    bool IsBlocked(int32_t x, int32_t y, int32_t z) const;
    double GridCoordinate(double value, int axis) const;

    double mCurrentTargetDistance = ORIGIN_MAX_TARGET_DISTANCE;
    double mMaxTargetDistanceSquared = ORIGIN_MAX_TARGET_DISTANCE * ORIGIN_MAX_TARGET_DISTANCE;
    double mCurrentOffsetY = ORIGIN_OFFSET_Y;
    double mMinWallTileDistance = ORIGIN_MIN_WALL_TILE_DISTANCE;
    Ref<ChunkManager> mWorldChunkManager;
    Ref<VoxelRayCastResult> mRayResult;
    std::vector<Ref<Collider>> mPassedBodies;  // the robots' colliders left out of the current ray
    double mLastDistance = ORIGIN_MAX_TARGET_DISTANCE;
    double mTargetDistance = ORIGIN_MAX_TARGET_DISTANCE;
    int32_t mSlopeOffset = 0;
    bool mIsUnderwater = false;
    Vec3 mPivotRotation;
    Vec3 mPivot;
    Vec3 mBack;
    Vec3 mTowardsPivot;
    Vec3 mScratch;
};

}  // namespace tl
