/*
 * Parkour records, clear rates and lives, served from two sides. The LobbyParkourHandlers methods
 * answer lobby requests or add keys to a reply that another handler builds, working on the store
 * inside the request. The LobbyService methods are called with plain actor and level ids, take the
 * store lock themselves, and turn a SqliteError into a log line and an empty or false result. Both
 * sides build records through WorldRecords, so a finished run and a records request show the same
 * rows. Times and runners are kept per world and version.
 */
#include <charconv>
#include <vector>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/CreationBlobs.h"
#include "backend/store/ParkourLives.h"
#include "backend/store/ParkourRunners.h"
#include "backend/store/ParkourTimes.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr const char* PARKOUR_KEY_WORLD = "l";
constexpr const char* PARKOUR_KEY_VERSION = "lv";
constexpr const char* PARKOUR_KEY_PROFILES = "p";
constexpr const char* PARKOUR_KEY_MAX_ROWS = "t";
constexpr const char* PARKOUR_KEY_ROWS = "c";
constexpr const char* PARKOUR_KEY_RECORDS = "gr";
constexpr const char* PARKOUR_KEY_CLEAR_RATE = "cr";
constexpr const char* PARKOUR_KEY_LIVES = "pla";
constexpr const char* PARKOUR_KEY_RECHARGE_START = "plt";
constexpr int64_t PARKOUR_MS_PER_SECOND = 1000;

// These numbers fill ParkourFinish::records and name which bests a run has beaten.
constexpr int32_t PARKOUR_RECORD_PERSONAL = 0;
constexpr int32_t PARKOUR_RECORD_DAILY = 1;
constexpr int32_t PARKOUR_RECORD_ALL_TIME = 2;

// Reads a catalogue parameter as a whole number. The entire text must be digits with an optional
// minus: "30" gives 30, while "30s", " 30", an empty text or a number too large for 64 bits gives
// 0.
int64_t ParkourParameterInt(const CatalogPrices& prices, const char* name) {
    const std::string text = prices.Parameter(name);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// A record row of a best time; none when its runner's account is gone.
std::optional<WireObject> ParkourRecordRow(LobbyRequest& request, const ParkourTime& time) {
    // The caller's own account is already in the request, which saves a store lookup for their
    // rows.
    std::optional<AccountRow> runner = time.actorId == request.account.actorId
                                           ? std::optional<AccountRow>(request.account)
                                           : request.store.FindAccount(time.actorId);
    if (!runner) {
        return std::nullopt;
    }
    WireObject row;
    row.putInt("aid", runner->actorId);
    row.putText("pi", runner->profileId);
    row.putText("an", runner->name);
    row.putInt("al", runner->level);
    row.putText("sr", runner->country);
    row.putLong("mo", time.onMs);
    row.putLong("t", time.timeMs);
    return row;
}

// Leaves the key out when there is no time or the runner's account is gone, so a client sees a
// missing key and not an empty row.
void PutParkourRecord(LobbyRequest& request, WireObject& records, const char* key,
                      const std::optional<ParkourTime>& time) {
    if (std::optional<WireObject> row = time ? ParkourRecordRow(request, *time) : std::nullopt) {
        records.putObject(key, std::move(*row));
    }
}

// One run can beat several bests at once. A run that beats the personal and daily best but not the
// all-time one gives {0, 1}.
std::vector<int32_t> ParkourRecordsOf(const ParkourBeaten& beaten) {
    std::vector<int32_t> records;
    if (beaten.personal) {
        records.push_back(PARKOUR_RECORD_PERSONAL);
    }
    if (beaten.daily) {
        records.push_back(PARKOUR_RECORD_DAILY);
    }
    if (beaten.allTime) {
        records.push_back(PARKOUR_RECORD_ALL_TIME);
    }
    return records;
}

}  // namespace

// A missing, malformed or negative parameter gives 0 lives.
int32_t LobbyParkourHandlers::MaxLives(const CatalogPrices& prices) {
    return static_cast<int32_t>(std::max<int64_t>(ParkourParameterInt(prices, MAX_LIVES), 0));
}

int64_t LobbyParkourHandlers::RechargeMs(const CatalogPrices& prices) {
    // The parameter is in seconds and the lives table works in milliseconds: 90 becomes 90000.
    // Negative values are raised to 0 before the multiplication.
    return std::max<int64_t>(ParkourParameterInt(prices, RECHARGE_SECONDS), 0) * PARKOUR_MS_PER_SECOND;
}

