#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "client/constants/ChunkConstants.h"
#include "client/utils/voxel/VoxelFaceDefinition.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/utils/voxel/meshing/ChunkBorderBands.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"
#include "client/utils/voxel/meshing/ChunkPlaneFaces.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl {

namespace {

using CC = ChunkConstants;

constexpr int32_t CORNERS = 4;
constexpr int32_t V_FLAGS_SHIFT = 4;
// How far from the lattice a corner may lie and still count as on it, in cells.
constexpr double ON_LATTICE = 1e-6;
// The edge of the chunks that the game builds, for which a plane's rows are moved by sized copies.
constexpr int32_t USUAL_SIZE = 16;

// A rectangle's points, every point of the lattice round its edge and a tip inside, go into one slice whole: the
// one being filled, or the next where they would take it past `MAX_SIZE` vertices, which they never fill alone.
constexpr int32_t MOST_FAN_POINTS = 4 * chunkgeometry::MAX_CHUNK_SIZE + 1;
static_assert(MOST_FAN_POINTS <= ChunkSurface3D::MAX_SIZE && ChunkSurface3D::MAX_SIZE <= 1 << 16);

// The axis that a direction faces along, by the world face's bit, and whether it faces the positive side.
struct Direction {
    int32_t index;
    int32_t normal;
    bool positive;
};

// By the bit's place in a world face (`ChunkConstants::FACE_LEFT` is bit 1 ... `FACE_BOTTOM` bit 6); a look-up
// rather than a branch, since the joiner asks it for every face that it tries.
constexpr Direction DIRECTIONS_BY_FACE_BIT[8] = {{5, 1, false}, {0, 0, false}, {1, 0, true},  {2, 2, false},
                                                 {3, 2, true},  {4, 1, true},  {5, 1, false}, {5, 1, false}};
static_assert(CC::FACE_LEFT == 1 << 1 && CC::FACE_RIGHT == 1 << 2 && CC::FACE_BACK == 1 << 3 &&
              CC::FACE_FRONT == 1 << 4 && CC::FACE_TOP == 1 << 5 && CC::FACE_BOTTOM == 1 << 6);

inline Direction DirectionOf(int32_t worldFace) {
    return DIRECTIONS_BY_FACE_BIT[std::countr_zero(static_cast<uint32_t>(worldFace)) & 7];
}

// The two axes of the plane across each normal axis, the faster one in the order of the cells first: rectangles
// grow along it, then along the other.
constexpr int32_t PLANE_AXES[3][2] = {{1, 2}, {0, 2}, {0, 1}};

double Along(const Vec3& point, int32_t axis) {
    return axis == 0 ? point.x : axis == 1 ? point.y : point.z;
}

const Vec3& TemplateCorner(const VoxelFaceDefinition& face, int32_t corner) {
    switch (corner) {
    case 0:
        return face.pVertexOne;
    case 1:
        return face.pVertexTwo;
    case 2:
        return face.pVertexThree;
    default:
        return face.pVertexFour;
    }
}

// `offset` over `extent` (more than 0), as the division gives it; the ends, where a rectangle's corners lie, without
// one, which a rectangle's vertices would otherwise wait on four times each.
double FractionOf(double offset, int32_t extent) {
    if (offset == 0) {
        return 0;
    }
    return offset == extent ? 1 : offset / extent;
}

// Whether a face's corners that lie apart along the plane's first (0) or second (1) axis share their shades.
bool ShadeStaysAlong(const JoinableFace& face, int32_t along) {
    const std::array<float, CORNERS>& shade = face.shades;
    if (shade[0] == shade[1] && shade[0] == shade[2] && shade[0] == shade[3]) {
        return true;
    }
    // Corners one and two lie apart along one of the plane's axes, as do three and four; one and three, and two and
    // four, along the other.
    const int32_t axis = PLANE_AXES[DirectionOf(face.worldFace).normal][along];
    const bool oneToTwoAlong = Along(face.shape->pVertexOne, axis) != Along(face.shape->pVertexTwo, axis);
    return oneToTwoAlong ? shade[0] == shade[1] && shade[2] == shade[3] : shade[0] == shade[2] && shade[1] == shade[3];
}

// Every field compared, joined without a branch: which faces look alike changes from cell to cell.
bool SameLook(const JoinableFace& a, const JoinableFace& b) {
    return (a.block == b.block) & (a.shape == b.shape) & (a.tile == b.tile) & (a.colorHex == b.colorHex) &
           (a.shades[0] == b.shades[0]) & (a.shades[1] == b.shades[1]) & (a.shades[2] == b.shades[2]) &
           (a.shades[3] == b.shades[3]) & (a.ownFace == b.ownFace);
}

}  // namespace

FaceLatticeEdges FaceLatticeEdges::Of(const VoxelFaceDefinition& face, double gridSize) {
    FaceLatticeEdges edges;
    constexpr int32_t RING[CORNERS] = {0, 1, 3, 2};
    bool on[CORNERS];
    for (int32_t k = 0; k < CORNERS; ++k) {
        const Vec3& offset = TemplateCorner(face, RING[k]);
        on[k] = true;
        for (int32_t axis = 0; axis < 3; ++axis) {
            // From the cell's centre to its low corner is half a cell.
            const double along = Along(offset, axis) / gridSize + 0.5;
            const double rounded = std::round(along);
            on[k] = on[k] && std::abs(along - rounded) <= ON_LATTICE;
            edges.corners[k][axis] = static_cast<int8_t>(rounded);
        }
    }
    for (int32_t k = 0; k < CORNERS; ++k) {
        const int32_t next = (k + 1) % CORNERS;
        const auto& from = edges.corners[k];
        const auto& to = edges.corners[next];
        const int32_t differing = (from[0] != to[0]) + (from[1] != to[1]) + (from[2] != to[2]);
        if (on[k] && on[next] && differing == 1) {
            edges.axes[k] = static_cast<int8_t>(from[0] != to[0] ? 0 : from[1] != to[1] ? 1 : 2);
        }
    }
    for (int32_t k = 0; k < CORNERS; ++k) {
        const int32_t before = (k + CORNERS - 1) % CORNERS;
        for (const int32_t edge : {before, k}) {
            if (edges.axes[edge] >= 0) {
                edges.cornerPins[k] |= static_cast<uint8_t>(1u << edges.axes[edge]);
            }
        }
    }
    return edges;
}

