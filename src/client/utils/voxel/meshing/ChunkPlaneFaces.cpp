#include "client/utils/voxel/meshing/ChunkPlaneFaces.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/utils/voxel/VoxelFaceDefinition.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/utils/voxel/meshing/ChunkFaceEmitter.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl::chunkgeometry {

namespace {

constexpr int32_t FACE_CORNERS = 4;
// A look's fields from its lowest bit: the tile code, the corners' levels, the shadow bit and the colour, whole.
constexpr int32_t LOOK_LEVELS_SHIFT = CellInfo::PLAIN_TILE_BITS;
constexpr int32_t LOOK_SHADOW_SHIFT = LOOK_LEVELS_SHIFT + FACE_CORNERS * OcclusionGather::LEVEL_BITS;
constexpr int32_t LOOK_COLOR_SHIFT = 32;
static_assert(LOOK_SHADOW_SHIFT < LOOK_COLOR_SHIFT, "a look keeps the colour's 32 bits above its other fields");
constexpr PlaneFaces::Look LOOK_TILE_MASK = (PlaneFaces::Look{1} << CellInfo::PLAIN_TILE_BITS) - 1;
constexpr PlaneFaces::Look LOOK_LEVELS_MASK = 0xFF;

/// Copies `COUNT` reals, four at a time where the processor can: a copy of this size otherwise becomes a string
/// instruction, slow to start.
template <int32_t COUNT>
void CopyFloats(const float* from, float* to) {
    int32_t k = 0;
#if defined(__SSE2__)
#pragma GCC unroll 32
    for (; k + 4 <= COUNT; k += 4) {
        _mm_storeu_ps(to + k, _mm_loadu_ps(from + k));
    }
#endif
    for (; k < COUNT; ++k) {
        to[k] = from[k];
    }
}

/// Eight reals and four, each moved as one in code compiled for a processor with AVX's wide moves; read and written
/// where a real may lie.
using EightFloats = float __attribute__((vector_size(8 * sizeof(float)), aligned(alignof(float))));
using FourFloats = float __attribute__((vector_size(4 * sizeof(float)), aligned(alignof(float))));

/// `CopyFloats` eight at a time, then four, for code compiled for AVX's wide moves: in code for any other processor of
/// its kind the compiler moves the eight through memory.
template <int32_t COUNT>
[[gnu::always_inline]] inline void CopyFloatsWide(const float* from, float* to) {
    int32_t k = 0;
#pragma GCC unroll 16
    for (; k + 8 <= COUNT; k += 8) {
        *reinterpret_cast<EightFloats*>(to + k) = *reinterpret_cast<const EightFloats*>(from + k);
    }
    for (; k + 4 <= COUNT; k += 4) {
        *reinterpret_cast<FourFloats*>(to + k) = *reinterpret_cast<const FourFloats*>(from + k);
    }
    for (; k < COUNT; ++k) {
        to[k] = from[k];
    }
}

/// The shades of a face's four corners and whether it is cut along the diagonal from corner one to four, as the
/// cell-by-cell emitter finds them for an unturned face.
struct CornerShades {
    std::array<double, FACE_CORNERS> w{1, 1, 1, 1};
    bool diagonal = false;
};

constexpr int32_t LevelOf(uint32_t levels, int32_t corner) {
    return static_cast<int32_t>(levels >> (corner * OcclusionGather::LEVEL_BITS)) & OcclusionGather::LEVEL_MASK;
}

/// The light of a face before its corners' occlusion: by the way it looks, and dimmed in the height map's shadow.
double LightOf(const FaceEmitter& emitter, int32_t order, bool shadow) {
    double light = shadow ? TOP_SHADOW_LIGHT : 1;
    light *= emitter.faceLight[FACE_BITS[order]];
    return light;
}

CornerShades CornerShadesOf(const FaceEmitter& emitter, int32_t order, uint32_t levels, bool shadow) {
    const double light = LightOf(emitter, order, shadow);
    CornerShades shades;
    for (int32_t k = 0; k < FACE_CORNERS; ++k) {
        shades.w[k] = emitter.occlusionCases[LevelOf(levels, k)] * light;
    }
    shades.diagonal = LevelOf(levels, 0) + LevelOf(levels, 3) > LevelOf(levels, 1) + LevelOf(levels, 2);
    return shades;
}

/// Per corners' packed levels, whether a face is cut along the diagonal from corner one to four, as
/// `CornerShadesOf` finds it.
constexpr std::array<uint8_t, 256> MakeCutsOnDiagonal() {
    std::array<uint8_t, 256> table{};
    for (uint32_t levels = 0; levels < 256; ++levels) {
        table[levels] = LevelOf(levels, 0) + LevelOf(levels, 3) > LevelOf(levels, 1) + LevelOf(levels, 2) ? 1 : 0;
    }
    return table;
}
constexpr std::array<uint8_t, 256> CUT_ON_DIAGONAL = MakeCutsOnDiagonal();
static_assert(CUT_ON_DIAGONAL.size() == LOOK_LEVELS_MASK + 1, "a cut for every look's packed levels");

// Along which of the plane's axes a face's shade stays, so that it may join: a bit for the first, one for the second.
constexpr uint32_t STAYS_FIRST = 1;
constexpr uint32_t STAYS_SECOND = 2;
constexpr uint32_t STAYS_BOTH = STAYS_FIRST | STAYS_SECOND;

/// Along which axes the shades `shades` stay (`STAYS_FIRST`, `STAYS_SECOND`), where corners one and two lie apart
/// along the plane's first axis when `firstIsOneToTwo`. A face whose shade changes both ways joins nothing; the
/// shades are compared as the cell-by-cell emitter compares them, then as the joiner's records hold them.
template <typename Shade>
constexpr uint32_t StaysOf(const std::array<Shade, FACE_CORNERS>& w, bool firstIsOneToTwo) {
    if (!((w[0] == w[1] && w[2] == w[3]) || (w[0] == w[2] && w[1] == w[3]))) {
        return 0;
    }
    const std::array<float, FACE_CORNERS> s = {static_cast<float>(w[0]), static_cast<float>(w[1]),
                                               static_cast<float>(w[2]), static_cast<float>(w[3])};
    const bool litAlike = s[0] == s[1] && s[0] == s[2] && s[0] == s[3];
    const bool alongOneToTwo = litAlike || (s[0] == s[1] && s[2] == s[3]);
    const bool alongOneToThree = litAlike || (s[0] == s[2] && s[1] == s[3]);
    const bool first = firstIsOneToTwo ? alongOneToTwo : alongOneToThree;
    const bool second = firstIsOneToTwo ? alongOneToThree : alongOneToTwo;
    return (first ? STAYS_FIRST : 0) | (second ? STAYS_SECOND : 0);
}

uint32_t StaysOf(const CornerShades& shades, bool firstIsOneToTwo) {
    return StaysOf(shades.w, firstIsOneToTwo);
}

/// `StaysOf` by the corners' packed levels alone, for when each level gives every face a shade of its own.
constexpr std::array<std::array<uint8_t, 256>, 2> MakeStaysByLevels() {
    std::array<std::array<uint8_t, 256>, 2> table{};
    for (uint32_t levels = 0; levels < 256; ++levels) {
        std::array<int32_t, FACE_CORNERS> level{};
        for (int32_t k = 0; k < FACE_CORNERS; ++k) {
            level[k] = static_cast<int32_t>(levels >> (k * OcclusionGather::LEVEL_BITS)) & OcclusionGather::LEVEL_MASK;
        }
        for (int32_t firstIsOneToTwo = 0; firstIsOneToTwo < 2; ++firstIsOneToTwo) {
            table[firstIsOneToTwo][levels] = static_cast<uint8_t>(StaysOf(level, firstIsOneToTwo != 0));
        }
    }
    return table;
}
constexpr std::array<std::array<uint8_t, 256>, 2> STAYS_BY_LEVELS = MakeStaysByLevels();

/// Whether, under every light a face of a build can take, two corners are shaded alike only at one level, in double
/// and in single precision: then the levels alone tell along which axes a face's shade stays.
bool LevelsDecideShades(const FaceEmitter& emitter) {
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        for (const bool shadow : {false, true}) {
            const double light = LightOf(emitter, order, shadow);
            for (int32_t one = 0; one <= OcclusionGather::LEVEL_MASK; ++one) {
                for (int32_t other = one + 1; other <= OcclusionGather::LEVEL_MASK; ++other) {
                    const double a = emitter.occlusionCases[one] * light;
                    const double b = emitter.occlusionCases[other] * light;
                    if (a == b || static_cast<float>(a) == static_cast<float>(b)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

/// The neighbours that shade a face's corners in every face of a cube: four sides and four diagonals.
constexpr int32_t USUAL_NEIGHBOURS = 8;

/// The cells of a row whose shading patterns `RowPatterns` finds at once.
constexpr int32_t PATTERN_ROW = 16;

/// The padded offsets of the eight neighbours that shade the corners of a face of face order `order` of a chunk of
/// `PATTERN_ROW` cells an edge, lowest first (`OcclusionGather::sortedDeltas`): the cells round the one the face
/// looks at, in the plane beyond the face.
constexpr std::array<int32_t, USUAL_NEIGHBOURS> UsualNeighbourOffsets(int32_t order) {
    constexpr int32_t PADDED = PATTERN_ROW + 2;
    constexpr int32_t STEPS[3] = {1, PADDED, PADDED * PADDED};
    const int32_t normal = PlaneFaces::NORMAL_OF_ORDER[order];
    const int32_t beyond = PlaneFaces::POSITIVE_OF_ORDER[order] ? STEPS[normal] : -STEPS[normal];
    const int32_t first = STEPS[PlaneFaces::PLANE_AXES[normal][0]];
    const int32_t second = STEPS[PlaneFaces::PLANE_AXES[normal][1]];
    std::array<int32_t, USUAL_NEIGHBOURS> offsets{};
    int32_t count = 0;
    for (int32_t j = -1; j <= 1; ++j) {
        for (int32_t i = -1; i <= 1; ++i) {
            if (i != 0 || j != 0) {
                offsets[count++] = beyond + i * first + j * second;
            }
        }
    }
    // Lowest first, as the gathers sort theirs.
    for (int32_t k = 1; k < USUAL_NEIGHBOURS; ++k) {
        for (int32_t at = k; at > 0 && offsets[at - 1] > offsets[at]; --at) {
            std::swap(offsets[at - 1], offsets[at]);
        }
    }
    return offsets;
}

/// `UsualNeighbourOffsets` of every face order, found when compiled.
constexpr std::array<std::array<int32_t, USUAL_NEIGHBOURS>, FACE_ORDER_COUNT> USUAL_NEIGHBOUR_OFFSETS = {
    UsualNeighbourOffsets(0), UsualNeighbourOffsets(1), UsualNeighbourOffsets(2),
    UsualNeighbourOffsets(3), UsualNeighbourOffsets(4), UsualNeighbourOffsets(5)};

/// Whether the shading patterns of a plane's row of `size` cells, one face of each, are found a row at once: a row
/// along x of a chunk of `PATTERN_ROW` cells an edge, whose faces are shaded by eight neighbours.
bool FindsRowPatterns(bool alongX, int32_t size, int32_t neighbours) {
#if defined(__SSE2__)
    return alongX && size == PATTERN_ROW && neighbours == USUAL_NEIGHBOURS;
#else
    return false;
#endif
}

/// The shading patterns of the faces of `PATTERN_ROW` cells along x whose first cell's covers lie at `first`: per
/// cell, bit k is the cover of its neighbour `deltas[k]` away (`OcclusionGather`), as `LevelsOfNeighbours` reads
/// them one cell at a time. A cover is 0 or 1, so a neighbour's byte shifted by k keeps to its own byte.
void RowPatterns(const uint8_t* first, const int32_t* deltas, std::array<uint8_t, PATTERN_ROW>& patterns) {
#if defined(__SSE2__)
    const auto covers = [first, deltas](int32_t k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + deltas[k]));
    };
    // From the last neighbour's bit down, each step doubling what it holds and adding the next: byte additions,
    // where shifts of the words went through the stack, vector by vector.
    __m128i pattern = covers(7);
#pragma GCC unroll 7
    for (int32_t k = 6; k >= 0; --k) {
        pattern = _mm_add_epi8(_mm_add_epi8(pattern, pattern), covers(k));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(patterns.data()), pattern);
#else
    (void)first;
    (void)deltas;
    patterns.fill(0);
#endif
}

/// Along which axes the faces of a row of `PATTERN_ROW` cells stay shaded alike, a byte a face by its place
/// (`STAYS_FIRST`, `STAYS_SECOND`, 0 where no face is), gathered into a bit a face for each axis at once: or'ed a face
/// at a time, each took a shift and a mask for each axis, with the two words held across the faces' look-ups.
struct RowStays {
    std::array<uint8_t, PATTERN_ROW> bytes{};

    void Gather(uint32_t& first, uint32_t& second) const {
#if defined(__SSE2__)
        // A byte's bit k moved to its top by a shift of its 16-bit lane: the bits below it stay within the byte.
        const __m128i stays = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
        first = static_cast<uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(stays, 7)));
        second = static_cast<uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(stays, 6)));
#else
        first = 0;
        second = 0;
        for (int32_t at = 0; at < PATTERN_ROW; ++at) {
            first |= static_cast<uint32_t>(bytes[at] & STAYS_FIRST) << at;
            second |= static_cast<uint32_t>((bytes[at] & STAYS_SECOND) >> 1) << at;
        }
#endif
    }
};

}  // namespace

