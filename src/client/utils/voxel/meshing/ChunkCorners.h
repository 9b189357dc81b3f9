#pragma once

#include <array>
#include <cstdint>

// The corners that the builder hands a chunk mesh, shared by the joiner that makes them and the meshes that write
// them.
namespace tl {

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

/// The atlas rectangle of a tile that a quad repeats, cell by cell: its least corner and its size.
struct ChunkTileRect {
    double minU = 0;
    double minV = 0;
    double sizeU = 0;
    double sizeV = 0;
};

/// Where a quad's corner takes its vertex from: a corner of a quad filed earlier in the same slice whose vertex it
/// repeats to the bit, `quadsBack` quads before it (0 for an earlier corner of its own), or its own (-1).
struct ChunkCornerSource {
    int32_t quadsBack = -1;
    int32_t corner = 0;
};

/// Per corner of a quad, where it takes its vertex from. The vertex records are written as for any quad, but the
/// triangles of a corner that repeats an earlier one take that one's vertex, so that a draw shades it once.
using ChunkSharedCorners = std::array<ChunkCornerSource, 4>;

/// One corner of a joined rectangle's quads as every variant's record begins with it (`ChunkMesh3D::WriteVertexHead`)
/// but for the colour: its place, atlas coordinates and shade, in the record's reals.
struct ChunkFanPoint {
    std::array<float, 3> place{};
    std::array<float, 2> uv{};
    float shade = 1;
};

}  // namespace tl
