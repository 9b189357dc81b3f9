#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"

namespace tl {
namespace {

constexpr int32_t PLAY_BENCH_WARM_UP_FRAMES = 120;

// The CPU time of one frame of a play scene with twenty robots in a meadow: the scene's update and late update,
// the managers, and the draw calls' submission. The GPU's queue is drained outside the timing, so the driver's
// rasterising is not counted. With the argument 0 the frame is not drawn at all: what is left is the game's own
// work of the frame, without the scene's drawing and the GL driver.
void PlaySceneFrameTwentyRobots(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    test::PlaygroundScene::WITH_PLAYER = true;
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    test::PlaygroundScene::WITH_PLAYER = false;
    if (!scene) {
        state.SkipWithError("the play scene did not start");
        return;
    }
    test::FillTheRoom(*scene);
    world.frames(PLAY_BENCH_WARM_UP_FRAMES);
    world.scene3D()->pRender = state.range(0) != 0;
    for (auto _ : state) {
        world.frame();
        state.PauseTiming();
        benchmark::DoNotOptimize(world.context()->drawToPixels());
        state.ResumeTiming();
    }
    state.counters["robots"] = static_cast<double>(scene->pRemoteRobotController->pAvatarList.size());
}
BENCHMARK(PlaySceneFrameTwentyRobots)->Arg(1)->Arg(0)->ArgNames({"drawn"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
