#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/game/components/meshes/CustomMesh3D.h"
#include "client/utils/voxel/NumberVector.h"
#include "client/utils/voxel/meshing/ChunkCorners.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class Material3D;
class Scene3D;
class VoxelConfig;

/// What every quad of one face of one tile writes alike in `ChunkMesh3D`'s own record: its corners' atlas
/// coordinates, the block's colour, glow and motion, the way it faces, and whether the tile has a texel that a
/// cut-out draw may cut. Found once a build for each tile's face, so that a face of one cell writes only its place,
/// shades and colour (`ChunkMesh3D::ReserveUnitFaces`).
struct ChunkFaceLook {
    std::array<std::array<float, 2>, 4> uvs{};
    std::array<float, 3> blockColor{};
    std::array<float, 5> motion{};
    int32_t faceGroup = 0;
    bool cutsOut = false;
};

struct ChunkUnitFaceRun;

/// The render geometry of one chunk for one material: quads packed into slices of at most 65,000 vertices, each
/// drawn by one engine surface, hung under the world's node while there is geometry.
///
/// The quads of each slice are kept in groups by the way they face (`ChunkFaceGroup`), when the mesh is drawn opaque
/// with its back faces culled: a draw then leaves out the groups that all turn their backs to the camera, whose
/// vertices the driver would otherwise shade only to cull their triangles after.
///
/// The vertex record of this class is 18 reals: position (3), atlas coordinates (2), colour and shade (4), glow
/// and the two scroll speeds (3), the scroll and frame-animation flags (2), and the rectangle of the tile that the
/// quad repeats (4: its least u and v, its width and height; all 0 for a quad of one tile). The engine knows a
/// handful of attribute meanings, so the second colour travels as `Normal`, the third as `Uv1` and the rectangle
/// as `Tangent`. The atlas coordinates of a quad that repeats its tile run on past the tile's rectangle, one tile
/// further for each cell, and the voxel shader wraps them back into it. Variants change only the record.
class ChunkMesh3D : public CustomMesh3D {
public:
    static constexpr double INV_255 = 0.00392156862745098;
    static constexpr std::string_view SURFACE_NAME = "Surface_Chunk";
    static constexpr int32_t VERTICES_PER_FACE = 4;
    static constexpr int32_t INDICES_PER_FACE = 6;

    ChunkMesh3D(const Ref<Material3D>& material, const Ref<Pivot3D>& parent, bool transparent,
                const Ref<VoxelConfig>& voxelConfig);

