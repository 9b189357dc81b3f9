/*
 * Answers the lobby's leaderboard requests: a page of the board, the player's own row, the top
 * player, and the highlighted leader of this week or the last. One board, the experience board,
 * has data; any other key still gets a reply, but without rows or a leader. Looking up the current
 * leader also writes the week's record, and the highlights read the previous week's record back
 * when asked for last week. A leader is shown together with the robot they play, so one without a
 * usable robot yields no entry.
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/FeaturedCreations.h"
#include "backend/store/WeeklyLeaders.h"

namespace tl::backend {
namespace {

constexpr int32_t NO_CATEGORY = -1;

// One row as the record rows read it: the player, the place and the score formatted, and the raw score.
void PutLeaderboardRow(WireObject& row, const AccountRow& account, int32_t rank) {
    // Fills the caller's object instead of returning one, because GetOwnRow puts these fields
    // straight into its reply beside "n" and "lc"; a new key here must not clash with those two.
    row.putInt("aid", account.actorId);
    row.putText("an", account.name);
    row.putText("pi", account.profileId);
    row.putText("sr", account.country);
    row.putLong("mo", account.modifiedOn);
    row.putInt("al", account.level);
    row.putText("lp", std::to_string(rank));
    row.putText("lv", std::to_string(account.xp));
    row.putLong("t", account.xp);
    row.putBool("lww", false);
}

bool IsExperienceBoard(const std::string& key) {
    return key == LobbyLeaderboardHandlers::EXPERIENCE_KEY;
}

// A leader as the highlights show them: the player and the robot they play; none without a robot.
std::optional<WireObject> LeaderEntry(LobbyRequest& request, const AccountRow& leader) {
    std::optional<CreationRow> robot = request.store.FindCreation(leader.selectedRobot);
    // The selected id may point to a creation that is gone, marked deleted or owned by someone
    // else; in each case the leader is left out rather than shown without a robot.
    if (!robot || robot->deleted || robot->owner != leader.actorId) {
        return std::nullopt;
    }
    WireObject entry;
    entry.putInt("aid", leader.actorId);
    entry.putText("an", leader.name);
    entry.putInt("al", leader.level);
    entry.putText("sr", leader.country);
    entry.putText("pi", leader.profileId);
    entry.putObject("luv", LobbyContentHandlers::RobotEntry(request, *robot));
    entry.putText("lv", std::to_string(leader.xp));
    entry.putInt("lc", LobbyLeaderboardHandlers::EXPERIENCE_CATEGORY);
    return entry;
}

// The leader of the experience board now; the week's record of its leader follows.
std::optional<AccountRow> CurrentLeader(LobbyRequest& request) {
    // Asks for a single row from the start of the board, so an empty result means that there is
    // nobody to record or show.
    std::vector<AccountRow> top = request.store.AccountsByExperience(0, 1, FeaturedCreations::HOUSE_ACTOR_ID);
    if (top.empty()) {
        return std::nullopt;
    }
    WeeklyLeaders(request.store.database())
        .PutLeader(WeeklyLeaders::WeekOf(request.nowMs), LobbyLeaderboardHandlers::EXPERIENCE_CATEGORY,
                   top.front().actorId);
    return top.front();
}

std::optional<AccountRow> LastWeeksLeader(LobbyRequest& request) {
    // Reads the week number before the current one. If no leader was recorded for that week the
    // result is none; there is no fallback to the current leader.
    std::optional<int32_t> actorId =
        WeeklyLeaders(request.store.database())
            .Leader(WeeklyLeaders::WeekOf(request.nowMs) - 1, LobbyLeaderboardHandlers::EXPERIENCE_CATEGORY);
    return actorId ? request.store.FindAccount(*actorId) : std::nullopt;
}

}  // namespace

void LobbyLeaderboardHandlers::GetLeaderboard(LobbyRequest& request) {
    const std::string& key = request.params.getText("k");
    // A negative start counts as 0, and the page size is held between 0 and MAX_PAGE, so the
    // values sent by the client cannot ask for a negative or unbounded range.
    const int32_t skip = std::max(request.params.getInt("s"), 0);
    const int32_t take = std::clamp(request.params.getInt("t"), 0, MAX_PAGE);
    WireValue::Array rows;
    bool hasNextPage = false;
    if (IsExperienceBoard(key)) {
        // One more than the page tells whether a further page exists.
        std::vector<AccountRow> accounts =
            request.store.AccountsByExperience(skip, take + 1, FeaturedCreations::HOUSE_ACTOR_ID);
        // With a start of 20 and a page of 10, eleven rows are asked for: if eleven come back, "h"
        // is true, the last is cut off below, and the rest get places 21 to 30.
        hasNextPage = static_cast<int32_t>(accounts.size()) > take;
        accounts.resize(std::min(accounts.size(), static_cast<size_t>(take)));
        for (size_t index = 0; index < accounts.size(); ++index) {
            WireObject row;
            PutLeaderboardRow(row, accounts[index], skip + static_cast<int32_t>(index) + 1);
            rows.push_back(WireValue::FromObject(std::move(row)));
        }
    }
    WireObject reply;
    reply.putText("n", key);
    reply.putArray("c", std::move(rows));
    reply.putBool("h", hasNextPage);
    reply.putInt("lc", IsExperienceBoard(key) ? EXPERIENCE_CATEGORY : NO_CATEGORY);
    request.Reply(std::move(reply));
}

void LobbyLeaderboardHandlers::GetOwnRow(LobbyRequest& request) {
    const std::string& key = request.params.getText("k");
    WireObject reply;
    reply.putText("n", key);
    // For another board the reply holds just the key and NO_CATEGORY, with no row fields at all.
    if (IsExperienceBoard(key)) {
        PutLeaderboardRow(reply, request.account,
                          request.store.ExperienceRank(request.account, FeaturedCreations::HOUSE_ACTOR_ID));
    }
    reply.putInt("lc", IsExperienceBoard(key) ? EXPERIENCE_CATEGORY : NO_CATEGORY);
    request.Reply(std::move(reply));
}

void LobbyLeaderboardHandlers::GetTopUser(LobbyRequest& request) {
    const std::string& key = request.params.getText("k");
    WireObject reply;
    std::optional<AccountRow> leader = IsExperienceBoard(key) ? CurrentLeader(request) : std::nullopt;
    // Two steps can come up empty, the leader and then their robot; both end in a reply that holds
    // only the key.
    if (std::optional<WireObject> entry = leader ? LeaderEntry(request, *leader) : std::nullopt) {
        reply = std::move(*entry);
    }
    // Must come after the move above, which replaces the whole reply and would drop a key put in
    // earlier.
    reply.putText("n", key);
    request.Reply(std::move(reply));
}

void LobbyLeaderboardHandlers::GetHighlightedTopUsers(LobbyRequest& request) {
    const bool lastWeek = request.params.getBool("w");
    // Runs even when last week is asked for, since the call also records this week's leader, which
    // the next week's highlights will read.
    std::optional<AccountRow> current = CurrentLeader(request);
    std::optional<AccountRow> leader = lastWeek ? LastWeeksLeader(request) : current;
    WireValue::Array leaders;
    if (std::optional<WireObject> entry = leader ? LeaderEntry(request, *leader) : std::nullopt) {
        leaders.push_back(WireValue::FromObject(std::move(*entry)));
    }
    WireObject reply;
    reply.putBool("w", lastWeek);
    reply.putArray("c", std::move(leaders));
    request.Reply(std::move(reply));
}

}  // namespace tl::backend
