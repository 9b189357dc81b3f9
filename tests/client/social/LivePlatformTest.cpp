// Two real clients of the service platform against the real backend program: this process plays Ann, and a
// second process of this program plays Bob (the test LivePlatformPeer.Bob, which runs only when it is asked to).
#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

#include "PlatformClientSupport.h"
#include "backend/BackendProcess.h"
#include "base/Json.h"
#include "base/Log.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/social/Friend.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/msgservice/HalvaneMsgServiceConversation.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "client/social/msgservice/MessagesHandler.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/social/notification/NotificationChannel.h"
#include "client/social/presence/PresenceHandler.h"
#include "client/social/userbehavior/HalvaneModerationService.h"
#include "client/utils/process/BaseTextModerationProcess.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl::test {
namespace {

// Both variables are set only around the start of the peer process. Bob's test skips itself when
// either is missing, so an ordinary run of the whole program does not start a Bob without an Ann.
constexpr const char* PEER_VARIABLE = "TL_SOCIAL_PEER_BACKEND";
constexpr const char* PEER_ROOT_VARIABLE = "TL_SOCIAL_PEER_ROOT";
constexpr const char* ANN_PASSWORD = "sesame-ann-1";
constexpr const char* BOB_PASSWORD = "sesame-bob-2";
// Bob makes this file in his own folder once presence has accepted him. Ann waits for it to exist
// and does not read its contents.
constexpr const char* PEER_READY_FILE = "online";
constexpr int START_TIMEOUT_MS = 10000;
constexpr int PEER_EXIT_MS = 30000;

// Every log line of this process, so that a test can show that no secret reached the log.
std::string& LogLines() {
    // Allocated once and never freed, so a log call made while static objects are being destroyed
    // still finds a valid string.
    static auto* lines = new std::string();
    return *lines;
}

// Every line is kept, whatever its level. An error also fails the running test, even if the test
// makes no check of its own about it, so a test here cannot provoke a logged error and still pass.
void RecordLog(LogLevel level, std::string_view message) {
    LogLines().append(message).append("\n");
    if (level >= LogLevel::Error) {
        ADD_FAILURE() << "logged error: " << message;
    }
}

// Joins the contents of all regular files below the folder into one text that can be searched. A
// folder that does not exist gives an empty text, where the directory iterator would throw.
std::string ReadEverything(const std::filesystem::path& folder) {
    std::string all;
    if (!std::filesystem::exists(folder)) {
        return all;
    }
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

/// The text that a chat notification shows.
std::string ShownText(const Ref<INotification>& notification) {
    // Gives an empty string for any other kind of notification and for a chat message without a
    // parsed text, so callers can compare the result without checking first.
    const auto chat = As<ChatMessageHalvaneNotification>(notification);
    return chat ? chat->toConversation()->latestMessage->parsedMessage().value_or("") : std::string();
}

// Gives each test a folder, a backend process and a client for Ann of its own. The player model
// and the presence handler are static, which is why the tests reach them directly and not through
// mClient.
class LivePlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogLevel(LogLevel::Debug);
        SetLogListener(&RecordLog);
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders. What an earlier run with the same id may have left is removed
        // before use.
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-live-social-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "content");
        // The backend has to come first: the client needs the address, which is known only once
        // the backend has printed it.
        mBackend = StartBackend(mRoot / "state", mRoot / "backend.log", mAddress);
        ASSERT_TRUE(mBackend);
        mClient = std::make_unique<PlatformClient>(mAddress, mRoot / "ann");
    }

    /// A backend of its own state on free ports; null when it does not say where it listens.
    std::unique_ptr<BackendProcess> StartBackend(const std::filesystem::path& state, const std::filesystem::path& log,
                                                 std::string& address) {
        // Port 0 leaves the choice of a port to the system, so the address can be learned only
        // from the first line of output: what follows the prefix is the address. A timeout and an
        // unexpected line both give null. Backends started by one test share the content folder
        // but not the state folder.
        auto backend =
            std::make_unique<BackendProcess>(std::vector<std::string>{"--data-dir", state.string(), "--content",
                                                                      (mRoot / "content").string(), "--port", "0"},
                                             log);
        const std::string prefix = "listening on ";
        std::optional<std::string> line = backend->ReadLine(START_TIMEOUT_MS);
        if (!line || !line->starts_with(prefix)) {
            return nullptr;
        }
        address = line->substr(prefix.size());
        return backend;
    }

    void TearDown() override {
        // The order matters. The client goes first, because its end logs the player out and the
        // backend should still be there to answer. The folder goes last, when the processes that
        // write into it have ended.
        mClient.reset();
        // Positive only while a started peer has not been collected. Killing it is not enough:
        // waitpid has to follow, or the ended process stays behind as a zombie.
        if (mPeer > 0) {
            kill(mPeer, SIGKILL);
            waitpid(mPeer, nullptr, 0);
        }
        mBackend.reset();
        std::filesystem::remove_all(mRoot);
        SetLogLevel(LogLevel::Info);
    }

    /// Starts Bob: this program, running only the peer's test, against the same backend.
    void StartPeer() {
        // The link leads to the running executable, so the peer is the same build as this process,
        // whatever directory the test was started from.
        std::string self = std::filesystem::canonical("/proc/self/exe").string();
        std::string filter = "--gtest_filter=LivePlatformPeer.Bob";
        // posix_spawn takes pointers to mutable characters and a list that ends with null. The two
        // strings are therefore non-const locals that live until the call returns.
        char* argv[] = {self.data(), filter.data(), nullptr};
        // The child gets a copy of this environment, so the variables are needed only during the
        // spawn. If they stayed set, LivePlatformPeer.Bob would no longer skip itself when it is
        // run later in this same process.
        setenv(PEER_VARIABLE, mAddress.c_str(), 1);
        setenv(PEER_ROOT_VARIABLE, (mRoot / "bob").c_str(), 1);
        ASSERT_EQ(posix_spawn(&mPeer, self.c_str(), nullptr, nullptr, argv, environ), 0);
        unsetenv(PEER_VARIABLE);
        unsetenv(PEER_ROOT_VARIABLE);
    }

    /// Whether Bob's process has ended; his exit status is kept.
    bool PeerEnded() {
        int status = 0;
        // WNOHANG keeps this from blocking, so it can be called on every poll. A child can be
        // collected only once: mPeer then becomes -1, and later calls answer from that. A peer
        // ended by a signal leaves no exit status. The answer is also true when no peer was
        // started.
        if (mPeer > 0 && waitpid(mPeer, &status, WNOHANG) == mPeer) {
            mPeer = -1;
            mPeerExit = WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        }
        return mPeer < 0;
    }

    /// Polls the platform while waiting for Bob's end; his exit status.
    std::optional<int> WaitForPeer() {
        // An empty result stands for a peer that did not end in time as well as for one ended by a
        // signal. A comparison with 0 fails in both cases.
        if (!mClient->until([&] { return PeerEnded(); }, PEER_EXIT_MS)) {
            return std::nullopt;
        }
        return mPeerExit;
    }

    std::filesystem::path mRoot;
    std::unique_ptr<BackendProcess> mBackend;
    std::string mAddress;
    std::unique_ptr<PlatformClient> mClient;
    pid_t mPeer = -1;
    std::optional<int> mPeerExit;
};