void PlaneFaces::Begin(const FaceEmitter& emitter) {
    mEmitter = &emitter;
    mWorldGridY = emitter.context.chunk.pWorldGridY;
    mImproveFloor = emitter.improveFloor;
    const int32_t size = emitter.pad.size;
    if (mSize != size) {
        mSize = size;
        const size_t rows = static_cast<size_t>(FACE_ORDER_COUNT) * size * size;
        mShown.assign(rows, 0);
    } else {
        ForgetPlanesShown();
    }
    mPlanesShown.fill(0);
    for (std::array<uint32_t, MAX_CHUNK_SIZE>& rows : mRowsShown) {
        rows.fill(0);
    }
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        const VoxelFaceDefinition* face = emitter.templates.faces[CC::VOXEL_SHAPE_TYPE_CUBE][0][order];
        const int32_t first = PLANE_AXES[NORMAL_OF_ORDER[order]][0];
        const auto along = [first](const Vec3& point) {
            return first == 0 ? point.x : first == 1 ? point.y : point.z;
        };
        mOneToTwoAlongFirst[order] = face && along(face->pVertexOne) != along(face->pVertexTwo);
    }
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        const OcclusionGather& gather = emitter.pad.occlusionGathers[FACE_BITS[order]];
        mUsualNeighbours[order] = size == PATTERN_ROW && gather.count == USUAL_NEIGHBOURS &&
                                  gather.sortedDeltas == USUAL_NEIGHBOUR_OFFSETS[order];
    }
    // What writing a face that joins nothing reads, held here rather than reached through the build's tables.
    mShadedTiles = emitter.context.covers.shaded.data();
    mGridSize = emitter.gridSize;
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        const VoxelFaceDefinition* face = emitter.templates.faces[CC::VOXEL_SHAPE_TYPE_CUBE][0][order];
        if (!face) {
            continue;
        }
        const Vec3* points[FACE_CORNERS] = {&face->pVertexOne, &face->pVertexTwo, &face->pVertexThree,
                                            &face->pVertexFour};
        for (int32_t k = 0; k < FACE_CORNERS; ++k) {
            mCornerOffsets[order][k] = {points[k]->x, points[k]->y, points[k]->z};
        }
    }
    PlaceCorners(emitter);
    ShadeFaces(emitter);
    // The faces' looks of the last build may have changed with the catalogue: each is found again when first written.
    if (mFaceLookSlots.empty()) {
        mFaceLookSlots.resize(FACE_LOOK_SLOTS_AT_FIRST);
        mFaceLookSlotBits = std::countr_zero(static_cast<uint32_t>(FACE_LOOK_SLOTS_AT_FIRST));
    }
    mFaceLooksFound = 0;
    if (++mStamp == 0) {
        for (FaceLookSlot& slot : mFaceLookSlots) {
            slot.stamp = 0;
        }
        mStamp = 1;
    }
    for (std::array<RecentLook, 2>& recent : mRecentLooks) {
        recent[0].tileAndColor = ~Look{0};
        recent[1].tileAndColor = ~Look{0};
    }
}

