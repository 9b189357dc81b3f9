/*
 * Times two small platform paths: passing a stage frame on to many listeners, and clearing,
 * drawing and reading back an off-screen picture. Both build their objects ahead of the timed loop
 * and let go of them after it, so neither setup nor teardown is measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"

namespace tl {
namespace {

constexpr int FRAME_LISTENERS = 64;

class CountingFrameListener final : public IEnterFrameListener {
public:
    void onEnterFrame(double elapsed) override { total += elapsed; }
    double total = 0;
};

// One stage frame through both dispatchers: 64 interface listeners and 64 callbacks.
void FrameDispatch(benchmark::State& state) {
    auto stage = New<Stage>(1280, 720);
    auto controller = New<StageController>();
    double now = 0;
    // The clock reads the local `now` by reference, and `now` is destroyed before the controller,
    // so no frame may be dispatched once the function is leaving.
    controller->init(stage, [&now] { return now; });
    std::vector<Ref<CountingFrameListener>> listeners;
    for (int index = 0; index < FRAME_LISTENERS; ++index) {
        listeners.push_back(New<CountingFrameListener>());
        // Each object joins both dispatchers, so its total is added to twice a frame.
        controller->enterFrameNoClosure()->add(listeners.back());
        controller->enterFrame()->add(Bind(listeners.back(), &CountingFrameListener::onEnterFrame));
    }
    for (auto _ : state) {
        now += 16;
        stage->enterFrame();
    }
    benchmark::DoNotOptimize(listeners.front()->total);
    controller->unbind();
}
BENCHMARK(FrameDispatch);

// Off-screen: a quad drawn and the back buffer cleared, as a frame of the overlay costs at least.
void OffscreenQuadFrame(benchmark::State& state) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1280, 720);
    auto quads = New<QuadRenderer>(context);
    for (auto _ : state) {
        context->clear(0.45f, 0.74f, 0.96f, 1);
        quads->fillRect(10, 10, 200, 100, 1, 0, 0, 0.5f);
        // The read-back belongs to the measured time; using a pixel keeps the result from being
        // optimised away.
        benchmark::DoNotOptimize(context->drawToPixels().at(0, 0));
    }
    quads->dispose();
    context->dispose();
}
BENCHMARK(OffscreenQuadFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