TEST_F(LivePlatformTest, AWrongPasswordATakenNameAndAForgedTokenEachGetTheirError) {
    ASSERT_FALSE(mClient->CreateAccount("Ann", ANN_PASSWORD).second);
    // The same name in capitals: names are taken regardless of case.
    const Ref<RestError> taken = mClient->CreateAccount("ANN", ANN_PASSWORD).second;
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->code, 409);
    EXPECT_NE(taken->data.asText().find("USERNAME_TAKEN"), std::string::npos);

    const Ref<RestError> wrong = mClient->Tokens("Ann", "not-her-password").second;
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->code, 400);
    EXPECT_NE(wrong->data.asText().find("invalid_grant"), std::string::npos);

    Value tokens = mClient->Tokens("Ann", ANN_PASSWORD).first;
    std::string forged = tokens.get("access_token").asText();
    // Changes one character and keeps the length. A final 'A' becomes 'B' and anything else
    // becomes 'A', so the result always differs from the original.
    forged.back() = forged.back() == 'A' ? 'B' : 'A';
    tokens.set("access_token", Value(forged));
    // Everything but the access token is still as the platform issued it, so a refusal can be due
    // only to that token.
    const Value failure = mClient->LogIn("Ann", ANN_PASSWORD, tokens);
    const Ref<ErrorResponse> refused = failure.asObjectOf<ErrorResponse>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->type, ErrorResponse::TYPE_LOGIN_LOCKED);
    // The login error wraps the error of the request that failed, so the type and the inner code
    // are checked separately.
    EXPECT_EQ(refused->data.asObjectOf<RestError>()->code, RestError::ERROR_UNKNOWN);
    EXPECT_TRUE(GameModels::pUser->Halvane->AccessToken.empty()) << "a refused login leaves the player model alone";
}

TEST_F(LivePlatformTest, ALoginFillsThePlayerAndRefreshesItsTokenBeforeItEnds) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<SocialSession> session = PlatformClient::handler()->GetSession();
    EXPECT_EQ(user->UserName, "Ann");
    EXPECT_EQ(user->Halvane->ProfileId, session->getHalvaneProfileId());
    EXPECT_EQ(session->getHalvaneModeratorLevel(), 0);
    EXPECT_EQ(session->getHalvaneLoginId(), user->Halvane->LoginId);
    EXPECT_NE(session->getHalvaneFaceSnapshot().value_or("").find("/halvane/cdn/avatars/"), std::string::npos);
    ASSERT_TRUE(mClient->until([] { return PresenceHandler::getInstance()->IsConnectedAndAuthenticated(); }));

    // Less than half an hour of the token's hour is left: the model asks for a new one, and gets it.
    user->IsInitialized = true;
    // The token lives 3,600,000 ms. After 1,800,001 ms there are 1,799,999 ms left, one less than
    // half an hour, which is just enough to start the refresh. Time is passed in by hand, so the
    // test does not have to wait for it.
    user->Halvane->Update(0, 1800001);
    EXPECT_TRUE(user->Halvane->isRefreshing());
    ASSERT_TRUE(mClient->until([&] { return !user->Halvane->isRefreshing(); }));
    EXPECT_FALSE(user->Halvane->IsTokenExpired());
    // The lifetime is back at the full hour, so the new token's end was stored along with the
    // token.
    EXPECT_EQ(user->Halvane->tokenLifetime(), 3'600'000);
    // The player model and the session each keep the token, and a refresh has to change both.
    // Requests would otherwise go out with different tokens depending on who sends them.
    EXPECT_EQ(user->Halvane->AccessToken, session->getHalvaneAccessToken());

    // Presence comes back after its connection is cut, with the saved credentials.
    PresenceHandler::getInstance()->disconnect(true);
    // The connection counts as closed as soon as disconnect returns. Without this check the wait
    // below could be satisfied by the old connection.
    EXPECT_FALSE(PresenceHandler::getInstance()->IsConnectedAndAuthenticated());
    ASSERT_TRUE(mClient->until([] { return PresenceHandler::getInstance()->IsConnectedAndAuthenticated(); }));

    // At the logout presence forgets the player: nothing signs the old player in again.
    PlatformClient::social()->Logout();
    // These frames give a mistaken reconnection time to happen before the checks.
    mClient->frames(50);
    EXPECT_FALSE(PresenceHandler::getInstance()->IsConnectedAndAuthenticated());
    EXPECT_TRUE(session->getHalvaneAccessToken().empty());
    EXPECT_FALSE(session->getHalvaneFullSnapshot()) << "the next player must not inherit the picture";
}

