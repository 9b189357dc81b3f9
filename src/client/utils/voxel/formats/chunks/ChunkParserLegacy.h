#pragma once

#include <optional>
#include <span>

#include "client/utils/voxel/formats/chunks/IChunkExporter.h"

namespace tl {

class ChunkColorData;
struct StoredChunkData;

/// Chunk data of the older layout, versions 0 to 2: 32-bit sizes, heights and tiles, the height block and every
/// chunk block a zlib stream of its own.
class ChunkParserLegacy final : public IChunkExporter {
public:
    static constexpr int32_t VERSION = 2;

    Bytes Export(const ChunkManager& chunkManager) override;
    int32_t GetVersion() const override { return VERSION; }
    bool Import(ChunkManager& chunkManager, std::span<const uint8_t> bytes);
    Ref<ChunkColorData> ParseColorData(std::span<const uint8_t> bytes);

    static std::optional<StoredChunkData> Read(std::span<const uint8_t> bytes);
};

}  // namespace tl
