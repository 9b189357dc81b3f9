#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "client/game/components/meshes/CustomMesh3D.h"
#include "client/utils/voxel/NumberVector.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class ChunkSurface3D;
class Material3D;
class Scene3D;
class VoxelConfig;

/// One corner handed to `AddFace`: its place in the chunk's own space and its shade in w.
struct ChunkVertex {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;
};

/// Atlas coordinates of one corner.
struct ChunkUv {
    double u = 0;
    double v = 0;
};

/// The render geometry of one chunk for one material: quads packed into slices of at most 65,000 vertices, each
/// drawn by one engine surface, hung under the world's node while there is geometry.
///
/// The vertex record of this class is 14 reals: position (3), atlas coordinates (2), colour and shade (4), glow
/// and the two scroll speeds (3), the scroll and frame-animation flags (2). The engine knows five attribute
/// meanings, so the second colour travels as `Normal` and the third as `Uv1`. Variants change only the record.
class ChunkMesh3D : public CustomMesh3D {
public:
    static constexpr double INV_255 = 0.00392156862745098;
    static constexpr std::string_view SURFACE_NAME = "Surface_Chunk";
    static constexpr int32_t VERTICES_PER_FACE = 4;
    static constexpr int32_t INDICES_PER_FACE = 6;

    ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                const Ref<VoxelConfig>& voxelConfig);

    /// Appends one quad; corners 1 to 4 in the order of the face templates, `occlusionSpecialCase` cuts it along
    /// the diagonal from corner 1 to corner 4.
    virtual void AddFace(int32_t localGridX, int32_t localGridY, int32_t localGridZ, int32_t face,
                         const ChunkVertex& vertex_01, const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                         const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02, const ChunkUv& uv_03,
                         const ChunkUv& uv_04, int32_t colorHex, bool occlusionSpecialCase,
                         const BaseBlockCatalogItemValueObject& catalogItem);
    /// Hands the build to the engine and attaches the mesh, or detaches it when the build is empty.
    void ProcessData();
    void setMaterial(const Ref<Material3D>& material);
    /// The bounds that the chunk computes at each build, shared by its meshes; without them the mesh measures itself.
    void setChunkBounds(const Bounds3D* bounds) { mChunkBounds = bounds; }
    /// Releases the GPU buffers and detaches the mesh; the geometry stays.
    void Download();
    /// Shows the geometry of the last build again after a `Download`; geometry still shown stays as it is.
    void Upload();
    /// Empties the mesh for a new build.
    void Clean();
    void Dispose();

    /// The colour of a packed 0xRRGGBB in 0..1, cached for every mesh.
    static const NumberVector& CachedColor(int32_t colorHex);
    /// Reals per vertex of this mesh's record.
    int32_t floatsPerVertex() const { return mFloatsPerVertex; }
    const std::vector<Ref<ChunkSurface3D>>& chunkSurfaces() const { return mChunkSurfaces; }

    /// Vertices written into the slice being filled.
    int32_t vertexIndex = 0;
    int32_t indexOffset = 0;
    int32_t vertexOffset = 0;

protected:
    ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                const Ref<VoxelConfig>& voxelConfig, int32_t floatsPerVertex);

    /// Declares the streams of the vertex record.
    virtual void AddVertexRegisters(Surface3D& surface);
    Ref<Surface3D> CreateSurface3D(ChunkSurface3D& slice);
    /// Room for one more quad in the slice being filled; answers where its first real goes.
    float* ReserveFace();
    /// Writes the indices of the quad just reserved and moves the counters on, opening a new slice when full.
    void CommitFace(bool occlusionSpecialCase);
    void OnDispose() override;

    Ref<VoxelConfig> mVoxelConfig;

private:
    void ProcessChunkSurface(ChunkSurface3D& slice);
    void OpenSlice(size_t index);
    void JoinAlphaPass(bool join);

    int32_t mFloatsPerVertex;
    std::vector<Ref<ChunkSurface3D>> mChunkSurfaces;
    size_t mSurfaceIndex = 0;
    ChunkSurface3D* mSurfaceInProcess = nullptr;
    Ref<Material3D> mMaterial;
    Weak<Scene3D> mScene;
    Weak<Pivot3D> mParent;
    bool mIsTransparent = false;
    bool mDisposed = false;
    const Bounds3D* mChunkBounds = nullptr;
};

}  // namespace tl
