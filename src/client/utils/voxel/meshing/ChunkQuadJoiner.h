#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tl {

class BaseBlockCatalogItemValueObject;
class ChunkMesh3D;
class VoxelTileConfig;
struct VoxelFaceDefinition;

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
/// of a face of this chunk that stays as it is, of another rectangle, or, on the chunk's border, possibly of a face
/// of the neighbouring chunk, whose joins this build cannot see. Such a rectangle is drawn as a fan of triangles
/// round its edge, two to a quad; the mesh then has no T-junction. Cutting the rectangle there instead would put
/// new corners on its far edge, which would cut the next one, and so on across the whole plane.
class ChunkQuadJoiner final {
public:
    /// Whether builds join faces (they do unless told otherwise); with false every face is a quad of its own, which
    /// shows the same picture and serves as its reference.
    static void SetJoinsQuads(bool joins) { sJoinsQuads = joins; }
    static bool JoinsQuads() { return sJoinsQuads; }

    /// Starts the faces of a chunk of `size` cells an edge, of `gridSize` units each. `paddedBlocks` holds, for the
    /// chunk and its one-cell border (`size` + 2 an edge, x fastest), whether the cell holds a block.
    void Begin(int32_t size, double gridSize, const uint8_t* paddedBlocks);
    /// A face of cell (x, y, z) that is drawn as it is: its corners that lie on the lattice may not be passed by an
    /// edge along its own.
    void Pin(int32_t x, int32_t y, int32_t z, const FaceLatticeEdges& edges);
    /// A face that may join; faces come in the order of their cells.
    void Add(const JoinableFace& face);
    /// Joins the faces added since `Begin` and hands them to the mesh.
    void Finish(ChunkMesh3D& mesh);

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
    /// The face of the same direction at `cell` that looks as face `face` does and has not joined yet, or -1.
    int32_t Match(int32_t face, const int32_t cell[3]) const;
    void Grow(int32_t face);
    void PinRect(const Rect& rect);
    bool Pinned(const int32_t point[3], int32_t axis) const;
    /// Whether a face of the neighbouring chunk may have a corner at `point` with an edge along `axis`.
    bool PinnedByBorder(const int32_t point[3], int32_t axis) const;
    void Emit(const Rect& rect, ChunkMesh3D& mesh);

    /// The six ways a face can look, along both sides of the three axes.
    static constexpr int32_t DIRECTION_COUNT = 6;
    static inline bool sJoinsQuads = true;

    int32_t mSize = 0;
    int32_t mLattice = 0;
    double mGridSize = 0;
    double mInvGridSize = 0;
    const uint8_t* mPaddedBlocks = nullptr;
    std::vector<JoinableFace> mFaces;
    std::vector<uint8_t> mJoined;
    /// Per direction, per cell, the index of its face, or -1.
    std::array<std::vector<int32_t>, DIRECTION_COUNT> mSlots;
    /// Per lattice point, a bit for each axis along which an edge has a corner there.
    std::vector<uint8_t> mPins;
    std::vector<Rect> mRects;
    /// The corners round the rectangle being emitted, its own and those it takes on its edges, in the lattice.
    std::vector<std::array<int32_t, 3>> mRing;
    std::vector<uint8_t> mRingIsCorner;
};

}  // namespace tl
