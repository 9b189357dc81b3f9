// The hubs' rooms over the wire: the VIP lobby lets in VIP tokens only, a private home is entered by its uuid
// only by its owner, only the owner opens or closes a home, doors move only where the world has one, and the
// world's items speak through "wiu".
#include "backend/gamerooms/GameRoomsFixture.h"
#include "backend/multiplayer/rules/hubs/RoomWorldItems.h"

#include <variant>

namespace tl::backend::test {
namespace {

// Only Entered uses this mode here, so the chat room is joined directly and not by way of Host.
constexpr int32_t CHAT = 3;
// This mode and HOME go over the wire as "b" of an "hj"; a "gbq" and a "tpr" carry the same number
// as "g".
constexpr int32_t VIP_LOBBY = 6;
constexpr int32_t HOME = 10;
// The creation group of a home's row, which is not its mode: a home is stored under group 7 and
// hosted under mode 10.
constexpr int32_t HOME_GROUP = 7;

// WorldOf writes its row straight into the store, so a test has a world without any save request.
// SignedIn opens only a lobby connection, which is all that Host needs.
struct HubRoomsTest : GameRoomsFixture {
    /// A world of the owner's with a door at (6, 3, 6) and a key at (8, 3, 8), stored as a save leaves it.
    int32_t WorldOf(int32_t owner, int32_t group = CreationBlobs::GROUP_WORLD) {
        CreationRow world;
        world.group = group;
        world.owner = owner;
        world.name = "Park";
        world.fields.putBytes("m", PlacedItemListOf({PlacedItemRecord("world_item_door", 185, {6, 3, 6}, 0),
                                                     PlacedItemRecord("world_item_key_for_gate", 152, {8, 3, 8}, 0)}));
        world.fields.putInt("mdv", 2);
        world.fields.putText("laid", "world_layout_01");
        // The store's lock is held over the insert and released on return, once the new id has
        // been made.
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InsertCreation(world);
    }

    /// Asks the lobby for a room ("hj") and says what it answered: the room's uuid, or the error code.
    std::variant<std::string, int32_t> Host(Player& player, int32_t level, int32_t mode, bool isPrivate,
                                            const std::string& uuid = "") {
        WireObject hj;
        hj.putInt("a", level);
        hj.putInt("b", mode);
        hj.putInt("c", 0);
        hj.putBool("p", isPrivate);
        // Without "d" the request names a level and a mode alone; with it, the request is for one
        // particular room.
        if (!uuid.empty()) {
            hj.putText("d", uuid);
        }
        player.lobby->SendExtension("hj", hj);
        // Other messages on the lobby connection are passed over. Any "rec" ends the wait,
        // whatever command it is about, so a refusal of an earlier request must be read before
        // Host is called.
        while (std::optional<WireMessage> message = player.lobby->Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command == "hj") {
                return message->body.getObject("p").getText("uuid");
            }
            if (command == "rec") {
                return message->body.getObject("p").getInt("cd");
            }
        }
        // Silence comes back as an int32_t too, so a test that expects a refusal compares the code
        // and does not stop at the variant's type.
        return -1;
    }

    // The tier is put into the claims before LoggedIn gets them, since the login is made from
    // those claims; changing them afterwards would not reach it.
    Player SignedIn(int32_t actorId, const std::string& profileId, const std::string& vipTier = "") {
        Player player;
        player.claims = SignedUp(actorId, profileId);
        player.claims.vipTier = vipTier;
        player.lobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, player.claims);
        return player;
    }
};

TEST_F(HubRoomsTest, TheVipLobbyLetsInVipTokensOnly) {
    Player ann = SignedIn(7, "p-ann", "gold");
    Player bob = SignedIn(8, "p-bob");
    // Both players ask for the same level and mode, so nothing but the tier in their claims tells
    // the two requests apart.
    EXPECT_TRUE(std::holds_alternative<std::string>(Host(ann, -1, VIP_LOBBY, false)));
    const auto refused = Host(bob, -1, VIP_LOBBY, false);
    ASSERT_TRUE(std::holds_alternative<int32_t>(refused));
    EXPECT_EQ(std::get<int32_t>(refused), MultiplayerWorld::ERROR_NOT_ALLOWED);
    WireObject gbq;
    gbq.putInt("g", VIP_LOBBY);
    bob.lobby->SendExtension("gbq", gbq);
    std::optional<WireMessage> answer = bob.lobby->Expect(WireMessageKind::Extension, "rec");
    ASSERT_TRUE(answer) << "quick play of the VIP lobby is refused too";
    EXPECT_EQ(answer->body.getObject("p").getInt("cd"), MultiplayerWorld::ERROR_NOT_ALLOWED);
}

