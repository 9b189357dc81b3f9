// Parkour rooms over the wire from scripted clients: the countdown, checkpoints, the finish with its records and
// best times kept per world, falls and respawns paid with lives or crystals, and quick play of parkour.
#include <algorithm>
#include <map>

#include "ParkourCourseFixture.h"
#include "backend/store/ParkourTimes.h"

namespace tl::backend::test {
namespace {

constexpr int32_t HEALTH = 100;
constexpr int32_t PROPERTY_STATE = 5;
constexpr int32_t STATE_FELL = 7;
constexpr int32_t RECORD_PERSONAL = 0;
constexpr int32_t RECORD_DAILY = 1;
constexpr int32_t RECORD_ALL_TIME = 2;

struct ParkourRoomTest : ParkourCourseFixture {
    /// Runs from the go to the end in `runMs`, through the first checkpoint halfway; the "plf" heard.
    std::optional<WireObject> RunCourse(Player& player, int64_t runMs) {
        Go(player);
        Advance(runMs / 2);
        DriveTo(player, MiddleOf(FIRST_CHECKPOINT));
        EXPECT_TRUE(Heard(player, "prpr"));
        Advance(runMs - runMs / 2);
        DriveTo(player, MiddleOf(END));
        return Heard(player, "plf");
    }
};

TEST_F(ParkourRoomTest, ARunIsTimedFromTheGoAndItsRecordsAreKeptPerWorldVersion) {
    const int32_t course = Course();
    Player ann = Entered(7, "p-ann", course, PARKOUR);
    EXPECT_NE(std::find(ann.entryPushes.begin(), ann.entryPushes.end(), "psc"), ann.entryPushes.end())
        << "the entry starts the countdown";
    EXPECT_FALSE(Heard(ann, "pst", 300)) << "the robot waits for the countdown";
    Go(ann);

    Advance(2000);
    DriveTo(ann, MiddleOf(FIRST_CHECKPOINT));
    std::optional<WireObject> saved = Heard(ann, "prpr");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getInt("x"), FIRST_CHECKPOINT[0]);
    EXPECT_EQ(saved->getInt("y"), FIRST_CHECKPOINT[1]);
    EXPECT_EQ(saved->getInt("z"), FIRST_CHECKPOINT[2]);
    EXPECT_EQ(saved->getLong("t"), 2000);
    EXPECT_EQ(saved->getInt("h"), HEALTH);
    EXPECT_FALSE(Heard(ann, "prpr", 300)) << "standing at the saved checkpoint saves nothing again";

    Advance(1000);
    // Inside the end's cell widened by half a cell.
    RoomPoint nearEnd = MiddleOf(END);
    nearEnd.x -= CELL - 2;
    DriveTo(ann, nearEnd);
    std::optional<WireObject> finished = Heard(ann, "plf");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->getLong("rt"), 3000) << "the room's clock from the go";
    EXPECT_EQ(RecordsOf(*finished), (std::vector<int32_t>{RECORD_PERSONAL, RECORD_DAILY, RECORD_ALL_TIME}));
    const WireObject& bests = finished->getObject("gr");
    EXPECT_EQ(bests.getObject("atb").getInt("aid"), ann.claims.actorId);
    EXPECT_EQ(bests.getObject("atb").getLong("t"), 3000);
    EXPECT_EQ(bests.getObject("atb").getText("pi"), "p-ann");
    EXPECT_EQ(bests.getObject("db").getLong("t"), 3000);
    EXPECT_EQ(bests.getObject("pb").getLong("t"), 3000);
    EXPECT_FALSE(Heard(ann, "plf", 300)) << "a finished run finishes once";

