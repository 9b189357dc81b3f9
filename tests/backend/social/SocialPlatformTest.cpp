// The service platform of the real backend program, over its HTTP port and its presence socket.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "backend/BackendProcess.h"
#include "backend/multiplayer/WireTestClient.h"
#include "backend/social/SocialStore.h"
#include "backend/store/SqliteDatabase.h"

namespace tl::test {
namespace {

using nlohmann::json;

// Runs the real backend program on a temporary folder of the test's own and checks its answers
// over HTTP and on presence sockets. SetUp learns the address from the program's first line of
// output; SignUp then makes a login and fetches its tokens, and the Player it returns carries what
// later requests need. Online turns a Player into a signed-in socket, on which the backend tells
// of friends, messages and statuses. NextOfType drops what it skips, so a test must read
// notifications in the order in which they arrive. One test needs no program: it opens the store
// class directly on a database with an older table.
constexpr int START_TIMEOUT_MS = 10000;
constexpr int EXIT_TIMEOUT_MS = 5000;
// Shared by every login that SignUp makes, so the log and file search in the last test has one
// known text to look for.
constexpr const char* PASSWORD = "sesame-42";

// A status of 0 means that no HTTP response came at all, so a comparison with a real status code
// fails instead of the test crashing.
struct Reply {
    int status = 0;
    json body;
};

/// One player as the platform knows them after signing in.
struct Player {
    std::string name;
    std::string profileId;
    std::string accessToken;
    std::string refreshToken;
};

// Each test gets its own process and folder, so logins, daily limits and conversations of one test
// cannot reach another.
class SocialPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test runs that go on at the same time out of each
        // other's folders.
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-social-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an earlier run under the same name
        // are cleared before the program opens its data there.
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "content");
        // Port 0 lets the system pick a free port. The real one is therefore known only from the
        // line that the program prints, which has to be read before a client can be made.
        mBackend = std::make_unique<BackendProcess>(std::vector<std::string>{"--data-dir", (mRoot / "state").string(),
                                                                             "--content", (mRoot / "content").string(),
                                                                             "--port", "0"},
                                                    mRoot / "backend.log");
        const std::string prefix = "listening on ";
        std::optional<std::string> line = mBackend->ReadLine(START_TIMEOUT_MS);
        ASSERT_TRUE(line && line->starts_with(prefix));
        mAddress = line->substr(prefix.size());
        mHttp = std::make_unique<httplib::Client>(mAddress);
    }

    void TearDown() override {
        // The client goes first, then the process, and the folder last, because the process has
        // its data directory and its log in it. After a failed SetUp the pointers may be null,
        // which reset accepts.
        mHttp.reset();
        mBackend.reset();
        std::filesystem::remove_all(mRoot);
    }

    // An empty token gives no Authorization header at all rather than an empty bearer, which is
    // how the tests make a request without a token.
    static httplib::Headers Bearer(const std::string& token) {
        return token.empty() ? httplib::Headers{} : httplib::Headers{{"Authorization", "Bearer " + token}};
    }

    // The last argument of parse turns its exceptions off: a body that is not JSON becomes a
    // discarded value, and the status can still be checked.
    static Reply ToReply(const httplib::Result& result) {
        if (!result) {
            return {};
        }
        return {result->status, json::parse(result->body, nullptr, false)};
    }

    // Paths are given without the common "/halvane/" prefix. Without a token the request goes out
    // unauthenticated, as creating a login and asking for a password reset do.
    Reply Post(const std::string& path, const json& body, const std::string& token = "") {
        return ToReply(mHttp->Post("/halvane/" + path, Bearer(token), body.dump(), "application/json"));
    }

    Reply Put(const std::string& path, const json& body, const std::string& token) {
        return ToReply(mHttp->Put("/halvane/" + path, Bearer(token), body.dump(), "application/json"));
    }

    Reply Get(const std::string& path, const std::string& token) {
        return ToReply(mHttp->Get("/halvane/" + path, Bearer(token)));
    }

    // Sends the fields URL-encoded instead of as JSON, and without a bearer token; the token
    // endpoint is asked this way.
    Reply Form(const std::string& path, const httplib::Params& fields) {
        return ToReply(mHttp->Post("/halvane/" + path, fields));
    }

    // Two requests are needed: creating the login gives the profile id, and a password grant then
    // gives the access and refresh tokens. The checks are EXPECT because ASSERT cannot be used in
    // a function that returns a value; a field missing from the reply is left as empty text.
    Player SignUp(const std::string& name) {
        const Reply created = Post("loginidentity/v2/logins/create",
                                   {{"username", name}, {"region", "de"}, {"password", PASSWORD}, {"gameId", "VMRA"}});
        EXPECT_EQ(created.status, 200) << created.body.dump();
        const Reply tokens = Form("loginidentity/connect/token",
                                  {{"grant_type", "password"}, {"username", name}, {"password", PASSWORD}});
        EXPECT_EQ(tokens.status, 200) << tokens.body.dump();
        return {name, created.body.value("profileId", ""), tokens.body.value("access_token", ""),
                tokens.body.value("refresh_token", "")};
    }

    uint16_t PresencePort() {
        const std::string address = mHttp->Get("/halvane/presence/getServer")->body;
        return static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
    }

    /// A presence socket signed in as the player; it has read the answer to its authentication.
    std::unique_ptr<WireTestClient> Online(const Player& player) {
        auto client = std::make_unique<WireTestClient>(PresencePort());
        // Reading the answer here has a second use: once Online returns, the backend has accepted
        // the sign-in, so what a test does next can already be notified to this socket.
        Authenticate(*client, player.profileId, player.accessToken);
        std::optional<WireObject> answer = NextOfType(*client, 11);
        EXPECT_TRUE(answer && answer->getBool("success"));
        return client;
    }

    // Only sends the request and leaves the answer unread, so a test with a forged token can look
    // at the refusal itself. The envelope carries the message type in "t" and its content in "c";
    // type 10 is answered by type 11.
    static void Authenticate(WireTestClient& client, const std::string& profileId, const std::string& token) {
        WireObject content;
        content.putText("username", profileId);
        content.putText("access_token", token);
        content.putText("applicationId", "VMRA");
        WireObject envelope;
        envelope.putInt("t", 10);
        envelope.putObject("c", content);
        client.Send(WireMessageKind::Extension, envelope);
    }

    // Messages of other types are consumed and lost on the way. Waiting for a status (21)
    // therefore discards an event (20) that came before it, and the other way round. The result is
    // empty once the client has no further message to give.
    static std::optional<WireObject> NextOfType(WireTestClient& client, int32_t type) {
        while (std::optional<WireMessage> message = client.Next()) {
            if (message->body.getInt("t") == type) {
                return message->body.getObject("c");
            }
        }
        return std::nullopt;
    }

    /// The next notification's event object.
    static json NextEvent(WireTestClient& client) {
        // The event travels as JSON text inside the wire object's "e", so it is parsed a second
        // time. If none arrives the result is a null value, whose fields compare unequal to the
        // expected text, and the test fails without a crash.
        std::optional<WireObject> content = NextOfType(client, 20);
        return content ? json::parse(content->getText("e")) : json();
    }

    // Joins the bytes of every regular file below the folder into one string for searching. Binary
    // mode keeps database files as they are; the order of the files is not defined and does not
    // matter for a search.
    std::string ReadEverything(const std::filesystem::path& folder) {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                std::stringstream text;
                text << file.rdbuf();
                all += text.str();
            }
        }
        return all;
    }

    // Holds "content", "state" and "backend.log"; tests reach into the last two to change the
    // store or to search for secrets.
    std::filesystem::path mRoot;
    std::unique_ptr<BackendProcess> mBackend;
    std::string mAddress;
    std::unique_ptr<httplib::Client> mHttp;
};

