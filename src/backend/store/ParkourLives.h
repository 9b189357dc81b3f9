#pragma once

#include <cstdint>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// A player's parkour lives as the client counts them: `lives` at the recharge start, one more every period since
/// then, never more than the maximum. A recharge start of 0 is full lives.
struct ParkourLives {
    int32_t lives = 0;
    int64_t rechargeStartMs = 0;

    /// The lives that a player has now.
    int32_t Current(int64_t nowMs, int32_t maxLives, int64_t periodMs) const;
    /// Uses one life when there is one: from full lives the recharge starts now; otherwise the lives already
    /// recharged keep counting and the next still comes at the same moment. False when none is left.
    bool Use(int64_t nowMs, int32_t maxLives, int64_t periodMs);
};

/// Each account's parkour lives in the lobby's database; an account without a row has full lives.
class ParkourLivesTable final {
public:
    explicit ParkourLivesTable(SqliteDatabase& database);

    ParkourLives Of(int32_t actorId, int32_t maxLives);
    void Put(int32_t actorId, const ParkourLives& lives);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
