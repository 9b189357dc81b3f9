#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// The adverts that the local stand-in for the advert network has served: a row for each view (one VAST document
/// with an advert) and one for each tracking event that the player's client reported for it. Neither names a
/// player, so both are bounded: the latest views are kept with their events, and a view keeps its first events.
class AdViewsTable final {
public:
    /// Far more views than players watch while one of theirs plays, and far more events than a played advert
    /// reports (each of its tracking addresses once, pauses and resumes aside).
    static constexpr int64_t MAX_VIEWS = 10000;
    static constexpr int64_t MAX_EVENTS_PER_VIEW = 64;

    explicit AdViewsTable(SqliteDatabase& database);

    /// A new view of a placement; its id. The views older than the latest `MAX_VIEWS` go, with their events.
    int64_t Open(std::string_view placement, std::string_view domain, int64_t nowMs);
    bool Exists(int64_t viewId);
    /// Keeps an event of a view, while the view has fewer than `MAX_EVENTS_PER_VIEW`.
    void Record(int64_t viewId, std::string_view event, int64_t nowMs);
    /// The view's events in the order in which they came.
    std::vector<std::string> EventsOf(int64_t viewId);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