TEST_F(SocialPlatformTest, ALoginIsMadeOnceSignsInWithItsPasswordAndRefreshesItsToken) {
    const Player ann = SignUp("Ann");
    EXPECT_FALSE(ann.accessToken.empty());

    // The same name as before but for its case: "ann" against "Ann" must count as a duplicate and
    // give 409, not a second login.
    const json again = {{"username", "ann"}, {"region", "de"}, {"password", PASSWORD}};
    EXPECT_EQ(Post("loginidentity/v2/logins/create", again).status, 409) << "the name is taken in any case";
    const Reply rude =
        Post("loginidentity/v2/logins/create", {{"username", "shit head"}, {"region", "de"}, {"password", PASSWORD}});
    EXPECT_EQ(rude.status, 400);
    EXPECT_EQ(rude.body["error"], "USERNAME_INVALID");

    // The name exists and only the password is wrong. The reply is the OAuth error invalid_grant
    // with status 400, not 401.
    const Reply wrong = Form("loginidentity/connect/token",
                             {{"grant_type", "password"}, {"username", "Ann"}, {"password", "nope-nope"}});
    EXPECT_EQ(wrong.status, 400);
    EXPECT_EQ(wrong.body["error"], "invalid_grant");

    const Reply refreshed =
        Form("loginidentity/connect/token", {{"grant_type", "refresh_token"}, {"refresh_token", ann.refreshToken}});
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(refreshed.body["expires_in"], 3600);
    // Using the new access token shows that it is valid and still belongs to Ann, which the status
    // of the refresh alone would not.
    EXPECT_EQ(Get("profileidentity/v1/profiles/me", refreshed.body["access_token"]).body["name"], "Ann");
    EXPECT_EQ(
        Form("loginidentity/connect/token", {{"grant_type", "refresh_token"}, {"refresh_token", "made-up"}}).status,
        400);
}

