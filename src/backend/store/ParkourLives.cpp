/*
 * Works out parkour lives from a stored count and a start time, and keeps that pair per account in
 * SQLite. Recharging needs no timer or write: Current derives it from the clock whenever asked.
 * Use changes only the struct in memory, so a caller takes it from Of, calls Use and stores it
 * again with Put.
 */
#include "backend/store/ParkourLives.h"

#include <algorithm>

namespace tl::backend {
namespace {

constexpr const char* PARKOUR_LIVES_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS parkour_lives (
    actor_id INTEGER PRIMARY KEY,
    lives INTEGER NOT NULL,
    recharge_start_ms INTEGER NOT NULL
);
)";

}  // namespace

int32_t ParkourLives::Current(int64_t nowMs, int32_t maxLives, int64_t periodMs) const {
    if (rechargeStartMs == 0 || periodMs <= 0) {
        return maxLives;
    }
    // Only whole periods count, and a clock behind the start counts as none elapsed.
    const int64_t recharged = std::max<int64_t>(nowMs - rechargeStartMs, 0) / periodMs;
    return static_cast<int32_t>(std::min<int64_t>(int64_t{lives} + recharged, maxLives));
}

bool ParkourLives::Use(int64_t nowMs, int32_t maxLives, int64_t periodMs) {
    const int32_t current = Current(nowMs, maxLives, periodMs);
    if (current <= 0) {
        return false;
    }
    // At full lives the old start is spent, so a new recharge begins at this moment.
    if (current >= maxLives) {
        rechargeStartMs = nowMs;
        lives = maxLives - 1;
    } else {
        // The stored count may go below zero. With 0 stored and one period elapsed, Current gives
        // 1; using it stores -1, and -1 + 1 leaves 0 until the next period ends.
        --lives;
    }
    return true;
}

ParkourLivesTable::ParkourLivesTable(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(PARKOUR_LIVES_SCHEMA);
}

ParkourLives ParkourLivesTable::Of(int32_t actorId, int32_t maxLives) {
    SqliteStatement query = mDatabase.Prepare("SELECT lives, recharge_start_ms FROM parkour_lives WHERE actor_id = ?");
    query.bind(1, int64_t{actorId});
    if (!query.step()) {
        return ParkourLives{maxLives, 0};
    }
    return ParkourLives{static_cast<int32_t>(query.columnInt(0)), query.columnInt(1)};
}

void ParkourLivesTable::Put(int32_t actorId, const ParkourLives& lives) {
    SqliteStatement upsert = mDatabase.Prepare(
        "INSERT INTO parkour_lives (actor_id, lives, recharge_start_ms) VALUES (?, ?, ?) "
        "ON CONFLICT (actor_id) DO UPDATE SET lives = excluded.lives, recharge_start_ms = excluded.recharge_start_ms");
    upsert.bind(1, int64_t{actorId}).bind(2, int64_t{lives.lives}).bind(3, lives.rechargeStartMs);
    upsert.run();
}

}  // namespace tl::backend
