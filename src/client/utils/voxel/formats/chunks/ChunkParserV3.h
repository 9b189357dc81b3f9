#pragma once

#include <optional>
#include <span>

#include "client/utils/voxel/formats/chunks/IChunkExporter.h"

namespace tl {

class ChunkColorData;
struct StoredChunkData;

/// Chunk data of the current layout: one zlib stream of byte-sized sizes, 16-bit heights and tiles, and per chunk
/// its tile, rotation, shape and colour blocks.
class ChunkParserV3 final : public IChunkExporter {
public:
    static constexpr int32_t VERSION = 3;
    /// The largest inflated stream read: above the largest world that a manager accepts.
    static constexpr size_t INFLATE_LIMIT = 128 * 1024 * 1024;

    Bytes Export(const ChunkManager& chunkManager) override;
    int32_t GetVersion() const override { return VERSION; }
    /// Reads the data whole or changes nothing; false (with a warning) for data that does not fit.
    bool Import(ChunkManager& chunkManager, std::span<const uint8_t> bytes);
    Ref<ChunkColorData> ParseColorData(std::span<const uint8_t> bytes);

    /// The data as stored, or nothing when it does not inflate or ends before its counts.
    static std::optional<StoredChunkData> Read(std::span<const uint8_t> bytes);
};

}  // namespace tl
