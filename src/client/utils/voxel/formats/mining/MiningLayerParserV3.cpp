/*
 * Turns one mine layer between its byte form and the live world. Reading has two phases: cells and
 * items are first decoded into local buffers, where a bad value throws, and then tiles go to the
 * chunk manager, crystals to their chunk maps and items to the caller's list. Writing walks the
 * cells in the same order, and the two walks must stay alike because no cell stores its position.
 */
#include "client/utils/voxel/formats/mining/MiningLayerParserV3.h"

#include <string>

#include "client/utils/voxel/chunks/CompressedIntVector.h"

#include "base/DecodeError.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/mining/MiningModeCrystals.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

constexpr size_t MINING_CELL_BYTES = 3;

struct MiningCell {
    int32_t tile;
    int32_t crystal;
};

}  // namespace

void MiningLayerParserV3::ParseMiningLayer(ByteArray& bytes, int32_t depth, ChunkManager& chunkManager,
                                           std::vector<Ref<BaseVoxelMeshValueObject>>& outMesh,
                                           MiningModeCrystals* crystals) {
    const VoxelConfig& config = *chunkManager.pVoxelsConfig;
    const int32_t rows = bytes.readInt();
    // Places the layer by its own row count, so the layers above it must have as many rows. With a
    // height of 60 and 20 rows, depth 1 gives a top of 39 and fills rows 39 to 20; depth 3 gives
    // -1 and is refused.
    const int32_t top = config.pVoxelsPerHeight - 1 - depth * rows;
    if (rows < 1 || depth < 0 || top - rows + 1 < 0) {
        throw DecodeError("a layer of " + std::to_string(rows) + " rows does not fit the mine at depth " +
                          std::to_string(depth));
    }
    const size_t cellCount = static_cast<size_t>(rows) * config.pVoxelsPerWidth * config.pVoxelsPerDepth;
    // Checked before the buffer is allocated, so that a large row count in a short stream cannot
    // claim memory for cells that are not there.
    bytes.require(cellCount * MINING_CELL_BYTES, "layer cells");
    std::vector<MiningCell> cells(cellCount);
    for (MiningCell& cell : cells) {
        cell.tile = bytes.readShort();
        cell.crystal = bytes.readUnsignedByte();
        if (cell.tile < 0) {
            throw DecodeError("negative tile code");
        }
        if (cell.crystal != 0 &&
            (cell.crystal < MINING_CRYSTAL_START_INDEX || cell.crystal > MINING_CRYSTAL_END_INDEX)) {
            throw DecodeError("crystal code " + std::to_string(cell.crystal));
        }
    }
    const int32_t listLength = bytes.readInt();
    if (listLength < 0) {
        throw DecodeError("negative item list length");
    }
    const Bytes list = bytes.readBytes(listLength);
    // The item list reports failure as a result; it is rethrown as DecodeError so that it ends the
    // read before the first write below.
    auto items = MeshParser::Import(list, MeshParser::CURRENT_VERSION);
    if (!items.ok()) {
        throw DecodeError(items.error());
    }

    const int32_t chunkSize = config.pChunkSize;
    // One slot per chunk, filled on first touch, which spares a lookup for each cell. The pointers
    // are held while more chunks are added, so adding one must not move the others.
    std::vector<CompressedIntVector*> maps(static_cast<size_t>(config.pTotalChunks), nullptr);
    size_t index = 0;
    for (int32_t y = top; y > top - rows; --y) {
        for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
            for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                const MiningCell& cell = cells[index++];
                // Cells of the not-visible type are not written, so the manager keeps whatever it
                // held there.
                if (cell.tile != ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
                    CompositionDataEntry entry(x, y, z, cell.tile);
                    chunkManager.SetVoxelData(x, y, z, entry, true, true, true, true);
                }
                if (!crystals) {
                    continue;
                }
                // Every chunk that the layer touches has a map; one that an earlier layer made keeps its cells.
                const auto chunkId = static_cast<size_t>(
                    ((z / chunkSize) * config.pHeight + y / chunkSize) * config.pWidth + x / chunkSize);
                if (!maps[chunkId]) {
                    const auto id = static_cast<int32_t>(chunkId);
                    CompressedIntVector* existing = crystals->FindChunk(id);
                    maps[chunkId] = existing ? existing : &crystals->AddChunkWithId(id);
                }
                // x runs fastest, then y, then z, as in the chunk id above. With chunks of 16
                // cells an edge, cell (17, 20, 5) has the local coordinates (1, 4, 5) and the
                // index 1 + 16 * (4 + 16 * 5) = 1345.
                const int32_t local = x % chunkSize + chunkSize * (y % chunkSize + chunkSize * (z % chunkSize));
                if (cell.crystal != 0 && local < MiningModeCrystals::CELLS_PER_CHUNK) {
                    maps[chunkId]->SetByRealIndex(local, cell.crystal);
                }
            }
        }
    }
    // The items count their rows from the layer's bottom row, so that a layer may lie at any depth.
    const int32_t bottom = top - rows + 1;
    for (const Ref<BaseVoxelMeshValueObject>& item : items.value()) {
        item->GridY += bottom;
        // A value of -1 stays as it is; shifting it would turn it into an ordinary row number.
        if (item->ConnectedToGridY != -1) {
            item->ConnectedToGridY += bottom;
        }
        if (item->TileList) {
            for (const Ref<IntVector>& cell : *item->TileList) {
                cell->pY += bottom;
            }
        }
        outMesh.push_back(item);
    }
}

Bytes MiningLayerParserV3::ExportMiningLayer(const ChunkManager& chunkManager,
                                             const std::vector<Ref<BaseVoxelMeshValueObject>>& items) {
    const VoxelConfig& config = *chunkManager.pVoxelsConfig;
    ByteArray out;
    out.writeByte(VERSION);
    // The full height as row count makes this a layer for depth 0: its bottom row is 0, so the
    // item rows need no shift on the way out.
    out.writeInt(config.pVoxelsPerHeight);
    for (int32_t y = config.pVoxelsPerHeight - 1; y >= 0; --y) {
        for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
            for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                out.writeShort(chunkManager.GetVoxelInTile(x, y, z));
                // Crystals are not exported; the reader stores nothing for code 0.
                out.writeByte(0);
            }
        }
    }
    const Bytes list = MeshParser::ExportRecords(items);
    out.writeInt(static_cast<int32_t>(list.size()));
    out.writeBytes(list);
    out.compress();
    return out.takeBytes();
}

Bytes MiningLayerParserV3::ExportMiningLayer(const Arena& arena) {
    std::vector<Ref<BaseVoxelMeshValueObject>> items;
    for (const Ref<GameObject>& child : arena.gameObjects()) {
        if (const auto placed = As<VoxelMeshObject>(child); placed && placed->pVO) {
            items.push_back(placed->pVO);
        }
    }
    return ExportMiningLayer(*arena.pChunkManager, items);
}

}  // namespace tl