TEST_F(LivePlatformTest, ALoginIsAnnouncedAsStartedThenDoneOnceThePlayerIsFilledAndOnlyALogoutIsAnnounced) {
    // The account and its tokens are fetched one by one, not through SignUpAndLogIn, so that the
    // listeners can be attached before the login begins.
    ASSERT_FALSE(mClient->CreateAccount("Ann", ANN_PASSWORD).second);
    const auto [tokens, refused] = mClient->Tokens("Ann", ANN_PASSWORD);
    ASSERT_FALSE(refused);
    const Ref<SocialService>& social = PlatformClient::social();
    const std::string messaging = MsgService::activeNewMsgServiceUrl;
    EXPECT_EQ(messaging, ServiceManager::pConfigService->GetCountrySettings(PlatformClient::COUNTRY)->pHalvaneBaseUrl +
                             "gamemessaging/");
    std::vector<std::string> heard;
    // The callbacks are kept in named variables because the same objects are needed again to
    // remove them from the signals at the end.
    const Callback<void()> started([&] { heard.push_back("started"); });
    const Callback<void()> done([&] { heard.push_back("done"); });
    const Callback<void()> loggedOut([&] { heard.push_back("logged out"); });
    social->pLoginInProcessSignal->add(started);
    social->pLoginSignal->add(done);
    social->pLogoutSignal->add(loggedOut);

    // A country without settings is refused before any address changes.
    Value unknownCountry;
    social->LoginToDLVNet("Ann", ANN_PASSWORD, "zz", "", "", "", 0, Callback<void()>([&] { heard.push_back("zz"); }),
                          SocialService::LoginFailure([&](const Value& reason) { unknownCountry = reason; }));
    EXPECT_EQ(unknownCountry.asInt(), 403);
    EXPECT_EQ(MsgService::activeNewMsgServiceUrl, messaging);
    // A refused login still announces its start, but neither the success callback nor the signal
    // for a finished login follows.
    EXPECT_EQ(heard, std::vector<std::string>{"started"});

    heard.clear();
    social->LoginToDLVNet("Ann", ANN_PASSWORD, PlatformClient::COUNTRY, tokens.get("profileId").asText(),
                          tokens.get("refresh_token").asText(), tokens.get("access_token").asText(),
                          tokens.get("expires_in").asInt(), Callback<void()>([&] {
                              // These checks run inside the success callback because the moment
                              // matters: the player model must be filled and the profile id
                              // remembered before a listener hears of the login.
                              const Ref<UserModel>& user = GameModels::pUser;
                              EXPECT_EQ(user->Halvane->ProfileId, tokens.get("profileId").asText());
                              EXPECT_EQ(LoginHelper::pProfileId, user->Halvane->ProfileId) << "remembered first";
                              heard.push_back("success");
                          }),
                          SocialService::LoginFailure([&](const Value&) { heard.push_back("failed"); }));
    ASSERT_TRUE(mClient->until([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "success", "done"}));

    heard.clear();
    // Disconnect adds nothing to the list and Logout adds one entry, so the exact comparison shows
    // which of the two is announced.
    social->Disconnect();
    social->Logout(false);
    EXPECT_EQ(heard, std::vector<std::string>{"logged out"});
    // The tear-down logs out again, after `heard` is gone.
    social->pLoginInProcessSignal->remove(started);
    social->pLoginSignal->remove(done);
    social->pLogoutSignal->remove(loggedOut);
}

// Each country has its own presence service: a player who logs out and in elsewhere is present where the endpoint
// now says, not at the server that the earlier session was given, which does not know the new token.
TEST_F(LivePlatformTest, ALoginAsksForThePresenceServerAgainInsteadOfReopeningTheEarlierSessions) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    ASSERT_TRUE(mClient->until([] { return PresenceHandler::getInstance()->IsConnectedAndAuthenticated(); }))
        << "present on the first backend";
    // Ends the first session by logging Ann out. The presence handler is static and lives on into
    // the next client, and with it anything it still remembers of the first server.
    mClient.reset();
    ASSERT_FALSE(PresenceHandler::getInstance()->IsConnectedAndAuthenticated()) << "the logout left presence";

    std::string elsewhere;
    // The second backend has a state of its own, so Ann's account is created there anew. The first
    // backend keeps running: a presence connection that went back to it would find a live server
    // that cannot accept the new token.
    const std::unique_ptr<BackendProcess> other = StartBackend(mRoot / "other", mRoot / "other.log", elsewhere);
    ASSERT_TRUE(other);
    mClient = std::make_unique<PlatformClient>(elsewhere, mRoot / "ann-elsewhere");
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    EXPECT_TRUE(mClient->until([] { return PresenceHandler::getInstance()->IsConnectedAndAuthenticated(); }))
        << "present on the second backend";
    // The second backend is a local variable and is destroyed when this body ends, before TearDown
    // runs. The client has to log out while that backend is still there.
    mClient.reset();
}

TEST_F(LivePlatformTest, ARefreshAskedForByAnotherCallerEndsWithItsAnswerSoThatTheModelRefreshesAgainLater) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    const Ref<UserModel>& user = GameModels::pUser;
    user->IsInitialized = true;
    // As the reconnection asks: with callbacks of its own, not the model's.
    bool renewed = false;
    // The callbacks belong to the caller here, so the model has to notice the end of the refresh
    // by itself and cannot rely on callbacks of its own.
    user->Halvane->RequestNewToken(Callback<void()>([&renewed] { renewed = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return renewed; }));
    EXPECT_FALSE(user->Halvane->isRefreshing()) << "the refresh has ended";

    // Half an hour before the new token's end the model renews it by itself.
    user->Halvane->Update(0, 1800001);
    EXPECT_TRUE(user->Halvane->isRefreshing());
    ASSERT_TRUE(mClient->until([&] { return !user->Halvane->isRefreshing(); }));
    EXPECT_FALSE(user->Halvane->IsTokenExpired());
}