TEST_F(SocialPlatformTest, AVipTierSetInTheDataFolderIsReadIntoTheNextTokenAndShownToOthers) {
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    EXPECT_FALSE(Get("profileidentity/v1/profiles/me", ann.accessToken).body.contains("membership"));
    {
        // Nothing in the platform grants a membership: a test writes it into the data folder's social store.
        std::string error;
        // A second connection to the database file that the running backend uses. The enclosing
        // block destroys it before the backend is asked again.
        backend::SqliteDatabase store;
        ASSERT_TRUE(store.Open(mRoot / "state" / backend::SocialStore::FILE_NAME, error)) << error;
        store.Prepare("UPDATE logins SET vip_tier = 'gold' WHERE name = 'Ann'").run();
    }
    // Ann signs in anew because the tier is read when a token is made; the token from SignUp dates
    // from before the change.
    const Reply signedIn =
        Form("loginidentity/connect/token", {{"grant_type", "password"}, {"username", "Ann"}, {"password", PASSWORD}});
    ASSERT_EQ(signedIn.status, 200);
    const std::string token = signedIn.body.value("access_token", "");
    const nlohmann::json membership = Get("profileidentity/v1/profiles/me", token).body["membership"];
    EXPECT_EQ(membership["currentTier"], "gold");
    // The game takes a membership with no time left for none: a held one, which never ends, has time left.
    EXPECT_GT(membership["lastTierSecondsLeft"].get<int64_t>(), 0);
    // Bob asks with his own token about Ann's profile, so the tier has to come from what is stored
    // for her and not from the token of the one asking.
    const nlohmann::json seen = Get("profileidentity/v1/memberships?profileId=" + ann.profileId, bob.accessToken).body;
    EXPECT_EQ(seen["currentTier"], "gold") << "others see the tier too";
    EXPECT_GT(seen["lastTierSecondsLeft"].get<int64_t>(), 0);
    // A player without a tier still gets a complete answer here, with a null tier and 0 seconds,
    // whereas the player's own profile leaves the membership out altogether.
    const nlohmann::json none = Get("profileidentity/v1/memberships?profileId=" + bob.profileId, token).body;
    EXPECT_TRUE(none["currentTier"].is_null());
    EXPECT_EQ(none["lastTierSecondsLeft"], 0);
}

// A plain TEST without the fixture: the upgrade happens in SocialStore::Open, so no backend
// process is needed.
TEST(SocialStoreTest, AStoreMadeBeforeVipTiersKeepsItsLoginsAndGainsTheLaterColumns) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tl-social-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        std::string error;
        backend::SqliteDatabase old;
        ASSERT_TRUE(old.Open(folder / backend::SocialStore::FILE_NAME, error)) << error;
        // This table has no column for the VIP tier or the pictures' save time. The row is put in
        // before the store opens the file, so the test covers both the added columns and the
        // values that an existing row gets in them.
        old.ExecuteScript("CREATE TABLE logins (actor_id INTEGER PRIMARY KEY AUTOINCREMENT, login_id TEXT NOT NULL "
                          "UNIQUE, profile_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL UNIQUE COLLATE NOCASE, "
                          "password_hash TEXT NOT NULL, region TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', "
                          "created INTEGER NOT NULL);"
                          "INSERT INTO logins (login_id, profile_id, name, password_hash, region, created) "
                          "VALUES ('l-1', 'p-1', 'Ann', 'hash', 'de', 1);");
    }
    backend::SocialStore store;
    std::string error;
    ASSERT_TRUE(store.Open(folder, error)) << error;
    // The lookup reads the added columns too. An old row must come back with an empty tier and a
    // save time of 0, its name unchanged.
    std::optional<backend::LoginRow> ann = store.FindLoginByProfile("p-1");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->name, "Ann");
    EXPECT_TRUE(ann->vipTier.empty());
    EXPECT_EQ(ann->avatarSavedOn, 0) << "no picture saved since";
    std::filesystem::remove_all(folder);
}

