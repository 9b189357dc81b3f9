/*
 * Drives the lobby's "gbq" and "hj" commands over real loopback connections and checks which room
 * or world each answer names. Both request helpers read on until the command's own reply or a
 * "rec" arrives, so an answer is a variant of result or error code. The first test moves from an
 * empty store to a public world and then to a room with a player in it, and its order matters
 * because each stage builds on the same server and store. The second makes one player replace a
 * reservation many times, then logs in to the game zone to see which room is still held.
 */
#include <variant>

#include "RoomsFixture.h"

namespace tl::backend::test {
namespace {

struct QuickPlayTest : RoomsFixture {
    static constexpr int32_t BATTLE_MODE = 0;

    /// The reply of "gbq" from a lobby connection, or the code of its error return.
    static std::variant<WireObject, int32_t> QuickPlay(WireTestClient& lobby, int32_t gameMode, bool isPrivate) {
        WireObject params;
        params.putInt("g", gameMode);
        params.putBool("p", isPrivate);
        params.putBool("fn", true);
        lobby.SendExtension("gbq", params);
        // Other pushes may come before the answer and are passed over. When nothing more arrives,
        // the -2 below looks like an error code to the caller, but the test has already been
        // marked as failed.
        while (std::optional<WireMessage> message = lobby.Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command == "gbq") {
                return message->body.getObject("p");
            }
            if (command == "rec") {
                return message->body.getObject("p").getInt("cd");
            }
        }
        ADD_FAILURE() << "no answer to the quick play";
        return -2;
    }

    /// The uuid of the room that "hj" reserved, or the code of its error return.
    static std::variant<std::string, int32_t> Host(WireTestClient& lobby, int32_t levelId,
                                                   const std::string& uuid = "") {
        WireObject params;
        params.putInt("a", levelId);
        params.putInt("b", ROOM_GAME_MODE);
        // Without a uuid the request sends 1 here and leaves "d" out, which finds or opens a room
        // of the level; with one it sends 0 and asks for exactly that room.
        params.putInt("c", uuid.empty() ? 1 : 0);
        params.putBool("p", false);
        if (!uuid.empty()) {
            params.putText("d", uuid);
        }
        lobby.SendExtension("hj", params);
        while (std::optional<WireMessage> message = lobby.Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command == "hj") {
                return message->body.getObject("p").getText("uuid");
            }
            if (command == "rec") {
                return message->body.getObject("p").getInt("cd");
            }
        }
        ADD_FAILURE() << "no answer to the room host";
        return -2;
    }

    // Saves through the lobby service directly rather than over a connection, and returns the new
    // world's id. Without a reply it returns 0 and the test goes on, marked as failed.
    int32_t PublicWorld(const AccessClaims& owner, const std::string& name) {
        WireObject save;
        save.putInt("t", 0);
        save.putText("n", name);
        save.putBool("pb", true);
        LobbyOutcome outcome = lobby->Handle(owner, "sis", save);
        EXPECT_TRUE(outcome.reply.has_value());
        return outcome.reply ? outcome.reply->getInt("y") : 0;
    }
};

TEST_F(QuickPlayTest, AnOpenRoomOfTheModeIsJoinedElseTheFeaturedWorldOpensANewOne) {
    const AccessClaims cleo = SignedUp(9, "p-cleo");
    std::unique_ptr<WireTestClient> cleoLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, cleo);
    auto nothing = QuickPlay(*cleoLobby, ROOM_GAME_MODE, false);
    ASSERT_TRUE(std::holds_alternative<int32_t>(nothing)) << "no room and no public world";
    EXPECT_EQ(std::get<int32_t>(nothing), MultiplayerWorld::ERROR_GAME_NOT_FOUND);

    // This is the only public world in the store, so the fallback answers below can name no other.
    const int32_t world = PublicWorld(cleo, "Sunny Hills");
    auto fresh = QuickPlay(*cleoLobby, ROOM_GAME_MODE, false);
    ASSERT_TRUE(std::holds_alternative<WireObject>(fresh));
    EXPECT_EQ(std::get<WireObject>(fresh).getInt("lid"), world);
    EXPECT_FALSE(std::get<WireObject>(fresh).containsKey("uuid")) << "no room is open yet";
    EXPECT_EQ(std::get<WireObject>(fresh).getText("host"), "127.0.0.1");

    auto mine = QuickPlay(*cleoLobby, MultiplayerWorld::MINING_GAME_MODE, false);
    ASSERT_TRUE(std::holds_alternative<WireObject>(mine));
    EXPECT_EQ(std::get<WireObject>(mine).getInt("lid"), MultiplayerWorld::MINE_LEVEL_ID) << "the mine is no world";

    Player ann = Entered(7, "p-ann");
    struct Case {
        int32_t gameMode;
        bool isPrivate;
        bool joinsAnnsRoom;
    };
    // Ann entered with the fixture's level 5 and mode 3. The first case therefore expects "lid" 5
    // with a uuid, and the other two expect the saved world's id without one.
    const Case cases[] = {
        {ROOM_GAME_MODE, false, true},
        {ROOM_GAME_MODE, true, false},  // a private game never joins others
        {BATTLE_MODE, false, false},    // Ann's room is of another mode
    };
    for (const Case& c : cases) {
        auto answer = QuickPlay(*cleoLobby, c.gameMode, c.isPrivate);
        ASSERT_TRUE(std::holds_alternative<WireObject>(answer)) << c.gameMode << c.isPrivate;
        const WireObject& reply = std::get<WireObject>(answer);
        EXPECT_EQ(reply.containsKey("uuid"), c.joinsAnnsRoom) << c.gameMode << c.isPrivate;
        EXPECT_EQ(reply.getInt("lid"), c.joinsAnnsRoom ? ROOM_LEVEL : world) << c.gameMode << c.isPrivate;
    }
}

