#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "base/Json.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"

namespace tl::test {

// Tile ids of starter blocks that the tests lean on.
inline constexpr int32_t PLAIN_BLOCK = 10;
inline constexpr int32_t DIRT_BLOCK = 13;
inline constexpr int32_t STONE_BLOCK = 18;

/// Loads the starter pack's game parameters and blocks (tests run from the source folder), once per program.
inline void LoadStarterBlocks() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    auto load = [](const Ref<BaseLoadeableCatalogItemCollection>& catalog, const std::string& file) {
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    };
    load(CatalogsModel::pGameParameters, "gameParameters.json");
    load(CatalogsModel::pGameBlocksCatalog, "gameBlocks.json");
}

/// A world configuration of w x h x d chunks of `chunkSize` cells, each cell `gridSize` units.
inline Ref<VoxelConfig> WorldConfig(int32_t w, int32_t h, int32_t d, int32_t chunkSize = 16, double gridSize = 16) {
    auto config = New<VoxelConfig>();
    config->pChunkSize = chunkSize;
    config->pChunkTotalVoxels = chunkSize * chunkSize * chunkSize;
    config->pChunkSizeBase = chunkSize * chunkSize;
    config->pGridSize = gridSize;
    config->pWidth = w;
    config->pHeight = h;
    config->pDepth = d;
    config->UpdateDerivedSizes();
    return config;
}

/// A built world with the starter blocks.
inline Ref<ChunkManager> MakeWorld(int32_t w, int32_t h, int32_t d, int32_t chunkSize = 16,
                                   const ChunkManagerConfig& flags = {}) {
    LoadStarterBlocks();
    auto world = New<ChunkManager>(nullptr, flags);
    world->pVoxelsConfig = WorldConfig(w, h, d, chunkSize);
    world->Init();
    return world;
}

/// Writes a block of a tile id, optionally with a shape, rotation and colour.
inline bool PutBlock(ChunkManager& world, int32_t x, int32_t y, int32_t z, int32_t tile, int32_t shape = 0,
                     int32_t rotation = 0, int32_t color = -1) {
    CompositionDataEntry entry(x, y, z, tile, color, rotation, shape);
    return world.SetVoxelData(x, y, z, entry, true, true, true, true);
}

}  // namespace tl::test
