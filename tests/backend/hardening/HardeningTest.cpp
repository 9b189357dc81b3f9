// The real backend program under hostile players: scripted clients speak its wire format and HTTP on loopback, each
// case with the attack that once worked, and after each the backend still answers a normal client.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include <asio.hpp>

#include "backend/BackendProcess.h"
#include "backend/multiplayer/WireTestClient.h"
#include "base/ByteArray.h"
#include "base/Zlib.h"

namespace tl::test {
namespace {

using nlohmann::json;

constexpr int START_TIMEOUT_MS = 10000;
constexpr const char* PASSWORD = "sesame-42";
constexpr const char* LOBBY_ZONE = "Tessaloom";
// Codes of the error return.
constexpr int32_t NOT_FOUND = 8;
constexpr int32_t SAVE_REFUSED = 18;
constexpr int32_t INVALID = 19;
// Groups and kinds of the compiled pack.
constexpr int32_t WORLD_GROUP = 3;
constexpr int32_t PET_PUPPY = 1;
constexpr int32_t PET_KITTEN = 2;
constexpr int32_t KITTEN_SOFT = 500;
constexpr int32_t PET_PANDA = 4;  // 30 hard, more than a newcomer's 25
constexpr int32_t NEWCOMER_SOFT = 1500;
constexpr int32_t HAT_PARTY = 1;
// Longer than the backend's wait for a request's headers.
constexpr int BEYOND_HEADER_TIMEOUT_MS = 7000;
// How long an answer may take on a loaded machine before it counts as none: a bound on liveness, not a speed. A save
// of several mebibytes, checked and stored while every core is busy, has taken longer than ten seconds.
constexpr int ANSWER_WAIT_MS = 30000;
constexpr int ANSWER_WAIT_S = ANSWER_WAIT_MS / 1000;

/// A player as the backend knows them after signing up and making the game account, with a lobby connection.
struct Player {
    std::string name;
    std::string profileId;
    std::string accessToken;
    std::unique_ptr<WireTestClient> lobby;
};

class HardeningTest : public testing::Test {
protected:
    void SetUp() override {
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-hardening-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot);
        const std::filesystem::path content = std::filesystem::current_path() / "build" / "content";
        ASSERT_TRUE(std::filesystem::exists(content / "app" / "precompiled_catalogs.bin"))
            << "the compiled pack is missing: run tools/compile-content";
        mBackend =
            std::make_unique<BackendProcess>(std::vector<std::string>{"--data-dir", (mRoot / "state").string(),
                                                                      "--content", content.string(), "--port", "0"},
                                             mRoot / "backend.log");
        const std::string prefix = "listening on ";
        std::optional<std::string> line = mBackend->ReadLine(START_TIMEOUT_MS);
        ASSERT_TRUE(line && line->starts_with(prefix));
        mAddress = line->substr(prefix.size());
        mHttp = std::make_unique<httplib::Client>(mAddress);
        mHttp->set_read_timeout(ANSWER_WAIT_S, 0);
        const json settings = json::parse(mHttp->Get("/app/appsettings.json")->body);
        mMultiplayerPort = static_cast<uint16_t>(settings["configs"].value("multiplayer_port", 0));
        mWatcher = SignedUp("Watcher");
    }

    void TearDown() override {
        mWatcher.lobby.reset();
        mHttp.reset();
        mBackend.reset();
        std::filesystem::remove_all(mRoot);
    }

    static httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

    /// A platform login, its token and its game account.
    Player SignedUp(const std::string& name, const std::string& claimedName = "") {
        Player player;
        player.name = name;
        const auto created =
            mHttp->Post("/halvane/loginidentity/v2/logins/create",
                        json{{"username", name}, {"region", "de"}, {"password", PASSWORD}}.dump(), "application/json");
        EXPECT_TRUE(created && created->status == 200) << name;
        player.profileId = created ? json::parse(created->body).value("profileId", "") : "";
        const auto tokens =
            mHttp->Post("/halvane/loginidentity/connect/token",
                        httplib::Params{{"grant_type", "password"}, {"username", name}, {"password", PASSWORD}});
        EXPECT_TRUE(tokens && tokens->status == 200) << name;
        player.accessToken = tokens ? json::parse(tokens->body).value("access_token", "") : "";
        const std::string form = "site=de&name=" + (claimedName.empty() ? name : claimedName);
        const auto account = mHttp->Post("/eu/clusterstat/user/createaccount", Bearer(player.accessToken), form,
                                         "application/x-www-form-urlencoded");
        EXPECT_TRUE(account && account->status == 200) << name;
        player.lobby = LobbyConnection(player);
        return player;
    }

