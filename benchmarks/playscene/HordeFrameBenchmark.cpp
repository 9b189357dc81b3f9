#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/horde/HordeFrameWorld.h"

namespace tl {
namespace {

constexpr int32_t HORDE_FRAME_WARM_UP = 300;
constexpr int32_t HORDE_FRAME_ENEMIES = 20;
constexpr int32_t HORDE_FRAME_SHOTS = 100;
constexpr double HORDE_FRAME_RING = 300;

// The CPU time of the simulation and behaviours of one horde frame, nothing drawn: twenty enemies of four kinds that
// chase, dodge, jump, charge, strike and shoot in the horde's physics world, and a hundred simulated shots in flight.
// Target: under 0.5 ms.
void HordeFrameTwentyEnemiesAHundredShots(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::HordeFrameWorld horde;
    horde.SpawnRing(
        {HordeWaveCatalog::DUCK_01, HordeWaveCatalog::DUCK_02, HordeWaveCatalog::CROC_02, HordeWaveCatalog::SNAIL_01},
        HORDE_FRAME_ENEMIES, HORDE_FRAME_RING);
    for (int32_t warm = 0; warm < HORDE_FRAME_WARM_UP; ++warm) {
        horde.KeepShotsInFlight(HORDE_FRAME_SHOTS);
        horde.Frame();
    }
    for (auto _ : state) {
        horde.KeepShotsInFlight(HORDE_FRAME_SHOTS);
        horde.Frame();
    }
    state.counters["enemies"] = static_cast<double>(horde.enemies().size());
    state.counters["shots"] = horde.scene->pFakeProjectiles->projectilesInFlight();
}

BENCHMARK(HordeFrameTwentyEnemiesAHundredShots)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