    /// Appends one quad; corners 1 to 4 in the order of the face templates, `occlusionSpecialCase` cuts it along
    /// the diagonal from corner 1 to corner 4. `faceGroup` is the way it faces, `ChunkSurface3D::FaceGroupOf` its
    /// corners.
    virtual void AddFace(int32_t localGridX, int32_t localGridY, int32_t localGridZ, int32_t face, int32_t faceGroup,
                         const ChunkVertex& vertex_01, const ChunkVertex& vertex_02, const ChunkVertex& vertex_03,
                         const ChunkVertex& vertex_04, const ChunkUv& uv_01, const ChunkUv& uv_02, const ChunkUv& uv_03,
                         const ChunkUv& uv_04, int32_t colorHex, bool occlusionSpecialCase,
                         const BaseBlockCatalogItemValueObject& catalogItem);
    /// Appends one quad over several cells of one plane that repeats the tile `tile` across them; its atlas
    /// coordinates run on past the tile, and its corners share one shade. The quads of one rectangle drawn as a fan
    /// repeat its tip and the points between them: `shared` says which corners repeat which earlier ones (none: every
    /// corner has a vertex of its own). `visibleFaces` is the count of cells' faces that the quad draws first: the
    /// rectangle's cells for its first quad, 0 for the rest of its fan.
    void AddRepeatedFace(int32_t face, int32_t faceGroup, const ChunkVertex& vertex_01, const ChunkVertex& vertex_02,
                         const ChunkVertex& vertex_03, const ChunkVertex& vertex_04, const ChunkUv& uv_01,
                         const ChunkUv& uv_02, const ChunkUv& uv_03, const ChunkUv& uv_04, const ChunkTileRect& tile,
                         int32_t colorHex, const BaseBlockCatalogItemValueObject& catalogItem, int32_t visibleFaces,
                         const ChunkSharedCorners* shared = nullptr);
    /// Appends the `quads` quads of one rectangle over several cells that repeats the tile `tile` (whose rectangle
    /// has a size), as `AddRepeatedFace` would write each, but with one vertex record for each of its `pointCount`
    /// points `points`, which its quads share: quad q's corners are the points `corners[q]`, and every point is a
    /// corner of one at least. The first draws `visibleFaces` cells' faces, the rest none. What they write alike
    /// (the colour, the block's glow and motion, the tile's rectangle) is found once. The points go whole into the
    /// slice being filled, or into the next where they would take it past `ChunkSurface3D::MAX_SIZE` vertices.
    void AddRepeatedQuads(int32_t face, int32_t faceGroup, const ChunkFanPoint* points, int32_t pointCount,
                          const std::array<int32_t, VERTICES_PER_FACE>* corners, int32_t quads,
                          const ChunkTileRect& tile, int32_t colorHex,
                          const BaseBlockCatalogItemValueObject& catalogItem, int32_t visibleFaces);
    /// The look of face `face` of `block` whose corners take the atlas coordinates `uvs`, as `AddFace` would write it.
    static ChunkFaceLook LookOfFace(int32_t face, int32_t faceGroup, const ChunkUv uvs[VERTICES_PER_FACE],
                                    const BaseBlockCatalogItemValueObject& block);
    /// The reals that every variant's vertex record begins with: place (3), atlas coordinates (2), colour (3), shade.
    static constexpr int32_t VERTEX_HEAD_FLOATS = 9;
    /// Writes the head of one corner's vertex record at `out`; answers where the variant's own reals follow.
    static float* WriteVertexHead(float* out, const std::array<float, 3>& corner, const std::array<float, 2>& uv,
                                  const std::array<float, 3>& color, float shade) {
        out[0] = corner[0];
        out[1] = corner[1];
        out[2] = corner[2];
        out[3] = uv[0];
        out[4] = uv[1];
        out[5] = color[0];
        out[6] = color[1];
        out[7] = color[2];
        out[8] = shade;
        return out + VERTEX_HEAD_FLOATS;
    }
    /// The reals of the tile's rectangle that end every variant's record that joins faces.
    static constexpr int32_t TILE_RECT_FLOATS = 4;
    /// The reals of the look's motion (`ChunkFaceLook::motion`).
    static constexpr int32_t MOTION_FLOATS = 5;
    /// Whether the record of a face of one cell carries the look's motion between the head of each corner's record
    /// (`WriteVertexHead`) and the tile's rectangle, which is 0 for a quad of one tile: this class's record does, a
    /// variant's may not.
    virtual bool unitFacesCarryMotion() const { return true; }
    /// Room for the records and indices of up to `count` faces of one cell each, one quad a face, as many of them as
    /// the slice being filled takes before it closes (at least one). The writer fills their records in the order of
    /// the face templates' corners, as `AddFace` would, and their indices by `ChunkUnitQuadIndices`, and files
    /// them by `CommitUnitFaces` before it asks for more room.
    ChunkUnitFaceRun ReserveUnitFaces(int32_t count);
    /// Files the unit faces of `run`, whose records and indices were just written, as `CommitFace` files one. They
    /// lie in one plane and face one way, their looks' group `faceGroup`; `cutsOut` says whether any of their looks
    /// has a texel that a cut-out draw may cut (`ChunkFaceLook::cutsOut`).
    void CommitUnitFaces(const ChunkUnitFaceRun& run, int32_t faceGroup, bool cutsOut);
    /// The two triangles of a quad by its first vertex, as it is cut: from its second corner to its third, or along
    /// the diagonal from its first to its fourth.
    static constexpr uint16_t QUAD_TRIANGLES[2][INDICES_PER_FACE] = {{0, 1, 2, 1, 3, 2}, {0, 1, 3, 0, 3, 2}};
    /// The colour that a quad of colour `colorHex` and look `look` writes.
    static std::array<float, 3> ColorOf(const ChunkFaceLook& look, int32_t colorHex);
    /// The colour that a quad of colour `colorHex` of `block` writes: the block's own for -1.
    static std::array<float, 3> ColorOf(const BaseBlockCatalogItemValueObject& block, int32_t colorHex);
    /// Whether the build may hand it quads over several cells: only a record that carries the tile's rectangle.
    bool joinsFaces() const { return mJoinsFaces; }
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
    /// Gives back what the builds made (the quads' arrays, the records of each quad, the engine surfaces with their
    /// GPU buffers) and detaches the mesh, so that it holds what a new mesh holds until its next build makes them
    /// again. Allocates nothing.
    void LetQuadsGo();
    /// Whether a build's quads are held on the processor, in the slices' arrays or the records of each quad.
    bool holdsQuads() const;
    /// Whether a camera has drawn the mesh since it was made.
    bool drawn() const { return mDrawn; }
    void Dispose();

