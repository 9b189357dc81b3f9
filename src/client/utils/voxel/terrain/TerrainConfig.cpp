/*
 * Supplies the noise weights a landscape is generated with, chosen by the id of its world layout.
 * The defaults in the struct are the large set, and the small and medium sets override only some
 * of them. Each set is built once, on the first call that asks for it, and then shared as a
 * constant.
 */
#include "client/utils/voxel/terrain/TerrainConfig.h"

namespace tl {

namespace {

constexpr std::string_view SMALL_TERRAIN_LAYOUTS[] = {"world_layout_00", "world_layout_02", "world_layout_06",
                                                      "world_layout_07"};
constexpr std::string_view MEDIUM_TERRAIN_LAYOUTS[] = {"world_layout_01", "world_layout_03"};

}  // namespace

const TerrainConfig& TerrainConfig::Small() {
    static const TerrainConfig small = [] {
        // Fields not named here keep the large values, so changing a default in the struct also
        // changes this set.
        TerrainConfig config;
        config.PERLIN_NOISE_SCALE_Y_1 = 10;
        config.PERLIN_NOISE_SCALE_Y_2 = 10;
        config.PERLIN_NOISE_SCALE_Y_4 = 28;
        config.PERLIN_NOISE_POWER_4 = 1.05;
        config.PERLIN_NOISE_SCALE_5 = 1.4;
        return config;
    }();
    return small;
}

const TerrainConfig& TerrainConfig::Medium() {
    static const TerrainConfig medium = [] {
        TerrainConfig config;
        config.PERLIN_NOISE_SCALE_Y_4 = 52;
        config.PERLIN_NOISE_POWER_4 = 1.06;
        config.PERLIN_NOISE_SCALE_5 = 1.6;
        return config;
    }();
    return medium;
}

const TerrainConfig& TerrainConfig::Large() {
    static const TerrainConfig large;
    return large;
}

// Ids must match exactly. An id in neither table, an empty one included, gets the large set:
// "world_layout_03" gives medium, "world_layout_04" gives large.
const TerrainConfig& TerrainConfig::ForLayout(std::string_view layoutId) {
    for (std::string_view id : SMALL_TERRAIN_LAYOUTS) {
        if (id == layoutId) {
            return Small();
        }
    }
    for (std::string_view id : MEDIUM_TERRAIN_LAYOUTS) {
        if (id == layoutId) {
            return Medium();
        }
    }
    return Large();
}

const PerlinConfig& PerlinConfig::GetInstance() {
    static const PerlinConfig config;
    return config;
}

}  // namespace tl
