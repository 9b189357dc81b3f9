/*
 * Decodes and encodes the version 3 layout, which is deflated once as a whole. Reading inflates
 * everything into one buffer and lays spans over it without copying the blocks, then hands that
 * buffer to the record so that the spans keep their bytes. World sizes and cell values are not
 * judged here: StoredChunkData checks them before it fills a manager or groups colours. Writing
 * collects all blocks uncompressed and deflates the result at the end.
 */
#include "client/utils/voxel/formats/chunks/ChunkParserV3.h"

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

constexpr int32_t V3_VALUE_BYTES = 2;
constexpr size_t V3_COUNT_BYTES = 4;

// One block: its int32 length and that many bytes.
std::span<const uint8_t> ReadV3Block(ByteArray& bytes) {
    const int32_t length = bytes.readInt();
    if (length < 0) {
        throw DecodeError("a block of negative length");
    }
    bytes.require(static_cast<size_t>(length), "chunk block");
    // The block is a view into the inflated input, so it is good only as long as that buffer
    // lives.
    std::span<const uint8_t> block(bytes.data() + bytes.position(), static_cast<size_t>(length));
    bytes.setPosition(bytes.position() + static_cast<size_t>(length));
    return block;
}

// The count is big-endian and is part of the block, so it is included in the block's length: hex
// 00 00 06 00 gives 1536.
int32_t ReadV3Count(std::span<const uint8_t> block) {
    if (block.size() < V3_COUNT_BYTES) {
        throw DecodeError("a block without its count");
    }
    return static_cast<int32_t>((static_cast<uint32_t>(block[0]) << 24) | (static_cast<uint32_t>(block[1]) << 16) |
                                (static_cast<uint32_t>(block[2]) << 8) | block[3]);
}

// The length is that of the plain bytes, unlike in the older layout, where it is the length of a
// packed stream.
void WriteV3Block(ByteArray& out, const ByteArray& block) {
    out.writeInt(static_cast<int32_t>(block.length()));
    out.writeBytes(block);
}

}  // namespace

std::optional<StoredChunkData> ChunkParserV3::Read(std::span<const uint8_t> bytes) {
    // The limit bounds the memory that a small input can claim, and every block read later must
    // fit inside this one buffer.
    Result<Bytes> inflated = ZlibInflate(bytes, INFLATE_LIMIT);
    if (!inflated.ok()) {
        LogWarn("chunk data: {}", inflated.error());
        return std::nullopt;
    }
    StoredChunkData data;
    data.valueBytes = V3_VALUE_BYTES;
    // The spans point into this buffer, which the record keeps once it is read (moving it keeps its bytes).
    ByteArray input(std::move(inflated).value());
    try {
        // The sizes are taken as they come and here only bound the number of chunk records; an
        // import tests them in StoredChunkData::Check.
        data.width = input.readByte();
        data.height = input.readByte();
        data.depth = input.readByte();
        data.chunkSize = input.readByte();
        const std::span<const uint8_t> heightBlock = ReadV3Block(input);
        data.heightCount = ReadV3Count(heightBlock);
        // The sign is tested first, as a negative count would become a huge size in the cast. A
        // block of 3076 bytes holds up to 1536 heights.
        if (data.heightCount < 0 ||
            static_cast<size_t>(data.heightCount) * V3_VALUE_BYTES > heightBlock.size() - V3_COUNT_BYTES) {
            throw DecodeError("more heights than their block holds");
        }
        data.heights = heightBlock.subspan(V3_COUNT_BYTES);
        const int32_t chunks = input.readShort();
        if (chunks < 0 || chunks > static_cast<int32_t>(data.width) * data.height * data.depth) {
            throw DecodeError("more chunk records than the world has chunks");
        }
        for (int32_t k = 0; k < chunks; ++k) {
            StoredChunkData::Record& record = data.records.emplace_back();
            const std::span<const uint8_t> tiles = ReadV3Block(input);
            // This count also stands for the rotation, shape and colour blocks, whose sizes are
            // compared with it in CheckRecords.
            record.cells = ReadV3Count(tiles);
            record.tiles = tiles.subspan(V3_COUNT_BYTES);
            record.rotations = ReadV3Block(input);
            record.shapes = ReadV3Block(input);
            record.colors = ReadV3Block(input);
        }
    } catch (const DecodeError& error) {
        LogWarn("chunk data cut short: {}", error.what());
        return std::nullopt;
    }
    // This must follow the last read, since it takes the bytes out of the input.
    data.buffers.push_back(input.takeBytes());
    return data;
}

bool ChunkParserV3::Import(ChunkManager& chunkManager, std::span<const uint8_t> bytes) {
    return StoredChunkData::Import(Read(bytes), chunkManager);
}

Ref<ChunkColorData> ChunkParserV3::ParseColorData(std::span<const uint8_t> bytes) {
    return StoredChunkData::ColorGroupsOf(Read(bytes));
}

Bytes ChunkParserV3::Export(const ChunkManager& chunkManager) {
    const VoxelConfig& config = *chunkManager.pVoxelsConfig;
    ByteArray out;
    out.writeByte(config.pWidth);
    out.writeByte(config.pHeight);
    out.writeByte(config.pDepth);
    out.writeByte(config.pChunkSize);
    ByteArray heights;
    const CompressedIntVector& heightMap = chunkManager.pHeightMap;
    heights.writeInt(heightMap.length);
    for (int32_t i = 0; i < heightMap.length; ++i) {
        heights.writeShort(heightMap.GetByRealIndex(i));
    }
    WriteV3Block(out, heights);
    out.writeShort(config.pTotalChunks);
    const int32_t cells = config.pChunkTotalVoxels;
    ByteArray tiles;
    ByteArray rotations;
    ByteArray shapes;
    ByteArray colors;
    // For a chunk of 16 * 16 * 16 = 4096 cells the tile block has 4 + 8192 bytes, rotations and
    // shapes 4096 each and colours 16384; with four lengths of 4 bytes the record takes 32788
    // bytes before deflating.
    for (int32_t k = 0; k < config.pTotalChunks; ++k) {
        const Chunk& chunk = *chunkManager.pChunks[k];
        tiles.clear();
        rotations.clear();
        shapes.clear();
        colors.clear();
        tiles.writeInt(cells);
        for (int32_t i = 0; i < cells; ++i) {
            tiles.writeShort(chunk.GetTile(i));
            rotations.writeByte(chunk.GetRotation(i));
            shapes.writeByte(chunk.GetShape(i));
            colors.writeInt(chunk.GetColor(i));
        }
        WriteV3Block(out, tiles);
        WriteV3Block(out, rotations);
        WriteV3Block(out, shapes);
        WriteV3Block(out, colors);
    }
    return ZlibDeflate(out.bytes());
}

}  // namespace tl
