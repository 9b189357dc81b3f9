#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ReferenceChunkGeometry.h"
#include "VoxelTestWorld.h"
#include "client/utils/voxel/meshing/ChunkMesh3D.h"
#include "client/utils/voxel/meshing/ChunkQuadJoiner.h"
#include "client/utils/voxel/meshing/ChunkSurface3D.h"

namespace tl {
namespace {

using CC = ChunkConstants;
using test::MakeWorld;
using test::PutBlock;

/// What one build left in a chunk: every slice's vertex records and indices as far as the build wrote them, its
/// groups, the touchable cells, the bounds and whether it is fully blocked.
struct BuiltChunk {
    std::vector<std::vector<float>> vertices;
    std::vector<std::vector<uint16_t>> indices;
    std::vector<std::vector<ChunkFaceGroup>> groups;
    int32_t touchable = 0;
    std::array<double, 6> box{};
    bool fullyBlocked = false;
    bool mayCutOut = false;
};

BuiltChunk Snapshot(const Chunk& chunk, int32_t touchable) {
    BuiltChunk built;
    for (const Ref<ChunkMesh3D>& mesh : chunk.meshes()) {
        built.mayCutOut = built.mayCutOut || mesh->mayCutOut();
        for (const Ref<ChunkSurface3D>& slice : mesh->chunkSurfaces()) {
            const auto floats = static_cast<size_t>(slice->pCurrentSize) * mesh->floatsPerVertex();
            const auto indices = static_cast<size_t>(slice->pQuads) * ChunkMesh3D::INDICES_PER_FACE;
            built.vertices.emplace_back(slice->pVerticesVector->begin(), slice->pVerticesVector->begin() + floats);
            built.indices.emplace_back(slice->pIndicesVector->begin(), slice->pIndicesVector->begin() + indices);
            built.groups.emplace_back(slice->pFaceGroups.begin(), slice->pFaceGroups.end());
        }
    }
    built.touchable = touchable;
    const Bounds3D& b = chunk.pBounds3D;
    built.box = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
    built.fullyBlocked = chunk.pIsFullyBlocked;
    return built;
}

/// Where two builds of one chunk part, or nothing when they are the same to the bit.
std::string FirstDifference(const BuiltChunk& expected, const BuiltChunk& actual) {
    if (expected.vertices.size() != actual.vertices.size()) {
        return "slices " + std::to_string(expected.vertices.size()) + " against " +
               std::to_string(actual.vertices.size());
    }
    for (size_t slice = 0; slice < expected.vertices.size(); ++slice) {
        const std::vector<float>& want = expected.vertices[slice];
        const std::vector<float>& got = actual.vertices[slice];
        if (want.size() != got.size()) {
            return "slice " + std::to_string(slice) + ": " + std::to_string(want.size()) + " reals against " +
                   std::to_string(got.size());
        }
        for (size_t k = 0; k < want.size(); ++k) {
            if (std::memcmp(&want[k], &got[k], sizeof(float)) != 0) {
                return "slice " + std::to_string(slice) + ", real " + std::to_string(k) + ": " +
                       std::to_string(want[k]) + " against " + std::to_string(got[k]);
            }
        }
        if (expected.indices[slice] != actual.indices[slice]) {
            return "slice " + std::to_string(slice) + ": the indices differ";
        }
        for (size_t group = 0; group < expected.groups[slice].size(); ++group) {
            const ChunkFaceGroup& a = expected.groups[slice][group];
            const ChunkFaceGroup& b = actual.groups[slice][group];
            if (a.firstIndex != b.firstIndex || a.indexCount != b.indexCount ||
                (a.indexCount > 0 && (a.planeMin != b.planeMin || a.planeMax != b.planeMax))) {
                return "slice " + std::to_string(slice) + ": group " + std::to_string(group) + " differs";
            }
        }
    }
    if (expected.touchable != actual.touchable) {
        return std::to_string(expected.touchable) + " touchable cells against " + std::to_string(actual.touchable);
    }
    if (expected.box != actual.box || expected.fullyBlocked != actual.fullyBlocked ||
        expected.mayCutOut != actual.mayCutOut) {
        return "the bounds or flags differ";
    }
    return {};
}

/// One world to build both ways.
struct ReferenceWorld {
    std::string name;
    ChunkManagerConfig flags;
    int32_t chunkSize = 16;
    // A generated landscape of this layout, when not empty, else scattered cells of every kind.
    std::string layout;
    int32_t seed = 1;
    bool checkerboard = false;
    // Every face its own quad.
    bool faceByFace = false;
};

constexpr int32_t CHECKER_COLORS[2] = {0xE04040, 0x4060E0};

void PaintCheckerboard(ChunkManager& world, int32_t size) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        if (!chunk->hasStorage()) {
            continue;
        }
        for (int32_t z = 0, i = 0; z < size; ++z) {
            for (int32_t y = 0; y < size; ++y) {
                for (int32_t x = 0; x < size; ++x, ++i) {
                    const int32_t parity =
                        (chunk->pWorldGridX + x + chunk->pWorldGridY + y + chunk->pWorldGridZ + z) & 1;
                    chunk->pColorCases[i] = CHECKER_COLORS[parity];
                }
            }
        }
    }
}