TEST_F(LivePlatformTest, AHandedOverLoginSignsInOnceAndThePlatformAnswersTheAccountsQuestions) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    const Ref<MingleronHandler> platform = PlatformClient::handler();
    const std::string annId = platform->GetSession()->getHalvaneProfileId();
    // Bob has an account but never logs in during this test. What Ann's client learns about him
    // comes from the backend's answers, and no second process is needed.
    const Value bobAccount = mClient->CreateAccount("Bob", BOB_PASSWORD).first;
    const Ref<IFriend> bob = platform->GetUserFromCache(bobAccount.get("profileId").asText());

    struct NameRow {
        const char* name;
        bool valid;
        const char* reason;
    };
    // The first name differs from Ann's only in case and still counts as taken. The last one is
    // too short to be valid, and a free name comes with an empty reason.
    for (const NameRow& row : {NameRow{"ann", false, "USERNAME_TAKEN"}, NameRow{"Cleo", true, ""},
                               NameRow{"x", false, "USERNAME_INVALID"}}) {
        std::optional<Value> verdict;
        platform->HalvaneValidateUserame("de_DE", platform->GetGameId(), row.name,
                                         Callback<void(const Value&)>([&](const Value& reply) { verdict = reply; }),
                                         nullptr);
        ASSERT_TRUE(mClient->until([&] { return verdict.has_value(); })) << row.name;
        EXPECT_EQ(verdict->get("valid").asBool(), row.valid) << row.name;
        EXPECT_EQ(verdict->get("reason").asText(), row.reason) << row.name;
    }

    std::optional<Value> location;
    platform->GetGeoLocation(Callback<void(const Value&)>([&](const Value& where) { location = where; }));
    ASSERT_TRUE(mClient->until([&] { return location.has_value(); }));
    EXPECT_EQ(location->get("countryCode").asText(), "us");

    std::optional<double> secondsLeft;
    // Starts with a value, so the empty tier expected below can only have come from the callback.
    std::optional<std::string> tier = std::string("unset");
    platform->GetVipStatus(
        Callback<void(const std::optional<std::string>&, double)>([&](const std::optional<std::string>& t, double s) {
            tier = t;
            secondsLeft = s;
        }),
        nullptr);
    ASSERT_TRUE(mClient->until([&] { return secondsLeft.has_value(); }));
    EXPECT_EQ(tier, std::nullopt) << "nobody has a membership on this backend";

    // Ann asks Bob; the page of her own requests holds him, the page of those she received nothing.
    bool requested = false;
    platform->CreateFriendRequest(
        bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { requested = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return requested; }));
    for (bool own : {true, false}) {
        // Two levels are needed to tell three states apart: the outer one is empty until an answer
        // comes, the inner one is empty if the request failed, and an empty list is a valid page
        // without entries.
        std::optional<std::optional<MingleronHandler::FriendList>> page;
        platform->GetRelationshipRequestS(
            Callback<void(const std::optional<MingleronHandler::FriendList>&)>(
                [&](const std::optional<MingleronHandler::FriendList>& list) { page = list; }),
            own, 0, 10);
        ASSERT_TRUE(mClient->until([&] { return page.has_value(); }));
        ASSERT_TRUE(page->has_value()) << "a page, not a failure";
        ASSERT_EQ((*page)->size(), own ? 1u : 0u);
        if (own) {
            // The page holds the very profile object that the cache gave out before, so its
            // changed relationship shows without fetching Bob again.
            EXPECT_EQ((*page)->front(), bob);
            EXPECT_TRUE(bob->relationship().isPendingFriendResponse());
        }
    }

    int32_t answers = 0;
    // One callback serves all the loads below. Each step waits for the next total, so an answer
    // too many or for another profile is noticed.
    const MingleronHandler::ProfileCallback counted([&](const Ref<IFriend>& profile) {
        EXPECT_EQ(profile, bob);
        ++answers;
    });
    platform->LoadVipForUser(bob, counted);
    ASSERT_TRUE(mClient->until([&] { return answers == 1; }));
    EXPECT_TRUE(bob->membership().isLoaded());
    EXPECT_FALSE(bob->membership().isVip());
    // A null profile must not be answered. A call of the callback would fail the comparison with
    // Bob, and would also end the next wait before his pictures are loaded.
    platform->LoadVipForUser(nullptr, counted);
    platform->LoadSnapshotForUser(bob, platform->GetGameId(), counted);
    ASSERT_TRUE(mClient->until([&] { return answers == 2; }));
    EXPECT_NE(bob->snapshot().faceSnapshot().value_or("").find("/halvane/cdn/avatars/"), std::string::npos);
    platform->LoadSnapshotForUser(bob, "another-game", counted);
    ASSERT_TRUE(mClient->until([&] { return answers == 3; }));
    EXPECT_EQ(bob->snapshot().faceSnapshot().value_or(""), "") << "no pictures in another game";
    EXPECT_EQ(bob->snapshot().snapshotGameId(), "another-game");

    // Ann takes her request back: Bob has no relation at once, and the platform forgets the request.
    Ref<IFriend> withdrawn;
    platform->DeleteMyFriendRequest(
        bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>& p) { withdrawn = p; }), nullptr);
    // There is no wait before this check: the callback runs and the relation is gone before the
    // call returns. The backend follows later, which is why its list is polled below.
    EXPECT_EQ(withdrawn, bob);
    EXPECT_TRUE(bob->relationship().hasNoRelation());
    // Each evaluation asks for a fresh page, and the inner wait steps the client until that page
    // arrives. A failed request or a page that still holds Bob leads to another round.
    ASSERT_TRUE(mClient->until([&] {
        std::optional<std::optional<MingleronHandler::FriendList>> page;
        platform->GetRelationshipRequestS(
            Callback<void(const std::optional<MingleronHandler::FriendList>&)>(
                [&](const std::optional<MingleronHandler::FriendList>& list) { page = list; }),
            true, 0, 10);
        return mClient->until([&] { return page.has_value(); }) && *page && (*page)->empty();
    }));

    // Profiles asked by id land in the profile cache, under their one record.
    bool loaded = false;
    // The name is cleared first, so finding it again proves that the answer was written into this
    // same object.
    bob->setName(std::nullopt);
    platform->GetUsersByProfileIdsFailable({bob->profileId()}, Callback<void()>([&] { loaded = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return loaded; }));
    EXPECT_EQ(bob->name(), "Bob");

    // A password reset needs the login's own address.
    const auto reset = [&](const std::string& mail) {
        std::optional<bool> accepted;
        platform->ResetPassword("Ann", mail, PlatformClient::COUNTRY, Callback<void()>([&] { accepted = true; }),
                                Callback<void()>([&] { accepted = false; }));
        EXPECT_TRUE(mClient->until([&] { return accepted.has_value(); }));
        return accepted.value_or(false);
    };
    EXPECT_FALSE(reset("ann@example.org")) << "no address given yet";
    bool mailSet = false;
    platform->SetUserMail("ann@example.org", true, Callback<void()>([&] { mailSet = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return mailSet; }));
    Value details;
    platform->GetPersonalDetails(Callback<void(const Value&)>([&](const Value& reply) { details = reply; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return !details.isNull(); }));
    EXPECT_EQ(details.get("email").asText(), "ann@example.org");
    EXPECT_EQ(details.get("loginName").asText(), "Ann");
    // The address matches regardless of case, while a different address is refused.
    EXPECT_TRUE(reset("ANN@example.org"));
    EXPECT_FALSE(reset("someone@example.org"));

    // A redirect token hands Ann's login over once.
    std::optional<std::string> token;
    platform->GetRedirectToken(Callback<void(const std::string&)>([&](const std::string& t) { token = t; }));
    ASSERT_TRUE(mClient->until([&] { return token.has_value(); }));
    ASSERT_FALSE(token->empty());
    // The same token is used in both passes. The second has to be refused although nothing but the
    // earlier use has changed.
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first use" : "second use");
        // Each pass begins logged out, so a session can come only from the token and not from the
        // login before it.
        PlatformClient::social()->Logout();
        mClient->frames(20);
        bool signedIn = false;
        Ref<ErrorResponse> refused;
        platform->RemoteLogin(
            annId, PlatformClient::COUNTRY, *token,
            Callback<void(const Ref<SocialSession>&)>([&](const Ref<SocialSession>&) { signedIn = true; }),
            Callback<void(const Ref<ErrorResponse>&)>([&](const Ref<ErrorResponse>& e) { refused = e; }));
        ASSERT_TRUE(mClient->until([&] { return signedIn || refused; }));
        EXPECT_EQ(signedIn, first);
        if (first) {
            EXPECT_EQ(platform->GetSession()->getHalvaneProfileId(), annId);
        } else {
            EXPECT_EQ(refused->type, ErrorResponse::TYPE_LOGIN_INVALID_CREDENTIALS);
        }
    }
    EXPECT_EQ(LogLines().find(*token), std::string::npos) << "the redirect token reached the log";
}

