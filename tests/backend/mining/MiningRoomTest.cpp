// A mine over the wire from scripted clients: quick play opens a mine, the record arrives, one player's laser and
// the block it digs reach the other.
#include <chrono>
#include <thread>

#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/rooms/RoomsFixture.h"

namespace tl::backend::test {
namespace {

// Drives a served mine through scripted clients: each test logs players in, sends short commands
// with SendExtension and waits for the pushes with Heard. Time has two sides here. The rules run
// on a shared clock that a test moves by hand, while the messages travel in real time, so a test
// that moves the clock also sleeps a little. What one client does is mostly checked on the other
// client, which shows that the room passed it on.
constexpr int32_t MINING = 8;
/// Longer than two steps of the rules' clock.
constexpr int SETTLE_MS = 150;

struct MiningRoomTest : RoomsFixture {
    void SetUp() override {
        // The content directory and the prices are set before the base set-up runs, so that
        // whatever it starts can already see the compiled pack.
        contentDir = std::string(TL_SOURCE_DIR) + "/build/content";
        prices.Load(contentDir);
        RoomsFixture::SetUp();
    }

    void Advance(int64_t ms) {
        // The clock jumps by the whole span at once, and the real sleep then lets the room take
        // its steps at the new time. Half a minute of the mine costs a test 150 ms.
        now->fetch_add(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    }

    static void StandAt(Player& player, const RoomPoint& point) {
        constexpr int32_t OFFSET = 1000;
        // Packs a coordinate into 16 bits: the fraction is dropped and 1000 is added so that
        // coordinates down to -1000 stay positive. x goes into the low half of "pxz" and z into
        // the high half; x = 8 is sent as 1008, and y = 1800 as 2800.
        const auto half = [](double value) {
            return (static_cast<int32_t>(value) + OFFSET) & 0xFFFF;
        };
        WireObject position;
        position.putInt("pxz", half(point.x) | (half(point.z) << 16));
        position.putInt("dxz", 0);
        position.putInt("pdy", half(point.y));
        player.room->SendExtension("es", position, 1);
    }
};

TEST_F(MiningRoomTest, TheMinesRecordAndLavaAreToldBeforeTheEntry) {
    // The scene asks for its mine while it prepares, before it enters the room.
    Player ann;
    ann.claims = SignedUp(7, "p-ann");
    ann.lobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, ann.claims);
    WireObject host;
    host.putInt("a", MultiplayerWorld::MINE_LEVEL_ID);
    host.putInt("b", MINING);
    host.putInt("c", 1);
    host.putBool("p", false);
    ann.lobby->SendExtension("hj", host);
    ASSERT_TRUE(ann.lobby->Expect(WireMessageKind::Extension, "hj"));
    ann.room = LoggedIn(MultiplayerWorld::GAME_ZONE, ann.claims);
    ASSERT_TRUE(ann.room->Expect(WireMessageKind::RoomJoin));
    ann.room->SendExtension("gml", WireObject(), 1);
    std::optional<WireObject> record = Heard(ann, "gml");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getArray("l").size(), 8U);
    ann.room->SendExtension("gls", WireObject(), 1);
    std::optional<WireObject> lava = Heard(ann, "gls");
    ASSERT_TRUE(lava);
    EXPECT_EQ(lava->getInt("ls"), 0);
    EXPECT_EQ(lava->getDouble("lh"), 128);
    // The refusal is "rec" here. A player who has entered but may not dig yet hears "mle" instead,
    // so the two answers tell the cases apart.
    ann.room->SendExtension("mlb", WireObject(), 1);
    EXPECT_TRUE(Heard(ann, "rec")) << "digging needs the entry";
}

TEST_F(MiningRoomTest, OnePlayersLaserAndTheBlockItDigsReachTheOther) {
    Player ann = Entered(7, "p-ann", MultiplayerWorld::MINE_LEVEL_ID, MINING);
    Player bob = Entered(8, "p-bob", MultiplayerWorld::MINE_LEVEL_ID, MINING);
    EXPECT_EQ(ann.entryParams["rs"].getInt("s"), RoundLoop::LIMBO);

    ann.room->SendExtension("gml", WireObject(), 1);
    std::optional<WireObject> record = Heard(ann, "gml");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->getArray("l").size(), 8U);