/// Cells of every kind the builder meets, dense enough that most lie beside others: known blocks of every shape and
/// rotation, some in a few colours, placed items' cells and a block the catalogue does not know; and solid slabs, so
/// that faces join and chunks meet along their borders.
void ScatterCells(ChunkManager& world, int32_t seed, int32_t worldCells[3]) {
    std::mt19937 random(static_cast<uint32_t>(seed));
    const std::vector<Ref<BaseBlockCatalogItemValueObject>>& blocks =
        CatalogsModel::pGameBlocksCatalog->pTileIdDictionary;
    std::vector<int32_t> tiles;
    for (int32_t tile = CC::VOXEL_TYPE_NORMAL; tile < static_cast<int32_t>(blocks.size()); ++tile) {
        if (blocks[tile]) {
            tiles.push_back(tile);
        }
    }
    constexpr int32_t UNKNOWN_TILE = 250;
    constexpr int32_t COLORS[4] = {-1, -1, 0x80C040, 0x2040A0};
    const auto pick = [&random](int32_t count) {
        return static_cast<int32_t>(random() % static_cast<uint32_t>(count));
    };
    for (int32_t x = 0; x < worldCells[0]; ++x) {
        for (int32_t z = 0; z < worldCells[2]; ++z) {
            for (int32_t y = 0; y < worldCells[1]; ++y) {
                const int32_t roll = pick(100);
                const bool slab = y < 3 || (x / 4 + z / 4) % 3 == 0;
                if (slab && y < worldCells[1] / 2 && roll < 85) {
                    PutBlock(world, x, y, z, tiles[(x / 8 + z / 8) % tiles.size()]);
                } else if (roll < 25) {
                    const int32_t kind = pick(40);
                    const int32_t tile = kind == 0   ? CC::VOXEL_TYPE_MESH
                                         : kind == 1 ? UNKNOWN_TILE
                                                     : tiles[pick(static_cast<int32_t>(tiles.size()))];
                    const int32_t shape = pick(3) == 0 ? pick(CC::SHAPE_COUNT) : CC::VOXEL_SHAPE_TYPE_CUBE;
                    const int32_t rotation = pick(2) == 0 ? pick(CC::ROTATION_COUNT) : 0;
                    PutBlock(world, x, y, z, tile, shape, rotation, COLORS[pick(4)]);
                }
            }
        }
    }
}

Ref<ChunkManager> MakeReferenceWorld(const ReferenceWorld& spec) {
    const int32_t chunks[3] = {3, 2, 3};
    auto world = MakeWorld(chunks[0], chunks[1], chunks[2], spec.chunkSize, spec.flags);
    if (!spec.layout.empty()) {
        world->CreateTerrain(spec.layout, spec.seed);
    } else {
        int32_t cells[3] = {chunks[0] * spec.chunkSize, chunks[1] * spec.chunkSize, chunks[2] * spec.chunkSize};
        ScatterCells(*world, spec.seed, cells);
    }
    if (spec.checkerboard) {
        PaintCheckerboard(*world, spec.chunkSize);
    }
    return world;
}