void PlaneFaces::ForgetPlanesShown() {
    // The planes of a chunk of sixteen cells an edge are cleared by stores the compiler sizes: the library's fill
    // took a call a plane.
    const bool usualSize = mSize == PATTERN_ROW;
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        for (uint32_t planes = mPlanesShown[order]; planes != 0; planes &= planes - 1) {
            uint32_t* const rows = &mShown[RowIndex(order, std::countr_zero(planes), 0)];
            if (usualSize) {
                std::fill_n(rows, PATTERN_ROW, 0);
            } else {
                std::fill_n(rows, mSize, 0);
            }
        }
    }
}

void PlaneFaces::ShadeFaces(const FaceEmitter& emitter) {
    ShadingInputs inputs;
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        inputs.light[order] = emitter.faceLight[FACE_BITS[order]];
    }
    for (int32_t level = 0; level < OCCLUSION_LEVELS; ++level) {
        inputs.occlusion[level] = emitter.occlusionCases[level];
    }
    if (mShadedBy && mShadedBy->SameBits(inputs)) {
        return;
    }
    mShadedBy = inputs;
    mLevelsDecideShades = LevelsDecideShades(emitter);
    ShadeLevels shades{};
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        for (const bool shadow : {false, true}) {
            const double light = LightOf(emitter, order, shadow);
            for (int32_t level = 0; level < OCCLUSION_LEVELS; ++level) {
                shades[order][shadow ? 1 : 0][level] = static_cast<float>(emitter.occlusionCases[level] * light);
            }
        }
    }
    PairShades(shades);
}

