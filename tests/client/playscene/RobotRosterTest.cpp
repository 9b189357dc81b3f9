/*
 * Exercises the robot roster without a scene or a GPU: how it ranks users for a mode, how it keeps
 * records and robots in step when a user is added twice, and what removal and disposal leave
 * behind. The tests make the robots and hand them in, yet the roster disposes them on a plain
 * removal and on its own disposal. The fixture listens to the roster's update signal and collects
 * the records that it passes on, null included.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

// Derives the three ids by which the roster can be searched from one number: 5 gives room id 5,
// actor id 105 and "profile-5".
Ref<GameModeUserData> Participant(int32_t id, int32_t score = 0, double personalBest = ParkourData::NO_TIME) {
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = id;
    record->ActorId = 100 + id;
    record->ProfileId = "profile-" + std::to_string(id);
    record->Score = score;
    record->Parkour->PersonalBest = personalBest;
    return record;
}

/// A roster with robots handed in, as scenes hand in their own robot, and what its signal told.
class RobotRosterTest : public testing::Test {
protected:
    void SetUp() override {
        roster->pUpdated->add(
            Callback<void(Ref<GameModeUserData>)>([this](Ref<GameModeUserData> record) { told.push_back(record); }));
    }
    // Also runs after the test that has already disposed the roster, so a second Dispose must do
    // no harm.
    void TearDown() override { roster->Dispose(); }

    // The robot is given its record before it is added, so the roster's record and the robot's are
    // the same object from the start.
    Ref<RobotAvatar> addRobot(const Ref<GameModeUserData>& record) {
        Ref<RobotAvatar> robot = New<RobotAvatar>();
        robot->pGameModeData = record;
        return roster->Add(record, robot);
    }
    // Room ids with the best user first, or an empty list for a mode that the roster does not
    // rank.
    std::vector<int32_t> order(int32_t mode) const {
        std::vector<int32_t> ids;
        for (const Ref<GameModeUserData>& record : roster->GetGameUsersSortByGameMode(mode)) {
            ids.push_back(record->SmartfoxUserId);
        }
        return ids;
    }

    Ref<BaseRemoteRobotController> roster = New<BaseRemoteRobotController>();
    std::vector<Ref<GameModeUserData>> told;
};

TEST_F(RobotRosterTest, ScoreboardsFollowTheirModesRule) {
    addRobot(Participant(1, 3, 350));
    addRobot(Participant(2, 10, ParkourData::NO_TIME));
    addRobot(Participant(3, 7, 200));
    // Higher scores come first: 10, 7 and 3 belong to the users 2, 3 and 1.
    EXPECT_EQ(order(0), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(order(8), (std::vector<int32_t>{2, 3, 1}));
    // Here the shorter personal best wins: 200 comes before 350. User 2 has no time and is last in
    // spite of the highest score.
    EXPECT_EQ(order(4), (std::vector<int32_t>{3, 1, 2}));
    // These modes give an empty list even though three users are on the roster.
    for (int32_t mode : {1, 3, 5, 6, 7, 9, 10}) {
        EXPECT_TRUE(order(mode).empty()) << mode;
    }
}

// The room ranks equal scores by kills, then by deaths; a roster that kept its own order would name its own player
// the winner of a round that the room gave to the other.
TEST_F(RobotRosterTest, EqualScoresRankAsTheRoomRanksThem) {
    struct Counts {
        int32_t kills;
        int32_t deaths;
    };
    // All scores are 0, so only the counts decide. With equal kills, 0 deaths beat 1. One kill
    // beats none even with 2 deaths against 0. A full tie leaves user 1, added first, in front.
    const struct {
        Counts first;
        Counts second;
        std::vector<int32_t> order;
    } cases[] = {
        {{0, 1}, {0, 0}, {2, 1}},
        {{0, 0}, {1, 2}, {2, 1}},
        {{1, 0}, {0, 0}, {1, 2}},
        {{0, 0}, {0, 0}, {1, 2}},
    };
    for (const auto& tie : cases) {
        // A roster for each case, so that users of the case before are not ranked too. TearDown
        // knows only the fixture's roster, so this one is disposed at the end of the loop.
        Ref<BaseRemoteRobotController> room = New<BaseRemoteRobotController>();
        for (const auto& [id, counts] : {std::pair{1, tie.first}, std::pair{2, tie.second}}) {
            Ref<GameModeUserData> record = Participant(id);
            record->Kills = counts.kills;
            record->Deaths = counts.deaths;
            Ref<RobotAvatar> robot = New<RobotAvatar>();
            robot->pGameModeData = record;
            room->Add(record, robot);
        }
        std::vector<int32_t> ids;
        for (const Ref<GameModeUserData>& record : room->GetGameUsersSortByGameMode(0)) {
            ids.push_back(record->SmartfoxUserId);
        }
        EXPECT_EQ(ids, tie.order) << tie.first.kills << "/" << tie.first.deaths << " against " << tie.second.kills
                                  << "/" << tie.second.deaths;
        room->Dispose();
    }
}

TEST_F(RobotRosterTest, ASecondAddOfAUserKeepsMapAndRobotOnTheSameRecord) {
    Ref<RobotAvatar> robot = addRobot(Participant(5));
    ASSERT_TRUE(robot);
    Ref<GameModeUserData> newer = Participant(5, 42);
    // An empty result does not mean that nothing happened: no second robot is made, but the newer
    // record replaces the old one in the map and on the robot already there.
    EXPECT_FALSE(roster->Add(newer));
    EXPECT_EQ(roster->GetGameUserBySmartfoxId(5), newer);
    EXPECT_EQ(robot->pGameModeData, newer);
    EXPECT_EQ(roster->GetGameUserByActorId(105), newer);
    EXPECT_EQ(roster->pAvatarList.size(), 1u);
    ASSERT_FALSE(told.empty());
    // Listeners are told the newer record, so they need not go on using the replaced one.
    EXPECT_EQ(told.back(), newer);
}

TEST_F(RobotRosterTest, RemovingTheRobotAloneKeepsTheRecordAndAnUnknownIdTellsNothingFound) {
    Ref<GameModeUserData> record = Participant(6);
    Ref<RobotAvatar> robot = addRobot(record);
    // With these flags the robot leaves the roster undisposed while the record stays and still
    // counts as a user.
    roster->Remove(6, false, true);
    EXPECT_FALSE(robot->disposed());
    EXPECT_EQ(roster->GetGameUserBySmartfoxId(6), record);
    EXPECT_EQ(roster->GetAmountOfUsers(), 1);
    // Without its robot the user is no longer found by profile id, although the room id still
    // finds the record.
    EXPECT_FALSE(roster->GetGameUserByProfileId("profile-6"));
    // The next add with the same record and robot takes it back.
    EXPECT_EQ(roster->Add(record, robot), robot);
    // Without flags both go: the record is dropped and the robot is disposed.
    roster->Remove(6);
    EXPECT_TRUE(robot->disposed());
    EXPECT_EQ(roster->GetAmountOfUsers(), 0);
    // Emptied so that the count below covers only the removal of the unknown id.
    told.clear();
    // Even an id that is not on the roster raises the signal once, with a null record, so
    // listeners have to expect null.
    roster->Remove(99);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told.front());
}

TEST_F(RobotRosterTest, AfterDisposalNothingIsAddedOrFound) {
    Ref<RobotAvatar> robot = addRobot(Participant(7));
    roster->Dispose();
    EXPECT_TRUE(robot->disposed());
    // A disposed roster refuses a new user, even one that brings its own robot.
    EXPECT_FALSE(roster->Add(Participant(8), New<RobotAvatar>()));
    EXPECT_FALSE(roster->GetGameUserBySmartfoxId(7));
    EXPECT_FALSE(roster->GetGameUserBySmartfoxId(8));
    // No expectation follows, as the call only has to return without failing on the emptied
    // roster.
    roster->Remove(7);
}

}  // namespace
}  // namespace tl
