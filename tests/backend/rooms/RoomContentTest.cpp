/*
 * Checks how rooms handle robots, doors, worlds, teleports and pets by sending one player's
 * command and reading what that player and the others receive. What a test saves through the lobby
 * or the store is what the rooms must find when a command refers to it. A refusal returns to the
 * sender as "rec", while an accepted change is pushed to the other players. State that outlives
 * the push, such as doors and the robot driven, is checked again in the entry snapshot of a player
 * who arrives later.
 */
#include "RoomsFixture.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {
namespace {

using RoomContentTest = RoomsFixture;

// Builds the parameters of "iwwi": the door's cell and its new state. The tests below show states
// 1 and 2 accepted and 3 refused.
WireObject Door(int32_t x, int32_t y, int32_t z, int32_t state) {
    WireObject door;
    door.putInt("x", x);
    door.putInt("y", y);
    door.putInt("z", z);
    door.putInt("s", state);
    return door;
}

// Saves a public creation, where the command decides its kind: the callers use "si" for a robot
// and "sis" for a world. Returns the new id, or 0 with the test marked as failed when the lobby
// gives no reply.
int32_t SavedCreation(LobbyService& lobby, const AccessClaims& owner, const std::string& command,
                      const std::string& name) {
    WireObject save;
    save.putInt("t", 0);
    save.putText("n", name);
    save.putBool("pb", true);
    LobbyOutcome outcome = lobby.Handle(owner, command, save);
    EXPECT_TRUE(outcome.reply.has_value()) << command;
    return outcome.reply ? outcome.reply->getInt("y") : 0;
}

/// A mode whose rooms only relay, where any cell's door moves (the hubs' rooms check their world's doors).
constexpr int32_t RELAYING_MODE = 1;

// A hostile client changes its robot over and over, each change a lookup in the lobby and a whole robot pushed to
// every other player: a player's burst of tries passes at once, then two a second.
TEST_F(RoomContentTest, AFloodOfRobotChangesIsRefusedBeyondTheGamesOwnPace) {
    constexpr int CHANGES_AT_ONCE = 60;
    constexpr int64_t MS_BETWEEN_CHANGES = 500;
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t robot = SavedCreation(*lobby, ann.claims, "si", "Zip");
    WireObject change;
    change.putInt("id", robot);
    // Sends 240 changes while the test's clock stands still, so no allowance returns however
    // slowly the test runs: 60 reach Bob and the other 180 are refused.
    for (int index = 0; index < 4 * CHANGES_AT_ONCE; ++index) {
        ann.room->SendExtension("cv", change, 1);
    }
    // Reading until quiet also empties the connection, so the counts and replies checked after the
    // clock moves belong to the later changes alone.
    std::map<std::string, int> flooded = HeardUntilQuiet(bob);
    EXPECT_EQ(flooded["ov"], CHANGES_AT_ONCE);
    std::map<std::string, int> answered = HeardUntilQuiet(ann);
    EXPECT_EQ(answered["rec"], 3 * CHANGES_AT_ONCE);

    *now += MS_BETWEEN_CHANGES;
    // Half a second earns back a single change, so the first of these two passes and the second is
    // refused.
    ann.room->SendExtension("cv", change, 1);
    ann.room->SendExtension("cv", change, 1);
    EXPECT_EQ(HeardUntilQuiet(bob)["ov"], 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getInt("cd"), MultiplayerWorld::ERROR_NOT_ALLOWED);
}

TEST_F(RoomContentTest, DoorsMoveForTheWholeRoomAndLaterArrivalsFindThemAsTheyWereLeft) {
    // All three players use the same level and mode, which is what brings them into one room.
    Player ann = Entered(7, "p-ann", ROOM_LEVEL, RELAYING_MODE);
    Player bob = Entered(8, "p-bob", ROOM_LEVEL, RELAYING_MODE);
    ann.room->SendExtension("iwwi", Door(4, 1, 9, 1), 1);
    // The sender gets its own door move back as well, unlike the laser stop further down, which
    // goes to the others alone.
    for (Player* player : {&ann, &bob}) {
        std::optional<WireObject> moved = Heard(*player, "iwwi");
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->getInt("z"), 9);
        EXPECT_EQ(moved->getInt("s"), 1);
    }
    // The refused state must also leave the stored door untouched: Cleo's snapshot below still
    // shows state 1 for this cell.
    ann.room->SendExtension("iwwi", Door(4, 1, 9, 3), 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused) << "a door is opened or closed, nothing else";
    EXPECT_EQ(refused->getText("cmd"), "iwwi");
    bob.room->SendExtension("iwwi", Door(20, 2, 3, 2), 1);
    // Waiting for this push makes sure the room has handled the second door before Cleo enters;
    // otherwise her snapshot could be taken without it.
    ASSERT_TRUE(Heard(bob, "iwwi"));

