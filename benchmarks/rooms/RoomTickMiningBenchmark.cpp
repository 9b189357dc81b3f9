// One 50 ms step of the rules of a mining room of 20 miners in the pack's mine, as the server's clock runs it: every
// miner stands by a block of the pit's floor with its laser on it, so the step works every block, breaks those that
// are done ("mbm") and each miner starts on the next block as its own game would. The restarts are part of what is
// measured; the counter tells the blocks broken a step. Target: under 0.5 ms a step.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "backend/multiplayer/rules/mining/Mine.h"
#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/store/CatalogPrices.h"
#include "protocol/WireValue.h"

namespace tl::backend {
namespace {

constexpr int32_t MINING_BENCH_MINERS = 20;
constexpr int64_t MINING_BENCH_STEP_MS = 50;
constexpr int64_t MINING_BENCH_START_MS = 1'000'000;
constexpr int64_t MINING_BENCH_LIMBO_MS = 5000;
/// The pit's floor, as content/mines/topsoil.py digs it, and how far apart the miners stand on it.
constexpr int32_t MINING_BENCH_PIT_LOW = 20;
constexpr int32_t MINING_BENCH_PIT_CELLS = 24;
constexpr int32_t MINING_BENCH_SPACING = 4;

WireObject MiningBenchCell(const GridCell& cell) {
    WireObject params;
    params.putInt("x", cell[0]);
    params.putInt("y", cell[1]);
    params.putInt("z", cell[2]);
    params.putInt("f", 32);
    return params;
}

/// The highest block of a miner's column of the pit, where its laser goes next.
GridCell MiningBenchTarget(const Mine& mine, int32_t miner) {
    const int32_t x = MINING_BENCH_PIT_LOW + (miner * MINING_BENCH_SPACING) % MINING_BENCH_PIT_CELLS;
    const int32_t z =
        MINING_BENCH_PIT_LOW + (miner / (MINING_BENCH_PIT_CELLS / MINING_BENCH_SPACING)) * MINING_BENCH_SPACING;
    for (int32_t y = mine.shape().height - mine.shape().chunkSize - 1; y > 1; --y) {
        if (mine.TileAt({x, y, z}) >= Mine::FIRST_BLOCK_TILE) {
            return {x, y, z};
        }
    }
    return {x, 1, z};
}

void RoomTickMining(benchmark::State& state) {
    const std::string content = std::string(TL_SOURCE_DIR) + "/build/content";
    CatalogPrices catalogues;
    catalogues.Load(content);
    RoomSetup setup;
    setup.roomId = 1;
    setup.gameMode = MiningRules::GAME_MODE;
    setup.levelId = -1;
    setup.catalogues = &catalogues;
    setup.contentDir = content;
    MiningRules rules(setup);
    if (!rules.mine()) {
        state.SkipWithError("the compiled pack is needed (tools/compile-content)");
        return;
    }
    int64_t now = MINING_BENCH_START_MS;
    for (int32_t id = 1; id <= MINING_BENCH_MINERS; ++id) {
        RoomEntrant entrant;
        entrant.userId = id;
        entrant.actorId = id * 10;
        entrant.name = "miner " + std::to_string(id);
        rules.Enter(entrant, now);
    }
    for (int64_t waited = 0; waited <= MINING_BENCH_LIMBO_MS; waited += MINING_BENCH_STEP_MS) {
        now += MINING_BENCH_STEP_MS;
        rules.Tick(now);
    }
    std::vector<GridCell> targets(MINING_BENCH_MINERS + 1);
    const auto startOn = [&](int32_t id) {
        targets[id] = MiningBenchTarget(*rules.mine(), id);
        RoomPoint at = rules.mine()->CentreOf(targets[id]);
        at.y += 20;
        rules.Move(id, at);
        rules.Handle(id, "mlb", MiningBenchCell(targets[id]), now);
    };
    for (int32_t id = 1; id <= MINING_BENCH_MINERS; ++id) {
        startOn(id);
    }
    rules.outbox().Take();
    double broken = 0;
    for (auto _ : state) {
        now += MINING_BENCH_STEP_MS;
        rules.Tick(now);
        for (const RoomPush& push : rules.outbox().Take()) {
            if (push.command != "mbm") {
                continue;
            }
            ++broken;
            for (const WireValue& actor : push.params.getArray("a")) {
                startOn(actor.asInt() / 10);
            }
        }
    }
    state.counters["blocks_broken_a_step"] = benchmark::Counter(broken / static_cast<double>(state.iterations()));
}

BENCHMARK(RoomTickMining)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl::backend