void ChunkQuadJoiner::Begin(int32_t size, double gridSize, const uint8_t* paddedBlocks, const ChunkBorderBands& bands) {
    if (mSize != size) {
        mSize = size;
        mLattice = size + 1;
        const auto cells = static_cast<size_t>(size) * size * size;
        for (std::vector<int32_t>& slots : mSlots) {
            slots.assign(cells, -1);
        }
        mPins.assign(static_cast<size_t>(mLattice) * mLattice * mLattice, 0);
        mPinnedHeights = 0;
        mStops.assign(static_cast<size_t>(3) * mLattice * 3 * 2, BorderStops{});
        mStopsStamps.assign(mStops.size(), 0);
    } else {
        ForgetPins();
    }
    if (++mStamp == 0) {
        std::fill(mStopsStamps.begin(), mStopsStamps.end(), 0);
        mEdgePinsStamps.fill(0);
        mStamp = 1;
    }
    mGridSize = gridSize;
    mInvGridSize = 1 / gridSize;
    mPaddedBlocks = paddedBlocks;
    mBands = &bands;
    mFaces.clear();
    mRects.clear();
    // The templates a frame was found from are the build's.
    mFrame = {};
    // A rectangle's edge round takes at most every point of the lattice on it: twice its two extents.
    const size_t ringPoints = static_cast<size_t>(4) * mSize;
    if (mRingIsCorner.size() < ringPoints) {
        mRingIsCorner.resize(ringPoints);
        // The ring's points and the fan's tip.
        mRingVertices.resize(ringPoints + 1);
        mRingUvs.resize(ringPoints + 1);
        mFanPoints.resize(ringPoints + 1);
        // A fan takes two of the ring's points a quad.
        mFanCorners.resize(ringPoints / 2 + 1);
        mFanShared.resize(ringPoints / 2 + 1);
    }
}

void ChunkQuadJoiner::Pin(int32_t x, int32_t y, int32_t z, const FaceLatticeEdges& edges) {
    const int32_t cell[3] = {x, y, z};
    uint8_t* pins = mPins.data() + LatticeIndex(cell);
    const int32_t lattice = mLattice;
    uint64_t heights = 0;
    // Unrolled: it runs for every face drawn as it is.
#pragma GCC unroll 4
    for (int32_t k = 0; k < CORNERS; ++k) {
        const std::array<int8_t, 3>& corner = edges.corners[k];
        pins[(corner[2] * lattice + corner[1]) * lattice + corner[0]] |= edges.cornerPins[k];
        heights |= uint64_t{1} << (y + corner[1]);
    }
    mPinnedHeights |= heights;
}

static_assert(chunkgeometry::MAX_CHUNK_SIZE + 1 <= 64, "a bit for each height of the lattice");

void ChunkQuadJoiner::ForgetPins() {
    if (mPinnedHeights == 0) {
        return;
    }
    // The lattice lies by z, then y, then x: each place along z holds the band as one run.
    const auto low = static_cast<size_t>(std::countr_zero(mPinnedHeights));
    const auto high = static_cast<size_t>(63 - std::countl_zero(mPinnedHeights));
    const auto lattice = static_cast<size_t>(mLattice);
    for (size_t z = 0; z < lattice; ++z) {
        std::memset(mPins.data() + (z * lattice + low) * lattice, 0, (high + 1 - low) * lattice);
    }
    mPinnedHeights = 0;
}

ChunkQuadJoiner::LatticeCorners ChunkQuadJoiner::LatticeCornersOf(const FaceLatticeEdges& edges) const {
    LatticeCorners corners;
    const int32_t lattice = mLattice;
    for (int32_t k = 0; k < CORNERS; ++k) {
        const std::array<int8_t, 3>& corner = edges.corners[k];
        corners.offsets[k] = (corner[2] * lattice + corner[1]) * lattice + corner[0];
        corners.pins[k] = edges.cornerPins[k];
    }
    return corners;
}

ChunkQuadJoiner::PlanePins ChunkQuadJoiner::PlanePinsOf(int32_t order, int32_t plane) {
    const std::array<int32_t, 3> first = chunkgeometry::PlaneFaces::CellOf(order, plane, 0, 0);
    const int32_t normal = chunkgeometry::PlaneFaces::NORMAL_OF_ORDER[order];
    const int32_t steps[3] = {1, mLattice, mLattice * mLattice};
    return {mPins.data() + LatticeIndex(first.data()), steps[PLANE_AXES[normal][0]], steps[PLANE_AXES[normal][1]],
            steps[normal]};
}

void ChunkQuadJoiner::PinCorners(uint8_t* point, const PlanePins& steps, const Rect& rect, uint8_t axes) {
    for (const int32_t alongFirst : {rect.low[0], rect.high[0]}) {
        for (const int32_t alongSecond : {rect.low[1], rect.high[1]}) {
            point[alongFirst * steps.alongStep + alongSecond * steps.rowStep] |= axes;
        }
    }
}

void ChunkQuadJoiner::Pin(uint8_t* point, const LatticeCorners& corners) {
    // Unrolled: it runs for every face drawn as it is.
#pragma GCC unroll 4
    for (int32_t k = 0; k < CORNERS; ++k) {
        point[corners.offsets[k]] |= corners.pins[k];
    }
}

void ChunkQuadJoiner::Add(const JoinableFace& face) {
    // Its rectangle's corners lie at the heights of the faces it takes.
    NotePinnedCells(uint64_t{1} << face.y);
    const int32_t cell[3] = {face.x, face.y, face.z};
    mSlots[DirectionOf(face.worldFace).index][CellIndex(cell)] = static_cast<int32_t>(mFaces.size());
    mFaces.push_back(face);
}

int32_t ChunkQuadJoiner::Match(int32_t face, const int32_t cell[3]) const {
    if (cell[0] >= mSize || cell[1] >= mSize || cell[2] >= mSize) {
        return -1;
    }
    const JoinableFace& seed = mFaces[face];
    const int32_t other = mSlots[DirectionOf(seed.worldFace).index][CellIndex(cell)];
    // A cell without a face is compared as the seed's own, and refused by its index.
    const int32_t compared = other < 0 ? face : other;
    const bool matches = (other >= 0) & (mJoined[compared] == 0) & SameLook(seed, mFaces[compared]);
    return matches ? other : -1;
}

ChunkQuadJoiner::Rect ChunkQuadJoiner::Grow(int32_t face) const {
    const JoinableFace& seed = mFaces[face];
    const Direction direction = DirectionOf(seed.worldFace);
    const int32_t a = PLANE_AXES[direction.normal][0];
    const int32_t b = PLANE_AXES[direction.normal][1];
    const int32_t start[3] = {seed.x, seed.y, seed.z};
    int32_t cell[3] = {start[0], start[1], start[2]};
    // The shade may only change across the way a face joins: the quad interpolates it between its own corners.
    const bool joinsAlongA = ShadeStaysAlong(seed, 0);
    const bool joinsAlongB = ShadeStaysAlong(seed, 1);
    int32_t width = 1;
    for (cell[a] = start[a] + 1; joinsAlongA && Match(face, cell) >= 0; ++cell[a]) {
        ++width;
    }
    int32_t height = 1;
    for (cell[b] = start[b] + 1; joinsAlongB; ++cell[b], ++height) {
        bool rowMatches = true;
        for (cell[a] = start[a]; cell[a] < start[a] + width && rowMatches; ++cell[a]) {
            rowMatches = Match(face, cell) >= 0;
        }
        if (!rowMatches) {
            break;
        }
    }
    return {face, {start[a], start[b]}, {start[a] + width, start[b] + height}};
}

