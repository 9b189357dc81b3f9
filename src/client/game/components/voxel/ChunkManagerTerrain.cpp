/*
 * Fills a voxel world by rule: a landscape from layered noise, a patterned bottom layer, or one
 * block everywhere. The landscape and the floor go cell by cell through `SetVoxelData`, which
 * keeps the counts, the height map and the chunk marks in step. `FillAll` writes the chunks'
 * storage directly and therefore sets those totals itself, using `SetVoxelData` only to replace
 * the bottom layer. The world's config must be set before any of them writes, and the terrain and
 * floor passes leave cells they do not write as they were.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/terrain/PerlinCustom.h"
#include "client/utils/voxel/terrain/TerrainConfig.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

namespace {

constexpr int32_t TERRAIN_GENERATORS = 6;
// Distance between the seeds of neighbouring layers: seed 500 gives the six layers 500, 600, 700,
// 800, 900 and 1000.
constexpr int32_t TERRAIN_SEED_STEP = 100;
constexpr double TERRAIN_RANDOM_SEED_RANGE = 1000000;
constexpr double ROCKY_THRESHOLD = 0.6;
constexpr double ROCKY_E4_WEIGHT = 0.3;
constexpr double PEAK_SHARE = 0.9;
constexpr double UPPER_SHARE = 0.5;
constexpr double LOW_PEAK_E2_WEIGHT = 6;
constexpr double LOW_PEAK_LIMIT = 15;
constexpr double MIDDLE_PEAK_LIMIT = 23;

constexpr int32_t TERRAIN_MUD = 57;
constexpr int32_t TERRAIN_DIRT = 13;
constexpr int32_t TERRAIN_SNOW = 10;
constexpr int32_t TERRAIN_STONE = 18;
constexpr int32_t TERRAIN_GRASS = 58;
constexpr int32_t TERRAIN_EARTH_COLOR = 0x632D13;
constexpr int32_t TERRAIN_SNOW_COLOR = 0xFFFFFF;
constexpr int32_t TERRAIN_STONE_COLOR = 0xCCCCCC;

// Enough entries for 256 x 256 columns before the pattern repeats.
constexpr int32_t FLOOR_TABLE_SIZE = 65536;
constexpr double FLOOR_TABLE_SEED = 19855;
constexpr int32_t FLOOR_TABLE_RANGE = 100;
// Colours after the third are ignored.
constexpr size_t FLOOR_MAX_COLORS = 3;
// A world with no floor colours gets a friendly meadow green rather than nothing.
constexpr uint32_t DEFAULT_FLOOR_COLOR = 0x7ED957;

struct TerrainCell {
    int32_t tile;
    int32_t color;
};

double TerrainContrast(double value, const PerlinConfig& settings) {
    return std::clamp((value - settings.pCenter) * settings.pMagnitude + settings.pCenter, 0.0, 1.0);
}

// Chooses a block by how far up its column the cell lies. In a rocky column of height 10, y 0 to 4
// is stone, 5 to 8 is dirt, and 9 and 10 form the peak. With e2 at 0.5 the peak value is 10 + 3 =
// 13, so the top cell is mud and the one under it dirt; at height 20 it is 23, so y 18 to 20 is
// snow.
TerrainCell TerrainCellAt(int32_t y, int32_t height, bool rocky, double e2) {
    // A column of height 0 has share 0, so its single cell is stone whether rocky or not.
    const double share = height == 0 ? 0 : static_cast<double>(y) / height;
    if (!rocky) {
        return share >= UPPER_SHARE ? TerrainCell{TERRAIN_GRASS, -1} : TerrainCell{TERRAIN_STONE, TERRAIN_STONE_COLOR};
    }
    if (share >= PEAK_SHARE) {
        const double peak = height + e2 * LOW_PEAK_E2_WEIGHT;
        if (y == height && peak < LOW_PEAK_LIMIT) {
            return {TERRAIN_MUD, TERRAIN_EARTH_COLOR};
        }
        return peak < MIDDLE_PEAK_LIMIT ? TerrainCell{TERRAIN_DIRT, TERRAIN_EARTH_COLOR}
                                        : TerrainCell{TERRAIN_SNOW, TERRAIN_SNOW_COLOR};
    }
    return share >= UPPER_SHARE ? TerrainCell{TERRAIN_DIRT, TERRAIN_EARTH_COLOR}
                                : TerrainCell{TERRAIN_STONE, TERRAIN_STONE_COLOR};
}

// Built on first use from a fixed seed and then shared by every world, so the floor pattern
// repeats from call to call.
const std::vector<double>& FloorTable() {
    static const std::vector<double> table = [] {
        std::vector<double> values(FLOOR_TABLE_SIZE);
        RandomCustom random(FLOOR_TABLE_SEED);
        for (double& value : values) {
            value = random.NextInt(FLOOR_TABLE_RANGE) / FLOOR_TABLE_RANGE;
        }
        return values;
    }();
    return table;
}

}  // namespace

int32_t ChunkManager::CreateTerrain(std::string_view layoutId, int32_t forcedSeed) {
    const TerrainConfig& set = TerrainConfig::ForLayout(layoutId);
    const PerlinConfig& settings = PerlinConfig::GetInstance();
    int32_t seed = settings.pStaticSeed ? ToInt32(settings.pSeed)
                                        : ToInt32(RandomCustom::NumberBetween(0, TERRAIN_RANDOM_SEED_RANGE - 1));
    // A forced seed wins over both the configured and the random one; -1 stands for none, so it
    // cannot itself be forced.
    if (forcedSeed != -1) {
        seed = forcedSeed;
    }
    std::vector<PerlinCustom> layers;
    layers.reserve(TERRAIN_GENERATORS);
    for (int32_t i = 0; i < TERRAIN_GENERATORS; ++i) {
        layers.emplace_back(seed + i * TERRAIN_SEED_STEP, settings.pOctave, settings.pPersistence);
    }
    const VoxelConfig& config = *pVoxelsConfig;
    // Shared between calls, so tile and colour are set again before every write; shape and
    // rotation are not written, as their flags are false.
    static CompositionDataEntry cell;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            const double fx = x * settings.pResolution;
            const double fz = z * settings.pResolution;
            auto sample = [&](int32_t layer, double scale) {
                return layers[layer].noise(fx * scale, fz * scale, 0);
            };
            double e1 = sample(0, set.PERLIN_NOISE_SCALE_1);
            double e2 = sample(1, set.PERLIN_NOISE_SCALE_2);
            double e3 = sample(2, set.PERLIN_NOISE_SCALE_3) + set.PERLIN_NOISE_OFFSET_2;
            double e4 = sample(3, set.PERLIN_NOISE_SCALE_4);
            double e5 = std::max(sample(4, set.PERLIN_NOISE_SCALE_5) + set.PERLIN_NOISE_OFFSET_5, 0.0);
            const double e6 = sample(5, set.PERLIN_NOISE_SCALE_6);
            // e6 is left out and stays raw for the rocky test below. The cut to 0..1 also keeps e4
            // from turning negative before it is raised to a power.
            for (double* e : {&e1, &e2, &e3, &e4, &e5}) {
                *e = TerrainContrast(*e, settings);
            }
            // e5 scales the whole power term, so where it is 0 only the first two terms shape the
            // column.
            const int32_t height = ToInt32(set.PERLIN_NOISE_SCALE_Y_1 * e1 + e2 * e3 * set.PERLIN_NOISE_SCALE_Y_2 +
                                           std::pow(e4 * set.PERLIN_NOISE_SCALE_Y_4, set.PERLIN_NOISE_POWER_4) * e5);
            // e4 adds at most 0.3, so e6 below 0.3 never makes a column rocky and 0.6 always does;
            // 0.45 with e4 at 0.6 gives 0.63, which is rocky.
            const bool rocky = e6 + e4 * ROCKY_E4_WEIGHT >= ROCKY_THRESHOLD;
            // Height is the y of the top cell, so height 3 writes four cells and a negative height
            // writes none.
            for (int32_t y = height; y >= 0; --y) {
                const TerrainCell chosen = TerrainCellAt(y, height, rocky, e2);
                cell.pTileId = chosen.tile;
                cell.pColor = chosen.color;
                SetVoxelData(x, y, z, cell, true, true, false, false, true);
            }
        }
    }
    for (PerlinCustom& layer : layers) {
        layer.Dispose();
    }
    return seed;
}

void ChunkManager::CreateFloor(const std::vector<uint32_t>& colors, bool changeType) {
    static const std::vector<uint32_t> defaultColors = {DEFAULT_FLOOR_COLOR};
    const std::vector<uint32_t>& used = colors.empty() ? defaultColors : colors;
    const size_t count = std::min(used.size(), FLOOR_MAX_COLORS);
    const std::vector<double>& table = FloorTable();
    const VoxelConfig& config = *pVoxelsConfig;
    static CompositionDataEntry cell;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            // Bases beyond the table wrap onto it, so that every world gets a floor.
            const double value = table[static_cast<size_t>(x * config.pVoxelsPerDepth + z) % table.size()];
            // Rounds to the nearest colour. With three colours, values below 0.25 take the first,
            // those from 0.75 the third and the rest the second; with one colour the index is 0.
            const auto index = static_cast<size_t>(std::floor(value * static_cast<double>(count - 1) + 0.5));
            const int32_t tile = GetVoxelInTile(x, 0, z);
            const BaseBlockCatalogItemValueObject* block = BlockOf(tile);
            // Blocks that cannot be coloured keep their cell untouched, even when `changeType` is
            // set.
            if (block && !block->Colorizable) {
                continue;
            }
            cell.pTileId = ChunkConstants::VOXEL_TYPE_NORMAL;
            cell.pColor = static_cast<int32_t>(used[std::min(index, count - 1)]);
            SetVoxelData(x, 0, z, cell, changeType, true, false, false, true);
        }
    }
}

void ChunkManager::FillAll(int32_t type, int32_t color) {
    const BaseBlockCatalogItemValueObject* block = BlockOf(type);
    if (!block || pChunks.empty()) {
        LogWarn("voxel world: no block of tile {} to fill the world with", type);
        return;
    }
    for (const Ref<Chunk>& chunk : pChunks) {
        chunk->EnsureStorage();
        chunk->SetTile(0, type);
        chunk->pVoxels.FillWithValue(type);
        chunk->pVoxelsActiveCount = pVoxelsConfig->pChunkTotalVoxels;
        chunk->FillColors(color);
        chunk->pShapesTypes.Reset();
        chunk->pRotationCases.Reset();
        chunk->pToBeUpdated = false;
        MarkDirty(*chunk);
    }
    // Totals for a completely full world, set before the floor writes below because those adjust
    // them. The height map holds the y of the top cell, 31 in a world 32 cells high.
    const VoxelConfig& config = *pVoxelsConfig;
    pTotalActiveVoxels = static_cast<int32_t>(config.totalVoxels());
    pHeightMap.FillWithValue(config.pVoxelsPerHeight - 1);
    // A block not allowed on the floor gives up the bottom layer to the normal block in the same
    // colour.
    if (!block->CanBeUsedOnFloor) {
        static CompositionDataEntry floor;
        floor.pTileId = ChunkConstants::VOXEL_TYPE_NORMAL;
        floor.pColor = color;
        for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
            for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                SetVoxelData(x, 0, z, floor, true, true, false, false, true);
            }
        }
    }
    // Comes last so that chunks queued before or during the fill, floor writes included, do not
    // stay in the queue.
    ClearRebuildQueue();
}

}  // namespace tl