TEST_F(LivePlatformTest, TwoPlayersBefriendSeeEachOtherTalkAndBlock) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    const Ref<MingleronHandler> platform = PlatformClient::handler();
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    std::vector<Ref<INotification>> heard;
    platform->pAllNotificationsSignal->add(
        Callback<void(const Ref<INotification>&)>([&heard](const Ref<INotification>& note) { heard.push_back(note); }));
    std::vector<int32_t> actions;
    social->pFriendsActionSignal->add(Callback<void(int32_t, const Ref<IFriend>&)>(
        [&actions](int32_t action, const Ref<IFriend>&) { actions.push_back(action); }));

    // Bob starts only after the listeners are attached, so nothing he sets off can be missed.
    StartPeer();
    // Bob says when he is online: a notification for a player who is offline is not kept. Should he end first,
    // his own failure above says why.
    const std::filesystem::path bobOnline = mRoot / "bob" / PEER_READY_FILE;
    // The wait also ends when Bob's process does, so a failure on his side shows at once and not
    // after the whole timeout.
    ASSERT_TRUE(mClient->until([&] { return std::filesystem::exists(bobOnline) || PeerEnded(); }))
        << "Bob never said that he is online";
    ASSERT_TRUE(std::filesystem::exists(bobOnline))
        << "Bob ended before he was online, with " << mPeerExit.value_or(-1);
    std::optional<std::vector<Ref<IFriend>>> found;
    // Every round sends a new search. A null or empty answer does not fail the test but leads to
    // another question, until Bob is found or the wait runs out.
    ASSERT_TRUE(mClient->until([&] {
        if (found && !found->empty()) {
            return true;
        }
        bool answered = false;
        platform->SearchFriends("Bo", Callback<void(const std::optional<std::vector<Ref<IFriend>>>&)>(
                                          [&](const std::optional<std::vector<Ref<IFriend>>>& list) {
                                              found = list;
                                              answered = true;
                                          }));
        return mClient->until([&] { return answered; }) && found && !found->empty();
    }));
    const Ref<IFriend> bob = found->front();
    EXPECT_EQ(bob->name(), "Bob");

    bool requested = false;
    PlatformClient::social()->CreateFriendRequest(
        bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { requested = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return requested; }));
    // Bob hears of the request before Ann has her answer: his acceptance may already have come in.
    EXPECT_TRUE(bob->relationship().isPendingFriendResponse() || bob->relationship().isFriend());

    // Bob accepts: Ann hears it, and sees him online in this game.
    ASSERT_TRUE(mClient->until([&] { return bob->relationship().isFriend() && bob->online(); }));
    EXPECT_EQ(bob->applicationType(), "VMR");
    ASSERT_TRUE(mClient->until([&] { return social->IsFriendOnline(bob->profileId()); }));
    EXPECT_NE(std::ranges::find(actions, SocialModel::FRIEND_CAME_ONLINE), actions.end());

    // A message with an e-mail address in it: judged not safe, and Bob only ever sees it censored.
    Ref<HalvaneMsgServiceConversation> conversation;
    platform->GetOrCreateConversation(
        bob->profileId(), Callback<void(const Ref<HalvaneMsgServiceConversation>&)>(
                              [&](const Ref<HalvaneMsgServiceConversation>& made) { conversation = made; }));
    ASSERT_TRUE(mClient->until([&] { return conversation != nullptr; }));
    const Ref<ChatHandler> chat = platform->InitChat(bob->profileId(), conversation);
    Ref<UserBehaviorResult> verdict;
    chat->SendMessage("write to ann@example.org", std::string("VMR_Chat"),
                      ChatHandler::SentCallback([&](const Ref<UserBehaviorResult>& result) { verdict = result; }));
    ASSERT_TRUE(mClient->until([&] { return verdict != nullptr; }));
    EXPECT_FALSE(verdict->isSafe);
    // The address has 15 characters, 3 before the sign, the sign itself and 11 after it. Each one
    // is replaced by '#', and the rest of the text stays as it was.
    EXPECT_EQ(verdict->textToDisplay(), "write to " + std::string(15, '#'));

    // Bob answers once he has seen it, and leaves.
    ASSERT_TRUE(mClient->until([&] {
        return std::ranges::any_of(heard,
                                   [](const Ref<INotification>& note) { return ShownText(note) == "hello Ann"; });
    }));
    EXPECT_GT(social->GetChatNotificationsAmount(bob->profileId()), 0);
    ASSERT_TRUE(mClient->until([&] { return !bob->online(); }));
    EXPECT_NE(std::ranges::find(actions, SocialModel::FRIEND_WENT_OFFLINE), actions.end());
    // Bob's process ends with 0 only if his own checks passed, so this carries his result into
    // Ann's test. Timeouts and signals give an empty value, which is not equal to 0.
    EXPECT_EQ(WaitForPeer(), 0) << "Bob's side failed";

    Value history;
    chat->LoadHistory(10, std::nullopt, ChatHandler::HistoryCallback([&](const Value& page) { history = page; }));
    ASSERT_TRUE(mClient->until([&] { return !history.isNull(); }));
    // Ann's message and Bob's answer, with the newest first: index 0 holds the answer.
    ASSERT_EQ(history.get("messages").size(), 2U);
    const auto newest = history.get("messages")[0].asObjectOf<HalvaneMsgServiceMessage>();
    EXPECT_EQ(newest->parsedMessage(), "hello Ann");
    EXPECT_EQ(newest->getSenderProfileId(), bob->profileId());

    // Starts at -1, which no count can be, so the 0 awaited below has to be reported by the
    // signal.
    int32_t unread = -1;
    platform->pMessagesCountChanged->add(Callback<void(int32_t)>([&unread](int32_t count) { unread = count; }));
    platform->messagesHandler()->MarksAsRead(conversation->halvaneConversationId);
    ASSERT_TRUE(mClient->until([&] { return unread == 0; }));

    bool blocked = false;
    platform->BlockFriend(bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { blocked = true; }),
                          nullptr);
    ASSERT_TRUE(mClient->until([&] { return blocked; }));
    EXPECT_TRUE(platform->friendList()->isBlocked(bob->profileId()));
    // Cleared, because the verdict on the first message would otherwise end the next wait at once.
    verdict = nullptr;
    chat->SendMessage("still there?", std::nullopt,
                      ChatHandler::SentCallback([&](const Ref<UserBehaviorResult>& result) { verdict = result; }));
    ASSERT_TRUE(mClient->until([&] { return verdict != nullptr; }));
    EXPECT_FALSE(verdict->isSafe) << "no message crosses a block";

    // No password or token in this client's log or files, nor in the backend's.
    const std::string session = platform->GetSession()->getHalvaneAccessToken();
    const std::string refresh = platform->GetSession()->getHalvaneRefreshToken();
    PlatformClient::social()->Logout();
    // The backend is asked to end and waited for before its files are read, so that nothing it
    // still had to write is missing from the search.
    mBackend->Signal(SIGTERM);
    mBackend->WaitForExit(START_TIMEOUT_MS);
    std::ifstream backendLog(mRoot / "backend.log");
    std::stringstream backendLines;
    backendLines << backendLog.rdbuf();
    const std::string files = ReadEverything(mRoot / "ann") + ReadEverything(mRoot / "state");
    for (const std::string& secret : {std::string(ANN_PASSWORD), std::string(BOB_PASSWORD), session, refresh}) {
        EXPECT_EQ(LogLines().find(secret), std::string::npos);
        EXPECT_EQ(backendLines.str().find(secret), std::string::npos);
        EXPECT_EQ(files.find(secret), std::string::npos);
    }
}

