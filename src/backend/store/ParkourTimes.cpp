/*
 * Keeps each player's fastest time per day for every world and version of a course, and answers
 * the personal, daily and all-time bests from those rows. Nothing stores a best separately: each
 * is the first row of a query ordered by time, the earlier run winning a tie. Record compares a
 * new time with all three bests before it writes, and reports which of them it beat.
 */
#include "backend/store/ParkourTimes.h"

#include <algorithm>

namespace tl::backend {
namespace {

// With the day in the key, a player has one row for each day they ran, so a daily best survives a
// faster run on another day. The index follows the order in which the fastest time is looked up.
constexpr const char* PARKOUR_TIMES_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS parkour_times (
    world INTEGER NOT NULL,
    version INTEGER NOT NULL,
    actor_id INTEGER NOT NULL,
    day INTEGER NOT NULL,
    time_ms INTEGER NOT NULL,
    on_ms INTEGER NOT NULL,
    PRIMARY KEY (world, version, actor_id, day)
);
CREATE INDEX IF NOT EXISTS parkour_times_by_time ON parkour_times (world, version, time_ms, on_ms);
)";

// Callers may put one more condition between these two pieces; the space ending this one and the
// space starting the next keep the joined SQL valid.
constexpr const char* PARKOUR_BEST_COLUMNS =
    "SELECT actor_id, time_ms, on_ms FROM parkour_times WHERE world = ? AND version = ? ";
constexpr const char* PARKOUR_FASTEST_FIRST = " ORDER BY time_ms, on_ms LIMIT 1";

std::optional<ParkourTime> FirstParkourTime(SqliteStatement& query) {
    if (!query.step()) {
        return std::nullopt;
    }
    return ParkourTime{static_cast<int32_t>(query.columnInt(0)), query.columnInt(1), query.columnInt(2)};
}

// An equal time does not beat the best, while the first time on a course beats an absent one.
bool BeatsParkourBest(int64_t timeMs, const std::optional<ParkourTime>& best) {
    return !best || timeMs < best->timeMs;
}

}  // namespace

ParkourTimes::ParkourTimes(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(PARKOUR_TIMES_SCHEMA);
}

ParkourBeaten ParkourTimes::Record(int32_t world, int32_t version, int32_t actorId, int64_t timeMs, int64_t nowMs) {
    ParkourBeaten beaten;
    // All three bests are read before the upsert; afterwards the new time could be found as the
    // best and would be compared with itself.
    beaten.personal = BeatsParkourBest(timeMs, PersonalBest(world, version, actorId));
    beaten.daily = BeatsParkourBest(timeMs, DailyBest(world, version, nowMs));
    beaten.allTime = BeatsParkourBest(timeMs, AllTimeBest(world, version));
    // The WHERE leaves the day's row untouched unless the new time is faster. After 9000 ms, a run
    // of 9500 changes nothing and one of 8700 replaces both the time and its moment.
    SqliteStatement upsert = mDatabase.Prepare(
        "INSERT INTO parkour_times (world, version, actor_id, day, time_ms, on_ms) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (world, version, actor_id, day) DO UPDATE SET time_ms = excluded.time_ms, on_ms = excluded.on_ms "
        "WHERE excluded.time_ms < parkour_times.time_ms");
    upsert.bind(1, int64_t{world}).bind(2, int64_t{version}).bind(3, int64_t{actorId});
    upsert.bind(4, DayOf(nowMs)).bind(5, timeMs).bind(6, nowMs);
    upsert.run();
    return beaten;
}

std::optional<ParkourTime> ParkourTimes::AllTimeBest(int32_t world, int32_t version) {
    SqliteStatement query = mDatabase.Prepare(std::string(PARKOUR_BEST_COLUMNS) + PARKOUR_FASTEST_FIRST);
    query.bind(1, int64_t{world}).bind(2, int64_t{version});
    return FirstParkourTime(query);
}

std::optional<ParkourTime> ParkourTimes::DailyBest(int32_t world, int32_t version, int64_t nowMs) {
    SqliteStatement query =
        mDatabase.Prepare(std::string(PARKOUR_BEST_COLUMNS) + "AND day = ?" + PARKOUR_FASTEST_FIRST);
    query.bind(1, int64_t{world}).bind(2, int64_t{version}).bind(3, DayOf(nowMs));
    return FirstParkourTime(query);
}

std::optional<ParkourTime> ParkourTimes::PersonalBest(int32_t world, int32_t version, int32_t actorId) {
    SqliteStatement query =
        mDatabase.Prepare(std::string(PARKOUR_BEST_COLUMNS) + "AND actor_id = ?" + PARKOUR_FASTEST_FIRST);
    query.bind(1, int64_t{world}).bind(2, int64_t{version}).bind(3, int64_t{actorId});
    return FirstParkourTime(query);
}

// Runs one query for each id and skips players without a time, so the result can be shorter than
// the list. An id given twice appears twice.
std::vector<ParkourTime> ParkourTimes::PersonalBests(int32_t world, int32_t version, std::span<const int32_t> actorIds,
                                                     size_t maxRows) {
    std::vector<ParkourTime> bests;
    for (int32_t actorId : actorIds) {
        if (std::optional<ParkourTime> best = PersonalBest(world, version, actorId)) {
            bests.push_back(*best);
        }
    }
    // Same order as the SQL queries; entries equal in both values stay in the order of the given
    // ids.
    std::stable_sort(bests.begin(), bests.end(), [](const ParkourTime& a, const ParkourTime& b) {
        return a.timeMs != b.timeMs ? a.timeMs < b.timeMs : a.onMs < b.onMs;
    });
    // Cut only after sorting, so that the fastest players remain rather than the first ones
    // listed.
    if (bests.size() > maxRows) {
        bests.resize(maxRows);
    }
    return bests;
}

}  // namespace tl::backend
