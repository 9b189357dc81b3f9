#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/utils/voxel/meshing/ChunkCorners.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class ChunkBorderBands;
class ChunkMesh3D;
class VoxelTileConfig;
struct VoxelFaceDefinition;
namespace chunkgeometry {
class PlaneFaces;
}

/// One face of a cube that may join the faces beside it: its tile neither scrolling nor animated.
struct JoinableFace {
    const BaseBlockCatalogItemValueObject* block = nullptr;
    /// The face's template, already turned by the cell's rotation, and its tile.
    const VoxelFaceDefinition* shape = nullptr;
    const VoxelTileConfig* tile = nullptr;
    /// The cell, chunk-local.
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    /// The block's own face bit, and the one it shows to the world after the rotation.
    int32_t ownFace = 0;
    int32_t worldFace = 0;
    int32_t faceGroup = 0;
    int32_t colorHex = -1;
    /// Bits 0 to 3: the corners whose u is the tile's largest; bits 4 to 7 the same for v.
    uint8_t uvMaxCorners = 0;
    /// The shades of corners one to four, and whether the quad is cut along the diagonal from corner one to four.
    std::array<float, 4> shades{1, 1, 1, 1};
    bool diagonal = false;
};

/// Where the corners of a face template lie on the lattice, round the quad (corners one, two, four and three), as
/// offsets from its cell's low corner, and along which axis each edge from one to the next runs: -1 for an edge off
/// the axes or off the lattice.
struct FaceLatticeEdges {
    std::array<std::array<int8_t, 3>, 4> corners{};
    std::array<int8_t, 4> axes{-1, -1, -1, -1};
    /// Per corner, a bit for the axis of each of its two edges that runs along one (`ChunkQuadJoiner::Pin`).
    std::array<uint8_t, 4> cornerPins{};

    static FaceLatticeEdges Of(const VoxelFaceDefinition& face, double gridSize);
};

/// Joins the coplanar faces of one chunk's opaque mesh that look alike into rectangles, one quad each, whose tile the
/// voxel shader repeats cell by cell. Faces lit alike at their four corners join both ways; faces whose shade changes
/// across them one way only (along a wall's foot, under an overhang's edge) join in rows the other way, along which
/// the shade stays, so that it is drawn as it was.
///
/// A joined quad's long edge would pass by the corners of the faces along the same line, and where the rasteriser
/// rounds such a corner off the edge a pixel of what lies behind shows through. So a rectangle takes as corners of
/// its own every point of the lattice inside its edges that is a corner of another face with an edge on that line:
/// of a face of this chunk that stays as it is, of another rectangle, or, on the chunk's border, of a face of the
/// neighbouring chunk. Such a rectangle is drawn as a fan of triangles round its edge, two to a quad; the mesh then
/// has no T-junction. Cutting the rectangle there instead would put new corners on its far edge, which would cut the
/// next one, and so on across the whole plane.
///
/// The neighbouring chunk's joins are not seen, so both chunks keep one rule for the faces with an edge on a
/// border line of a plane inside them: such a face's rectangle ends along that line only at a stop, a point that
/// both chunks find alike from the cells on both sides of the border (`ChunkBorderBands`): one cell from each end
/// of the line, and wherever the cells that the faces next to the line depend on change along it, or hold faces
/// that cannot join. Between two stops the faces on either side along the line look alike cell by cell, so a
/// rectangle that would end there is narrowed to leave the border's row, or, when it starts in that row, becomes
/// the row's run of faces along the line, which reaches a stop. A rectangle takes the stops inside its edges on
/// the line as corners, and no other point of the border. The faces of a plane that is itself a chunk's side take
/// every point of it next to a block of the neighbouring chunk instead.
class ChunkQuadJoiner final {
public:
    /// Whether builds join faces (they do unless told otherwise); with false every face is a quad of its own, which
    /// shows the same picture and serves as its reference.
    static void SetJoinsQuads(bool joins) { sJoinsQuads = joins; }
    static bool JoinsQuads() { return sJoinsQuads; }