// Collects up to three rows: all-time best, best of the day that holds request.nowMs, and the
// caller's personal best. The caller is request.account, so whoever builds the request decides
// whose personal best is shown.
WireObject LobbyParkourHandlers::WorldRecords(LobbyRequest& request, int32_t world, int32_t version) {
    ParkourTimes times(request.store.database());
    WireObject records;
    PutParkourRecord(request, records, "atb", times.AllTimeBest(world, version));
    PutParkourRecord(request, records, "db", times.DailyBest(world, version, request.nowMs));
    PutParkourRecord(request, records, "pb", times.PersonalBest(world, version, request.account.actorId));
    return records;
}

void LobbyParkourHandlers::PutClearRate(const LobbyRequest& request, const CreationRow& world, WireObject& reply) {
    // Only worlds have a clear rate; for other content the reply is left as it is.
    if (world.group != LobbyContentGroup::WORLD) {
        return;
    }
    // No rate means no key, which keeps "no rate known" apart from a rate of 0.
    if (const std::optional<int32_t> rate =
            ParkourRunners(request.store.database()).ClearRate(world.id, world.version)) {
        reply.putInt(PARKOUR_KEY_CLEAR_RATE, *rate);
    }
}

void LobbyParkourHandlers::PutLives(LobbyRequest& request, WireObject& reply) {
    // The maximum is passed along with the actor because the table needs it to work out the lives.
    // This only reads: nothing is put back, unlike in UseParkourLife.
    const ParkourLives lives =
        ParkourLivesTable(request.store.database()).Of(request.account.actorId, MaxLives(request.prices));
    reply.putInt(PARKOUR_KEY_LIVES, lives.lives);
    reply.putLong(PARKOUR_KEY_RECHARGE_START, lives.rechargeStartMs);
}

void LobbyParkourHandlers::GetLevelRecords(LobbyRequest& request) {
    const int32_t world = request.params.getInt(PARKOUR_KEY_WORLD);
    WireObject reply;
    reply.putInt(PARKOUR_KEY_WORLD, world);
    // The version comes from the client here, so the records are those of the version it names,
    // whereas FinishParkourRun uses the version stored with the world.
    reply.putObject(PARKOUR_KEY_RECORDS, WorldRecords(request, world, request.params.getInt(PARKOUR_KEY_VERSION)));
    request.Reply(std::move(reply));
}

void LobbyParkourHandlers::GetFriendRecords(LobbyRequest& request) {
    const int32_t world = request.params.getInt(PARKOUR_KEY_WORLD);
    // Clamped while still signed: a negative count cast straight to size_t would become a huge
    // limit. With the clamp, -1 gives 0 rows.
    const size_t maxRows = static_cast<size_t>(
        std::clamp<int32_t>(request.params.getInt(PARKOUR_KEY_MAX_ROWS), 0, static_cast<int32_t>(MAX_FRIEND_ROWS)));
    std::vector<int32_t> friends;
    if (request.params.containsKey(PARKOUR_KEY_PROFILES)) {
        for (const WireValue& profile : request.params.getArray(PARKOUR_KEY_PROFILES)) {
            if (friends.size() >= MAX_FRIEND_ROWS) {
                break;
            }
            // Clients name friends by profile id, but times are kept by actor id. A profile
            // without an account is passed over.
            if (std::optional<AccountRow> account = request.store.FindAccountByProfile(profile.asText())) {
                friends.push_back(account->actorId);
            }
        }
    }
    WireValue::Array rows;
    ParkourTimes times(request.store.database());
    for (const ParkourTime& best :
         times.PersonalBests(world, request.params.getInt(PARKOUR_KEY_VERSION), friends, maxRows)) {
        // A best whose runner's account is gone is dropped after the query, so the reply can hold
        // fewer than maxRows rows.
        if (std::optional<WireObject> row = ParkourRecordRow(request, best)) {
            rows.push_back(WireValue::FromObject(std::move(*row)));
        }
    }
    WireObject reply;
    reply.putInt(PARKOUR_KEY_WORLD, world);
    reply.putArray(PARKOUR_KEY_ROWS, std::move(rows));
    request.Reply(std::move(reply));
}