    /// Whether draws leave out the groups of quads turned away from the camera (they do unless told otherwise); with
    /// false every group is drawn, which shows the same picture and serves as its reference.
    static void SetLeavesOutFacesAway(bool leavesOut) { sLeavesOutFacesAway = leavesOut; }
    /// Whether a mesh drawn by the shared opaque voxel material whose tiles have no texel to cut out is drawn by its
    /// variant that cuts nothing out (it is unless told otherwise); with false it is drawn as any other, which shows
    /// the same picture and serves as its reference.
    static void SetDrawsSolidWherePossible(bool solid) { sDrawsSolidWherePossible = solid; }
    static bool DrawsSolidWherePossible() { return sDrawsSolidWherePossible; }
    /// Whether the quads of each group that faces one way are ordered from the nearest plane to the farthest as an
    /// eye in front of them sees them, and the groups laid out with the quads that face up after the sides
    /// (`ChunkSurface3D::GROUPS_SIDES_BEFORE_TOPS`; both are unless told otherwise), so that a rasteriser that tests
    /// depth before it shades skips more of what lies behind; with false the groups lie as they are numbered and
    /// their quads in the order in which they came, which shows the same picture and serves as its reference. It
    /// applies to the builds that follow.
    static void SetOrdersQuadsNearestFirst(bool ordered) { sOrdersQuadsNearestFirst = ordered; }
    /// Whether the builds write the records of their planes' lone faces and joined rectangles by code compiled for
    /// the wider registers and moves of AVX where the processor has them (they do unless told otherwise); with false
    /// by code for any processor of its kind, which writes the same records and serves as their reference. A
    /// processor without them is never told to use them.
    static void SetWritesByWideMoves(bool wide) { sWritesByWideMoves = wide; }
    static bool WritesByWideMoves() { return sWritesByWideMoves && sHasWideMoves; }
    /// Whether any quad of the last build shows a tile of the block atlas that a cut-out draw may cut, or one of an
    /// atlas measured since; each `WriteFace` asks `VoxelTileOpaqueAreas`.
    bool mayCutOut() const;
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
                const Ref<VoxelConfig>& voxelConfig, int32_t floatsPerVertex, bool joinsFaces = false);

    /// What a face's vertices carry of its block besides place and colour: its glow, whether its atlas tile plays
    /// frames or scrolls, and the scroll's speeds, which only the block's scrolling faces take.
    struct FaceMotion {
        float glow;
        float frame;
        float scroll;
        float scrollX;
        float scrollY;
    };
    static FaceMotion MotionOf(int32_t face, const BaseBlockCatalogItemValueObject& block);

    /// The same for a corner handed to `AddFace`, whose shade is its w.
    static float* WriteVertexHead(float* out, const ChunkVertex& corner, const ChunkUv& uv,
                                  const std::array<float, 3>& color) {
        return WriteVertexHead(
            out, {static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(corner.z)},
            {static_cast<float>(uv.u), static_cast<float>(uv.v)}, color, static_cast<float>(corner.w));
    }

    /// Declares the streams of the vertex record.
    virtual void AddVertexRegisters(Surface3D& surface);
    Ref<Surface3D> CreateSurface3D(ChunkSurface3D& slice);
    /// Room for one more quad in the slice being filled; answers where its first real goes.
    float* ReserveFace() { return ReserveFaces(1); }
    /// Room for `count` more quads of four vertices each in the slice being filled, which takes them all before it
    /// closes (`QuadsBeforeClose`); answers where the first one's first real goes.
    float* ReserveFaces(int32_t count) { return ReserveVertices(count * VERTICES_PER_FACE); }
    /// Room for `count` more vertex records in one slice: the one being filled, or, where they would take it past
    /// `ChunkSurface3D::MAX_SIZE`, the next, which it opens; answers where the first one's first real goes.
    float* ReserveVertices(int32_t count);
    /// How many quads the slice being filled takes before it is full and closes: at least one.
    int32_t QuadsBeforeClose() const;
    /// Files the quad just reserved under its group, with the vertices its corners take, and moves the counters on,
    /// closing the slice and opening a new one when full. A corner that would repeat one of an earlier slice keeps
    /// its own vertex.
    void CommitFace(bool occlusionSpecialCase, int32_t faceGroup, const ChunkSharedCorners* shared = nullptr);
    /// Writes the four vertex records of one quad and files it: the step that a variant with another record
    /// replaces, so that `AddFace` and `AddRepeatedFace` stay those of this class. The faces that the planes write
    /// alone (`ReserveUnitFaces`) and a rectangle's quads (`AddRepeatedQuads`) are written without it, in this
    /// class's record or, where `unitFacesCarryMotion` says no, in that record less the motion: only a mesh that
    /// joins faces (`joinsFaces`) is handed them, so a variant that does must keep one of those two records.
    virtual void WriteFace(int32_t face, int32_t faceGroup, const ChunkVertex* const corners[VERTICES_PER_FACE],
                           const ChunkUv* const uvs[VERTICES_PER_FACE], const ChunkTileRect& tile, int32_t colorHex,
                           bool occlusionSpecialCase, const BaseBlockCatalogItemValueObject& catalogItem,
                           const ChunkSharedCorners* shared);
    /// Notes whether the quad's tile, read over `uvs` or repeated as `tile`, has a texel that a cut-out draw may cut;
    /// every `WriteFace` calls it.
    void NoteTileRead(const ChunkUv* const uvs[VERTICES_PER_FACE], const ChunkTileRect& tile);
    void OnDispose() override;
    /// Whether the mesh draws opaque with a voxel material, which cuts out the texels that are less than half
    /// opaque rather than blending them.
    bool DrawsCutOut() const;
    /// Draws each slice's groups that face the drawing camera, or all of them where the draw cannot tell.
    void drawSelf(Scene3D& scene, Material3D* material) override;

    Ref<VoxelConfig> mVoxelConfig;

