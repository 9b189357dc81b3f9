/*
 * Keeps a bounded log of served adverts, and of the events reported for them, in two SQLite
 * tables. Opening a view yields the id under which its events are then recorded, and the same call
 * deletes the views that have dropped out of the window. Event rows point at their view by that
 * id, and their own ids give the order in which they are read back.
 */
#include "backend/store/AdViews.h"

namespace tl::backend {
namespace {

constexpr const char* AD_VIEWS_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS ad_views (
    view_id INTEGER PRIMARY KEY AUTOINCREMENT,
    placement TEXT NOT NULL,
    domain TEXT NOT NULL,
    created_ms INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS ad_view_events (
    event_id INTEGER PRIMARY KEY AUTOINCREMENT,
    view_id INTEGER NOT NULL REFERENCES ad_views (view_id),
    event TEXT NOT NULL,
    at_ms INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS ad_view_events_view ON ad_view_events (view_id, event_id);
)";

}  // namespace

AdViewsTable::AdViewsTable(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(AD_VIEWS_SCHEMA);
}

int64_t AdViewsTable::Open(std::string_view placement, std::string_view domain, int64_t nowMs) {
    SqliteStatement insert = mDatabase.Prepare("INSERT INTO ad_views (placement, domain, created_ms) VALUES (?, ?, ?)");
    insert.bind(1, placement).bind(2, domain).bind(3, nowMs);
    insert.run();
    const int64_t view = mDatabase.lastInsertId();
    // Events go first because they reference their view. AUTOINCREMENT ids grow and are not
    // reused, so the new id marks the window: with view 10005 the bound is 5 and views 6 to 10005
    // stay. Up to view 10000 the bound is zero or less and nothing matches.
    for (const char* forget :
         {"DELETE FROM ad_view_events WHERE view_id <= ?", "DELETE FROM ad_views WHERE view_id <= ?"}) {
        SqliteStatement remove = mDatabase.Prepare(forget);
        remove.bind(1, view - MAX_VIEWS);
        remove.run();
    }
    return view;
}

bool AdViewsTable::Exists(int64_t viewId) {
    SqliteStatement query = mDatabase.Prepare("SELECT 1 FROM ad_views WHERE view_id = ?");
    query.bind(1, viewId);
    return query.step();
}

void AdViewsTable::Record(int64_t viewId, std::string_view event, int64_t nowMs) {
    SqliteStatement count = mDatabase.Prepare("SELECT COUNT(*) FROM ad_view_events WHERE view_id = ?");
    count.bind(1, viewId);
    // A full view drops further events without telling the caller, so the earliest 64 are the ones
    // kept.
    if (count.step() && count.columnInt(0) >= MAX_EVENTS_PER_VIEW) {
        return;
    }
    SqliteStatement insert = mDatabase.Prepare("INSERT INTO ad_view_events (view_id, event, at_ms) VALUES (?, ?, ?)");
    insert.bind(1, viewId).bind(2, event).bind(3, nowMs);
    insert.run();
}

std::vector<std::string> AdViewsTable::EventsOf(int64_t viewId) {
    SqliteStatement query = mDatabase.Prepare("SELECT event FROM ad_view_events WHERE view_id = ? ORDER BY event_id");
    query.bind(1, viewId);
    std::vector<std::string> events;
    while (query.step()) {
        events.push_back(query.columnText(0));
    }
    return events;
}

}  // namespace tl::backend