// Keeps a finished run and tells which bests it beat, along with the bests as they stand
// afterwards. The time, the clear and the reads share one transaction, so a run is never half
// kept. Returns none when the account or world is missing, the world is deleted or the database
// fails.
std::optional<ParkourFinish> LobbyService::FinishParkourRun(int32_t actorId, int32_t levelId, int64_t timeMs) {
    // The mutex is not recursive, so a caller that already holds the store lock would deadlock
    // here. The lock is declared before the transaction and so outlives it.
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        std::optional<AccountRow> account = mStore.FindAccount(actorId);
        std::optional<CreationRow> world = mStore.FindCreation(levelId);
        if (!account || !world || world->deleted) {
            return std::nullopt;
        }
        AccessClaims claims;
        claims.actorId = account->actorId;
        claims.profileId = account->profileId;
        const WireObject noParams;
        LobbyOutcome outcome;
        // There is no client request behind a finished run, so one is put together for
        // WorldRecords: empty params, claims that carry only the ids, and an outcome that nobody
        // reads. The clock is read once, so the time is recorded and the daily best looked up for
        // the same moment, even when midnight passes in between.
        LobbyRequest request{*this, mStore, mPrices, claims, *account, noParams, mClock(), outcome};
        ParkourFinish finish;
        // Must run before WorldRecords and PersonalBest below, so that both already take this run
        // into account.
        finish.records = ParkourRecordsOf(
            ParkourTimes(mStore.database()).Record(world->id, world->version, actorId, timeMs, request.nowMs));
        ParkourRunners(mStore.database()).Cleared(world->id, world->version, actorId);
        finish.bests = LobbyParkourHandlers::WorldRecords(request, world->id, world->version);
        // Read back from the table, not taken from timeMs, since the run may be slower than an
        // earlier one: a run of 12000 ms after a best of 10000 ms still reports 10000.
        if (std::optional<ParkourTime> best =
                ParkourTimes(mStore.database()).PersonalBest(world->id, world->version, actorId)) {
            finish.personalBestMs = best->timeMs;
        }
        // Every return above this line leaves the transaction uncommitted.
        transaction.Commit();
        return finish;
    } catch (const SqliteError& fault) {
        LogError("lobby: a parkour run on world {} cannot be kept: {}", levelId, fault.what());
        return std::nullopt;
    }
}

std::optional<int64_t> LobbyService::ParkourPersonalBest(int32_t actorId, int32_t levelId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<CreationRow> world = mStore.FindCreation(levelId);
        if (!world || world->deleted) {
            return std::nullopt;
        }
        // Looked up for the world's current version, so a time set on version 3 is not reported
        // once the stored version is 4.
        std::optional<ParkourTime> best =
            ParkourTimes(mStore.database()).PersonalBest(world->id, world->version, actorId);
        return best ? std::optional<int64_t>(best->timeMs) : std::nullopt;
    } catch (const SqliteError& fault) {
        LogError("lobby: the parkour best of {} on world {} cannot be read: {}", actorId, levelId, fault.what());
        return std::nullopt;
    }
}

void LobbyService::CountParkourRunner(int32_t actorId, int32_t levelId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<CreationRow> world = mStore.FindCreation(levelId);
        // A missing or deleted world is ignored without a log line; only a database error is
        // logged.
        if (world && !world->deleted) {
            ParkourRunners(mStore.database()).Entered(world->id, world->version, actorId);
        }
    } catch (const SqliteError& fault) {
        LogError("lobby: the parkour runner {} on world {} cannot be counted: {}", actorId, levelId, fault.what());
    }
}

// Pays for one life and returns whether the run may go on. A stored life is used first, then one
// crystal item from the inventory. False means that neither was there or that the database failed,
// and nothing was spent.
bool LobbyService::UseParkourLife(int32_t actorId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        const int64_t now = mClock();
        ParkourLivesTable table(mStore.database());
        ParkourLives lives = table.Of(actorId, LobbyParkourHandlers::MaxLives(mPrices));
        // Use changes the local copy only, so Put has to write it back. A crystal payment leaves
        // the lives row untouched.
        if (lives.Use(now, LobbyParkourHandlers::MaxLives(mPrices), LobbyParkourHandlers::RechargeMs(mPrices))) {
            table.Put(actorId, lives);
        } else if (mStore.InventoryAmount(actorId, LobbyParkourHandlers::CRYSTAL_ITEM) > 0) {
            mStore.AddInventory(actorId, LobbyParkourHandlers::CRYSTAL_ITEM, -1, now);
        } else {
            // Leaves without a commit, as there is nothing to keep.
            return false;
        }
        transaction.Commit();
        return true;
    } catch (const SqliteError& fault) {
        LogError("lobby: a parkour life of {} cannot be spent: {}", actorId, fault.what());
        return false;
    }
}

}  // namespace tl::backend