    // A slower run beats only its runner's own first time.
    Player bob = Entered(8, "p-bob", course, PARKOUR);
    // Every player object of the room carries its player's best on the course, for the rows of the room's players.
    ASSERT_TRUE(bob.snapshot);
    const WireValue::Array& others = bob.snapshot->getArray("users");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others.at(0).asObject().getDouble("ps"), 3000) << "Ann's best, as Bob's rows show it";
    std::optional<WireObject> arrived = Heard(ann, "ej");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->getArray("users").at(0).asObject().getDouble("ps"), -1) << "Bob has no time yet";
    std::optional<WireObject> slower = RunCourse(bob, 5000);
    ASSERT_TRUE(slower);
    EXPECT_EQ(slower->getLong("rt"), 5000);
    EXPECT_EQ(RecordsOf(*slower), (std::vector<int32_t>{RECORD_PERSONAL}));
    EXPECT_EQ(slower->getObject("gr").getObject("atb").getInt("aid"), ann.claims.actorId);
    EXPECT_EQ(slower->getObject("gr").getObject("pb").getLong("t"), 5000);

    // Play again: a fresh countdown, and a faster run of Ann's beats the bests again.
    StartRun(ann, false);
    ExpectCountdown(ann);
    std::optional<WireObject> faster = RunCourse(ann, 2000);
    ASSERT_TRUE(faster);
    EXPECT_EQ(faster->getLong("rt"), 2000);
    EXPECT_EQ(RecordsOf(*faster), (std::vector<int32_t>{RECORD_PERSONAL, RECORD_DAILY, RECORD_ALL_TIME}));
    Player cat = Entered(9, "p-cat", course, PARKOUR);
    ASSERT_TRUE(cat.snapshot);
    std::map<int32_t, double> roomBests;
    for (const WireValue& other : cat.snapshot->getArray("users")) {
        roomBests[other.asObject().getInt("aid")] = other.asObject().getDouble("ps");
    }
    EXPECT_EQ(roomBests, (std::map<int32_t, double>{{ann.claims.actorId, 2000}, {bob.claims.actorId, 5000}}))
        << "the bests as the room's runs left them";

    // The lobby reads the same times: the level's three bests, the friends' bests and the level data's "gr".
    WireObject level;
    level.putInt("l", course);
    level.putInt("lv", 3);
    const WireObject records = LobbyAsk(bob, "gplr", level).getObject("gr");
    EXPECT_EQ(records.getObject("atb").getLong("t"), 2000);
    EXPECT_EQ(records.getObject("db").getLong("t"), 2000);
    EXPECT_EQ(records.getObject("pb").getLong("t"), 5000) << "the caller's own best";
    WireObject otherVersion = level;
    otherVersion.putInt("lv", 4);
    EXPECT_FALSE(LobbyAsk(bob, "gplr", otherVersion).getObject("gr").containsKey("atb"))
        << "a new version of the world starts without times";

    WireObject friends = level;
    friends.putArray("p", {WireValue::Text("p-bob"), WireValue::Text("p-ann"), WireValue::Text("p-nobody")});
    friends.putInt("t", 10);
    const WireValue::Array rows = LobbyAsk(bob, "gpfr", friends).getArray("c");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0).asObject().getText("pi"), "p-ann") << "fastest first";
    EXPECT_EQ(rows.at(1).asObject().getLong("t"), 5000);
    friends.putInt("t", 1);
    EXPECT_EQ(LobbyAsk(bob, "gpfr", friends).getArray("c").size(), 1u);

    WireObject details;
    details.putInt("d", course);
    EXPECT_EQ(LobbyAsk(ann, "js", details).getObject("gr").getObject("pb").getLong("t"), 2000);

    // The times are in the lobby's database, so a restarted backend still has them.
    LobbyStore reopened;
    std::string error;
    ASSERT_TRUE(reopened.Open(dataDir, error)) << error;
    std::optional<ParkourTime> best = ParkourTimes(reopened.database()).AllTimeBest(course, 3);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->actorId, ann.claims.actorId);
    EXPECT_EQ(best->timeMs, 2000);
}