ChunkQuadJoiner::Rect ChunkQuadJoiner::Run(int32_t face, int32_t along) const {
    const JoinableFace& seed = mFaces[face];
    const int32_t normal = DirectionOf(seed.worldFace).normal;
    const int32_t axis = PLANE_AXES[normal][along];
    int32_t cell[3] = {seed.x, seed.y, seed.z};
    const int32_t start = cell[axis];
    int32_t length = 1;
    for (cell[axis] = start + 1; ShadeStaysAlong(seed, along) && Match(face, cell) >= 0; ++cell[axis]) {
        ++length;
    }
    const int32_t first[3] = {seed.x, seed.y, seed.z};
    Rect run{face, {first[PLANE_AXES[normal][0]], first[PLANE_AXES[normal][1]]}, {}};
    run.high = {run.low[0] + 1, run.low[1] + 1};
    run.high[along] = start + length;
    return run;
}

ChunkQuadJoiner::Rect ChunkQuadJoiner::FitToBorders(Rect rect) const {
    const JoinableFace& seed = mFaces[rect.face];
    const Direction direction = DirectionOf(seed.worldFace);
    const int32_t cell[3] = {seed.x, seed.y, seed.z};
    const int32_t plane = cell[direction.normal] + (direction.positive ? 1 : 0);
    const int32_t face = rect.face;
    return FitToStops(rect, direction.normal, plane, [this, face](int32_t along) { return Run(face, along); });
}

template <typename RunAlong>
ChunkQuadJoiner::Rect ChunkQuadJoiner::FitToStops(Rect rect, int32_t normal, int32_t plane, const RunAlong& run) const {
    if (plane == 0 || plane == mSize) {
        return rect;
    }
    const int32_t axes[2] = {PLANE_AXES[normal][0], PLANE_AXES[normal][1]};
    bool fits = false;
    while (!fits) {
        fits = true;
        for (int32_t across = 0; across < 2 && fits; ++across) {
            const int32_t along = 1 - across;
            for (const bool high : {false, true}) {
                if ((high ? rect.high[across] : rect.low[across]) != (high ? mSize : 0) ||
                    EndsAtStops(StopsOf(normal, plane, axes[across], high), rect.low[along], rect.high[along])) {
                    continue;
                }
                // The rectangle's first face is its low corner: a row at its high end that it does not start in is
                // left out, and a row that it starts in gives way to the run of faces along the line.
                if (!high || rect.high[across] - 1 == rect.low[across]) {
                    return run(along);
                }
                rect.high[across] -= 1;
                fits = false;
                break;
            }
        }
    }
    return rect;
}

void ChunkQuadJoiner::JoinPlanes(const chunkgeometry::PlaneFaces& planes, ChunkMesh3D& mesh) {
    const auto joinPlanesOf = [&]<int32_t ORDER>() {
        for (uint32_t shown = planes.PlanesShown(ORDER); shown != 0; shown &= shown - 1) {
            JoinPlane<ORDER>(planes, static_cast<int32_t>(std::countr_zero(shown)), mesh);
        }
    };
    static_assert(chunkgeometry::FACE_ORDER_COUNT == 6);
    joinPlanesOf.template operator()<0>();
    joinPlanesOf.template operator()<1>();
    joinPlanesOf.template operator()<2>();
    joinPlanesOf.template operator()<3>();
    joinPlanesOf.template operator()<4>();
    joinPlanesOf.template operator()<5>();
}

// The faces' looks of the plane being joined, row by row, those whose shade stays along the plane's first axis and
// its second, a word a row, the chunk's edge of cells, the plane's normal and its place on the lattice.
struct ChunkQuadJoiner::PlaneRows {
    const chunkgeometry::PlaneFaces::Look* looks = nullptr;
    std::array<const uint32_t*, 2> stays{};
    int32_t size = 0;
    int32_t normal = 0;
    int32_t lattice = 0;
};

template <int32_t ORDER>
void ChunkQuadJoiner::JoinPlane(const chunkgeometry::PlaneFaces& planes, int32_t plane, ChunkMesh3D& mesh) {
    using Look = chunkgeometry::PlaneFaces::Look;
    // The plane's looks are found as it is joined, and its faces are written in the same pass.
    planes.FilePlaneOf<ORDER>(plane);
    // The faces of each row still open, which the rectangles take as they grow: the plane's rows, a chunk's edge of
    // them (a row that shows no face holds none). The rows past the edge are never read, and left as they are.
    std::array<uint32_t, chunkgeometry::MAX_CHUNK_SIZE> open;
    const uint32_t* shown = planes.ShownRowsOf(ORDER, plane);
    const uint32_t rowsShown = planes.RowsShown(ORDER, plane);
    // A chunk of sixteen cells an edge has its rows copied by moves the compiler sizes: the library's copy took a
    // call a plane.
    if (mSize == USUAL_SIZE) {
        std::copy_n(shown, USUAL_SIZE, open.begin());
    } else {
        std::copy_n(shown, mSize, open.begin());
    }
    NotePlanePins(ORDER, plane, shown, rowsShown);
    const PlaneRows planeRows{planes.FiledLooks(),
                              {planes.FiledStaysRows(0), planes.FiledStaysRows(1)},
                              mSize,
                              chunkgeometry::PlaneFaces::NORMAL_OF_ORDER[ORDER],
                              plane + (chunkgeometry::PlaneFaces::POSITIVE_OF_ORDER[ORDER] ? 1 : 0)};
    // Where a face of the plane that is drawn as it is pins the lattice, from its cell's low corner.
    const LatticeCorners corners = LatticeCornersOf(planes.EdgesOf(ORDER));
    // Found by steps from the plane's first point rather than from each face's cell, whose coordinates depend on
    // the plane's axes.
    const PlanePins planePins = PlanePinsOf(ORDER, plane);
    // A rectangle's corners pin the lattice in the plane its faces lie in, along both of the plane's axes, as it is
    // found: the steps are the plane's.
    uint8_t* const rectPins =
        planePins.first + (chunkgeometry::PlaneFaces::POSITIVE_OF_ORDER[ORDER] ? planePins.normalStep : 0);
    constexpr int32_t NORMAL = chunkgeometry::PlaneFaces::NORMAL_OF_ORDER[ORDER];
    constexpr auto RECT_PINS = static_cast<uint8_t>((1u << PLANE_AXES[NORMAL][0]) | (1u << PLANE_AXES[NORMAL][1]));
    // Read once: the pins are bytes, whose stores the compiler takes to reach the joiner's fields too.
    const int32_t size = mSize;
    // The faces that join nothing, a bit for each, written together once the plane is joined. Cleared whole, by
    // stores the compiler sizes, rather than by the library's fill of the chunk's edge of rows.
    std::array<uint32_t, chunkgeometry::MAX_CHUNK_SIZE> single{};
    int32_t singles = 0;
    for (uint32_t rows = rowsShown; rows != 0; rows &= rows - 1) {
        const auto row = static_cast<int32_t>(std::countr_zero(rows));
        const uint32_t staysFirst = planeRows.stays[0][row];
        const uint32_t staysSecond = planeRows.stays[1][row];
        const Look* rowLooks = planeRows.looks + row * size;
        uint8_t* const rowPins = planePins.first + row * planePins.rowStep;
        while (open[row] != 0) {
            // A face whose next face along neither axis is open and looks as it does, where its shade stays that
            // way, is drawn as it is, its corners pinned.
            const auto at = static_cast<int32_t>(std::countr_zero(open[row]));
            const uint32_t bit = 1u << at;
            const bool mayGrowFirst = (staysFirst & (open[row] >> 1) & bit) != 0 && rowLooks[at + 1] == rowLooks[at];
            const bool mayGrowSecond =
                row + 1 < size && (staysSecond & open[row + 1] & bit) != 0 && rowLooks[at + size] == rowLooks[at];
            if (!mayGrowFirst && !mayGrowSecond) {
                open[row] &= ~bit;
                single[row] |= bit;
                ++singles;
                Pin(rowPins + at * planePins.alongStep, corners);
                continue;
            }
            Rect rect = GrowRect(planeRows, open.data(), row, at);
            const uint32_t span = ((1u << (rect.high[0] - at)) - 1) << at;
            for (int32_t taken = row; taken < rect.high[1]; ++taken) {
                open[taken] &= ~span;
            }
            PinCorners(rectPins, planePins, rect, RECT_PINS);
            rect.face = static_cast<int32_t>(mFaces.size());
            mFaces.push_back(planes.FaceAt(ORDER, plane, row, at));
            mRects.push_back(rect);
        }
    }
    planes.WriteFacesOfOrder<ORDER>(plane, single.data(), singles, mesh);
}

