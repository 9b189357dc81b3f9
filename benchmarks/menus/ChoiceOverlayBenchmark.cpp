#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/menus/MenusFixture.h"

namespace tl {
namespace {

constexpr int32_t OVERLAY_BENCH_TILES = 9;
constexpr int32_t OVERLAY_BENCH_MAX_FRAMES = 20;

/// The overlay's test world, driven from outside a test.
class OverlayBench final : public test::MenusFixture {
public:
    void TestBody() override {}
    void Start() {
        SetUp();
        loadCategories(Tiles("test_menu", OVERLAY_BENCH_TILES));
    }
    void Stop() { TearDown(); }
    /// Frames until the overlay has filled its tiles and started its entry.
    bool Enter(const Ref<ChoiceOverlayConfiguration>& menu) {
        ChoiceOverlayBasePopup::OpenWith(menu);
        for (int32_t frameIndex = 0; frameIndex < OVERLAY_BENCH_MAX_FRAMES; ++frameIndex) {
            step();
            const Ref<BasePopup> shown = popups->GetCurrent();
            if (shown && shown->pIsLoaded && shown->pTransition &&
                shown->pTransition->state() == BasePopupTransition::STATE_ENTER) {
                return true;
            }
        }
        return false;
    }
    void Close() {
        popups->RemoveAll();
        settle(3);
    }
};

// A nine-tile menu's entry: from the request to the frame on which its tiles are laid out and begin to come in.
void ChoiceOverlayOpen(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    OverlayBench bench;
    bench.Start();
    auto menu = New<test::TestMenu>(nullptr, nullptr, 0);
    for (auto _ : state) {
        if (!bench.Enter(menu)) {
            state.SkipWithError("the overlay did not enter");
            break;
        }
        state.PauseTiming();
        bench.Close();
        state.ResumeTiming();
    }
    bench.Stop();
}
BENCHMARK(ChoiceOverlayOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
