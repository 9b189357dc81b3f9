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

    std::vector<int32_t> State(const AccessClaims& player) {
        const WireObject data = Ask(player, "gud");
        return {data.getInt("crsl"), data.getInt("crrl"), data.getInt("crcl"), data.getBool("crhb") ? 1 : 0,
                static_cast<int32_t>(data.getArray("crcs").size())};
    }

    void Vote(const AccessClaims& player, int32_t chosen, int32_t other) {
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
    std::set<int32_t> ids = {pair.getObject("a").getInt("id"), pair.getObject("b").getInt("id")};
    EXPECT_EQ(ids, (std::set<int32_t>{robot, photo})) << "neither the own nor one not submitted";
    const WireObject& robotEntry = pair.getObject("a").getInt("g") == 4 ? pair.getObject("a") : pair.getObject("b");
    EXPECT_EQ(robotEntry.getBytes("h"), (Bytes{1}));

    EXPECT_EQ(State(ann), (std::vector<int32_t>{2, 5, 5, 0, 1}))
        << "one set a day, and one more for the robot part submitted while all kinds were open";
    for (int i = 0; i < 4; ++i) {
        Vote(ann, robot, photo);
    }
    EXPECT_EQ(State(ann), (std::vector<int32_t>{2, 5, 1, 0, 1}));
    Vote(ann, photo, robot);
    EXPECT_EQ(State(ann), (std::vector<int32_t>{2, 4, 5, 1, 1})) << "a finished round sets the bonus";
    for (int i = 0; i < 45; ++i) {
        Vote(ann, robot, photo);
    }
    EXPECT_EQ(State(ann)[0], 0);
    EXPECT_FALSE(Ask(ann, "crgc").containsKey("a")) << "no votes left today";
    Vote(ann, robot, photo);
    EXPECT_EQ(store->FindCreation(robot)->fields.getInt(LobbyCreateRateHandlers::VOTES_FIELD), 49)
        << "a vote beyond the day's sets counts nothing";

    *now += 86'400'000;
    EXPECT_EQ(State(ann), (std::vector<int32_t>{1, 5, 5, 0, 0})) << "a new day";
}

TEST_F(LobbyCreateRateTest, SubmittingWhileAllFourKindsAreOpenGainsASet) {
    const int32_t robot = Submit(bob, "si", 4);
    const int32_t part = Submit(bob, "sisp", 1);
    for (int i = 0; i < 25; ++i) {
        Vote(ann, robot, part);
    }
    EXPECT_EQ(State(ann), (std::vector<int32_t>{0, 0, 0, 1, 0}));
    Submit(ann, "si", 4);
    EXPECT_EQ(State(ann), (std::vector<int32_t>{1, 5, 5, 1, 1}));
    Submit(ann, "siph", 5);
    EXPECT_EQ(State(ann), (std::vector<int32_t>{1, 5, 5, 1, 2})) << "only the first kind of the day gains a set";
    Vote(ann, robot, robot);
    EXPECT_EQ(State(ann)[2], 5) << "a pair of one creation is no vote";
}

}  // namespace
}  // namespace tl::backend::test
