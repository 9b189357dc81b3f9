#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/parkour/ParkourCourseWorld.h"

namespace tl {
namespace {

// The CPU time of one steady frame of a parkour course in a full room: twenty robots, ten checkpoints with their
// floating diamonds and halos (one lit), the start and the end item with theirs, on top of the play scene's own
// frame. The GPU's queue is drained outside the timing; with the argument 0 the frame is not drawn at all,
// leaving the game's own work without the scene's drawing and the GL driver. Target: under 2 ms outside the GL
// driver.
void ParkourCourseFrameTwentyRobots(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::ParkourCourseWorld course;
    if (!course.world.hasGpu() || !course.scene) {
        state.SkipWithError("no off-screen GPU context or no play scene");
        return;
    }
    course.world.scene3D()->pRender = state.range(0) != 0;
    for (auto _ : state) {
        course.world.frame();
        state.PauseTiming();
        benchmark::DoNotOptimize(course.world.context()->drawToPixels());
        state.ResumeTiming();
    }
    state.counters["robots"] = static_cast<double>(course.robots());
    state.counters["checkpoints"] = static_cast<double>(course.checkpoints().size());
}

BENCHMARK(ParkourCourseFrameTwentyRobots)->Arg(1)->Arg(0)->ArgNames({"drawn"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
