#pragma once

#include <cstdint>
#include <optional>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// Who has run each parkour course, per world id and version, and which of them reached its end, in the lobby's
/// database: the course's clear rate. A player counts once as a runner and once as clearing it, however often they
/// ran.
class ParkourRunners final {
public:
    explicit ParkourRunners(SqliteDatabase& database);

    /// Counts the player among the course's runners.
    void Entered(int32_t world, int32_t version, int32_t actorId);
    /// Counts the player among those who reached the course's end, and among its runners.
    void Cleared(int32_t world, int32_t version, int32_t actorId);
    /// The share of the course's runners that reached its end, in whole percent; none before anyone ran it.
    std::optional<int32_t> ClearRate(int32_t world, int32_t version);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
