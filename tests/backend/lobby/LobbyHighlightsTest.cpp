/*
 * Asks the lobby for the leader of this week or last week, and for the top user of a leaderboard,
 * and checks the player and robot shown. SetUp gives two players fixed experience, and the tests
 * then save robots, move the fixture's clock and raise experience to change the answer. The order
 * matters: the leader of the first week has to be asked for before the clock moves on, so that
 * there is a past leader to remember.
 */
#include "LobbyTestSupport.h"
#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/FeaturedCreations.h"
#include "backend/store/WeeklyLeaders.h"

namespace tl::backend::test {
namespace {

struct LobbyHighlightsTest : LobbyFixture {
    AccessClaims ann, bob;

    void SetUp() override {
        LobbyFixture::SetUp();
        // The folder does not exist, so this adds the house account without creations, and the
        // leader has to be picked with that account present.
        FeaturedCreations::SeedOnce(*store, dataDir / "no-content", START_MS);
        ann = SignedUp(101, "p-ann", "Ann");
        bob = SignedUp(202, "p-bob", "Bob");
        // Ann leads with 900 experience against Bob's 500.
        store->UpdateProgress(101, 900, 4, 3);
        store->UpdateProgress(202, 500, 3, 2);
    }

    void SaveRobot(const AccessClaims& player, const std::string& name) {
        WireObject robot;
        robot.putInt("t", 0);
        robot.putBytes("d", {1});
        robot.putText("n", name);
        Ask(player, "si", robot);
    }

    // Joins the player's name and the name of the robot in "luv", as in "Ann:Rolly", so one
    // comparison covers both.
    std::vector<std::string> Leaders(bool lastWeek) {
        WireObject params;
        params.putBool("w", lastWeek);
        const WireObject reply = Ask(bob, "htu", params);
        EXPECT_EQ(reply.getBool("w"), lastWeek) << "the week asked for is echoed";
        std::vector<std::string> names;
        for (const WireValue& entry : reply.getArray("c")) {
            names.push_back(entry.asObject().getText("an") + ":" + entry.asObject().getObject("luv").getText("n"));
        }
        return names;
    }
};

TEST_F(LobbyHighlightsTest, TheLeaderIsShownWithTheRobotTheyPlayAndLastWeeksLeaderStaysAfterTheTurn) {
    EXPECT_TRUE(Leaders(false).empty()) << "a leader without a robot has nothing to show";
    SaveRobot(ann, "Rolly");
    SaveRobot(bob, "Zippy");
    EXPECT_EQ(Leaders(false), (std::vector<std::string>{"Ann:Rolly"}));
    EXPECT_TRUE(Leaders(true).empty()) << "nobody was seen leading last week";

    *now += WeeklyLeaders::WEEK_MS;
    // Bob now has 5000 against Ann's 900. Last week's answer must still be Ann, so it cannot be
    // worked out from the current standing.
    store->UpdateProgress(202, 5000, 9, 4);
    EXPECT_EQ(Leaders(true), (std::vector<std::string>{"Ann:Rolly"}));
    EXPECT_EQ(Leaders(false), (std::vector<std::string>{"Bob:Zippy"}));
    Reopen();
    EXPECT_EQ(Leaders(true), (std::vector<std::string>{"Ann:Rolly"})) << "kept across a restart";
}

TEST_F(LobbyHighlightsTest, TheTopUserEchoesItsKeyAndOtherLeaderboardsHaveNone) {
    SaveRobot(ann, "Rolly");
    WireObject params;
    params.putText("k", LobbyLeaderboardHandlers::EXPERIENCE_KEY);
    const WireObject top = Ask(bob, "glt", params);
    EXPECT_EQ(top.getText("n"), LobbyLeaderboardHandlers::EXPERIENCE_KEY);
    EXPECT_EQ(top.getInt("aid"), 101);
    EXPECT_EQ(top.getText("sr"), "de");
    EXPECT_EQ(top.getObject("luv").getText("n"), "Rolly");
    // The key is echoed for this board as well, but the reply carries no robot.
    params.putText("k", "leaderboard_battles");
    const WireObject other = Ask(bob, "glt", params);
    EXPECT_EQ(other.getText("n"), "leaderboard_battles");
    EXPECT_FALSE(other.containsKey("luv"));
}

}  // namespace
}  // namespace tl::backend::test
