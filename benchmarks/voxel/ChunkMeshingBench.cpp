#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/Json.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/meshing/ChunkGeometryBuilder.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl {
namespace {

constexpr int32_t BENCH_TERRAIN_SEED = 4242;
constexpr int32_t BENCH_CHUNK_SIZE = 16;

void LoadBenchCatalogue(const Ref<BaseLoadeableCatalogItemCollection>& catalog, const char* file) {
    std::ifstream in(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + file);
    std::stringstream text;
    text << in.rdbuf();
    catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

/// A generated landscape of the medium layouts in a world of the given size in chunks.
Ref<ChunkManager> BenchWorld(int32_t width, int32_t height, int32_t depth) {
    LoadBenchCatalogue(CatalogsModel::pGameParameters, "gameParameters.json");
    LoadBenchCatalogue(CatalogsModel::pGameBlocksCatalog, "gameBlocks.json");
    auto config = New<VoxelConfig>();
    config->pChunkSize = BENCH_CHUNK_SIZE;
    config->pChunkTotalVoxels = BENCH_CHUNK_SIZE * BENCH_CHUNK_SIZE * BENCH_CHUNK_SIZE;
    config->pChunkSizeBase = BENCH_CHUNK_SIZE * BENCH_CHUNK_SIZE;
    config->pGridSize = 16;
    config->pWidth = width;
    config->pHeight = height;
    config->pDepth = depth;
    config->UpdateDerivedSizes();
    auto world = New<ChunkManager>();
    world->pVoxelsConfig = config;
    world->Init();
    world->CreateTerrain("world_layout_01", BENCH_TERRAIN_SEED);
    return world;
}

/// Two colours that no joined face can span: every cell's differs from its six neighbours'.
constexpr int32_t CHECKER_COLORS[2] = {0xE04040, 0x4060E0};

/// Paints every stored cell of the world in a checkerboard of two colours.
void PaintCheckerboard(ChunkManager& world) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        if (!chunk->hasStorage()) {
            continue;
        }
        const int32_t size = BENCH_CHUNK_SIZE;
        for (int32_t z = 0, i = 0; z < size; ++z) {
            for (int32_t y = 0; y < size; ++y) {
                for (int32_t x = 0; x < size; ++x, ++i) {
                    const int32_t parity =
                        (chunk->pWorldGridX + x + chunk->pWorldGridY + y + chunk->pWorldGridZ + z) & 1;
                    chunk->SetColor(i, CHECKER_COLORS[parity]);
                }
            }
        }
    }
}

/// A generated landscape of the medium layouts, and the chunk of its bottom row with the most surface; painted in a
/// checkerboard when asked, so that none of its faces join.
struct BenchTerrain {
    Ref<ChunkManager> world;
    Chunk* chunk = nullptr;

    explicit BenchTerrain(bool checkerboard = false) {
        world = BenchWorld(4, 3, 4);
        if (checkerboard) {
            PaintCheckerboard(*world);
        }
        int32_t best = -1;
        for (const Ref<Chunk>& candidate : world->pChunks) {
            if (candidate->pGridY != 0) {
                continue;
            }
            candidate->ProcessGeometry();
            const int32_t quads = Quads(*candidate);
            if (quads > best) {
                best = quads;
                chunk = candidate.get();
            }
        }
        chunk->ProcessGeometry();
    }

    static int32_t Quads(const Chunk& chunk) {
        int32_t quads = 0;
        if (chunk.meshes().empty()) {
            return quads;
        }
        for (const Ref<ChunkSurface3D>& slice : chunk.meshes()[0]->chunkSurfaces()) {
            quads += slice->pQuads;
        }
        return quads;
    }

    /// The visible faces that the quads draw, before they join.
    static int32_t Faces(const Chunk& chunk) {
        int32_t faces = 0;
        if (chunk.meshes().empty()) {
            return faces;
        }
        for (const Ref<ChunkSurface3D>& slice : chunk.meshes()[0]->chunkSurfaces()) {
            faces += slice->pTotalFaces;
        }
        return faces;
    }
};

BenchTerrain& SharedBenchTerrain() {
    static BenchTerrain terrain;
    return terrain;
}

BenchTerrain& SharedCheckerboardTerrain() {
    static BenchTerrain terrain(true);
    return terrain;
}

// One rebuild of a surface chunk: its padded copy, visible faces, occlusion and the vertex records. With 1 each group
// of quads that face one way is ordered from the nearest plane to the farthest, as the game builds them; with 0 the
// quads keep the order in which they came. With `by_planes` 1 the plain cubes' faces are taken plane by plane, with 0
// cell by cell.
void MeshTerrainChunk(benchmark::State& state) {
    BenchTerrain& terrain = SharedBenchTerrain();
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    ChunkMesh3D::SetOrdersQuadsNearestFirst(state.range(0) != 0);
    ChunkGeometryBuilder::SetBuildsByPlanes(state.range(1) != 0);
    for (auto _ : state) {
        terrain.chunk->ProcessGeometry();
        benchmark::ClobberMemory();
    }
    ChunkMesh3D::SetOrdersQuadsNearestFirst(true);
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
    state.counters["quads"] = BenchTerrain::Quads(*terrain.chunk);
    state.counters["faces"] = BenchTerrain::Faces(*terrain.chunk);
}
BENCHMARK(MeshTerrainChunk)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"quads_nearest_first", "by_planes"})
    ->Unit(benchmark::kMicrosecond);

