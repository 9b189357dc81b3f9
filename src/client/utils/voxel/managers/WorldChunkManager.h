#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "client/app/INextFrameListener.h"
#include "client/game/components/voxel/ChunkManager.h"

namespace tl {

class UserArenaValueObject;
class VoxelLineCheck;

/// The chunk manager of every world: it fills itself from a world record (a floor when the record has no
/// readable chunk data), tells listeners on the next frame which chunks gained or lost voxels, and answers line
/// of sight through its line checker.
class WorldChunkManager : public ChunkManager, public INextFrameListener {
public:
    using ChunkChangedSignal = CustomSignal<Ref<Chunk>, int32_t>;

    WorldChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                      const ChunkManagerConfig& config);

    /// Raised on the frame after tile writes, once per changed chunk, with 1 for voxels added or -1 for removed.
    const Ref<ChunkChangedSignal>& chunkChanged();
    bool hasChunkChangedSignal() const { return mChunkChanged != nullptr; }

    /// The base set-up, then a line checker over the new chunks.
    void Init() override;
    /// A new line checker over the current chunk list; chunk data of other dimensions replaces the list.
    void InitLineChecker();
    /// Fills the world from a record's chunk data, or builds a floor in its (or the default) floor colours;
    /// true when chunk data was imported.
    bool FillWithData(const Ref<UserArenaValueObject>& record);
    /// Generates the record's terrain and announces every chunk as gained at once.
    int32_t CreateTerrain(std::string_view layoutId, int32_t forcedSeed = -1) override;
    bool HitTestLine(const Vec3& start, const Vec3& end, bool onlyFullySolid,
                     const Ref<VoxelRayCastResult>& out = nullptr) override;
    bool SetVoxelData(int32_t x, int32_t y, int32_t z, CompositionDataEntry& data, bool type, bool color, bool shape,
                      bool rotation, bool updateMesh = true, std::vector<Chunk*>* marked = nullptr) override;
    void onNextFrame() override;
    void Dispose() override;

    /// Whether tile writes queue chunk-changed notices.
    bool pChunkchangedDispatchEnabled = true;

private:
    void QueueChange(int32_t x, int32_t y, int32_t z, int32_t tile);

    Ref<VoxelLineCheck> mLineChecker;
    Ref<ChunkChangedSignal> mChunkChanged;
    std::vector<Ref<Chunk>> mNextFrameChange;
    std::vector<int32_t> mNextFrameChangeType;
    bool mListsDisposed = false;
};

}  // namespace tl
