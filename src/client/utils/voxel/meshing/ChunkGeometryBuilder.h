#pragma once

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
};

}  // namespace tl
