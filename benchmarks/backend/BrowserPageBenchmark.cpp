// A browser page of the backend: "gbc" of 12 creations among 10,000, as a player scrolls a row (target: under
// 5 ms). The store is a fresh SQLite file; a page is one lobby request with its transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "backend/lobby/LobbyService.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/LobbyStore.h"

namespace tl::backend {
namespace {

constexpr int32_t BROWSER_BENCH_CREATIONS = 10000;
constexpr int32_t BROWSER_BENCH_OWNERS = 500;
constexpr int32_t BROWSER_BENCH_PAGE = 12;
constexpr int64_t BROWSER_BENCH_NOW_MS = 1'800'000'000'000;

// Sets up in a fixed order: empty folder, open store, lobby, the reader's account, then the rows.
// When the store fails to open, the constructor returns early and leaves `lobby` null, which
// BrowserPage checks before its loop.
struct BrowserBenchLobby {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tl-browser-bench-" + std::to_string(::getpid()));
    LobbyStore store;
    CatalogPrices prices;
    std::unique_ptr<LobbyService> lobby;
    AccessClaims reader;

    BrowserBenchLobby() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string error;
        if (!store.Open(folder, error)) {
            return;
        }
        // The clock stands still at one moment, so the reader's expiry, twice that value, stays
        // ahead of it however long the run lasts.
        lobby = std::make_unique<LobbyService>(store, prices, [] { return BROWSER_BENCH_NOW_MS; });
        reader.actorId = 1;
        reader.profileId = "p-reader";
        reader.expiresAtMs = BROWSER_BENCH_NOW_MS * 2;
        lobby->CreateAccount(reader, "Reader", "us");
        std::unique_lock<std::mutex> lock = store.lock();
        // One transaction holds all the inserts; without it SQLite would commit each row on its
        // own, which makes the filling far slower.
        SqliteTransaction transaction(store.database());
        for (int32_t index = 0; index < BROWSER_BENCH_CREATIONS; ++index) {
            CreationRow creation;
            creation.group = index % 2 == 0 ? CreationBlobs::GROUP_ROBOT : CreationBlobs::GROUP_WORLD;
            // Owners run from 100 to 599, with 20 creations each. Index 1234 gives owner 334 a
            // robot with 70 likes; as 500 is even, an owner's creations are all of one kind.
            creation.owner = 100 + index % BROWSER_BENCH_OWNERS;
            creation.ownerProfileId = "p-" + std::to_string(creation.owner);
            creation.name = "Creation " + std::to_string(index);
            creation.region = "us";
            creation.isPublic = true;
            creation.likes = index % 97;
            creation.modifiedOn = BROWSER_BENCH_NOW_MS - index;
            creation.chunk = Bytes(64, 1);
            store.InsertCreation(creation);
        }
        transaction.Commit();
    }
    ~BrowserBenchLobby() {
        lobby.reset();
        std::filesystem::remove_all(folder);
    }
};

void BrowserPage(benchmark::State& state, const std::string& key) {
    // Built on the first call, ahead of the timed loop, then shared by both benchmarks and the
    // library's repeated calls, so the rows are inserted once per process.
    static BrowserBenchLobby bench;
    if (!bench.lobby) {
        state.SkipWithError("the store did not open");
        return;
    }
    // Goes 0, 12, 24 up to 1188 and back to 0: 100 different pages, all well inside the 5,000
    // creations of either kind.
    int32_t skip = 0;
    for (auto _ : state) {
        WireObject params;
        params.putText("k", key);
        params.putInt("s", skip);
        params.putInt("t", BROWSER_BENCH_PAGE);
        LobbyOutcome outcome = bench.lobby->Handle(bench.reader, "gbc", params);
        benchmark::DoNotOptimize(outcome);
        // Pages further down the row, as the player scrolls it.
        skip = (skip + BROWSER_BENCH_PAGE) % 1200;
    }
}

void BM_BrowserPageOfNewestRobots(benchmark::State& state) {
    BrowserPage(state, "browser_robots_new_latest");
}
void BM_BrowserPageOfMostLikedWorlds(benchmark::State& state) {
    BrowserPage(state, "browser_worlds_top_liked");
}

BENCHMARK(BM_BrowserPageOfNewestRobots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserPageOfMostLikedWorlds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl::backend