// The platform tells Bob of Ann's request before it answers Ann: when Bob accepts at once, his acceptance can
// reach Ann on presence before the answer to her request does.
TEST_F(LivePlatformTest, AnAcceptanceHeardBeforeTheRequestIsAnsweredKeepsTheFriendship) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    const Ref<MingleronHandler> platform = PlatformClient::handler();
    const std::string bobId = mClient->CreateAccount("Bob", BOB_PASSWORD).first.get("profileId").asText();
    const Ref<IFriend> bob = platform->GetUserFromCache(bobId);

    bool requested = false;
    // No frame is stepped between this call and the notification below, so the client has not yet
    // handled the answer to the request when the acceptance arrives.
    platform->CreateFriendRequest(
        bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { requested = true; }), nullptr);
    // The acceptance is put together by hand and given straight to the controller. That fixes an
    // order which would depend on timing with a real second player.
    Result<Value> accepted =
        ParseJson(R"({"eventName": "relationshipCreatedEvent", "eventVersion": 1, "profileId": ")" + bobId + "\"}");
    ASSERT_TRUE(accepted);
    platform->friendListController()->onNotificationReceived(
        HalvaneNotification::generateMyNotification(accepted.value()));
    ASSERT_TRUE(bob->relationship().isFriend());

    ASSERT_TRUE(mClient->until([&] { return requested; }));
    EXPECT_TRUE(bob->relationship().isFriend()) << "the late answer took the friendship back to a request";
    // The late answer must not leave Bob in two lists: he is gone from the requests and appears
    // once among the friends.
    EXPECT_TRUE(platform->friendList()->myRequests.empty());
    EXPECT_EQ(platform->friendList()->friendList.size(), 1u);
}

