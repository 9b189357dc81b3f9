#include <benchmark/benchmark.h>

#include <string>

#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/gpu/GpuContext.h"

namespace tl {
namespace {

constexpr int SCENE_BENCH_MESHES = 1000;
constexpr int SCENE_BENCH_ROW = 40;

/// A lit scene of a thousand cubes (each its own buffers) of two materials, seen through the scene's camera.
Ref<Scene3D> SceneBenchWall(const Ref<GpuContext>& context, bool clones) {
    auto scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    auto sun = New<Light3D>("sun");
    sun->setOrientation(Vec3(0.3, -1, 0.5));
    scene->addChild(sun);
    const Ref<Material3D> materials[2] = {Shader3D::SolidColor(0xFF8000), Shader3D::SolidColor(0x2080FF)};
    auto original = New<Cube3D>("cube", 1.5, 1.5, 1.5, 1, materials[0]);
    for (int index = 0; index < SCENE_BENCH_MESHES; ++index) {
        Ref<Mesh3D> cube =
            clones ? As<Mesh3D>(original->clone()) : New<Cube3D>("cube", 1.5, 1.5, 1.5, 1, materials[index % 2]);
        cube->setPosition((index % SCENE_BENCH_ROW) * 2.0 - SCENE_BENCH_ROW, (index / SCENE_BENCH_ROW) * 2.0 - 25, 60);
        cube->rotateY(index);
        scene->addChild(cube);
    }
    return scene;
}

// The CPU time of drawing a thousand meshes: culling, state and uniforms, draw calls (the GPU work is queued).
void SceneRenderThousandMeshes(benchmark::State& state) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1280, 720);
    auto scene = SceneBenchWall(context, state.range(0) != 0);
    scene->render();
    for (auto _ : state) {
        context->clear(0, 0, 0, 1);
        scene->render();
    }
    state.counters["drawn"] = scene->drawnMeshes();
    scene->dispose();
    context->dispose();
}
BENCHMARK(SceneRenderThousandMeshes)->Arg(0)->Arg(1)->ArgNames({"clones"})->Unit(benchmark::kMillisecond);

// The scene graph without drawing: a thousand moving meshes' world transforms and view tests.
void SceneCullThousandMovingMeshes(benchmark::State& state) {
    auto scene = SceneBenchWall(nullptr, false);
    scene->camera()->updateProjection(1280, 720);
    double turn = 0;
    for (auto _ : state) {
        turn += 1;
        int inView = 0;
        for (const Ref<Pivot3D>& child : scene->children()) {
            child->rotateY(turn);
            inView += child->inView() ? 1 : 0;
        }
        benchmark::DoNotOptimize(inView);
    }
    scene->dispose();
}
BENCHMARK(SceneCullThousandMovingMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
