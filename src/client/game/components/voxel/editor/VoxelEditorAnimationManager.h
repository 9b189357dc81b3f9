#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/GenericPool.h"
#include "base/Ref.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

class AnimatedBaseMesh;
class AnimatedPrefabMesh;
class AnimatedVoxelMesh;
class ChunkManager;
class PrefabComposition;
class VoxelMeshObject;

/// Plays the short animations that make edits visible: a placed block scales up, a removed one scales down, a
/// changed one bounces, a placed item slides in and a prefab drops into place. While a block or prefab is placed its
/// cells already hold the placeholder tile 3, so picking and further edits treat them as filled. Animations are
/// pooled; a finished one is released three frames after it ends.
class VoxelEditorAnimationManager final : public virtual Object {
public:
    static constexpr int32_t VOXEL_ANIM_RELEASE_DELAY = 3;
    static constexpr int32_t VOXEL_POOL_SIZE = 5;
    static constexpr int32_t PREFAB_POOL_SIZE = 1;

    explicit VoxelEditorAnimationManager(const Ref<ChunkManager>& chunkManager);

    /// A block is placed at a cell; the cell holds tile 3 until the animation shows the block.
    void AddVoxel(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t type, int32_t shape, int32_t color,
                  int32_t rotation, double delay = 0);
    /// A block changes at a cell; the cell is written when the animation ends.
    void ChangeVoxel(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t type, int32_t shape, int32_t color,
                     int32_t rotation, double delay = 0);
    /// A block is removed: the cell takes the given block at once (note colour before shape) and the old one shrinks.
    void RemoveVoxel(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t type, int32_t color, int32_t shape,
                     int32_t rotation);
    /// A placed world item slides in from the side of the face it is attached to.
    void AddMesh(const Ref<VoxelMeshObject>& mesh);
    /// A prefab drops in; answers what its cells held before, for undo.
    std::shared_ptr<PrefabComposition> AddPrefab(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t rotation,
                                                 const std::shared_ptr<PrefabComposition>& comp, bool out,
                                                 bool validatePosition, const std::vector<int32_t>* list);
    /// The newest active animation when it drops a prefab.
    Ref<AnimatedPrefabMesh> GetLastPrefabAnimation() const;
    /// Ends every animation at once: the voxel data then holds the final blocks and no animation is in the scene.
    void FinishAll();
    void Update(double time, double deltaTime);
    void Dispose();

    size_t activeCount() const { return mActive.size(); }
    size_t releasingCount() const { return mRelease.size(); }
    const Ref<ChunkManager>& chunkManager() const { return mChunkManager; }

private:
    void onBlockShown(const Ref<AnimatedBaseMesh>& animation);
    void onHidden(const Ref<AnimatedBaseMesh>& animation);
    void markForRelease(const Ref<AnimatedBaseMesh>& animation);
    void releaseNow(const Ref<AnimatedBaseMesh>& animation);
    Ref<AnimatedVoxelMesh> takeVoxelAnimation();
    void removeFromActive(const Ref<AnimatedBaseMesh>& animation);

    Ref<ChunkManager> mChunkManager;
    std::unique_ptr<GenericPool<AnimatedVoxelMesh>> mVoxelPool;
    std::unique_ptr<GenericPool<AnimatedPrefabMesh>> mPrefabPool;
    std::vector<Ref<AnimatedBaseMesh>> mActive;
    std::vector<Ref<AnimatedBaseMesh>> mRelease;
    CompositionDataEntry mCell;
    bool mDisposed = false;
};

}  // namespace tl