// The clear rate is the share of the players who entered a room on the course that reached its end, each counted once
// however often they ran; the world's details, its level data and its browser entry carry it once someone ran it.
TEST_F(ParkourRoomTest, AWorldsClearRateIsTheShareOfItsRunnersThatReachedTheEnd) {
    const int32_t course = Course();
    WireObject details;
    details.putInt("lid", course);
    WireObject level;
    level.putInt("d", course);
    Player ann = Entered(7, "p-ann", course, PARKOUR);
    Player bob = Entered(8, "p-bob", course, PARKOUR);
    Player cat = Entered(9, "p-cat", course, PARKOUR);
    EXPECT_EQ(LobbyAsk(ann, "nf", details).getInt("cr"), 0) << "three runners, none at the end yet";

    ASSERT_TRUE(RunCourse(ann, 3000));
    StartRun(ann, false);
    ExpectCountdown(ann);
    ASSERT_TRUE(RunCourse(ann, 2000)) << "a second run of Ann's counts no second runner";
    EXPECT_EQ(LobbyAsk(bob, "nf", details).getInt("cr"), 33);
    ASSERT_TRUE(RunCourse(bob, 4000));
    EXPECT_EQ(LobbyAsk(cat, "nf", details).getInt("cr"), 67) << "two of three, to the nearest percent";
    EXPECT_EQ(LobbyAsk(cat, "js", level).getInt("cr"), 67);
}

TEST_F(ParkourRoomTest, AWorldNobodyRanHasNoClearRate) {
    const int32_t course = Course();
    constexpr int32_t CHAT_MODE = 3;
    Player ann = Entered(7, "p-ann", course, CHAT_MODE);
    WireObject details;
    details.putInt("lid", course);
    EXPECT_FALSE(LobbyAsk(ann, "nf", details).containsKey("cr")) << "a chat room on it runs no course";
}

struct ParkourLivesTest : ParkourCourseFixture {
    static constexpr int32_t MAX_LIVES = 1;

    void SetUp() override {
        ParkourCourseFixture::SetUp();
        ASSERT_TRUE(prices.LoadBundle(
            PackBundleWith({{"parkour_lives_max", std::to_string(MAX_LIVES)}, {"parkour_lives_ratio", "600"}})));
    }

    /// Falls off the course and asks to come back at the checkpoint; where "he" put the robot.
    std::optional<RoomPoint> FallAndRespawn(Player& player) {
        player.room->SendExtension("dk", WireObject(), 1);
        StartRun(player, true);
        std::optional<WireObject> back = Heard(player, "he");
        if (!back) {
            return std::nullopt;
        }
        ExpectCountdown(player);
        return RoomPoint{static_cast<double>(back->getInt("x")), static_cast<double>(back->getInt("y")),
                         static_cast<double>(back->getInt("z"))};
    }

    /// Runs to the first checkpoint and waits for it to be saved.
    void ToCheckpoint(Player& player) {
        Go(player);
        Advance(2000);
        DriveTo(player, MiddleOf(FIRST_CHECKPOINT));
        EXPECT_TRUE(Heard(player, "prpr"));
    }

    int32_t Crystals(const Player& player) {
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InventoryAmount(player.claims.actorId, "parkour_crystal");
    }
};

