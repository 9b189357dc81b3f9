#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/voxel/ChunkManagerConfig.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/chunks/CompressedIntVector.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class Camera3D;
class Chunk;
class IntVector;
class Material3D;
class Pivot3D;
class PrefabComposition;
class UserPrefabValueObject;
class VoxelComposition;
class VoxelCompositionPlacement;
class VoxelConfig;
class VoxelGrid;
class VoxelRayCastResult;
struct PrefabAreaConfig;

/// One voxel world: its dimensions, its grid of chunks, the height map of its columns, the queue of chunks waiting
/// to be rebuilt, and the material and scene node of the chunk meshes.
///
/// Everything reads and writes cells through it. Once a frame its owner calls `Update`, which decides which chunks
/// are worth drawing and rebuilds at most one changed chunk, the one queued longest. Cell (x, y, z) lies in chunk
/// (x / S, y / S, z / S), chunk index cz x W x H + cy x W + cx; the height-map entry of column (x, z) is x x Dv + z.
class ChunkManager : public IContext3DListener {
public:
    /// Worlds of at most this many chunks along every axis are drawn without a view test.
    static constexpr int32_t SMALL_WORLD_CHUNKS = 2;
    /// The largest world that stored data may describe, in chunks.
    static constexpr int32_t MAX_CHUNKS_WIDE = 16;
    static constexpr int32_t MAX_CHUNKS_HIGH = 9;
    static constexpr int32_t MAX_CHUNKS_DEEP = 16;

    explicit ChunkManager(const Ref<Pivot3D>& sceneRef = nullptr, const ChunkManagerConfig& config = {});

    /// Chooses the material, builds the chunks and the height map from `pVoxelsConfig`.
    virtual void Init();
    virtual Ref<Material3D> GetMaterial();
    /// Disposes the chunks and builds empty ones for the current dimensions.
    void CreateStructuresBasedOnSize();
    /// Whether stored data may give this world that many chunks; managers of smaller things allow less.
    virtual bool AcceptsWorldSize(int32_t width, int32_t height, int32_t depth) const;
    void SetupTerrainConfigs();

    // Coordinates.
    /// The lower corner of a cell in the scene; without `out`, a shared vector valid until the next call.
    Vec3& ToWorldPosition(double x, double y, double z, Vec3* out = nullptr) const;
    /// The cell of a scene position, truncated toward zero, without a range check.
    Vec3& ToGridPosition(double x, double y, double z, Vec3* out = nullptr) const;
    bool IsInsideGrid(int32_t x, int32_t y, int32_t z) const;
    Ref<Chunk> GetChunkByGridPos(int32_t cx, int32_t cy, int32_t cz) const;
    /// The chunk holding a cell, or null outside the world and where the world has no chunk.
    Ref<Chunk> GetChunkByVoxelPos(int32_t x, int32_t y, int32_t z) const;

    // Reading cells.
    bool GetVoxelData(int32_t x, int32_t y, int32_t z, CompositionDataEntry& out, bool type, bool color, bool shape,
                      bool rotation, bool position = true) const;
    int32_t GetVoxelInTile(int32_t x, int32_t y, int32_t z) const;
    int32_t GetVoxelShapeInTile(int32_t x, int32_t y, int32_t z) const;
    int32_t GetVoxelRotationCaseInTile(int32_t x, int32_t y, int32_t z) const;
    int32_t GetVoxelColorCaseInTile(int32_t x, int32_t y, int32_t z) const;
    CompositionDataEntry GetCompositionEntry(int32_t x, int32_t y, int32_t z) const;
    bool HasValidVoxels() const;
    bool HasAnyVisibleGeometry(int32_t minimumVoxels = -1) const;
    bool HasAnyGeometryToProcess() const { return !mRebuildQueue.empty(); }
    /// Builds the geometry of the chunk that has waited longest to be rebuilt, as a frame's `Update` does; nothing
    /// when none waits.
    void ProcessNextQueuedChunk();
    /// The height-map value of a column; 0 outside the world.
    int32_t GetHeightAt(int32_t x, int32_t z) const;

    // Writing cells.
    /// Writes the channels whose flags are set, keeping counts and the height map and marking chunks to rebuild;
    /// true when a stored value changed. The block rules may change `data.pShape` and `data.pRotation`. With
    /// `marked`, the cell's chunk and the border neighbours whose meshes the write changed are added to it once
    /// each; the chunks below whose shading follows the height map are not.
    virtual bool SetVoxelData(int32_t x, int32_t y, int32_t z, CompositionDataEntry& data, bool type, bool color,
                              bool shape, bool rotation, bool updateMesh = true, std::vector<Chunk*>* marked = nullptr);
    /// Builds the meshes of chunks that an edit marked, and of their face-sharing neighbours that wait, at once
    /// instead of one a frame, so that the edit shows on the next frame; the list is emptied.
    void RebuildNow(std::vector<Chunk*>& chunks);
    /// Builds at once those of the marked chunks that the per-frame update would show now, so that every chunk a
    /// change opened up shows it in the same frame (one a frame, a hole across chunk borders shows its sides before
    /// its floor, and the sky through it meanwhile); the others wait for the update as before. The list is emptied.
    void RebuildShownNow(std::vector<Chunk*>& chunks);
    void AddTileList(const std::vector<CompositionDataEntry>* tileList, int32_t voxelType);
    void RemoveTileList(const std::vector<CompositionDataEntry>* tileList);
    /// Mirrors the world across the middle of its width.
    void MirrorX();
    void Clean();
    void RefreshAll();

