#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "client/game/components/voxel/ChunkManagerConfig.h"
#include "client/utils/voxel/chunks/CompressedIntVector.h"
#include "engine3d/Bounds3D.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class ChunkMesh3D;
class Material3D;
class Pivot3D;
class Surface3D;
class VoxelConfig;
class VoxelRayCastResult;
class VoxelTextureConfig;

/// One cube of S x S x S cells of a voxel world: its packed tile, rotation, shape and colour channels, its meshes,
/// the bounds of its occupied cells, the cells a ray can hit, and the flags through which its manager schedules it.
///
/// Cell i is z x S² + y x S + x. A chunk that never held a cell keeps no channel storage: the channels are made at
/// the first write and given back when the chunk is cleaned. Readers go through `GetTile` and its siblings, which
/// answer the empty values while there is none. The colours, an int a cell, are made only with the first colour of a
/// cell's own, as most chunks have none.
class Chunk : public virtual Object {
public:
    static constexpr int32_t CHUNK_CHANGED_TYPE_REMOVE = -1;
    static constexpr int32_t CHUNK_CHANGED_TYPE_ADDED = 1;
    static constexpr int32_t VISIBILITY_FORCE_DISABLED = -1;
    static constexpr int32_t VISIBILITY_FORCE_ON = 1;
    static constexpr int32_t VISIBILITY_FORCE_OFF = 0;
    static constexpr int32_t MESH_DEFAULT = 0;
    static constexpr int32_t MESH_TRANSPARENT = 1;
    static constexpr int32_t MESH_FOLIAGE = 2;
    /// Rotation codes and shape codes that a cell can hold.
    static constexpr int32_t ROTATION_OPTIONS = 64;
    static constexpr int32_t SHAPE_OPTIONS = 3;

    Chunk(int32_t id = 0, int32_t gridX = 0, int32_t gridY = 0, int32_t gridZ = 0,
          const Ref<Material3D>& material = nullptr, const Ref<Pivot3D>& parentRef = nullptr,
          const Ref<VoxelConfig>& voxelConfig = nullptr, CompressedIntVector* heightMap = nullptr,
          const ChunkManagerConfig& config = {});

    /// Copies the sizes and computes the corners; the meshes wait for the first build with cells (`meshes`).
    void Init();
    /// Rebuilds the meshes from the cells; see ChunkGeometry.cpp.
    void ProcessGeometry();
    /// Gives the meshes' GPU buffers back; the geometry stays in memory.
    void ReleaseGeometry();
    /// Shows the kept geometry again, when there is any to show.
    void Reupload();
    /// Whether the meshes hold a build's quads that no camera has drawn.
    bool HoldsUndrawnQuads() const;
    /// Lets the meshes' quads go (`ChunkMesh3D::LetQuadsGo`) until the next build makes them again from the cells;
    /// the cells, the bounds, the touchable cells and the flags stay. Allocates nothing.
    void LetQuadsGo();
    /// Sets the colour of every cell, empty ones included; -1 gives each its block's colour again.
    void FillColors(int32_t color);
    /// Empties every cell whose tile is `type`; only the tile channel changes, counts and flags stay.
    void RemoveVoxels(int32_t type);
    /// Empties the cells of a chunk that holds any, giving the channel storage back, then releases the geometry.
    void Clean();
    void Dispose();

    /// False only while visibility is forced off.
    bool inView() const { return pForceVisibility != VISIBILITY_FORCE_OFF; }
    int32_t layer() const { return mLayer; }
    void setLayer(int32_t layer);
    /// The surfaces of all meshes, the main mesh's first.
    std::vector<Ref<Surface3D>> surfaces() const;
    /// "Grid: {gx,gy,gz}".
    std::string toString() const;
    /// The main mesh, then the see-through and the foliage meshes where the world has custom materials; none until a
    /// build first finds cells in the chunk, so that a chunk of air holds no mesh.
    const std::vector<Ref<ChunkMesh3D>>& meshes() const { return mMeshes; }
    /// Makes the meshes unless they are made; a build that finds cells calls it.
    void EnsureMeshes();

