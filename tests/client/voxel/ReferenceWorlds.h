/*
 * Turns short descriptions of test worlds into filled ChunkManager objects. ReferenceWorlds lists
 * the descriptions, and MakeReferenceWorld takes one, makes an empty grid of chunks, fills it
 * through CreateTerrain or ScatterCells and repaints it last if asked. The seeds are fixed
 * numbers, so the same description can be built again with the same random draws. The blocks
 * catalogue has to be filled before a scattered world is made, because ScatterCells picks its
 * tiles from it.
 */
#pragma once

#include <random>
#include <string>
#include <vector>

#include "VoxelTestWorld.h"
#include "client/constants/ChunkConstants.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"

// The worlds that the tests of the chunk builder build both ways: generated landscapes and scattered cells of every
// kind, with every combination of the builder's settings.
namespace tl::test {

/// One world to build both ways.
struct ReferenceWorld {
    std::string name;
    // The entries in ReferenceWorlds are written as positional braces, so the order of these
    // fields matters: a new field belongs at the end, or the lists there need changing.
    ChunkManagerConfig flags;
    int32_t chunkSize = 16;
    // A generated landscape of this layout, when not empty, else scattered cells of every kind.
    std::string layout;
    int32_t seed = 1;
    bool checkerboard = false;
    // Every face its own quad.
    bool faceByFace = false;
};

inline constexpr int32_t CHECKER_COLORS[2] = {0xE04040, 0x4060E0};

// Overwrites the colour of each cell in chunks that have storage, whatever colour it had. Adding
// the chunk's world position to the local one keeps the two colours alternating across chunk
// borders, even for an odd size: with size 5, world cells 4 and 5 along x have parities 0 and 1,
// although the second is local cell 0.
inline void PaintCheckerboard(ChunkManager& world, int32_t size) {
    for (const Ref<Chunk>& chunk : world.pChunks) {
        if (!chunk->hasStorage()) {
            continue;
        }
        // The running index i equals x + size * (y + size * z), so the nesting with x innermost
        // has to match the storage order of the chunk.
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

/// Cells of every kind the builder meets, dense enough that most lie beside others: known blocks of every shape and
/// rotation, some in a few colours, placed items' cells and a block the catalogue does not know; and solid slabs, so
/// that faces join and chunks meet along their borders.
inline void ScatterCells(ChunkManager& world, int32_t seed, int32_t worldCells[3]) {
    std::mt19937 random(static_cast<uint32_t>(seed));
    const std::vector<Ref<BaseBlockCatalogItemValueObject>>& blocks =
        CatalogsModel::pGameBlocksCatalog->pTileIdDictionary;
    std::vector<int32_t> tiles;
    // Gaps in the dictionary are skipped, so a draw from tiles gives a tile with a catalogue
    // entry. At least one must be found, since the size is used as a divisor below.
    for (int32_t tile = ChunkConstants::VOXEL_TYPE_NORMAL; tile < static_cast<int32_t>(blocks.size()); ++tile) {
        if (blocks[tile]) {
            tiles.push_back(tile);
        }
    }
    constexpr int32_t UNKNOWN_TILE = 250;
    constexpr int32_t COLORS[4] = {-1, -1, 0x80C040, 0x2040A0};
    // A plain remainder is used because the standard fixes the output of mt19937 but not that of
    // its distributions. The count must be above zero. Adding, removing or moving a draw changes
    // the cells that follow it.
    const auto pick = [&random](int32_t count) {
        return static_cast<int32_t>(random() % static_cast<uint32_t>(count));
    };
    for (int32_t x = 0; x < worldCells[0]; ++x) {
        for (int32_t z = 0; z < worldCells[2]; ++z) {
            for (int32_t y = 0; y < worldCells[1]; ++y) {
                const int32_t roll = pick(100);
                const bool slab = y < 3 || (x / 4 + z / 4) % 3 == 0;
                // One roll serves both branches. In the lower half of a slab, rolls 0 to 84 place
                // a block and 85 to 99 leave a hole, as they also fail the test below; elsewhere a
                // quarter of the cells are filled.
                if (slab && y < worldCells[1] / 2 && roll < 85) {
                    // The tile changes only every 8 cells along x and z, so neighbours mostly
                    // match and their faces can join.
                    PutBlock(world, x, y, z, tiles[(x / 8 + z / 8) % tiles.size()]);
                } else if (roll < 25) {
                    // One scattered cell in 40 is a mesh cell and one in 40 an unknown tile, on
                    // average. A third draw a shape, half draw a rotation, and half get colour -1,
                    // which fills two of the four entries.
                    const int32_t kind = pick(40);
                    const int32_t tile = kind == 0   ? ChunkConstants::VOXEL_TYPE_MESH
                                         : kind == 1 ? UNKNOWN_TILE
                                                     : tiles[pick(static_cast<int32_t>(tiles.size()))];
                    const int32_t shape =
                        pick(3) == 0 ? pick(ChunkConstants::SHAPE_COUNT) : ChunkConstants::VOXEL_SHAPE_TYPE_CUBE;
                    const int32_t rotation = pick(2) == 0 ? pick(ChunkConstants::ROTATION_COUNT) : 0;
                    PutBlock(world, x, y, z, tile, shape, rotation, COLORS[pick(4)]);
                }
            }
        }
    }
}

inline Ref<ChunkManager> MakeReferenceWorld(const ReferenceWorld& spec) {
    // With three chunks along x and z, the middle ones have neighbours on all four sides.
    const int32_t chunks[3] = {3, 2, 3};
    auto world = MakeWorld(chunks[0], chunks[1], chunks[2], spec.chunkSize, spec.flags);
    if (!spec.layout.empty()) {
        world->CreateTerrain(spec.layout, spec.seed);
    } else {
        int32_t cells[3] = {chunks[0] * spec.chunkSize, chunks[1] * spec.chunkSize, chunks[2] * spec.chunkSize};
        ScatterCells(*world, spec.seed, cells);
    }
    // Painting has to follow the filling, which sets colours of its own. The faceByFace flag is
    // not applied here, as it does not change the cells.
    if (spec.checkerboard) {
        PaintCheckerboard(*world, spec.chunkSize);
    }
    return world;
}

inline std::vector<ReferenceWorld> ReferenceWorlds() {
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
    // Each layout appears under three settings with its own seed each time: layout 2 uses 13, 25
    // and 39.
    for (int32_t k = 0; k < 6; ++k) {
        worlds.push_back({std::string(layouts[k]) + " plain", {}, 16, layouts[k], 11 + k});
        worlds.push_back({std::string(layouts[k]) + " with custom materials", custom, 16, layouts[k], 23 + k});
        worlds.push_back({std::string(layouts[k]) + " with a bare floor", floor, 16, layouts[k], 37 + k});
    }
    for (int32_t k = 0; k < 4; ++k) {
        worlds.push_back({std::string(layouts[k]) + " in a checkerboard", k % 2 ? custom : ChunkManagerConfig{}, 16,
                          layouts[k], 5, true});
    }
    // Only the last of these four, layout 5, is also painted as a checkerboard.
    for (int32_t k = 2; k < 6; ++k) {
        worlds.push_back({std::string(layouts[k]) + " as a robot's body", robot, 16, layouts[k], 51 + k, k == 5});
    }
    for (int32_t k = 0; k < 2; ++k) {
        worlds.push_back({std::string(layouts[k]) + " face by face", k ? custom : ChunkManagerConfig{}, 16, layouts[k],
                          3, false, true});
    }
    const ChunkManagerConfig scatteredFlags[] = {{}, custom, floor, robot};
    // Each of the four settings comes up twice. Worlds 6 and 7 use chunks of 5 cells, which the
    // 4-cell and 8-cell patterns of ScatterCells do not divide evenly, and world 5 alone is built
    // face by face.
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

}  // namespace tl::test