void ChunkQuadJoiner::NotePlanePins(int32_t order, int32_t plane, const uint32_t* shown, uint32_t rowsShown) {
    // The plane's faces, drawn as they are or joined, pin it only where they lie.
    switch (chunkgeometry::PlaneFaces::NORMAL_OF_ORDER[order]) {
    case 1:
        mPinnedHeights |= uint64_t{1} << (plane + (chunkgeometry::PlaneFaces::POSITIVE_OF_ORDER[order] ? 1 : 0));
        return;
    case 2:
        // Its rows lie along y.
        NotePinnedCells(rowsShown);
        return;
    default: {
        // Its faces lie along y in each row.
        uint32_t heights = 0;
        for (uint32_t rows = rowsShown; rows != 0; rows &= rows - 1) {
            heights |= shown[std::countr_zero(rows)];
        }
        NotePinnedCells(heights);
    }
    }
}

ChunkQuadJoiner::Rect ChunkQuadJoiner::GrowRect(const PlaneRows& rows, const uint32_t* open, int32_t row,
                                                int32_t at) const {
    using Look = chunkgeometry::PlaneFaces::Look;
    const int32_t size = rows.size;
    const auto lookAt = [&rows, size](int32_t row, int32_t at) {
        return rows.looks[row * size + at];
    };
    const auto stays = [&rows](int32_t along, int32_t row, int32_t at) {
        return ((rows.stays[along][row] >> at) & 1u) != 0;
    };
    // Whether the `width` faces from `at` along row `row` are open and look as `look`.
    const auto rowMatches = [&](int32_t row, int32_t at, int32_t width, Look look) {
        const uint32_t span = ((1u << width) - 1) << at;
        if ((open[row] & span) != span) {
            return false;
        }
        for (int32_t k = 0; k < width; ++k) {
            if (lookAt(row, at + k) != look) {
                return false;
            }
        }
        return true;
    };
    // The row of faces from (at, row) along the plane's first axis (0) or its second (1).
    const auto run = [&](int32_t row, int32_t at, int32_t along) {
        const Look look = lookAt(row, at);
        Rect rect{0, {at, row}, {at + 1, row + 1}};
        if (stays(along, row, at)) {
            while (rect.high[along] < size &&
                   (along == 0 ? rowMatches(row, rect.high[0], 1, look) : rowMatches(rect.high[1], at, 1, look))) {
                ++rect.high[along];
            }
        }
        return rect;
    };
    Rect rect = run(row, at, 0);
    const Look look = lookAt(row, at);
    const int32_t width = rect.high[0] - at;
    if (stays(1, row, at)) {
        while (rect.high[1] < size && rowMatches(rect.high[1], at, width, look)) {
            ++rect.high[1];
        }
    }
    return FitToStops(rect, rows.normal, rows.lattice, [&](int32_t along) { return run(row, at, along); });
}

void ChunkQuadJoiner::Join(const Rect& rect) {
    const JoinableFace& seed = mFaces[rect.face];
    const Direction direction = DirectionOf(seed.worldFace);
    const int32_t a = PLANE_AXES[direction.normal][0];
    const int32_t b = PLANE_AXES[direction.normal][1];
    int32_t cell[3] = {seed.x, seed.y, seed.z};
    for (cell[b] = rect.low[1]; cell[b] < rect.high[1]; ++cell[b]) {
        for (cell[a] = rect.low[0]; cell[a] < rect.high[0]; ++cell[a]) {
            mJoined[mSlots[direction.index][CellIndex(cell)]] = 1;
        }
    }
    mRects.push_back(rect);
}

void ChunkQuadJoiner::PinRect(const Rect& rect) {
    const JoinableFace& face = mFaces[rect.face];
    const Direction direction = DirectionOf(face.worldFace);
    const int32_t a = PLANE_AXES[direction.normal][0];
    const int32_t b = PLANE_AXES[direction.normal][1];
    // The corners' places in the lattice, from the plane's and the steps along the plane's axes, rather than a
    // point stored coordinate by coordinate and read back whole for each corner.
    const auto strideOf = [this](int32_t axis) {
        return axis == 0 ? 1 : axis == 1 ? mLattice : mLattice * mLattice;
    };
    const int32_t cell[3] = {face.x, face.y, face.z};
    const int32_t plane = (cell[direction.normal] + (direction.positive ? 1 : 0)) * strideOf(direction.normal);
    const int32_t strideA = strideOf(a);
    const int32_t strideB = strideOf(b);
    const auto bits = static_cast<uint8_t>((1u << a) | (1u << b));
    uint8_t* const pins = mPins.data();
    for (const int32_t alongA : {rect.low[0], rect.high[0]}) {
        for (const int32_t alongB : {rect.low[1], rect.high[1]}) {
            pins[plane + alongA * strideA + alongB * strideB] |= bits;
        }
    }
}

uint32_t ChunkQuadJoiner::ChunkEdgePins(const int32_t point[3], int32_t axis) const {
    const int32_t first = (axis + 1) % 3;
    const int32_t second = (axis + 2) % 3;
    const size_t index =
        (static_cast<size_t>(axis) * 2 + (point[first] == mSize ? 1 : 0)) * 2 + (point[second] == mSize ? 1 : 0);
    if (mEdgePinsStamps[index] != mStamp) {
        mEdgePins[index] = FindChunkEdgePins(point[first], point[second], axis);
        mEdgePinsStamps[index] = mStamp;
    }
    return mEdgePins[index];
}