// The channel follows the friends and asks their statuses after every authentication: a friend who left while
// the connection was cut is seen offline once it is back.
TEST_F(LivePlatformTest, AfterACutPresenceTellsTheFriendsStatusesAgain) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    const Ref<MingleronHandler> platform = PlatformClient::handler();
    const Ref<NotificationChannel>& channel = platform->notificationChannel();
    const std::string annId = platform->GetSession()->getHalvaneProfileId();
    const std::string bobId = mClient->CreateAccount("Bob", BOB_PASSWORD).first.get("profileId").asText();
    const Ref<IFriend> bob = platform->GetUserFromCache(bobId);
    // The channel must be ready before the friendship begins, since the acceptance sent below over
    // HTTP comes to Ann as a notification.
    ASSERT_TRUE(mClient->until([&] { return channel->isChannelReady(); }));

    bool requested = false;
    platform->CreateFriendRequest(
        bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { requested = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return requested; }));
    // Bob's part is a plain HTTP request with his own token. He needs no client or process here,
    // and so he never has a presence connection.
    httplib::Client http(mAddress);
    const std::string bobToken = mClient->Tokens("Bob", BOB_PASSWORD).first.get("access_token").asText();
    const httplib::Result accepted =
        http.Post("/halvane/profilerelationships/v1/accept", {{"Authorization", "Bearer " + bobToken}},
                  "{\"profileId\": \"" + annId + "\"}", "application/json");
    ASSERT_TRUE(accepted && accepted->status == 200);
    ASSERT_TRUE(mClient->until([&] { return bob->relationship().isFriend(); }));
    EXPECT_TRUE(channel->followedProfiles().contains(bobId));
    ASSERT_TRUE(bob->lastActivity());
    EXPECT_EQ(bob->lastActivity()->eventName, "relationshipCreatedEvent");
    bool refused = false;
    platform->CreateFriendRequest(bob, nullptr,
                                  MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { refused = true; }));
    // The refusal arrives before the call returns. The client decides this from the relationship
    // it already knows.
    EXPECT_TRUE(refused) << "a friend is not asked again";

    // Seen online before the cut, Bob is gone when presence is back.
    bob->setConnectionStatus(std::string("tessaloom"));
    PresenceHandler::getInstance()->disconnect(true);
    ASSERT_TRUE(mClient->until([&] { return !bob->online(); }));
    EXPECT_TRUE(channel->isChannelReady());

    bool left = false;
    platform->DeleteFriend(bob, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { left = true; }), nullptr);
    ASSERT_TRUE(mClient->until([&] { return left; }));
    EXPECT_FALSE(channel->followedProfiles().contains(bobId));
    // The failure callback runs before this call returns and sets the flag back to false, which
    // tells it apart from the success callback above.
    platform->DeleteFriend(bob, nullptr, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { left = false; }));
    EXPECT_FALSE(left) << "somebody who is no friend is not left twice";
}

TEST_F(LivePlatformTest, TextsAreJudgedByTheServerRefusedLocallyWhenTheyGiveAPasswordAwayAndAnswersAreKept) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    // The cache is static and may still hold answers from an earlier test in this process.
    BaseTextModerationProcess::ClearCache();
    // Each call makes a new process object, so nothing but the static cache can carry an answer
    // from one text to the next.
    auto judge = [this](const std::string& text) {
        Ref<UserBehaviorResult> result;
        New<BaseTextModerationProcess>(nullptr, text, "VMR_ChatNexus")
            ->Execute(Callback<void(const Ref<UserBehaviorResult>&)>(
                [&result](const Ref<UserBehaviorResult>& answer) { result = answer; }));
        EXPECT_TRUE(mClient->until([&] { return result != nullptr; })) << text;
        return result;
    };
    EXPECT_TRUE(judge("see you in the lobby")->isSafe);
    const Ref<UserBehaviorResult> rude = judge("what the fuck");
    EXPECT_FALSE(rude->isSafe);
    // The offending word is replaced character by character, and the words around it are kept.
    EXPECT_EQ(rude->textToDisplay(), "what the ####");
    for (const std::string& local : {std::string(""), std::string(" "), "my " + std::string(ANN_PASSWORD) + " ok",
                                     std::string("my PassWord is"), std::string("\xE2\x98\x83 snow")}) {
        // Texts refused without the server all give this one shared result object, whereas the
        // rude text above got a verdict of its own. The comparison therefore also shows where the
        // decision was made.
        EXPECT_EQ(judge(local), UserBehaviorResult::DEFAULT_FAILURE) << local;
    }

    // With the server gone, a text judged before is answered from the cache; a new one cannot be judged.
    mBackend->Signal(SIGKILL);
    mBackend->WaitForExit(START_TIMEOUT_MS);
    EXPECT_TRUE(judge("see you in the lobby")->isSafe);
    // A text that cannot be judged counts as not safe, so losing the server never lets an unknown
    // text through.
    EXPECT_FALSE(judge("a new line")->isSafe);
    BaseTextModerationProcess::ClearCache();
    EXPECT_FALSE(judge("see you in the lobby")->isSafe) << "after the cache is cleared the text is asked again";
}

TEST_F(LivePlatformTest, TheModerationCacheKeepsTheTenLatestAnswers) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    BaseTextModerationProcess::ClearCache();
    auto judge = [this](const std::string& text) {
        Ref<UserBehaviorResult> result;
        New<BaseTextModerationProcess>(nullptr, text, "VMR_ChatNexus")
            ->Execute(Callback<void(const Ref<UserBehaviorResult>&)>(
                [&result](const Ref<UserBehaviorResult>& answer) { result = answer; }));
        EXPECT_TRUE(mClient->until([&] { return result != nullptr; })) << text;
        // After a wait that ran out there is no result. The null check turns that into false, so
        // the test goes on without reading through a null reference.
        return result && result->isSafe;
    };
    // The comparison includes CACHE_SIZE, so one text more than the cache can hold is judged. With
    // room for ten, the lines are numbered 0 to 10.
    for (size_t line = 0; line <= BaseTextModerationProcess::CACHE_SIZE; ++line) {
        EXPECT_TRUE(judge("line " + std::to_string(line)));
    }
    // Without the server only a kept answer is safe: the eleventh answer pushed the first one out.
    mBackend->Signal(SIGKILL);
    mBackend->WaitForExit(START_TIMEOUT_MS);
    EXPECT_TRUE(judge("line 1"));
    EXPECT_TRUE(judge("line " + std::to_string(BaseTextModerationProcess::CACHE_SIZE)));
    EXPECT_FALSE(judge("line 0"));
}

