#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/utils/voxel/meshing/ChunkBlockTable.h"
#include "client/utils/voxel/meshing/ChunkOcclusion.h"

namespace tl::chunkgeometry {

/// The largest chunk: the padded copy keeps a row of cells and its two border cells as the bits of one 32-bit word.
constexpr int32_t MAX_CHUNK_SIZE = 30;

// The padded copy of a chunk: its cells and a one-cell border read from the neighbouring chunks. Kept between
// builds, so that a warm build allocates nothing.
struct PaddedChunk {
    int32_t size = 0;
    int32_t padded = 0;
    // Own cells, unpacked.
    std::vector<int32_t> tiles;
    std::vector<uint8_t> shapes;
    std::vector<uint8_t> rotations;
    // Whether `shapes` and `rotations` hold zeros alone (unturned cubes): a chunk whose channel holds zeros alone
    // then leaves them as they are rather than unpacking it.
    bool shapesCleared = false;
    bool rotationsCleared = false;
    // Per padded cell: covers the face of an opaque neighbour, and of a see-through one.
    std::vector<uint8_t> coversOpaque;
    std::vector<uint8_t> coversSeeThrough;
    // Per padded cell of the border: holds a block of any shape, whose faces may meet this chunk's.
    std::vector<uint8_t> borderBlocks;
    // Per neighbour id, whether the border's cells of its layer hold zeros alone in `coversOpaque`,
    // `coversSeeThrough` and `borderBlocks`, as `FillBorder` left them for a missing or empty neighbour.
    std::array<bool, CC::NEIGHBOR_COUNT> layerCleared{};
    // Padded index offset of each neighbour id.
    std::array<int32_t, CC::NEIGHBOR_COUNT> neighborDelta{};
    // Per world face, the neighbours that shade its corners (`OcclusionGather`).
    std::vector<OcclusionGather> occlusionGathers;
    // Per padded row (z, y), a bit for each padded x whose cell covers: for opaque viewers and see-through ones.
    std::vector<uint32_t> rowsOpaque;
    std::vector<uint32_t> rowsSeeThrough;
    // Per own row (z, y), a bit for each x whose cell is not empty, for each that holds a block rather than a
    // placed item's cell, and for each whose block looks at its neighbours as a see-through one does.
    std::vector<uint32_t> ownRows;
    std::vector<uint32_t> ownRowsBlocks;
    std::vector<uint32_t> ownRowsSeeThrough;
    // Per own row, a bit for each unturned cube whose every face may join (`CellInfo::PLAIN_CUBE`).
    std::vector<uint32_t> ownRowsPlainCubes;

    /// Sizes the copy for chunks of `chunkSize` cells an edge and clears what the last build marked on its border;
    /// `FillOwnCells` writes the rest.
    void Prepare(int32_t chunkSize);
    int32_t PaddedIndex(int32_t x, int32_t y, int32_t z) const { return ((z + 1) * padded + y + 1) * padded + x + 1; }
};

// Per face order, a bit for each cell of an own row whose neighbour that an unturned cell's face looks at covers it.
struct RowCovers {
    std::array<uint32_t, FACE_ORDER_COUNT> covered{};

    /// The covers of row (y, z) from the padded copy's rows of covering cells, `rows`, whose bit x + 1 is own x.
    static RowCovers Of(const std::vector<uint32_t>& rows, int32_t padded, int32_t y, int32_t z) {
        const int32_t row = (z + 1) * padded + y + 1;
        RowCovers covers;
        covers.covered = {rows[row],          rows[row] >> 2,    rows[row - padded] >> 1, rows[row + padded] >> 1,
                          rows[row + 1] >> 1, rows[row - 1] >> 1};
        return covers;
    }

    /// The cells whose six face neighbours all cover them: they show nothing, whatever their rotation, since a
    /// rotation only permutes those six.
    uint32_t AllCovered() const { return covered[0] & covered[1] & covered[2] & covered[3] & covered[4] & covered[5]; }

    /// The face bits of an unturned cell at `x` whose neighbours do not cover them.
    int32_t OpenFaces(int32_t x) const {
        int32_t open = 0;
        for (int32_t order = 0; order < FACE_ORDER_COUNT; ++order) {
            open |= FACE_BITS[order] & (static_cast<int32_t>((covered[order] >> x) & 1u) - 1);
        }
        return open;
    }
};
static_assert(FACE_BITS[0] == CC::FACE_LEFT && FACE_BITS[1] == CC::FACE_RIGHT && FACE_BITS[2] == CC::FACE_BACK &&
              FACE_BITS[3] == CC::FACE_FRONT && FACE_BITS[4] == CC::FACE_TOP && FACE_BITS[5] == CC::FACE_BOTTOM);

/// Unpacks the chunk's own cells into the padded copy, with the bits of its rows.
void FillOwnCells(PaddedChunk& pad, const BuildContext& context);
/// Marks the border: for each of the 26 neighbouring chunks, the layer of its cells that touches this one.
void FillBorder(PaddedChunk& pad, const BuildContext& context);

}  // namespace tl::chunkgeometry