uint32_t ChunkQuadJoiner::FindChunkEdgePins(int32_t atFirst, int32_t atSecond, int32_t axis) const {
    const int32_t first = (axis + 1) % 3;
    const int32_t second = (axis + 2) % 3;
    const int32_t padded = mSize + 2;
    const int32_t stride[3] = {1, padded, padded * padded};
    // The blocks of the cells along the line on its four sides, a bit a cell along `axis`; only the cells beyond the
    // chunk's own can be a neighbour's.
    uint32_t blocks = 0;
    for (int32_t cellFirst = atFirst - 1; cellFirst <= atFirst; ++cellFirst) {
        for (int32_t cellSecond = atSecond - 1; cellSecond <= atSecond; ++cellSecond) {
            const bool own = cellFirst >= 0 && cellFirst < mSize && cellSecond >= 0 && cellSecond < mSize;
            if (own) {
                continue;
            }
            const uint8_t* cells =
                mPaddedBlocks + (cellFirst + 1) * stride[first] + (cellSecond + 1) * stride[second] + stride[axis];
            for (int32_t along = 0; along < mSize; ++along) {
                blocks |= static_cast<uint32_t>(cells[along * stride[axis]] != 0) << along;
            }
        }
    }
    // A point between two cells along the line is pinned by a block in either.
    return blocks | (blocks << 1);
}

uint32_t ChunkQuadJoiner::BorderPinsOf(const int32_t point[3], int32_t axis, int32_t normal) const {
    const auto OnBorder = [this](int32_t coordinate) {
        return coordinate == 0 || coordinate == mSize;
    };
    const int32_t across = 3 - normal - axis;
    const bool inSide = OnBorder(point[normal]);
    if (!inSide && !OnBorder(point[across])) {
        return 0;
    }
    // A line along a chunk's edge, where its sides meet, touches only faces in the sides.
    if (inSide && OnBorder(point[across])) {
        return ChunkEdgePins(point, axis);
    }
    // Any other border line is one of a plane inside the chunk, whose stops every face along the line takes.
    const BorderStops& line = inSide ? StopsOf(across, point[across], normal, point[normal] == mSize)
                                     : StopsOf(normal, point[normal], across, point[across] == mSize);
    return line.open ? 0 : line.stops;
}

const ChunkQuadJoiner::BorderStops& ChunkQuadJoiner::StopsOf(int32_t normal, int32_t plane, int32_t across,
                                                             bool high) const {
    const size_t index = ((static_cast<size_t>(normal) * mLattice + plane) * 3 + across) * 2 + (high ? 1 : 0);
    if (mStopsStamps[index] != mStamp) {
        mStops[index] = FindStops(normal, plane, across, high);
        mStopsStamps[index] = mStamp;
    }
    return mStops[index];
}

ChunkQuadJoiner::BandLine ChunkQuadJoiner::BandLineOf(int32_t normal, int32_t across, bool high) const {
    using Bands = ChunkBorderBands;
    const int32_t side = Bands::SideOf(across, high);
    // The band keeps its cells by the two axes along the side: the plane's normal and the line's own axis.
    const bool normalFirst = Bands::AxesAlong(across)[0] == normal;
    BandLine line;
    for (int32_t layer = 0; layer < Bands::LAYERS; ++layer) {
        line.layers[layer] = mBands->Layer(side, layer);
    }
    line.acrossStride = normalFirst ? mSize : 1;
    line.alongStride = normalFirst ? 1 : mSize;
    return line;
}

ChunkQuadJoiner::CellOnLine ChunkQuadJoiner::CellOnLineAt(const BandLine& line, int32_t plane, int32_t along) const {
    using Bands = ChunkBorderBands;
    using Kind = Bands::Kind;
    CellOnLine cell;
    for (int32_t acrossPlane = plane - 1; acrossPlane <= plane; ++acrossPlane) {
        const Kind low = Bands::KindOf(line.Key(Bands::LOW_FACE_LAYER, acrossPlane, along));
        const Kind high = Bands::KindOf(line.Key(Bands::HIGH_FACE_LAYER, acrossPlane, along));
        cell.joins = cell.joins && low == high && low != Kind::Other;
    }
    int32_t slot = 0;
    for (int32_t layer = Bands::LOW_FACE_LAYER; layer <= Bands::HIGH_FACE_LAYER; ++layer) {
        for (const bool up : {true, false}) {
            const uint64_t key = line.Key(layer, up ? plane - 1 : plane, along);
            const int32_t before = up ? plane : plane - 1;
            FaceOnLine& face = cell.faces[slot++];
            const Kind kind = Bands::KindOf(key);
            const bool seeThrough = kind == Kind::PlainSeeThrough;
            if ((kind != Kind::PlainOpaque && !seeThrough) ||
                Bands::Covers(line.Key(layer, before, along), seeThrough)) {
                continue;
            }
            face.look = Bands::LookOf(key);
#pragma GCC unroll 9
            for (int32_t shading = 0; shading < SHADING_CELLS; ++shading) {
                const uint64_t shader = line.Key(layer - 1 + shading / 3, before, along - 1 + shading % 3);
                face.shading |= static_cast<uint16_t>(Bands::Covers(shader, seeThrough) << shading);
            }
        }
    }
    return cell;
}

ChunkQuadJoiner::BorderStops ChunkQuadJoiner::FindStops(int32_t normal, int32_t plane, int32_t across,
                                                        bool high) const {
    if (!mBands->meets(ChunkBorderBands::SideOf(across, high))) {
        return {0, true};
    }
    // The line reads the cells of the band's rows on both sides of the plane.
    mBands->ReadRows(ChunkBorderBands::SideOf(across, high), normal, plane - 1, 2);
    const BandLine line = BandLineOf(normal, across, high);
    // A point is quiet when the faces on either side of it look alike, and so do those across the border, their
    // cells' looks and what shades them being the same, and the cells hold only faces that join: then both chunks'
    // faces are shaded alike at their ends along the line, too. The cells at the line's ends are shaded by cells of
    // chunks beyond the band as well, so the points one cell in are stops.
    const int32_t last = mSize - 1;
    uint32_t stops = (1u << 1) | (1u << last);
    if (mSize < 3) {
        return {stops, false};
    }
    CellOnLine previous = CellOnLineAt(line, plane, 1);
    for (int32_t along = 2; along < last; ++along) {
        const CellOnLine current = CellOnLineAt(line, plane, along);
        const bool quiet = previous.faces == current.faces && previous.joins && current.joins;
        stops |= static_cast<uint32_t>(!quiet) << along;
        previous = current;
    }
    return {stops, false};
}

bool ChunkQuadJoiner::EndsAtStops(const BorderStops& line, int32_t low, int32_t high) const {
    const auto IsStop = [&](int32_t point) {
        return point == 0 || point == mSize || ((line.stops >> point) & 1u) != 0;
    };
    return line.open || (IsStop(low) && IsStop(high));
}

