// Invitations from inside a game room: the presence push to the inviter's online friends, and who a private room
// then lets in; and the room that a friend's profile names.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/rooms/RoomsFixture.h"
#include "backend/social/PresenceServer.h"
#include "backend/social/SocialService.h"
#include "backend/social/SocialStore.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {
namespace {

using nlohmann::json;

// The mode sent as "b" of an "hj" and "g" of a "tpr"; an invitation and a friend's profile give it
// back as "gm".
constexpr int32_t BATTLE = 0;

/// The rooms of `RoomsFixture` beside the service platform and its presence server, which the rooms tell of
/// invitations.
class RoomInvitationTest : public RoomsFixture {
protected:
    // The order matters. The platform and its presence server are running and `socialOutlet` is
    // set before the base fixture sets up its rooms, while `lobby` can be given the platform only
    // after the base has made it.
    void SetUp() override {
        // The tokens and the social store open their files in this directory before the base SetUp
        // runs, so it has to exist already.
        std::filesystem::create_directories(dataDir);
        std::string error;
        ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
        ASSERT_TRUE(socialStore.Open(dataDir, error)) << error;
        // The lambdas hold their own copy of the handle to the clock instead of the fixture, and
        // both servers read the same time through it.
        auto clock = now;
        social = std::make_unique<SocialService>(socialStore, tokens, moderation, [clock] { return clock->load(); });
        presence =
            std::make_unique<PresenceServer>(PresenceSettings{}, tokens, *social, [clock] { return clock->load(); });
        ASSERT_TRUE(presence->Open(error)) << error;
        // The two refer to each other: the presence server takes the service when it is built, so
        // the service can learn of its outlet only afterwards.
        social->setOutlet(presence.get());
        presence->Start();
        socialOutlet = presence.get();
        RoomsFixture::SetUp();
        lobby->setSocial(social.get());
    }

    // The rooms go down first, because they still hold the presence server as their outlet and
    // could send to it while they run.
    void TearDown() override {
        RoomsFixture::TearDown();
        presence->Stop();
    }

    /// A login of the platform; its profile id.
    std::string NewLogin(const std::string& name) {
        const SocialReply made = social->CreateLogin(
            json{{"username", name}, {"region", "de"}, {"password", "sesame-42"}, {"gameId", "VMRA"}}.dump());
        // ASSERT cannot be used in a function that returns a value, so a failed login is only
        // noted here and the caller goes on with whatever id the body gave.
        EXPECT_EQ(made.status, SocialReply::STATUS_OK) << made.body;
        return json::parse(made.body).value("profileId", "");
    }

    // The claims name the profile and an expiry one hour after START_MS, but no actor. They serve
    // both for changes of friendship and for the token of a presence socket; players in rooms get
    // theirs from SignedUp.
    AccessClaims ClaimsOf(const std::string& profileId) {
        AccessClaims claims;
        claims.profileId = profileId;
        claims.expiresAtMs = START_MS + HOUR_MS;
        return claims;
    }

    // `from` is the one who acts and `to` the one it is done to. The change and the telling of it
    // are two steps: a test that waits for a relationship event on a socket relies on the Deliver
    // at the end. A failed ASSERT leaves only this helper, not the test that called it.
    void Change(const std::string& from, const std::string& change, const std::string& to) {
        const SocialReply reply = social->ChangeRelationship(ClaimsOf(from), change, json{{"profileId", to}}.dump());
        ASSERT_EQ(reply.status, SocialReply::STATUS_OK) << reply.body;
        social->Deliver(reply);
    }

    // The second call swaps the names, as it is the asked one who accepts. The tests do this
    // before Online, so these events are not waiting on a socket when a test reads its first one.
    void BeFriends(const std::string& a, const std::string& b) {
        Change(a, "request", b);
        Change(b, "accept", a);
    }