TEST_F(HubRoomsTest, APrivateHomeIsEnteredByItsUuidOnlyByItsOwnerWhoAloneLocksIt) {
    Player ann = SignedIn(7, "p-ann");
    Player bob = SignedIn(8, "p-bob");
    const int32_t home = WorldOf(ann.claims.actorId, HOME_GROUP);
    const auto room = Host(ann, home, HOME, false);
    ASSERT_TRUE(std::holds_alternative<std::string>(room));
    const std::string uuid = std::get<std::string>(room);
    // std::get throws when the variant holds an error code, so a refused guest fails the test here
    // as well.
    EXPECT_EQ(std::get<std::string>(Host(bob, home, HOME, false, uuid)), uuid) << "open: a guest comes in";

    // The same request is sent by the guest and then by the owner, so only the sender decides the
    // outcome.
    WireObject lock;
    lock.putBool("p", true);
    lock.putText("u", uuid);
    lock.putInt("g", HOME);
    bob.lobby->SendExtension("tpr", lock);
    // Taking the refusal off the connection here also keeps the next Host from reading it as its
    // own answer.
    std::optional<WireMessage> refused = bob.lobby->Expect(WireMessageKind::Extension, "rec");
    ASSERT_TRUE(refused) << "a guest cannot lock another's home";
    EXPECT_EQ(std::get<std::string>(Host(bob, home, HOME, false, uuid)), uuid) << "still open";

    ann.lobby->SendExtension("tpr", lock);
    // Success is silent, so the test waits for a refusal that must not come. The wait also gives
    // the lobby time to handle the lock before Bob asks on his own connection.
    EXPECT_FALSE(ann.lobby->Expect(WireMessageKind::Extension, "rec", 300)) << "the owner locks it, no reply";
    const auto shut = Host(bob, home, HOME, false, uuid);
    ASSERT_TRUE(std::holds_alternative<int32_t>(shut)) << "locked: the guest is refused by uuid";
    EXPECT_EQ(std::get<int32_t>(shut), MultiplayerWorld::ERROR_NOT_ALLOWED);
    EXPECT_EQ(std::get<std::string>(Host(ann, home, HOME, false, uuid)), uuid) << "the owner comes back in";
}

TEST_F(HubRoomsTest, AChatRoomMovesOnlyItsWorldsDoorsAndHandsOutItsKey) {
    // The world belongs to actor 99 and Ann is actor 7, so being allowed to move its door does not
    // depend on owning the world.
    const int32_t park = WorldOf(99);
    Player ann = Entered(7, "p-ann", park, CHAT);
    // WorldOf places nothing at (9, 3, 9), so this must come back as a "rec" that names the
    // refused command in "cmd".
    ann.room->SendExtension(
        "iwwi",
        [] {
            WireObject door;
            door.putInt("x", 9);
            door.putInt("y", 3);
            door.putInt("z", 9);
            door.putInt("s", 1);
            return door;
        }(),
        1);
    std::optional<WireObject> refused = Heard(ann, "rec");
    ASSERT_TRUE(refused) << "no door there";
    EXPECT_EQ(refused->getText("cmd"), "iwwi");
    // (6, 3, 6) is where WorldOf puts the door; the sender hears the accepted move back as an
    // "iwwi" of her own.
    ann.room->SendExtension(
        "iwwi",
        [] {
            WireObject door;
            door.putInt("x", 6);
            door.putInt("y", 3);
            door.putInt("z", 6);
            door.putInt("s", 1);
            return door;
        }(),
        1);
    ASSERT_TRUE(Heard(ann, "iwwi"));

    // Standing on the key's cell, the player is handed the key by the room.
    WireObject at;
    // The layout is the one that WorldOf stores in "laid", so the point lies in the same grid that
    // the room uses for the key.
    const RoomPoint key = WorldGrid::Of("world_layout_01", prices).FloorCentre({8, 3, 8});
    // Two coordinates share one int, each raised by 1000 and given 16 bits: x 12 and z 20 go as
    // 1012 | (1020 << 16). The 1000 keeps coordinates down to -1000 from turning negative, as a
    // negative low half would overwrite the high one with its sign bits.
    at.putInt("pxz", (static_cast<int32_t>(key.x) + 1000) | ((static_cast<int32_t>(key.z) + 1000) << 16));
    // Both halves carry the same height here, raised by 1000 in the same way.
    at.putInt("pdy", (static_cast<int32_t>(key.y) + 1000) | ((static_cast<int32_t>(key.y) + 1000) << 16));
    ann.room->SendExtension("es", at, 1);
    Advance(RoomWorldItems::STEP_MS);
    Advance(RoomWorldItems::STEP_MS);
    std::optional<WireObject> update = Heard(ann, "wiu", 2000);
    ASSERT_TRUE(update);
    // The first id in "i" belongs to the first part in "b", and that part opens with its action
    // byte.
    EXPECT_EQ(update->getArray("i").at(0).asInt(), 152);
    ByteArray part(update->getBytes("b"));
    EXPECT_EQ(part.readByte(), RoomWorldItems::KEY_PICKUP);
}

}  // namespace
}  // namespace tl::backend::test
