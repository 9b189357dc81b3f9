// The browser's answers that come from the game rooms and the friends list: a world's open rooms and players, the
// plays that other players give it, the friends' rows and the shops' rows of items on sale, over the wire.
#include "backend/lobby/LobbyTestSupport.h"
#include "backend/rooms/RoomsFixture.h"
#include "backend/store/CreationBlobs.h"
#include "base/Json.h"

namespace tl::backend::test {
namespace {

// Puts worlds straight into the store or items into the price catalogue, then asks for them as a
// player would, through a lobby connection, and checks the fields of the reply. Each test prepares
// its data before it asks. Ask carries every question, with Details and Page building the
// parameters for a single world and for a browser row. Players who must count as present enter a
// room through the fixture, while one who only asks needs no more than a lobby connection.
struct WorldRoomsTest : RoomsFixture {
    // The tests' other actor ids (41, 42 and 77) must differ from this one, since an owner's own
    // entry is not counted as a play.
    static constexpr int32_t OWNER = 40;
    static constexpr int32_t CHAT_MODE = 3;

    /// A public world of the owner's.
    int32_t OwnersWorld(const std::string& name) {
        CreationRow world;
        world.group = CreationBlobs::GROUP_WORLD;
        world.owner = OWNER;
        world.ownerProfileId = "p-owner";
        world.name = name;
        world.isPublic = true;
        world.fields.putText("laid", "world_layout_01");
        // Held until the return, so the insertion happens under the store's lock. A caller must
        // not already hold that lock, as a std::mutex cannot be taken twice by one thread.
        std::unique_lock<std::mutex> lock = store.lock();
        return store.InsertCreation(world);
    }

    // A missing reply fails the test without stopping it: the caller gets an empty object and its
    // own checks still run.
    static WireObject Ask(WireTestClient& lobbyConnection, const std::string& command, const WireObject& params) {
        lobbyConnection.SendExtension(command, params);
        std::optional<WireMessage> reply = lobbyConnection.Expect(WireMessageKind::Extension, command);
        EXPECT_TRUE(reply) << command;
        return reply ? reply->body.getObject("p") : WireObject();
    }

    static WireObject Details(WireTestClient& lobbyConnection, int32_t world) {
        WireObject params;
        params.putInt("lid", world);
        return Ask(lobbyConnection, "nf", params);
    }

    // The profile ids go out under "p" even when there are none, so a friends' row can be asked
    // for with an empty list.
    static WireObject Page(WireTestClient& lobbyConnection, const std::string& key, WireValue::Array profiles = {}) {
        WireObject params;
        params.putText("k", key);
        params.putInt("s", 0);
        params.putInt("t", 12);
        params.putArray("p", std::move(profiles));
        return Ask(lobbyConnection, "gbc", params);
    }
};

TEST_F(WorldRoomsTest, AWorldsDetailsListTheRoomWherePlayersAreAndTheirPlaysAndItsBrowserEntryCountsThem) {
    const int32_t world = OwnersWorld("Castle");
    // Bea's two connections stay open as long as this variable holds them, which keeps her counted
    // in the room. Ann below joins only the lobby, so the count of players stays 1.
    Player bea = Entered(41, "p-bea", world, CHAT_MODE);
    const AccessClaims ann = SignedUp(42, "p-ann");
    std::unique_ptr<WireTestClient> annLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, ann);

    const WireObject details = Details(*annLobby, world);
    const WireValue::Array& rooms = details.getArray("ag");
    ASSERT_EQ(rooms.size(), 1u) << "Bea's room";
    EXPECT_EQ(rooms[0].asObject().getInt("gm"), CHAT_MODE);
    EXPECT_EQ(rooms[0].asObject().getInt("nop"), 1);
    EXPECT_FALSE(rooms[0].asObject().getText("u").empty());
    EXPECT_EQ(details.getObject("st").getInt("chatmode"), 1) << "Bea's entry is one play of the chat mode";
    EXPECT_EQ(details.getInt("ol"), 1) << "the owner's level";

