/*
 * Measures the cost of simulating and drawing one or four particle systems on an off-screen GPU
 * context. A 2D layer is started on a stage bound to that context, and the systems, all built from
 * one options object, become children of its root. They are updated without drawing until they
 * reach a steady load, and only then does the timed loop update and draw them. Teardown runs from
 * the shared particle resources through the layer to the context.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/display/particles/ParticleSystem.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr int32_t PARTICLE_BENCH_WIDTH = 1024;
constexpr int32_t PARTICLE_BENCH_HEIGHT = 768;
// A fixed step, so the simulated motion is the same however long a frame really takes.
constexpr double PARTICLE_BENCH_FRAME = 1.0 / 60;

// Systems of 512 live particles each (the game's draw limit), moving, turning and fading: one update and one
// drawn frame per iteration. Sibling systems of one state share a draw while the total fits one buffer.
void ParticleSystemsUpdateAndDraw(benchmark::State& state) {
    std::string error;
    Ref<GpuContext> context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(PARTICLE_BENCH_WIDTH, PARTICLE_BENCH_HEIGHT);
    Ref<Stage> nativeStage = New<Stage>(PARTICLE_BENCH_WIDTH, PARTICLE_BENCH_HEIGHT);
    nativeStage->setGpuContext(context);
    Ref<Plovette> layer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), nativeStage);
    layer->initialize();
    layer->start();
    ParticleSystem::init(1024, false, 512, 4);
    Ref<Sprite> root = As<Sprite>(layer->root());

    Ref<ParticleSystemOptions> options =
        New<ParticleSystemOptions>(Texture::fromBitmapData(New<Bitmap>(16, 16, true, 0xFFFFFFFF)));
    options->maxParticles = 512;
    options->lifespan = 2;
    options->speed = 120;
    options->angleVariance = 180;
    options->rotationEnd = 360;
    options->fadeOutTime = 0.5;
    options->duration = -1;
    options->updateFrameLUT();
    std::vector<Ref<ParticleSystem>> systems;
    for (int64_t index = 0; index < state.range(0); ++index) {
        Ref<ParticleSystem> system = New<ParticleSystem>(options);
        // Emitters stand 150 apart at half the stage's height: four of them lie at x = 200, 350,
        // 500 and 650.
        system->emitter = {200.0 + 150 * index, 384};
        root->addChild(system);
        system->reset();
        system->start();
        systems.push_back(system);
    }
    // 180 steps of 1/60 s are three seconds, longer than the two-second lifespan, so the first
    // particles have expired before timing starts.
    for (int warmUp = 0; warmUp < 180; ++warmUp) {
        for (const Ref<ParticleSystem>& system : systems) {
            system->update(0, PARTICLE_BENCH_FRAME);
        }
    }
    for (auto _ : state) {
        for (const Ref<ParticleSystem>& system : systems) {
            system->update(0, PARTICLE_BENCH_FRAME);
        }
        context->clear(0, 0, 0, 1);
        layer->nextFrame(0, 0);
        context->drawToPixels();  // waits for the GPU, so that each iteration measures a whole frame
    }
    // Computed from the limit and not counted: 512 for one system, 2,048 for four.
    state.counters["particles"] = static_cast<double>(512 * state.range(0));
    ParticleSystem::disposeShared();
    layer->dispose();
    Texture::GLOBAL_EMPTY_TEXTURE = nullptr;
    context->dispose();
}
BENCHMARK(ParticleSystemsUpdateAndDraw)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
