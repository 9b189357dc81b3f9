// One 50 ms step of the rules of a parkour room of 20 runners on a course of ten checkpoints, as the server's clock
// runs it: every runner drives along the course, each at its own place, so the step looks for the end and the
// checkpoints of every runner and saves the checkpoints that they reach ("prpr"). The moves are part of what is
// measured; the counter tells the checkpoints saved a step. Target: under 0.2 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/rules/parkour/ParkourRules.h"
#include "backend/store/CatalogPrices.h"
#include "base/Json.h"

namespace tl::backend {
namespace {

constexpr int32_t PARKOUR_BENCH_RUNNERS = 20;
constexpr int32_t PARKOUR_BENCH_CHECKPOINTS = 10;
constexpr int32_t PARKOUR_BENCH_CELLS_APART = 8;
constexpr int64_t PARKOUR_BENCH_STEP_MS = 50;
constexpr int64_t PARKOUR_BENCH_START_MS = 1'000'000;
constexpr double PARKOUR_BENCH_CELL = 16;
constexpr double PARKOUR_BENCH_UNITS_A_STEP = 4;

Value ParkourBenchCatalogue(const std::string& name) {
    std::ifstream file(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    Result<Value> parsed = ParseJson(text.str());
    return parsed ? parsed.value() : Value::MakeMap();
}

PlacedItem ParkourBenchItem(const std::string& catalogId, const GridCell& cell) {
    PlacedItem item;
    item.catalogId = catalogId;
    item.cell = cell;
    item.cells = {cell};
    return item;
}

/// Where a runner drives at a step: along the course from the start to short of the end, then round again.
RoomPoint ParkourBenchPlace(int32_t id, int64_t step) {
    const double length = PARKOUR_BENCH_CHECKPOINTS * PARKOUR_BENCH_CELLS_APART * PARKOUR_BENCH_CELL;
    const double along = std::fmod(id * 37.0 + step * PARKOUR_BENCH_UNITS_A_STEP, length);
    return {along, PARKOUR_BENCH_CELL + 2, PARKOUR_BENCH_CELL / 2 + id % 3};
}

void RoomTickParkour(benchmark::State& state) {
    CatalogPrices catalogues;
    catalogues.LoadBundle(test::CatalogueBundleOf({{"gameParameters", ParkourBenchCatalogue("gameParameters")},
                                                   {"worldItems", ParkourBenchCatalogue("worldItems")}}));
    RoomSetup setup;
    setup.gameMode = ParkourRules::GAME_MODE;
    setup.catalogues = &catalogues;
    setup.placedItems.push_back(ParkourBenchItem("world_item_parkour_start", {0, 1, 0}));
    for (int32_t index = 0; index < PARKOUR_BENCH_CHECKPOINTS; ++index) {
        setup.placedItems.push_back(
            ParkourBenchItem("world_item_parkour_respawn_point", {index * PARKOUR_BENCH_CELLS_APART, 1, 0}));
    }
    setup.placedItems.push_back(ParkourBenchItem("world_item_parkour_end", {1000, 1, 0}));
    ParkourRules rules(setup);
    int64_t now = PARKOUR_BENCH_START_MS;
    for (int32_t id = 1; id <= PARKOUR_BENCH_RUNNERS; ++id) {
        RoomEntrant entrant;
        entrant.userId = id;
        entrant.actorId = id;
        entrant.position = ParkourBenchPlace(id, 0);
        rules.Enter(entrant, now);
    }
    now += ParkourRules::COUNTDOWN_MS;
    rules.Tick(now);
    rules.outbox().Take();
    int64_t step = 0;
    double saved = 0;
    for (auto _ : state) {
        ++step;
        now += PARKOUR_BENCH_STEP_MS;
        for (int32_t id = 1; id <= PARKOUR_BENCH_RUNNERS; ++id) {
            rules.Move(id, ParkourBenchPlace(id, step));
        }
        rules.Tick(now);
        for (const RoomPush& push : rules.outbox().Take()) {
            saved += push.command == "prpr" ? 1 : 0;
        }
    }
    state.counters["checkpoints_a_step"] = saved / static_cast<double>(state.iterations());
}

BENCHMARK(RoomTickParkour)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl::backend
