// One 50 ms step of a deathmatch room of 12 players with about 60 projectiles in flight: eleven of them fire
// their blasters high over the arena as often as the fire rate lets them, so that every shot flies its whole
// lifetime, and all twelve drive about. The step flies every projectile against every robot's hit sphere, runs
// the melee and ring checks and the shields, and tells the detonations. Target: under 200 microseconds a step.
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

constexpr int32_t BATTLE_BENCH_PLAYERS = 12;
constexpr int32_t BATTLE_BENCH_SHOOTERS = 11;
/// The blasters' shots live this long here, so that the clips' reloads still leave about 60 in flight.
constexpr int32_t BATTLE_BENCH_SHOT_LIFETIME_MS = 2000;
constexpr int64_t BATTLE_BENCH_STEP_MS = 50;
constexpr int64_t BATTLE_BENCH_START_MS = 1'000'000;
constexpr int32_t BATTLE_BENCH_BLASTER = 1;
constexpr int32_t BATTLE_BENCH_SHIELD_SKILL = 1;
constexpr double BATTLE_BENCH_RADIUS = 300;
/// Shots aim this far above the arena, beyond the blaster's reach, so that none ends early.
constexpr double BATTLE_BENCH_SKY = 5000;

Value BattleBenchCatalogue(const std::string& name) {
    std::ifstream file(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    Result<Value> parsed = ParseJson(text.str());
    return parsed ? parsed.value() : Value::MakeMap();
}

RoomPoint BattleBenchPlace(int32_t id, int64_t step) {
    const double angle = id * 0.52 + step * 0.01;
    return {std::cos(angle) * BATTLE_BENCH_RADIUS, 16, std::sin(angle) * BATTLE_BENCH_RADIUS};
}

void RoomTickBattle(benchmark::State& state) {
    Value parameters = BattleBenchCatalogue("gameParameters");
    parameters.set("deathmatchRoundTime", Value("100000"));
    Value bullets = BattleBenchCatalogue("bullets");
    Value blasterShot = bullets.get("bullet_blaster");
    blasterShot.set("Timeout", Value(BATTLE_BENCH_SHOT_LIFETIME_MS));
    bullets.set("bullet_blaster", blasterShot);
    CatalogPrices catalogues;
    catalogues.LoadBundle(test::CatalogueBundleOf({{"gameParameters", parameters},
                                                   {"carWeapons", BattleBenchCatalogue("carWeapons")},
                                                   {"carWeaponSkins", BattleBenchCatalogue("carWeaponSkins")},
                                                   {"bullets", bullets},
                                                   {"carPassiveSkills", BattleBenchCatalogue("carPassiveSkills")}}));
    RoomSetup setup;
    setup.gameMode = DeathmatchRules::GAME_MODE;
    setup.catalogues = &catalogues;
    DeathmatchRules rules(setup);
    int64_t now = BATTLE_BENCH_START_MS;
    for (int32_t id = 1; id <= BATTLE_BENCH_PLAYERS; ++id) {
        RoomEntrant entrant;
        entrant.userId = id;
        entrant.actorId = id;
        entrant.position = BattleBenchPlace(id, 0);
        entrant.loadout.weaponUniqueId = BATTLE_BENCH_BLASTER;
        entrant.loadout.passiveSkills = {BATTLE_BENCH_SHIELD_SKILL};
        rules.Enter(entrant, now);
    }
    while (rules.roomState() != RoundLoop::IN_ROUND) {
        now += BATTLE_BENCH_STEP_MS;
        rules.Tick(now);
    }
    rules.outbox().Take();
    int64_t step = 0;
    WireObject shot;
    double inFlight = 0;
    for (auto _ : state) {
        ++step;
        now += BATTLE_BENCH_STEP_MS;
        for (int32_t id = 1; id <= BATTLE_BENCH_PLAYERS; ++id) {
            rules.Move(id, BattleBenchPlace(id, step));
        }
        for (int32_t id = 1; id <= BATTLE_BENCH_SHOOTERS; ++id) {
            const RoomPoint from = BattleBenchPlace(id, step);
            shot.putFloat("psx", static_cast<float>(from.x));
            shot.putFloat("psy", static_cast<float>(from.y + 14));
            shot.putFloat("psz", static_cast<float>(from.z));
            shot.putFloat("prx", static_cast<float>(from.x));
            shot.putFloat("pry", static_cast<float>(BATTLE_BENCH_SKY));
            shot.putFloat("prz", static_cast<float>(from.z));
            rules.Handle(id, "prf", shot, now);
        }
        rules.Tick(now);
        inFlight += static_cast<double>(rules.combat().projectilesInFlight());
        benchmark::DoNotOptimize(rules.outbox().Take());
    }
    state.counters["in_flight"] = inFlight / static_cast<double>(state.iterations());
}

BENCHMARK(RoomTickBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl::backend