void ChunkQuadJoiner::Finish(ChunkMesh3D& mesh, const chunkgeometry::PlaneFaces* planes) {
    const auto faces = static_cast<int32_t>(mFaces.size());
    mJoined.assign(mFaces.size(), 0);
    for (int32_t face = 0; face < faces; ++face) {
        if (!mJoined[face]) {
            Join(FitToBorders(Grow(face)));
        }
    }
    for (int32_t face = 0; face < faces; ++face) {
        const int32_t cell[3] = {mFaces[face].x, mFaces[face].y, mFaces[face].z};
        mSlots[DirectionOf(mFaces[face].worldFace).index][CellIndex(cell)] = -1;
    }
    // The rectangles of the faces added one by one; the planes' pin the lattice as they are found.
    for (const Rect& rect : mRects) {
        PinRect(rect);
    }
    if (planes) {
        JoinPlanes(*planes, mesh);
    }
    for (const Rect& rect : mRects) {
        Emit(rect, mesh);
    }
}

const ChunkQuadJoiner::RectFrame& ChunkQuadJoiner::FrameOf(const JoinableFace& face, int32_t normal) {
    RectFrame& frame = mFrame;
    if (frame.shape == face.shape && frame.normal == normal && frame.uvMaxCorners == face.uvMaxCorners) {
        return frame;
    }
    frame.shape = face.shape;
    frame.normal = normal;
    frame.uvMaxCorners = face.uvMaxCorners;
    const int32_t a = PLANE_AXES[normal][0];
    const int32_t b = PLANE_AXES[normal][1];
    const auto bitOf = [&face](int32_t shift, int32_t corner) {
        return ((face.uvMaxCorners >> (shift + corner)) & 1) != 0;
    };
    for (int32_t k = 0; k < CORNERS; ++k) {
        const Vec3& offset = TemplateCorner(*face.shape, k);
        frame.high[k] = {Along(offset, a) > 0, Along(offset, b) > 0};
    }
    // The tile's u runs along the plane axis between corner one and the corner that differs from it in u alone.
    frame.uAlong = 0;
    for (int32_t k = 1; k < CORNERS; ++k) {
        if (bitOf(0, k) != bitOf(0, 0) && bitOf(V_FLAGS_SHIFT, k) == bitOf(V_FLAGS_SHIFT, 0)) {
            frame.uAlong = frame.high[k][0] != frame.high[0][0] ? 0 : 1;
            break;
        }
    }
    // A corner at the tile's largest u or v lies as many tiles on as the rectangle has cells that way; each end of
    // the rectangle takes the last corner's there.
    const int32_t vAlong = 1 - frame.uAlong;
    frame.uFar = {false, false};
    frame.vFar = {false, false};
    for (int32_t k = 0; k < CORNERS; ++k) {
        frame.uFar[frame.high[k][frame.uAlong] ? 1 : 0] = bitOf(0, k);
        frame.vFar[frame.high[k][vAlong] ? 1 : 0] = bitOf(V_FLAGS_SHIFT, k);
    }
    // The sides round the edge in the order of corners one, two, four and three. Two corners of a side differ along
    // the axis it runs along alone.
    constexpr int32_t RING[CORNERS] = {0, 1, 3, 2};
    for (int32_t side = 0; side < CORNERS; ++side) {
        RectSide& rectSide = frame.sides[side];
        rectSide.fromCorner = RING[side];
        rectSide.toCorner = RING[(side + 1) % CORNERS];
        const std::array<bool, 2>& from = frame.high[rectSide.fromCorner];
        const std::array<bool, 2>& to = frame.high[rectSide.toCorner];
        const int32_t along = from[0] != to[0] ? 0 : 1;
        const int32_t fixed = 1 - along;
        rectSide.along = along;
        rectSide.up = to[along];
        rectSide.lower = std::min(rectSide.fromCorner, rectSide.toCorner);
        rectSide.upper = std::max(rectSide.fromCorner, rectSide.toCorner);
        rectSide.lowerAlongHigh = frame.high[rectSide.lower][along];
        rectSide.upperAlongHigh = frame.high[rectSide.upper][along];
        rectSide.acrossFixed = from[fixed] ? 1 : 0;
        const int32_t axis = along == 0 ? a : b;
        const int32_t stride = axis == 0 ? 1 : axis == 1 ? mLattice : mLattice * mLattice;
        rectSide.pinStep = rectSide.up ? stride : -stride;
    }
    return frame;
}

void ChunkQuadJoiner::Emit(const Rect& rect, ChunkMesh3D& mesh) {
    if (ChunkMesh3D::WritesByWideMoves()) {
        EmitWide(rect, mesh);
    } else {
        EmitNarrow(rect, mesh);
    }
}

void ChunkQuadJoiner::EmitNarrow(const Rect& rect, ChunkMesh3D& mesh) {
    EmitRectAcross(rect, mesh);
}

// With the joiner's calls it makes inlined as well (the border's pins and stops, the frame, the quads' writing), whose
// calls had the rectangle's reals saved and restored round them.
#if defined(__x86_64__)
[[gnu::target("avx"), gnu::flatten]]
#endif
void ChunkQuadJoiner::EmitWide(const Rect& rect, ChunkMesh3D& mesh) {
    EmitRectAcross(rect, mesh);
}

void ChunkQuadJoiner::EmitRectAcross(const Rect& rect, ChunkMesh3D& mesh) {
    switch (DirectionOf(mFaces[rect.face].worldFace).normal) {
    case 0:
        EmitRect<0>(rect, mesh);
        return;
    case 1:
        EmitRect<1>(rect, mesh);
        return;
    default:
        EmitRect<2>(rect, mesh);
    }
}

