#pragma once

#include <cstdint>

namespace tl {

class Chunk;

/// Turns the cells of one chunk into render geometry: the visible faces of every block, shaped by its shape and
/// rotation, textured from its tiles, shaded by ambient occlusion, direction and the height map.
///
/// It works from a padded copy of the chunk and its one-cell border, so that every neighbour of a cell is one
/// array read, never a look-up through the manager.
class ChunkGeometryBuilder final {
public:
    static void Build(Chunk& chunk);
    /// How many chunks have been built since the start, so that what reads the cells as drawn knows when to read
    /// them again.
    static uint64_t BuildCount() { return sBuilds; }
    /// Whether builds that join faces take the faces of unturned plain cubes plane by plane, culled a row at a time
    /// and joined over the planes' bits; with false every cell's faces are written cell by cell. Both draw the same
    /// faces, shaded alike.
    static void SetBuildsByPlanes(bool byPlanes) { sBuildsByPlanes = byPlanes; }
    static bool BuildsByPlanes() { return sBuildsByPlanes; }

private:
    static inline uint64_t sBuilds = 0;
    static inline bool sBuildsByPlanes = true;
};

}  // namespace tl