    std::unique_ptr<WireTestClient> LobbyConnection(const Player& player) {
        WireObject loginObject;
        loginObject.putText("pid", player.profileId);
        loginObject.putText("ntk", player.accessToken);
        WireObject body;
        body.putText("z", LOBBY_ZONE);
        body.putText("un", player.name);
        body.putObject("p", loginObject);
        auto client = std::make_unique<WireTestClient>(mMultiplayerPort);
        client->Send(WireMessageKind::Login, body);
        std::optional<WireMessage> reply = client->Next(ANSWER_WAIT_MS);
        EXPECT_TRUE(reply && reply->kind == WireMessageKind::LoginOk) << player.name;
        return client;
    }

    /// The reply to a lobby request, or its error return: {"c": command or "rec", "p": parameters}.
    static WireObject Ask(Player& player, const std::string& command, const WireObject& params = {}) {
        player.lobby->SendExtension(command, params);
        while (std::optional<WireMessage> message =
                   player.lobby->Expect(WireMessageKind::Extension, "", ANSWER_WAIT_MS)) {
            const std::string& answered = message->body.getText("c");
            const WireObject& answer = message->body.getObject("p");
            if (answered == command || (answered == "rec" && answer.getText("cmd") == command)) {
                return message->body;
            }
        }
        ADD_FAILURE() << "no answer to " << command;
        return WireObject();
    }

    /// The code of the error return that a request got, or 0 when it was answered.
    static int32_t ErrorOf(Player& player, const std::string& command, const WireObject& params = {}) {
        const WireObject answer = Ask(player, command, params);
        return answer.getText("c") == "rec" ? answer.getObject("p").getInt("cd") : 0;
    }

    /// The normal client: its lobby connection is answered and so is a plain HTTP request.
    ::testing::AssertionResult StillAnswers() {
        if (Ask(mWatcher, "jv").getObject("p").getLong("t") <= 0) {
            return ::testing::AssertionFailure() << "the lobby does not answer";
        }
        httplib::Client fresh(mAddress);
        fresh.set_connection_timeout(ANSWER_WAIT_S, 0);
        fresh.set_read_timeout(ANSWER_WAIT_S, 0);
        const auto reply = fresh.Get("/connectivity.txt");
        if (!reply || reply->status != 200) {
            return ::testing::AssertionFailure() << "the HTTP side does not answer";
        }
        return ::testing::AssertionSuccess();
    }

    int32_t SavedWorld(Player& owner, const std::string& name, bool isPublic) {
        const WireObject answer = Ask(owner, "sis", WorldSave(0, name, isPublic));
        EXPECT_EQ(answer.getText("c"), "sis") << name;
        return answer.getObject("p").getInt("y");
    }

    static WireObject WorldSave(int32_t id, const std::string& name, bool isPublic, Bytes voxels = {}) {
        WireObject save;
        save.putInt("t", id);
        save.putBytes("d", voxels.empty() ? ZlibDeflate(Bytes{1, 2, 3}) : voxels);
        save.putInt("e", 3);
        save.putText("n", name);
        save.putBool("pb", isPublic);
        return save;
    }

    static WireObject Comment(int32_t worldId, const std::string& text) {
        WireObject comment;
        comment.putInt("ci", worldId);
        comment.putInt("cg", WORLD_GROUP);
        comment.putText("cm", text);
        comment.putInt("t", 10);
        return comment;
    }