template <int32_t NORMAL>
void ChunkQuadJoiner::EmitRect(const Rect& rect, ChunkMesh3D& mesh) {
    const JoinableFace& face = mFaces[rect.face];
    const VoxelTileConfig& tile = *face.tile;
    const Direction direction = DirectionOf(face.worldFace);
    constexpr int32_t a = PLANE_AXES[NORMAL][0];
    constexpr int32_t b = PLANE_AXES[NORMAL][1];
    const int32_t extent[2] = {rect.high[0] - rect.low[0], rect.high[1] - rect.low[1]};
    // The faces of the cells under the rectangle, which its first quad counts as drawn.
    const int32_t cells = extent[0] * extent[1];
    const double g = mGridSize;
    const double plane = (direction.positive ? 1 : 0) + (NORMAL == 0 ? face.x : NORMAL == 1 ? face.y : face.z);
    const RectFrame& frame = FrameOf(face, NORMAL);
    const std::array<std::array<bool, 2>, CORNERS>& high = frame.high;

    // The corners in the lattice.
    std::array<std::array<int32_t, 3>, CORNERS> corner{};
#pragma GCC unroll 4
    for (int32_t k = 0; k < CORNERS; ++k) {
        corner[k][NORMAL] = static_cast<int32_t>(plane);
        corner[k][a] = high[k][0] ? rect.high[0] : rect.low[0];
        corner[k][b] = high[k][1] ? rect.high[1] : rect.low[1];
    }
    if (extent[0] == 1 && extent[1] == 1) {
        const auto bitOf = [&face](int32_t shift, int32_t corner) {
            return ((face.uvMaxCorners >> (shift + corner)) & 1) != 0;
        };
        ChunkVertex corners[CORNERS];
        ChunkUv uvs[CORNERS];
#pragma GCC unroll 4
        for (int32_t k = 0; k < CORNERS; ++k) {
            corners[k] = {corner[k][0] * g, corner[k][1] * g, corner[k][2] * g, face.shades[k]};
            uvs[k].u = bitOf(0, k) ? tile.uvMaxX : tile.uvMinX;
            uvs[k].v = bitOf(V_FLAGS_SHIFT, k) ? tile.uvMaxY : tile.uvMinY;
        }
        mesh.AddFace(face.x, face.y, face.z, face.ownFace, face.faceGroup, corners[0], corners[1], corners[2],
                     corners[3], uvs[0], uvs[1], uvs[2], uvs[3], face.colorHex, face.diagonal, *face.block);
        return;
    }

    const int32_t uAlong = frame.uAlong;
    const int32_t vAlong = 1 - uAlong;
    const int32_t axes[2] = {a, b};
    // Tiles from the rectangle's corner at each end of its u and v ranges.
    const double uAtLow = frame.uFar[0] ? extent[uAlong] : 0;
    const double uAtHigh = frame.uFar[1] ? extent[uAlong] : 0;
    const double vAtLow = frame.vFar[0] ? extent[vAlong] : 0;
    const double vAtHigh = frame.vFar[1] ? extent[vAlong] : 0;
    const double sizeU = tile.uvMaxX - tile.uvMinX;
    const double sizeV = tile.uvMaxY - tile.uvMinY;
    // The reals of the rectangle's places: in its plane, and at its low and high end along each of the plane's axes,
    // where its corners lie and its sides run; and the u and v of its corners at each end of their ranges, which the
    // spread below gives them (a tile's count from a corner plus a zero, or plus the other end's less its own, is
    // that end's count to the bit).
    const double planeReal = plane * g;
    const double endsA[2] = {rect.low[0] * g, rect.high[0] * g};
    const double endsB[2] = {rect.low[1] * g, rect.high[1] * g};
    const double uEnds[2] = {tile.uvMinX + uAtLow * sizeU, tile.uvMinX + uAtHigh * sizeU};
    const double vEnds[2] = {tile.uvMinY + vAtLow * sizeV, tile.uvMinY + vAtHigh * sizeV};
    // Corners lit alike light every point between them alike: the spread below would give the same single-precision
    // shade, a few units of the last place of a double apart.
    const std::array<float, CORNERS>& shades = face.shades;
    const bool litAlike = shades[0] == shades[1] && shades[0] == shades[2] && shades[0] == shades[3];
    // The vertex of a point `across` the rectangle (from 0 to 1 along each of the plane's axes) whose shade is
    // `shade`.
    const auto VertexOf = [&](const std::array<double, 3>& point, const double across[2], double shade,
                              ChunkVertex& vertex, ChunkUv& uv) {
        vertex = {point[0] * g, point[1] * g, point[2] * g, shade};
        uv.u = tile.uvMinX + (uAtLow + (uAtHigh - uAtLow) * across[uAlong]) * sizeU;
        uv.v = tile.uvMinY + (vAtLow + (vAtHigh - vAtLow) * across[vAlong]) * sizeV;
    };
    const auto VertexAt = [&](const std::array<double, 3>& point, ChunkVertex& vertex, ChunkUv& uv) {
        // How far across the rectangle the point lies along each of the plane's axes, from 0 to 1.
        const double across[2] = {FractionOf(point[axes[0]] - rect.low[0], extent[0]),
                                  FractionOf(point[axes[1]] - rect.low[1], extent[1])};
        // The shades of the rectangle's corners, spread over it as across each of its cells.
        double shade = shades[0];
        if (!litAlike) {
            shade = 0;
#pragma GCC unroll 4
            for (int32_t k = 0; k < CORNERS; ++k) {
                shade +=
                    shades[k] * (high[k][0] ? across[0] : 1 - across[0]) * (high[k][1] ? across[1] : 1 - across[1]);
            }
        }
        VertexOf(point, across, shade, vertex, uv);
    };

    // Each point round the edge, and the fan's tip after them, is kept as it is found: as a record's reals for a tile
    // with a size, whose quads are written from them, else as the doubles of a quad read by its corners' coordinates.
    const ChunkTileRect repeated{tile.uvMinX, tile.uvMinY, sizeU, sizeV};
    const bool sized = repeated.sizeU > 0 && repeated.sizeV > 0;
    ChunkFanPoint* const fanPoints = mFanPoints.data();
    const auto Keep = [&](int32_t index, const ChunkVertex& vertex, const ChunkUv& uv) {
        if (sized) {
            fanPoints[index] = {
                {static_cast<float>(vertex.x), static_cast<float>(vertex.y), static_cast<float>(vertex.z)},
                {static_cast<float>(uv.u), static_cast<float>(uv.v)},
                static_cast<float>(vertex.w)};
        } else {
            mRingVertices[index] = vertex;
            mRingUvs[index] = uv;
        }
    };

    // Round the edge in the order of corners one, two, four and three, taking on the pinned points between; whether
    // each is a corner is written through a plain pointer into the ring's room, made when the build began.
    uint8_t* const ringIsCorner = mRingIsCorner.data();
    int32_t ringSize = 0;
    const auto Take = [&](const std::array<double, 3>& position, const double across[2], double shade, bool isCorner) {
        ChunkVertex vertex;
        ChunkUv uv;
        VertexOf(position, across, shade, vertex, uv);
        Keep(ringSize, vertex, uv);
        ringIsCorner[ringSize++] = isCorner ? 1 : 0;
    };
    // A corner lies at an end of both of the plane's axes, and takes their reals: the spread of the shades leaves the
    // corner's own there, to the bit.
    const auto TakeCorner = [&](int32_t k) {
        double place[3];
        place[NORMAL] = planeReal;
        place[a] = endsA[high[k][0] ? 1 : 0];
        place[b] = endsB[high[k][1] ? 1 : 0];
        const ChunkVertex vertex{place[0], place[1], place[2], litAlike ? shades[0] : shades[k]};
        const ChunkUv uv{uEnds[high[k][uAlong] ? 1 : 0], vEnds[high[k][vAlong] ? 1 : 0]};
        Keep(ringSize, vertex, uv);
        ringIsCorner[ringSize++] = 1;
    };
    // The points between the corners of a side longer than a cell, where another face's corner marks the lattice or
    // the border that the side lies along pins it, found for the whole side at its first point that no mark takes.
    // Taken by value, as the ring's stores might reach the frame.
    // Made for the plane's axis the side runs along, which fixes the lattice's axis with the plane's normal.
    const auto TakePinnedPoints = [&]<int32_t ALONG>(const RectSide rectSide) __attribute__((always_inline)) {
        const std::array<int32_t, 3>& from = corner[rectSide.fromCorner];
        const std::array<int32_t, 3>& to = corner[rectSide.toCorner];
        constexpr int32_t along = ALONG;
        constexpr int32_t axis = ALONG == 0 ? a : b;
        const int32_t step = rectSide.up ? 1 : -1;
        // The side runs along one of the plane's axes at an end of the other, how far across the rectangle its
        // points lie along that other axis is 0 or 1, and the spread of the shades leaves only the side's two
        // corners, each as far as the point lies from the other: the other two terms are zeros, so that the sum is
        // the same to the bit.
        const int32_t lower = rectSide.lower;
        const int32_t upper = rectSide.upper;
        const bool lowerAlongHigh = rectSide.lowerAlongHigh;
        const bool upperAlongHigh = rectSide.upperAlongHigh;
        double across[2];
        across[1 - along] = rectSide.acrossFixed;
        const uint8_t* const pins = mPins.data();
        const int32_t pinStep = rectSide.pinStep;
        int32_t pinAt = LatticeIndex(from.data());
        uint32_t borderPins = 0;
        bool borderFound = false;
        std::array<int32_t, 3> point = from;
        for (point[axis] = from[axis] + step; point[axis] != to[axis]; point[axis] += step) {
            pinAt += pinStep;
            bool pinned = ((pins[pinAt] >> axis) & 1u) != 0;
            if (!pinned) {
                if (!borderFound) {
                    borderPins = BorderPinsOf(point.data(), axis, NORMAL);
                    borderFound = true;
                }
                pinned = ((borderPins >> point[axis]) & 1u) != 0;
            }
            if (!pinned) {
                continue;
            }
            const std::array<double, 3> position{static_cast<double>(point[0]), static_cast<double>(point[1]),
                                                 static_cast<double>(point[2])};
            const double f = FractionOf(position[axis] - rect.low[along], extent[along]);
            across[along] = f;
            double shade = shades[0];
            if (!litAlike) {
                shade = shades[lower] * (lowerAlongHigh ? f : 1 - f);
                shade += shades[upper] * (upperAlongHigh ? f : 1 - f);
            }
            Take(position, across, shade, false);
        }
    };
    for (int32_t side = 0; side < CORNERS; ++side) {
        const int32_t along = frame.sides[side].along;
        TakeCorner(frame.sides[side].fromCorner);
        if (extent[along] > 1) {
            if (along == 0) {
                TakePinnedPoints.template operator()<0>(frame.sides[side]);
            } else {
                TakePinnedPoints.template operator()<1>(frame.sides[side]);
            }
        }
    }
    if (ringSize == CORNERS) {
        // The ring holds corners one, two, four and three.
        mFanCorners[0] = {0, 1, 3, 2};
        WriteQuads(face, repeated, 1, CORNERS, nullptr, cells, mesh);
        return;
    }
    // The point after and before each on the ring, which closes on itself.
    const auto RingAt = [ringSize](int32_t index) {
        return index >= ringSize ? index - ringSize : index;
    };
    // The fan's tip: a corner whose two edges took on no point, so that none of its triangles is flat.
    int32_t tip = -1;
    for (int32_t index = 0; index < ringSize && tip < 0; ++index) {
        const bool before = ringIsCorner[index == 0 ? ringSize - 1 : index - 1] != 0;
        const bool after = ringIsCorner[RingAt(index + 1)] != 0;
        if (ringIsCorner[index] && before && after) {
            tip = index;
        }
    }
    // Else a point near its middle, round which every point of the edge makes a triangle, kept after the ring's.
    int32_t first = 1;
    int32_t last = ringSize - 1;
    int32_t tipPoint = tip;
    int32_t points = ringSize;
    if (tip < 0) {
        tip = 0;
        tipPoint = ringSize;
        points = ringSize + 1;
        first = 0;
        last = ringSize;
        // Half a cell off the lattice on both of the plane's axes, so that no edge of its fan runs along a line of
        // the lattice, where another face's edge might lie.
        std::array<double, 3> inside{static_cast<double>(corner[0][0]), static_cast<double>(corner[0][1]),
                                     static_cast<double>(corner[0][2])};
        inside[a] = rect.low[0] + extent[0] / 2 + 0.5;
        inside[b] = rect.low[1] + extent[1] / 2 + 0.5;
        ChunkVertex vertex;
        ChunkUv uv;
        VertexAt(inside, vertex, uv);
        Keep(tipPoint, vertex, uv);
    }
    // Triangles (tip, i, i + 1) round the ring from the tip, two to a quad: corners i, i + 1, the tip and i + 2.
    // Each quad after the first repeats the tip of the first and the point that the one before ended on; a fan
    // round the whole ring ends on the point it started from. Every point kept is a corner of one quad at least.
    int32_t quads = 0;
    for (int32_t step = first; step < last; step += 2, ++quads) {
        const int32_t end = step + 2 <= last ? RingAt(tip + step + 2) : tipPoint;
        mFanCorners[quads] = {RingAt(tip + step), RingAt(tip + step + 1), tipPoint, end};
    }
    if (sized) {
        WriteQuads(face, repeated, quads, points, nullptr, cells, mesh);
        return;
    }
    // Quads read by their corners' coordinates write their records quad by quad: the corners that repeat earlier
    // ones say so.
    const bool closesRing = ringSize == last;
    for (int32_t quad = 0, step = first; quad < quads; ++quad, step += 2) {
        ChunkSharedCorners& shared = mFanShared[quad];
        shared = {};
        if (quad > 0) {
            shared[0] = {1, 3};
            shared[2] = {quad, 2};
        }
        if (step + 2 > last) {
            shared[3] = {quad, 2};
        } else if (closesRing && step + 2 == last) {
            shared[3] = {quad, 0};
        }
    }
    WriteQuads(face, repeated, quads, points, mFanShared.data(), cells, mesh);
}

