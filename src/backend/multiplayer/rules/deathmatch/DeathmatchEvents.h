#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tl::backend {

/// One deathmatch event of "dme": its type, the values that follow it, and what it gives whom.
struct DeathmatchEvent {
    int32_t type = 0;
    std::vector<int32_t> values;
    /// The player credited with the points and coins, and how many.
    int32_t credited = -1;
    int32_t points = 0;
    int32_t coins = 0;
    bool kill = false;
    bool assist = false;
};

/// The deathmatch's reading of blasts: the blast itself and what it means besides, from the round's history of
/// who blasted whom and who hurt whom. A round starts it afresh.
class DeathmatchEvents final {
public:
    // Event types of "dme".
    static constexpr int32_t BLAST = 1;
    static constexpr int32_t CHAIN_2 = 2;
    static constexpr int32_t CHAIN_5 = 5;
    static constexpr int32_t ASSIST = 6;
    static constexpr int32_t SELF_BLAST = 7;
    static constexpr int32_t FIRST_BLAST = 8;
    static constexpr int32_t DOMINATION = 9;
    static constexpr int32_t REVENGE = 10;
    static constexpr int32_t SPREE = 11;
    // What they give.
    static constexpr int32_t DOMINATION_POINTS = 15;
    static constexpr int32_t REVENGE_POINTS = 15;
    static constexpr int32_t FIRST_BLAST_POINTS = 5;
    static constexpr int32_t CHAIN_POINTS_STEP = 5;
    static constexpr int32_t SPREE_POINTS = 10;
    static constexpr int32_t ASSIST_POINTS = 5;
    static constexpr int32_t KILL_COINS = 5;
    static constexpr int32_t ASSIST_COINS = 2;
    /// Blasts of one victim in a row, unanswered, that make a domination.
    static constexpr int32_t DOMINATION_BLASTS = 3;
    static constexpr int64_t CHAIN_WINDOW_MS = 4000;
    static constexpr int32_t SPREE_BLASTS = 5;
    static constexpr int64_t ASSIST_WINDOW_MS = 5000;

    explicit DeathmatchEvents(int32_t blastPoints) : mBlastPoints(blastPoints) {}

    /// A new round: no history.
    void Reset();
    /// Somebody hurt somebody else.
    void Hurt(int32_t victim, int32_t attacker, int64_t nowMs);
    /// A blast of `victim` by `killer` (another player): the events it makes, the blast first.
    std::vector<DeathmatchEvent> Blast(int32_t killer, int32_t victim, int64_t nowMs);
    /// A player blasted itself: its death ends its spree, and what it had done to others is answered.
    void SelfBlast(int32_t victim);
    void Forget(int32_t userId);

private:
    struct Record {
        int32_t spree = 0;
        int32_t chain = 0;
        int64_t lastBlastMs = -1;
    };

    void EndLife(int32_t victim);

    int32_t mBlastPoints;
    bool mFirstBlastDone = false;
    std::map<int32_t, Record> mRecords;
    /// Blasts in a row of (killer, victim) that the victim has not answered.
    std::map<std::pair<int32_t, int32_t>, int32_t> mUnanswered;
    /// (victim, attacker) -> when the attacker last hurt the victim.
    std::map<std::pair<int32_t, int32_t>, int64_t> mHurtBy;
};

}  // namespace tl::backend
