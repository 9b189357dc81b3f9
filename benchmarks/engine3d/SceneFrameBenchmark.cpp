#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/particles/Particles3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"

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

constexpr int SCENE_BENCH_TRAILS = 20;

/// Seconds that the trails have streamed when the measured frames begin: longer than a cycle, so that every
/// particle is alive, as behind a robot that has been driving.
constexpr double SCENE_BENCH_TRAILS_STREAMING = 2;

/// Flames streaming behind a moving robot: particles emitted into the world, which stay behind as it drives on.
Ref<Particles3D> SceneBenchTrail(int index) {
    auto flames = New<Particles3D>("flames", static_cast<uint32_t>(index + 1));
    ParticleSettings& settings = flames->settings;
    settings.numParticles = 48;
    settings.duration = 0.6;
    settings.energy = Vec3(0.35, 0.55, 0);
    settings.velocity = Vec3(0, 4, 60);
    settings.randomVelocity = 8;
    settings.startSize = {2, 3};
    settings.endSize = {0.5, 1};
    settings.colors = {0xFFE082, 0xFF5722};
    settings.colorRatios = {0, 255};
    settings.alphas = {1, 0.9, 0};
    settings.alphaRatios = {0, 128, 255};
    settings.worldPositions = true;
    settings.worldVelocities = true;
    flames->setPosition((index % 5) * 12.0 - 24, (index / 5) * 8.0 - 12, 70);
    return flames;
}

// The CPU time of drawing the flames of twenty robots driving: each frame every particle's state and its quad
// facing the camera, and one draw call an emitter (the GPU work is queued).
void SceneDrawTwentyTrails(benchmark::State& state) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1280, 720);
    auto scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    std::vector<Ref<Particles3D>> trails;
    for (int index = 0; index < SCENE_BENCH_TRAILS; ++index) {
        trails.push_back(SceneBenchTrail(index));
        scene->addChild(trails.back());
    }
    scene->render();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const Ref<Particles3D>& trail : trails) {
            trail->rotateY(3);
            trail->setTime(SCENE_BENCH_TRAILS_STREAMING + frame / 60.0);
        }
        context->clear(0, 0, 0, 1);
        scene->render();
    }
    state.counters["drawn"] = scene->drawnMeshes();
    scene->dispose();
    context->dispose();
}
BENCHMARK(SceneDrawTwentyTrails)->Unit(benchmark::kMillisecond);

constexpr int SCENE_FILL_TRAILS = 20;
constexpr int SCENE_FILL_DOT_EDGE = 64;
constexpr double SCENE_FILL_DOT_POWER = 1.6;
constexpr double SCENE_FILL_SPEED = 40;
// A fog that the farthest trails reach, in the sky's colour of the clear.
constexpr double SCENE_FILL_FOG_NEAR = 60;
constexpr double SCENE_FILL_FOG_FAR = 400;
constexpr double SCENE_FILL_FOG_ALPHA = 0.85;

/// The pack's soft dot: white, its alpha falling from the centre to nothing at the edge.
Ref<Texture3D> SceneFillSoftDot() {
    auto dot = New<Bitmap>(SCENE_FILL_DOT_EDGE, SCENE_FILL_DOT_EDGE);
    const double centre = (SCENE_FILL_DOT_EDGE - 1) * 0.5;
    for (int y = 0; y < SCENE_FILL_DOT_EDGE; ++y) {
        for (int x = 0; x < SCENE_FILL_DOT_EDGE; ++x) {
            const double radius = std::hypot(x - centre, y - centre) / (SCENE_FILL_DOT_EDGE * 0.5);
            const double alpha = std::pow(std::clamp(1 - radius, 0.0, 1.0), SCENE_FILL_DOT_POWER);
            const auto byte = static_cast<uint32_t>(alpha * 255);
            dot->setPixel32(x, y, byte << 24 | 0xFFFFFF);
        }
    }
    return New<Texture3D>(dot, "soft_dot");
}

