// A robot without a weapon fights with the starter weapon: in the robot that a battle fetches ("gy" with "w"), in
// the record that a battle room shows the others and in the room's own loadout; nowhere else, and never over a
// weapon of the robot's own.
#include "GameRoomsFixture.h"
#include "backend/multiplayer/rules/PlayerLoadouts.h"
#include "backend/store/RobotBodyTop.h"
#include "backend/store/RobotDefaultWeapon.h"

namespace tl::backend::test {
namespace {

constexpr int32_t BLASTER = 1;
constexpr int32_t BLASTER_BLUE_SKIN = 302;
constexpr int32_t HAMMER = 4;
/// The pack's limbo before a round, and the respawn's invincibility after its start.
constexpr int64_t LIMBO_MS = 5000;
constexpr int64_t INVINCIBLE_MS = 1500;

/// Stored body data (version 3) of a body 16 cells an edge whose columns have the given heights; the rest are at
/// the floor. Only the height map is written: no chunk records.
Bytes BodyWithHeights(const std::map<std::pair<int32_t, int32_t>, int32_t>& heights) {
    constexpr int32_t CHUNK_EDGE = 16;
    ByteArray data;
    for (int32_t size : {1, 1, 1, CHUNK_EDGE}) {
        data.writeByte(size);
    }
    constexpr int32_t COLUMNS = CHUNK_EDGE * CHUNK_EDGE;
    data.writeInt(4 + COLUMNS * 2);
    data.writeInt(COLUMNS);
    for (int32_t column = 0; column < COLUMNS; ++column) {
        const auto found = heights.find({column / CHUNK_EDGE, column % CHUNK_EDGE});
        data.writeShort(found == heights.end() ? 0 : found->second);
    }
    data.writeShort(0);
    data.compress();
    return data.takeBytes();
}

struct StarterWeaponTest : GameRoomsFixture {
    /// A robot of the player's on a body whose highest columns are (3, 5) and (7, 2), both 6 high.
    int32_t StoredRobot(const AccessClaims& owner, const Bytes& weapons) {
        CreationRow robot;
        robot.group = CreationBlobs::GROUP_ROBOT;
        robot.owner = owner.actorId;
        robot.ownerProfileId = owner.profileId;
        robot.region = "de";
        robot.name = "Rolly";
        robot.chunk = BodyWithHeights({{{1, 1}, 2}, {{3, 5}, 6}, {{7, 2}, 6}});
        robot.chunkVersion = RobotBodyTop::CHUNK_VERSION;
        robot.fields.putText("a", "body_wheels");
        robot.fields.putBytes("l", weapons);
        robot.fields.putInt("wdv", 2);
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InsertCreation(robot);
    }

    WireObject Fetched(const AccessClaims& claims, int32_t robotId, bool forBattle) {
        WireObject lookUp;
        lookUp.putInt("d", robotId);
        lookUp.putBool("w", forBattle);
        const LobbyOutcome outcome = lobby->Handle(claims, "gy", lookUp);
        EXPECT_EQ(outcome.errorCode, 0);
        return outcome.reply.value_or(WireObject());
    }

    static std::vector<PlacedItem> WeaponsOf(const WireObject& robot) {
        return PlacedItemList::Read(robot.getBytes("m"), robot.getInt("wdv")).value_or(std::vector<PlacedItem>{});
    }

