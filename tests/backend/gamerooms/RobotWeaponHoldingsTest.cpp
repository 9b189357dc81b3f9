// A robot is saved only with weapons that its owner holds, judged as the editors judge them, so that no battle room
// arms a robot with a weapon that nobody sold its owner: the starter weapon and a bought one are mounted, a weapon
// of the computer's robots never is.
#include "GameRoomsFixture.h"

namespace tl::backend::test {
namespace {

struct MountedWeapon {
    const char* catalogId;
    int32_t uniqueId;
    int32_t skinId;
};

/// The pack's weapons and skins by their catalogue ids.
constexpr MountedWeapon BLASTER_BLUE{"weapon_blaster", 1, 302};
constexpr MountedWeapon BLASTER_DEFAULT{"weapon_blaster", 1, 301};
constexpr MountedWeapon BLASTER_NO_SKIN{"weapon_blaster", 1, -1};
constexpr MountedWeapon BLASTER_PURPLE{"weapon_blaster", 1, 303};
constexpr MountedWeapon CANNON_DEFAULT{"weapon_cannon", 2, 304};
constexpr MountedWeapon TRAINING_ROCKET{"weapon_training_rocket", 22, 803};
constexpr MountedWeapon HORDE_BULL{"weapon_horde_bull", 32, 101};
/// The blaster's blue skin, which every player holds, named on the bull; and the bull's skin on the blaster.
constexpr MountedWeapon HORDE_BULL_IN_BLUE{"weapon_horde_bull", 32, 302};
constexpr MountedWeapon BLASTER_IN_BULL_SKIN{"weapon_blaster", 1, 101};
constexpr int32_t WEAPONS_SPACE = 3;
constexpr int32_t NEW_ROBOT = 0;

Bytes WeaponsList(const std::vector<MountedWeapon>& weapons) {
    std::vector<Bytes> records;
    for (const MountedWeapon& weapon : weapons) {
        records.push_back(PlacedItemRecord(weapon.catalogId, weapon.uniqueId, {3, 7, 5}, 0, weapon.skinId));
    }
    return PlacedItemListOf(records);
}

/// A robot save as the game sends it, on the starter wheels.
WireObject RobotSave(int32_t robotId, const Bytes& weapons) {
    WireObject save;
    save.putInt("t", robotId);
    save.putBytes("d", {1, 2});
    save.putInt("e", 3);
    save.putBytes("l", weapons);
    save.putInt("wdv", PlacedItemList::VERSION_2);
    save.putText("a", "body_wheels");
    save.putText("n", "Rolly");
    return save;
}

struct RobotWeaponHoldingsTest : GameRoomsFixture {
    int32_t SaveCode(const AccessClaims& claims, int32_t robotId, const Bytes& weapons) {
        return lobby->Handle(claims, "si", RobotSave(robotId, weapons)).errorCode;
    }
};

TEST_F(RobotWeaponHoldingsTest, OnlyWeaponsThatTheOwnerHoldsInTheirSkinsAreSaved) {
    const AccessClaims ann = SignedUp(7, "p-ann");
    // One robot saved again and again, as a new player may keep only a few.
    const LobbyOutcome made = lobby->Handle(ann, "si", RobotSave(NEW_ROBOT, WeaponsList({})));
    ASSERT_EQ(made.errorCode, 0);
    const int32_t robotId = made.reply->getInt("y");
    struct Case {
        const char* what;
        std::vector<MountedWeapon> weapons;
        int32_t errorCode;
    };
    const int32_t refused = LobbyService::ERROR_CONTENT_SAVE_FAILED;
    const Case cases[] = {
        {"no weapon", {}, 0},
        {"the starter weapon in its starter skin", {BLASTER_BLUE}, 0},
        {"a held weapon in its default skin", {BLASTER_DEFAULT}, 0},
        {"a held weapon with no skin named", {BLASTER_NO_SKIN}, 0},
        {"a skin of a held weapon that is not held", {BLASTER_PURPLE}, refused},
        {"a weapon not bought", {CANNON_DEFAULT}, refused},
        {"a weapon of the battle training", {TRAINING_ROCKET}, refused},
        {"a weapon of the horde", {HORDE_BULL}, refused},
        {"a held skin named on another weapon", {HORDE_BULL_IN_BLUE}, refused},
        {"a held weapon in another weapon's skin", {BLASTER_IN_BULL_SKIN}, refused},
        {"a held weapon beside one that is not", {BLASTER_BLUE, HORDE_BULL}, refused},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(SaveCode(ann, robotId, WeaponsList(entry.weapons)), entry.errorCode) << entry.what;
    }
}

TEST_F(RobotWeaponHoldingsTest, ABoughtWeaponIsSavedAndARefusedSaveLeavesTheStoredRobotAsItWas) {
    const AccessClaims ann = SignedUp(7, "p-ann");
    WireObject first = RobotSave(NEW_ROBOT, WeaponsList({}));
    first.putBool("o", true);
    const LobbyOutcome made = lobby->Handle(ann, "si", first);
    ASSERT_EQ(made.errorCode, 0) << "the first robot, made by the game";
    const int32_t robotId = made.reply->getInt("y");

    EXPECT_EQ(SaveCode(ann, robotId, WeaponsList({CANNON_DEFAULT})), LobbyService::ERROR_CONTENT_SAVE_FAILED);
    WireObject buy;
    buy.putText("ls", CANNON_DEFAULT.catalogId);
    buy.putInt("cs", WEAPONS_SPACE);
    ASSERT_EQ(lobby->Handle(ann, "ah", buy).reply.value_or(WireObject()).getInt("z"), 0) << "the cannon is free";
    EXPECT_EQ(SaveCode(ann, robotId, WeaponsList({CANNON_DEFAULT})), 0) << "the editor mounts the bought cannon";

    EXPECT_EQ(SaveCode(ann, robotId, WeaponsList({HORDE_BULL})), LobbyService::ERROR_CONTENT_SAVE_FAILED);
    std::unique_lock<std::mutex> lock = store.lock();
    const std::optional<std::vector<PlacedItem>> stored = PlacedItemList::OfCreation(*store.FindCreation(robotId));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1U);
    EXPECT_EQ(stored->front().catalogId, CANNON_DEFAULT.catalogId) << "the refused save changed nothing";
}

}  // namespace
}  // namespace tl::backend::test
