#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// The adverts that the local stand-in for the advert network has served: a row for each view (one VAST document
/// with an advert) and one for each tracking event that the player's client reported for it.
class AdViewsTable final {
public:
    explicit AdViewsTable(SqliteDatabase& database);

    /// A new view of a placement; its id.
    int64_t Open(std::string_view placement, std::string_view domain, int64_t nowMs);
    bool Exists(int64_t viewId);
    void Record(int64_t viewId, std::string_view event, int64_t nowMs);
    /// The view's events in the order in which they came.
    std::vector<std::string> EventsOf(int64_t viewId);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
