// One 50 ms step of the rules of a deathmatch room of 12 players in a running round, as the server's clock runs
// it, while everyone moves and holds the trigger: each step every player fires its blaster at the next one, as
// often as the weapon's fire rate lets it; the step flies the shots, hits, blasts, respawns at the world's spawn
// points, runs the round's clock and sends the "pls" of what changed. The shots and moves of a step are part of
// what is measured; the counters tell the shots and respawns that it met. Target: under 50 microseconds a step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "backend/lobby/LobbyTestSupport.h"
#include "backend/multiplayer/rules/deathmatch/DeathmatchRules.h"
#include "backend/store/CatalogPrices.h"
#include "base/Json.h"

namespace tl::backend {
namespace {

constexpr int32_t TICK_BENCH_PLAYERS = 12;
constexpr int32_t TICK_BENCH_SPAWNS = 8;
constexpr int32_t TICK_BENCH_SHOTS_A_STEP = 12;
constexpr int64_t TICK_BENCH_STEP_MS = 50;
constexpr int64_t TICK_BENCH_START_MS = 1'000'000;
constexpr int32_t TICK_BENCH_BLASTER = 1;
constexpr int32_t TICK_BENCH_BLASTER_SKIN = 302;
constexpr double TICK_BENCH_RING_RADIUS = 150;

/// A catalogue of the pack's sources.
Value PackCatalogue(const std::string& name) {
    std::ifstream file(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    Result<Value> parsed = ParseJson(text.str());
    return parsed ? parsed.value() : Value::MakeMap();
}

/// Where a player drives at a step: round a ring, each at its own place on it.
RoomPoint TickBenchPlace(int32_t id, int64_t step) {
    const double angle = id * 0.52 + step * 0.01;
    return {std::cos(angle) * TICK_BENCH_RING_RADIUS, 16, std::sin(angle) * TICK_BENCH_RING_RADIUS};
}

void RoomTickDeathmatch(benchmark::State& state) {
    Value parameters = PackCatalogue("gameParameters");
    // The pack's numbers, with a round that outlasts the measurement.
    parameters.set("deathmatchRoundTime", Value("100000"));
    parameters.set("battleEndKillGoal", Value("1000000"));
    CatalogPrices catalogues;
    catalogues.LoadBundle(test::CatalogueBundleOf({{"gameParameters", parameters},
                                                   {"carWeapons", PackCatalogue("carWeapons")},
                                                   {"carWeaponSkins", PackCatalogue("carWeaponSkins")},
                                                   {"bullets", PackCatalogue("bullets")},
                                                   {"carPassiveSkills", PackCatalogue("carPassiveSkills")}}));
    RoomSetup setup;
    setup.gameMode = DeathmatchRules::GAME_MODE;
    setup.catalogues = &catalogues;
    std::vector<SpawnPoint> spawns;
    for (int32_t index = 0; index < TICK_BENCH_SPAWNS; ++index) {
        spawns.push_back({TickBenchPlace(index * 3, 0), index * 45});
    }
    setup.spawnPoints = SpawnPoints(std::move(spawns));
    DeathmatchRules rules(setup);
    int64_t now = TICK_BENCH_START_MS;
    for (int32_t id = 1; id <= TICK_BENCH_PLAYERS; ++id) {
        RoomEntrant entrant;
        entrant.userId = id;
        entrant.actorId = id;
        entrant.position = TickBenchPlace(id, 0);
        entrant.loadout.weaponUniqueId = TICK_BENCH_BLASTER;
        entrant.loadout.weaponSkinUniqueId = TICK_BENCH_BLASTER_SKIN;
        rules.Enter(entrant, now);
    }
    while (rules.roomState() != RoundLoop::IN_ROUND) {
        now += TICK_BENCH_STEP_MS;
        rules.Tick(now);
    }
    rules.outbox().Take();
    int64_t step = 0;
    WireObject shot;
    double shots = 0;
    double blasts = 0;
    double inFlight = 0;
    for (auto _ : state) {
        ++step;
        now += TICK_BENCH_STEP_MS;
        for (int32_t id = 1; id <= TICK_BENCH_PLAYERS; ++id) {
            rules.Move(id, TickBenchPlace(id, step));
        }
        for (int32_t index = 0; index < TICK_BENCH_SHOTS_A_STEP; ++index) {
            const int32_t shooter =
                static_cast<int32_t>((step * TICK_BENCH_SHOTS_A_STEP + index) % TICK_BENCH_PLAYERS) + 1;
            const RoomPoint from = TickBenchPlace(shooter, step);
            const RoomPoint to = TickBenchPlace(shooter % TICK_BENCH_PLAYERS + 1, step);
            shot.putFloat("psx", static_cast<float>(from.x));
            shot.putFloat("psy", static_cast<float>(from.y + 14));
            shot.putFloat("psz", static_cast<float>(from.z));
            shot.putFloat("prx", static_cast<float>(to.x));
            shot.putFloat("pry", static_cast<float>(to.y + 14));
            shot.putFloat("prz", static_cast<float>(to.z));
            rules.Handle(shooter, "prf", shot, now);
        }
        rules.Tick(now);
        inFlight += static_cast<double>(rules.combat().projectilesInFlight());
        for (const RoomPush& push : rules.outbox().Take()) {
            shots += push.command == "prc" ? 1 : 0;
            blasts += push.command == "he" ? 1 : 0;
        }
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["shots_a_step"] = shots / steps;
    state.counters["in_flight"] = inFlight / steps;
    state.counters["respawns_a_second"] = blasts / steps * (1000.0 / TICK_BENCH_STEP_MS);
}

BENCHMARK(RoomTickDeathmatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl::backend