/// The tiles that are shaded, the neighbours that shade the corners of a face of one way (`OcclusionGather`) with
/// the levels of their patterns, and along which axes a face's shade stays by its levels, where they decide it:
/// read once a plane, so that a face's look reads no table through the build's.
struct PlaneFaces::PlaneShading {
    const uint8_t* shaded;
    std::array<int32_t, OcclusionGather::MAX_NEIGHBORS> deltas;
    int32_t count;
    const uint8_t* levels;
    const uint8_t* sortedLevels;
    const uint8_t* staysByLevels;
    bool firstIsOneToTwo;

    PlaneShading(const PlaneFaces& planes, const OcclusionGather& gather, int32_t order)
        : shaded(planes.mShadedTiles), deltas(gather.deltas), count(gather.count), levels(gather.levels.data()),
          sortedLevels(gather.sortedLevels.data()),
          staysByLevels(planes.mLevelsDecideShades ? STAYS_BY_LEVELS[planes.mOneToTwoAlongFirst[order]].data()
                                                   : nullptr),
          firstIsOneToTwo(planes.mOneToTwoAlongFirst[order]) {}

    /// `OcclusionGather::LevelsAt`, from the neighbours held here.
    uint8_t LevelsAt(const uint8_t* around) const { return LevelsOfNeighbours(around, deltas.data(), count, levels); }
};

template <int32_t ORDER, bool BY_LEVELS, typename LevelsAt>
PlaneFaces::Look PlaneFaces::FaceLookAt(const PlaneShading& shading, int32_t tile, int32_t color,
                                        const LevelsAt& levelsAt, bool inShadow, uint32_t& stays) const {
    constexpr bool TOP = FACE_BITS[ORDER] == CC::FACE_TOP;
    uint32_t levels = 0;
    bool shadow = false;
    stays = STAYS_BOTH;
    if (shading.shaded[tile]) {
        levels = levelsAt();
        shadow = TOP && inShadow;
        stays = BY_LEVELS || shading.staysByLevels
                    ? shading.staysByLevels[levels]
                    : StaysOf(CornerShadesOf(*mEmitter, ORDER, levels, shadow), shading.firstIsOneToTwo);
    }
    return static_cast<Look>(tile) | (static_cast<Look>(levels) << LOOK_LEVELS_SHIFT) |
           (static_cast<Look>(shadow) << LOOK_SHADOW_SHIFT) |
           (static_cast<Look>(static_cast<uint32_t>(color)) << LOOK_COLOR_SHIFT);
}

template <int32_t ORDER>
void PlaneFaces::FilePlaneOf(int32_t plane) const {
    constexpr bool ALONG_X = NORMAL_OF_ORDER[ORDER] != 0;
    const PlaneShading shading(*this, mEmitter->pad.occlusionGathers[FACE_BITS[ORDER]], ORDER);
    if constexpr (ALONG_X) {
        if (FindsRowPatterns(ALONG_X, mSize, shading.count)) {
            const uint32_t* const shown = &mShown[RowIndex(ORDER, plane, 0)];
            const bool usual = mUsualNeighbours[ORDER] && shading.staysByLevels != nullptr;
            for (uint32_t rows = mRowsShown[ORDER][plane]; rows != 0; rows &= rows - 1) {
                const auto row = static_cast<int32_t>(std::countr_zero(rows));
                if (usual) {
                    FilePatternRow<ORDER, true>(shading, plane, row, shown[row]);
                } else {
                    FilePatternRow<ORDER, false>(shading, plane, row, shown[row]);
                }
            }
            return;
        }
    }
    if (mUsualNeighbours[ORDER] && shading.staysByLevels != nullptr) {
        FileFaceRows<ORDER, true>(shading, plane);
    } else {
        FileFaceRows<ORDER, false>(shading, plane);
    }
}

