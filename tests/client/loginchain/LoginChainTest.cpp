// The account login chain against the real backend program: a returning player, a newcomer whom the lobby login
// meets with error 40, a sign-up that makes the game account itself, and the failures that tear the login down.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/game/scenes/login/processes/ProcessLoginAccount.h"
#include "client/loginchain/LoginBackendWorld.h"
#include "client/managers/reporter/NativeExceptionsReporter.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/social/MingleronHandler.h"
#include "client/social/session/Session.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {
namespace {

constexpr const char* PASSWORD = "sesame-77";

/// How one run of the chain ended.
struct ChainOutcome {
    bool finished = false;
    Ref<ServerError> error;
    int32_t reportedSteps = 0;
    /// The loading message of each step of the chain after the endpoint file, in the order the steps started.
    std::vector<std::string> steps;
};

using Messages = LoadingMessageConstants;

/// The steps that every login goes on with after the endpoint file: server node, login servlet, platform login,
/// personal details.
std::vector<std::string> PlatformSteps() {
    return {Messages::KT_LOADING_STEP_GETTING_SERVER_NODE, Messages::KT_LOADING_STEP_CONNECTING_TO_DLV,
            Messages::KT_LOADING_STEP_CONNECTING_TO_DLV, Messages::KT_LOADING_STEP_PREPARING_BATTLE_SERVER_CALLBACKS};
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

/// The steps of a login of anyone whose game account the lobby login finds or makes: then lobby login, catalogues,
/// user data and robots.
std::vector<std::string> AnyPlayersSteps() {
    return Then(PlatformSteps(),
                {Messages::KT_LOADING_STEP_CONNECTING_TO_LOBBY, Messages::KT_LOADING_STEP_GETTING_GAME_CATALOGS,
                 Messages::KT_LOADING_STEP_GETTING_USER_DATA, Messages::KT_LOADING_STEP_GETTING_USER_VEHICLES});
}

class LoginChainTest : public ::testing::Test {
protected:
    void SetUp() override { LoginHelper::CleanAttemp(); }

    void TearDown() override {
        if (mQueue) {
            mQueue->Dispose();
        }
        LoginHelper::CleanAttemp();
        UserSessionHelper::Reset();
        NetworkConnectionDefault::pTestFileAddress.clear();
    }

    /// Starts the chain as the login form does, inside a queue of its own that counts the reported steps.
    std::shared_ptr<ChainOutcome> Start(const std::string& name, const std::string& password, bool newAccount) {
        auto outcome = std::make_shared<ChainOutcome>();
        mChain = New<ProcessLoginAccount>(
            name, password, test::LoginBackendWorld::COUNTRY, "", "", newAccount,
            LoginChainFailure([outcome](const Ref<ServerError>& error) { outcome->error = error; }));
        mQueue = New<ProcessQueue>();
        // Each inner step reported done has the next one running already.
        mQueue->processDone()->add(Callback<void()>([outcome, chain = mChain] {
            ++outcome->reportedSteps;
            if (std::string message = chain->loadingMessageId(); !message.empty()) {
                outcome->steps.push_back(std::move(message));
            }
        }));
        mQueue->Register(mChain);
        mQueue->Start(Callback<void()>([outcome] { outcome->finished = true; }));
        return outcome;
    }

    std::shared_ptr<ChainOutcome> Run(const std::string& name, const std::string& password, bool newAccount = false) {
        std::shared_ptr<ChainOutcome> outcome = Start(name, password, newAccount);
        EXPECT_TRUE(world.frameUntil([&] { return outcome->finished || outcome->error; }));
        return outcome;
    }

    /// A platform login and a game account, made by a first login that is then ended.
    void MakeReturningPlayer(const std::string& name) {
        world.SignUp(name, PASSWORD);
        ASSERT_TRUE(Run(name, PASSWORD)->finished);
        mQueue->Dispose();
        GameModels::Clean();
        ServiceManager::pSocialService->Logout();
        ConnectionController::GetInstance()->DisposeAll();
        UserSessionHelper::Reset();
    }

    /// Points the game's network probe at the backend's test file, or at a port where nothing answers, and waits
    /// for the verdict of a probe made now. A probe already on its way when the address changes answers the forced
    /// check with the old address's verdict, so a second check is asked for then.
    void ProbeFinds(bool reachable) {
        NetworkConnectionDefault::pTestFileAddress =
            reachable ? world.address() + "/connectivity.txt" : std::string("http://127.0.0.1:1/connectivity.txt");
        const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
        for (int32_t check = 0; check < 2; ++check) {
            bool probed = false;
            network->ForceInternetCheck(Callback<void()>([&probed] { probed = true; }));
            ASSERT_TRUE(world.frameUntil([&] { return probed; }));
            if (network->available == reachable) {
                break;
            }
        }
        ASSERT_EQ(network->available, reachable);
    }

    static void ExpectTornDown() {
        EXPECT_FALSE(persistentConnection()->IsConnectedToServer());
        EXPECT_FALSE(GameModels::pUser->IsInitialized);
        EXPECT_TRUE(GameModels::pUser->UserName.empty());
        EXPECT_TRUE(GameModels::pUser->Halvane->AccessToken.empty());
        const Ref<SocialSession> session = ServiceManager::pSocialService->handler()->GetSession();
        EXPECT_TRUE(!session || session->getHalvaneAccessToken().empty());
        EXPECT_TRUE(ErrorReporterUserContext::pCurrentUserName.empty());
        EXPECT_TRUE(ErrorReporterUserContext::pCurrentSite.empty());
    }

    test::LoginBackendWorld world;
    Ref<ProcessLoginAccount> mChain;
    Ref<ProcessQueue> mQueue;
};

TEST_F(LoginChainTest, AReturningPlayerGetsThroughEveryStepAndIsRememberedForAutomaticLogin) {
    MakeReturningPlayer("Quill");
    LoginHelper::setAutoLogin(false);
    std::shared_ptr<ChainOutcome> outcome = Run("Quill", PASSWORD);
    ASSERT_TRUE(outcome->finished) << (outcome->error ? outcome->error->value : 0);
    const Ref<UserModel>& user = GameModels::pUser;
    EXPECT_TRUE(user->IsInitialized);
    EXPECT_EQ(user->UserName, "Quill");
    EXPECT_GT(user->ActorId, 0);
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
    EXPECT_TRUE(LoginHelper::autoLogin());
    EXPECT_FALSE(UserSessionHelper::pSession->pIsFirstSession);
    // The typed login carried no profile and no refresh token: the servlet's replaced them before the platform used
    // them.
    EXPECT_FALSE(LoginHelper::pProfileIdAttemp.value_or("").empty());
    EXPECT_FALSE(LoginHelper::pRefreshTokenAttemp.value_or("").empty());
    EXPECT_EQ(user->Halvane->ProfileId, *LoginHelper::pProfileIdAttemp);
    EXPECT_GT(LoginHelper::pAccessTokenActiveExpiration, 1800);
    // The owner's loading bar moved with the inner steps, not once for the whole chain.
    EXPECT_GE(outcome->reportedSteps, 9);
    EXPECT_EQ(outcome->steps, AnyPlayersSteps());
}

TEST_F(LoginChainTest, ANewcomerMeetsErrorFortyGetsAGameAccountAndStartsAFirstSession) {
    world.SignUp("Pebble", PASSWORD);
    std::shared_ptr<ChainOutcome> outcome = Run("Pebble", PASSWORD);
    ASSERT_TRUE(outcome->finished) << (outcome->error ? outcome->error->value : 0);
    EXPECT_TRUE(UserSessionHelper::pSession->pIsFirstSession);
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
    EXPECT_GT(GameModels::pUser->ActorId, 0);
    EXPECT_TRUE(GameModels::pUser->Content->Vehicles->IsEmpty());
    // The new-account form's login: the lobby makes the account, and the chain goes on as for any player.
    EXPECT_EQ(outcome->steps, AnyPlayersSteps());
}

// The game account comes before the lobby login, and the new player's data after it: no later step of the first
// session fetches it, and without it the player would go through it with no actor id, balances or settings. A new
// account has no robots to fetch.
TEST_F(LoginChainTest, ASignUpThatMakesItsGameAccountFirstStillFetchesTheUserData) {
    world.SignUp("Juniper", PASSWORD);
    std::shared_ptr<ChainOutcome> outcome = Run("Juniper", PASSWORD, true);
    ASSERT_TRUE(outcome->finished) << (outcome->error ? outcome->error->value : 0);
    EXPECT_EQ(outcome->steps,
              Then(PlatformSteps(),
                   {Messages::KT_LOADING_STEP_CONNECTING_TO_DLV, Messages::KT_LOADING_STEP_CONNECTING_TO_LOBBY,
                    Messages::KT_LOADING_STEP_GETTING_GAME_CATALOGS, Messages::KT_LOADING_STEP_GETTING_USER_DATA}));
    EXPECT_TRUE(UserSessionHelper::pSession->pIsFirstSession);
    EXPECT_GT(GameModels::pUser->ActorId, 0);
    EXPECT_TRUE(GameModels::pUser->IsInitialized);
}

TEST_F(LoginChainTest, AWrongPasswordTearsTheLoginDownAndKeepsTheAttempt) {
    MakeReturningPlayer("Bramble");
    std::shared_ptr<ChainOutcome> outcome = Run("Bramble", "not-the-password");
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->finished);
    EXPECT_EQ(outcome->error, ServerError::WrongUserNameOrPassword);
    ExpectTornDown();
    EXPECT_EQ(LoginHelper::pUsernameAttemp, "Bramble");
    EXPECT_EQ(LoginHelper::pPasswordAttemp, "not-the-password");
}

TEST_F(LoginChainTest, AnUnknownNameIsTheSameWrongNameOrPassword) {
    std::shared_ptr<ChainOutcome> outcome = Run("Nobody Here", PASSWORD);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error, ServerError::WrongUserNameOrPassword);
    ExpectTornDown();
}

