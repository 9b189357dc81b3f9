// The facade of the platform client on its own, without a platform: what it does before it is set up, a second
// set-up, the relay of notifications, the withdrawal of an own request, a failed search and the logout's mark.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/model/FriendList.h"
#include "client/social/notification/HalvaneNotification.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/Session.h"
#include "platform/PlatformIo.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

constexpr int WAIT_MS = 10000;
constexpr int SETTLE_POLLS = 20;
// Nobody listens on this loopback port: every platform request is refused.
constexpr const char* UNREACHABLE_PLATFORM = "http://127.0.0.1:1/";
constexpr const char* OWN_PROFILE_ID = "own";

Ref<INotification> RequestFrom(const std::string& profileId) {
    Result<Value> event =
        ParseJson(R"({"eventName": "relationshipRequestCreatedEvent", "requesterProfileId": ")" + profileId + R"("})");
    EXPECT_TRUE(event);
    return HalvaneNotification::generateMyNotification(event.value());
}

class SocialFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFacade = New<MingleronHandler>();
        mFacade->InitializeHalvane("key", "tessaloom");
    }

    /// A signed-in facade is signed out again, as the game does before it ends: only the logout takes the
    /// facade's listeners off its session, which otherwise hold each other past the test.
    void TearDown() override {
        if (mSignedIn) {
            mFacade->Logout(nullptr);
        }
        Poll(SETTLE_POLLS);
    }

    /// Sets the facade up over an unreachable platform, signed in as `OWN_PROFILE_ID`.
    void SetUpSignedIn() {
        mFacade->Initialize(nullptr, nullptr);
        mFacade->SetHalvaneURLS(UNREACHABLE_PLATFORM, UNREACHABLE_PLATFORM, "Linux");
        mFacade->GetSession()->setHalvaneProfileId(OWN_PROFILE_ID);
        mFacade->preProcessLogin();
        mSignedIn = true;
    }

    static void Poll(int count) {
        for (int i = 0; i < count; ++i) {
            PollPlatformIo();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    template <class Predicate>
    static bool Until(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Poll(1);
        }
        return done();
    }

    Ref<MingleronHandler> mFacade;
    bool mSignedIn = false;
};

TEST_F(SocialFacadeTest, BeforeItIsSetUpNoOperationAnswersAndTheListsAreNone) {
    int answers = 0;
    const MingleronHandler::ProfileCallback profileAnswer([&](const Ref<IFriend>&) { ++answers; });
    const Ref<IFriend> profile = New<Friend>("p1");
    mFacade->Login("ann", "secret", "de", "", "", "", 0,
                   Callback<void(const Ref<SocialSession>&)>([&](const Ref<SocialSession>&) { ++answers; }),
                   Callback<void(const Ref<ErrorResponse>&)>([&](const Ref<ErrorResponse>&) { ++answers; }));
    mFacade->CreateFriendRequest(profile, profileAnswer, profileAnswer);
    mFacade->DeleteMyFriendRequest(profile, profileAnswer, profileAnswer);
    mFacade->LoadVipForUser(profile, profileAnswer);
    mFacade->SearchFriends("an", Callback<void(const std::optional<MingleronHandler::FriendList>&)>(
                                     [&](const std::optional<MingleronHandler::FriendList>&) { ++answers; }));
    mFacade->RefreshHalvaneToken(Callback<void()>([&] { ++answers; }), Callback<void()>([&] { ++answers; }));
    Poll(SETTLE_POLLS);

    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(mFacade->rawFriendList);
    EXPECT_FALSE(mFacade->myRequests);
    EXPECT_FALSE(mFacade->GetSession());
}

TEST_F(SocialFacadeTest, ASecondSetUpIsRefusedAndLeavesTheFirstClient) {
    mFacade->Initialize(nullptr, nullptr);
    const Ref<SocialSession> session = mFacade->GetSession();
    const Ref<tl::FriendList> friends = mFacade->friendList();
    {
        test::ExpectLoggedErrors errors;
        mFacade->Initialize(nullptr, nullptr);
        EXPECT_EQ(errors.count(), 1);
    }
    EXPECT_EQ(mFacade->GetSession(), session);
    EXPECT_EQ(mFacade->friendList(), friends);
}