template <int32_t ORDER, bool USUAL>
void PlaneFaces::FileFaceRows(const PlaneShading& shading, int32_t plane) const {
    constexpr int32_t NORMAL = NORMAL_OF_ORDER[ORDER];
    constexpr bool TOP = FACE_BITS[ORDER] == CC::FACE_TOP;
    constexpr bool ALONG_X = NORMAL != 0;
    const FaceEmitter& emitter = *mEmitter;
    const PaddedChunk& pad = emitter.pad;
    const int32_t size = mSize;
    const int32_t* const tiles = pad.tiles.data();
    const int32_t* const colors = emitter.context.chunk.colors();
    const uint32_t* const seeThroughRows = pad.ownRowsSeeThrough.data();
    const std::array<const uint8_t*, 2> covers = {pad.coversOpaque.data(), pad.coversSeeThrough.data()};
    const int32_t* const heights = emitter.columnHeights;
    const uint32_t* const shown = &mShown[RowIndex(ORDER, plane, 0)];
    const uint8_t* const sortedLevels = shading.sortedLevels;
    for (uint32_t rows = mRowsShown[ORDER][plane]; rows != 0; rows &= rows - 1) {
        const auto row = static_cast<int32_t>(std::countr_zero(rows));
        // The cell of the row's face at 0 (`CellOf`), and the steps from one face's cell to the next along the row,
        // in the own cells and in the padded copy: across y or z the row is a row of cells along x, across x a
        // column along y.
        const std::array<int32_t, 3> cell = CellOf(ORDER, plane, row, 0);
        const int32_t first = (cell[2] * size + cell[1]) * size + cell[0];
        const int32_t paddedFirst = pad.PaddedIndex(cell[0], cell[1], cell[2]);
        const int32_t step = ALONG_X ? 1 : size;
        const int32_t paddedStep = ALONG_X ? 1 : pad.padded;
        const int32_t worldY = cell[1] + emitter.context.chunk.pWorldGridY;
        Look* const looks = mPlaneLooks.data() + row * size;
        uint32_t staysFirst = 0;
        uint32_t staysSecond = 0;
        for (uint32_t left = shown[row]; left != 0; left &= left - 1) {
            const auto at = static_cast<int32_t>(std::countr_zero(left));
            const int32_t index = first + at * step;
            // Whether the cell looks at its neighbours as a see-through block does, from its own row's bits.
            const uint32_t seeThroughRow =
                ALONG_X ? seeThroughRows[cell[2] * size + cell[1]] : seeThroughRows[cell[2] * size + at] >> plane;
            const bool seesThrough = ((ALONG_X ? seeThroughRow >> at : seeThroughRow) & 1u) != 0;
            // An open top has nothing above it that covers it.
            const bool inShadow = TOP && heights[at * size + cell[2]] > worldY;
            const uint8_t* const around = covers[seesThrough] + paddedFirst + at * paddedStep;
            const auto levelsAt = [&] {
                if constexpr (USUAL) {
                    // The usual neighbours' offsets are known here, so that a face reads them straight from its
                    // cell's covers, where the gather's offsets, read from the stack, took a quarter of its look.
                    const auto cover = [around](int32_t k) {
                        return static_cast<uint32_t>(around[USUAL_NEIGHBOUR_OFFSETS[ORDER][k]]) << k;
                    };
                    return sortedLevels[cover(0) | cover(1) | cover(2) | cover(3) | cover(4) | cover(5) | cover(6) |
                                        cover(7)];
                } else {
                    return shading.LevelsAt(around);
                }
            };
            uint32_t stays = 0;
            looks[at] = FaceLookAt<ORDER, USUAL>(shading, tiles[index], colors[index], levelsAt, inShadow, stays);
            const uint32_t bit = 1u << at;
            staysFirst |= (stays & STAYS_FIRST) != 0 ? bit : 0;
            staysSecond |= (stays & STAYS_SECOND) != 0 ? bit : 0;
        }
        mPlaneStays[0][row] = staysFirst;
        mPlaneStays[1][row] = staysSecond;
    }
}

template <int32_t ORDER, bool USUAL>
inline void PlaneFaces::FilePatternRow(const PlaneShading& shading, int32_t plane, int32_t row,
                                       uint32_t shownRow) const {
    constexpr bool TOP = FACE_BITS[ORDER] == CC::FACE_TOP;
    static_assert(NORMAL_OF_ORDER[ORDER] != 0, "a row of shading patterns runs along x");
    const FaceEmitter& emitter = *mEmitter;
    const PaddedChunk& pad = emitter.pad;
    const int32_t size = mSize;
    // The row is a row of cells along x, from its cell at 0.
    const std::array<int32_t, 3> cell = CellOf(ORDER, plane, row, 0);
    const int32_t first = (cell[2] * size + cell[1]) * size;
    const int32_t paddedFirst = pad.PaddedIndex(0, cell[1], cell[2]);
    // One pattern a face: a see-through cell looks at its neighbours' covers for see-through viewers, so its face
    // takes its pattern from those, found only when the row shows such a face.
    // The usual neighbours are read at offsets known here, in their offsets' order, and so are their levels.
    const int32_t* const deltas = USUAL ? USUAL_NEIGHBOUR_OFFSETS[ORDER].data() : shading.deltas.data();
    const uint8_t* const levelsOfPattern = USUAL ? shading.sortedLevels : shading.levels;
    std::array<uint8_t, PATTERN_ROW> patterns;
    RowPatterns(pad.coversOpaque.data() + paddedFirst, deltas, patterns);
    const uint32_t seeThrough = pad.ownRowsSeeThrough[cell[2] * size + cell[1]] & shownRow;
    if (seeThrough != 0) {
        std::array<uint8_t, PATTERN_ROW> seeThroughPatterns;
        RowPatterns(pad.coversSeeThrough.data() + paddedFirst, deltas, seeThroughPatterns);
        for (uint32_t left = seeThrough; left != 0; left &= left - 1) {
            const auto at = static_cast<int32_t>(std::countr_zero(left));
            patterns[at] = seeThroughPatterns[at];
        }
    }
    const int32_t* const rowTiles = pad.tiles.data() + first;
    const int32_t* const rowColors = emitter.context.chunk.colors() + first;
    // The height map by x then z: the row's columns, a chunk's edge apart.
    const int32_t* const rowHeights = emitter.columnHeights + cell[2];
    const int32_t worldY = cell[1] + emitter.context.chunk.pWorldGridY;
    Look* const looks = mPlaneLooks.data() + row * size;
    RowStays rowStays;
    static_assert(STAYS_FIRST == 1 && STAYS_SECOND == 2, "a face's stays are its two bits");
    for (uint32_t left = shownRow; left != 0; left &= left - 1) {
        const auto at = static_cast<int32_t>(std::countr_zero(left));
        // An open top has nothing above it that covers it.
        const bool inShadow = TOP && rowHeights[at * size] > worldY;
        const auto levelsAt = [&] {
            return levelsOfPattern[patterns[at]];
        };
        uint32_t stays = 0;
        looks[at] = FaceLookAt<ORDER, USUAL>(shading, rowTiles[at], rowColors[at], levelsAt, inShadow, stays);
        rowStays.bytes[at] = static_cast<uint8_t>(stays);
    }
    rowStays.Gather(mPlaneStays[0][row], mPlaneStays[1][row]);
}

