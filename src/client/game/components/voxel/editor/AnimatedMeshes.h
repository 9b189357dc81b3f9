#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

class ChunkManager;
class PrefabComposition;
class VoxelMeshObject;
class WorldPrefabChunkManager;

/// The base of the placement animations: a scene node that plays one animation at a time, ends it by calling its
/// end callback once with itself, and can be ended at once.
class AnimatedBaseMesh : public CustomPivot3D, public IPoolable {
public:
    using EndCallback = Callback<void(const Ref<AnimatedBaseMesh>&)>;

    static constexpr double PARTICLE_SCALE = 0.75;

    explicit AnimatedBaseMesh(Ref<ChunkManager> chunkManager);

    const Ref<CustomSignal<>>& finishedSignal();
    /// Back to a reusable state.
    virtual void Release() {}
    /// Ends a running animation at once, with its end callback unless told not to.
    virtual void FinishNow(bool /*doCallback*/ = true) {}
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    /// Four puffs of floor dust from the corners of a cell, moving outwards.
    void SpawnParticles(double x, double y, double z);
    /// Gives the finished signal back, then `OnDispose`, then disposes the node.
    void Dispose();

    void initialize() override {}
    void release() override {}
    std::string_view getClass() const override { return "AnimatedBaseMesh"; }

    int32_t pDelayedFramesLeft = 0;

protected:
    virtual void OnDispose() {}
    /// Calls the end callback once and forgets it.
    void End();

    Ref<ChunkManager> mChunkManager;
    EndCallback mEndCallback;
    Ref<CustomSignal<>> mFinishedSignal;
    bool mRunning = false;
};

/// A block or an item's mesh in motion: a block scales up, bounces when changed or shrinks away; an item slides in
/// over one cell from the side of its face.
class AnimatedVoxelMesh final : public AnimatedBaseMesh {
public:
    static constexpr double SCALE_UP_MS = 150;
    static constexpr double SCALE_UP_FROM = 0.2;
    static constexpr double CHANGE_MS = 120;
    static constexpr double CHANGE_PEAK = 1.15;
    static constexpr double SCALE_DOWN_MS = 120;
    static constexpr double SLIDE_IN_MS = 200;

    enum class Motion { NONE, SCALE_UP, CHANGE, SCALE_DOWN, SLIDE_IN };

    explicit AnimatedVoxelMesh(Ref<ChunkManager> chunkManager);

    void ScaleUp(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation, int32_t shape,
                 const EndCallback& end, double delay = 0);
    void ChangeVoxel(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation, int32_t shape,
                     const EndCallback& end, double delay = 0);
    void ScaleDown(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation, int32_t shape,
                   const EndCallback& end);
    void ComeFromTop(const EndCallback& end);
    void ComeFromBottom(const EndCallback& end);
    void ComeFromLeft(const EndCallback& end);
    void ComeFromRight(const EndCallback& end);
    void ComeFromFront(const EndCallback& end);
    void ComeFromBack(const EndCallback& end);

    void setMesh(const Ref<VoxelMeshObject>& mesh) { mMesh = mesh; }
    const Ref<VoxelMeshObject>& mesh() const { return mMesh; }
    void Release() override;
    void FinishNow(bool doCallback = true) override;
    void Update(double time, double deltaTime) override;

    /// The scale of the block shown now.
    double currentScale() const { return mScale; }
    Motion motion() const { return mMotion; }

    int32_t pGridX = 0;
    int32_t pGridY = 0;
    int32_t pGridZ = 0;
    int32_t pType = 0;
    int32_t pColor = 0;
    int32_t pRotation = 0;
    int32_t pShape = 0;
    /// What the cell must still hold when the block is shown; anything else was written since and stays.
    CompositionDataEntry pExpected;

protected:
    void OnDispose() override;

private:
    void start(Motion motion, double duration, double delay, const EndCallback& end);
    void slideFrom(double dx, double dy, double dz, const EndCallback& end);
    void showProgress(double progress);
    /// Takes the cell and the block to show, and draws the block.
    void showBlock(int32_t x, int32_t y, int32_t z, int32_t type, int32_t color, int32_t rotation, int32_t shape);
    void buildBlock();

    Motion mMotion = Motion::NONE;
    double mElapsed = 0;
    double mDuration = 0;
    double mDelay = 0;
    double mScale = 1;
    Vec3 mSlideFrom;
    Vec3 mMeshHome;
    Ref<VoxelMeshObject> mMesh;
    /// A world of one cell that draws the block in motion.
    Ref<WorldPrefabChunkManager> mBlock;
    Ref<CustomPivot3D> mBlockPivot;
};

/// A prefab dropping into place: its cells hold tile 3 while it falls 50 units over 75 ms, then the real blocks
/// are written and dust rises.
class AnimatedPrefabMesh final : public AnimatedBaseMesh {
public:
    static constexpr double DROP_HEIGHT = 50;
    static constexpr double DROP_MS = 75;

    explicit AnimatedPrefabMesh(Ref<ChunkManager> chunkManager);

    void Show(int32_t gridX, int32_t gridY, int32_t gridZ, const std::shared_ptr<PrefabComposition>& comp,
              int32_t rotationCase, const std::vector<int32_t>* list, const EndCallback& end);
    void Release() override;
    void FinishNow(bool doCallback = true) override;
    void Update(double time, double deltaTime) override;

    int32_t pGridX = 0;
    int32_t pGridY = 0;
    int32_t pGridZ = 0;

protected:
    void OnDispose() override;

private:
    void dropEnd();
    void raiseDust();

    std::shared_ptr<PrefabComposition> mComposition;
    int32_t mRotationCase = -1;
    std::vector<int32_t> mList;
    bool mHasList = false;
    double mElapsed = 0;
    double mHomeY = 0;
};

}  // namespace tl