void ChunkQuadJoiner::WriteQuads(const JoinableFace& face, const ChunkTileRect& tile, int32_t quads, int32_t points,
                                 const ChunkSharedCorners* shared, int32_t cells, ChunkMesh3D& mesh) {
    // A tile with a size is read as its rectangle, whatever the corners' atlas coordinates: the points' records are
    // written once from their reals, and the quads share them.
    if (tile.sizeU > 0 && tile.sizeV > 0) {
        mesh.AddRepeatedQuads(face.ownFace, face.faceGroup, mFanPoints.data(), points, mFanCorners.data(), quads, tile,
                              face.colorHex, *face.block, cells);
        return;
    }
    for (int32_t quad = 0; quad < quads; ++quad) {
        const std::array<int32_t, CORNERS>& corner = mFanCorners[quad];
        const std::vector<ChunkVertex>& v = mRingVertices;
        const std::vector<ChunkUv>& uv = mRingUvs;
        mesh.AddRepeatedFace(face.ownFace, face.faceGroup, v[corner[0]], v[corner[1]], v[corner[2]], v[corner[3]],
                             uv[corner[0]], uv[corner[1]], uv[corner[2]], uv[corner[3]], tile, face.colorHex,
                             *face.block, quad == 0 ? cells : 0, shared ? &shared[quad] : nullptr);
    }
}

}  // namespace tl