JoinableFace PlaneFaces::FaceAt(int32_t order, int32_t plane, int32_t row, int32_t at) const {
    const FaceEmitter& emitter = *mEmitter;
    const Look look = FiledLookAt(row, at);
    const auto tile = static_cast<int32_t>(look & LOOK_TILE_MASK);
    const Block& block = *emitter.context.blocks[tile];
    const std::array<int32_t, 3> cell = CellOf(order, plane, row, at);
    JoinableFace face;
    face.block = &block;
    face.shape = emitter.templates.faces[CC::VOXEL_SHAPE_TYPE_CUBE][0][order];
    face.tile = TileOfFace(block, order).get();
    face.x = cell[0];
    face.y = cell[1];
    face.z = cell[2];
    face.ownFace = FACE_BITS[order];
    face.worldFace = FACE_BITS[order];
    face.faceGroup = emitter.templates.groups[CC::VOXEL_SHAPE_TYPE_CUBE][0][order];
    face.colorHex = static_cast<int32_t>(static_cast<uint32_t>(look >> LOOK_COLOR_SHIFT));
    face.uvMaxCorners = FACE_UV_MAX_CORNERS[order];
    if (block.BlockProperties & Block::BLOCK_PROPERTY_OCCLUSION) {
        const auto levels = static_cast<uint32_t>((look >> LOOK_LEVELS_SHIFT) & LOOK_LEVELS_MASK);
        const bool shadow = ((look >> LOOK_SHADOW_SHIFT) & 1u) != 0;
        const CornerShades shades = CornerShadesOf(emitter, order, levels, shadow);
        for (int32_t k = 0; k < FACE_CORNERS; ++k) {
            face.shades[k] = static_cast<float>(shades.w[k]);
        }
        face.diagonal = shades.diagonal;
    }
    return face;
}

void PlaneFaces::PlaceCorners(const FaceEmitter& emitter) {
    if (mPlacedTemplates == &emitter.templates && mPlacedGridSize == mGridSize && mPlacedSize == mSize) {
        return;
    }
    mPlacedTemplates = &emitter.templates;
    mPlacedGridSize = mGridSize;
    mPlacedSize = mSize;
    const double g = mGridSize;
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        for (int32_t axis = 0; axis < 3; ++axis) {
            for (int32_t cell = 0; cell < mSize; ++cell) {
                // From the cell's centre, as the cell-by-cell emitter places a template's corners.
                const double centre = (cell + 0.5) * g;
                for (int32_t k = 0; k < FACE_CORNERS; ++k) {
                    mCornerPlaces[order][axis][cell][k] = static_cast<float>(centre + mCornerOffsets[order][k][axis]);
                }
            }
        }
    }
}

void PlaneFaces::PairShades(const ShadeLevels& shades) {
    if (shades == mShades) {
        return;
    }
    mShades = shades;
    static_assert(2 * OcclusionGather::LEVEL_BITS == SHADE_PAIR_BITS);
    for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
        for (int32_t shadow = 0; shadow < 2; ++shadow) {
            const std::array<float, OCCLUSION_LEVELS>& shadeOfLevel = shades[order][shadow];
            for (uint32_t levels = 0; levels < SHADE_PAIRS; ++levels) {
                mShadePairs[order][shadow][levels] = {shadeOfLevel[LevelOf(levels, 0)],
                                                      shadeOfLevel[LevelOf(levels, 1)]};
            }
        }
    }
}

bool PlaneFaces::ShadesOf(int32_t order, Look look, std::array<float, 4>& shades) const {
    const auto levels = static_cast<uint32_t>((look >> LOOK_LEVELS_SHIFT) & LOOK_LEVELS_MASK);
    const std::array<ShadePair, SHADE_PAIRS>& pairs =
        mShadePairs[order][((look >> LOOK_SHADOW_SHIFT) & 1u) != 0 ? 1 : 0];
    const ShadePair& first = pairs[levels & (SHADE_PAIRS - 1)];
    const ShadePair& second = pairs[levels >> SHADE_PAIR_BITS];
    shades = {first[0], first[1], second[0], second[1]};
    return CUT_ON_DIAGONAL[levels] != 0;
}

