#pragma once

#include "client/utils/voxel/meshing/ChunkBorderBands.h"
#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"

namespace tl::chunkgeometry {

/// Per side of the chunk whose faces meet the neighbour's (`ChunkBorderBands::meets`), its two layers of cells next
/// to it and the neighbour's two beyond, in the world's order across the side, and their digest.
void FillBorderBands(const BuildContext& context, const PaddedChunk& pad, ChunkBorderBands& bands);
/// Keeps the digests of the cells along the chunk's sides as this build read them, and has a neighbour that read
/// them otherwise built again, so that both decide alike where their faces along the side end.
void RecordBorderDigests(Chunk& chunk, const ChunkBorderBands& bands);
/// A chunk emptied since its last joined build: its neighbours decided their faces' ends by its cells.
void ForgetBorderDigests(Chunk& chunk);

}  // namespace tl::chunkgeometry
