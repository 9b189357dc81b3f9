/*
 * Keeps one row per player for each world and version, with a flag for having reached the end, and
 * derives the clear rate from those rows. The primary key makes repeated runs fall on the same
 * row, so Entered and Cleared may be called repeatedly and in either order.
 */
#include "backend/store/ParkourRunners.h"

namespace tl::backend {
namespace {

constexpr const char* PARKOUR_RUNNERS_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS parkour_runners (
    world INTEGER NOT NULL,
    version INTEGER NOT NULL,
    actor_id INTEGER NOT NULL,
    cleared INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (world, version, actor_id)
);
)";

constexpr int64_t PERCENT = 100;

}  // namespace

ParkourRunners::ParkourRunners(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(PARKOUR_RUNNERS_SCHEMA);
}

// A conflict leaves the row alone, so a player who comes back after clearing the course keeps the
// cleared flag.
void ParkourRunners::Entered(int32_t world, int32_t version, int32_t actorId) {
    SqliteStatement insert = mDatabase.Prepare(
        "INSERT INTO parkour_runners (world, version, actor_id) VALUES (?, ?, ?) ON CONFLICT DO NOTHING");
    insert.bind(1, int64_t{world}).bind(2, int64_t{version}).bind(3, int64_t{actorId});
    insert.run();
}

void ParkourRunners::Cleared(int32_t world, int32_t version, int32_t actorId) {
    SqliteStatement upsert =
        mDatabase.Prepare("INSERT INTO parkour_runners (world, version, actor_id, cleared) VALUES (?, ?, ?, 1) "
                          "ON CONFLICT (world, version, actor_id) DO UPDATE SET cleared = 1");
    upsert.bind(1, int64_t{world}).bind(2, int64_t{version}).bind(3, int64_t{actorId});
    upsert.run();
}

std::optional<int32_t> ParkourRunners::ClearRate(int32_t world, int32_t version) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT COUNT(*), COALESCE(SUM(cleared), 0) FROM parkour_runners WHERE world = ? AND version = ?");
    // The aggregate returns a row even when no runner matches, so an unrun course shows as a count
    // of 0. SUM over no rows is NULL, hence the COALESCE.
    query.bind(1, int64_t{world}).bind(2, int64_t{version});
    if (!query.step()) {
        return std::nullopt;
    }
    const int64_t runners = query.columnInt(0);
    const int64_t cleared = query.columnInt(1);
    if (runners == 0) {
        return std::nullopt;
    }
    // Rounded to the nearest whole percent, a half up.
    return static_cast<int32_t>((2 * PERCENT * cleared + runners) / (2 * runners));
}

}  // namespace tl::backend
