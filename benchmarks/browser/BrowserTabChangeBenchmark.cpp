#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl {
namespace {

constexpr const char* TAB_BENCH_PLAYER = "Tabby";
constexpr const char* TAB_BENCH_PASSWORD = "tabs-and-rows-9";
constexpr int32_t TAB_BENCH_OPEN_TURNS = 1800;
constexpr int32_t TAB_BENCH_SETTLE_TURNS = 120;
/// The chassis shop's tabs with rows of their own: every chassis, and the new ones.
constexpr int32_t TAB_BENCH_ALL_TAB = 3;
constexpr int32_t TAB_BENCH_NEW_TAB = 1;

Ref<BrowserBasePopup> ShownBrowser() {
    const Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!browser || !browser->pIsLoaded || !browser->pTransition || !browser->pTransition->pIdle) {
        return nullptr;
    }
    return browser;
}

bool RowsFilled() {
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    if (!browser || browser->activeRenderers().empty()) {
        return false;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (row->loading()) {
            return false;
        }
    }
    return true;
}

// The CPU time of a tab change in the real game's chassis shop, filled with the pack's chassis: the rows of the
// old tab go back to their pools and those of the new one are filled and laid out. Nothing is drawn meanwhile,
// so the GL driver takes no part; the frames between changes, which draw, are not timed.
void BrowserTabChange(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::ProgramWorld world;
    if (!world.opened()) {
        state.SkipWithError(world.openError().c_str());
        return;
    }
    world.backend().SignUp(TAB_BENCH_PLAYER, TAB_BENCH_PASSWORD);
    if (!test::ScenarioSteps::LogInToLobby(world, TAB_BENCH_PLAYER, TAB_BENCH_PASSWORD)) {
        state.SkipWithError("the player did not reach the lobby");
        return;
    }
    GameShortcut::ExecuteShortcutAction("browser_chassis", std::nullopt, std::nullopt);
    if (!world.TurnUntil(RowsFilled, TAB_BENCH_OPEN_TURNS)) {
        state.SkipWithError("the chassis shop did not fill its rows");
        return;
    }
    world.Turns(TAB_BENCH_SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    bool onAll = true;
    for (auto _ : state) {
        onAll = !onAll;
        browser->OpenTabExternally(onAll ? TAB_BENCH_ALL_TAB : TAB_BENCH_NEW_TAB);
        state.PauseTiming();
        world.Turns(2);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(browser->activeRenderers().size());
}
BENCHMARK(BrowserTabChange)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace tl
