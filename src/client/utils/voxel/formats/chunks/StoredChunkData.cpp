/*
 * Holds decoded chunk data between a parser and its use, so that both layouts share one set of
 * checks and one way into the world. An import runs all checks first and changes the manager only
 * when they find nothing, which is what makes it whole or not at all. Colour grouping needs no
 * manager and runs just the record checks. The accessors do no bounds checks of their own and rely
 * on those checks having tested the counts against the block sizes.
 */
#include "client/utils/voxel/formats/chunks/StoredChunkData.h"

#include "base/Log.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

namespace {

constexpr int32_t COLOR_BYTES = 4;

// The cast to int16_t keeps the sign: hex FF FE gives -2, and a stored 40000 comes back as -25536,
// which the checks refuse as a tile or a height.
int32_t ReadBigEndian16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
}

int32_t ReadBigEndian32(const uint8_t* p) {
    return static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
                                (static_cast<uint32_t>(p[2]) << 8) | p[3]);
}

// The width is both the stride and the choice of reader: at width 2, index 3 reads bytes 6 and 7;
// at width 4 it reads bytes 12 to 15. The parsers set no other widths.
int32_t ReadStoredValue(std::span<const uint8_t> values, int32_t index, int32_t width) {
    const uint8_t* p = values.data() + static_cast<size_t>(index) * width;
    return width == 2 ? ReadBigEndian16(p) : ReadBigEndian32(p);
}

}  // namespace

int32_t StoredChunkData::TileAt(const Record& record, int32_t cell) const {
    return ReadStoredValue(record.tiles, cell, valueBytes);
}

int32_t StoredChunkData::HeightAt(int32_t index) const {
    return ReadStoredValue(heights, index, valueBytes);
}

int32_t StoredChunkData::ColorAt(const Record& record, int32_t cell) {
    return ReadBigEndian32(record.colors.data() + static_cast<size_t>(cell) * COLOR_BYTES);
}

// Returns the first problem as text for the warning, or an empty string when the data fits this
// manager. World and chunk size come first because the later limits are computed from them.
std::string StoredChunkData::Check(const ChunkManager& manager) const {
    if (width < 1 || height < 1 || depth < 1 || !manager.AcceptsWorldSize(width, height, depth)) {
        return "a world of " + std::to_string(width) + " x " + std::to_string(height) + " x " + std::to_string(depth) +
               " chunks";
    }
    if (chunkSize != manager.pVoxelsConfig->pChunkSize) {
        return "chunks of " + std::to_string(chunkSize) + " cells an edge";
    }
    const int64_t columns = static_cast<int64_t>(width) * chunkSize * depth * chunkSize;
    const int32_t cellsHigh = height * chunkSize;
    // Fewer heights than columns are accepted, and the columns left over are not written. The size
    // test has to precede the loop, because HeightAt reads without a bounds check.
    if (heightCount < 0 || heightCount > columns ||
        static_cast<int64_t>(heights.size()) < static_cast<int64_t>(heightCount) * valueBytes) {
        return "a height map of " + std::to_string(heightCount) + " columns";
    }
    for (int32_t i = 0; i < heightCount; ++i) {
        const int32_t value = HeightAt(i);
        // Heights are cell indices from 0: a world 2 chunks high with 16 cells an edge accepts 0
        // to 31.
        if (value < 0 || value >= cellsHigh) {
            return "a column height of " + std::to_string(value);
        }
    }
    return CheckRecords();
}

// Tests what can be judged without a manager, which is why ColorGroups can call it alone. A record
// may hold fewer cells than a chunk, and its blocks may be longer than needed but not shorter.
std::string StoredChunkData::CheckRecords() const {
    if (static_cast<int64_t>(records.size()) > static_cast<int64_t>(width) * height * depth) {
        return std::to_string(records.size()) + " chunk records";
    }
    const int64_t cellsPerChunk = static_cast<int64_t>(chunkSize) * chunkSize * chunkSize;
    for (const Record& record : records) {
        // A negative count gives a huge value here, but the sign test comes first in the
        // condition, so that value is never used.
        const auto cells = static_cast<size_t>(record.cells);
        if (record.cells < 0 || record.cells > cellsPerChunk || record.tiles.size() < cells * valueBytes ||
            record.rotations.size() < cells || record.shapes.size() < cells ||
            record.colors.size() < cells * COLOR_BYTES) {
            return "a chunk record of " + std::to_string(record.cells) + " cells that its blocks do not hold";
        }
        for (int32_t cell = 0; cell < record.cells; ++cell) {
            const int32_t tile = TileAt(record, cell);
            // Read as signed, a byte of hex FF is -1 and is refused; after this check the raw
            // bytes can be passed on unchanged in CommitTo.
            const int32_t rotation = static_cast<int8_t>(record.rotations[cell]);
            const int32_t shape = static_cast<int8_t>(record.shapes[cell]);
            if (tile < 0 || rotation < 0 || rotation >= ChunkConstants::ROTATION_COUNT || shape < 0 ||
                shape >= ChunkConstants::SHAPE_COUNT) {
                return "a cell of tile " + std::to_string(tile) + ", rotation " + std::to_string(rotation) +
                       " and shape " + std::to_string(shape);
            }
        }
    }
    return {};
}