/// The smoke that a chassis trails as it drives, as the pack makes it: grey puffs left in the world, growing as
/// they fade.
Ref<Particles3D> SceneFillTrailSmoke(int index, const Ref<Texture3D>& dot) {
    auto smoke = New<Particles3D>("smoke", static_cast<uint32_t>(index + 1));
    ParticleSettings& settings = smoke->settings;
    settings.blendMode = 2;
    settings.numParticles = 24;
    settings.duration = 0.8;
    settings.energy = Vec3(0.6, 0.8, 0);
    settings.area = Vec3(3, 3, 3);
    settings.randomVelocity = 4;
    settings.velocity = Vec3(0, 6, 0);
    settings.randomScale = 0.25;
    settings.startSize = {6, 7.5};
    settings.endSize = {15, 19.5};
    settings.colors = {0xFFFFFF, 0x9E9E9E};
    settings.colorRatios = {0, 255};
    settings.alphas = {0.8, 0};
    settings.alphaRatios = {0, 255};
    settings.worldPositions = true;
    settings.worldVelocities = true;
    smoke->texture = dot;
    return smoke;
}

/// One measured frame, a function of its own so that callgrind can count it alone
/// (`--toggle-collect='*SceneFillFrame*'`).
template <class Step>
[[gnu::noinline]] void SceneFillFrame(const Step& step) {
    step();
}

// A frame of twenty robots' smoke trails across 1024 x 768, near and far, drawn and read back, so that with the
// driver held to one thread (`LP_NUM_THREADS=0`) the count holds the rasteriser's fill as well as the draws. With
// the first argument 1 the quads are trimmed to the part of their picture that shows, as the game draws them; with
// 0 they are drawn whole. With the second 1 the scene's fog is on, as the game's catalogue has it in its worlds.
void SceneFillTwentyTrails(benchmark::State& state) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1024, 768);
    Particles3D::SetTrimsToPictures(state.range(0) != 0);
    auto scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    scene->camera()->setPosition(0, 12, -30);
    scene->camera()->lookAt(0, 6, 40);
    if (state.range(1) != 0) {
        scene->setFog(true, SCENE_FILL_FOG_NEAR, SCENE_FILL_FOG_FAR, 0.55, 0.8, 1.0, SCENE_FILL_FOG_ALPHA);
    }
    const Ref<Texture3D> dot = SceneFillSoftDot();
    std::vector<Ref<Particles3D>> trails;
    for (int index = 0; index < SCENE_FILL_TRAILS; ++index) {
        trails.push_back(SceneFillTrailSmoke(index, dot));
        scene->addChild(trails.back());
    }
    int frame = 0;
    const auto step = [&] {
        ++frame;
        // Robots driving across the view in rows, the nearest a car's length ahead of the camera.
        for (int index = 0; index < SCENE_FILL_TRAILS; ++index) {
            const double row = index / 5;
            const double x = std::fmod(frame / 60.0 * SCENE_FILL_SPEED + index * 17, 120) - 60;
            trails[index]->setPosition(x, 4, row * 25);
            trails[index]->setTime(frame / 60.0);
        }
        context->clear(0.55, 0.8, 1.0, 1);
        scene->render();
        benchmark::DoNotOptimize(context->drawToPixels());
    };
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
        step();
    }
    for (auto _ : state) {
        SceneFillFrame(step);
    }
    Particles3D::SetTrimsToPictures(true);
    state.counters["drawn"] = scene->drawnMeshes();
    scene->dispose();
    context->dispose();
}
BENCHMARK(SceneFillTwentyTrails)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"trimmed", "fog"})
    ->Unit(benchmark::kMillisecond);

constexpr int SCENE_BENCH_STILL_MESHES = 400;
constexpr int SCENE_BENCH_ROBOTS = 20;
constexpr int SCENE_BENCH_ROBOT_PARTS = 4;
constexpr int SCENE_BENCH_PART_PIECES = 2;

/// A meshed part of a robot: a small cube with `pieces` smaller cubes below it.
Ref<Mesh3D> SceneBenchRobotPart(const Ref<Material3D>& material, double size, int pieces) {
    auto part = New<Cube3D>("part", size, size, size, 1, material);
    for (int piece = 0; piece < pieces; ++piece) {
        auto below = New<Cube3D>("piece", size / 2, size / 2, size / 2, 1, material);
        below->setPosition(piece * size - size / 2, -size / 2, 0);
        part->addChild(below);
    }
    return part;
}

