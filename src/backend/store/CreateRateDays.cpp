/*
 * Keeps each player's daily voting allowance and the pair of creations last served to them, one
 * row per player in each of two tables. The day's counters change only in memory, through
 * CompleteComparison and Submit, so a caller reads them with Today, changes them and stores them
 * with Put. ServePair and TakePair work on their own table and do not touch the counters.
 */
#include "backend/store/CreateRateDays.h"

namespace tl::backend {
namespace {

constexpr const char* CREATE_RATE_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS create_rate_days (
    actor_id INTEGER PRIMARY KEY,
    day INTEGER NOT NULL,
    sets INTEGER NOT NULL,
    rounds INTEGER NOT NULL,
    comparisons INTEGER NOT NULL,
    bonus INTEGER NOT NULL,
    submitted INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS create_rate_pairs (
    actor_id INTEGER PRIMARY KEY,
    first INTEGER NOT NULL,
    second INTEGER NOT NULL
);
)";

}  // namespace

// Expects a day on which CanVote holds and does not check it. On a fresh day the 5th vote leaves 4
// rounds and 5 new comparisons, and the 25th leaves sets, rounds and comparisons all at 0.
void CreateRateDay::CompleteComparison() {
    comparisons -= 1;
    if (comparisons > 0) {
        return;
    }
    // Set again at each finished round; nothing here clears it.
    bonus = true;
    rounds -= 1;
    if (rounds <= 0) {
        sets -= 1;
        if (sets > 0) {
            rounds = ROUNDS_PER_SET;
        }
    }
    if (rounds > 0) {
        comparisons = COMPARISONS_PER_ROUND;
    }
}

void CreateRateDay::Submit(int32_t group, const int32_t (&kinds)[4]) {
    bool allOpen = true;
    // Looked at before the group's own bit is set below, since a group that is among the kinds
    // would otherwise close itself out of the set.
    for (int32_t kind : kinds) {
        allOpen = allOpen && !IsSubmitted(kind);
    }
    if (allOpen) {
        // A spent day has no rounds left, so the new set needs its counters filled. With a set
        // still running, say 1 set and 3 rounds, only the set count grows to 2 and the 3 rounds
        // stay.
        if (sets <= 0) {
            rounds = ROUNDS_PER_SET;
            comparisons = COMPARISONS_PER_ROUND;
            bonus = true;
        }
        sets += 1;
    }
    submitted |= 1 << group;
}

CreateRateDays::CreateRateDays(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(CREATE_RATE_SCHEMA);
}

CreateRateDay CreateRateDays::Today(int32_t actorId, int64_t nowMs) {
    CreateRateDay today;
    // Whole days since 1970, so the day changes at midnight UTC.
    today.day = nowMs / DAY_MS;
    SqliteStatement query = mDatabase.Prepare(
        "SELECT day, sets, rounds, comparisons, bonus, submitted FROM create_rate_days WHERE actor_id = ?");
    query.bind(1, int64_t{actorId});
    // A row of another day is left in place; the next Put overwrites it.
    if (!query.step() || query.columnInt(0) != today.day) {
        return today;
    }
    today.sets = static_cast<int32_t>(query.columnInt(1));
    today.rounds = static_cast<int32_t>(query.columnInt(2));
    today.comparisons = static_cast<int32_t>(query.columnInt(3));
    today.bonus = query.columnInt(4) != 0;
    today.submitted = static_cast<int32_t>(query.columnInt(5));
    return today;
}

void CreateRateDays::Put(int32_t actorId, const CreateRateDay& day) {
    SqliteStatement upsert = mDatabase.Prepare(
        "INSERT INTO create_rate_days (actor_id, day, sets, rounds, comparisons, bonus, submitted) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (actor_id) DO UPDATE SET day = excluded.day, sets = excluded.sets, "
        "rounds = excluded.rounds, comparisons = excluded.comparisons, bonus = excluded.bonus, "
        "submitted = excluded.submitted");
    upsert.bind(1, int64_t{actorId})
        .bind(2, day.day)
        .bind(3, int64_t{day.sets})
        .bind(4, int64_t{day.rounds})
        .bind(5, int64_t{day.comparisons})
        .bind(6, int64_t{day.bonus ? 1 : 0})
        .bind(7, int64_t{day.submitted});
    upsert.run();
}

void CreateRateDays::ServePair(int32_t actorId, int32_t first, int32_t second) {
    SqliteStatement upsert = mDatabase.Prepare(
        "INSERT INTO create_rate_pairs (actor_id, first, second) VALUES (?, ?, ?) ON CONFLICT (actor_id) DO UPDATE "
        "SET first = excluded.first, second = excluded.second");
    upsert.bind(1, int64_t{actorId}).bind(2, int64_t{first}).bind(3, int64_t{second});
    upsert.run();
}

bool CreateRateDays::TakePair(int32_t actorId, int32_t chosen, int32_t other) {
    // Checking and removing are one statement, so a pair counts for one vote only. A pair that
    // does not match deletes nothing and stays waiting.
    SqliteStatement take = mDatabase.Prepare(
        "DELETE FROM create_rate_pairs WHERE actor_id = ? AND ((first = ? AND second = ?) OR (first = ? AND second "
        "= ?)) RETURNING actor_id");
    take.bind(1, int64_t{actorId})
        .bind(2, int64_t{chosen})
        .bind(3, int64_t{other})
        .bind(4, int64_t{other})
        .bind(5, int64_t{chosen});
    return take.step();
}

}  // namespace tl::backend
