// One 50 ms step of the rules of a chat room of 40 players among 100 world items, as the server's clock runs it:
// tesla towers that charge and strike, flames that burn and pause, portal pairs and keys, with every player driving
// round the world, so that the step looks for the nearest robot of each tower, the robots inside each portal end and
// the robots near each key. The moves are part of what is measured; the counter tells the room's updates a step.
// Target: under 0.1 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/rules/hubs/HubRules.h"
#include "backend/store/CatalogPrices.h"
#include "base/Json.h"

namespace tl::backend {
namespace {

constexpr int32_t HUB_BENCH_PLAYERS = 40;
constexpr int32_t HUB_BENCH_TOWERS = 30;
constexpr int32_t HUB_BENCH_FLAMES = 30;
constexpr int32_t HUB_BENCH_PORTAL_PAIRS = 15;
constexpr int32_t HUB_BENCH_KEYS = 10;
constexpr int32_t HUB_BENCH_ROW = 10;
constexpr int32_t HUB_BENCH_CELLS_APART = 3;
constexpr int32_t HUB_BENCH_GROUND = 1;
constexpr int64_t HUB_BENCH_STEP_MS = 50;
constexpr int64_t HUB_BENCH_START_MS = 1'000'000;
constexpr double HUB_BENCH_CELL = 16;
constexpr double HUB_BENCH_WORLD = 32 * HUB_BENCH_CELL;
constexpr double HUB_BENCH_UNITS_A_STEP = 3;

Value HubBenchCatalogue(const std::string& name) {
    std::ifstream file(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    Result<Value> parsed = ParseJson(text.str());
    return parsed ? parsed.value() : Value::MakeMap();
}

/// The `index`-th item of the world, in rows of ten a few cells apart.
PlacedItem HubBenchItem(const std::string& catalogId, int32_t index) {
    PlacedItem item;
    item.catalogId = catalogId;
    item.cell = {(index % HUB_BENCH_ROW) * HUB_BENCH_CELLS_APART, HUB_BENCH_GROUND,
                 (index / HUB_BENCH_ROW) * HUB_BENCH_CELLS_APART};
    item.cells = {item.cell};
    return item;
}

/// Where a player drives at a step: round a circle of its own about the world's middle.
RoomPoint HubBenchPlace(int32_t id, int64_t step) {
    const double radius = HUB_BENCH_WORLD * (0.1 + 0.02 * id);
    const double angle = id * 0.7 + step * HUB_BENCH_UNITS_A_STEP / radius;
    return {HUB_BENCH_WORLD / 2 + std::cos(angle) * radius, HUB_BENCH_CELL * (HUB_BENCH_GROUND + 1),
            HUB_BENCH_WORLD / 2 + std::sin(angle) * radius};
}

std::vector<PlacedItem> HubBenchItems() {
    std::vector<PlacedItem> items;
    int32_t index = 0;
    for (int32_t tower = 0; tower < HUB_BENCH_TOWERS; ++tower) {
        items.push_back(HubBenchItem("world_item_tesla_tower", index++));
    }
    for (int32_t flame = 0; flame < HUB_BENCH_FLAMES; ++flame) {
        items.push_back(HubBenchItem("world_item_fire_emitter", index++));
    }
    for (int32_t pair = 0; pair < HUB_BENCH_PORTAL_PAIRS; ++pair) {
        PlacedItem a = HubBenchItem("world_item_portal", index++);
        PlacedItem b = HubBenchItem("world_item_portal", index++);
        a.connected = b.cell;
        b.connected = a.cell;
        items.push_back(a);
        items.push_back(b);
    }
    for (int32_t key = 0; key < HUB_BENCH_KEYS; ++key) {
        items.push_back(HubBenchItem("world_item_key_for_gate", index++));
    }
    return items;
}

void RoomTickHub(benchmark::State& state) {
    CatalogPrices catalogues;
    catalogues.LoadBundle(test::CatalogueBundleOf({{"gameParameters", HubBenchCatalogue("gameParameters")},
                                                   {"worldItems", HubBenchCatalogue("worldItems")},
                                                   {"voxelLayouts", HubBenchCatalogue("voxelLayouts")}}));
    RoomSetup setup;
    setup.gameMode = HubRules::GAME_MODE_CHAT;
    setup.catalogues = &catalogues;
    setup.placedItems = HubBenchItems();
    setup.layoutId = "world_layout_01";
    setup.worldRead = true;
    HubRules rules(setup);
    int64_t now = HUB_BENCH_START_MS;
    for (int32_t id = 1; id <= HUB_BENCH_PLAYERS; ++id) {
        RoomEntrant entrant;
        entrant.userId = id;
        entrant.actorId = id;
        entrant.position = HubBenchPlace(id, 0);
        rules.Enter(entrant, now);
    }
    rules.Tick(now);
    rules.outbox().Take();
    int64_t step = 0;
    double updates = 0;
    for (auto _ : state) {
        ++step;
        now += HUB_BENCH_STEP_MS;
        for (int32_t id = 1; id <= HUB_BENCH_PLAYERS; ++id) {
            rules.Move(id, HubBenchPlace(id, step));
        }
        rules.Tick(now);
        updates += static_cast<double>(rules.outbox().Take().size());
    }
    state.counters["pushes_a_step"] = updates / static_cast<double>(state.iterations());
}

BENCHMARK(RoomTickHub)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl::backend
