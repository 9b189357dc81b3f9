#pragma once

#include <cstdint>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// A player's create-and-rate state of one UTC day: the sets, rounds and comparisons of voting left, whether a
/// round's bonus waits, and which kinds of creation were submitted.
struct CreateRateDay {
    /// A set holds five rounds and a round five comparisons; every day starts with one set.
    static constexpr int32_t ROUNDS_PER_SET = 5;
    static constexpr int32_t COMPARISONS_PER_ROUND = 5;

    int64_t day = 0;
    int32_t sets = 1;
    int32_t rounds = ROUNDS_PER_SET;
    int32_t comparisons = COMPARISONS_PER_ROUND;
    bool bonus = false;
    /// Bit `1 << group` for each content group submitted today.
    int32_t submitted = 0;

    bool CanVote() const { return sets > 0 || rounds > 0; }
    bool IsSubmitted(int32_t group) const { return (submitted & (1 << group)) != 0; }
    /// One comparison voted: a finished round sets the bonus, a finished set takes a set away.
    void CompleteComparison();
    /// A new creation of a kind submitted: while all four kinds are still open it gains a set. The kind closes.
    void Submit(int32_t group, const int32_t (&kinds)[4]);
};

/// The create-and-rate days of the players, in the lobby's database.
class CreateRateDays final {
public:
    static constexpr int64_t DAY_MS = 86'400'000;

    explicit CreateRateDays(SqliteDatabase& database);

    /// The player's state of the UTC day of `nowMs`; a fresh day when the stored one is another.
    CreateRateDay Today(int32_t actorId, int64_t nowMs);
    void Put(int32_t actorId, const CreateRateDay& day);
    /// Remembers the pair of creations last shown to the player, in place of the one before.
    void ServePair(int32_t actorId, int32_t first, int32_t second);
    /// Whether the two creations, in either order, are the pair last shown to the player; a pair is taken once.
    bool TakePair(int32_t actorId, int32_t chosen, int32_t other);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