    /// Starts the faces of a chunk of `size` cells an edge, of `gridSize` units each. `paddedBlocks` holds, for the
    /// chunk and its one-cell border (`size` + 2 an edge, x fastest), whether the cell holds a block; `bands` the
    /// cells along its sides, which stay as they are until `Finish`.
    void Begin(int32_t size, double gridSize, const uint8_t* paddedBlocks, const ChunkBorderBands& bands);
    /// A face of cell (x, y, z) that is drawn as it is: its corners that lie on the lattice may not be passed by an
    /// edge along its own.
    void Pin(int32_t x, int32_t y, int32_t z, const FaceLatticeEdges& edges);
    /// A face that may join; faces come in the order of their cells.
    void Add(const JoinableFace& face);
    /// Joins the faces added since `Begin`, and those of `planes` when given, and hands them to the mesh. The faces
    /// of the planes join only one another: they come from cells that hand the joiner none.
    void Finish(ChunkMesh3D& mesh, const chunkgeometry::PlaneFaces* planes = nullptr);

private:
    /// A rectangle of faces in one plane: its first face, and its lattice range along the plane's two axes.
    struct Rect {
        int32_t face = 0;
        std::array<int32_t, 2> low{};
        std::array<int32_t, 2> high{};
    };

    int32_t CellIndex(const int32_t cell[3]) const { return (cell[2] * mSize + cell[1]) * mSize + cell[0]; }
    int32_t LatticeIndex(const int32_t point[3]) const {
        return (point[2] * mLattice + point[1]) * mLattice + point[0];
    }
    /// A face in a plane inside the chunk with an edge on a border line: the look of its cell, and a bit for each
    /// of the nine cells before it, beside the line and along it, that covers it; nothing where none is drawn.
    struct FaceOnLine {
        uint64_t look = 0;
        uint16_t shading = 0;

        bool operator==(const FaceOnLine&) const = default;
    };
    /// The faces of one cell along a border line: of the cells on both sides of the border, facing either way.
    static constexpr int32_t FACES_ON_LINE = 4;
    static constexpr int32_t SHADING_CELLS = 9;
    /// One cell along a border line: its faces, and whether the cells beside the line there hold only faces that
    /// join, and no face across the border between them.
    struct CellOnLine {
        std::array<FaceOnLine, FACES_ON_LINE> faces{};
        bool joins = true;
    };
    /// The keys of a side's band as a border line of one plane reads them: by layer, the cell's place across the
    /// plane and its place along the line.
    struct BandLine {
        std::array<const uint64_t*, 4> layers{};
        int32_t acrossStride = 0;
        int32_t alongStride = 0;

        uint64_t Key(int32_t layer, int32_t acrossPlane, int32_t along) const {
            return layers[layer][acrossPlane * acrossStride + along * alongStride];
        }
    };

    /// The points along one border line where faces with an edge on it may end, a bit for each point.
    struct BorderStops {
        uint32_t stops = 0;
        /// A line on the world's edge meets no other chunk: its faces end where they like and take no point.
        bool open = false;
    };

    /// The corners of a face on the lattice as offsets from its cell's low corner, and the pins each takes
    /// (`FaceLatticeEdges::cornerPins`), found once for the faces of a plane.
    struct LatticeCorners {
        std::array<int32_t, 4> offsets{};
        std::array<uint8_t, 4> pins{};
    };
    LatticeCorners LatticeCornersOf(const FaceLatticeEdges& edges) const;
    /// Where the faces of one plane pin the lattice: the point at its first face's cell's low corner, and the steps
    /// from a face's point to the next face's along the plane's rows and to the next row's, and to the next point
    /// across the plane.
    struct PlanePins {
        uint8_t* first = nullptr;
        int32_t alongStep = 0;
        int32_t rowStep = 0;
        int32_t normalStep = 0;
    };
    /// The `PlanePins` of the plane at `plane` across face order `order`'s normal.
    PlanePins PlanePinsOf(int32_t order, int32_t plane);
    /// `Pin` for a face whose corners are `corners` and whose cell's low corner is the lattice point `point`.
    static void Pin(uint8_t* point, const LatticeCorners& corners);
    /// Pins the corners of `rect`, a rectangle of a plane whose places along its axes `steps` gives from `point`,
    /// the plane's first point in the plane the rectangle lies in, along the axes `axes` (a bit for each).
    static void PinCorners(uint8_t* point, const PlanePins& steps, const Rect& rect, uint8_t axes);