    /// A presence socket signed in as the profile, its authentication answered.
    std::unique_ptr<WireTestClient> Online(const std::string& profileId) {
        auto client = std::make_unique<WireTestClient>(presence->port());
        WireObject content;
        content.putText("username", profileId);
        content.putText("access_token", tokens.Issue(ClaimsOf(profileId)));
        content.putText("applicationId", "VMRA");
        WireObject envelope;
        envelope.putInt("t", PresenceServer::TYPE_AUTHENTICATE);
        envelope.putObject("c", content);
        client->Send(WireMessageKind::Extension, envelope);
        // Waiting for the answer makes sure that the server has dealt with the sign-in before the
        // test sends an invitation; otherwise a friend could still count as offline.
        EXPECT_TRUE(NextOfType(*client, PresenceServer::TYPE_AUTHENTICATE_ANSWER).has_value());
        return client;
    }

    // Messages of other types are read and dropped on the way, so they cannot be asked for later.
    // Nothing is returned once the client has no further message to give.
    static std::optional<WireObject> NextOfType(WireTestClient& client, int32_t type) {
        while (std::optional<WireMessage> message = client.Next()) {
            if (message->body.getInt("t") == type) {
                return message->body.getObject("c");
            }
        }
        return std::nullopt;
    }

    /// The next notification that reaches the socket, as its event object.
    static json NextEvent(WireTestClient& client) {
        std::optional<WireObject> content = NextOfType(client, PresenceServer::TYPE_NOTIFICATION);
        // When no notification came the json is null, which equals none of the event names that
        // the tests compare it with.
        return content ? json::parse(content->getText("e")) : json();
    }

    /// The player, in a room, invites these profiles. "itg" has no reply: the server's time is asked after it on
    /// the same connection, so that once it answers the invitation has been handled.
    static void Invite(Player& player, const std::vector<std::string>& profileIds) {
        WireValue::Array ids;
        for (const std::string& id : profileIds) {
            ids.push_back(WireValue::Text(id));
        }
        WireObject params;
        params.putArray("pids", std::move(ids));
        player.room->SendExtension("itg", params);
        // Both requests must go over the room's connection: an answer on the lobby's would say
        // nothing about whether the room had handled the "itg".
        player.room->SendExtension("jv", WireObject());
        EXPECT_TRUE(player.room->Expect(WireMessageKind::Extension, "jv").has_value());
    }

    /// The lobby's room-host request for a named room; the reply's room uuid, or the error code as text.
    static std::string HostNamed(Player& player, const std::string& uuid, int32_t levelId, int32_t gameMode) {
        WireObject hj;
        hj.putInt("a", levelId);
        hj.putInt("b", gameMode);
        hj.putInt("c", 0);
        hj.putBool("p", false);
        hj.putText("d", uuid);
        player.lobby->SendExtension("hj", hj);
        while (std::optional<WireMessage> message = player.lobby->Expect(WireMessageKind::Extension)) {
            const std::string& command = message->body.getText("c");
            if (command == "hj") {
                return message->body.getObject("p").getText("uuid");
            }
            // Only a "rec" about "hj" counts, so a late refusal of some other command is not taken
            // for this answer.
            if (command == "rec" && message->body.getObject("p").getText("cmd") == "hj") {
                // The code becomes a text that cannot be mistaken for a uuid, so tests compare
                // success and refusal with the same EXPECT_EQ.
                return "error " + std::to_string(message->body.getObject("p").getInt("cd"));
            }
        }
        return "no answer";
    }

    /// The lobby's "gui" about a profile, asked on the player's lobby connection.
    static WireObject ProfileOf(Player& asking, const std::string& profileId) {
        WireObject gui;
        gui.putText("pid", profileId);
        asking.lobby->SendExtension("gui", gui);
        std::optional<WireMessage> reply = asking.lobby->Expect(WireMessageKind::Extension, "gui");
        // A missing reply fails the test here, so the empty object returned after it cannot pass
        // for a profile that has no "gi".
        EXPECT_TRUE(reply.has_value());
        return reply ? reply->body.getObject("p") : WireObject();
    }

    /// A player signed up and logged in to the lobby, in no room.
    Player InTheLobby(int32_t actorId, const std::string& profileId) {
        Player player;
        player.claims = SignedUp(actorId, profileId);
        player.lobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, player.claims);
        return player;
    }