    const WireObject page = Page(*annLobby, "browser_worlds_new_latest");
    ASSERT_EQ(page.getArray("c").size(), 1u);
    EXPECT_EQ(page.getArray("c")[0].asObject().getInt("nop"), 1);

    // Nothing is sent to Ann when Bea's connections close, so the test has no message to wait for
    // and gives the server a moment to notice before asking again.
    bea.room.reset();
    bea.lobby.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(Details(*annLobby, world).getArray("ag").empty()) << "an empty room is dropped";
}

TEST_F(WorldRoomsTest, TheOwnerEnteringTheirOwnWorldCountsNoPlay) {
    const int32_t world = OwnersWorld("Castle");
    // The same world and mode as Bea's entry above, which counted 1; here the actor id equals the
    // world's owner, so the count stays 0.
    Player owner = Entered(OWNER, "p-owner", world, CHAT_MODE);
    const WireObject details = Details(*owner.lobby, world);
    EXPECT_EQ(details.getObject("st").getInt("chatmode"), 0);
}

TEST_F(WorldRoomsTest, AFriendsRowListsThePublicCreationsOfTheFriendsNamedAndNoOneElses) {
    const int32_t castle = OwnersWorld("Castle");
    {
        CreationRow stranger;
        stranger.group = CreationBlobs::GROUP_WORLD;
        stranger.owner = 77;
        stranger.ownerProfileId = "p-stranger";
        stranger.name = "Elsewhere";
        stranger.isPublic = true;
        // Copied before the changes, so each row misses one condition: the stranger's world is
        // public but its owner is not named, and this one's owner is named but it is not public.
        CreationRow hidden = stranger;
        hidden.owner = OWNER;
        hidden.ownerProfileId = "p-owner";
        hidden.name = "Secret";
        hidden.isPublic = false;
        // Released at the end of this block, before the sign-up and the requests. OwnersWorld
        // takes the lock itself, so it has to be called outside.
        std::unique_lock<std::mutex> lock = store.lock();
        store.InsertCreation(stranger);
        store.InsertCreation(hidden);
    }
    const AccessClaims ann = SignedUp(42, "p-ann");
    std::unique_ptr<WireTestClient> annLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, ann);
    WireValue::Array friends;
    // The friends are those named in the request, by profile id and not by actor id; nothing here
    // stores a friendship.
    friends.push_back(WireValue::Text("p-owner"));
    const WireObject page = Page(*annLobby, "browser_worlds_friends_latest", std::move(friends));
    ASSERT_EQ(page.getArray("c").size(), 1u) << "the friend's public world alone";
    EXPECT_EQ(page.getArray("c")[0].asObject().getInt("r"), castle);
    EXPECT_TRUE(Page(*annLobby, "browser_worlds_friends_latest").getArray("c").empty()) << "no friends, no rows";
}

TEST_F(WorldRoomsTest, AShopsRowAnswersTheCataloguesItemsOnSale) {
    // The shop orders run against the keys: sorting by key would put body_a first, and body_c,
    // with the lowest order, would lead the row if items not for sale were kept.
    ASSERT_TRUE(prices.LoadBundle(
        CatalogueBundleOf({{"carBodies", ParseJson(R"({"a": {"Id": "body_a", "Purchasable": true, "ShopOrder": 2},
                                     "b": {"Id": "body_b", "Purchasable": true, "ShopOrder": 1},
                                     "c": {"Id": "body_c", "Purchasable": false, "ShopOrder": 0}})")
                                             .value()}})));
    const AccessClaims ann = SignedUp(42, "p-ann");
    std::unique_ptr<WireTestClient> annLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, ann);
    const WireObject page = Page(*annLobby, "browser_chassis_all_latest");
    const WireValue::Array& entries = page.getArray("c");
    ASSERT_EQ(entries.size(), 2u) << "what is not for sale is left out";
    EXPECT_EQ(entries[0].asObject().getText("i"), "body_b") << "by shop order";
    EXPECT_EQ(entries[1].asObject().getText("i"), "body_a");
    EXPECT_FALSE(page.getBool("h"));
}

}  // namespace
}  // namespace tl::backend::test