    /// The face of the same direction at `cell` that looks as face `face` does and has not joined yet, or -1.
    int32_t Match(int32_t face, const int32_t cell[3]) const;
    /// The largest rectangle from a face, first along the plane's first axis, then its second.
    Rect Grow(int32_t face) const;
    /// The row of faces from a face along one of the plane's axes (0 or 1).
    Rect Run(int32_t face, int32_t along) const;
    /// Narrows a rectangle until each of its edges on a border line of its plane ends at stops.
    Rect FitToBorders(Rect rect) const;
    /// The same for a rectangle in the plane at lattice `plane` across `normal`, where `run(along)` answers the row
    /// of faces from the rectangle's first face along one of the plane's axes.
    template <typename RunAlong>
    Rect FitToStops(Rect rect, int32_t normal, int32_t plane, const RunAlong& run) const;
    /// Joins the faces of every plane of `planes` into rectangles.
    /// The faces that join nothing are drawn at once, into `mesh`.
    void JoinPlanes(const chunkgeometry::PlaneFaces& planes, ChunkMesh3D& mesh);
    /// Joins the faces of the plane at `plane` across face order `ORDER`'s normal, whose axes and way are fixed
    /// where it is compiled, as they are for the planes' filing and writing that it calls.
    template <int32_t ORDER>
    void JoinPlane(const chunkgeometry::PlaneFaces& planes, int32_t plane, ChunkMesh3D& mesh);
    /// Notes the heights that the faces `shown` (a word a row, its rows `rowsShown`) of the plane at `plane` across
    /// face order `order`'s normal may pin.
    void NotePlanePins(int32_t order, int32_t plane, const uint32_t* shown, uint32_t rowsShown);
    /// What growing a rectangle over the faces of the plane being joined reads (in the .cpp).
    struct PlaneRows;
    /// The largest rectangle of the faces still open `open` (a word a row) of the plane `rows` from the face at `at`
    /// along row `row`, first along the plane's first axis, then its second, fitted to the borders' stops. Out of
    /// line: it runs for a rectangle's first face alone, and the plane's walk over its faces keeps its own in
    /// registers without it.
    [[gnu::noinline]] Rect GrowRect(const PlaneRows& rows, const uint32_t* open, int32_t row, int32_t at) const;
    void Join(const Rect& rect);
    void PinRect(const Rect& rect);
    /// What pins the points of the line along `axis` through `point`, in a plane across `normal`, besides the
    /// corners of other faces, a bit a point: nothing inside the chunk, a border line's stops, or, on a chunk's
    /// edge line, the neighbouring chunks' blocks there. The same for every point of the line.
    uint32_t BorderPinsOf(const int32_t point[3], int32_t axis, int32_t normal) const;
    /// The points of the chunk's edge line along `axis` through `point` where a face of a neighbouring chunk may have
    /// a corner, a bit a point: found when first asked for in a build.
    uint32_t ChunkEdgePins(const int32_t point[3], int32_t axis) const;
    /// The same, for the line whose other two coordinates are `atFirst` and `atSecond` (each 0 or the size), in
    /// the order of the axes after `axis`.
    uint32_t FindChunkEdgePins(int32_t atFirst, int32_t atSecond, int32_t axis) const;
    /// The stops of the line at `across` = 0 or `size` in the plane across `normal` at `plane`, which runs along
    /// the plane's third axis.
    const BorderStops& StopsOf(int32_t normal, int32_t plane, int32_t across, bool high) const;
    BorderStops FindStops(int32_t normal, int32_t plane, int32_t across, bool high) const;
    BandLine BandLineOf(int32_t normal, int32_t across, bool high) const;
    /// The faces of the plane at `plane` next to the line at cell `along`, and what shades them.
    CellOnLine CellOnLineAt(const BandLine& line, int32_t plane, int32_t along) const;
    /// Whether a rectangle in a plane inside the chunk may end at `low` and `high` along a border line.
    bool EndsAtStops(const BorderStops& line, int32_t low, int32_t high) const;
    /// One side of a rectangle's edge, as its frame finds it: from which corner to which, along which of the plane's
    /// axes (0 or 1) and whether up it, its two corners in their order with whether each lies at the high end of
    /// that axis, how far across the rectangle the side lies along the other axis (0 or 1), and the step between
    /// the lattice's points along it.
    struct RectSide {
        int32_t fromCorner = 0;
        int32_t toCorner = 0;
        int32_t along = 0;
        bool up = false;
        int32_t lower = 0;
        int32_t upper = 0;
        bool lowerAlongHigh = false;
        bool upperAlongHigh = false;
        double acrossFixed = 0;
        int32_t pinStep = 0;
    };
    /// What a rectangle's emission takes from its face's template and atlas corners alone: on which side of each of
    /// the plane's axes each corner lies, along which of them the tile's u runs, and whether the rectangle's u and v
    /// at each of their ends (low, then high) lie at the tile's far edge, as many tiles on as the rectangle has cells
    /// that way; and its sides, in the order of corners one, two, four and three.
    struct RectFrame {
        const VoxelFaceDefinition* shape = nullptr;
        int32_t normal = -1;
        uint8_t uvMaxCorners = 0;
        std::array<std::array<bool, 2>, 4> high{};
        int32_t uAlong = 0;
        std::array<bool, 2> uFar{};
        std::array<bool, 2> vFar{};
        std::array<RectSide, 4> sides{};
    };
    /// The frame of a rectangle of `face` in a plane across `normal`, kept from the last rectangle's while its face
    /// has the same template and atlas corners: a build's rectangles come plane by plane.
    const RectFrame& FrameOf(const JoinableFace& face, int32_t normal);
    void Emit(const Rect& rect, ChunkMesh3D& mesh);
    /// `Emit` compiled for any processor of its kind, and for one with AVX's wider registers and instructions of
    /// three operands, which take fewer moves between registers: called where the mesh says the processor has them
    /// (`ChunkMesh3D::WritesByWideMoves`).
    void EmitNarrow(const Rect& rect, ChunkMesh3D& mesh);
    void EmitWide(const Rect& rect, ChunkMesh3D& mesh);
    /// The body that both compile, for the normal of the rectangle's plane, whose axes are fixed where it is compiled.
    [[gnu::always_inline]] inline void EmitRectAcross(const Rect& rect, ChunkMesh3D& mesh);
    template <int32_t NORMAL>
    [[gnu::always_inline]] inline void EmitRect(const Rect& rect, ChunkMesh3D& mesh);
    /// Writes the `quads` quads of a rectangle of `face` that repeats `tile`, whose corners are the first `points`
    /// points held in `mFanPoints` (a tile with a size, each written once) or in `mRingVertices` and `mRingUvs`
    /// (one without, written quad by quad and sharing them as `shared` says, none when null) as `mFanCorners` picks
    /// them; the first draws the rectangle's `cells` faces.
    void WriteQuads(const JoinableFace& face, const ChunkTileRect& tile, int32_t quads, int32_t points,
                    const ChunkSharedCorners* shared, int32_t cells, ChunkMesh3D& mesh);