    // Generation.
    /// A landscape of columns from six layers of noise, shaped by the world record's layout id; answers the seed
    /// used, which rebuilds the same landscape when passed back as `forcedSeed`.
    virtual int32_t CreateTerrain(std::string_view layoutId, int32_t forcedSeed = -1);
    /// Colours the bottom layer from up to three colours in a fixed scattered pattern.
    void CreateFloor(const std::vector<uint32_t>& colors, bool changeType = true);
    /// Fills every cell with one block.
    void FillAll(int32_t type, int32_t color);

    // Ray casts and column queries (utils/voxel/raycast).
    static constexpr double DEFAULT_RAY_DISTANCE = 2925;
    /// The first cell that a world-space ray hits, by the faces that it crosses; a `maxDistance` of -1 takes the
    /// layout's ray length. Without `out` the answer is one shared result, valid until the next such cast.
    Ref<VoxelRayCastResult> HitTest(const Vec3& pos, const Vec3& dir, double maxDistance = DEFAULT_RAY_DISTANCE,
                                    double minDistance = 0, bool simpleBoxTest = false,
                                    bool avoidNonCollisionable = false, const Ref<VoxelRayCastResult>& out = nullptr);
    /// Whether something solid stands between two world points; only world chunk managers answer it.
    virtual bool HitTestLine(const Vec3& start, const Vec3& end, bool onlyFullySolid,
                             const Ref<VoxelRayCastResult>& out = nullptr);
    /// Whether a cell holds anything and its box meets the cube of edge `pointSize` around `point`.
    bool HitTestVoxelVsPoint(int32_t gridX, int32_t gridY, int32_t gridZ, const Vec3& point, int32_t pointSize) const;
    /// The cell that the camera looks at, else the top of the highest column in view.
    Ref<IntVector> GetFirstEmptyTileInCamera(const Ref<Camera3D>& camera, Ref<IntVector> out = nullptr);
    /// The top cell of the highest column, the lowest x then z among equals; (0, 0, 0) when all are 0.
    Ref<IntVector> GetFirstEmptyTile(Ref<IntVector> out = nullptr) const;
    int32_t GetHighestTile(int32_t gridX, int32_t gridZ) const;
    Ref<IntVector> GetHighestHeightmapTileCoords(const Ref<IntVector>& out) const;
    int32_t GetHighestHeightMapTileIndex() const;
    int32_t GetHighestHeightMapTile() const;
    int32_t GetHighestHeightByChunkInWorldCoords(int32_t chunkIndex) const;
    /// The smaller of the x and z extents of the raised columns; 1 without any.
    int32_t GetWidestSide() const;

    // Placement compositions (utils/voxel/placement).
    bool IsCompositionAllowed(const VoxelComposition& comp, int32_t gridX, int32_t gridY, int32_t gridZ,
                              bool checkBounds = false, bool ignoreMeshVoxels = false) const;
    std::vector<Ref<IntVector>>& GetNonAllowedVoxels(const VoxelComposition& comp, int32_t gridX, int32_t gridY,
                                                     int32_t gridZ, std::vector<Ref<IntVector>>& out) const;
    /// The next composition after `lastRotation`, cyclically, that fits at the cell; each is tried once at most.
    Ref<VoxelCompositionPlacement> GetNextRotation(int32_t gridX, int32_t gridY, int32_t gridZ,
                                                   const std::vector<Ref<VoxelComposition>>& compositions,
                                                   int32_t lastRotation) const;
    /// The first fitting composition near the cell; its composition is null when nothing fits. Shared result.
    Ref<VoxelCompositionPlacement> GetAllowedComposition(int32_t gridX, int32_t gridY, int32_t gridZ,
                                                         const std::vector<Ref<VoxelComposition>>& comps,
                                                         int32_t baseWidth, int32_t baseDepth, bool checkBounds = false,
                                                         bool ignoreMeshVoxels = false) const;
    void AddComposition(int32_t gridX, int32_t gridY, int32_t gridZ, const VoxelComposition& comp, int32_t type);