TEST_F(QuickPlayTest, ARoomAskedForAgainAndAgainKeepsOnlyTheLastOneThatNobodyEntered) {
    constexpr int32_t ASKED = 50;
    constexpr int32_t FIRST_LEVEL = 100;
    const AccessClaims cleo = SignedUp(9, "p-cleo");
    std::unique_ptr<WireTestClient> cleoLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, cleo);
    std::vector<std::string> asked;
    // The levels run from 100 to 149 without repeating, because a level that already has an open
    // room is answered with that room, as the end of this test shows.
    for (int32_t level = FIRST_LEVEL; level < FIRST_LEVEL + ASKED; ++level) {
        auto room = Host(*cleoLobby, level);
        ASSERT_TRUE(std::holds_alternative<std::string>(room));
        asked.push_back(std::get<std::string>(room));
    }
    // Rooms 0 to 48 are asked for by uuid and must be gone; the last, 49, is left out because it
    // should still stand. These refused requests must not cost Cleo her reservation of it either,
    // which the login below proves.
    for (int32_t index = 0; index + 1 < ASKED; ++index) {
        auto gone = Host(*cleoLobby, FIRST_LEVEL + index, asked[static_cast<size_t>(index)]);
        ASSERT_TRUE(std::holds_alternative<int32_t>(gone)) << "room " << index << " still stands";
        EXPECT_EQ(std::get<int32_t>(gone), MultiplayerWorld::ERROR_GAME_NOT_FOUND);
    }
    // The client names no room here: logging in to the game zone is enough for the server to join
    // it to the reserved one, whose name is the uuid that "hj" returned.
    std::unique_ptr<WireTestClient> cleoRoom = LoggedIn(MultiplayerWorld::GAME_ZONE, cleo);
    std::optional<WireMessage> joined = cleoRoom->Expect(WireMessageKind::RoomJoin);
    ASSERT_TRUE(joined) << "the last reservation holds";
    EXPECT_EQ(joined->body.getText("n"), asked.back());

    // A room that another player's reservation names stays when one who found it asks for another.
    const AccessClaims dana = SignedUp(10, "p-dana");
    std::unique_ptr<WireTestClient> danaLobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, dana);
    // Level 99 lies outside the range used above, so this request opens a room of its own.
    auto danas = Host(*danaLobby, FIRST_LEVEL - 1);
    ASSERT_TRUE(std::holds_alternative<std::string>(danas));
    auto found = Host(*cleoLobby, FIRST_LEVEL - 1);
    ASSERT_TRUE(std::holds_alternative<std::string>(found));
    EXPECT_EQ(std::get<std::string>(found), std::get<std::string>(danas)) << "the open room of that world";
    // Asking for level 98 moves Cleo's reservation away from the shared room. Nobody has entered
    // that room, so Dana's reservation alone has to keep it open until she logs in.
    ASSERT_TRUE(std::holds_alternative<std::string>(Host(*cleoLobby, FIRST_LEVEL - 2)));
    std::unique_ptr<WireTestClient> danaRoom = LoggedIn(MultiplayerWorld::GAME_ZONE, dana);
    joined = danaRoom->Expect(WireMessageKind::RoomJoin);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->body.getText("n"), std::get<std::string>(danas));
}

}  // namespace
}  // namespace tl::backend::test
