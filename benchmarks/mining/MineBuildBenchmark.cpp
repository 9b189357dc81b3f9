#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/formats/mining/MiningLayerParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

/// A round's mine as the room lists it: the surface, the middle layers twice in their order, the bottom layer.
constexpr std::array<const char*, 8> ROUND_LAYERS = {"topsoil", "clay",  "stone",         "crystal_caves",
                                                     "clay",    "stone", "crystal_caves", "magma"};
/// With nothing mined, the chunk hider shows the chunk rows from this one up.
constexpr int32_t FIRST_VISIBLE_ROW = 6;

void LoadMineCatalogue(const Ref<BaseLoadeableCatalogItemCollection>& catalog, const char* file) {
    std::ifstream in(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + file);
    std::stringstream text;
    text << in.rdbuf();
    catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

std::vector<uint8_t> LayerFile(const char* viewId) {
    std::ifstream in(std::string(TL_SOURCE_DIR) + "/build/content/assets/mining/" + viewId + ".layer",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The mine's layout, "world_layout_08": four by eight by four chunks of sixteen cells of sixteen units.
Ref<ChunkManager> EmptyMine() {
    auto config = New<VoxelConfig>();
    config->pChunkSize = 16;
    config->pChunkTotalVoxels = 16 * 16 * 16;
    config->pChunkSizeBase = 16 * 16;
    config->pGridSize = 16;
    config->pWidth = 4;
    config->pHeight = 8;
    config->pDepth = 4;
    config->UpdateDerivedSizes();
    auto mine = New<ChunkManager>();
    mine->pVoxelsConfig = config;
    mine->Init();
    return mine;
}

// A round's mine built as the mining scene builds it from the pack's compiled layer files: eight layers imported
// into an empty mine, then every chunk of the rows that show with nothing mined meshed. Target: under 1.5 s.
void MineBuildEightLayers(benchmark::State& state) {
    LoadMineCatalogue(CatalogsModel::pGameParameters, "gameParameters.json");
    LoadMineCatalogue(CatalogsModel::pGameBlocksCatalog, "gameBlocks.json");
    std::vector<std::vector<uint8_t>> files;
    for (const char* layer : ROUND_LAYERS) {
        files.push_back(LayerFile(layer));
        if (files.back().empty()) {
            state.SkipWithError("the pack's layer files are missing: run tools/compile-content");
            return;
        }
    }
    int64_t meshed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Ref<ChunkManager> mine = EmptyMine();
        std::vector<Ref<BaseVoxelMeshValueObject>> items;
        state.ResumeTiming();
        for (size_t depth = 0; depth < files.size(); ++depth) {
            benchmark::DoNotOptimize(
                MiningLayerParser::Import(*mine, static_cast<int32_t>(depth), files[depth], items));
        }
        meshed = 0;
        for (const Ref<Chunk>& chunk : mine->pChunks) {
            if (chunk->pGridY >= FIRST_VISIBLE_ROW) {
                chunk->ProcessGeometry();
                ++meshed;
            }
        }
        state.PauseTiming();
        mine = nullptr;
        state.ResumeTiming();
    }
    state.counters["chunks_meshed"] = static_cast<double>(meshed);
}

BENCHMARK(MineBuildEightLayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