private:
    /// Writes the records of a rectangle's `pointCount` points at the slice's end, each head followed by the
    /// `TAIL_FLOATS` reals `tail` (`AddRepeatedQuads`).
    template <int32_t TAIL_FLOATS>
    void WritePointRecords(const ChunkFanPoint* points, int32_t pointCount, const std::array<float, 3>& color,
                           const float* tail);
    void ProcessChunkSurface(ChunkSurface3D& slice);
    void OpenSlice(size_t index);
    /// Writes the indices of the slice being filled, group after group, the sides before the quads facing up, each
    /// group's quads nearest first: from the plane nearest to any eye that sees their fronts to the farthest, so that
    /// a quad drawn later can only lie behind one drawn before it, the quads of a plane in the order in which they
    /// came.
    void CloseSlice();
    /// The most planes of a group whose quads are placed plane by plane as they are filed (`FileGroupPlane`); a
    /// group in more is sorted when its slice closes (`SortGroupsOfManyPlanes`).
    static constexpr int32_t GROUP_PLANES = 32;
    /// A quad's plane among its group's (`mQuadPlaneSlots`), all of its bits.
    static constexpr uint8_t PLANE_SLOT_MASK = 0xFF;
    /// Files `quads` quads of group `group` in the plane `plane` across its axis; answers the plane's place among
    /// the group's planes of the slice being filled.
    uint8_t FileGroupPlane(int32_t group, float plane, int32_t quads);
    /// Where each plane of group `group` starts in the order of the quads, from `start`, the group's first place,
    /// nearest first (`next`, by the planes' places); answers the mask of a quad's plane that picks its entry of
    /// `next`: 0 where the group keeps its quads in the order in which they came.
    uint8_t PlaceGroupPlanes(int32_t group, int32_t start, std::array<int32_t, GROUP_PLANES>& next) const;
    /// Places the runs of each group that lies in more planes than `GROUP_PLANES` by their planes, nearest first.
    void SortGroupsOfManyPlanes(const ChunkSurface3D& slice);
    void ResetFaceGroups();
    /// The plane across its group's axis of the quad of group `group` whose records start at `record`, which widens
    /// the group's range of planes; 0 for a group off the axes.
    float FilePlane(int32_t group, const float* record);
    /// Moves the counters on past `quads` quads just filed and the `vertices` records they wrote, closing the slice
    /// and opening a new one when full.
    void AdvanceQuads(int32_t quads, int32_t vertices, int32_t visibleFaces);
    /// Out of line, so that filing a quad stays short.
    [[gnu::noinline]] void GrowQuadRoom(size_t quads);
    /// Where the six indices of quad `quad` of the slice being filled are written as it is filed.
    uint16_t* StagedIndicesOf(size_t quad) { return mStagedIndices.data() + quad * INDICES_PER_FACE; }
    /// Files `quads` quads of group `group` in the plane `plane` (`slot` among the group's) that come next in the
    /// slice being filled: they join the run of the quads filed before them when those lie in the same plane.
    [[gnu::always_inline]] inline void FileRun(int32_t group, float plane, uint8_t slot, int32_t quads);
    /// Files the `quads` quads of one rectangle whose `pointCount` points were just written at the slice's end, quad
    /// q's corners the points `corners[q]`, as `CommitFace` files each: they lie in one plane, the first draws
    /// `visibleFaces` cells' faces.
    void CommitRepeatedQuads(const std::array<int32_t, VERTICES_PER_FACE>* corners, int32_t quads, int32_t pointCount,
                             int32_t faceGroup, int32_t visibleFaces);
    /// Notes the vertices that the corners of quad `quad` of the slice being filled take, its first vertex at
    /// `first`.
    void FileCorners(size_t quad, uint16_t first, const ChunkSharedCorners* shared);
    /// Out of line, so that filing a quad of corners of its own stays short.
    [[gnu::noinline]] void FileSharedCorners(size_t quad, uint16_t first, const ChunkSharedCorners& shared);
    void JoinAlphaPass(bool join);
    /// Whether the quads of the next build are grouped by the way they face: only for a material that draws opaque
    /// and culls back faces, since the groups change the order in which a mesh's quads are drawn.
    bool GroupsFaces() const;
    /// The drawing camera's place in this mesh's own space, when its back faces are the ones that the driver culls.
    bool EyeInOwnSpace(Scene3D& scene, double eye[3]);
    const ChunkSurface3D* SliceOf(const Surface3D& surface) const;

    int32_t mFloatsPerVertex;
    bool mJoinsFaces = false;
    /// The visible faces that the next quad filed draws (`ChunkSurface3D::pTotalFaces`): one, unless
    /// `AddRepeatedFace` says otherwise.
    int32_t mFacesOfNextQuad = 1;
    std::vector<Ref<ChunkSurface3D>> mChunkSurfaces;
    size_t mSurfaceIndex = 0;
    ChunkSurface3D* mSurfaceInProcess = nullptr;
    Ref<Material3D> mMaterial;
    Weak<Scene3D> mScene;
    Weak<Pivot3D> mParent;
    bool mIsTransparent = false;
    bool mDisposed = false;
    bool mDrawn = false;
    static inline bool sLeavesOutFacesAway = true;
    static inline bool sDrawsSolidWherePossible = true;
    static inline bool sOrdersQuadsNearestFirst = true;
    static inline bool sWritesByWideMoves = true;
    /// Whether the processor has AVX, asked as the program starts.
    static bool HasWideMoves();
    static inline const bool sHasWideMoves = HasWideMoves();
    /// Whether a quad of this build shows a tile that may be cut, and the atlas's measurement that told.
    bool mMayCutOut = false;
    uint32_t mTilesRevision = 0;
    bool mGroupsFaces = false;
    const Bounds3D* mChunkBounds = nullptr;
    /// The eye of the last `EyeInOwnSpace`, in the world and in this mesh's space, and the count of the world
    /// transform's recomputations then: a still chunk seen by a still camera finds it again without the inverse.
    Vec3 mEyeInWorld;
    Vec3 mEyeInOwnSpace;
    uint32_t mEyeWorldRevision = 0;
    bool mEyeKnown = false;
    /// Per quad of the slice being filled, its six indices as it came and, for a quad filed alone, the vertices of
    /// its four corners, which a later quad's corners may repeat (each only grows, so that a warm rebuild allocates
    /// nothing).
    std::vector<uint16_t> mStagedIndices;
    std::vector<std::array<uint16_t, VERTICES_PER_FACE>> mQuadCorners;
    /// A run of quads of the slice being filled that came one after another in one group and plane (a plane's lone
    /// faces, a rectangle's fan), which takes its place in the order of the indices whole: its group, its plane
    /// among the group's and across the group's axis, its first quad, how many, and its place once the slice closes.
    struct QuadRun {
        uint8_t group = 0;
        uint8_t slot = 0;
        float plane = 0;
        int32_t first = 0;
        int32_t quads = 0;
        int32_t place = 0;
    };
    static constexpr size_t RUNS_AT_FIRST = 64;
    std::vector<QuadRun> mRuns;
    int32_t mRunCount = 0;
    /// The runs of a group being sorted by their planes.
    std::vector<QuadRun*> mSortedRuns;
    /// A group's planes by their keys (`GroupPlanes::slotsByKey`): twice the most planes it places, so that the table
    /// is never more than half full and a look-up soon meets its plane or a free entry.
    static constexpr int32_t PLANE_TABLE_BITS = 6;
    static constexpr uint32_t PLANE_TABLE_SIZE = 1u << PLANE_TABLE_BITS;
    static_assert(PLANE_TABLE_SIZE >= 2 * GROUP_PLANES);
    static_assert(ChunkSurface3D::MAX_SIZE / 2 < 1 << 16);
    /// Where a plane's key is first looked for in the table: the key's bits spread by a multiplier, so that planes a
    /// cell apart, whose keys differ in a few bits, land apart.
    static uint32_t PlaneProbeOf(uint32_t key) { return (key * 0x9E3779B1u) >> (32 - PLANE_TABLE_BITS); }
    /// Per group of the slice being filled, the planes its quads lie in, in the order first met, each by the key
    /// that orders it nearest first (`OrderedBits` of how far it lies behind the nearest) with the count of its
    /// quads, the planes by their keys, the plane met last, and whether the group met more than `GROUP_PLANES`.
    struct GroupPlanes {
        std::array<uint32_t, GROUP_PLANES> keys{};
        /// A slice's quads take two vertices of their own each at least, a fan's after its first, so that a plane's
        /// count of them fits in 16 bits, which leaves the room that the table by keys takes.
        std::array<uint16_t, GROUP_PLANES> quads{};
        /// The slots of the planes met, plus one (0 for a free entry), each at its key's probe or, where that was
        /// taken, at the first free entry after it.
        std::array<uint8_t, PLANE_TABLE_SIZE> slotsByKey{};
        int32_t count = 0;
        int32_t last = 0;
        bool overflow = false;
    };
    using GroupPlanesTable = std::array<GroupPlanes, ChunkSurface3D::FACE_GROUP_COUNT>;
    /// Made with the room for the first quads (`GrowQuadRoom`) and let go with them: a mesh that never files a quad,
    /// an empty or a buried chunk's, holds none.
    std::unique_ptr<GroupPlanesTable> mGroupPlanes;
    /// The planes of group `group`, none while the table is not made.
    const GroupPlanes& PlanesOf(int32_t group) const;
    /// Per group, its indices and the range of its planes.
    std::array<int32_t, ChunkSurface3D::FACE_GROUP_COUNT> mGroupIndexCounts{};
    std::array<float, ChunkSurface3D::FACE_GROUP_COUNT> mGroupPlaneMin{};
    std::array<float, ChunkSurface3D::FACE_GROUP_COUNT> mGroupPlaneMax{};
};