    /// The robot record that a player's entry snapshot shows of another player.
    static WireObject RobotShownOf(const Player& viewer, int32_t actorId) {
        for (const WireValue& user : viewer.snapshot.value_or(WireObject()).getArray("users")) {
            if (user.asObject().getInt("aid") == actorId) {
                return user.asObject().getObject("vd");
            }
        }
        ADD_FAILURE() << "no player " << actorId << " in the snapshot";
        return {};
    }
};

TEST_F(StarterWeaponTest, ABattlesFetchMountsTheStarterWeaponOnTopOfTheHighestColumn) {
    const AccessClaims ann = SignedUp(7, "p-ann");
    const int32_t bare = StoredRobot(ann, {});
    const std::vector<PlacedItem> fought = WeaponsOf(Fetched(ann, bare, true));
    ASSERT_EQ(fought.size(), 1U);
    const PlacedItem& weapon = fought.front();
    EXPECT_EQ(weapon.catalogId, "weapon_blaster");
    EXPECT_EQ(weapon.uniqueId, BLASTER);
    EXPECT_EQ(weapon.skinId, BLASTER_BLUE_SKIN) << "the first weapon skin of the starter items";
    EXPECT_EQ(weapon.face, RobotDefaultWeapon::FACE_TOP);
    EXPECT_EQ(weapon.cell, (GridCell{3, 7, 5})) << "above the first of the highest columns, x before z";
    EXPECT_EQ(weapon.cells, (std::vector<GridCell>{{3, 7, 5}}));

    EXPECT_TRUE(WeaponsOf(Fetched(ann, bare, false)).empty()) << "the lobby shows the robot as it is stored";
    std::unique_lock<std::mutex> lock = store.lock();
    EXPECT_TRUE(store.FindCreation(bare)->fields.getBytes("l").empty()) << "the stored robot stays as it was";
}

TEST_F(StarterWeaponTest, ARobotsOwnWeaponIsNeverReplaced) {
    const AccessClaims ann = SignedUp(7, "p-ann");
    const int32_t armed = StoredRobot(ann, PlacedItemListOf({PlacedItemRecord("weapon_hammer", HAMMER, {2, 3, 4}, 1)}));
    const std::vector<PlacedItem> fought = WeaponsOf(Fetched(ann, armed, true));
    ASSERT_EQ(fought.size(), 1U);
    EXPECT_EQ(fought.front().uniqueId, HAMMER);
    EXPECT_EQ(fought.front().cell, (GridCell{2, 3, 4}));
}

TEST_F(StarterWeaponTest, TheBodysTopIsReadBoundedAndAnEmptyBodyGivesTheFloor) {
    EXPECT_EQ(RobotBodyTop::HighestCell(BodyWithHeights({}), RobotBodyTop::CHUNK_VERSION), (GridCell{0, 0, 0}));
    Bytes cut = BodyWithHeights({{{3, 5}, 6}});
    ByteArray inflated(cut);
    inflated.uncompress();
    Bytes shortened = inflated.takeBytes();
    shortened.resize(shortened.size() / 2);
    EXPECT_FALSE(RobotBodyTop::HighestCell(ZlibDeflate(shortened), RobotBodyTop::CHUNK_VERSION));
    EXPECT_FALSE(RobotBodyTop::HighestCell(cut, 2)) << "only the current body format is read";
    const Bytes notZlib{0x78, 0x9C, 0x01};
    EXPECT_FALSE(RobotBodyTop::HighestCell(notZlib, RobotBodyTop::CHUNK_VERSION));
}

TEST_F(StarterWeaponTest, ABattleRoomShowsAndArmsTheStarterWeaponAndAHubDoesNot) {
    const int32_t arena = ArenaWith({{1, 1, 1}, {9, 1, 9}});
    const AccessClaims annClaims = SignedUp(7, "p-ann");
    const int32_t bare = StoredRobot(annClaims, {});
    Player ann = Entered(7, "p-ann", arena, DEATHMATCH, "", bare);
    Player ben = Entered(8, "p-ben", arena, DEATHMATCH);
    const std::vector<PlacedItem> shown = WeaponsOf(RobotShownOf(ben, 7));
    ASSERT_EQ(shown.size(), 1U) << "the others see the weapon that Ann fights with";
    EXPECT_EQ(shown.front().uniqueId, BLASTER);

    Player cleo = Entered(9, "p-cleo", ROOM_LEVEL, ROOM_GAME_MODE, "", bare);
    Player dan = Entered(10, "p-dan", ROOM_LEVEL, ROOM_GAME_MODE);
    EXPECT_TRUE(WeaponsOf(RobotShownOf(dan, 9)).empty()) << "a hub arms nobody";

    CreationRow robot;
    {
        std::unique_lock<std::mutex> lock = store.lock();
        robot = *store.FindCreation(bare);
    }
    const PlayerLoadout loadout = PlayerLoadouts::Of(robot, prices, true);
    EXPECT_EQ(loadout.weaponUniqueId, BLASTER);
    EXPECT_EQ(loadout.weaponSkinUniqueId, BLASTER_BLUE_SKIN);
    EXPECT_EQ(PlayerLoadouts::Of(robot, prices, false).weaponUniqueId, 0);
}

TEST_F(StarterWeaponTest, ARobotWithoutAWeaponFiresTheStarterWeaponInARound) {
    const int32_t arena = ArenaWith({{2, 1, 2}, {20, 1, 20}});
    const AccessClaims annClaims = SignedUp(7, "p-ann");
    Player ann = Entered(7, "p-ann", arena, DEATHMATCH, "", StoredRobot(annClaims, {}));
    Player ben = Entered(8, "p-ben", arena, DEATHMATCH);
    Advance(LIMBO_MS);
    Advance(INVINCIBLE_MS);
    WireObject shot;
    shot.putFloat("prx", 72);
    shot.putFloat("pry", 30);
    shot.putFloat("prz", 72);
    ann.room->SendExtension("prf", shot, 1);
    const std::optional<WireObject> created = Heard(ben, "prc");
    ASSERT_TRUE(created) << "the room fires Ann's shot";
    EXPECT_EQ(created->getInt("wi"), BLASTER);
    EXPECT_EQ(created->getInt("wsi"), BLASTER_BLUE_SKIN);
}

}  // namespace
}  // namespace tl::backend::test