/// A plaza of still meshes under an arena node, some in view and some behind the camera, and robots driving among
/// them: each robot a node over a model node over a body mesh, with parts and their pieces below it.
Ref<Scene3D> SceneBenchPlaza(const Ref<GpuContext>& context, std::vector<Ref<Pivot3D>>& robots) {
    auto scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    auto sun = New<Light3D>("sun");
    sun->setOrientation(Vec3(0.3, -1, 0.5));
    scene->addChild(sun);
    const Ref<Material3D> material = Shader3D::SolidColor(0x80A040);
    auto arena = New<Pivot3D>("arena");
    auto chunks = New<Pivot3D>("chunks");
    scene->addChild(arena);
    arena->addChild(chunks);
    for (int index = 0; index < SCENE_BENCH_STILL_MESHES; ++index) {
        auto block = New<Cube3D>("block", 1, 1, 1, 1, material);
        block->setPosition((index % SCENE_BENCH_ROW) * 3.0 - 60, -10, (index / SCENE_BENCH_ROW) * 8.0 - 30);
        chunks->addChild(block);
    }
    for (int index = 0; index < SCENE_BENCH_ROBOTS; ++index) {
        auto robot = New<Pivot3D>("robot");
        auto model = New<Pivot3D>("model");
        Ref<Mesh3D> body = SceneBenchRobotPart(material, 1, 0);
        for (int part = 0; part < SCENE_BENCH_ROBOT_PARTS; ++part) {
            Ref<Mesh3D> meshed = SceneBenchRobotPart(material, 0.5, SCENE_BENCH_PART_PIECES);
            meshed->setPosition(part - 1.5, 0.5, 0);
            body->addChild(meshed);
        }
        model->addChild(body);
        robot->addChild(model);
        robot->setPosition(index * 4.0 - 40, -8, 20);
        arena->addChild(robot);
        robots.push_back(robot);
    }
    return scene;
}

// The CPU time of drawing a lobby-like frame: still meshes that do not move from frame to frame, and robots whose
// nested meshes move with them every frame.
void SceneRenderRobotsAmongStillMeshes(benchmark::State& state) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1024, 768);
    std::vector<Ref<Pivot3D>> robots;
    auto scene = SceneBenchPlaza(context, robots);
    scene->render();
    for (auto _ : state) {
        for (const Ref<Pivot3D>& robot : robots) {
            robot->rotateY(1);
            robot->translateZ(0.01);
        }
        context->clear(0, 0, 0, 1);
        scene->render();
    }
    state.counters["drawn"] = scene->drawnMeshes();
    state.counters["culled"] = scene->culledMeshes();
    scene->dispose();
    context->dispose();
}
BENCHMARK(SceneRenderRobotsAmongStillMeshes)->Unit(benchmark::kMicrosecond);

// The driver's cost of shading a screen of a lit material: a wall over the whole 1024 x 768 frame under the sun,
// drawn and finished, so that with LP_NUM_THREADS=0 the process's time counts the software rasteriser's shading.
// With the argument 1 a point light without colour is in the scene: the shaders take in the point lights' loop and
// draw the same picture; with 0 there is none and they leave it out.
void SceneShadeLitScreen(benchmark::State& state) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1024, 768);
    auto scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    auto sun = New<Light3D>("sun");
    sun->setOrientation(Vec3(0.3, -1, 0.5));
    scene->addChild(sun);
    if (state.range(0) != 0) {
        auto bulb = New<Light3D>("bulb", 0x000000, 1, Light3D::Kind::Point);
        bulb->setPosition(0, 0, 40);
        scene->addChild(bulb);
    }
    auto wall = New<Plane3D>("wall", 400, 400, 1, Shader3D::SolidColor(0x80A040), PlaneFacing::Front);
    wall->setPosition(0, 0, 50);
    scene->addChild(wall);
    scene->render();
    for (auto _ : state) {
        context->clear(0, 0, 0, 1);
        scene->render();
        benchmark::DoNotOptimize(context->drawToPixels());
    }
    scene->dispose();
    context->dispose();
}
BENCHMARK(SceneShadeLitScreen)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"point_lights"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