/// Where a run of faces of one cell each goes in the slice being filled (`ChunkMesh3D::ReserveUnitFaces`).
struct ChunkUnitFaceRun {
    /// Where the first face's first real goes; each face's records follow the one's before.
    float* records = nullptr;
    /// Where the first face's six indices go (`ChunkUnitQuadIndices`).
    uint16_t* indices = nullptr;
    /// The vertex of the first face's first corner; each face takes the four after the one's before.
    uint16_t firstVertex = 0;
    /// How many faces the run takes.
    int32_t faces = 0;
};

/// The `count` 16-bit indices from `indices` packed into one word as a little-endian processor stores them.
constexpr uint64_t PackedQuadIndices(const uint16_t* indices, int32_t count) {
    uint64_t word = 0;
    for (int32_t k = count - 1; k >= 0; --k) {
        word = (word << 16) | indices[k];
    }
    return word;
}

/// Writes the six indices of each quad of a run of unit faces in turn, the first quad's corners taking the four
/// vertices from `first` and each later quad's the four after its predecessor's, cut along the diagonal from its
/// first corner to its fourth where it says so, as `ChunkMesh3D::QUAD_TRIANGLES` lays them out. The indices of both
/// cuts are kept packed as a little-endian processor stores them, moved on by four vertices a quad, so that a quad
/// takes two stores and no look-up.
class ChunkUnitQuadIndices {
public:
    ChunkUnitQuadIndices(uint16_t first, uint16_t* out)
        : mOut(out), mFirst(first), mHeads{HEADS[0] + first * EVERY_LANE, HEADS[1] + first * EVERY_LANE},
          mTail(TAIL + first * static_cast<uint32_t>(EVERY_LANE)) {}

