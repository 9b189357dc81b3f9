#pragma once

#include <cstdint>
#include <optional>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// The leader of each leaderboard as last seen in each week, so that the lobby can show last week's best
/// players after the week has turned. It keeps its table in the lobby's database.
class WeeklyLeaders final {
public:
    /// Weeks start on Monday 00:00 UTC; the epoch fell on a Thursday.
    static constexpr int64_t WEEK_MS = 7 * 86'400'000LL;
    static constexpr int64_t EPOCH_TO_MONDAY_MS = 4 * 86'400'000LL;

    explicit WeeklyLeaders(SqliteDatabase& database);

    static int64_t WeekOf(int64_t nowMs);

    /// The leader kept for a leaderboard category in a week; none when nobody was seen leading it then.
    std::optional<int32_t> Leader(int64_t week, int32_t category);
    void PutLeader(int64_t week, int32_t category, int32_t actorId);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