template <int32_t ORDER>
void PlaneFaces::WriteFacesOfOrder(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const {
    const bool wide = ChunkMesh3D::WritesByWideMoves();
    if (mesh.unitFacesCarryMotion()) {
        if (wide) {
            WriteFacesWideOf<ORDER, true>(plane, rows, count, mesh);
        } else {
            WriteFacesOf<ORDER, true>(plane, rows, count, mesh);
        }
    } else if (wide) {
        WriteFacesWideOf<ORDER, false>(plane, rows, count, mesh);
    } else {
        WriteFacesOf<ORDER, false>(plane, rows, count, mesh);
    }
}

template <int32_t ORDER, bool MOTION>
void PlaneFaces::WriteFacesOf(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const {
    WriteFacesBody<ORDER, MOTION, false>(plane, rows, count, mesh);
}

#if defined(__x86_64__)
template <int32_t ORDER, bool MOTION>
[[gnu::target("avx")]] void PlaneFaces::WriteFacesWideOf(int32_t plane, const uint32_t* rows, int32_t count,
                                                         ChunkMesh3D& mesh) const {
    WriteFacesBody<ORDER, MOTION, true>(plane, rows, count, mesh);
}
#else
template <int32_t ORDER, bool MOTION>
void PlaneFaces::WriteFacesWideOf(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const {
    WriteFacesBody<ORDER, MOTION, false>(plane, rows, count, mesh);
}
#endif

template <int32_t ORDER, bool MOTION, bool WIDE>
void PlaneFaces::WriteFacesBody(int32_t plane, const uint32_t* rows, int32_t count, ChunkMesh3D& mesh) const {
    constexpr int32_t NORMAL = NORMAL_OF_ORDER[ORDER];
    constexpr int32_t FIRST = PLANE_AXES[NORMAL][0];
    constexpr int32_t SECOND = PLANE_AXES[NORMAL][1];
    constexpr int32_t MOTION_FLOATS = MOTION ? ChunkMesh3D::MOTION_FLOATS : 0;
    constexpr int32_t FLOATS = ChunkMesh3D::VERTEX_HEAD_FLOATS + MOTION_FLOATS + ChunkMesh3D::TILE_RECT_FLOATS;
    constexpr int32_t SHADE = ChunkMesh3D::VERTEX_HEAD_FLOATS - 1;
    const CornerPlaces& places = mCornerPlaces[ORDER][NORMAL][plane];
    const Look* looks = FiledLooks();
    // Every face of the plane faces one way, whatever its tile (`FaceLookOf`).
    const int32_t faceGroup = mEmitter->templates.groups[CC::VOXEL_SHAPE_TYPE_CUBE][0][ORDER];
    int32_t left = count;
    // Neighbouring faces mostly share their tile and colour, or take turns between two (a pattern of two colours):
    // the looks of the last two of the way serve again, in this plane and the next, each with the records of a face
    // of its look, whole but for the corners' places across the plane and their shades, which each face writes over
    // its copy. An empty entry matches no face: the mask clears some bits.
    constexpr Look TILE_AND_COLOR = LOOK_TILE_MASK | (Look{0xFFFFFFFF} << LOOK_COLOR_SHIFT);
    constexpr int32_t RECORD_FLOATS = FACE_CORNERS * FLOATS;
    static_assert(RECORD_FLOATS <= RECENT_RECORD_FLOATS);
    const auto recordsOf = [](const ChunkFaceLook& look, const std::array<float, 3>& color, float* out) {
        for (int32_t k = 0; k < FACE_CORNERS; ++k, out += FLOATS) {
            // The place is the face's own.
            const std::array<float, 3> corner{};
            // An unshaded face's corners keep the full light.
            float* rest = ChunkMesh3D::WriteVertexHead(out, corner, look.uvs[k], color, 1);
            if constexpr (MOTION) {
                std::memcpy(rest, look.motion.data(), sizeof(look.motion));
            }
            // A quad of one cell repeats no tile: its rectangle is 0.
            std::memset(rest + MOTION_FLOATS, 0, ChunkMesh3D::TILE_RECT_FLOATS * sizeof(float));
        }
    };
    std::array<RecentLook, 2>& recent = mRecentLooks[ORDER];
    // Every face of the plane lies at the plane's place along its normal: the looks' records take it once here, and
    // a look's records made for this plane take it as they are made.
    const auto placeAlongNormal = [&places](RecentLook& entry) {
#pragma GCC unroll 4
        for (int32_t k = 0; k < FACE_CORNERS; ++k) {
            entry.records[k * FLOATS + NORMAL] = places[k];
        }
    };
    placeAlongNormal(recent[0]);
    placeAlongNormal(recent[1]);
    // Held in locals while the faces are written: the faces' stores would have them read again from the members.
    int32_t newest = mNewestLooks[ORDER];
    RecentLook* current = &recent[newest];
    const uint8_t* const shadedTiles = mShadedTiles;
    const int32_t size = mSize;
    std::array<float, FACE_CORNERS> shades{};
    // The faces still to write: the bits of the row being written, which the runs of records take in turn, with the
    // row's looks and the corners' places along the plane's second axis.
    int32_t row = -1;
    uint32_t rowLeft = 0;
    const Look* rowLooks = looks;
    const CornerPlaces* alongSecond = nullptr;
    while (left > 0) {
        const ChunkUnitFaceRun run = mesh.ReserveUnitFaces(left);
        float* out = run.records;
        float* const end = out + run.faces * RECORD_FLOATS;
        // Each face's indices are written with its records, and whether its look may be cut out with them.
        ChunkUnitQuadIndices indices(run.firstVertex, run.indices);
        bool cutsOut = false;
        for (; out != end; out += RECORD_FLOATS) {
            if (rowLeft == 0) {
                do {
                    rowLeft = rows[++row];
                } while (rowLeft == 0);
                rowLooks = looks + row * size;
                alongSecond = &mCornerPlaces[ORDER][SECOND][row];
            }
            const auto at = static_cast<int32_t>(std::countr_zero(rowLeft));
            rowLeft &= rowLeft - 1;
            const Look look = rowLooks[at];
            const auto tile = static_cast<int32_t>(look & LOOK_TILE_MASK);
            const Look tileAndColor = look & TILE_AND_COLOR;
            if (tileAndColor != current->tileAndColor) {
                newest ^= 1;
                current = &recent[newest];
                if (tileAndColor != current->tileAndColor) {
                    const ChunkFaceLook& found = FaceLookOf(tile, ORDER);
                    const auto colorHex = static_cast<int32_t>(static_cast<uint32_t>(look >> LOOK_COLOR_SHIFT));
                    current->tileAndColor = tileAndColor;
                    current->look = &found;
                    current->cutsOut = found.cutsOut;
                    recordsOf(found, ChunkMesh3D::ColorOf(found, colorHex), current->records.data());
                    placeAlongNormal(*current);
                }
            }
            cutsOut = cutsOut || current->cutsOut;
            if constexpr (WIDE) {
                CopyFloatsWide<RECORD_FLOATS>(current->records.data(), out);
            } else {
                CopyFloats<RECORD_FLOATS>(current->records.data(), out);
            }
            const CornerPlaces& alongFirst = mCornerPlaces[ORDER][FIRST][at];
            // The corners' loops run for every face: unrolled, as the compiler leaves them otherwise.
#pragma GCC unroll 4
            for (int32_t k = 0; k < FACE_CORNERS; ++k) {
                out[k * FLOATS + FIRST] = alongFirst[k];
                out[k * FLOATS + SECOND] = (*alongSecond)[k];
            }
            bool diagonal = false;
            if (shadedTiles[tile] != 0) {
                diagonal = ShadesOf(ORDER, look, shades);
#pragma GCC unroll 4
                for (int32_t k = 0; k < FACE_CORNERS; ++k) {
                    out[k * FLOATS + SHADE] = shades[k];
                }
            }
            indices.Write(diagonal);
        }
        mesh.CommitUnitFaces(run, faceGroup, cutsOut);
        left -= run.faces;
    }
    mNewestLooks[ORDER] = newest;
}

const ChunkFaceLook& PlaneFaces::FaceLookOf(int32_t tile, int32_t order) const {
    // A free place is taken only while the table stays at most half full, so that a search soon meets one.
    if (2 * (mFaceLooksFound + 1) > mFaceLookSlots.size()) {
        GrowFaceLookSlots();
    }
    const uint32_t key = static_cast<uint32_t>(tile) * FACE_ORDER_COUNT + static_cast<uint32_t>(order);
    FaceLookSlot& slot = FaceLookSlotOf(key);
    if (slot.stamp != mStamp) {
        const FaceEmitter& emitter = *mEmitter;
        const Block& block = *emitter.context.blocks[tile];
        const VoxelTileConfig& config = *TileOfFace(block, order);
        const UvCorners& corners = FACE_UV_CORNERS[order];
        const double us[2] = {config.uvMinX, config.uvMaxX};
        const double vs[2] = {config.uvMinY, config.uvMaxY};
        ChunkUv uvs[FACE_CORNERS];
        for (int32_t k = 0; k < FACE_CORNERS; ++k) {
            uvs[k] = {us[corners.u[k]], vs[corners.v[k]]};
        }
        slot = {key, mStamp, mFaceLooksFound++};
        FaceLookNumbered(slot.look) = ChunkMesh3D::LookOfFace(
            FACE_BITS[order], emitter.templates.groups[CC::VOXEL_SHAPE_TYPE_CUBE][0][order], uvs, block);
    }
    return FaceLookNumbered(slot.look);
}

PlaneFaces::FaceLookSlot& PlaneFaces::FaceLookSlotOf(uint32_t key) const {
    constexpr uint32_t SPREAD = 0x9E3779B1u;
    const uint32_t mask = static_cast<uint32_t>(mFaceLookSlots.size()) - 1;
    for (uint32_t at = (key * SPREAD) >> (32 - mFaceLookSlotBits);; at = (at + 1) & mask) {
        FaceLookSlot& slot = mFaceLookSlots[at];
        if (slot.stamp != mStamp || slot.key == key) {
            return slot;
        }
    }
}

void PlaneFaces::GrowFaceLookSlots() const {
    std::vector<FaceLookSlot> kept(2 * mFaceLookSlots.size());
    kept.swap(mFaceLookSlots);
    ++mFaceLookSlotBits;
    for (const FaceLookSlot& slot : kept) {
        if (slot.stamp == mStamp) {
            FaceLookSlotOf(slot.key) = slot;
        }
    }
}

ChunkFaceLook& PlaneFaces::FaceLookNumbered(uint32_t look) const {
    const uint32_t page = look / FACE_LOOKS_A_PAGE;
    if (page == mFaceLookPages.size()) {
        mFaceLookPages.emplace_back(FACE_LOOKS_A_PAGE);
    }
    return mFaceLookPages[page][look % FACE_LOOKS_A_PAGE];
}

const FaceLatticeEdges& PlaneFaces::EdgesOf(int32_t order) const {
    return mEmitter->templates.edges[CC::VOXEL_SHAPE_TYPE_CUBE][0][order];
}

// The planes' filing and writing for each face order, which the joiner calls plane by plane.
template void PlaneFaces::FilePlaneOf<0>(int32_t) const;
template void PlaneFaces::FilePlaneOf<1>(int32_t) const;
template void PlaneFaces::FilePlaneOf<2>(int32_t) const;
template void PlaneFaces::FilePlaneOf<3>(int32_t) const;
template void PlaneFaces::FilePlaneOf<4>(int32_t) const;
template void PlaneFaces::FilePlaneOf<5>(int32_t) const;
template void PlaneFaces::WriteFacesOfOrder<0>(int32_t, const uint32_t*, int32_t, ChunkMesh3D&) const;
template void PlaneFaces::WriteFacesOfOrder<1>(int32_t, const uint32_t*, int32_t, ChunkMesh3D&) const;
template void PlaneFaces::WriteFacesOfOrder<2>(int32_t, const uint32_t*, int32_t, ChunkMesh3D&) const;
template void PlaneFaces::WriteFacesOfOrder<3>(int32_t, const uint32_t*, int32_t, ChunkMesh3D&) const;
template void PlaneFaces::WriteFacesOfOrder<4>(int32_t, const uint32_t*, int32_t, ChunkMesh3D&) const;
template void PlaneFaces::WriteFacesOfOrder<5>(int32_t, const uint32_t*, int32_t, ChunkMesh3D&) const;

}  // namespace tl::chunkgeometry