    void Write(bool diagonal) {
        if constexpr (std::endian::native == std::endian::little) {
            const uint64_t head = diagonal ? mHeads[1] : mHeads[0];
            std::memcpy(mOut, &head, sizeof(head));
            std::memcpy(mOut + 4, &mTail, sizeof(mTail));
            mHeads[0] += QUAD_STEP;
            mHeads[1] += QUAD_STEP;
            mTail += static_cast<uint32_t>(QUAD_STEP);
        } else {
            const uint16_t* triangles = ChunkMesh3D::QUAD_TRIANGLES[diagonal ? 1 : 0];
            for (int32_t k = 0; k < ChunkMesh3D::INDICES_PER_FACE; ++k) {
                mOut[k] = static_cast<uint16_t>(mFirst + triangles[k]);
            }
            mFirst = static_cast<uint16_t>(mFirst + ChunkMesh3D::VERTICES_PER_FACE);
        }
        mOut += ChunkMesh3D::INDICES_PER_FACE;
    }

private:
    static constexpr uint64_t EVERY_LANE = 0x0001000100010001;
    static constexpr uint64_t QUAD_STEP = ChunkMesh3D::VERTICES_PER_FACE * EVERY_LANE;
    /// The first four indices of each cut, and the last two, which both cuts share.
    static constexpr uint64_t HEADS[2] = {PackedQuadIndices(ChunkMesh3D::QUAD_TRIANGLES[0], 4),
                                          PackedQuadIndices(ChunkMesh3D::QUAD_TRIANGLES[1], 4)};
    static constexpr auto TAIL = static_cast<uint32_t>(PackedQuadIndices(ChunkMesh3D::QUAD_TRIANGLES[0] + 4, 2));
    static_assert(TAIL == PackedQuadIndices(ChunkMesh3D::QUAD_TRIANGLES[1] + 4, 2));

    uint16_t* mOut;
    uint16_t mFirst;
    std::array<uint64_t, 2> mHeads;
    uint32_t mTail;
};

}  // namespace tl