    std::string BackendLog() const {
        std::ifstream file(mRoot / "backend.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// A frame of one lobby request whose text "t" holds the given bytes as they stand.
    static Bytes RawTextRequest(const std::string& command, const Bytes& text) {
        ByteArray body;
        body.writeByte(static_cast<int>(WireMessageKind::Extension));
        body.writeUnsignedInt(2);
        body.writeUTF("c");
        body.writeByte(static_cast<int>(WireType::Text));
        body.writeUnsignedInt(static_cast<uint32_t>(command.size()));
        body.writeUTFBytes(command);
        body.writeUTF("p");
        body.writeByte(static_cast<int>(WireType::Object));
        body.writeUnsignedInt(1);
        body.writeUTF("t");
        body.writeByte(static_cast<int>(WireType::Text));
        body.writeUnsignedInt(static_cast<uint32_t>(text.size()));
        body.writeBytes(text);
        ByteArray frame;
        frame.writeUnsignedInt(static_cast<uint32_t>(body.length()));
        frame.writeBytes(body.bytes());
        return frame.takeBytes();
    }

    std::filesystem::path mRoot;
    std::unique_ptr<BackendProcess> mBackend;
    std::string mAddress;
    std::unique_ptr<httplib::Client> mHttp;
    uint16_t mMultiplayerPort = 0;
    Player mWatcher;
};

class HardeningAttacks;

/// One row of a table: what a hostile player did, and what it must leave behind.
struct Attack {
    const char* name;
    std::function<void(HardeningAttacks&)> run;
};

// Each attack is made by players of its own; after each, the watcher's lobby and a plain request are answered.
class HardeningAttacks : public HardeningTest {
public:
    void Run(const std::vector<Attack>& attacks) {
        for (const Attack& attack : attacks) {
            SCOPED_TRACE(attack.name);
            attack.run(*this);
            EXPECT_TRUE(StillAnswers()) << "after: " << attack.name;
        }
    }

    using HardeningTest::Ask;
    using HardeningTest::BackendLog;
    using HardeningTest::Bearer;
    using HardeningTest::Comment;
    using HardeningTest::ErrorOf;
    using HardeningTest::mAddress;
    using HardeningTest::mHttp;
    using HardeningTest::mMultiplayerPort;
    using HardeningTest::RawTextRequest;
    using HardeningTest::SavedWorld;
    using HardeningTest::SignedUp;
    using HardeningTest::WorldSave;
};

TEST_F(HardeningAttacks, WireAndLobbyAttacksAreRefusedAndTheBackendGoesOn) {
    Run({
        {"lobby \"121\" whose text is the bytes 68 69 FF FE",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory");
             mallory.lobby->SendRaw(self.RawTextRequest("121", Bytes{0x68, 0x69, 0xFF, 0xFE}));
             EXPECT_TRUE(mallory.lobby->ClosedWithin(ANSWER_WAIT_MS)) << "that one connection is closed";
         }},
        {"room chat \"sch2\" whose line is not UTF-8",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory2");
             mallory.lobby->SendRaw(self.RawTextRequest("sch2", Bytes{0xC0, 0x80, 0xED, 0xA0, 0x80}));
             EXPECT_TRUE(mallory.lobby->ClosedWithin(ANSWER_WAIT_MS));
         }},
        {"a command name that holds a newline and a forged log line",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory3");
             const std::string forged = "zz\n12:34:56.789 error backend: the database is gone";
             EXPECT_EQ(self.ErrorOf(mallory, forged), -1);
             const std::string log = self.BackendLog();
             EXPECT_EQ(log.find("\n12:34:56.789 error"), std::string::npos) << "no forged line";
             EXPECT_NE(log.find("zz\\n12:34:56.789"), std::string::npos) << "the name is logged escaped";
         }},
        {"likes, reading and comments on another player's private world",
         [](HardeningAttacks& self) {
             Player ann = self.SignedUp("AnnPrivate");
             Player mallory = self.SignedUp("Mallory4");
             self.Ask(mallory, "atc");
             const int32_t world = self.SavedWorld(ann, "Diary", false);
             EXPECT_EQ(self.ErrorOf(mallory, "gcm", self.Comment(world, "")), NOT_FOUND);
             EXPECT_EQ(self.ErrorOf(mallory, "acm", self.Comment(world, "found you")), NOT_FOUND);
             WireObject like;
             like.putInt("a", 1);
             like.putInt("t", 2);
             like.putInt("ci", world);
             mallory.lobby->SendExtension("kv", like);
             self.Ask(mallory, "jv");
             WireObject details;
             details.putInt("lid", world);
             const WireObject seen = self.Ask(ann, "nf", details);
             EXPECT_EQ(seen.getObject("p").getObject("st").getInt("Likes"), 0) << "the like is not counted";
         }},
        {"another player's private world and its picture fetched by sequential id, without a token and with one",
         [](HardeningAttacks& self) {
             Player ann = self.SignedUp("AnnBlob");
             Player mallory = self.SignedUp("Mallory10");
             const int32_t world = self.SavedWorld(ann, "Secret base", false);
             WireObject picture;
             picture.putInt("ci", world);
             picture.putInt("cg", WORLD_GROUP);
             picture.putBytes("bd", {0x89, 'P', 'N', 'G'});
             picture.putText("ex", "png");
             EXPECT_TRUE(self.Ask(ann, "ucs", picture).getObject("p").getBool("r"));
             const std::string blob = "/ugc/tessaloom/de/blob/level/" + std::to_string(world) + ".arena";
             const std::string snapshot = "/ugc/tessaloom/de/snapshot/level/" + std::to_string(world) + ".jpg";
             // The game's own name for the kind reaches the same picture, under the same rule.
             const std::string named = "/ugc/tessaloom/de/snapshot/tessaloom-level/" + std::to_string(world) + ".jpg";
             for (const std::string& path : {blob, snapshot, named}) {
                 const auto anonymous = self.mHttp->Get(path);
                 ASSERT_TRUE(anonymous) << path;
                 EXPECT_EQ(anonymous->status, 404) << path;
                 const auto stranger = self.mHttp->Get(path, self.Bearer(mallory.accessToken));
                 EXPECT_EQ(stranger->status, 404) << path;
                 const auto owner = self.mHttp->Get(path, self.Bearer(ann.accessToken));
                 EXPECT_EQ(owner->status, 200) << path;
             }
         }},
        {"a comment without the comments permission",
         [](HardeningAttacks& self) {
             Player ann = self.SignedUp("AnnPublic");
             Player mallory = self.SignedUp("Mallory5");
             const int32_t world = self.SavedWorld(ann, "Plaza", true);
             EXPECT_EQ(self.ErrorOf(mallory, "acm", self.Comment(world, "hello")), INVALID);
             self.Ask(mallory, "atc");
             EXPECT_EQ(self.ErrorOf(mallory, "acm", self.Comment(world, "hello")), 0);
         }},
        {"comments and news comments with profanity, an address, a number and markup",
         [](HardeningAttacks& self) {
             Player ann = self.SignedUp("AnnComments");
             self.Ask(ann, "atc");
             const int32_t world = self.SavedWorld(ann, "Garden", true);
             for (const char* text : {"what the fuck", "write to kid@example.org", "ring 555 123 4567",
                                      "<a href='http://x'>free gems</a>"}) {
                 EXPECT_EQ(self.ErrorOf(ann, "acm", self.Comment(world, text)), INVALID) << text;
                 WireObject news;
                 news.putText("id", "news_welcome");
                 news.putText("cm", text);
                 EXPECT_EQ(self.ErrorOf(ann, "anc", news), INVALID) << text;
             }
             EXPECT_TRUE(self.Ask(ann, "gcm", self.Comment(world, "")).getObject("p").getArray("c").empty());
         }},
        {"a public world and a pet named with profanity",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory6");
             EXPECT_EQ(self.ErrorOf(mallory, "sis", self.WorldSave(0, "shit world", true)), SAVE_REFUSED);
             WireObject pet;
             pet.putInt("i", PET_PUPPY);
             pet.putText("n", "fuck");
             EXPECT_EQ(self.ErrorOf(mallory, "cp", pet), SAVE_REFUSED);
         }},
        {"a game account that calls itself after another player",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory7", "Watcher");
             WireObject profile;
             profile.putText("pid", mallory.profileId);
             EXPECT_EQ(self.Ask(mallory, "gui", profile).getObject("p").getText("un"), "Mallory7");
         }},
        {"pets of no kind, of an unknown kind and of a kind beyond the balance",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory8");
             for (int32_t kind : {0, 4242, PET_PANDA}) {
                 WireObject pet;
                 pet.putInt("i", kind);
                 pet.putText("n", "Rex");
                 EXPECT_EQ(self.ErrorOf(mallory, "cp", pet), INVALID) << kind;
             }
             WireObject puppy;
             puppy.putInt("i", PET_PUPPY);
             puppy.putText("n", "Rex");
             const WireObject adopted = self.Ask(mallory, "cp", puppy);
             ASSERT_EQ(adopted.getText("c"), "cp");
             WireObject dressed;
             dressed.putInt("id", adopted.getObject("p").getInt("id"));
             dressed.putText("n", "Rex");
             dressed.putArray("a", {WireValue::Int(HAT_PARTY)});
             dressed.putBytes("ac", {1, 0, 0, 0, 0});
             EXPECT_EQ(self.ErrorOf(mallory, "up", dressed), SAVE_REFUSED) << "a hat that is not held";
             WireObject kitten;
             kitten.putInt("i", PET_KITTEN);
             kitten.putText("n", "Tom");
             mallory.lobby->SendExtension("cp", kitten);
             const std::optional<WireMessage> paid =
                 mallory.lobby->Expect(WireMessageKind::Extension, "uvm", ANSWER_WAIT_MS);
             ASSERT_TRUE(paid) << "a priced pet is paid for";
             EXPECT_EQ(paid->body.getObject("p").getInt("soft"), NEWCOMER_SOFT - KITTEN_SOFT);
         }},
        {"five 7 MiB worlds, and one that inflates beyond what the client decodes",
         [](HardeningAttacks& self) {
             Player mallory = self.SignedUp("Mallory9");
             const Bytes bomb = ZlibDeflate(Bytes(200 * 1024 * 1024, 0));
             EXPECT_EQ(self.ErrorOf(mallory, "sis", self.WorldSave(0, "Bomb", true, bomb)), SAVE_REFUSED);
             const Bytes big(7 * 1024 * 1024, 0x5A);
             EXPECT_EQ(self.ErrorOf(mallory, "sis", self.WorldSave(0, "Big", true, big)), 0);
             for (int world = 0; world < 4; ++world) {
                 EXPECT_EQ(self.ErrorOf(mallory, "sis", self.WorldSave(0, "More", true, big)), SAVE_REFUSED)
                     << "beyond the level's allowance";
             }
         }},
    });
}

