#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "base/Bytes.h"
#include "client/editor/EditorSceneFixture.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerAction.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeVoxelActions.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"
#include "client/game/scenes/editors/world/ArenaCommandHandler.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

namespace tl {
namespace {

constexpr int32_t EDITOR_BENCH_WARM_UP_FRAMES = 60;
constexpr int32_t EDITOR_BENCH_DRAG_FRAMES = 600;
constexpr int32_t EDITOR_BENCH_RECEIVED_STEPS = 200;
constexpr int32_t EDITOR_BENCH_CO_EDITOR = 2;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Enters the test editor scene on a meadow of w x 2 x d chunks, or of w x h x d chunks when asked.
Ref<test::TestEditorScene> EnterEditor(test::PlaySceneWorld& world, int32_t w, int32_t h, int32_t d) {
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "TestEditorScene", &test::MakeTestEditorScene);
    Value params = Value::MakeMap();
    params.set(GameScene::PARAM_LEVEL_DATA, Value(Ref<Object>(test::Meadow(w, h, d))));
    manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY, params);
    for (int32_t frame = 0; frame < 40 && !manager->IsSceneReady(); ++frame) {
        world.frame();
    }
    GameModels::Create();
    GameModels::pUser->ActorId = 1;
    return test::TestEditorScene::current();
}

Ref<BaseEditorAction> AddAt(int32_t x, int32_t y, int32_t z) {
    return New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(1), test::STONE_BLOCK, -1, 0, 0, x, y, z);
}

// One block added in a world with hills: the step's write and the rebuild of the chunks that it marks, which the
// next frame uploads. With the argument 0 the cell lies inside a chunk, with 1 at a corner of four chunks.
void EditorEditOneCell(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    Ref<test::TestEditorScene> scene = EnterEditor(world, 4, 3, 4);
    if (!scene || !scene->chunkManager()) {
        state.SkipWithError("the editor scene did not start");
        return;
    }
    ChunkManager& chunks = *scene->chunkManager();
    chunks.CreateTerrain("world_layout_01", 7);
    chunks.ProcessAllNow();
    world.frames(EDITOR_BENCH_WARM_UP_FRAMES);
    const bool corner = state.range(0) != 0;
    const int32_t x = corner ? 15 : 24;
    const int32_t z = corner ? 15 : 24;
    const int32_t y = chunks.GetHighestTile(x, z) + 1;
    for (auto _ : state) {
        Ref<BaseEditorAction> step = AddAt(x, y, z);
        step->Execute();
        state.PauseTiming();
        step->Undo();
        step->Dispose();
        world.frame();
        state.ResumeTiming();
    }
}
BENCHMARK(EditorEditOneCell)->Arg(0)->Arg(1)->ArgNames({"corner"})->Unit(benchmark::kMillisecond);