TEST_F(SocialPlatformTest, AForgedOrMissingTokenIsRefusedEverywhere) {
    const Player ann = SignUp("Ann");
    std::string forged = ann.accessToken;
    // Changes one character in the middle: an 'A' becomes 'B' and anything else becomes 'A'. The
    // forged token thus differs from the real one whatever stood there, and keeps its length.
    forged[forged.size() / 2] = forged[forged.size() / 2] == 'A' ? 'B' : 'A';
    // The empty string stands for the missing token, since Bearer then sends no header. Both cases
    // must give 401 from three different services.
    for (const std::string& token : {forged, std::string()}) {
        EXPECT_EQ(Get("profileidentity/v1/profiles/me", token).status, 401);
        EXPECT_EQ(Get("edgerelationships/v1/relationships", token).status, 401);
        EXPECT_EQ(Get("gamemessaging/v1/profiles/" + ann.profileId + "/unread", token).status, 401);
    }
    WireTestClient presence(PresencePort());
    // The socket is given the right profile id with the forged token. It gets a proper answer of
    // type 11 with success false and error code 1, so the client can tell a refusal from a lost
    // connection.
    Authenticate(presence, ann.profileId, forged);
    std::optional<WireObject> answer = NextOfType(presence, 11);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->getBool("success"));
    EXPECT_EQ(answer->getInt("errorCode"), 1);
}

TEST_F(SocialPlatformTest, FriendsRequestAcceptSeeEachOtherOnlineTalkAndBlock) {
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    // Both sockets are open before the request is sent, so the events below arrive as live
    // notifications.
    auto annOnline = Online(ann);
    auto bobOnline = Online(bob);

    // The body names only the other player; who is asking follows from the bearer token. Bob's
    // event below must show Ann as the requester.
    ASSERT_EQ(Post("profilerelationships/v1/request", {{"profileId", bob.profileId}}, ann.accessToken).status, 200);
    json event = NextEvent(*bobOnline);
    EXPECT_EQ(event["eventName"], "relationshipRequestCreatedEvent");
    EXPECT_EQ(event["requesterProfileId"], ann.profileId);
    EXPECT_EQ(Get("edgerelationships/v1/relationships", bob.accessToken).body["received"][0]["name"], "Ann");

    ASSERT_EQ(Post("profilerelationships/v1/accept", {{"profileId", ann.profileId}}, bob.accessToken).status, 200);
    event = NextEvent(*annOnline);
    EXPECT_EQ(event["eventName"], "relationshipCreatedEvent");
    EXPECT_EQ(event["profileId"], bob.profileId);
    // Accepting tells Ann two things in this order: the new relationship, then Bob's status.
    // NextEvent would have dropped a status that came first, and this read would then find none.
    std::optional<WireObject> status = NextOfType(*annOnline, 21);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->getText("pid"), bob.profileId);
    // An online player's status is the application id that Authenticate sent, here "VMRA".
    EXPECT_EQ(status->getText("s"), "VMRA");

    // A message: moderated, stored for both and told to the other.
    const Reply conversation = Post("gamemessaging/v1/conversations?creator=" + ann.profileId,
                                    {{"participants", {bob.profileId, ann.profileId}}}, ann.accessToken);
    ASSERT_EQ(conversation.status, 200);
    const int64_t id = conversation.body["conversationId"];
    const std::string messages = "gamemessaging/v1/conversations/" + std::to_string(id) + "/messages";
    // The number "555 123 4567" is 3 + 1 + 3 + 1 + 4 = 12 characters long, and 12 hash signs
    // replace it, spaces included. The request still succeeds with 200; only IsMessageOk tells the
    // sender that the text was changed.
    const Reply sent = Post(messages, {{"Text", "call me on 555 123 4567"}}, ann.accessToken);
    ASSERT_EQ(sent.status, 200);
    EXPECT_FALSE(sent.body["IsMessageOk"]);
    event = NextEvent(*bobOnline);
    EXPECT_EQ(event["eventName"], "messageSentEvent");
    EXPECT_EQ(event["author"], ann.profileId);
    EXPECT_EQ(event["messageBody"]["BLMsg"], "call me on ############");
    EXPECT_EQ(event["messageBody"]["RMsg"], "call me on ############") << "refused text never reaches another player";
    EXPECT_EQ(Get("gamemessaging/v1/profiles/" + bob.profileId + "/unread", bob.accessToken).body["count"], 1);
    EXPECT_EQ(Get(messages, bob.accessToken).body["messages"][0]["senderProfileId"], ann.profileId);
    // Reading is reported for one conversation and one profile. The count going from 1 to 0 shows
    // that the report reached the total that "unread" gives.
    ASSERT_EQ(Put("gamemessaging/v1/conversations/" + std::to_string(id) + "/profiles/" + bob.profileId + "/read",
                  {{"numUnread", 0}}, bob.accessToken)
                  .status,
              200);
    EXPECT_EQ(Get("gamemessaging/v1/profiles/" + bob.profileId + "/unread", bob.accessToken).body["count"], 0);

    // Leaving: the friend sees the player go offline.
    annOnline.reset();
    // A status that reached Bob before the message event was already dropped by NextEvent, so the
    // next one tells of Ann's leaving.
    status = NextOfType(*bobOnline, 21);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->getText("s"), "Offline");

    ASSERT_EQ(Post("profilerelationships/v1/block", {{"profileId", ann.profileId}}, bob.accessToken).status, 200);
    // Bob did the blocking, but the lists are read as Ann: the friendship has to be gone on her
    // side too, and Bob has to appear among those who block her.
    const json annSees = Get("edgerelationships/v1/relationships", ann.accessToken).body;
    EXPECT_TRUE(annSees["friends"].empty());
    EXPECT_EQ(annSees["blockedBy"][0], bob.profileId);
    // The conversation still exists and Ann is one of its participants, yet the block stops new
    // messages in it. A new friend request, the other way back to Bob, is refused as well.
    EXPECT_EQ(Post(messages, {{"Text", "hello?"}}, ann.accessToken).status, 403);
    EXPECT_EQ(Post("profilerelationships/v1/request", {{"profileId", bob.profileId}}, ann.accessToken).status, 403);
}