TEST_F(LoginChainTest, ABackendThatDiesInMidChainFailsItWithoutAConnectionLeftOpen) {
    MakeReturningPlayer("Thistle");
    std::shared_ptr<ChainOutcome> outcome = Start("Thistle", PASSWORD, false);
    // Let the servlet and the platform answer, then end the server before the lobby does.
    ASSERT_TRUE(world.frameUntil([&] { return GameModels::pUser->Halvane->AccessToken.size() > 0 || outcome->error; }));
    world.KillBackend();
    ASSERT_TRUE(world.frameUntil([&] { return outcome->finished || outcome->error; }, 60000));
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->finished);
    ExpectTornDown();
}

// The lobby connection goes (the backend died, the network went) while a step waits for the lobby's answer: the
// answer will never come, so the chain fails and the form can say so, instead of waiting for good.
TEST_F(LoginChainTest, ALobbyLostWhileAStepWaitsForItsAnswerFailsTheChain) {
    MakeReturningPlayer("Mallow");
    for (const char* step : {LoadingMessageConstants::KT_LOADING_STEP_GETTING_USER_DATA,
                             LoadingMessageConstants::KT_LOADING_STEP_GETTING_USER_VEHICLES}) {
        SCOPED_TRACE(step);
        std::shared_ptr<ChainOutcome> outcome = Start("Mallow", PASSWORD, false);
        // The backend is held still as the step begins, before it asks: its request stays unanswered.
        bool held = false;
        mQueue->processDone()->add(Callback<void()>([&] {
            if (!held && mChain->loadingMessageId() == step) {
                held = true;
                world.PauseBackend();
            }
        }));
        const bool reached = world.frameUntil([&] { return held || outcome->finished || outcome->error; });
        world.frames(5);
        const bool stillWaiting = !outcome->finished && !outcome->error;
        persistentConnection()->smartfox()->disconnect();
        const bool ended = world.frameUntil([&] { return outcome->finished || outcome->error; }, 10000);
        world.ResumeBackend();
        ASSERT_TRUE(reached && held);
        ASSERT_TRUE(stillWaiting) << "the step waits for the held backend";
        ASSERT_TRUE(ended);
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error, ServerError::UserNotConnected);
        ExpectTornDown();
        mQueue->Dispose();
    }
}