    // Prefabs (utils/voxel/prefabs).
    /// Stamps a variant of a prefab with its corrected base at the cell; with `out`, answers what it overwrote.
    std::shared_ptr<PrefabComposition>
    AddPrefab(int32_t gridX, int32_t gridY, int32_t gridZ, const PrefabComposition& prefab, int32_t rotationCase = 0,
              bool out = false, int32_t forceType = -1, bool validatePosition = false,
              const Ref<VoxelConfig>& validationVoxelConfig = nullptr, const std::vector<int32_t>* list = nullptr);
    void RemovePrefab(int32_t gridX, int32_t gridY, int32_t gridZ, const PrefabComposition& prefab,
                      int32_t rotationCase = 0);
    /// A temporary prefab record cut from an area, or null when the area holds no block.
    Ref<UserPrefabValueObject> ExtractAsPrefab(const PrefabAreaConfig& prefabConfig, const std::string& layoutId,
                                               int32_t contentGroup);
    void ReplaceAllVoxels(int32_t from, int32_t to);
    /// Clears every cell of a tile code, lowers the active counts by the cells cleared and marks their chunks to be
    /// meshed again; the height map stays.
    void RemoveAllVoxels(int32_t type);

    // Frames and GPU.
    virtual void Update(double time, double deltaTime);
    virtual void ProcessAllNow();
    void OnContext3DReady() override;
    void setGpuUsage(bool value);
    bool gpuUsage() const { return mGpuUsage; }
    /// Whether the chunks out of view whose quads no camera has drawn let them go, once each, and are built again
    /// from their cells as they come into view (`Chunk::LetQuadsGo`): for a world whose camera sees a part of it
    /// from where it stands, so that the rest holds no quads that nobody draws. A chunk's build in the frame in which
    /// it comes into view allocates its arrays, so a world that is edited as it is played (a mine's blasts, an
    /// editor's drags) leaves it off, as it is unless set.
    void setLetsUndrawnQuadsGo(bool value) { mLetsUndrawnQuadsGo = value; }
    bool gridVisible() const { return mGridVisible; }
    /// Shows the editors' grid at the world's box as the scene node stands now, or hides it; the grid is made on
    /// the first write and kept until the manager is disposed.
    void setGridVisible(bool value);
    const Ref<VoxelGrid>& grid() const { return mGrid; }
    const Ref<Pivot3D>& sceneRef() const { return mSceneRef; }
    void setSceneRef(const Ref<Pivot3D>& sceneRef);
    virtual void Dispose();
    bool isDisposed() const { return mDisposed; }

    /// The block of a tile code, or null when the catalogue has none.
    static const BaseBlockCatalogItemValueObject* BlockOf(int32_t tileId);

    Ref<VoxelConfig> pVoxelsConfig;
    ChunkManagerConfig pConfig;
    std::vector<Ref<Chunk>> pChunks;
    CompressedIntVector pHeightMap;
    Ref<Material3D> pMaterial;
    int32_t pTotalActiveVoxels = 0;
    Ref<Camera3D> pCamera;
    int32_t pOffsetInWorldX = 0;
    int32_t pOffsetInWorldY = 0;
    int32_t pOffsetInWorldZ = 0;

protected:
    virtual void OnInit() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    /// Empties the rebuild queue and clears the queued marks.
    void ClearRebuildQueue();
    /// Marks a chunk to be rebuilt and clears its buried mark.
    static void MarkDirty(Chunk& chunk);
    int32_t ChunkIndexOf(int32_t x, int32_t y, int32_t z) const;
    int32_t VoxelIndexOf(int32_t x, int32_t y, int32_t z) const;

    /// Whether a chunk is worth drawing this frame: it holds cells or waits for a rebuild, and the camera sees it.
    virtual bool IsChunkInView(const Chunk& chunk) const;

private:
    void QueueChunk(Chunk& chunk);
    void DequeueChunk(Chunk& chunk);
    void UpdateHeightMapForWrite(int32_t x, int32_t y, int32_t z, bool clearing, int32_t newCode);
    void MarkChunksBelow(const Chunk& chunk);
    void MarkBorderNeighbours(const Chunk& chunk, int32_t localX, int32_t localY, int32_t localZ,
                              std::vector<Chunk*>* marked = nullptr);
    static void ReportMarked(Chunk& chunk, std::vector<Chunk*>& marked);
    bool AffectsHeightMap(int32_t x, int32_t y, int32_t z) const;
    void DisposeChunks();
    /// Empties the cells of a tile code in one chunk's storage and returns how many there were.
    int32_t RemoveTileInChunk(Chunk& chunk, int32_t type) const;

    Ref<Pivot3D> mSceneRef;
    Ref<Camera3D> mMainCamera;
    bool mGpuUsage = true;
    bool mDisposed = false;
    bool mGridVisible = false;
    Ref<VoxelGrid> mGrid;
    bool mProcessAllPending = false;
    bool mLetsUndrawnQuadsGo = false;
    std::deque<Chunk*> mRebuildQueue;
    // Sizes copied when the structures are built.
    int32_t mChunkSize = 0;
    double mChunkSizeInv = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mDepth = 0;
    int32_t mVoxelsPerWidth = 0;
    int32_t mVoxelsPerHeight = 0;
    int32_t mVoxelsPerDepth = 0;
};

}  // namespace tl
