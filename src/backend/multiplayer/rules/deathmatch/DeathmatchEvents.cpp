/*
 * Turns one blast into the list of events it means, reading the round's history of hits and
 * blasts. Hurt notes who damaged whom; Blast reads those notes for assists, together with
 * unanswered blasts, chains and sprees; EndLife then wipes the victim's spree and the hits it
 * took. A hit must therefore be noted before the blast it leads to. Nothing is credited or sent
 * here: the caller gets the events with their points and coins.
 */
#include "backend/multiplayer/rules/deathmatch/DeathmatchEvents.h"

namespace tl::backend {
namespace {

constexpr int32_t UNUSED = 0;

DeathmatchEvent Event(int32_t type, std::vector<int32_t> values, int32_t credited, int32_t points) {
    DeathmatchEvent event;
    event.type = type;
    event.values = std::move(values);
    event.credited = credited;
    event.points = points;
    return event;
}

}  // namespace

void DeathmatchEvents::Reset() {
    mFirstBlastDone = false;
    mRecords.clear();
    mUnanswered.clear();
    mHurtBy.clear();
}

void DeathmatchEvents::Hurt(int32_t victim, int32_t attacker, int64_t nowMs) {
    if (victim != attacker) {
        // One time is kept per pair, so a later hit replaces the earlier one and the assist window
        // runs from the last hit.
        mHurtBy[{victim, attacker}] = nowMs;
    }
}

std::vector<DeathmatchEvent> DeathmatchEvents::Blast(int32_t killer, int32_t victim, int64_t nowMs) {
    std::vector<DeathmatchEvent> events;
    DeathmatchEvent blast = Event(BLAST, {killer, victim, UNUSED, mBlastPoints}, killer, mBlastPoints);
    blast.kill = true;
    blast.coins = KILL_COINS;
    events.push_back(blast);

    // Revenge: the victim had blasted the killer, unanswered until now.
    if (const auto owed = mUnanswered.find({victim, killer}); owed != mUnanswered.end() && owed->second > 0) {
        events.push_back(Event(REVENGE, {killer, killer, victim, UNUSED, REVENGE_POINTS}, killer, REVENGE_POINTS));
        owed->second = 0;
    }
    // Compared for equality below, so the third blast in a row makes a domination and the fourth
    // does not. A revenge by the victim sets the count back to 0.
    const int32_t inARow = ++mUnanswered[{killer, victim}];
    if (inARow == DOMINATION_BLASTS) {
        events.push_back(Event(DOMINATION, {killer, victim, UNUSED, DOMINATION_POINTS}, killer, DOMINATION_POINTS));
    }
    if (!mFirstBlastDone) {
        mFirstBlastDone = true;
        events.push_back(Event(FIRST_BLAST, {killer, UNUSED, FIRST_BLAST_POINTS}, killer, FIRST_BLAST_POINTS));
    }
    Record& record = mRecords[killer];
    // The window runs from the previous blast, not from the first: blasts at 1000, 4500 and 8000
    // ms make a chain of 3, sent as type 2 + 3 - 2 = 3 with 5 * (3 - 1) = 10 points.
    record.chain = record.lastBlastMs >= 0 && nowMs - record.lastBlastMs <= CHAIN_WINDOW_MS ? record.chain + 1 : 1;
    record.lastBlastMs = nowMs;
    if (record.chain >= 2) {
        // Chains of more than five count as five.
        const int32_t length = std::min(record.chain, CHAIN_5);
        const int32_t points = CHAIN_POINTS_STEP * (length - 1);
        events.push_back(Event(CHAIN_2 + length - 2, {killer, UNUSED, points}, killer, points));
    }
    if (++record.spree % SPREE_BLASTS == 0) {
        events.push_back(Event(SPREE, {killer, UNUSED, SPREE_POINTS, record.spree}, killer, SPREE_POINTS));
    }
    // Everybody else who hurt the victim lately helped.
    for (auto hurt = mHurtBy.lower_bound({victim, INT32_MIN}); hurt != mHurtBy.end() && hurt->first.first == victim;
         ++hurt) {
        const int32_t helper = hurt->first.second;
        if (helper != killer && nowMs - hurt->second <= ASSIST_WINDOW_MS) {
            DeathmatchEvent assist = Event(ASSIST, {helper, victim, UNUSED, ASSIST_POINTS}, helper, ASSIST_POINTS);
            assist.assist = true;
            assist.coins = ASSIST_COINS;
            events.push_back(assist);
        }
    }
    // Must follow the assist loop, which reads the entries that this erases.
    EndLife(victim);
    return events;
}

void DeathmatchEvents::SelfBlast(int32_t victim) {
    EndLife(victim);
}

void DeathmatchEvents::EndLife(int32_t victim) {
    mRecords[victim].spree = 0;
    // Hits left over from this life would otherwise earn assists in the victim's next one.
    std::erase_if(mHurtBy, [victim](const auto& entry) { return entry.first.first == victim; });
}

void DeathmatchEvents::Forget(int32_t userId) {
    mRecords.erase(userId);
    std::erase_if(mUnanswered,
                  [userId](const auto& entry) { return entry.first.first == userId || entry.first.second == userId; });
    std::erase_if(mHurtBy,
                  [userId](const auto& entry) { return entry.first.first == userId || entry.first.second == userId; });
}

}  // namespace tl::backend
