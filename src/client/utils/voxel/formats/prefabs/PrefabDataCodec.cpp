/*
 * Converts between a box of voxels and a compressed byte stream. Import inflates a copy of the
 * input and lets Decode check the box and fill one entry per cell; Export scans the world for the
 * smallest box around its blocks, collects the same kind of entries and writes them out. The
 * stream holds one channel after another rather than whole cells, without tags or coordinates, so
 * both directions must keep the order tiles, shapes, rotations, colours and, within each, y, then
 * x, then z.
 */
#include "client/utils/voxel/formats/prefabs/PrefabDataCodec.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"

namespace tl {
namespace {

constexpr int32_t PREFAB_FIELD_BITS = 8;
constexpr int32_t PREFAB_FIELD_MASK = 0xFF;
// Lies below row 0, where an export of the whole world starts, so it skips no row.
constexpr int32_t PREFAB_NO_FLOOR = -999;
constexpr int32_t PREFAB_MAX_SHORT_TILE = std::numeric_limits<int16_t>::max();
constexpr int32_t PREFAB_MAX_BYTE_TILE = std::numeric_limits<uint8_t>::max();

struct PackedTriple {
    int32_t x;
    int32_t y;
    int32_t z;
};

PackedTriple Unpack(int32_t word) {
    return {word & PREFAB_FIELD_MASK, (word >> PREFAB_FIELD_BITS) & PREFAB_FIELD_MASK,
            (word >> (2 * PREFAB_FIELD_BITS)) & PREFAB_FIELD_MASK};
}

// Each value must lie in 0 to 255, or its bits spill into the next field. Pack(3, 2, 4) gives 3 +
// 2 * 256 + 4 * 65536 = 262659, which Unpack splits back into the three values.
int32_t Pack(int32_t x, int32_t y, int32_t z) {
    return x | (y << PREFAB_FIELD_BITS) | (z << (2 * PREFAB_FIELD_BITS));
}

bool FitsField(int32_t value) {
    return value >= 0 && value <= PREFAB_FIELD_MASK;
}

int32_t ReadTile(ByteArray& bytes, PrefabDataCodec::TileWidth width) {
    const int32_t tile = width == PrefabDataCodec::TileWidth::Short ? bytes.readShort() : bytes.readUnsignedByte();
    // Only the short form can be negative: two bytes of 0xFF read as -1 and are refused, while a
    // single byte gives 0 to 255.
    if (tile < 0) {
        throw DecodeError("negative tile code " + std::to_string(tile));
    }
    return tile;
}

/// Reads one optional block of one value a cell, when any byte is left; a block cut short is an error.
template <class ReadValue>
void ReadOptionalBlock(ByteArray& bytes, std::vector<CompositionDataEntry>& entries, size_t valueBytes,
                       std::string_view what, ReadValue read) {
    // The end of the data means that this block and the later ones are absent, and their entries
    // keep their initial values. Without tags, a block can be left out only together with those
    // after it.
    if (bytes.bytesAvailable() == 0) {
        return;
    }
    bytes.require(entries.size() * valueBytes, what);
    for (CompositionDataEntry& entry : entries) {
        read(entry);
    }
}

Ref<PrefabCompositionData> Decode(ByteArray& bytes, PrefabDataCodec::TileWidth width) {
    const PackedTriple size = Unpack(bytes.readInt());
    const PackedTriple base = Unpack(bytes.readInt());
    const PackedTriple corrected = Unpack(bytes.readInt());
    for (const int32_t edge : {size.x, size.y, size.z}) {
        if (edge < 1 || edge > PrefabDataCodec::MAX_EDGE) {
            throw DecodeError("prefab edge of " + std::to_string(edge) + " cells");
        }
    }
    const size_t cells = static_cast<size_t>(size.x) * size.y * size.z;
    const size_t tileBytes = width == PrefabDataCodec::TileWidth::Short ? 2 : 1;
    // Runs before the entries are allocated; the edge check has already bounded the box at 64 * 64
    // * 64 = 262144 cells.
    bytes.require(cells * tileBytes, "tile codes");

    auto data = New<PrefabCompositionData>();
    data->pWidth = size.x;
    data->pHeight = size.y;
    data->pDepth = size.z;
    data->pBaseX = base.x;
    data->pBaseY = base.y;
    data->pBaseZ = base.z;
    data->pCorrectedBaseX = corrected.x;
    data->pCorrectedBaseY = corrected.y;
    data->pCorrectedBaseZ = corrected.z;
    data->pEntries.resize(cells);
    for (CompositionDataEntry& entry : data->pEntries) {
        entry.pTileId = ReadTile(bytes, width);
    }
    ReadOptionalBlock(bytes, data->pEntries, 1, "shapes", [&bytes](CompositionDataEntry& entry) {
        entry.pShape = bytes.readByte();
        if (entry.pShape < 0 || entry.pShape >= ChunkConstants::SHAPE_COUNT) {
            throw DecodeError("shape code " + std::to_string(entry.pShape));
        }
    });
    ReadOptionalBlock(bytes, data->pEntries, 1, "rotations", [&bytes](CompositionDataEntry& entry) {
        entry.pRotation = bytes.readByte();
        if (entry.pRotation < 0 || entry.pRotation >= ChunkConstants::ROTATION_COUNT) {
            throw DecodeError("rotation code " + std::to_string(entry.pRotation));
        }
    });
    ReadOptionalBlock(bytes, data->pEntries, 4, "colours",
                      [&bytes](CompositionDataEntry& entry) { entry.pColor = bytes.readInt(); });
    // Positions follow from the order of the entries. In a box 3 wide, 2 high and 4 deep, cell (2,
    // 1, 3) is entry (1 * 3 + 2) * 4 + 3 = 23, the last of 24.
    size_t index = 0;
    for (int32_t y = 0; y < size.y; ++y) {
        for (int32_t x = 0; x < size.x; ++x) {
            for (int32_t z = 0; z < size.z; ++z) {
                CompositionDataEntry& entry = data->pEntries[index++];
                entry.pX = x;
                entry.pY = y;
                entry.pZ = z;
            }
        }
    }
    return data;
}

// The bounds include both ends, so an area at x 10 with size 8 runs from 10 to 17. The floor row
// and those below it are left out of the scan.
struct ExportArea {
    int32_t minX, minY, minZ;
    int32_t maxX, maxY, maxZ;
    int32_t floor;
};

ExportArea AreaOf(const ChunkManager& manager, const std::optional<PrefabAreaConfig>& area) {
    if (area) {
        return {area->pX,
                area->pY,
                area->pZ,
                area->pX + area->pSize - 1,
                area->pY + area->pSize - 1,
                area->pZ + area->pSize - 1,
                area->pFloor};
    }
    const VoxelConfig& config = *manager.pVoxelsConfig;
    return {
        0, 0, 0, config.pVoxelsPerWidth - 1, config.pVoxelsPerHeight - 1, config.pVoxelsPerDepth - 1, PREFAB_NO_FLOOR};
}

bool IsBlock(int32_t tile) {
    return tile >= ChunkConstants::VOXEL_TYPE_NORMAL;
}

// Codes strictly between the not-visible and the normal type; they neither stretch the box nor
// have their tile stored.
bool IsItemMarker(int32_t tile) {
    return tile > ChunkConstants::VOXEL_TYPE_NOT_VISIBLE && tile < ChunkConstants::VOXEL_TYPE_NORMAL;
}

}  // namespace

Result<Ref<PrefabCompositionData>> PrefabDataCodec::Import(std::span<const uint8_t> bytes, TileWidth width) {
    try {
        ByteArray copy(bytes);
        copy.uncompress(INFLATE_LIMIT);
        return Decode(copy, width);
    } catch (const DecodeError& error) {
        return Result<Ref<PrefabCompositionData>>::Fail(std::string("prefab data: ") + error.what());
    }
}

Result<Bytes> PrefabDataCodec::Export(const ChunkManager& manager, const std::optional<PrefabAreaConfig>& area,
                                      TileWidth width) {
    const ExportArea bounds = AreaOf(manager, area);
    bool found = false;
    int32_t anchor[3] = {0, 0, 0};
    int32_t low[3] = {0, 0, 0};
    int32_t high[3] = {0, 0, 0};
    for (int32_t y = bounds.minY; y <= bounds.maxY; ++y) {
        if (y <= bounds.floor) {
            continue;
        }
        for (int32_t x = bounds.minX; x <= bounds.maxX; ++x) {
            for (int32_t z = bounds.minZ; z <= bounds.maxZ; ++z) {
                if (!IsBlock(manager.GetVoxelInTile(x, y, z))) {
                    continue;
                }
                const int32_t cell[3] = {x, y, z};
                for (int32_t axis = 0; axis < 3; ++axis) {
                    // The first block met becomes the anchor: the lowest row, then the lowest x in
                    // it, then the lowest z. It also seeds both bounds, as their initial zeros are
                    // not real cells.
                    if (!found) {
                        anchor[axis] = low[axis] = high[axis] = cell[axis];
                    }
                    low[axis] = std::min(low[axis], cell[axis]);
                    high[axis] = std::max(high[axis], cell[axis]);
                }
                found = true;
            }
        }
    }
    // Without this exit the zero-filled bounds would pass for a box of one cell.
    if (!found) {
        return Bytes{};
    }
    const int32_t w = high[0] - low[0] + 1;
    const int32_t h = high[1] - low[1] + 1;
    const int32_t d = high[2] - low[2] + 1;
    const int32_t origin[3] = {bounds.minX, bounds.minY, bounds.minZ};
    int32_t base[3];
    int32_t corrected[3];
    // The base is the anchor seen from the area's origin, the corrected base the anchor seen from
    // the box's low corner. Blocks at (5, 2, 5) and (3, 4, 6) in a whole world give anchor (5, 2,
    // 5), corner (3, 2, 5), base (5, 2, 5) and corrected base (2, 0, 0). The corrected y is always
    // 0, since rows are scanned upwards.
    for (int32_t axis = 0; axis < 3; ++axis) {
        base[axis] = anchor[axis] - origin[axis];
        corrected[axis] = anchor[axis] - low[axis];
    }
    const bool fits = w <= MAX_STORED_EDGE && h <= MAX_STORED_EDGE && d <= MAX_STORED_EDGE &&
                      std::all_of(base, base + 3, FitsField) && std::all_of(corrected, corrected + 3, FitsField);
    // Pack does not mask its values, so an oversized one must be stopped here.
    if (!fits) {
        return Result<Bytes>::Fail("prefab data: the box or its anchor is larger than a header field holds");
    }

    const size_t cells = static_cast<size_t>(w) * h * d;
    std::vector<CompositionDataEntry> entries;
    entries.reserve(cells);
    // The short limit is 32767, not 65535, because the reader takes the field as signed and
    // refuses negative codes.
    const int32_t maxTile = width == TileWidth::Short ? PREFAB_MAX_SHORT_TILE : PREFAB_MAX_BYTE_TILE;
    for (int32_t y = low[1]; y <= high[1]; ++y) {
        for (int32_t x = low[0]; x <= high[0]; ++x) {
            for (int32_t z = low[2]; z <= high[2]; ++z) {
                CompositionDataEntry entry(x, y, z);
                const int32_t tile = manager.GetVoxelInTile(x, y, z);
                // An item marker leaves the entry at its initial values but still takes a place,
                // since dropping a cell would shift all those after it.
                if (!IsItemMarker(tile)) {
                    entry.pTileId = tile;
                    entry.pShape = manager.GetVoxelShapeInTile(x, y, z);
                    entry.pRotation = manager.GetVoxelRotationCaseInTile(x, y, z);
                    entry.pColor = manager.GetVoxelColorCaseInTile(x, y, z);
                }
                if (entry.pTileId > maxTile) {
                    return Result<Bytes>::Fail("prefab data: tile code " + std::to_string(entry.pTileId) +
                                               " does not fit its field");
                }
                entries.push_back(entry);
            }
        }
    }

    ByteArray out;
    out.writeInt(Pack(w, h, d));
    out.writeInt(Pack(base[0], base[1], base[2]));
    out.writeInt(Pack(corrected[0], corrected[1], corrected[2]));
    for (const CompositionDataEntry& entry : entries) {
        if (width == TileWidth::Short) {
            out.writeShort(entry.pTileId);
        } else {
            out.writeByte(entry.pTileId);
        }
    }
    // The reader treats this block and the next two as optional, but they are always written, so a
    // cell takes 8 bytes with short tiles and 7 with byte tiles.
    for (const CompositionDataEntry& entry : entries) {
        out.writeByte(entry.pShape);
    }
    for (const CompositionDataEntry& entry : entries) {
        out.writeByte(entry.pRotation);
    }
    for (const CompositionDataEntry& entry : entries) {
        out.writeInt(entry.pColor);
    }
    out.compress();
    return out.takeBytes();
}

}  // namespace tl
