// One 50 ms step of the rules of a deathmatch room of 12 players in a running round, as the server's clock runs
// it: the life timers (deaths waiting for their respawn, respawns waiting to play), the round's clock and goal, and
// the "pls" of what changed. A player is blasted every second, so that respawns at the world's spawn points and
// property pushes are part of the steps measured. Target: under 50 microseconds a step.
#include <benchmark/benchmark.h>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"
#include "backend/store/CatalogPrices.h"

namespace tl::backend {
namespace {

constexpr int32_t TICK_BENCH_PLAYERS = 12;
constexpr int32_t TICK_BENCH_SPAWNS = 8;
constexpr int64_t TICK_BENCH_STEP_MS = 50;
constexpr int32_t TICK_BENCH_STEPS_A_BLAST = 20;  // a blast a second
constexpr int64_t TICK_BENCH_START_MS = 1'000'000;

/// The deathmatch with the blast that the combat rules deal made callable.
class TickBenchRules final : public DeathmatchRules {
public:
    using DeathmatchRules::DeathmatchRules;

    void Blast(int32_t victim, int32_t killer, int64_t nowMs) {
        RoomPlayer* target = roster().Find(victim);
        if (target && target->state() == RoomPlayer::STATE_PLAYING) {
            Damage(*target, roster().Find(killer), target->health() + target->shield(), nowMs);
        }
    }
};

void RoomTickDeathmatch(benchmark::State& state) {
    CatalogPrices catalogues;
    // The pack's numbers, with a round that outlasts the measurement.
    catalogues.LoadBundle(test::CatalogueBundleOf({{"gameParameters", Value::MakeMap({
                                                                          {"deathmatchRoundTime", "100000"},
                                                                          {"battleEndKillGoal", "1000000"},
                                                                      })}}));
    RoomSetup setup;
    setup.gameMode = DeathmatchRules::GAME_MODE;
    setup.catalogues = &catalogues;
    std::vector<SpawnPoint> spawns;
    for (int32_t index = 0; index < TICK_BENCH_SPAWNS; ++index) {
        spawns.push_back({{index * 64.0, 16, (index % 3) * 96.0}, index * 45});
    }
    setup.spawnPoints = SpawnPoints(std::move(spawns));
    TickBenchRules rules(setup);
    int64_t now = TICK_BENCH_START_MS;
    for (int32_t id = 1; id <= TICK_BENCH_PLAYERS; ++id) {
        RoomEntrant entrant;
        entrant.userId = id;
        entrant.actorId = id;
        entrant.position = {id * 10.0, 16, id * 5.0};
        rules.Enter(entrant, now);
    }
    while (rules.roomState() != RoundLoop::IN_ROUND) {
        now += TICK_BENCH_STEP_MS;
        rules.Tick(now);
    }
    rules.outbox().Take();
    int32_t step = 0;
    for (auto _ : state) {
        now += TICK_BENCH_STEP_MS;
        if (++step % TICK_BENCH_STEPS_A_BLAST == 0) {
            const int32_t victim = step / TICK_BENCH_STEPS_A_BLAST % TICK_BENCH_PLAYERS + 1;
            rules.Blast(victim, victim % TICK_BENCH_PLAYERS + 1, now);
        }
        rules.Tick(now);
        benchmark::DoNotOptimize(rules.outbox().Take());
    }
}

BENCHMARK(RoomTickDeathmatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl::backend
