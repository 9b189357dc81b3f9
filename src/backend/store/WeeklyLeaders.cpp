/*
 * Remembers one actor per week and leaderboard category in an SQLite table. WeekOf turns a time
 * into the week number that PutLeader and Leader take as their key.
 */
#include "backend/store/WeeklyLeaders.h"

namespace tl::backend {
namespace {

constexpr const char* WEEKLY_LEADERS_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS weekly_leaders (
    week INTEGER NOT NULL,
    category INTEGER NOT NULL,
    actor_id INTEGER NOT NULL,
    PRIMARY KEY (week, category)
);
)";

}  // namespace

WeeklyLeaders::WeeklyLeaders(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(WEEKLY_LEADERS_SCHEMA);
}

int64_t WeeklyLeaders::WeekOf(int64_t nowMs) {
    // Week 0 begins at 345600000 ms, so 950400000 ms gives 604800000 / 604800000 = week 1.
    return (nowMs - EPOCH_TO_MONDAY_MS) / WEEK_MS;
}

std::optional<int32_t> WeeklyLeaders::Leader(int64_t week, int32_t category) {
    SqliteStatement query = mDatabase.Prepare("SELECT actor_id FROM weekly_leaders WHERE week = ? AND category = ?");
    query.bind(1, week).bind(2, int64_t{category});
    if (!query.step()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(query.columnInt(0));
}

void WeeklyLeaders::PutLeader(int64_t week, int32_t category, int32_t actorId) {
    // A second call for the same week and category replaces the actor, so the last one put is the
    // one kept.
    SqliteStatement upsert =
        mDatabase.Prepare("INSERT INTO weekly_leaders (week, category, actor_id) VALUES (?, ?, ?) "
                          "ON CONFLICT (week, category) DO UPDATE SET actor_id = excluded.actor_id");
    upsert.bind(1, week).bind(2, int64_t{category}).bind(3, int64_t{actorId});
    upsert.run();
}

}  // namespace tl::backend