TEST_F(SocialFacadeTest, ANotificationAboutTheOwnProfileOrNoProfileReachesNobody) {
    SetUpSignedIn();
    std::vector<std::string> relayed;
    mFacade->pAllNotificationsSignal->add(Callback<void(const Ref<INotification>&)>(
        [&](const Ref<INotification>& notification) { relayed.push_back(notification->profileId); }));
    // A sender whose profile is loaded is relayed at once, without asking the platform.
    mFacade->GetUserFromCache("p2")->setName(std::string("Bea"));
    mFacade->GetUserFromCache(OWN_PROFILE_ID)->setName(std::string("Ann"));

    mFacade->onNotification(RequestFrom(OWN_PROFILE_ID));
    mFacade->onNotification(RequestFrom(""));
    mFacade->onNotification(nullptr);
    mFacade->onNotification(RequestFrom("p2"));

    EXPECT_EQ(relayed, std::vector<std::string>{"p2"});
    EXPECT_TRUE(mFacade->GetUserFromCache("p2")->relationship().isPendingMyResponse());
    EXPECT_TRUE(mFacade->GetUserFromCache(OWN_PROFILE_ID)->relationship().hasNoRelation());
}

TEST_F(SocialFacadeTest, WithdrawingAnOwnRequestAnswersAtOnceWithTheProfileNoLongerRelated) {
    SetUpSignedIn();
    const Ref<IFriend> profile = mFacade->GetUserFromCache("p3");
    profile->relationship().setAsPendingFriendResponse();
    mFacade->friendList()->myRequests.push_back(profile);

    std::vector<Ref<IFriend>> answered;
    int errors = 0;
    mFacade->DeleteMyFriendRequest(profile, MingleronHandler::ProfileCallback([&](const Ref<IFriend>& withdrawn) {
                                       EXPECT_TRUE(withdrawn->relationship().hasNoRelation())
                                           << "no relation already when it is answered";
                                       answered.push_back(withdrawn);
                                   }),
                                   MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { ++errors; }));

    ASSERT_EQ(answered.size(), 1u) << "answered before the platform";
    EXPECT_EQ(answered[0], profile);
    EXPECT_TRUE(mFacade->friendList()->myRequests.empty());
    Poll(SETTLE_POLLS);
    EXPECT_EQ(errors, 0) << "the refused request to the platform is not reported";
    EXPECT_EQ(answered.size(), 1u);
}

TEST_F(SocialFacadeTest, ASearchThatFailsAnswersOnceWithNone) {
    SetUpSignedIn();
    std::vector<std::optional<MingleronHandler::FriendList>> answers;
    mFacade->SearchFriends(
        "an", Callback<void(const std::optional<MingleronHandler::FriendList>&)>(
                  [&](const std::optional<MingleronHandler::FriendList>& found) { answers.push_back(found); }));
    ASSERT_TRUE(Until([&] { return !answers.empty(); }));
    Poll(SETTLE_POLLS);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
}

TEST_F(SocialFacadeTest, ALogoutIsAlwaysTheGamesOwnSoThePlatformsEndIsNotAnnounced) {
    struct Case {
        const char* name;
        bool manualDisconnection;
    };
    const Case cases[] = {{"asked for", true}, {"said to be forced", false}};
    SetUpSignedIn();
    int announced = 0;
    mFacade->pLoggedOutFromDLVSignal->add(Callback<void()>([&] { ++announced; }));
    for (const Case& item : cases) {
        mFacade->commandsParams()->pManualLogout = false;
        mFacade->Logout(nullptr, item.manualDisconnection);
        EXPECT_TRUE(mFacade->commandsParams()->pManualLogout) << item.name;
    }
    EXPECT_EQ(announced, 0);
}

TEST_F(SocialFacadeTest, AVipLoadForNoProfileNeverAnswers) {
    SetUpSignedIn();
    int answers = 0;
    mFacade->LoadVipForUser(nullptr, MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { ++answers; }));
    mFacade->LoadSnapshotForUser(nullptr, "tessaloom",
                                 MingleronHandler::ProfileCallback([&](const Ref<IFriend>&) { ++answers; }));
    Poll(SETTLE_POLLS);
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace tl
