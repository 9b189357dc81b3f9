#pragma once

#include <array>

#include "client/utils/voxel/meshing/ChunkBorderBands.h"
#include "client/utils/voxel/meshing/ChunkPaddedCopy.h"

namespace tl::chunkgeometry {

/// The border bands of one build: which sides of the chunk meet the neighbour's faces (`ChunkBorderBands::meets`),
/// their digests, and the keys of their cells, made a line at a time as the joiner first reads them: per side, its
/// two layers of cells next to it and the neighbour's two beyond, in the world's order across the side.
class BorderBandKeys final : public ChunkBorderBands::KeySource {
public:
    /// `ownHeights`: the height map over the chunk's own columns, as the build read them (`ReadOwnColumnHeights`).
    BorderBandKeys(const BuildContext& context, const PaddedChunk& pad, const int32_t* ownHeights)
        : mContext(context), mPad(pad), mOwnHeights(ownHeights) {}

    /// Finds the sides that meet and their digests, and leaves their keys to `bands`' first reads. The keys stay
    /// this build's while this object lives.
    void Prepare(ChunkBorderBands& bands);
    void FillRow(int32_t side, int32_t axis, int32_t row, const ChunkBorderBands::LayerKeys& layers) const override;

private:
    const BuildContext& mContext;
    const PaddedChunk& mPad;
    const int32_t* mOwnHeights;
    /// The neighbour beyond each side that meets.
    std::array<const Chunk*, ChunkBorderBands::SIDE_COUNT> mNeighbours{};
};

/// Keeps the digests of the cells along the chunk's sides as this build read them, and has a neighbour that read
/// them otherwise built again, so that both decide alike where their faces along the side end.
void RecordBorderDigests(Chunk& chunk, const ChunkBorderBands& bands);
/// A chunk emptied since its last joined build: its neighbours decided their faces' ends by its cells.
void ForgetBorderDigests(Chunk& chunk);

}  // namespace tl::chunkgeometry
