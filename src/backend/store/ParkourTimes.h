#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// One best time of a parkour course: who ran it, in how many ms, and when (ms since 1970).
struct ParkourTime {
    int32_t actorId = 0;
    int64_t timeMs = 0;
    int64_t onMs = 0;
};

/// Which bests a run beat; a course without a best is beaten by its first run.
struct ParkourBeaten {
    bool personal = false;
    bool daily = false;
    bool allTime = false;
};

/// The best times of the parkour courses, per world id and version, in the lobby's database: each player's best of
/// each UTC day, from which the all-time best, the best of a day and a player's personal best are read. Among equal
/// times the earlier run holds.
class ParkourTimes final {
public:
    static constexpr int64_t DAY_MS = 86'400'000LL;

    explicit ParkourTimes(SqliteDatabase& database);

    static int64_t DayOf(int64_t nowMs) { return nowMs / DAY_MS; }

    /// Keeps a finished run and says which bests it beat.
    ParkourBeaten Record(int32_t world, int32_t version, int32_t actorId, int64_t timeMs, int64_t nowMs);

    std::optional<ParkourTime> AllTimeBest(int32_t world, int32_t version);
    std::optional<ParkourTime> DailyBest(int32_t world, int32_t version, int64_t nowMs);
    std::optional<ParkourTime> PersonalBest(int32_t world, int32_t version, int32_t actorId);
    /// The personal bests of those players that have one, fastest first, at most `maxRows`.
    std::vector<ParkourTime> PersonalBests(int32_t world, int32_t version, std::span<const int32_t> actorIds,
                                           size_t maxRows);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
