#include "ReferenceQuadJoiner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "ReferenceBorderBands.h"
#include "client/constants/ChunkConstants.h"
#include "client/utils/voxel/VoxelFaceDefinition.h"
#include "client/utils/voxel/VoxelTileConfig.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"

namespace tl::test {

namespace {

using CC = ChunkConstants;

constexpr int32_t CORNERS = 4;
constexpr int32_t V_FLAGS_SHIFT = 4;
// How far from the lattice a corner may lie and still count as on it, in cells.
constexpr double ON_LATTICE = 1e-6;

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

// Whether a face's corners that lie apart along the plane's first (0) or second (1) axis share their shades.
bool ShadeStaysAlong(const ReferenceJoinableFace& face, int32_t along) {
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

bool SameLook(const ReferenceJoinableFace& a, const ReferenceJoinableFace& b) {
    return a.block == b.block && a.shape == b.shape && a.tile == b.tile && a.colorHex == b.colorHex &&
           a.shades == b.shades && a.ownFace == b.ownFace;
}

// A point of a rectangle as its record holds it, in single precision.
ChunkFanPoint FanPointOf(const ChunkVertex& vertex, const ChunkUv& uv) {
    return {{static_cast<float>(vertex.x), static_cast<float>(vertex.y), static_cast<float>(vertex.z)},
            {static_cast<float>(uv.u), static_cast<float>(uv.v)},
            static_cast<float>(vertex.w)};
}

}  // namespace

ReferenceLatticeEdges ReferenceLatticeEdges::Of(const VoxelFaceDefinition& face, double gridSize) {
    ReferenceLatticeEdges edges;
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
    return edges;
}

void ReferenceQuadJoiner::Begin(int32_t size, double gridSize, const uint8_t* paddedBlocks,
                                const ReferenceBorderBands& bands) {
    if (mSize != size) {
        mSize = size;
        mLattice = size + 1;
        const auto cells = static_cast<size_t>(size) * size * size;
        for (std::vector<int32_t>& slots : mSlots) {
            slots.assign(cells, -1);
        }
        mPins.assign(static_cast<size_t>(mLattice) * mLattice * mLattice, 0);
        mStops.assign(static_cast<size_t>(3) * mLattice * 3 * 2, BorderStops{});
        mStopsStamps.assign(mStops.size(), 0);
    } else {
        std::memset(mPins.data(), 0, mPins.size());
    }
    if (++mStamp == 0) {
        std::fill(mStopsStamps.begin(), mStopsStamps.end(), 0);
        mStamp = 1;
    }
    mGridSize = gridSize;
    mInvGridSize = 1 / gridSize;
    mPaddedBlocks = paddedBlocks;
    mBands = &bands;
    mFaces.clear();
    mRects.clear();
}

void ReferenceQuadJoiner::Pin(int32_t x, int32_t y, int32_t z, const ReferenceLatticeEdges& edges) {
    const int32_t cell[3] = {x, y, z};
    // Everything is read before the first mark: a byte's store could otherwise be taken to change the edges.
    uint8_t* pins = mPins.data() + LatticeIndex(cell);
    const int32_t lattice = mLattice;
    int32_t offsets[CORNERS];
    uint8_t bits[CORNERS];
    for (int32_t k = 0; k < CORNERS; ++k) {
        const std::array<int8_t, 3>& corner = edges.corners[k];
        offsets[k] = (corner[2] * lattice + corner[1]) * lattice + corner[0];
        bits[k] = edges.axes[k] < 0 ? 0 : static_cast<uint8_t>(1u << edges.axes[k]);
    }
    for (int32_t k = 0; k < CORNERS; ++k) {
        pins[offsets[k]] |= bits[k];
        pins[offsets[(k + 1) % CORNERS]] |= bits[k];
    }
}

void ReferenceQuadJoiner::Add(const ReferenceJoinableFace& face) {
    const int32_t cell[3] = {face.x, face.y, face.z};
    mSlots[DirectionOf(face.worldFace).index][CellIndex(cell)] = static_cast<int32_t>(mFaces.size());
    mFaces.push_back(face);
}

int32_t ReferenceQuadJoiner::Match(int32_t face, const int32_t cell[3]) const {
    if (cell[0] >= mSize || cell[1] >= mSize || cell[2] >= mSize) {
        return -1;
    }
    const ReferenceJoinableFace& seed = mFaces[face];
    const int32_t other = mSlots[DirectionOf(seed.worldFace).index][CellIndex(cell)];
    if (other < 0 || mJoined[other] || !SameLook(seed, mFaces[other])) {
        return -1;
    }
    return other;
}

ReferenceQuadJoiner::Rect ReferenceQuadJoiner::Grow(int32_t face) const {
    const ReferenceJoinableFace& seed = mFaces[face];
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

ReferenceQuadJoiner::Rect ReferenceQuadJoiner::Run(int32_t face, int32_t along) const {
    const ReferenceJoinableFace& seed = mFaces[face];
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

ReferenceQuadJoiner::Rect ReferenceQuadJoiner::FitToBorders(Rect rect) const {
    const ReferenceJoinableFace& seed = mFaces[rect.face];
    const Direction direction = DirectionOf(seed.worldFace);
    const int32_t cell[3] = {seed.x, seed.y, seed.z};
    const int32_t plane = cell[direction.normal] + (direction.positive ? 1 : 0);
    if (plane == 0 || plane == mSize) {
        return rect;
    }
    const int32_t axes[2] = {PLANE_AXES[direction.normal][0], PLANE_AXES[direction.normal][1]};
    bool fits = false;
    while (!fits) {
        fits = true;
        for (int32_t across = 0; across < 2 && fits; ++across) {
            const int32_t along = 1 - across;
            for (const bool high : {false, true}) {
                if ((high ? rect.high[across] : rect.low[across]) != (high ? mSize : 0) ||
                    EndsAtStops(StopsOf(direction.normal, plane, axes[across], high), rect.low[along],
                                rect.high[along])) {
                    continue;
                }
                // The rectangle's first face is its low corner: a row at its high end that it does not start in is
                // left out, and a row that it starts in gives way to the run of faces along the line.
                if (!high || rect.high[across] - 1 == rect.low[across]) {
                    return Run(rect.face, along);
                }
                rect.high[across] -= 1;
                fits = false;
                break;
            }
        }
    }
    return rect;
}

void ReferenceQuadJoiner::Join(const Rect& rect) {
    const ReferenceJoinableFace& seed = mFaces[rect.face];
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

void ReferenceQuadJoiner::PinRect(const Rect& rect) {
    const ReferenceJoinableFace& face = mFaces[rect.face];
    const Direction direction = DirectionOf(face.worldFace);
    const int32_t a = PLANE_AXES[direction.normal][0];
    const int32_t b = PLANE_AXES[direction.normal][1];
    int32_t point[3] = {face.x, face.y, face.z};
    point[direction.normal] += direction.positive ? 1 : 0;
    const auto bits = static_cast<uint8_t>((1u << a) | (1u << b));
    for (const int32_t alongA : {rect.low[0], rect.high[0]}) {
        for (const int32_t alongB : {rect.low[1], rect.high[1]}) {
            point[a] = alongA;
            point[b] = alongB;
            mPins[LatticeIndex(point)] |= bits;
        }
    }
}

bool ReferenceQuadJoiner::PinnedByBorder(const int32_t point[3], int32_t axis) const {
    const int32_t first = (axis + 1) % 3;
    const int32_t second = (axis + 2) % 3;
    const auto onBorder = [this](int32_t coordinate) {
        return coordinate == 0 || coordinate == mSize;
    };
    if (!onBorder(point[first]) && !onBorder(point[second])) {
        return false;
    }
    // The cells around the line on both sides of the point; only those beyond the chunk's own can be a neighbour's.
    const int32_t padded = mSize + 2;
    int32_t cell[3];
    for (int32_t step = 0; step < 8; ++step) {
        cell[axis] = point[axis] - (step & 1);
        cell[first] = point[first] - ((step >> 1) & 1);
        cell[second] = point[second] - ((step >> 2) & 1);
        const bool own = cell[first] >= 0 && cell[first] < mSize && cell[second] >= 0 && cell[second] < mSize;
        if (own) {
            continue;
        }
        if (mPaddedBlocks[((cell[2] + 1) * padded + cell[1] + 1) * padded + cell[0] + 1]) {
            return true;
        }
    }
    return false;
}

bool ReferenceQuadJoiner::Pinned(const int32_t point[3], int32_t axis, int32_t normal) const {
    if ((mPins[LatticeIndex(point)] >> axis) & 1u) {
        return true;
    }
    const auto OnBorder = [this](int32_t coordinate) {
        return coordinate == 0 || coordinate == mSize;
    };
    const int32_t across = 3 - normal - axis;
    const bool inSide = OnBorder(point[normal]);
    if (!inSide && !OnBorder(point[across])) {
        return false;
    }
    // A line along a chunk's edge, where its sides meet, touches only faces in the sides.
    if (inSide && OnBorder(point[across])) {
        return PinnedByBorder(point, axis);
    }
    // Any other border line is one of a plane inside the chunk, whose stops every face along the line takes.
    const BorderStops& line = inSide ? StopsOf(across, point[across], normal, point[normal] == mSize)
                                     : StopsOf(normal, point[normal], across, point[across] == mSize);
    return !line.open && ((line.stops >> point[axis]) & 1u) != 0;
}

const ReferenceQuadJoiner::BorderStops& ReferenceQuadJoiner::StopsOf(int32_t normal, int32_t plane, int32_t across,
                                                                     bool high) const {
    const size_t index = ((static_cast<size_t>(normal) * mLattice + plane) * 3 + across) * 2 + (high ? 1 : 0);
    if (mStopsStamps[index] != mStamp) {
        mStops[index] = FindStops(normal, plane, across, high);
        mStopsStamps[index] = mStamp;
    }
    return mStops[index];
}

ReferenceQuadJoiner::BandLine ReferenceQuadJoiner::BandLineOf(int32_t normal, int32_t across, bool high) const {
    using Bands = ReferenceBorderBands;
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

ReferenceQuadJoiner::CellOnLine ReferenceQuadJoiner::CellOnLineAt(const BandLine& line, int32_t plane,
                                                                  int32_t along) const {
    using Bands = ReferenceBorderBands;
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
            for (int32_t shading = 0; shading < SHADING_CELLS; ++shading) {
                const uint64_t shader = line.Key(layer - 1 + shading / 3, before, along - 1 + shading % 3);
                face.shading |= static_cast<uint16_t>(Bands::Covers(shader, seeThrough) << shading);
            }
        }
    }
    return cell;
}

ReferenceQuadJoiner::BorderStops ReferenceQuadJoiner::FindStops(int32_t normal, int32_t plane, int32_t across,
                                                                bool high) const {
    if (!mBands->meets(ReferenceBorderBands::SideOf(across, high))) {
        return {0, true};
    }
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

bool ReferenceQuadJoiner::EndsAtStops(const BorderStops& line, int32_t low, int32_t high) const {
    const auto IsStop = [&](int32_t point) {
        return point == 0 || point == mSize || ((line.stops >> point) & 1u) != 0;
    };
    return line.open || (IsStop(low) && IsStop(high));
}

void ReferenceQuadJoiner::Finish(ChunkMesh3D& mesh) {
    const auto faces = static_cast<int32_t>(mFaces.size());
    mJoined.assign(mFaces.size(), 0);
    for (int32_t face = 0; face < faces; ++face) {
        if (!mJoined[face]) {
            Join(FitToBorders(Grow(face)));
        }
    }
    for (const Rect& rect : mRects) {
        PinRect(rect);
    }
    for (const Rect& rect : mRects) {
        Emit(rect, mesh);
    }
    for (const ReferenceJoinableFace& face : mFaces) {
        const int32_t cell[3] = {face.x, face.y, face.z};
        mSlots[DirectionOf(face.worldFace).index][CellIndex(cell)] = -1;
    }
}

void ReferenceQuadJoiner::Emit(const Rect& rect, ChunkMesh3D& mesh) {
    const ReferenceJoinableFace& face = mFaces[rect.face];
    const VoxelTileConfig& tile = *face.tile;
    const Direction direction = DirectionOf(face.worldFace);
    const int32_t a = PLANE_AXES[direction.normal][0];
    const int32_t b = PLANE_AXES[direction.normal][1];
    const int32_t extent[2] = {rect.high[0] - rect.low[0], rect.high[1] - rect.low[1]};
    // The faces of the cells under the rectangle, which its first quad counts as drawn.
    const int32_t cells = extent[0] * extent[1];
    const double g = mGridSize;
    const double plane = (direction.positive ? 1 : 0) + (direction.normal == 0   ? face.x
                                                         : direction.normal == 1 ? face.y
                                                                                 : face.z);
    const auto bitOf = [&face](int32_t shift, int32_t corner) {
        return ((face.uvMaxCorners >> (shift + corner)) & 1) != 0;
    };

    // The corners in the lattice, and on which side of each plane axis each lies.
    std::array<std::array<int32_t, 3>, CORNERS> corner{};
    bool high[CORNERS][2];
    for (int32_t k = 0; k < CORNERS; ++k) {
        const Vec3& offset = TemplateCorner(*face.shape, k);
        high[k][0] = Along(offset, a) > 0;
        high[k][1] = Along(offset, b) > 0;
        corner[k][direction.normal] = static_cast<int32_t>(plane);
        corner[k][a] = high[k][0] ? rect.high[0] : rect.low[0];
        corner[k][b] = high[k][1] ? rect.high[1] : rect.low[1];
    }
    if (extent[0] == 1 && extent[1] == 1) {
        ChunkVertex corners[CORNERS];
        ChunkUv uvs[CORNERS];
        for (int32_t k = 0; k < CORNERS; ++k) {
            corners[k] = {corner[k][0] * g, corner[k][1] * g, corner[k][2] * g, face.shades[k]};
            uvs[k].u = bitOf(0, k) ? tile.uvMaxX : tile.uvMinX;
            uvs[k].v = bitOf(V_FLAGS_SHIFT, k) ? tile.uvMaxY : tile.uvMinY;
        }
        mesh.AddFace(face.x, face.y, face.z, face.ownFace, face.faceGroup, corners[0], corners[1], corners[2],
                     corners[3], uvs[0], uvs[1], uvs[2], uvs[3], face.colorHex, face.diagonal, *face.block);
        return;
    }

    // The tile's u runs along the plane axis between corner one and the corner that differs from it in u alone; a
    // corner at the tile's largest u lies as many tiles on as the rectangle has cells that way.
    int32_t uAlong = 0;
    for (int32_t k = 1; k < CORNERS; ++k) {
        if (bitOf(0, k) != bitOf(0, 0) && bitOf(V_FLAGS_SHIFT, k) == bitOf(V_FLAGS_SHIFT, 0)) {
            uAlong = high[k][0] != high[0][0] ? 0 : 1;
            break;
        }
    }
    const int32_t vAlong = 1 - uAlong;
    const int32_t axes[2] = {a, b};
    // Tiles from the rectangle's corner at each end of its u and v ranges.
    double uAtLow = 0;
    double uAtHigh = 0;
    double vAtLow = 0;
    double vAtHigh = 0;
    for (int32_t k = 0; k < CORNERS; ++k) {
        const double u = bitOf(0, k) ? extent[uAlong] : 0;
        const double v = bitOf(V_FLAGS_SHIFT, k) ? extent[vAlong] : 0;
        (high[k][uAlong] ? uAtHigh : uAtLow) = u;
        (high[k][vAlong] ? vAtHigh : vAtLow) = v;
    }
    const double sizeU = tile.uvMaxX - tile.uvMinX;
    const double sizeV = tile.uvMaxY - tile.uvMinY;
    // Corners lit alike light every point between them alike: the spread below would give the same single-precision
    // shade, a few units of the last place of a double apart.
    const std::array<float, CORNERS>& shades = face.shades;
    const bool litAlike = shades[0] == shades[1] && shades[0] == shades[2] && shades[0] == shades[3];
    const auto VertexAt = [&](const std::array<double, 3>& point, ChunkVertex& vertex, ChunkUv& uv) {
        // The shades of the rectangle's corners, spread over it as across each of its cells.
        double shade = shades[0];
        if (!litAlike) {
            const double alongA = (point[a] - rect.low[0]) / extent[0];
            const double alongB = (point[b] - rect.low[1]) / extent[1];
            shade = 0;
            for (int32_t k = 0; k < CORNERS; ++k) {
                shade += shades[k] * (high[k][0] ? alongA : 1 - alongA) * (high[k][1] ? alongB : 1 - alongB);
            }
        }
        vertex = {point[0] * g, point[1] * g, point[2] * g, shade};
        const double acrossU = (point[axes[uAlong]] - rect.low[uAlong]) / extent[uAlong];
        const double acrossV = (point[axes[vAlong]] - rect.low[vAlong]) / extent[vAlong];
        uv.u = tile.uvMinX + (uAtLow + (uAtHigh - uAtLow) * acrossU) * sizeU;
        uv.v = tile.uvMinY + (vAtLow + (vAtHigh - vAtLow) * acrossV) * sizeV;
    };

    const auto LatticeVertexAt = [&](const std::array<int32_t, 3>& point, ChunkVertex& vertex, ChunkUv& uv) {
        VertexAt({static_cast<double>(point[0]), static_cast<double>(point[1]), static_cast<double>(point[2])}, vertex,
                 uv);
    };

    // Round the edge in the order of corners one, two, four and three, taking on the pinned points between.
    mRing.clear();
    mRingIsCorner.clear();
    constexpr int32_t RING[CORNERS] = {0, 1, 3, 2};
    for (int32_t side = 0; side < CORNERS; ++side) {
        const std::array<int32_t, 3>& from = corner[RING[side]];
        const std::array<int32_t, 3>& to = corner[RING[(side + 1) % CORNERS]];
        mRing.push_back(from);
        mRingIsCorner.push_back(1);
        const int32_t axis = from[a] != to[a] ? a : b;
        const int32_t step = to[axis] > from[axis] ? 1 : -1;
        std::array<int32_t, 3> point = from;
        for (point[axis] = from[axis] + step; point[axis] != to[axis]; point[axis] += step) {
            if (Pinned(point.data(), axis, direction.normal)) {
                mRing.push_back(point);
                mRingIsCorner.push_back(0);
            }
        }
    }
    const auto ringSize = static_cast<int32_t>(mRing.size());
    ChunkVertex corners[CORNERS];
    ChunkUv uvs[CORNERS];
    const ChunkTileRect repeated{tile.uvMinX, tile.uvMinY, sizeU, sizeV};
    if (ringSize == CORNERS && repeated.sizeU > 0 && repeated.sizeV > 0) {
        // Its points round the ring, which are corners one, two, four and three.
        std::array<ChunkFanPoint, CORNERS> points;
        for (int32_t index = 0; index < CORNERS; ++index) {
            LatticeVertexAt(mRing[index], corners[0], uvs[0]);
            points[index] = FanPointOf(corners[0], uvs[0]);
        }
        const std::array<int32_t, CORNERS> quad = {0, 1, 3, 2};
        mesh.AddRepeatedQuads(face.ownFace, face.faceGroup, points.data(), CORNERS, &quad, 1, repeated, face.colorHex,
                              *face.block, cells);
        return;
    }
    if (ringSize == CORNERS) {
        for (int32_t k = 0; k < CORNERS; ++k) {
            LatticeVertexAt(corner[k], corners[k], uvs[k]);
        }
        mesh.AddRepeatedFace(face.ownFace, face.faceGroup, corners[0], corners[1], corners[2], corners[3], uvs[0],
                             uvs[1], uvs[2], uvs[3], repeated, face.colorHex, *face.block, cells);
        return;
    }
    // The fan's tip: a corner whose two edges took on no point, so that none of its triangles is flat.
    int32_t tip = -1;
    for (int32_t index = 0; index < ringSize && tip < 0; ++index) {
        const bool before = mRingIsCorner[(index + ringSize - 1) % ringSize] != 0;
        const bool after = mRingIsCorner[(index + 1) % ringSize] != 0;
        if (mRingIsCorner[index] && before && after) {
            tip = index;
        }
    }
    // Else a point near its middle, round which every point of the edge makes a triangle.
    int32_t first = 1;
    int32_t last = ringSize - 1;
    ChunkVertex tipVertex;
    ChunkUv tipUv;
    if (tip >= 0) {
        LatticeVertexAt(mRing[tip], tipVertex, tipUv);
    } else {
        tip = 0;
        first = 0;
        last = ringSize;
        // Half a cell off the lattice on both of the plane's axes, so that no edge of its fan runs along a line of
        // the lattice, where another face's edge might lie.
        std::array<double, 3> inside{static_cast<double>(corner[0][0]), static_cast<double>(corner[0][1]),
                                     static_cast<double>(corner[0][2])};
        inside[a] = rect.low[0] + extent[0] / 2 + 0.5;
        inside[b] = rect.low[1] + extent[1] / 2 + 0.5;
        VertexAt(inside, tipVertex, tipUv);
    }
    // Triangles (tip, i, i + 1) round the ring from the tip, two to a quad: corners i, i + 1, the tip and i + 2.
    // A tile with a size has one record a point, the ring's and a tip inside after them, which the quads share.
    if (repeated.sizeU > 0 && repeated.sizeV > 0) {
        const int32_t tipPoint = first == 0 ? ringSize : tip;
        std::vector<ChunkFanPoint> points;
        for (const std::array<int32_t, 3>& point : mRing) {
            ChunkVertex vertex;
            ChunkUv uv;
            LatticeVertexAt(point, vertex, uv);
            points.push_back(FanPointOf(vertex, uv));
        }
        if (first == 0) {
            points.push_back(FanPointOf(tipVertex, tipUv));
        }
        std::vector<std::array<int32_t, CORNERS>> quads;
        for (int32_t step = first; step < last; step += 2) {
            const int32_t end = step + 2 <= last ? (tip + step + 2) % ringSize : tipPoint;
            quads.push_back({(tip + step) % ringSize, (tip + step + 1) % ringSize, tipPoint, end});
        }
        mesh.AddRepeatedQuads(face.ownFace, face.faceGroup, points.data(), static_cast<int32_t>(points.size()),
                              quads.data(), static_cast<int32_t>(quads.size()), repeated, face.colorHex, *face.block,
                              cells);
        return;
    }
    const auto RingAt = [&](int32_t step, ChunkVertex& vertex, ChunkUv& uv) {
        LatticeVertexAt(mRing[(tip + step) % ringSize], vertex, uv);
    };
    // Each quad after the first repeats the tip of the first and the point that the one before ended on; a fan
    // round the whole ring ends on the point it started from.
    const bool closesRing = ringSize == last;
    for (int32_t step = first, quad = 0; step < last; step += 2, ++quad) {
        ChunkSharedCorners shared{};
        RingAt(step, corners[0], uvs[0]);
        RingAt(step + 1, corners[1], uvs[1]);
        corners[2] = tipVertex;
        uvs[2] = tipUv;
        if (quad > 0) {
            shared[0] = {1, 3};
            shared[2] = {quad, 2};
        }
        if (step + 2 <= last) {
            RingAt(step + 2, corners[3], uvs[3]);
            if (closesRing && step + 2 == last) {
                shared[3] = {quad, 0};
            }
        } else {
            corners[3] = tipVertex;
            uvs[3] = tipUv;
            shared[3] = {quad, 2};
        }
        mesh.AddRepeatedFace(face.ownFace, face.faceGroup, corners[0], corners[1], corners[2], corners[3], uvs[0],
                             uvs[1], uvs[2], uvs[3], repeated, face.colorHex, *face.block, quad == 0 ? cells : 0,
                             &shared);
    }
}

}  // namespace tl::test
