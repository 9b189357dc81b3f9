#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "client/utils/voxel/meshing/ChunkFaceOrder.h"
#include "client/utils/voxel/meshing/ChunkOcclusion.h"
#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"

namespace tl {
class ChunkMesh3D;
struct ChunkFaceLook;
}  // namespace tl

namespace tl::chunkgeometry {

struct FaceEmitter;
struct RowCovers;

/// The faces of a build's plain cubes (`CellInfo::PLAIN_CUBE`: unturned, every face a still tile of the default
/// mesh), kept plane by plane for the joiner. Per way they face (a face order), per plane across that way and per row
/// of the plane, a bit for each face that shows, by its place along the plane's first axis (`PLANE_AXES`). The faces
/// of a row of cells are culled together by bit operations on the padded copy's rows. Each plane's faces then get
/// their looks, one word a face, just before the joiner takes the plane (`FilePlaneOf`), which compares two faces'
/// looks as one word and writes the plane's faces in the same pass; only a rectangle's first face becomes a face
/// record. Kept between builds, so that a warm build allocates nothing.
class PlaneFaces final {
public:
    /// The two axes of the plane across each normal axis, the faster one in the order of the cells first.
    static constexpr int32_t PLANE_AXES[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    /// The axis that each face order faces along, and whether it faces the positive side.
    static constexpr int32_t NORMAL_OF_ORDER[FACE_ORDER_COUNT] = {0, 0, 2, 2, 1, 1};
    static constexpr bool POSITIVE_OF_ORDER[FACE_ORDER_COUNT] = {false, true, false, true, true, false};

    /// A face's look: its tile code, its corners' occlusion levels and whether it lies in the height map's shadow
    /// (both 0 for a block that is not shaded), and its colour. Faces of one plane and way look alike when their
    /// looks are equal, as the joiner compares their records.
    using Look = uint64_t;

    /// Starts a build of the cells that `emitter` writes, forgetting the last build's faces.
    void Begin(const FaceEmitter& emitter);
    /// Files which faces of the plain cubes `cubes` of own row (y, z) show, in their planes' rows, and answers the
    /// bits of the cubes that show any face: `seeThrough` are the row's cells that look at their neighbours as a
    /// see-through block does, `opaqueCovers` and `seeThroughCovers` the row's covers for either viewer, the latter
    /// read only where `seeThrough` holds any cell. Inline (below): it runs for every row of the build's walk, which
    /// has read the same covers for its buried cells.
    [[gnu::always_inline]] inline uint32_t CullRow(int32_t y, int32_t z, uint32_t cubes, uint32_t seeThrough,
                                                   const RowCovers& opaqueCovers, const RowCovers& seeThroughCovers);
    /// Finds the looks of the faces of the plane at `plane` across face order `ORDER`'s normal, and along which of
    /// the plane's axes their shades stay: the plane that `FiledLooks`, `FiledLookAt` and `FiledStaysRows` answer for
    /// until the next is filed. Made for each face order (in the .cpp), whose axes it fixes.
    template <int32_t ORDER>
    void FilePlaneOf(int32_t plane) const;

    /// The planes across face order `order` that show any face, a bit for each by its place along the normal.
    uint32_t PlanesShown(int32_t order) const { return mPlanesShown[order]; }
    /// The rows of the plane at `plane` across face order `order`'s normal that show any face, a bit for each.
    uint32_t RowsShown(int32_t order, int32_t plane) const { return mRowsShown[order][plane]; }
    /// The faces shown in each row of the plane at `plane` (its cells' coordinate along the normal) that face as
    /// face order `order` does, a word a row from its first, a bit for each face by its place along the plane's first
    /// axis.
    const uint32_t* ShownRowsOf(int32_t order, int32_t plane) const { return &mShown[RowIndex(order, plane, 0)]; }
    /// Of the faces of the plane filed last, those whose shade stays the same along the plane's first axis (`along`
    /// 0) or its second (1), a word a row.
    const uint32_t* FiledStaysRows(int32_t along) const { return mPlaneStays[along].data(); }
    Look FiledLookAt(int32_t row, int32_t at) const { return mPlaneLooks[row * mSize + at]; }
    /// The looks of the faces of the plane filed last, row by row, a chunk's edge of cells to a row.
    const Look* FiledLooks() const { return mPlaneLooks.data(); }
    /// The record of a face of the plane filed last, as the cell-by-cell emitter hands a joinable face to the joiner.
    JoinableFace FaceAt(int32_t order, int32_t plane, int32_t row, int32_t at) const;
    /// Writes the `count` faces of the plane at `plane` across `ORDER`'s normal, the plane filed last, that join no
    /// other to `mesh` as they are, as the cell-by-cell emitter draws them: per row, a bit for each by its place along
    /// the plane's first axis, in the order of the rows and then of the bits. Made for each face order (in the .cpp).
    template <int32_t ORDER>
    void WriteFacesOfOrder(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const;
    /// Where the corners of a face looking as face order `order` does lie on the lattice, for the joiner's pins.
    const FaceLatticeEdges& EdgesOf(int32_t order) const;
    /// The cell of a face at `at` along the first axis of row `row` of the plane at `plane` across `order`'s normal.
    /// Chosen coordinate by coordinate rather than stored through the axes' table, which a read of the whole cell
    /// would wait on.
    static std::array<int32_t, 3> CellOf(int32_t order, int32_t plane, int32_t row, int32_t at) {
        const int32_t normal = NORMAL_OF_ORDER[order];
        static_assert(PLANE_AXES[0][0] == 1 && PLANE_AXES[0][1] == 2 && PLANE_AXES[1][0] == 0 &&
                      PLANE_AXES[1][1] == 2 && PLANE_AXES[2][0] == 0 && PLANE_AXES[2][1] == 1);
        return {normal == 0 ? plane : at, normal == 0 ? at : normal == 1 ? plane : row, normal == 2 ? plane : row};
    }

private:
    int32_t RowIndex(int32_t order, int32_t plane, int32_t row) const { return (order * mSize + plane) * mSize + row; }
    /// Clears the rows of the planes that the last build filed faces in: the others hold none.
    void ForgetPlanesShown();
    /// Files which faces `open` of own row (y, z) that look as face order `ORDER` does show, in their planes' rows.
    template <int32_t ORDER>
    void FileShown(uint32_t open, int32_t y, int32_t z);
    /// What finding the looks of one way's faces reads of the build, held once a plane (in the .cpp).
    struct PlaneShading;
    /// `FilePlaneOf` for the plane's rows whose faces read their shading neighbours one by one: when `USUAL`
    /// (`mUsualNeighbours`), by offsets known when compiled, and a face's levels tell along which axes its shade
    /// stays, which the faces then ask no more.
    template <int32_t ORDER, bool USUAL>
    void FileFaceRows(const PlaneShading& shading, int32_t plane) const;
    /// `FilePlaneOf` for the faces `shownRow` of row `row`, a row of cells along x whose faces' shading patterns
    /// are found at once (`RowPatterns`), by offsets known when compiled when `USUAL`, as `FileFaceRows`. Inlined: a
    /// call for each row took about 4% of the planes' looks.
    template <int32_t ORDER, bool USUAL>
    [[gnu::always_inline]] inline void FilePatternRow(const PlaneShading& shading, int32_t plane, int32_t row,
                                                      uint32_t shownRow) const;
    /// The look of a face of face order `ORDER` of a cell of `tile` and `color`, whose corners' levels `levelsAt()`
    /// answers when its block is shaded, and which lies in the height map's shadow when `inShadow` and it is a top;
    /// `stays` takes along which of the plane's axes its shade stays (`STAYS_FIRST`, `STAYS_SECOND`). Inlined: it
    /// runs for every face of the planes.
    /// `BY_LEVELS` when the caller knows that the levels alone tell it (`PlaneShading::staysByLevels`).
    template <int32_t ORDER, bool BY_LEVELS = false, typename LevelsAt>
    [[gnu::always_inline]] inline Look FaceLookAt(const PlaneShading& shading, int32_t tile, int32_t color,
                                                  const LevelsAt& levelsAt, bool inShadow, uint32_t& stays) const;
    /// The look of face order `order` of the block of `tile`, found when first asked for in a build.
    const ChunkFaceLook& FaceLookOf(int32_t tile, int32_t order) const;
    /// A place in the table of the build's faces' looks: the look of `key` (a tile code and a face order) is the
    /// build's look numbered `look` while `stamp` is the build's.
    struct FaceLookSlot {
        uint32_t key = 0;
        uint32_t stamp = 0;
        uint32_t look = 0;
    };
    /// The place of `key` in the table: its own when the build has found its look, else the free one it would take.
    FaceLookSlot& FaceLookSlotOf(uint32_t key) const;
    /// Doubles the table, keeping the places of the looks that this build has found.
    void GrowFaceLookSlots() const;
    /// The build's look numbered `look`, in its page, which is made when first needed.
    ChunkFaceLook& FaceLookNumbered(uint32_t look) const;
    /// `WriteFacesOfOrder` into a mesh whose records of such faces carry the look's motion when `MOTION`, written
    /// straight into the mesh's records.
    template <int32_t ORDER, bool MOTION>
    void WriteFacesOf(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const;
    /// `WriteFacesOf` compiled for a processor with the wider moves of AVX, which copy a face's records in half the
    /// instructions: called where the mesh says the processor has them (`ChunkMesh3D::WritesByWideMoves`).
    template <int32_t ORDER, bool MOTION>
    void WriteFacesWideOf(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const;
    /// The body that both compile, its records copied by AVX's wide moves when `WIDE`.
    template <int32_t ORDER, bool MOTION, bool WIDE>
    [[gnu::always_inline]] inline void WriteFacesBody(int32_t plane, const uint32_t* rows, int32_t count,
                                                      ChunkMesh3D& mesh) const;
    /// The shades of the corners of a face of `order` of a shaded block whose look is `look`; answers whether it is
    /// cut along the diagonal from corner 1 to corner 4. Inlined: it runs for every face that joins nothing.
    [[gnu::always_inline]] inline bool ShadesOf(int32_t order, Look look, std::array<float, 4>& shades) const;
    using CornerPlaces = std::array<float, 4>;
    /// Finds the corners' places of every cell (`mCornerPlaces`) unless the last build's hold for this one.
    void PlaceCorners(const FaceEmitter& emitter);

    static constexpr int32_t OCCLUSION_LEVELS = OcclusionGather::LEVEL_MASK + 1;

    const FaceEmitter* mEmitter = nullptr;
    /// What the culling reads of the build, held here so that it is inline without the emitter's type.
    int32_t mWorldGridY = 0;
    bool mImproveFloor = false;
    int32_t mSize = 0;
    /// The looks of the plane filed last, row by row, and by row its faces whose shade stays along the plane's first
    /// axis and its second.
    mutable std::array<Look, MAX_CHUNK_SIZE * MAX_CHUNK_SIZE> mPlaneLooks{};
    mutable std::array<std::array<uint32_t, MAX_CHUNK_SIZE>, 2> mPlaneStays{};
    std::vector<uint32_t> mShown;
    std::array<uint32_t, FACE_ORDER_COUNT> mPlanesShown{};
    std::array<std::array<uint32_t, MAX_CHUNK_SIZE>, FACE_ORDER_COUNT> mRowsShown{};
    /// Per face order, whether the template's corners one and two lie apart along the plane's first axis.
    std::array<bool, FACE_ORDER_COUNT> mOneToTwoAlongFirst{};
    /// Two corners of a face of this build are shaded alike exactly when they are at one level.
    bool mLevelsDecideShades = false;
    /// Per face order, whether its faces are shaded by the neighbours that `FileFaceRows` knows when compiled: a
    /// chunk of sixteen cells an edge, whose gathers read the eight cells round the one a face looks at.
    std::array<bool, FACE_ORDER_COUNT> mUsualNeighbours{};
    /// Per tile code, whether its faces are shaded; the size of a cell; per face order, its corners' offsets from
    /// the centre of its cell.
    const uint8_t* mShadedTiles = nullptr;
    double mGridSize = 0;
    std::array<std::array<std::array<double, 3>, 4>, FACE_ORDER_COUNT> mCornerOffsets{};
    /// Per face order, axis and cell's coordinate along it, where each corner of a face of that cell lies along
    /// the axis, as a vertex holds it; found again only when the templates, the grid or the size change.
    std::array<std::array<std::array<CornerPlaces, MAX_CHUNK_SIZE>, 3>, FACE_ORDER_COUNT> mCornerPlaces{};
    const void* mPlacedTemplates = nullptr;
    double mPlacedGridSize = 0;
    int32_t mPlacedSize = 0;
    /// Per face order, out of the height map's shadow or in it, the shade of a corner at each occlusion level.
    using ShadeLevels = std::array<std::array<std::array<float, OCCLUSION_LEVELS>, 2>, FACE_ORDER_COUNT>;
    ShadeLevels mShades{};
    /// The shades of two corners side by side in a look's levels (corners one and two, or three and four), by their
    /// two levels' bits, per face order and out of the shadow or in it: a face's four shades are two look-ups.
    static constexpr int32_t SHADE_PAIR_BITS = 4;
    static constexpr uint32_t SHADE_PAIRS = 1u << SHADE_PAIR_BITS;
    using ShadePair = std::array<float, 2>;
    std::array<std::array<std::array<ShadePair, SHADE_PAIRS>, 2>, FACE_ORDER_COUNT> mShadePairs{};
    /// Takes the build's shades `shades` and pairs them, unless the last build's were the same.
    void PairShades(const ShadeLevels& shades);
    /// What a build's shades are made from: the light of each face order and of each occlusion level. Two are the
    /// same when their bits are, so that a zero's sign and a NaN make the shades as they would.
    struct ShadingInputs {
        std::array<double, FACE_ORDER_COUNT> light{};
        std::array<double, OCCLUSION_LEVELS> occlusion{};

        bool SameBits(const ShadingInputs& other) const {
            return std::memcmp(this, &other, sizeof(ShadingInputs)) == 0;
        }
    };
    /// Finds whether the levels decide the shades (`mLevelsDecideShades`) and the shades' pairs from `emitter`'s
    /// lights, unless the last build's were the same (`mShadedBy`).
    void ShadeFaces(const FaceEmitter& emitter);
    std::optional<ShadingInputs> mShadedBy;
    /// The looks that the faces of this build's planes write, by tile code and face order, each found when first
    /// asked for in a build. Sized by the tiles that the build writes rather than by the catalogue's codes, which may
    /// run far past its blocks: an open table of the build's keys, at most half full, and the looks in the order they
    /// were found, in pages that stay where they are as more are added, as the faces point at their looks.
    static constexpr int32_t FACE_LOOK_SLOTS_AT_FIRST = 256;
    static constexpr uint32_t FACE_LOOKS_A_PAGE = 64;
    mutable std::vector<FaceLookSlot> mFaceLookSlots;
    mutable int32_t mFaceLookSlotBits = 0;
    mutable std::vector<std::vector<ChunkFaceLook>> mFaceLookPages;
    mutable uint32_t mFaceLooksFound = 0;
    uint32_t mStamp = 0;
    /// Per face order, the looks of the last two faces written with the records of a face of each, placed along the
    /// normal in the plane being written but for the corners' other places and shades (`WriteFacesOf`), and which
    /// was met last; forgotten when a build begins, as the faces' looks are. A build writes these faces into one
    /// mesh, whose record is the longest of the variants'.
    static constexpr int32_t RECENT_RECORD_FLOATS = 4 * 18;
    struct RecentLook {
        Look tileAndColor = ~Look{0};
        const ChunkFaceLook* look = nullptr;
        bool cutsOut = false;
        // Written when the entry takes a look, before any face reads it.
        std::array<float, RECENT_RECORD_FLOATS> records;
    };
    mutable std::array<std::array<RecentLook, 2>, FACE_ORDER_COUNT> mRecentLooks{};
    mutable std::array<int32_t, FACE_ORDER_COUNT> mNewestLooks{};
};

// Defined here rather than in the .cpp, so that the build's walk over the rows, which calls it for every row, has it
// inline.
inline uint32_t PlaneFaces::CullRow(int32_t y, int32_t z, uint32_t cubes, uint32_t seeThrough,
                                    const RowCovers& opaqueCovers, const RowCovers& seeThroughCovers) {
    const int32_t worldY = y + mWorldGridY;
    const uint32_t seeThroughCubes = cubes & seeThrough;
    const uint32_t opaque = cubes & ~seeThroughCubes;
    // The open faces of each way, a bit for each cube whose neighbour that way does not cover it.
    std::array<uint32_t, FACE_ORDER_COUNT> open{};
#pragma GCC unroll 6
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        open[order] = cubes & ~(opaqueCovers.covered[order] & opaque);
    }
    if (seeThroughCubes != 0) {
#pragma GCC unroll 6
        for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
            open[order] &= ~(seeThroughCovers.covered[order] & seeThroughCubes);
        }
    }
    // A bare floor shows only the tops of its row.
    if (mImproveFloor && worldY == 0) {
        for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
            open[order] = FACE_BITS[order] == CC::FACE_TOP ? open[order] : 0;
        }
    }
    FileShown<0>(open[0], y, z);
    FileShown<1>(open[1], y, z);
    FileShown<2>(open[2], y, z);
    FileShown<3>(open[3], y, z);
    FileShown<4>(open[4], y, z);
    FileShown<5>(open[5], y, z);
    return open[0] | open[1] | open[2] | open[3] | open[4] | open[5];
}

template <int32_t ORDER>
inline void PlaneFaces::FileShown(uint32_t open, int32_t y, int32_t z) {
    if (open == 0) {
        return;
    }
    constexpr int32_t NORMAL = NORMAL_OF_ORDER[ORDER];
    if constexpr (NORMAL != 0) {
        // Across y or z the faces lie in one row of one plane.
        const int32_t plane = NORMAL == 1 ? y : z;
        const int32_t row = NORMAL == 2 ? y : z;
        mPlanesShown[ORDER] |= 1u << plane;
        mRowsShown[ORDER][plane] |= 1u << row;
        mShown[RowIndex(ORDER, plane, row)] |= open;
    } else {
        // Across x each face lies in the plane of its x, in the row of the cell's z, at its y.
        for (uint32_t left = open; left != 0; left &= left - 1) {
            const auto x = static_cast<int32_t>(std::countr_zero(left));
            mRowsShown[ORDER][x] |= 1u << z;
            mShown[RowIndex(ORDER, x, z)] |= 1u << y;
        }
        mPlanesShown[ORDER] |= open;
    }
}

}  // namespace tl::chunkgeometry
