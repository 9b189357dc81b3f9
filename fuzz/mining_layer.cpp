// Feeds arbitrary mining layers to their reader, inflated (compressed here) after a depth byte, into a small mine:
// a layer either reads whole or changes no cell.
#include <cstdlib>
#include <span>
#include <vector>

#include "base/ByteArray.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/formats/mining/MiningLayerParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static tl::Ref<tl::ChunkManager> mine = [] {
        auto world = tl::New<tl::ChunkManager>();
        auto config = tl::New<tl::VoxelConfig>();
        config->pChunkSize = 8;
        config->pChunkTotalVoxels = 512;
        config->pChunkSizeBase = 64;
        config->pGridSize = 16;
        config->pWidth = 1;
        config->pHeight = 2;
        config->pDepth = 1;
        config->UpdateDerivedSizes();
        world->pVoxelsConfig = config;
        world->Init();
        return world;
    }();
    mine->Clean();
    tl::ByteArray layer(std::span<const uint8_t>(data + 1, size - 1));
    layer.compress();
    std::vector<tl::Ref<tl::BaseVoxelMeshValueObject>> items;
    const auto read = tl::MiningLayerParser::Import(*mine, data[0] % 4, layer.bytes(), items);
    if (!read.ok() && (mine->pTotalActiveVoxels != 0 || !items.empty())) {
        std::abort();
    }
    return 0;
}