// The same chunk painted in a checkerboard of two colours, which leaves no face to join: the worst chunk of its
// shape for the joining of quads.
void MeshCheckerboardChunk(benchmark::State& state) {
    BenchTerrain& terrain = SharedCheckerboardTerrain();
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    ChunkGeometryBuilder::SetBuildsByPlanes(state.range(0) != 0);
    for (auto _ : state) {
        terrain.chunk->ProcessGeometry();
        benchmark::ClobberMemory();
    }
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
    state.counters["quads"] = BenchTerrain::Quads(*terrain.chunk);
    state.counters["faces"] = BenchTerrain::Faces(*terrain.chunk);
}
BENCHMARK(MeshCheckerboardChunk)->Arg(0)->Arg(1)->ArgNames({"by_planes"})->Unit(benchmark::kMicrosecond);

/// The first chunk of a small world emptied and filled with shaped blocks in a checkerboard of cells, each of a shape
/// and a rotation that change from cell to cell, every shape and rotation among them: each shows most of its faces,
/// and a group's quads come taking turns between its planes, a quad a run. The worst chunk for ordering a group's
/// quads from its nearest plane, and for the cell-by-cell faces.
struct BenchShapes {
    Ref<ChunkManager> world;
    Chunk* chunk = nullptr;

    BenchShapes() {
        world = BenchWorld(2, 1, 2);
        const auto& blocks = CatalogsModel::pGameBlocksCatalog->pTileIdDictionary;
        int32_t tile = ChunkConstants::VOXEL_TYPE_NORMAL;
        while (tile < static_cast<int32_t>(blocks.size()) && !blocks[tile]) {
            ++tile;
        }
        for (int32_t z = 0; z < BENCH_CHUNK_SIZE; ++z) {
            for (int32_t y = 0; y < BENCH_CHUNK_SIZE; ++y) {
                for (int32_t x = 0; x < BENCH_CHUNK_SIZE; ++x) {
                    const bool filled = (x + y + z) % 2 == 0;
                    const int32_t rotation = (x * 7 + y * 5 + z * 3) % ChunkConstants::ROTATION_COUNT;
                    const int32_t shape = (x + z) % ChunkConstants::SHAPE_COUNT;
                    CompositionDataEntry entry(x, y, z, filled ? tile : 0, CompositionDataEntry::NO_COLOR,
                                               filled ? rotation : 0, filled ? shape : 0);
                    world->SetVoxelData(x, y, z, entry, true, true, true, true);
                }
            }
        }
        chunk = world->pChunks[0].get();
        chunk->ProcessGeometry();
    }
};

// One rebuild of the chunk of shaped blocks, its quads ordered from the nearest plane.
void MeshShapesChunk(benchmark::State& state) {
    static BenchShapes shapes;
    for (auto _ : state) {
        shapes.chunk->ProcessGeometry();
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = BenchTerrain::Quads(*shapes.chunk);
    state.counters["faces"] = BenchTerrain::Faces(*shapes.chunk);
}
BENCHMARK(MeshShapesChunk)->Unit(benchmark::kMicrosecond);

// Every chunk of a world of the largest starting size, 12 by 9 by 12 chunks, built as a world is at its load.
void MeshWholeWorld(benchmark::State& state) {
    constexpr int32_t WIDTH = 12;
    constexpr int32_t HEIGHT = 9;
    constexpr int32_t DEPTH = 12;
    static const Ref<ChunkManager> world = BenchWorld(WIDTH, HEIGHT, DEPTH);
    const bool byPlanes = ChunkGeometryBuilder::BuildsByPlanes();
    ChunkGeometryBuilder::SetBuildsByPlanes(state.range(0) != 0);
    for (auto _ : state) {
        for (const Ref<Chunk>& chunk : world->pChunks) {
            chunk->ProcessGeometry();
        }
        benchmark::ClobberMemory();
    }
    ChunkGeometryBuilder::SetBuildsByPlanes(byPlanes);
    int32_t quads = 0;
    int32_t faces = 0;
    for (const Ref<Chunk>& chunk : world->pChunks) {
        quads += BenchTerrain::Quads(*chunk);
        faces += BenchTerrain::Faces(*chunk);
    }
    state.counters["chunks"] = static_cast<double>(world->pChunks.size());
    state.counters["quads"] = quads;
    state.counters["faces"] = faces;
}
BENCHMARK(MeshWholeWorld)->Arg(0)->Arg(1)->ArgNames({"by_planes"})->Unit(benchmark::kMillisecond);

// What the rebuild yields, copied once: the floor that meshing is measured against.
void MeshCopyBaseline(benchmark::State& state) {
    BenchTerrain& terrain = SharedBenchTerrain();
    const ChunkMesh3D& mesh = *terrain.chunk->meshes()[0];
    size_t bytes = 0;
    std::vector<std::pair<const void*, size_t>> blocks;
    for (const Ref<ChunkSurface3D>& slice : mesh.chunkSurfaces()) {
        const size_t vertexBytes = static_cast<size_t>(slice->pCurrentSize) * mesh.floatsPerVertex() * sizeof(float);
        const size_t indexBytes = static_cast<size_t>(slice->pQuads) * ChunkMesh3D::INDICES_PER_FACE * 2;
        blocks.emplace_back(slice->pVerticesVector->data(), vertexBytes);
        blocks.emplace_back(slice->pIndicesVector->data(), indexBytes);
        bytes += vertexBytes + indexBytes;
    }
    std::vector<uint8_t> target(bytes);
    for (auto _ : state) {
        uint8_t* out = target.data();
        for (const auto& [data, size] : blocks) {
            std::memcpy(out, data, size);
            out += size;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(MeshCopyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