// A socket asks statuses after a cut: it hears of its friends, online or not, and of nobody else.
TEST_F(SocialPlatformTest, AStatusQuestionIsAnsweredForFriendsAlone) {
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    const Player cleo = SignUp("Cleo");
    // The friendship is made before anyone is online, so no event or status from it waits on the
    // sockets opened below.
    ASSERT_EQ(Post("profilerelationships/v1/request", {{"profileId", bob.profileId}}, ann.accessToken).status, 200);
    ASSERT_EQ(Post("profilerelationships/v1/accept", {{"profileId", ann.profileId}}, bob.accessToken).status, 200);
    auto bobOnline = Online(bob);
    auto cleoOnline = Online(cleo);
    // Ann signs in last, with Bob already there. Her socket is then told Bob's status unasked, and
    // the next check reads it away so that it is not taken for an answer to a question.
    auto annOnline = Online(ann);
    ASSERT_TRUE(NextOfType(*annOnline, 21)) << "Bob's status on signing in";

    // Sends a status question, type 22, with the profile ids in "pids". It does not wait, so
    // several questions can be under way before the first answer is read.
    const auto ask = [](WireTestClient& client, const std::vector<std::string>& ids) {
        WireValue::Array pids;
        for (const std::string& id : ids) {
            pids.push_back(WireValue::Text(id));
        }
        WireObject content;
        content.putArray("pids", std::move(pids));
        WireObject envelope;
        envelope.putInt("t", 22);
        envelope.putObject("c", content);
        client.Send(WireMessageKind::Extension, envelope);
    };
    // Cleo is online too, but no friend of Ann's: the next answer after hers is Bob's again.
    ask(*annOnline, {cleo.profileId, "no-such-profile", bob.profileId});
    ask(*annOnline, {cleo.profileId});
    ask(*annOnline, {bob.profileId});
    // Three questions must give just two answers: the first names Bob among others, the second
    // only Cleo, the third only Bob. Cleo comes before Bob each time, so an answer about her would
    // be read here first and fail the check.
    for (int answer = 0; answer < 2; ++answer) {
        std::optional<WireObject> status = NextOfType(*annOnline, 21);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->getText("pid"), bob.profileId);
        EXPECT_EQ(status->getText("s"), "VMRA");
    }

    bobOnline.reset();
    ASSERT_TRUE(NextOfType(*annOnline, 21)) << "Bob leaves";
    // The notice of Bob's leaving was read just before, so this status answers the question: a
    // friend who is offline is still reported, as "Offline".
    ask(*annOnline, {bob.profileId});
    std::optional<WireObject> status = NextOfType(*annOnline, 21);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->getText("s"), "Offline");

    // A socket that has not signed in learns nothing.
    WireTestClient stranger(PresencePort());
    ask(stranger, {bob.profileId, ann.profileId});
    EXPECT_FALSE(NextOfType(stranger, 21));
}

