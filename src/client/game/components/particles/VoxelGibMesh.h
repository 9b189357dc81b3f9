#pragma once

#include "client/game/components/particles/MeshParticleBillboardBase.h"

namespace tl {

class ChunkManager;

/// A piece of voxel debris: it flies off, bounces on the voxel world, shrinks away and gives itself back.
class VoxelGibMesh : public MeshParticleBillboardBase {
public:
    static constexpr double SPEED_H = 10;
    static constexpr double SPEED_V = 15;
    static constexpr double ANIM_DURATION = 2500;

    VoxelGibMesh() = default;

    /// `param` is the spread: with `randomize` each coordinate grows by up to `param`.
    void StartAt(int32_t x, int32_t y, int32_t z, double param = 0, bool randomize = false) override;
    std::string_view getClass() const override { return "VoxelGibMesh"; }
    void Dispose() override;

    double speedX() const { return mSpeedX; }
    double speedY() const { return mSpeedY; }
    double speedZ() const { return mSpeedZ; }
    int32_t gravity() const { return mGravity; }
    bool done() const { return mDone; }

protected:
    explicit VoxelGibMesh(double gravityMultiplier) : mGravityMultiplier(gravityMultiplier) {}
    void OnUpdate(double time, double deltaTime) override;
    void OnRelease() override;

private:
    void Bounce();
    bool CellHits(int32_t x, int32_t y, int32_t z) const;

    double mGravityMultiplier = 1;
    Ref<ChunkManager> mChunkManager;
    double mSpeedX = 0;
    double mSpeedY = 0;
    double mSpeedZ = 0;
    double mShrinkSpeed = 0.1;
    int32_t mGravity = 0;
    double mRemainingTime = ANIM_DURATION;
    bool mDone = false;
};

/// Debris of mined blocks: four times the gravity.
class HeavyVoxelGibMesh final : public VoxelGibMesh {
public:
    static constexpr double GRAVITY_MULTIPLIER = 4;

    HeavyVoxelGibMesh() : VoxelGibMesh(GRAVITY_MULTIPLIER) {}
    std::string_view getClass() const override { return "HeavyVoxelGibMesh"; }
};

}  // namespace tl