TEST_F(LivePlatformTest, ReportsOfACreationAndOfAProfileAreTakenByThePlatformUnderTheirIds) {
    mClient->SignUpAndLogIn("Ann", ANN_PASSWORD);
    auto arguments = New<ModerationReportArguments>();
    arguments->reportedProfileId = "p-bob";
    arguments->reportedUserName = "Bob";
    // The brackets and line breaks have to survive being placed inside a JSON text, where a raw
    // line break would make the text invalid.
    arguments->comment = "[ContentName: Castle] \n\nrude";
    arguments->composedContentId = "0.world.5.2";
    const Ref<HalvaneModerationService>& reports = PlatformClient::handler()->pHalvaneModerationService();
    ASSERT_TRUE(reports);
    // The platform refuses a report whose variables are not one JSON text, or that names no target or reason.
    std::vector<std::string> answers;
    // The name of the answer is copied into the callback, because the parameter is gone by the
    // time the platform replies. Taken and refused share one list, so a refusal shows by its name
    // and not as a timeout.
    const auto answer = [&answers](const std::string& what) {
        return HalvaneModerationService::Done([&answers, what] { answers.push_back(what); });
    };
    reports->halvaneContentReport(arguments, "rude", answer("content taken"), answer("content refused"));
    reports->halvaneUserReport(arguments, "cheating", answer("profile taken"), answer("profile refused"));
    ASSERT_TRUE(mClient->until([&] { return answers.size() == 2; }));
    // Both reports are under way at once and may be answered in either order.
    std::ranges::sort(answers);
    EXPECT_EQ(answers, (std::vector<std::string>{"content taken", "profile taken"}));
    // The log is read only after the backend has ended, so both lines have had their chance to be
    // written.
    mBackend->Signal(SIGTERM);
    mBackend->WaitForExit(START_TIMEOUT_MS);
    std::ifstream log(mRoot / "backend.log");
    std::stringstream lines;
    lines << log.rdbuf();
    EXPECT_NE(lines.str().find("reported content 0.world.5.2"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find("reported profile p-bob"), std::string::npos) << lines.str();
}

// Bob's side of the test above, in a process of his own.
TEST(LivePlatformPeer, Bob) {
    const char* address = std::getenv(PEER_VARIABLE);
    const char* root = std::getenv(PEER_ROOT_VARIABLE);
    if (!address || !root) {
        GTEST_SKIP() << "runs as the second client of LivePlatformTest";
    }
    PlatformClient client(address, root);
    client.SignUpAndLogIn("Bob", BOB_PASSWORD);
    const Ref<MingleronHandler> platform = PlatformClient::handler();
    Ref<IFriend> ann;
    // The listener is attached before the ready file is made, because Ann may send her request as
    // soon as she sees that file.
    platform->friendListController()->FRIEND_REQUEST_INCOMING->add(
        Callback<void(const Ref<IFriend>&)>([&ann](const Ref<IFriend>& from) { ann = from; }));
    // The ready file stands for this state. Made any earlier, it would let Ann send a request that
    // finds Bob offline and is lost.
    ASSERT_TRUE(client.until([] { return PresenceHandler::getInstance()->IsConnectedAndAuthenticated(); }));
    // The folder is Bob's own: nothing else need have made it.
    std::filesystem::create_directories(root);
    std::ofstream ready(std::filesystem::path(root) / PEER_READY_FILE);
    ready << "online\n";
    // Closing writes out what is still buffered, so the check that follows also covers an error in
    // that last write.
    ready.close();
    ASSERT_TRUE(ready) << "Bob could not say that he is online";
    ASSERT_TRUE(client.until([&] { return ann != nullptr; }));
    EXPECT_EQ(ann->name(), "Ann");
    // Ann writes as soon as she sees the friendship: Bob listens before he accepts.
    Ref<INotification> message;
    platform->pAllNotificationsSignal->add(
        Callback<void(const Ref<INotification>&)>([&](const Ref<INotification>& note) {
            if (As<ChatMessageHalvaneNotification>(note)) {
                message = note;
            }
        }));
    bool accepted = false;
    platform->AcceptFriend(ann, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { accepted = true; }),
                           nullptr);
    ASSERT_TRUE(client.until([&] { return accepted; }));
    ASSERT_TRUE(client.until([&] { return ann->online(); })) << "Bob sees Ann online once they are friends";
    EXPECT_EQ(ann->applicationType(), "VMR");

    ASSERT_TRUE(client.until([&] { return message != nullptr; }));
    // Bob gets the same censored text that Ann's verdict shows.
    EXPECT_EQ(ShownText(message), "write to " + std::string(15, '#'));
    // The unparsed message is checked as well: the address must be missing from what was sent, not
    // merely hidden when shown.
    EXPECT_EQ(As<ChatMessageHalvaneNotification>(message)->originalMessage.find('@'), std::string::npos);

    Ref<HalvaneMsgServiceConversation> conversation;
    platform->GetOrCreateConversation(
        ann->profileId(), Callback<void(const Ref<HalvaneMsgServiceConversation>&)>(
                              [&](const Ref<HalvaneMsgServiceConversation>& found) { conversation = found; }));
    ASSERT_TRUE(client.until([&] { return conversation != nullptr; }));
    // Asking for a conversation with Ann gives the one she already opened and not a second one, so
    // the answer lands beside her message.
    EXPECT_EQ(conversation->halvaneConversationId, As<ChatMessageHalvaneNotification>(message)->conversationId);
    Ref<UserBehaviorResult> verdict;
    platform->InitChat(ann->profileId(), conversation)
        ->SendMessage("hello Ann", std::nullopt,
                      ChatHandler::SentCallback([&](const Ref<UserBehaviorResult>& result) { verdict = result; }));
    // The process ends soon after this test does, so Bob waits for the verdict before leaving.
    // Otherwise his answer might be cut off on its way.
    ASSERT_TRUE(client.until([&] { return verdict != nullptr; }));
    EXPECT_TRUE(verdict->isSafe);
}

}  // namespace
}  // namespace tl::test
