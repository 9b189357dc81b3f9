/*
 * Runs a real MultiplayerServer for each test and talks to it through WireTestClient connections,
 * checking replies, broadcasts and closed sockets. A player first logs in to the lobby zone and
 * sends "hj", which leaves a reservation; only then does the login to the game zone succeed and
 * bring a RoomJoin, after which "ir" enters the room. The fixture's helpers walk that path, and
 * the tests branch off it with bad tokens, bad frames, silence or a second login. Server and tests
 * share one clock, which moves only when a test sets it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "WireTestClient.h"
#include "backend/core/AccessTokens.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "backend/multiplayer/MultiplayerWorld.h"

namespace tl::backend {
namespace {

using test::WireTestClient;

// A fixed start makes token expiry and idle time depend on the test's own steps and not on how
// fast the machine runs.
constexpr int64_t START_MS = 1'700'000'000'000;
constexpr int64_t HOUR_MS = 3'600'000;

/// A multiplayer server on a free loopback port, with a key of its own and a clock that the test moves.
struct MultiplayerServerFixture : ::testing::Test {
    // The process id keeps test programs that run side by side apart, and the serial does the same
    // for the fixtures inside one process, since gtest builds a new fixture for each test. Process
    // 4210 would use "tl-mp-4210-1", then "tl-mp-4210-2".
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                    ("tl-mp-" + std::to_string(::getpid()) + "-" + std::to_string(++sSerial));
    // Declared before the server, so it is destroyed after it: the server is built with these
    // tokens and must not outlive them.
    AccessTokens tokens;
    // Atomic because a test writes the time while the running server may read it.
    std::shared_ptr<std::atomic<int64_t>> now = std::make_shared<std::atomic<int64_t>>(START_MS);
    std::unique_ptr<MultiplayerServer> server;
    static inline int sSerial = 0;

    void SetUp() override {
        std::filesystem::create_directories(dataDir);
        std::string error;
        ASSERT_TRUE(tokens.Open(dataDir, error)) << error;
        MultiplayerSettings settings;
        // The limit is 65536 bytes. BadFramesCloseThatOneConnectionOnly builds a larger frame, so
        // raising this value means raising the size there too.
        settings.limits.maxFrameBytes = 64 * 1024;
        // The lambda captures this copy of the shared pointer and not the fixture, so the clock
        // lives as long as the server's function does.
        auto clock = now;
        server = std::make_unique<MultiplayerServer>(settings, tokens, [clock] { return clock->load(); });
        ASSERT_TRUE(server->Open(error)) << error;
        server->Start();
    }

    void TearDown() override {
        server->Stop();
        std::filesystem::remove_all(dataDir);
    }

    // Counts the expiry from the test's clock, the same one the server reads. A negative validMs
    // gives a token that has already run out: -1 at START_MS expires at 1699999999999.
    std::string TokenFor(const std::string& profileId, int32_t actorId, int64_t validMs = HOUR_MS) {
        AccessClaims claims;
        claims.profileId = profileId;
        claims.actorId = actorId;
        claims.expiresAtMs = *now + validMs;
        return tokens.Issue(claims);
    }

    // Takes the profile id and the token separately and does not check that they match, so a test
    // can present one player's token under another's id.
    static WireObject LoginBody(const std::string& zone, const std::string& profileId, const std::string& token) {
        WireObject loginObject;
        loginObject.putText("pid", profileId);
        loginObject.putText("sre", "de");
        loginObject.putText("ntk", token);
        loginObject.putInt("actorid", 999999);  // claimed by the client, never believed
        WireObject body;
        body.putText("z", zone);
        body.putText("un", profileId + "_de-DE_persistent");
        body.putText("pw", "");
        body.putObject("p", loginObject);
        return body;
    }

    std::unique_ptr<WireTestClient> LoggedIn(const std::string& zone, const std::string& profileId, int32_t actorId) {
        auto client = std::make_unique<WireTestClient>(server->port());
        client->Send(WireMessageKind::Login, LoginBody(zone, profileId, TokenFor(profileId, actorId)));
        // Next() takes the first message that arrives, so the answer to the login has to be the
        // LoginOk itself. The check is an EXPECT because gtest's ASSERT macros work only in
        // functions that return void; the client is returned even when the check fails.
        std::optional<WireMessage> reply = client->Next();
        EXPECT_TRUE(reply && reply->kind == WireMessageKind::LoginOk) << profileId;
        return client;
    }

    /// A player in a room of the game zone: the lobby's "hj", then the room login and "ir".
    std::unique_ptr<WireTestClient> InRoom(const std::string& profileId, int32_t actorId,
                                           std::unique_ptr<WireTestClient>& lobby) {
        // Handed back through the parameter so that the caller keeps the lobby connection open
        // beside the game connection and can send another "hj" on it later.
        lobby = LoggedIn(MultiplayerWorld::LOBBY_ZONE, profileId, actorId);
        WireObject hj;
        hj.putInt("a", 5);
        hj.putInt("b", 3);
        hj.putInt("c", 1);
        hj.putBool("p", false);
        hj.putNull("e");
        hj.putNull("d");
        lobby->SendExtension("hj", hj);
        // Waiting for the answer makes sure that the reservation exists before the game login asks
        // for it.
        std::optional<WireMessage> host = lobby->Expect(WireMessageKind::Extension, "hj");
        EXPECT_TRUE(host.has_value());
        auto game = LoggedIn(MultiplayerWorld::GAME_ZONE, profileId, actorId);
        EXPECT_TRUE(game->Expect(WireMessageKind::RoomJoin).has_value());
        WireObject ir;
        ir.putInt("vid", 12);
        // Packs two numbers into one int, 1010 in the low 16 bits and 1030 in the high ones, which
        // gives 67503090.
        ir.putInt("pxz", 1010 | (1030 << 16));
        game->SendExtension("ir", ir, 1);
        EXPECT_TRUE(game->Expect(WireMessageKind::Extension, "ir").has_value());
        return game;
    }
};

TEST_F(MultiplayerServerFixture, ALobbyLoginGetsTheServerClockFromJv) {
    auto client = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-ann", 7);
    *now = START_MS + 1234;
    // The clock moved after the login, so a time remembered from the login would give START_MS and
    // fail below.
    client->SendExtension("jv", WireObject());
    std::optional<WireMessage> reply = client->Expect(WireMessageKind::Extension, "jv");
    ASSERT_TRUE(reply);
    // The type is checked as well as the value, because a time of this size does not fit in a
    // 32-bit int.
    EXPECT_EQ(reply->body.getObject("p").get("t").type(), WireType::Long);
    EXPECT_EQ(reply->body.getObject("p").getLong("t"), START_MS + 1234);
}

TEST_F(MultiplayerServerFixture, ForgedExpiredAndBorrowedTokensAreRefused) {
    std::string forged = TokenFor("p-ann", 7);
    // Chooses a letter that differs from the present one, so the token changes even if it already
    // ends in 'A'.
    forged.back() = forged.back() == 'A' ? 'B' : 'A';
    AccessTokens otherKey;
    std::string error;
    // Lies inside dataDir, so TearDown removes it too. Opening a second AccessTokens here gives it
    // a key that the server does not share.
    const std::filesystem::path otherDir = dataDir / "other";
    std::filesystem::create_directories(otherDir);
    ASSERT_TRUE(otherKey.Open(otherDir, error));
    AccessClaims claims;
    claims.profileId = "p-ann";
    claims.expiresAtMs = *now + HOUR_MS;
    struct Case {
        const char* name;
        std::string profileId;
        std::string token;
    };
    // The row for p-bob carries a token that is genuine and still valid, but issued to p-ann.
    // Checking only the signature and the expiry would let it in; the server must also compare the
    // profile id.
    const Case cases[] = {
        {"forged signature", "p-ann", forged},
        {"another backend's key", "p-ann", otherKey.Issue(claims)},
        {"expired", "p-ann", TokenFor("p-ann", 7, -1)},
        {"someone else's token", "p-bob", TokenFor("p-ann", 7)},
        {"no token", "p-ann", ""},
        {"garbage", "p-ann", "v1.%%%.###"},
    };
    for (const Case& bad : cases) {
        // A new connection for each row, since the row ends with the server closing it.
        WireTestClient client(server->port());
        client.Send(WireMessageKind::Login, LoginBody(MultiplayerWorld::LOBBY_ZONE, bad.profileId, bad.token));
        std::optional<WireMessage> reply = client.Next();
        ASSERT_TRUE(reply) << bad.name;
        EXPECT_EQ(reply->kind, WireMessageKind::LoginError) << bad.name;
        client.SendExtension("jv", WireObject());
        EXPECT_TRUE(client.ClosedWithin(2000)) << bad.name << ": a request without a login closes the connection";
    }
}

TEST_F(MultiplayerServerFixture, AGameLoginNeedsTheReservationThatTheLobbyLeft) {
    // The stranger's token is valid and only the lobby step is left out. The error code below
    // therefore has to name the missing reservation and not a bad token.
    WireTestClient stranger(server->port());
    stranger.Send(WireMessageKind::Login, LoginBody(MultiplayerWorld::GAME_ZONE, "p-eve", TokenFor("p-eve", 3)));
    std::optional<WireMessage> refused = stranger.Next();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, WireMessageKind::LoginError);
    EXPECT_EQ(refused->body.getInt("cd"), MultiplayerWorld::ERROR_NO_RESERVATION);

    std::unique_ptr<WireTestClient> lobby;
    auto game = InRoom("p-ann", 7, lobby);
    EXPECT_TRUE(game);
}

TEST_F(MultiplayerServerFixture, PlayersSeeEachOtherArriveMoveChatAndLeave) {
    std::unique_ptr<WireTestClient> annLobby;
    std::unique_ptr<WireTestClient> bobLobby;
    auto ann = InRoom("p-ann", 7, annLobby);
    std::optional<WireMessage> annSnapshot = ann->Expect(WireMessageKind::Extension, "ouib", 200);
    // Ann is already in the room when Bob enters, so she is the one who gets his arrival as "ej".
    auto bob = InRoom("p-bob", 8, bobLobby);

    std::optional<WireMessage> arrived = ann->Expect(WireMessageKind::Extension, "ej");
    ASSERT_TRUE(arrived);
    const WireObject& player = arrived->body.getObject("p").getArray("users").at(0).asObject();
    EXPECT_EQ(player.getText("pid"), "p-bob");
    EXPECT_EQ(player.getInt("aid"), 8) << "the actor id comes from the token, not from the login object";
    // This is the "vid" that InRoom sent in Bob's "ir", passed on to Ann.
    EXPECT_EQ(player.getInt("vid"), 12);

    WireObject position;
    position.putInt("pxz", 1234);
    position.putInt("dxz", 5678);
    position.putInt("pdy", 9);
    position.putInt("sp", 3);
    bob->SendExtension("es", position, 1);
    std::optional<WireMessage> moved = ann->Expect(WireMessageKind::Extension, "es");
    ASSERT_TRUE(moved);
    // Bob sent single numbers, but the broadcast holds arrays that run in parallel: entry 0 of "u"
    // names the player whose position is entry 0 of "pxz". The name is the room "id" announced in
    // "ej".
    EXPECT_EQ(moved->body.getObject("p").getArray("pxz").at(0).asInt(), 1234);
    EXPECT_EQ(moved->body.getObject("p").getArray("u").at(0).asInt(), player.getInt("id"));

    WireObject chat;
    chat.putText("txt", "hello");
    chat.putText("ct", "VMR_ChatChatroom");
    bob->SendExtension("sch2", chat, 1);
    std::optional<WireMessage> heard = ann->Expect(WireMessageKind::Extension, "rch");
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->body.getObject("p").getText("txt"), "hello");
    EXPECT_TRUE(bob->Expect(WireMessageKind::Extension, "rch").has_value()) << "a chat line goes back to its sender";

    // Drops only the game connection. Bob's lobby connection stays open, so the messages below
    // must come from the end of the room connection alone.
    bob.reset();
    std::optional<WireMessage> left = ann->Expect(WireMessageKind::Extension, "dn");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->body.getObject("p").getInt("id"), player.getInt("id"));
    // The departure is told twice, as the "dn" extension and then as UserExitRoom, with the same
    // id under the keys "id" and "u".
    std::optional<WireMessage> exit = ann->Expect(WireMessageKind::UserExitRoom);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->body.getInt("u"), player.getInt("id"));
}

TEST_F(MultiplayerServerFixture, ARequestThatIsNotServedGetsTheErrorReturn) {
    auto client = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-ann", 7);
    client->SendExtension("gud", WireObject());
    std::optional<WireMessage> error = client->Expect(WireMessageKind::Extension, "rec");
    // The refusal repeats the command in "cmd", so a client can tell which request failed. The
    // connection survives it, as the next request on the same client shows.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->body.getObject("p").getText("cmd"), "gud");
    EXPECT_EQ(error->body.getObject("p").getInt("cd"), MultiplayerWorld::ERROR_NOT_SERVED);
    WireObject hj;
    // Here "d" names a room, where InRoom sends null and is given one. An unknown name must end in
    // an error and not in a new room.
    hj.putText("d", "no-such-room");
    hj.putInt("c", 0);
    client->SendExtension("hj", hj);
    error = client->Expect(WireMessageKind::Extension, "rec");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->body.getObject("p").getInt("cd"), MultiplayerWorld::ERROR_GAME_NOT_FOUND);
}

// Builds the nesting from the inside out, each pass wrapping the last result in one more "o".
// Depth 2 gives {"o":{"o":{}}}, which then goes under "p" of the envelope. The command is "jv",
// which the lobby does serve, so the depth is what gets the frame refused.
Bytes DeeplyNestedFrame(int depth) {
    WireObject inner;
    for (int i = 0; i < depth; ++i) {
        WireObject outer;
        outer.putObject("o", inner);
        inner = outer;
    }
    WireObject envelope;
    envelope.putText("c", "jv");
    envelope.putObject("p", inner);
    return EncodeWireFrame(WireMessageKind::Extension, envelope);
}

TEST_F(MultiplayerServerFixture, BadFramesCloseThatOneConnectionOnly) {
    auto bystander = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-ann", 7);
    WireObject big;
    // 70 * 1024 is 71680 characters, above the fixture's frame limit of 65536 before the envelope
    // is even counted.
    big.putText("t", std::string(70 * 1024, 'x'));
    const Bytes oversized = EncodeWireFrame(WireMessageKind::Extension, big);
    const Bytes random = {0, 0, 0, 9, 7, 1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes cases[] = {oversized, DeeplyNestedFrame(WireLimits::DEFAULT_MAX_DEPTH + 2), random};
    for (const Bytes& bad : cases) {
        // Logs in anew each time, because the frame before has cost the last victim its
        // connection.
        auto victim = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-bob", 8);
        victim->SendRaw(bad);
        EXPECT_TRUE(victim->ClosedWithin(2000));
    }
    // Ann logged in before the bad frames were sent, so an answer now shows that her session
    // outlived all three.
    bystander->SendExtension("jv", WireObject());
    EXPECT_TRUE(bystander->Expect(WireMessageKind::Extension, "jv").has_value());
}

TEST_F(MultiplayerServerFixture, ASilentConnectionIsClosedAsIdle) {
    auto client = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-ann", 7);
    *now = START_MS + MultiplayerWorld::SILENCE_LIMIT_MS + 1;
    // One millisecond past the limit on the test's clock is enough, with no real wait of that
    // length. The client must send nothing after the jump, or it would no longer be silent.
    EXPECT_TRUE(client->ClosedWithin(3000));
    EXPECT_EQ(client->DisconnectReason(), "idle");
}

}  // namespace
}  // namespace tl::backend

namespace tl::backend {
namespace {

TEST_F(MultiplayerServerFixture, ASecondLobbyLoginOfAnAccountEndsTheFirstWithItsReason) {
    auto first = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-ann", 7);
    auto other = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-bob", 8);
    auto second = LoggedIn(MultiplayerWorld::LOBBY_ZONE, "p-ann", 7);
    // The older session is told first and closed afterwards. Mind the key "rs": it is a number in
    // "dwr" but a text in the Disconnect message.
    std::optional<WireMessage> notice = first->Expect(WireMessageKind::Extension, "dwr");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->body.getObject("p").getInt("rs"), MultiplayerWorld::DISCONNECT_MULTIPLE_LOGIN);
    std::optional<WireMessage> kick = first->Expect(WireMessageKind::Disconnect);
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->body.getText("rs"), "kick");
    EXPECT_TRUE(first->ClosedWithin(1000));

    // The second session shows that the newer login wins, and Bob's shows that the rule works per
    // account and does not reach other players.
    for (WireTestClient* alive : {second.get(), other.get()}) {
        alive->SendExtension("jv", WireObject());
        EXPECT_TRUE(alive->Expect(WireMessageKind::Extension, "jv").has_value()) << "only the older session ends";
    }
}

TEST_F(MultiplayerServerFixture, APlayerBackInARoomReplacesTheConnectionThatACutLeftBehind) {
    std::unique_ptr<WireTestClient> bobLobby;
    auto bob = InRoom("p-bob", 8, bobLobby);
    std::unique_ptr<WireTestClient> annLobby;
    auto staleAnn = InRoom("p-ann", 7, annLobby);
    std::optional<WireMessage> arrived = bob->Expect(WireMessageKind::Extension, "ej");
    ASSERT_TRUE(arrived);
    // Kept from Bob's view of the arrival, to prove later that the "dn" he receives is about the
    // old connection and not the new one.
    const int32_t staleId = arrived->body.getObject("p").getArray("users").at(0).asObject().getInt("id");

    // The old socket stays open, as after a cut that the server has not noticed; the same lobby asks again.
    WireObject hj;
    hj.putInt("a", 5);
    hj.putInt("b", 3);
    hj.putInt("c", 1);
    // The game login needs a reservation, so the lobby has to ask again before Ann can come back.
    annLobby->SendExtension("hj", hj);
    ASSERT_TRUE(annLobby->Expect(WireMessageKind::Extension, "hj").has_value());
    auto ann = LoggedIn(MultiplayerWorld::GAME_ZONE, "p-ann", 7);
    std::optional<WireMessage> joined = ann->Expect(WireMessageKind::RoomJoin);
    ASSERT_TRUE(joined);
    // The list leaves out the player who joins. A count of 2 would mean that the old Ann was still
    // in the room when the RoomJoin was written.
    EXPECT_EQ(joined->body.getArray("u").size(), 1U) << "the room holds Bob alone for the returning Ann";
    EXPECT_TRUE(staleAnn->ClosedWithin(1000));
    std::optional<WireMessage> left = bob->Expect(WireMessageKind::Extension, "dn");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->body.getObject("p").getInt("id"), staleId);

    ann->SendExtension("ir", WireObject(), 1);
    std::optional<WireMessage> snapshot = ann->Expect(WireMessageKind::Extension, "ouib");
    ASSERT_TRUE(snapshot);
    // Checks the same for the snapshot that follows "ir": a leftover entry for the old connection
    // would raise the count.
    EXPECT_EQ(snapshot->body.getObject("p").getArray("users").size(), 1U);
}

TEST_F(MultiplayerServerFixture, AReturningPlayerAloneInTheRoomKeepsIt) {
    std::unique_ptr<WireTestClient> annLobby;
    // Stays in scope to the end, so the old socket is still open when Ann returns. She is the
    // room's only player, and replacing her old connection must not take the room away with it.
    auto staleAnn = InRoom("p-ann", 7, annLobby);
    WireObject hj;
    hj.putInt("a", 5);
    hj.putInt("b", 3);
    hj.putInt("c", 1);
    annLobby->SendExtension("hj", hj);
    std::optional<WireMessage> host = annLobby->Expect(WireMessageKind::Extension, "hj");
    ASSERT_TRUE(host);
    auto ann = LoggedIn(MultiplayerWorld::GAME_ZONE, "p-ann", 7);
    std::optional<WireMessage> joined = ann->Expect(WireMessageKind::RoomJoin);
    ASSERT_TRUE(joined);
    // The "hj" answer gives the room's name as "uuid" and RoomJoin gives it as "n". Equal values
    // show that she landed in the room the lobby reserved and not in another.
    EXPECT_EQ(joined->body.getText("n"), host->body.getObject("p").getText("uuid"));
    EXPECT_TRUE(joined->body.getArray("u").empty());
    ann->SendExtension("ir", WireObject(), 1);
    // An answer to "ir" shows that the room still serves requests after the old connection was
    // replaced.
    EXPECT_TRUE(ann->Expect(WireMessageKind::Extension, "ir").has_value());
}

}  // namespace
}  // namespace tl::backend