std::vector<ReferenceWorld> ReferenceWorlds() {
    std::vector<ReferenceWorld> worlds;
    const char* layouts[] = {"world_layout_00", "world_layout_01", "world_layout_02",
                             "world_layout_03", "world_layout_04", "world_layout_05"};
    ChunkManagerConfig custom;
    custom.allowCustomMaterials = true;
    custom.useAngledVoxelOcclusion = true;
    ChunkManagerConfig floor;
    floor.improveFloor = true;
    ChunkManagerConfig robot;
    robot.chunkMeshClass = ChunkMeshClass::Robot;
    for (int32_t k = 0; k < 6; ++k) {
        worlds.push_back({std::string(layouts[k]) + " plain", {}, 16, layouts[k], 11 + k});
        worlds.push_back({std::string(layouts[k]) + " with custom materials", custom, 16, layouts[k], 23 + k});
        worlds.push_back({std::string(layouts[k]) + " with a bare floor", floor, 16, layouts[k], 37 + k});
    }
    for (int32_t k = 0; k < 4; ++k) {
        worlds.push_back({std::string(layouts[k]) + " in a checkerboard", k % 2 ? custom : ChunkManagerConfig{}, 16,
                          layouts[k], 5, true});
    }
    for (int32_t k = 2; k < 6; ++k) {
        worlds.push_back({std::string(layouts[k]) + " as a robot's body", robot, 16, layouts[k], 51 + k, k == 5});
    }
    for (int32_t k = 0; k < 2; ++k) {
        worlds.push_back({std::string(layouts[k]) + " face by face", k ? custom : ChunkManagerConfig{}, 16, layouts[k],
                          3, false, true});
    }
    const ChunkManagerConfig scatteredFlags[] = {{}, custom, floor, robot};
    for (int32_t k = 0; k < 8; ++k) {
        ReferenceWorld scattered;
        scattered.name = "scattered cells " + std::to_string(k);
        scattered.flags = scatteredFlags[k % 4];
        scattered.chunkSize = k < 6 ? 16 : 5;
        scattered.seed = 100 + k;
        scattered.faceByFace = k == 5;
        worlds.push_back(scattered);
    }
    return worlds;
}

TEST(ChunkGeometryReferenceTest, EveryChunkOfThirtySixWorldsIsBuiltAsTheCellByCellBuilderBuildsIt) {
    const std::vector<ReferenceWorld> worlds = ReferenceWorlds();
    ASSERT_EQ(worlds.size(), 36u);
    for (const ReferenceWorld& spec : worlds) {
        ChunkQuadJoiner::SetJoinsQuads(!spec.faceByFace);
        const Ref<ChunkManager> world = MakeReferenceWorld(spec);
        std::vector<BuiltChunk> expected;
        for (const Ref<Chunk>& chunk : world->pChunks) {
            const auto touchable = static_cast<int32_t>(test::BuildReferenceGeometry(*chunk).size());
            expected.push_back(Snapshot(*chunk, touchable));
        }
        int32_t quads = 0;
        for (size_t k = 0; k < world->pChunks.size(); ++k) {
            Chunk& chunk = *world->pChunks[k];
            chunk.ProcessGeometry();
            const BuiltChunk actual = Snapshot(chunk, chunk.touchableVoxelsAmount());
            EXPECT_EQ(FirstDifference(expected[k], actual), "") << spec.name << ", " << chunk.pIdString;
            for (const std::vector<uint16_t>& indices : actual.indices) {
                quads += static_cast<int32_t>(indices.size()) / ChunkMesh3D::INDICES_PER_FACE;
            }
        }
        // A world that builds nothing compares nothing.
        EXPECT_GT(quads, 0) << spec.name;
    }
    ChunkQuadJoiner::SetJoinsQuads(true);
}

}  // namespace
}  // namespace tl