TEST_F(SocialPlatformTest, NobodyReadsAnotherPlayersConversation) {
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    const Player eve = SignUp("Eve");
    // Only friends may start a conversation, so this comes first. The replies go unchecked here;
    // without a conversation the id below would be null and its conversion to a number would
    // throw.
    Post("profilerelationships/v1/request", {{"profileId", bob.profileId}}, ann.accessToken);
    Post("profilerelationships/v1/accept", {{"profileId", ann.profileId}}, bob.accessToken);
    const int64_t id = Post("gamemessaging/v1/conversations?creator=" + ann.profileId,
                            {{"participants", {bob.profileId, ann.profileId}}}, ann.accessToken)
                           .body["conversationId"];
    const std::string conversation = "gamemessaging/v1/conversations/" + std::to_string(id);
    Post(conversation + "/messages", {{"Text", "our secret"}}, ann.accessToken);

    // Eve's token is valid, so the refusals are 403 and not 401: the backend knows who she is and
    // denies her this conversation.
    EXPECT_EQ(Get(conversation + "/messages", eve.accessToken).status, 403);
    EXPECT_EQ(Post(conversation + "/messages", {{"Text", "me too"}}, eve.accessToken).status, 403);
    EXPECT_EQ(Get("gamemessaging/v1/profiles/" + ann.profileId + "/conversations", eve.accessToken).status, 403);
    EXPECT_EQ(Get("gamemessaging/v1/profiles/" + ann.profileId + "/unread", eve.accessToken).status, 403);
    // The path names Eve's own profile, so comparing it with the token's owner would let her pass.
    // The refusal has to come from her not being a participant.
    EXPECT_EQ(Put(conversation + "/profiles/" + eve.profileId + "/read", json::object(), eve.accessToken).status, 403);
    EXPECT_EQ(Post("gamemessaging/v1/conversations?creator=" + eve.profileId,
                   {{"participants", {ann.profileId, eve.profileId}}}, eve.accessToken)
                  .status,
              403)
        << "only friends start a conversation";
    // The same address that refused Eve still works for Bob, so the refusals above are not a
    // conversation closed to everyone.
    EXPECT_EQ(Get(conversation + "/messages", bob.accessToken).body["messages"][0]["messageBody"]["RMsg"],
              "our secret");
}

TEST_F(SocialPlatformTest, ReportsArriveWithTheirVariablesAsText) {
    const Player ann = SignUp("Ann");
    const json variables = {
        {"gameId", "VMRA"}, {"profileIdToReport", "p-1"}, {"reason", "rude"}, {"location", "en-US"}};
    const std::string query = "mutation SendProfileReport($gameId:String!){reportProfile(gameId: $gameId) }";
    // The variables are sent as a string that holds JSON, through dump(). The last request sends
    // the same data as a nested object and must get 400.
    const Reply report = Post("reports/", {{"query", query}, {"variables", variables.dump()}}, ann.accessToken);
    EXPECT_EQ(report.status, 200);
    EXPECT_EQ(report.body["data"]["reportProfile"], true);
    EXPECT_EQ(Post("reports/", {{"query", query}, {"variables", variables}}, ann.accessToken).status, 400);
}

