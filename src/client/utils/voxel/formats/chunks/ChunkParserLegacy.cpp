/*
 * Decodes and encodes the older chunk layout, in which each block is deflated separately. Reading
 * first builds a detached record of sizes, spans and the inflated buffers under them;
 * StoredChunkData then checks that record and either commits it to a manager or groups its
 * colours. A DecodeError on the way ends in one catch, so a manager is untouched until the input
 * has been read through. Writing puts the blocks in the order the reader expects: heights, then
 * tiles, rotations, shapes and colours chunk by chunk.
 */
#include "client/utils/voxel/formats/chunks/ChunkParserLegacy.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Zlib.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/chunks/StoredChunkData.h"

namespace tl {

namespace {

constexpr int32_t LEGACY_VALUE_BYTES = 4;
constexpr size_t LEGACY_COUNT_BYTES = 4;
// No stored chunk is larger, whatever a manager asks for; the limit bounds what each block may inflate to.
constexpr int32_t LEGACY_MAX_CHUNK_SIZE = 32;
constexpr int32_t LEGACY_MAX_CHUNKS =
    ChunkManager::MAX_CHUNKS_WIDE * ChunkManager::MAX_CHUNKS_HIGH * ChunkManager::MAX_CHUNKS_DEEP;

// One block: an int32 length and a zlib stream of that length, inflated into the record's buffers.
std::span<const uint8_t> ReadLegacyBlock(ByteArray& bytes, StoredChunkData& data, size_t limit) {
    const int32_t length = bytes.readInt();
    if (length < 0) {
        throw DecodeError("a block of negative length");
    }
    // This has to come before the span is formed, since a span over a raw pointer checks nothing
    // itself. A negative length is refused earlier, because the cast would turn it into a huge
    // size.
    bytes.require(static_cast<size_t>(length), "chunk block");
    Result<Bytes> inflated = ZlibInflate(std::span<const uint8_t>(bytes.data() + bytes.position(), length), limit);
    if (!inflated.ok()) {
        throw DecodeError(inflated.error());
    }
    // The step is the packed length, not the inflated one, so the next read starts at the
    // following block.
    bytes.setPosition(bytes.position() + static_cast<size_t>(length));
    // The record owns the inflated bytes and the returned span points into them, so the span must
    // not outlive the record.
    data.buffers.push_back(std::move(inflated).value());
    return data.buffers.back();
}

// Takes the first four bytes as a big-endian number: hex 00 00 10 00 gives 4096. A set top bit
// gives a negative count, which Read refuses for heights and StoredChunkData::CheckRecords for
// cells.
int32_t ReadLegacyCount(std::span<const uint8_t> block) {
    if (block.size() < LEGACY_COUNT_BYTES) {
        throw DecodeError("a block without its count");
    }
    return static_cast<int32_t>((static_cast<uint32_t>(block[0]) << 24) | (static_cast<uint32_t>(block[1]) << 16) |
                                (static_cast<uint32_t>(block[2]) << 8) | block[3]);
}

void WriteLegacyBlock(ByteArray& out, const ByteArray& block) {
    const Bytes packed = ZlibDeflate(block.bytes());
    out.writeInt(static_cast<int32_t>(packed.size()));
    out.writeBytes(packed);
}

}  // namespace

std::optional<StoredChunkData> ChunkParserLegacy::Read(std::span<const uint8_t> bytes) {
    StoredChunkData data;
    data.valueBytes = LEGACY_VALUE_BYTES;
    ByteArray input(bytes);
    try {
        data.width = input.readInt();
        data.height = input.readInt();
        data.depth = input.readInt();
        data.chunkSize = input.readInt();
        // The sizes are tested before anything is inflated, because the limits for the blocks are
        // computed from them.
        if (data.width < 1 || data.height < 1 || data.depth < 1 || data.chunkSize < 1 ||
            data.chunkSize > LEGACY_MAX_CHUNK_SIZE ||
            static_cast<int64_t>(data.width) * data.height * data.depth > LEGACY_MAX_CHUNKS) {
            throw DecodeError("sizes beyond any world");
        }
        const auto cells = static_cast<size_t>(data.chunkSize) * data.chunkSize * data.chunkSize;
        // With width 2, depth 3 and chunks of 16 this is 32 * 48 = 1536 columns, so the height
        // block may inflate to at most 4 + 6144 = 6148 bytes.
        const size_t columns = static_cast<size_t>(data.width) * data.chunkSize * data.depth * data.chunkSize;
        const std::span<const uint8_t> heightBlock =
            ReadLegacyBlock(input, data, LEGACY_COUNT_BYTES + columns * LEGACY_VALUE_BYTES);
        data.heightCount = ReadLegacyCount(heightBlock);
        // The subtraction cannot wrap, because ReadLegacyCount has refused a block under four
        // bytes.
        if (data.heightCount < 0 ||
            static_cast<size_t>(data.heightCount) * LEGACY_VALUE_BYTES > heightBlock.size() - LEGACY_COUNT_BYTES) {
            throw DecodeError("more heights than their block holds");
        }
        data.heights = heightBlock.subspan(LEGACY_COUNT_BYTES);
        const int32_t chunks = input.readInt();
        if (chunks < 0 || chunks > data.width * data.height * data.depth) {
            throw DecodeError("more chunk records than the world has chunks");
        }
        for (int32_t k = 0; k < chunks; ++k) {
            // The reference stays good through the four block reads, which add to the buffers and
            // not to the records.
            StoredChunkData::Record& record = data.records.emplace_back();
            const std::span<const uint8_t> tiles =
                ReadLegacyBlock(input, data, LEGACY_COUNT_BYTES + cells * LEGACY_VALUE_BYTES);
            // The tile block alone carries a count; the other three rely on it, and CheckRecords
            // later compares it with their sizes.
            record.cells = ReadLegacyCount(tiles);
            record.tiles = tiles.subspan(LEGACY_COUNT_BYTES);
            record.rotations = ReadLegacyBlock(input, data, cells);
            record.shapes = ReadLegacyBlock(input, data, cells);
            record.colors = ReadLegacyBlock(input, data, cells * LEGACY_VALUE_BYTES);
        }
    } catch (const DecodeError& error) {
        LogWarn("older chunk data cut short: {}", error.what());
        return std::nullopt;
    }
    return data;
}

bool ChunkParserLegacy::Import(ChunkManager& chunkManager, std::span<const uint8_t> bytes) {
    return StoredChunkData::Import(Read(bytes), chunkManager);
}

Ref<ChunkColorData> ChunkParserLegacy::ParseColorData(std::span<const uint8_t> bytes) {
    return StoredChunkData::ColorGroupsOf(Read(bytes));
}

Bytes ChunkParserLegacy::Export(const ChunkManager& chunkManager) {
    const VoxelConfig& config = *chunkManager.pVoxelsConfig;
    ByteArray out;
    out.writeInt(config.pWidth);
    out.writeInt(config.pHeight);
    out.writeInt(config.pDepth);
    out.writeInt(config.pChunkSize);
    ByteArray heights;
    heights.writeInt(chunkManager.pHeightMap.length);
    for (int32_t i = 0; i < chunkManager.pHeightMap.length; ++i) {
        heights.writeInt(chunkManager.pHeightMap.GetByRealIndex(i));
    }
    WriteLegacyBlock(out, heights);
    out.writeInt(config.pTotalChunks);
    const int32_t cells = config.pChunkTotalVoxels;
    ByteArray tiles;
    ByteArray rotations;
    ByteArray shapes;
    ByteArray colors;
    // Records carry no index, so their order ties them to chunks: record k is read back into
    // pChunks[k].
    for (int32_t k = 0; k < config.pTotalChunks; ++k) {
        const Chunk& chunk = *chunkManager.pChunks[k];
        tiles.clear();
        rotations.clear();
        shapes.clear();
        colors.clear();
        tiles.writeInt(cells);
        for (int32_t i = 0; i < cells; ++i) {
            tiles.writeInt(chunk.GetTile(i));
            rotations.writeByte(chunk.GetRotation(i));
            shapes.writeByte(chunk.GetShape(i));
            colors.writeInt(chunk.GetColor(i));
        }
        WriteLegacyBlock(out, tiles);
        WriteLegacyBlock(out, rotations);
        WriteLegacyBlock(out, shapes);
        WriteLegacyBlock(out, colors);
    }
    return out.takeBytes();
}

}  // namespace tl
