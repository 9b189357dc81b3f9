/*
 * Checks the lobby's voting on pairs of creations, where "crgc" shows a pair and "creg" votes on
 * it. Bob submits the creations and Ann votes, since a player is not shown her own. Ann's daily
 * allowance is read through "gud" and the votes received are read from the store. A pair has to be
 * asked for before each vote, or the vote does not count.
 */
#include "LobbyTestSupport.h"
#include <set>

#include "backend/lobby/LobbyHandlers.h"

namespace tl::backend::test {
namespace {

struct LobbyCreateRateTest : LobbyFixture {
    AccessClaims ann, bob;

    void SetUp() override {
        LobbyFixture::SetUp();
        ann = SignedUp(101, "p-ann", "Ann");
        bob = SignedUp(202, "p-bob", "Bob");
    }

    // Creates a new entry and returns its id. One set of parameters serves all three commands, and
    // the id is then looked for under each key they may answer with: "y", "lid" or "id".
    int32_t Submit(const AccessClaims& player, const char* command, int32_t group, bool forVoting = true) {
        WireObject save;
        save.putInt("t", 0);
        save.putText("n", "Entry");
        save.putBytes("d", {1});
        save.putBytes("ph", {1});
        save.putInt("g", group);
        save.putBool("s", forVoting);
        const WireObject reply = Ask(player, command, save);
        return reply.containsKey("y")     ? reply.getInt("y")
               : reply.containsKey("lid") ? reply.getInt("lid")
                                          : reply.getInt("id");
    }

    // Gives Ann's or Bob's day as five numbers: sets left, rounds left in the set, votes left in
    // the round, 1 if the bonus is set, and how many kinds were submitted today. A set is 5 rounds
    // of 5 votes, so 25 votes.
    std::vector<int32_t> State(const AccessClaims& player) {
        const WireObject data = Ask(player, "gud");
        return {data.getInt("crsl"), data.getInt("crrl"), data.getInt("crcl"), data.getBool("crhb") ? 1 : 0,
                static_cast<int32_t>(data.getArray("crcs").size())};
    }