// A hostile player fills the disk with reports: one with a reason of mebibytes, or a hundred made-up ones after
// another. Each field is a short text, and a reporter makes a hundred reports a day at most.
TEST_F(SocialPlatformTest, AReporterMakesBoundedReportsOfShortTexts) {
    constexpr int REPORTS_A_DAY = 100;
    const Player mallory = SignUp("Mallory");
    const std::string query = "mutation SendContentReport($gameId: String!){reportContent(gameId: $gameId) }";
    // Returns only the status, since the limits show in nothing else. The reporter is a parameter
    // so that two players can be compared.
    const auto report = [&](const Player& reporter, const std::string& contentId, const std::string& reason) {
        const json variables = {{"gameId", "VMRA"}, {"contentId", contentId}, {"reason", reason}, {"culture", "de-DE"}};
        return Post("reports/", {{"query", query}, {"variables", variables.dump()}}, reporter.accessToken).status;
    };
    // One mebibyte in the reason, then one in the content id: each field has its own bound. Both
    // are refused with 400 and do not use up the day's hundred, as the loop below still gets all
    // of them accepted.
    EXPECT_EQ(report(mallory, "3.level.1.1", std::string(1024 * 1024, 'x')), 400);
    EXPECT_EQ(report(mallory, std::string(1024 * 1024, '7'), "rude"), 400);
    // The ids run from "3.level.0.1" to "3.level.99.1", so every report is about different content
    // and none can be refused as a repetition.
    for (int index = 0; index < REPORTS_A_DAY; ++index) {
        ASSERT_EQ(report(mallory, "3.level." + std::to_string(index) + ".1", "rude"), 200) << index;
    }
    EXPECT_EQ(report(mallory, "3.level.1000.1", "rude"), 429);
    EXPECT_EQ(report(SignUp("Ann"), "3.level.1000.1", "rude"), 200) << "another reporter is not held back";
}

// A reset needs only a login's name and address, no token, so whoever knows both could add a row at every call.
// A login is asked for a reset ten times a day at most.
TEST_F(SocialPlatformTest, ALoginIsAskedForBoundedPasswordResetsADay) {
    constexpr int RESETS_A_DAY = 10;
    const Player ann = SignUp("Ann");
    const Player bob = SignUp("Bob");
    // A reset is matched against the address stored with the login, so each player first saves one
    // with their own token.
    for (const Player* player : {&ann, &bob}) {
        const json address = {{"email", player->name + "@example.org"}, {"firstEmail", true}};
        ASSERT_EQ(Post("loginpersonaldetails/v1/email", address, player->accessToken).status, 200);
    }
    const auto reset = [&](const Player& player) {
        const json request = {{"username", player.name}, {"email", player.name + "@example.org"}, {"site", "en"}};
        return Post("emailvalidation/v1/password/reset", request).status;
    };
    for (int index = 0; index < RESETS_A_DAY; ++index) {
        ASSERT_EQ(reset(ann), 200) << index;
    }
    // The eleventh request within the day, equal to the ten accepted ones, is refused with 429.
    EXPECT_EQ(reset(ann), 429);
    EXPECT_EQ(reset(bob), 200) << "another login is not held back";
    // Ann's resets are used up by now, yet the wrong address gives 404 and not 429: the address is
    // matched before the limit is looked at.
    EXPECT_EQ(Post("emailvalidation/v1/password/reset", {{"username", "Ann"}, {"email", "x@example.org"}}).status, 404)
        << "a wrong address still says so";
}

TEST_F(SocialPlatformTest, NoPasswordOrTokenIsWrittenToTheLogOrInTheClearToAFile) {
    const Player ann = SignUp("Ann");
    // The tokens are used once before the search, so that handling a bearer header and a refresh
    // also had the chance to write them somewhere.
    Get("profileidentity/v1/profiles/me", ann.accessToken);
    Form("loginidentity/connect/token", {{"grant_type", "refresh_token"}, {"refresh_token", ann.refreshToken}});
    // The program is stopped before anything is read, so that what it writes while shutting down
    // is searched as well.
    mBackend->Signal(SIGTERM);
    mBackend->WaitForExit(EXIT_TIMEOUT_MS);
    const std::string files = ReadEverything(mRoot / "state");
    std::ifstream logFile(mRoot / "backend.log");
    std::stringstream log;
    log << logFile.rdbuf();
    for (const std::string& secret : {std::string(PASSWORD), ann.refreshToken, ann.accessToken}) {
        EXPECT_EQ(files.find(secret), std::string::npos);
        EXPECT_EQ(log.str().find(secret), std::string::npos);
    }
    // An empty or missing log would pass both searches above, so one expected word has to be found
    // in it.
    EXPECT_NE(log.str().find("login"), std::string::npos) << "the log was captured";
}

}  // namespace
}  // namespace tl::test
