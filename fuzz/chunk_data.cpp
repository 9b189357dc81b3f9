// Feeds arbitrary chunk data to its readers: the first byte picks the version, the rest is the data (the inflated
// stream for the current layout, compressed here so that the search explores the fields rather than zlib). Data
// that reads must write back and read again to the same cells.
#include <cstdlib>
#include <span>

#include "base/ByteArray.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"

namespace {

tl::Ref<tl::ChunkManager> FuzzWorld() {
    auto world = tl::New<tl::ChunkManager>();
    auto config = tl::New<tl::VoxelConfig>();
    config->pChunkSize = 16;
    config->pChunkTotalVoxels = 16 * 16 * 16;
    config->pChunkSizeBase = 16 * 16;
    config->pGridSize = 16;
    config->pWidth = 1;
    config->pHeight = 1;
    config->pDepth = 1;
    config->UpdateDerivedSizes();
    world->pVoxelsConfig = config;
    world->Init();
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int32_t version = data[0] % (tl::ChunkParser::HIGHEST_SUPPORTED_VERSION + 1);
    tl::ByteArray body(std::span<const uint8_t>(data + 1, size - 1));
    if (version == tl::ChunkParser::VERSION_3) {
        body.compress();
    }
    auto world = FuzzWorld();
    if (!tl::ChunkParser::Import(*world, version, body.bytes())) {
        if (world->pTotalActiveVoxels != 0 || world->pVoxelsConfig->pWidth != 1) {
            std::abort();
        }
        world->Dispose();
        return 0;
    }
    auto again = FuzzWorld();
    if (!tl::ChunkParser::Import(*again, tl::ChunkParser::VERSION_3, tl::ChunkParser::Export(*world)) ||
        again->pTotalActiveVoxels != world->pTotalActiveVoxels ||
        again->pVoxelsConfig->pTotalChunks != world->pVoxelsConfig->pTotalChunks) {
        std::abort();
    }
    const tl::VoxelConfig& config = *world->pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; x += 3) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; z += 3) {
            for (int32_t y = 0; y < config.pVoxelsPerHeight; y += 3) {
                if (again->GetVoxelInTile(x, y, z) != world->GetVoxelInTile(x, y, z) ||
                    again->GetVoxelRotationCaseInTile(x, y, z) != world->GetVoxelRotationCaseInTile(x, y, z)) {
                    std::abort();
                }
            }
        }
    }
    world->Dispose();
    again->Dispose();
    return 0;
}