    // Members are destroyed from the last to the first: the presence server goes before the
    // service it refers to, and the service before the moderation and the store that it was given.
    SocialStore socialStore;
    const TextModeration moderation;
    std::unique_ptr<SocialService> social;
    std::unique_ptr<PresenceServer> presence;
};

TEST_F(RoomInvitationTest, OnlyTheInvitersOnlineFriendsAreToldOfTheRoom) {
    const std::string ann = NewLogin("Ann");
    const std::string bob = NewLogin("Bob");
    const std::string cat = NewLogin("Cat");
    const std::string dan = NewLogin("Dan");
    BeFriends(ann, bob);
    BeFriends(ann, cat);
    auto bobOnline = Online(bob);
    auto danOnline = Online(dan);  // online, but no friend of Ann's; Cat is a friend, but offline
    Player annInRoom = Entered(101, ann, ROOM_LEVEL, BATTLE);

    // The three names cover the cases: Bob is a friend and online, Cat a friend but offline, Dan
    // online but no friend.
    Invite(annInRoom, {bob, cat, dan});

    const json invitation = NextEvent(*bobOnline);
    EXPECT_EQ(invitation["eventName"], "vmrNotification");
    EXPECT_EQ(invitation["type"], "roomInvite");
    // The event names the inviter, not the profile it is sent to.
    EXPECT_EQ(invitation["profileId"], ann);
    EXPECT_EQ(invitation["gm"], BATTLE);
    EXPECT_EQ(invitation["lid"], ROOM_LEVEL);
    const std::string uuid = invitation.value("uid", "");
    ASSERT_FALSE(uuid.empty());
    // The room named is Ann's: Bob's room-host request for it finds it.
    Player bobPlayer = InTheLobby(102, bob);
    EXPECT_EQ(HostNamed(bobPlayer, uuid, ROOM_LEVEL, BATTLE), uuid);

    // Dan's next notification is the friend request sent after the invitation: the invitation never came.
    Change(ann, "request", dan);
    // Invite returns only once the room has handled the invitation, so one sent to Dan would stand
    // before this event on his socket and be read in its place.
    EXPECT_EQ(NextEvent(*danOnline)["eventName"], "relationshipRequestCreatedEvent");
}

TEST_F(RoomInvitationTest, AnInvitationNamesTwentyPlayersAtMost) {
    const std::string ann = NewLogin("Ann");
    const std::string bob = NewLogin("Bob");
    BeFriends(ann, bob);
    auto bobOnline = Online(bob);
    Player annInRoom = Entered(101, ann, ROOM_LEVEL, BATTLE);

    std::vector<std::string> named;
    // The unknown names fill the limit exactly, so Bob, added after them, is the first name beyond
    // it. He is an online friend and would be told if the limit did not cut him off.
    for (size_t index = 0; index < MultiplayerWorld::MAX_INVITED_AT_ONCE; ++index) {
        named.push_back("nobody" + std::to_string(index));
    }
    named.push_back(bob);
    Invite(annInRoom, named);

    // Ending the friendship gives Bob's socket an event that is sure to come. Had he been told of
    // the room, the "roomInvite" would be read first and the comparison would fail, with no need
    // to wait for silence.
    Change(ann, "unfriend", bob);
    EXPECT_EQ(NextEvent(*bobOnline)["eventName"], "relationshipDeletedEvent") << "the 21st was told";
}

