// Who enters a co-building room: only the world's owner opens one, and only the owner and the friends that the owner
// invited from inside it get in, by the room host or by quick play; everyone else is told that there is no such
// game.
#include "backend/coop/CoopRooms.h"

namespace tl::backend::test {
namespace {

constexpr int32_t NO_SUCH_WORLD = 999999;

struct CoopRoomAccessTest : RoomsFixture {
    int32_t world = 0;
    Player ann;

    void SetUp() override {
        RoomsFixture::SetUp();
        world = NewWorld(store, 101);
        ann = Entered(101, "ann", world, COOP);
    }

    /// A signed-up player's lobby connection and the answer to a room-host request for the world: the reply's room,
    /// or the code of the error return.
    struct HostAnswer {
        std::string uuid;
        int32_t errorCode = 0;
    };
    HostAnswer Host(int32_t actorId, const std::string& profileId, int32_t levelId) {
        lobbies.push_back(LoggedIn(MultiplayerWorld::LOBBY_ZONE, SignedUp(actorId, profileId)));
        WireObject hj;
        hj.putInt("a", levelId);
        hj.putInt("b", COOP);
        hj.putInt("c", 1);
        hj.putBool("p", false);
        return Answer(*lobbies.back(), "hj", hj);
    }

    HostAnswer QuickPlay(WireTestClient& lobbyConnection) {
        WireObject gbq;
        gbq.putInt("g", COOP);
        return Answer(lobbyConnection, "gbq", gbq);
    }

    static HostAnswer Answer(WireTestClient& connection, const std::string& command, const WireObject& params) {
        connection.SendExtension(command, params);
        std::optional<WireMessage> answer = connection.Expect(WireMessageKind::Extension);
        if (!answer) {
            ADD_FAILURE() << "no answer to " << command;
            return {};
        }
        const WireObject& body = answer->body.getObject("p");
        if (answer->body.getText("c") == "rec") {
            EXPECT_EQ(body.getText("cmd"), command);
            return {"", body.getInt("cd")};
        }
        return {body.getText("uuid"), 0};
    }

    std::vector<std::unique_ptr<WireTestClient>> lobbies;
};

TEST_F(CoopRoomAccessTest, AStrangerFindsNoRoomByHostOrQuickPlayUntilTheOwnerInvitesThem) {
    const HostAnswer refused = Host(102, "bob", world);
    EXPECT_EQ(refused.errorCode, MultiplayerWorld::ERROR_GAME_NOT_FOUND);
    EXPECT_EQ(QuickPlay(*lobbies.back()).errorCode, MultiplayerWorld::ERROR_GAME_NOT_FOUND);

    Invite(ann, {"bob"});
    const HostAnswer invited = Answer(*lobbies.back(), "hj", [this] {
        WireObject hj;
        hj.putInt("a", world);
        hj.putInt("b", COOP);
        return hj;
    }());
    EXPECT_EQ(invited.errorCode, 0);
    const HostAnswer quick = QuickPlay(*lobbies.back());
    EXPECT_EQ(quick.errorCode, 0);
    EXPECT_EQ(quick.uuid, invited.uuid);

    // Someone not on the list is still refused.
    EXPECT_EQ(Host(103, "cat", world).errorCode, MultiplayerWorld::ERROR_GAME_NOT_FOUND);
}

TEST_F(CoopRoomAccessTest, OnlyTheOwnerOpensARoomOfAWorld) {
    const int32_t bobsWorld = NewWorld(store, 102);
    EXPECT_EQ(Host(103, "cat", bobsWorld).errorCode, MultiplayerWorld::ERROR_GAME_NOT_FOUND);
    EXPECT_EQ(Host(104, "dan", NO_SUCH_WORLD).errorCode, MultiplayerWorld::ERROR_GAME_NOT_FOUND) << "no such world";
    EXPECT_EQ(Host(102, "bob", bobsWorld).errorCode, 0);
}

TEST_F(CoopRoomAccessTest, AnInvitationFromAGuestOrOutsideTheOwnRoomLetsNobodyIn) {
    Invite(ann, {"bob"});
    Player bob = Entered(102, "bob", world, COOP);
    // Bob, a guest, invites Cat: the invitation is not the owner's, so Cat stays out.
    bob.room->SendExtension("itg", [] {
        WireObject params;
        params.putArray("pids", {WireValue::Text("cat")});
        return params;
    }());
    const std::optional<WireObject> error = Heard(bob, "rec");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->getText("cmd"), "itg");
    EXPECT_EQ(Host(103, "cat", world).errorCode, MultiplayerWorld::ERROR_GAME_NOT_FOUND);
}

}  // namespace
}  // namespace tl::backend::test