    Player cleo = Entered(9, "p-cleo", ROOM_LEVEL, RELAYING_MODE);
    ASSERT_TRUE(cleo.snapshot);
    const WireValue::Array& doors = cleo.snapshot->getArray("doors");
    ASSERT_EQ(doors.size(), 2U);
    EXPECT_EQ(doors.at(0).asObject().getInt("x"), 4);
    EXPECT_EQ(doors.at(0).asObject().getInt("s"), 1);
    EXPECT_EQ(doors.at(1).asObject().getInt("x"), 20);
    EXPECT_EQ(doors.at(1).asObject().getInt("s"), 2);
}

TEST_F(RoomContentTest, ARobotChangeReachesTheOthersWithTheRobotThatTheLobbyShows) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    const int32_t robot = SavedCreation(*lobby, ann.claims, "si", "Zip");
    WireObject change;
    change.putInt("id", robot);
    ann.room->SendExtension("cv", change, 1);
    std::optional<WireObject> changed = Heard(bob, "ov");
    ASSERT_TRUE(changed);
    // The client sent nothing but an id, so the name and the owner's actor id in the push must
    // come from the lobby's stored robot.
    EXPECT_EQ(changed->getObject("v").getInt("f"), robot);
    EXPECT_EQ(changed->getObject("v").getText("n"), "Zip");
    EXPECT_EQ(changed->getObject("v").getInt("a"), 7);

    // An id that no creation has. The refusal must not change what Ann drives, so the snapshot
    // below still expects the earlier robot.
    change.putInt("id", robot + 1000);
    ann.room->SendExtension("cv", change, 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getInt("cd"), MultiplayerWorld::ERROR_CONTENT_NOT_FOUND);

    Player cleo = Entered(9, "p-cleo");
    ASSERT_TRUE(cleo.snapshot);
    for (const WireValue& user : cleo.snapshot->getArray("users")) {
        if (user.asObject().getInt("aid") == 7) {
            EXPECT_EQ(user.asObject().getInt("vid"), robot) << "later arrivals see the robot driven now";
        }
    }
}

TEST_F(RoomContentTest, APrivateWorldIsGivenOnlyToItsOwnerAsTheContentDeliveryGivesIt) {
    const AccessClaims owner = SignedUp(9, "p-cleo");
    WireObject save;
    save.putInt("t", 0);
    save.putText("n", "Secret garden");
    save.putBool("pb", false);
    const LobbyOutcome saved = lobby->Handle(owner, "sis", save);
    ASSERT_TRUE(saved.reply);
    const int32_t world = saved.reply->getInt("y");

    // Anyone may ask for a room of any world; its private blob stays its owner's.
    Player ann = Entered(7, "p-ann", world);
    // The request carries no id, because the room takes the world from its own level; that is why
    // both players enter with the world's id as their level.
    ann.room->SendExtension("glcd", WireObject(), 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "glcd");
    EXPECT_EQ(refused->getInt("cd"), MultiplayerWorld::ERROR_CONTENT_NOT_FOUND);

    // Entering signs Cleo up a second time with the same actor and profile, so creating an account
    // that already exists must succeed too.
    Player cleo = Entered(9, "p-cleo", world);
    cleo.room->SendExtension("glcd", WireObject(), 1);
    std::optional<WireObject> reply = Heard(cleo, "glcd");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->getBytes("ld"), CreationBlobs::Of(*store.FindCreation(world)));
}