// Writes without checking, so Check must have passed for this same manager.
void StoredChunkData::CommitTo(ChunkManager& manager) const {
    const VoxelConfig& current = *manager.pVoxelsConfig;
    if (width != current.pWidth || height != current.pHeight || depth != current.pDepth) {
        // The new config has to be in place before the structures are rebuilt from it, and both
        // before heights and chunks are written. The old config may be released here, so `current`
        // must not be read afterwards.
        manager.pVoxelsConfig = current.CloneAndResize(width, height, depth);
        manager.CreateStructuresBasedOnSize();
    }
    for (int32_t i = 0; i < heightCount; ++i) {
        manager.pHeightMap.SetByRealIndex(i, HeightAt(i));
    }
    for (size_t k = 0; k < records.size(); ++k) {
        const Record& record = records[k];
        Chunk& chunk = *manager.pChunks[k];
        int32_t active = 0;
        bool coloured = false;
        for (int32_t cell = 0; cell < record.cells; ++cell) {
            // The whole record is scanned before any cell is written: if only cell 5 has a colour,
            // cells 0 to 4 must still get their "none" stored.
            coloured = coloured || ColorAt(record, cell) != ChunkConstants::VOXEL_COLOR_NONE;
        }
        for (int32_t cell = 0; cell < record.cells; ++cell) {
            const int32_t tile = TileAt(record, cell);
            if (tile != 0) {
                chunk.SetTile(cell, tile);
                ++active;
            }
            if (record.rotations[cell] != 0) {
                chunk.SetRotation(cell, record.rotations[cell]);
            }
            if (record.shapes[cell] != 0) {
                chunk.SetShape(cell, record.shapes[cell]);
            }
            // An empty chunk keeps no storage for colours that all say "none".
            if (coloured || chunk.hasStorage()) {
                chunk.SetColor(cell, ColorAt(record, cell));
            }
        }
        chunk.pVoxelsActiveCount = active;
        // The manager's total is added to, not reset, whereas the chunk's own count is replaced;
        // the sum is right only if the total started without these chunks.
        manager.pTotalActiveVoxels += active;
        if (active > 0) {
            chunk.pDirty = true;
            chunk.pIsFullyBlocked = false;
        }
    }
}

Ref<ChunkColorData> StoredChunkData::ColorGroups() const {
    if (const std::string problem = CheckRecords(); !problem.empty()) {
        LogWarn("chunk data refused for its colours: {}", problem);
        return nullptr;
    }
    auto groups = New<ChunkColorData>();
    for (size_t k = 0; k < records.size(); ++k) {
        const Record& record = records[k];
        for (int32_t cell = 0; cell < record.cells; ++cell) {
            const int32_t tile = TileAt(record, cell);
            // Cells below the first normal tile, and tiles whose block is unknown or not
            // colourable, join no group.
            if (tile < ChunkConstants::VOXEL_TYPE_NORMAL) {
                continue;
            }
            const BaseBlockCatalogItemValueObject* block = ChunkManager::BlockOf(tile);
            if (!block || !block->Colorizable) {
                continue;
            }
            const int32_t stored = ColorAt(record, cell);
            // A cell without a colour of its own counts under its block's default, so it shares a
            // group with cells painted in exactly that colour.
            const uint32_t color =
                stored == ChunkConstants::VOXEL_COLOR_NONE ? block->HexColor : static_cast<uint32_t>(stored);
            groups->GetGroupByColor(color)->Add(static_cast<int32_t>(k), cell);
        }
    }
    return groups;
}

bool StoredChunkData::Import(const std::optional<StoredChunkData>& data, ChunkManager& manager) {
    // No warning is given here, since the parser's Read has already logged why there is no data.
    if (!data) {
        return false;
    }
    if (const std::string problem = data->Check(manager); !problem.empty()) {
        LogWarn("chunk data refused: {}", problem);
        return false;
    }
    data->CommitTo(manager);
    return true;
}

Ref<ChunkColorData> StoredChunkData::ColorGroupsOf(const std::optional<StoredChunkData>& data) {
    return data ? data->ColorGroups() : nullptr;
}

}  // namespace tl