TEST_F(ParkourLivesTest, AFallRespawnsAtTheCheckpointForALifeThenACrystalThenAtTheStart) {
    const int32_t course = Course();
    Player ann = Entered(7, "p-ann", course, PARKOUR);
    {
        std::unique_lock<std::mutex> lock = store.lock();
        store.AddInventory(ann.claims.actorId, "parkour_crystal", 1, *now);
    }
    ToCheckpoint(ann);

    // The fall shows the room state 7.
    ann.room->SendExtension("dk", WireObject(), 1);
    std::optional<WireObject> fell = Heard(ann, "pls");
    ASSERT_TRUE(fell);
    const int32_t annId = PropertiesOf(*fell).begin()->first.first;
    EXPECT_EQ((PropertiesOf(*fell)[{annId, PROPERTY_STATE}]), STATE_FELL);

    // The recharged life pays the first respawn, and the clock goes on from the checkpoint's time.
    const int64_t usedAt = *now;
    StartRun(ann, true);
    std::optional<WireObject> back = Heard(ann, "he");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getInt("x"), static_cast<int32_t>(FloorOf(FIRST_CHECKPOINT).x));
    EXPECT_EQ(back->getInt("y"), static_cast<int32_t>(FloorOf(FIRST_CHECKPOINT).y));
    EXPECT_EQ(back->getInt("z"), static_cast<int32_t>(FloorOf(FIRST_CHECKPOINT).z));
    ExpectCountdown(ann);
    Go(ann);
    Advance(1000);
    DriveTo(ann, MiddleOf(END));
    std::optional<WireObject> finished = Heard(ann, "plf");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->getLong("rt"), 3000) << "2000 ms to the checkpoint, 1000 ms after the respawn";
    const WireObject data = LobbyAsk(ann, "gud", WireObject());
    EXPECT_EQ(data.getInt("pla"), MAX_LIVES - 1);
    EXPECT_EQ(data.getLong("plt"), usedAt) << "the recharge starts at the first use";
    EXPECT_EQ(Crystals(ann), 1);

    // A finished run's checkpoint is spent: a respawn after the finish starts at the start item for nothing.
    StartRun(ann, true);
    std::optional<WireObject> afterFinish = Heard(ann, "he");
    ASSERT_TRUE(afterFinish);
    EXPECT_EQ(afterFinish->getInt("x"), static_cast<int32_t>(FloorOf(START).x));
    ExpectCountdown(ann);
    EXPECT_EQ(Crystals(ann), 1);

    // Without a recharged life a crystal pays; without either the run restarts at the start item.
    StartRun(ann, false);
    ExpectCountdown(ann);
    ToCheckpoint(ann);
    std::optional<RoomPoint> paid = FallAndRespawn(ann);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->x, FloorOf(FIRST_CHECKPOINT).x);
    EXPECT_EQ(Crystals(ann), 0);
    Go(ann);
    std::optional<RoomPoint> unpaid = FallAndRespawn(ann);
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->x, FloorOf(START).x);
    Go(ann);
    std::optional<RoomPoint> noCheckpoint = FallAndRespawn(ann);
    ASSERT_TRUE(noCheckpoint);
    EXPECT_EQ(noCheckpoint->x, FloorOf(START).x) << "the restart cleared the checkpoint";

    // After the recharge period the life is back.
    AdvanceKeepingAlive(ann, 600'000);
    StartRun(ann, false);
    ExpectCountdown(ann);
    ToCheckpoint(ann);
    std::optional<RoomPoint> recharged = FallAndRespawn(ann);
    ASSERT_TRUE(recharged);
    EXPECT_EQ(recharged->x, FloorOf(FIRST_CHECKPOINT).x);
}

TEST_F(ParkourLivesTest, AVipRespawnsWithoutSpendingLives) {
    const int32_t course = Course();
    Player vip = Entered(8, "p-vip", course, PARKOUR, "vip_gold");
    ToCheckpoint(vip);
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<RoomPoint> back = FallAndRespawn(vip);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->x, FloorOf(FIRST_CHECKPOINT).x) << attempt;
        Go(vip);
    }
    const WireObject data = LobbyAsk(vip, "gud", WireObject());
    EXPECT_EQ(data.getInt("pla"), MAX_LIVES);
    EXPECT_EQ(data.getLong("plt"), 0) << "full lives";
}

TEST_F(ParkourRoomTest, QuickPlayOfParkourOpensAWorldWithAStartAndAnEnd) {
    const int32_t plaza = WorldOf({}, true);
    const int32_t noEnd = WorldOf({PlacedItemRecord("world_item_parkour_start", 118, START, 0)}, true);
    const int32_t course = Course();
    const AccessClaims cleo = SignedUp(9, "p-cleo");
    std::unique_ptr<WireTestClient> lobbyConnection = LoggedIn(MultiplayerWorld::LOBBY_ZONE, cleo);
    WireObject params;
    params.putInt("g", PARKOUR);
    params.putBool("p", false);
    lobbyConnection->SendExtension("gbq", params);
    std::optional<WireMessage> reply = lobbyConnection->Expect(WireMessageKind::Extension, "gbq");
    ASSERT_TRUE(reply);
    const int32_t opened = reply->body.getObject("p").getInt("lid");
    EXPECT_EQ(opened, course) << "not the featured plaza " << plaza << " nor the course without an end " << noEnd;
}

}  // namespace
}  // namespace tl::backend::test