    /// A vote as the voting screen sends it: on the pair just shown.
    void Vote(const AccessClaims& player, int32_t chosen, int32_t other) {
        Ask(player, "crgc");
        VoteOnly(player, chosen, other);
    }
    // Votes without asking for a pair first. The reply carries no error even when the vote is not
    // counted, so tests have to look at the votes or the state.
    void VoteOnly(const AccessClaims& player, int32_t chosen, int32_t other) {
        WireObject vote;
        vote.putInt("w", chosen);
        vote.putInt("l", other);
        EXPECT_EQ(Send(player, "creg", vote).errorCode, 0);
    }
};

TEST_F(LobbyCreateRateTest, PairsAreOthersSubmissionsAndADayHoldsOneSetOfVotes) {
    const int32_t robot = Submit(bob, "si", 4);
    const int32_t photo = Submit(bob, "siph", 5);
    Submit(bob, "sisp", 2, false);
    Submit(ann, "sisp", 1);
    const WireObject pair = Ask(ann, "crgc");
    ASSERT_TRUE(pair.containsKey("a") && pair.containsKey("b"));
    // A set is used because either creation may be on either side. For the same reason the robot
    // is picked by its group below.
    std::set<int32_t> ids = {pair.getObject("a").getInt("id"), pair.getObject("b").getInt("id")};
    EXPECT_EQ(ids, (std::set<int32_t>{robot, photo})) << "neither the own nor one not submitted";
    const WireObject& robotEntry = pair.getObject("a").getInt("g") == 4 ? pair.getObject("a") : pair.getObject("b");
    EXPECT_EQ(robotEntry.getBytes("h"), (Bytes{1}));
    for (const char* side : {"a", "b"}) {
        const WireObject& entry = pair.getObject(side);
        EXPECT_EQ(entry.getText("k"), store->FindCreation(entry.getInt("id"))->region)
            << "each kind names the site of its picture";
    }

    EXPECT_EQ(State(ann), (std::vector<int32_t>{2, 5, 5, 0, 1}))
        << "one set a day, and one more for the robot part submitted while all kinds were open";
    for (int i = 0; i < 4; ++i) {
        Vote(ann, robot, photo);
    }
    EXPECT_EQ(State(ann), (std::vector<int32_t>{2, 5, 1, 0, 1}));
    // The fifth vote ends the round: rounds go from 5 to 4 and the votes left start again at 5.
    Vote(ann, photo, robot);
    EXPECT_EQ(State(ann), (std::vector<int32_t>{2, 4, 5, 1, 1})) << "a finished round sets the bonus";
    // With the 5 votes before, these 45 make 50, exactly the two sets of the day. The robot won 4
    // and 45 of them, hence the 49 expected below.
    for (int i = 0; i < 45; ++i) {
        Vote(ann, robot, photo);
    }
    EXPECT_EQ(State(ann)[0], 0);
    EXPECT_FALSE(Ask(ann, "crgc").containsKey("a")) << "no votes left today";
    Vote(ann, robot, photo);
    EXPECT_EQ(store->FindCreation(robot)->fields.getInt(LobbyCreateRateHandlers::VOTES_FIELD), 49)
        << "a vote beyond the day's sets counts nothing";

    *now += 86'400'000;
    // The clock moved on by 24 hours in milliseconds. The day starts with one set again: the extra
    // set, the bonus and the submitted kinds are gone.
    EXPECT_EQ(State(ann), (std::vector<int32_t>{1, 5, 5, 0, 0})) << "a new day";
}

TEST_F(LobbyCreateRateTest, SubmittingWhileAllFourKindsAreOpenGainsASet) {
    const int32_t robot = Submit(bob, "si", 4);
    const int32_t part = Submit(bob, "sisp", 1);
    // These 25 votes use up the day's single set, so the set gained below is seen on its own.
    for (int i = 0; i < 25; ++i) {
        Vote(ann, robot, part);
    }
    EXPECT_EQ(State(ann), (std::vector<int32_t>{0, 0, 0, 1, 0}));
    Submit(ann, "si", 4);
    EXPECT_EQ(State(ann), (std::vector<int32_t>{1, 5, 5, 1, 1}));
    Submit(ann, "siph", 5);
    EXPECT_EQ(State(ann), (std::vector<int32_t>{1, 5, 5, 1, 2})) << "only the first kind of the day gains a set";
    // A pair is shown first, so it is the repeated id that makes this vote count nothing.
    Vote(ann, robot, robot);
    EXPECT_EQ(State(ann)[2], 5) << "a pair of one creation is no vote";
}

// A vote counts only for the pair the player was shown, and only once; each pair carries its votes so far.
TEST_F(LobbyCreateRateTest, OnlyThePairShownIsVotedOnAndOnlyOnce) {
    const int32_t robot = Submit(bob, "si", 4);
    const int32_t photo = Submit(bob, "siph", 5);
    const int32_t part = Submit(bob, "sisp", 1);
    const auto votes = [&](int32_t id) {
        return store->FindCreation(id)->fields.getInt(LobbyCreateRateHandlers::VOTES_FIELD);
    };
    VoteOnly(ann, robot, photo);
    EXPECT_EQ(votes(robot), 0) << "no pair was shown";
    const WireObject pair = Ask(ann, "crgc");
    const int32_t first = pair.getObject("a").getInt("id");
    const int32_t second = pair.getObject("b").getInt("id");
    // Three creations are open and two are shown, so taking the two ids from the sum of all three
    // leaves the third. With ids 1, 2 and 3 and a pair of 1 and 3, that is 2.
    const int32_t outside = robot + photo + part - first - second;
    VoteOnly(ann, outside, first);
    EXPECT_EQ(votes(outside), 0) << "a creation outside the pair shown";
    VoteOnly(ann, second, first);
    VoteOnly(ann, second, first);
    EXPECT_EQ(votes(second), 1) << "a pair is voted on once";
    // Of the four votes sent so far only one used up a vote, from 5 to 4.
    EXPECT_EQ(State(ann)[2], 4);
    const AccessClaims cy = SignedUp(303, "p-cy", "Cy");
    VoteOnly(cy, second, first);
    EXPECT_EQ(votes(second), 1) << "another player was not shown this pair";
    // A pair leaves one of the three out, so the voted creation may be missing from an answer. The
    // test asks up to 50 times and ends at the first pair that has it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const WireObject next = Ask(ann, "crgc");
        for (const char* side : {"a", "b"}) {
            if (next.getObject(side).getInt("id") == second) {
                EXPECT_EQ(next.getObject(side).getInt("v"), 1) << "the pair carries the votes so far";
                return;
            }
        }
    }
    ADD_FAILURE() << "the voted creation never came back";
}

}  // namespace
}  // namespace tl::backend::test