// A drag that paints one cell a frame for 600 drawn frames across the chunk borders of a world of 12 x 9 x 12
// chunks: the frame's own CPU time with the step in it; the GPU's queue is drained outside the timing.
void EditorPaintDragFrames(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    Ref<test::TestEditorScene> scene = EnterEditor(world, 12, 9, 12);
    if (!scene || !scene->chunkManager()) {
        state.SkipWithError("the editor scene did not start");
        return;
    }
    world.frames(EDITOR_BENCH_WARM_UP_FRAMES);
    int64_t frames = 0;
    int64_t late = 0;
    for (auto _ : state) {
        for (int32_t frame = 0; frame < EDITOR_BENCH_DRAG_FRAMES; ++frame) {
            // Diagonally over the meadow, crossing a chunk border every sixteen cells.
            const int32_t cell = 8 + frame % 176;
            const int32_t layer = 2 + frame / 176;
            Ref<BaseEditorAction> step = AddAt(cell, layer, cell);
            step->Execute();
            world.frame();
            state.PauseTiming();
            // Seen on the next frame: nothing that the step marked still waits for a rebuild.
            if (scene->chunkManager()->GetChunkByVoxelPos(cell, layer, cell)->pDirty) {
                ++late;
            }
            benchmark::DoNotOptimize(world.context()->drawToPixels());
            state.ResumeTiming();
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["late_edits"] = static_cast<double>(late);
}
BENCHMARK(EditorPaintDragFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// A paint bucket (argument 0) or a layer fill (argument 1) of 4,096 cells in a meadow of 12 x 9 x 12 chunks: the
// step's writes and the rebuild of every chunk that it changed, which the next frame shows.
void EditorFillLayer(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    Ref<test::TestEditorScene> scene = EnterEditor(world, 12, 9, 12);
    if (!scene || !scene->chunkManager()) {
        state.SkipWithError("the editor scene did not start");
        return;
    }
    world.frames(EDITOR_BENCH_WARM_UP_FRAMES);
    const bool layer = state.range(0) != 0;
    const Ref<VoxelRayCastResult> top = New<VoxelRayCastResult>();
    top->tileX = 96;
    top->tileY = 1;
    top->tileZ = 96;
    top->face = 32;
    top->hit = true;
    int64_t cells = 0;
    for (auto _ : state) {
        Ref<BaseVoxelEditorAction> step;
        if (layer) {
            step = New<BaseFillLayerAction>(*top, test::STONE_BLOCK, 0xFF0000);
        } else {
            step = New<BasePaintBucketAction>(96, 1, 96, 0x0000FF);
        }
        step->Execute();
        state.PauseTiming();
        cells = static_cast<int64_t>(step->oldData().size());
        step->Undo();
        step->Dispose();
        world.frame();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(EditorFillLayer)->Arg(0)->Arg(1)->ArgNames({"layer"})->Unit(benchmark::kMillisecond);

// A co-editor's message of 200 one-cell steps over a meadow of 12 x 9 x 12 chunks: each read from its bytes, as the
// receiver does, and run with the chunks it marks rebuilt, as the world editor's room handler does.
void EditorReceiveStepsMessage(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    Ref<test::TestEditorScene> scene = EnterEditor(world, 12, 9, 12);
    if (!scene || !scene->chunkManager()) {
        state.SkipWithError("the editor scene did not start");
        return;
    }
    world.frames(EDITOR_BENCH_WARM_UP_FRAMES);
    std::vector<Bytes> message;
    for (int32_t index = 0; index < EDITOR_BENCH_RECEIVED_STEPS; ++index) {
        // Along a diagonal band, so the steps touch many chunks as a co-editor's drag would.
        const int32_t cell = 8 + index % 176;
        message.push_back(*AddAt(cell, 2 + index / 176, cell)->toByteArray());
    }
    const Ref<ArenaCommandHandler> handler = New<ArenaCommandHandler>(Ref<GameScene>(scene), Ref<EditorScene>(scene));
    const EditorActionReadContext context = EditorActionReadContext::Of(scene->chunkManager().get());
    for (auto _ : state) {
        Value steps = Value::MakeList();
        for (const Bytes& bytes : message) {
            if (Ref<BaseEditorAction> step = EditorActionReader::Read(bytes, context, EDITOR_BENCH_CO_EDITOR)) {
                steps.push(Value(Ref<Object>(step)));
            }
        }
        handler->OnEditorActions(steps);
        state.PauseTiming();
        // A co-editor's step keeps nothing to undo: the meadow is cleared again by own removals.
        for (int32_t index = 0; index < EDITOR_BENCH_RECEIVED_STEPS; ++index) {
            const int32_t cell = 8 + index % 176;
            New<BaseRemoveVoxelEditorAction>(EditorToolConfig::GetBySize(1), cell, 2 + index / 176, cell)->Execute();
        }
        world.frame();
        state.ResumeTiming();
    }
    handler->Dispose();
}
BENCHMARK(EditorReceiveStepsMessage)->Unit(benchmark::kMillisecond);

// A steady frame of the editor over a meadow of 12 x 9 x 12 chunks, nothing edited: the drawing thread's processor
// time a frame (main_thread_ms), the driver's share of it included, with each frame drawn to the end. The part
// outside the driver comes from a profile of this benchmark (docs/performance.md).
void EditorSteadyFrame(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        state.SkipWithError(world.gpuError().c_str());
        return;
    }
    Ref<test::TestEditorScene> scene = EnterEditor(world, 12, 9, 12);
    if (!scene || !scene->chunkManager()) {
        state.SkipWithError("the editor scene did not start");
        return;
    }
    world.frames(EDITOR_BENCH_WARM_UP_FRAMES);
    double mainThreadMs = 0;
    for (auto _ : state) {
        const double before = ThreadCpuMs();
        world.frame();
        benchmark::DoNotOptimize(world.context()->drawToPixels());
        mainThreadMs += ThreadCpuMs() - before;
    }
    state.counters["main_thread_ms"] = benchmark::Counter(mainThreadMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(EditorSteadyFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