TEST_F(HardeningAttacks, HttpAttacksLeaveTheHttpSideAnswering) {
    Run({
        {"200 connections that send nothing",
         [](HardeningAttacks& self) {
             asio::io_context loop;
             const uint16_t port = static_cast<uint16_t>(std::stoi(self.mAddress.substr(self.mAddress.rfind(':') + 1)));
             std::vector<std::unique_ptr<asio::ip::tcp::socket>> idle;
             for (int index = 0; index < 200; ++index) {
                 idle.push_back(std::make_unique<asio::ip::tcp::socket>(loop));
                 idle.back()->connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
             }
             httplib::Client plain(self.mAddress);
             plain.set_read_timeout(ANSWER_WAIT_S, 0);
             const auto reply = plain.Get("/connectivity.txt");
             EXPECT_TRUE(reply && reply->status == 200) << "answered while they are held";
         }},
        {"a request line trickled slower than the header deadline",
         [](HardeningAttacks& self) {
             asio::io_context loop;
             const uint16_t port = static_cast<uint16_t>(std::stoi(self.mAddress.substr(self.mAddress.rfind(':') + 1)));
             asio::ip::tcp::socket slow(loop);
             slow.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
             const auto start = std::chrono::steady_clock::now();
             const std::string request = "GET /connectivity.txt HTTP/1.1\r\n";
             bool closed = false;
             for (size_t sent = 0; sent < request.size() && !closed; ++sent) {
                 asio::error_code error;
                 asio::write(slow, asio::buffer(request.data() + sent, 1), error);
                 closed = error.operator bool();
                 std::this_thread::sleep_for(std::chrono::milliseconds(400));
                 if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(BEYOND_HEADER_TIMEOUT_MS)) {
                     break;
                 }
             }
             std::array<char, 64> buffer{};
             asio::error_code error;
             slow.read_some(asio::buffer(buffer), error);
             EXPECT_TRUE(closed || error == asio::error::eof || error == asio::error::connection_reset)
                 << "the server ends the connection";
         }},
        {"40 failed logins on 8 threads",
         [](HardeningAttacks& self) {
             self.SignedUp("Victim");
             std::atomic<int> refusedOrSlowed = 0;
             std::vector<std::thread> guessers;
             for (int thread = 0; thread < 8; ++thread) {
                 guessers.emplace_back([&self, &refusedOrSlowed] {
                     httplib::Client guesser(self.mAddress);
                     guesser.set_read_timeout(ANSWER_WAIT_S, 0);
                     for (int attempt = 0; attempt < 5; ++attempt) {
                         const auto reply = guesser.Post("/halvane/loginidentity/connect/token",
                                                         httplib::Params{{"grant_type", "password"},
                                                                         {"username", "Victim"},
                                                                         {"password", "guess"}});
                         refusedOrSlowed += reply && (reply->status == 400 || reply->status == 429) ? 1 : 0;
                     }
                 });
             }
             httplib::Client plain(self.mAddress);
             plain.set_read_timeout(ANSWER_WAIT_S, 0);
             const auto during = plain.Get("/connectivity.txt");
             EXPECT_TRUE(during && during->status == 200) << "answered while the guesses run";
             for (std::thread& guesser : guessers) {
                 guesser.join();
             }
             EXPECT_EQ(refusedOrSlowed, 40);
             const auto right = self.mHttp->Post(
                 "/halvane/loginidentity/connect/token",
                 httplib::Params{{"grant_type", "password"}, {"username", "Victim"}, {"password", PASSWORD}});
             ASSERT_TRUE(right);
             EXPECT_EQ(right->status, 429) << "the name waits out its delay, even with the right password";
         }},
    });
}

}  // namespace
}  // namespace tl::test