// The probe runs only every few seconds: a login started just after the backend came back meets the verdict of the
// probe that found it gone.
TEST_F(LoginChainTest, ALoginRightAfterTheBackendCameBackFinishesWithoutWaitingForTheNextProbe) {
    MakeReturningPlayer("Yarrow");
    ASSERT_NO_FATAL_FAILURE(ProbeFinds(false));
    NetworkConnectionDefault::pTestFileAddress = world.address() + "/connectivity.txt";
    std::shared_ptr<ChainOutcome> outcome = Start("Yarrow", PASSWORD, false);
    ASSERT_TRUE(world.frameUntil([&] { return outcome->finished || outcome->error; }));
    ASSERT_TRUE(outcome->finished) << (outcome->error ? outcome->error->value : 0);
    EXPECT_TRUE(ApplicationStateHandler::network->available);
    EXPECT_TRUE(GameModels::pUser->IsInitialized);
}

TEST_F(LoginChainTest, AnotherForcedCheckTakingTheChainsTurnStillLetsTheNetworksReturnFinishTheLogin) {
    MakeReturningPlayer("Clary");
    ASSERT_NO_FATAL_FAILURE(ProbeFinds(false));
    NetworkConnectionDefault::pTestFileAddress = world.address() + "/connectivity.txt";
    std::shared_ptr<ChainOutcome> outcome = Start("Clary", PASSWORD, false);
    ASSERT_TRUE(world.frameUntil([&] {
        return outcome->finished || outcome->error ||
               mChain->loadingMessageId() == LoadingMessageConstants::KT_LOADING_STEP_GETTING_GAME_CATALOGS;
    }));
    // A lost connection elsewhere asks for a check of its own before the chain's is answered.
    bool otherAnswered = false;
    ApplicationStateHandler::network->ForceInternetCheck(Callback<void()>([&otherAnswered] { otherAnswered = true; }));
    // On a slow machine the chain may be through before the other check's probe has answered: both are waited for.
    ASSERT_TRUE(world.frameUntil([&] { return (outcome->finished || outcome->error) && otherAnswered; }));
    EXPECT_TRUE(outcome->finished) << (outcome->error ? outcome->error->value : 0);
    EXPECT_TRUE(otherAnswered);
}

TEST_F(LoginChainTest, ALoginWhileTheProbeStillFindsNoNetworkFailsAndTearsDown) {
    MakeReturningPlayer("Tansy");
    ASSERT_NO_FATAL_FAILURE(ProbeFinds(false));
    std::shared_ptr<ChainOutcome> outcome = Run("Tansy", PASSWORD);
    ASSERT_TRUE(outcome->error);
    EXPECT_FALSE(outcome->finished);
    EXPECT_EQ(outcome->error, ServerError::Unknown);
    ExpectTornDown();
}

TEST_F(LoginChainTest, AnAnswerAfterTheChainWasDisposedChangesNothing) {
    MakeReturningPlayer("Sorrel");
    std::shared_ptr<ChainOutcome> outcome = Start("Sorrel", PASSWORD, false);
    world.frames(1);
    mQueue->Dispose();
    world.frames(200);
    EXPECT_FALSE(outcome->finished);
    EXPECT_FALSE(outcome->error);
    EXPECT_FALSE(persistentConnection()->IsConnectedToServer());
    EXPECT_FALSE(GameModels::pUser->IsInitialized);
}

}  // namespace
}  // namespace tl
