#pragma once

#include <string_view>

namespace tl {

/// The weights of the six noise layers of a generated landscape; one set for small, medium and large worlds.
struct TerrainConfig {
    double PERLIN_NOISE_SCALE_1 = 2.9;
    double PERLIN_NOISE_SCALE_Y_1 = 12;
    double PERLIN_NOISE_SCALE_2 = 1;
    double PERLIN_NOISE_SCALE_Y_2 = 12;
    double PERLIN_NOISE_OFFSET_2 = -0.25;
    double PERLIN_NOISE_SCALE_3 = 2.9;
    double PERLIN_NOISE_SCALE_4 = 2.1;
    double PERLIN_NOISE_SCALE_Y_4 = 80;
    double PERLIN_NOISE_POWER_4 = 1.08;
    double PERLIN_NOISE_SCALE_5 = 2;
    double PERLIN_NOISE_OFFSET_5 = -0.25;
    double PERLIN_NOISE_SCALE_6 = 5;

    static const TerrainConfig& Small();
    static const TerrainConfig& Medium();
    static const TerrainConfig& Large();
    /// The set of a world layout: the small and medium layouts by id, every other layout large.
    static const TerrainConfig& ForLayout(std::string_view layoutId);
};

/// The noise settings of every generated landscape.
struct PerlinConfig {
    double pSeed = 42;
    bool pStaticSeed = false;
    double pPersistence = 0.3;
    int pOctave = 3;
    double pResolution = 0.01;
    double pMagnitude = 3;
    double pCenter = 0.5;

    static const PerlinConfig& GetInstance();
};

}  // namespace tl