TEST_F(RoomInvitationTest, TheOwnersPrivateRoomLetsInWhomTheOwnerInvitedAndNobodyElse) {
    const std::string ann = NewLogin("Ann");
    const std::string bob = NewLogin("Bob");
    const std::string cat = NewLogin("Cat");
    BeFriends(ann, bob);
    auto bobOnline = Online(bob);
    CreationRow world;
    world.group = CreationBlobs::GROUP_WORLD;
    // Ann enters as actor 101 below, which makes her this world's owner and lets her make its room
    // private.
    world.owner = 101;
    world.region = "de";
    world.name = "Castle";
    world.version = 1;
    world.createdOn = START_MS;
    world.modifiedOn = START_MS;
    const int32_t worldId = store.InsertCreation(world);
    Player annInRoom = Entered(101, ann, worldId, BATTLE);
    WireObject toggle;
    // The toggle needs the uuid of the room; the lobby gives it in answer to a room-host request
    // for the world and mode that Ann is in.
    toggle.putText("u", HostNamed(annInRoom, "", worldId, BATTLE));
    toggle.putInt("g", BATTLE);
    toggle.putBool("p", true);
    annInRoom.lobby->SendExtension("tpr", toggle);
    // The toggle is not answered when it succeeds. The "jv" follows it on the same lobby
    // connection, so its answer shows that the room is private before the invitation goes out.
    annInRoom.lobby->SendExtension("jv", WireObject());
    ASSERT_TRUE(annInRoom.lobby->Expect(WireMessageKind::Extension, "jv").has_value());

    Invite(annInRoom, {bob});
    const json invitation = NextEvent(*bobOnline);
    // "ln" is the name in the world's row, so the invited player learns which world it is without
    // asking for it.
    EXPECT_EQ(invitation["ln"], "Castle");
    const std::string uuid = invitation.value("uid", "");

    Player bobPlayer = InTheLobby(102, bob);
    EXPECT_EQ(HostNamed(bobPlayer, uuid, worldId, BATTLE), uuid);
    Player catPlayer = InTheLobby(103, cat);
    // Cat asks with the very uuid that let Bob in and is still refused: knowing the uuid is not
    // enough, the owner must have invited the player.
    EXPECT_EQ(HostNamed(catPlayer, uuid, worldId, BATTLE),
              "error " + std::to_string(MultiplayerWorld::ERROR_NOT_ALLOWED));
}

TEST_F(RoomInvitationTest, AProfileNamesTheRoomOfAFriendAndOfNobodyElse) {
    const std::string ann = NewLogin("Ann");
    const std::string bob = NewLogin("Bob");
    const std::string cat = NewLogin("Cat");
    BeFriends(ann, bob);
    CreationRow world;
    world.group = CreationBlobs::GROUP_WORLD;
    world.owner = 101;
    world.region = "de";
    world.name = "Castle";
    // The profile's "lv" is compared with this version further down.
    world.version = 3;
    world.createdOn = START_MS;
    world.modifiedOn = START_MS;
    const int32_t worldId = store.InsertCreation(world);
    Player annInRoom = Entered(101, ann, worldId, BATTLE);
    Player bobPlayer = InTheLobby(102, bob);
    // Bob and Cat ask from the lobby, in no room themselves, so what they see of Ann depends on
    // friendship and not on sharing her room.
    Player catPlayer = InTheLobby(103, cat);

    const WireObject seenByBob = ProfileOf(bobPlayer, ann);
    ASSERT_TRUE(seenByBob.containsKey("gi")) << "a friend sees the room";
    const WireObject room = seenByBob.getObject("gi");
    // Bob's own room-host request for the same world and mode must lead to the room that the
    // profile named, so the uuid is one he can use to join her.
    EXPECT_EQ(room.getText("uid"), HostNamed(bobPlayer, "", worldId, BATTLE)) << "the room Ann is in";
    EXPECT_EQ(room.getInt("gm"), BATTLE);
    EXPECT_EQ(room.getInt("lid"), worldId);
    EXPECT_EQ(room.getText("ln"), "Castle");
    EXPECT_EQ(room.getInt("lv"), 3);
    EXPECT_EQ(room.getInt("ap"), 1);

    EXPECT_FALSE(ProfileOf(catPlayer, ann).containsKey("gi")) << "a stranger does not";
    // The name is the same for a stranger and for a friend, so it is the room that is held back
    // and not the whole profile.
    EXPECT_EQ(ProfileOf(catPlayer, ann).getText("un"), ProfileOf(bobPlayer, ann).getText("un"));
    // Ann is Bob's friend, so here the missing "gi" comes from his being in no room and not from a
    // lack of friendship.
    EXPECT_FALSE(ProfileOf(annInRoom, bob).containsKey("gi")) << "Bob is in no room";
}

}  // namespace
}  // namespace tl::backend::test
