#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/battle/BattleFrameWorld.h"

namespace tl {
namespace {

constexpr int32_t BATTLE_FRAME_WARM_UP = 240;

// The CPU time of one frame of a battle of twelve robots that fire as the room announces it: projectiles flying
// with their trails, muzzle flashes, flames and swings, on top of the play scene's own frame. The GPU's queue is
// drained outside the timing; with the argument 0 the frame is not drawn at all, leaving the game's own work
// without the scene's drawing and the GL driver. Target: under 2.5 ms outside the GL driver.
void BattleFrameTwelveRobots(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::BattleFrameWorld battle;
    if (!battle.world.hasGpu() || !battle.scene) {
        state.SkipWithError("no off-screen GPU context or no play scene");
        return;
    }
    battle.Frames(BATTLE_FRAME_WARM_UP);
    battle.world.scene3D()->pRender = state.range(0) != 0;
    for (auto _ : state) {
        battle.Frame();
        state.PauseTiming();
        benchmark::DoNotOptimize(battle.world.context()->drawToPixels());
        state.ResumeTiming();
    }
}

BENCHMARK(BattleFrameTwelveRobots)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