TEST_F(RoomContentTest, TheRoomsWorldComesFromItsLastSaveAndARoomWithoutAWorldHasNone) {
    const AccessClaims owner = SignedUp(9, "p-cleo");
    const int32_t world = SavedCreation(*lobby, owner, "sis", "Castle");
    Player ann = Entered(7, "p-ann", world);
    ann.room->SendExtension("glcd", WireObject(), 1);
    std::optional<WireObject> reply = Heard(ann, "glcd");
    ASSERT_TRUE(reply);
    std::optional<CreationRow> saved = store.FindCreation(world);
    ASSERT_TRUE(saved);
    EXPECT_EQ(reply->getBytes("ld"), CreationBlobs::Of(*saved));
    // The comparison above would also hold for two empty blobs, so the content is checked
    // separately.
    EXPECT_FALSE(reply->getBytes("ld").empty());

    Player bob = Entered(8, "p-bob");  // a room of a level that no world has
    bob.room->SendExtension("glcd", WireObject(), 1);
    std::optional<WireObject> refused = Heard(bob, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "glcd");
}

}  // namespace
}  // namespace tl::backend::test

namespace tl::backend::test {
namespace {

using MiningRelayTest = RoomsFixture;

TEST_F(MiningRelayTest, TeleportsAndLaserStopsReachTheOthersUnderTheSendersOwnActor) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    WireObject teleport;
    teleport.putInt("a", 8);  // claimed by the client, never believed
    teleport.putBool("s", true);
    teleport.putBool("u", true);
    teleport.putInt("x", 4);
    teleport.putInt("y", 60);
    teleport.putInt("z", -2);
    ann.room->SendExtension("mt", teleport, 1);
    std::optional<WireObject> seen = Heard(bob, "mt");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->getInt("a"), 7);
    EXPECT_TRUE(seen->getBool("u"));
    EXPECT_EQ(seen->getInt("y"), 60);

    ann.room->SendExtension("mle", WireObject(), 1);
    std::optional<WireObject> stopped = Heard(bob, "mle");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->getInt("a"), 7);
    // When the test passes, this wait runs out in full, so it is shorter than the default of 1000
    // ms. Bob's push has already arrived, which shows that the room has processed the stop.
    EXPECT_FALSE(Heard(ann, "mle", 200)) << "the sender shows its own laser";
}

TEST_F(MiningRelayTest, OnlyTheSendersOwnPetComesIntoTheMine) {
    Player ann = Entered(7, "p-ann");
    Player bob = Entered(8, "p-bob");
    WireObject fetch;
    // The pet belongs to Bob and really exists, so the refusal Ann gets comes from its ownership
    // and not from an unknown id.
    fetch.putInt("id", NewPet(bob.claims, "Tib"));
    ann.room->SendExtension("amp", fetch, 1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getText("cmd"), "amp");

    const int32_t rex = NewPet(ann.claims, "Rex");
    // Replaces the id in the same request object, so the two requests differ in nothing but the
    // pet they name.
    fetch.putInt("id", rex);
    ann.room->SendExtension("amp", fetch, 1);
    std::optional<WireObject> arrived = Heard(bob, "amp");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->getInt("id"), rex);
    EXPECT_EQ(arrived->getText("n"), "Rex");
    EXPECT_EQ(arrived->getInt("u"), 7);
}

}  // namespace
}  // namespace tl::backend::test