    // Runs out the limbo; a laser started before the round's "rs" push would be refused.
    Advance(5000);
    ASSERT_TRUE(Heard(ann, "rs"));
    // The first cell of rock under the pit's middle, whatever block the layer put there.
    const GridCell cell{32, 111, 32};
    // Cells are 16 units wide and the mine is centred on x and z, hence the 512, while y counts
    // from the bottom. Cell 32, 111, 32 has its centre at 8, 1784, 8, and the robot stands 16
    // units above that, well in reach.
    const RoomPoint above{cell[0] * 16.0 - 512 + 8, cell[1] * 16.0 + 24, cell[2] * 16.0 - 512 + 8};
    StandAt(ann, above);
    std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS));
    WireObject begin;
    begin.putInt("x", cell[0]);
    begin.putInt("y", cell[1]);
    begin.putInt("z", cell[2]);
    begin.putInt("f", 32);
    ann.room->SendExtension("mlb", begin, 1);
    std::optional<WireObject> laser = Heard(bob, "mlb");
    // Ann is listened to for a refusal just when Bob heard no laser, so that the failure message
    // can tell a refused laser from a lost one.
    std::optional<WireObject> refused = laser ? std::nullopt : Heard(ann, "mle", 300);
    ASSERT_TRUE(laser) << "the middle of the pit is rock: " << (refused ? "refused" : "nothing heard");
    EXPECT_EQ(laser->getInt("a"), ann.claims.actorId);
    EXPECT_GE(laser->getInt("d"), 200);
    // The block's time depends on what the layer holds at this cell, so the test waits for the
    // time the room told, not for a fixed one.
    Advance(laser->getInt("d"));
    std::optional<WireObject> mined = Heard(bob, "mbm");
    ASSERT_TRUE(mined);
    ASSERT_EQ(mined->getArray("a").size(), 1U);
    EXPECT_EQ(mined->getArray("a")[0].asInt(), ann.claims.actorId);
    EXPECT_EQ(mined->getInt("y"), cell[1]);
}

TEST_F(MiningRoomTest, AnOwnPetComesToTheWholeRoomAtASpawnItemAndSearchesForItsOwnerAlone) {
    Player ann = Entered(7, "p-ann", MultiplayerWorld::MINE_LEVEL_ID, MINING);
    Player bob = Entered(8, "p-bob", MultiplayerWorld::MINE_LEVEL_ID, MINING);
    const int32_t annPet = NewPet(ann.claims, "Rex");
    const int32_t bobPet = NewPet(bob.claims, "Tib");
    const auto petKeys = [](int32_t petId) {
        WireObject params;
        params.putInt("id", petId);
        return params;
    };

    ann.room->SendExtension("amp", petKeys(bobPet), 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused) << "only an own pet comes into the mine";
    EXPECT_EQ(refused->getText("cmd"), "amp");

    ann.room->SendExtension("amp", petKeys(annPet), 1);
    // Both clients must hear the arrival with the owner's actor id, which is how Bob's game can
    // tell whose pet it is.
    for (Player* player : {&ann, &bob}) {
        std::optional<WireObject> arrived = Heard(*player, "amp");
        ASSERT_TRUE(arrived) << "the owner hears of the pet too";
        EXPECT_EQ(arrived->getInt("u"), ann.claims.actorId);
        EXPECT_EQ(arrived->getInt("id"), annPet);
        EXPECT_EQ(arrived->getText("n"), "Rex");
        EXPECT_GT(arrived->getDouble("y"), 0) << "the pet stands at a spawn item on the surface, not at the origin";
    }
    ann.room->SendExtension("gml", WireObject(), 1);
    std::optional<WireObject> record = Heard(ann, "gml");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->getArray("mp").size(), 1U) << "the mine's record lists the pet for whoever comes later";
    EXPECT_EQ(record->getArray("mp")[0].asObject().getInt("id"), annPet);

    bob.room->SendExtension("sps", petKeys(annPet), 1);
    ASSERT_TRUE(Heard(bob, "rec")) << "nobody sends another player's pet searching";
    ann.room->SendExtension("sps", petKeys(annPet), 1);
    ASSERT_TRUE(Heard(bob, "sps"));
    ann.room->SendExtension("sps", petKeys(annPet), 1);
    ASSERT_TRUE(Heard(ann, "rec")) << "a pet out searching is not sent again";
    // One jump of 30 s covers the whole search. It also runs out the limbo in which the pet was
    // sent off.
    Advance(30000);
    std::optional<WireObject> back = Heard(bob, "psf");
    ASSERT_TRUE(back) << "the pet comes back after its search";
    EXPECT_EQ(back->getInt("id"), annPet);
}

}  // namespace
}  // namespace tl::backend::test