    // Cells. Indices are z x S² + y x S + x.
    bool hasStorage() const { return !pVoxels.pIntPackagesList.empty(); }
    /// Makes the channels if there are none: tiles 0, rotations 0, shapes 0; the colours wait for one of a cell's own.
    void EnsureStorage();
    int32_t GetTile(int32_t index) const { return hasStorage() ? pVoxels.GetByRealIndex(index) : 0; }
    int32_t GetRotation(int32_t index) const { return hasStorage() ? pRotationCases.GetByRealIndex(index) : 0; }
    int32_t GetShape(int32_t index) const { return hasStorage() ? pShapesTypes.GetByRealIndex(index) : 0; }
    int32_t GetColor(int32_t index) const { return pColorCases.empty() ? -1 : pColorCases[index]; }
    /// The colours of all cells, -1 for a block's own: while no cell has one of its own, a shared run of -1 as long.
    const int32_t* colors() const;
    /// Stores a tile code, widening the tile channel when the code does not fit (unknown block ids are kept).
    void SetTile(int32_t index, int32_t code);
    void SetRotation(int32_t index, int32_t rotation);
    void SetShape(int32_t index, int32_t shape);
    void SetColor(int32_t index, int32_t color);
    /// Tests a world-space ray against this chunk's touchable cells; `offset` is the world node's position. Fills
    /// `rayCastResult` (a new one when null) with the nearest cell and the face the ray crossed.
    Ref<VoxelRayCastResult> TestRayVsVoxels(const Vec3& from, const Vec3& fwd, const Vec3& offset,
                                            Ref<VoxelRayCastResult> rayCastResult, double rayMinDistance = 0,
                                            bool simpleBoxTest = false, bool avoidNonCollisionable = false);
    int32_t touchableVoxelsAmount() const { return mTouchableVoxelsAmount; }

    int32_t pId = 0;
    std::string pIdString;
    int32_t pGridX = 0;
    int32_t pGridY = 0;
    int32_t pGridZ = 0;
    /// The 26 neighbouring chunks by neighbour id, null outside the world; owned by the manager.
    std::array<Chunk*, 26> pNeighborChunks{};
    bool pDirty = false;
    bool pToBeUpdated = false;
    bool pWasInView = false;
    bool pIsFullyBlocked = false;
    /// Set from `LetQuadsGo` to the next build, while the meshes hold nothing of the cells.
    bool pQuadsGone = false;
    /// Whether the quads were let go once: a chunk built again keeps them from then on.
    bool pQuadsLetGoOnce = false;
    /// Digests of the cells along each of the six sides as the last joined build read them (`ChunkBorderBands`), so
    /// that a build that reads them otherwise has the neighbour built again.
    std::array<uint64_t, 6> pBorderDigests{};
    bool pHasBorderDigests = false;
    int32_t pWorldGridX = 0;
    int32_t pWorldGridY = 0;
    int32_t pWorldGridZ = 0;
    int32_t pWorldPosMinX = 0;
    int32_t pWorldPosMinY = 0;
    int32_t pWorldPosMinZ = 0;
    int32_t pWorldPosMaxX = 0;
    int32_t pWorldPosMaxY = 0;
    int32_t pWorldPosMaxZ = 0;
    int32_t pVoxelsActiveCount = 0;
    Weak<Pivot3D> pSceneRef;
    Ref<VoxelConfig> pVoxelConfig;
    ChunkManagerConfig pConfig;
    Ref<VoxelTextureConfig> pVoxelTextureConfig;
    CompressedIntVector pVoxels;
    /// The world's height map, owned by the manager.
    CompressedIntVector* pHeightMap = nullptr;
    CompressedIntVector pRotationCases;
    CompressedIntVector pShapesTypes;
    /// Empty while no cell has a colour of its own; read through `GetColor` and `colors`.
    std::vector<int32_t> pColorCases;
    double pDistanceToRay = -1;
    int32_t pForceVisibility = VISIBILITY_FORCE_DISABLED;
    /// The manager's list of all chunks.
    const std::vector<Ref<Chunk>>* pManagerChunkList = nullptr;
    /// The box of the occupied cells, in chunk-local units; shared by the meshes.
    Bounds3D pBounds3D;

protected:
    virtual void OnInit() {}

private:
    friend class ChunkGeometryBuilder;

    /// Makes the colours, all -1, unless they are made.
    void EnsureColors();
    Ref<ChunkMesh3D> CreateMesh(bool foliage, const Ref<Material3D>& material, bool transparent);
    int32_t TileOptions() const;
    Ref<Material3D> AlphaMaterial() const;
    Ref<Material3D> FoliageMaterial() const;

    int32_t mTotalVoxels = 0;
    int32_t mChunkSize = 0;
    int32_t mChunkBase = 0;
    double mGridSize = 0;
    Ref<Material3D> mMaterial;
    std::vector<int32_t> mTouchableVoxels;
    int32_t mTouchableVoxelsAmount = 0;
    std::vector<Ref<ChunkMesh3D>> mMeshes;
    int32_t mLayer = 0;
};

}  // namespace tl