    /// The six ways a face can look, along both sides of the three axes.
    static constexpr int32_t DIRECTION_COUNT = 6;
    static inline bool sJoinsQuads = true;

    int32_t mSize = 0;
    int32_t mLattice = 0;
    double mGridSize = 0;
    double mInvGridSize = 0;
    const uint8_t* mPaddedBlocks = nullptr;
    const ChunkBorderBands* mBands = nullptr;
    /// Per border line (by normal, plane, the axis across it and its end), its stops, found when first asked for in
    /// a build: a line's entry is current when its stamp is the build's.
    mutable std::vector<BorderStops> mStops;
    mutable std::vector<uint32_t> mStopsStamps;
    /// Per edge line of the chunk (by its axis and its ends on the other two), its points that the neighbours pin,
    /// current when its stamp is the build's.
    static constexpr int32_t CHUNK_EDGE_LINES = 12;
    mutable std::array<uint32_t, CHUNK_EDGE_LINES> mEdgePins{};
    mutable std::array<uint32_t, CHUNK_EDGE_LINES> mEdgePinsStamps{};
    uint32_t mStamp = 0;
    std::vector<JoinableFace> mFaces;
    std::vector<uint8_t> mJoined;
    /// Per direction, per cell, the index of its face, or -1.
    std::array<std::vector<int32_t>, DIRECTION_COUNT> mSlots;
    /// Per lattice point, a bit for each axis along which an edge has a corner there.
    std::vector<uint8_t> mPins;
    /// The heights of the lattice (its places along y) that the build's pins may reach, a bit for each: a build's
    /// faces lie in a band of heights, and the next build clears only the pins of that band (`ForgetPins`).
    uint64_t mPinnedHeights = 0;
    /// Notes that a face of a cell at each height `cellHeights` (a bit for each) pins the lattice, at the cell's
    /// height or the one above it.
    void NotePinnedCells(uint64_t cellHeights) { mPinnedHeights |= cellHeights | (cellHeights << 1); }
    /// Clears the pins of the last build, between the lowest and the highest height that it noted.
    void ForgetPins();
    std::vector<Rect> mRects;
    /// The frame of the last rectangle emitted, forgotten when a build begins.
    RectFrame mFrame;
    /// Whether each point round the rectangle being emitted is one of its own corners rather than one it takes on
    /// its edges; room for the most a rectangle of the build can take, made when it begins.
    std::vector<uint8_t> mRingIsCorner;
    /// The vertex of each point round that edge and of the fan's tip after them, as the fan's quads take them: as
    /// doubles for a tile without a size, else as a record's reals; per quad of the fan, the points of its corners
    /// and which earlier ones they repeat.
    std::vector<ChunkVertex> mRingVertices;
    std::vector<ChunkUv> mRingUvs;
    std::vector<ChunkFanPoint> mFanPoints;
    std::vector<std::array<int32_t, 4>> mFanCorners;
    std::vector<ChunkSharedCorners> mFanShared;
};

}  // namespace tl
