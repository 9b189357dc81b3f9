/*
 * Carries out the login chain's steps, each of which makes one request and then either finishes,
 * so that the chain goes on, or hands an error to the chain's failure handler. The answers pass
 * through `WhileLive`, which drops those that find the step gone or no longer waiting. Steps pass
 * data on through shared statics: the credential check leaves its tokens in `LoginHelper` for the
 * login after it, and later steps read `GameModels::pUser`. The order therefore matters, and the
 * user data and vehicle steps also need the lobby connected beforehand.
 */
#include "client/game/scenes/login/processes/LoginChainSteps.h"

#include <utility>

#include "base/Numbers.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/UserService.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/smartfox/CreateVmrAccountServlet.h"
#include "client/online/smartfox/HalvaneLoginServlet.h"
#include "client/social/MingleronHandler.h"
#include "client/social/session/JWT.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {
namespace {

/// Runs `work` on the step when it is still waiting for this answer.
template <class Step, class Work>
auto WhileLive(Step* step, Work work) {
    // The service may keep the callback longer than the step lives, so the capture is weak. The
    // locked reference then holds the step for as long as `work` runs, even if that work ends it.
    return [weak = Weak<Step>(Ref<Step>(step)), work](auto&&... arguments) {
        if (Ref<Step> self = weak.lock(); self && self->waiting()) {
            work(*self, arguments...);
        }
    };
}

}  // namespace

LoginChainStep::LoginChainStep(LoginChainFailure fail, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mFail(std::move(fail)) {}

// Dropping the handler means that a disposed step can no longer report a failure to the chain.
void LoginChainStep::dispose() {
    stopWatchingTheLobby();
    mFail = nullptr;
    BaseEnqueableProcess::dispose();
}

void LoginChainStep::fail(const Ref<ServerError>& error) {
    if (!waiting()) {
        return;
    }
    stopWatchingTheLobby();
    mFailed = true;
    // The handler is moved into a local first: it may dispose of this step, which clears `mFail`,
    // without destroying the function that is running. It also makes sure that the chain hears of
    // a failure once at most.
    if (LoginChainFailure handler = std::exchange(mFail, nullptr)) {
        handler(error);
    }
}

void LoginChainStep::finishIfLive() {
    if (waiting()) {
        // The listener goes before `Finish`, so a connection lost during a following step does not
        // reach this one.
        stopWatchingTheLobby();
        Finish();
    }
}

// False means that the step has already failed, and the caller must return without sending its
// request. True means that a loss of the lobby from now on fails the step with `UserNotConnected`,
// instead of leaving it to wait for an answer.
bool LoginChainStep::failIfTheLobbyGoes() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!lobby || !lobby->IsConnectedToServer()) {
        fail(ServerError::UserNotConnected);
        return false;
    }
    // Without this, a second call would overwrite `mOnLobbyLost` and leave the earlier listener
    // registered with nothing to remove it by.
    stopWatchingTheLobby();
    mOnLobbyLost = MultiplayerClient::Listener(WhileLive(
        this, [](LoginChainStep& step, const MultiplayerEvent&) { step.fail(ServerError::UserNotConnected); }));
    mWatchedLobby = lobby;
    lobby->smartfox()->addEventListener(MultiplayerEventType::ConnectionLost, mOnLobbyLost);
    return true;
}

void LoginChainStep::stopWatchingTheLobby() {
    // The connection is remembered from the time of subscribing, so the listener is taken off the
    // very object it was added to. Emptying the member makes repeated calls do nothing, which
    // matters because failing, finishing and disposing all come through here.
    if (Ref<SFSConnection> lobby = std::exchange(mWatchedLobby, nullptr)) {
        lobby->smartfox()->removeEventListener(MultiplayerEventType::ConnectionLost, mOnLobbyLost);
    }
    mOnLobbyLost = nullptr;
}

ProcessGetServerNode::ProcessGetServerNode(std::string site, LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_GETTING_SERVER_NODE),
      mSite(std::move(site)) {}

void ProcessGetServerNode::onExecute() {
    const Ref<DistributorService>& distributor = ServiceManager::pDistributorService;
    // A missing service fails the step at once, since otherwise no callback would ever end it; the
    // steps below do the same.
    if (!distributor) {
        fail(ServerError::Unknown);
        return;
    }
    distributor->GetServerNode(
        mSite, Callback<void()>(WhileLive(this, [](ProcessGetServerNode& step) { step.finishIfLive(); })),
        Callback<void()>(WhileLive(this, [](ProcessGetServerNode& step) { step.fail(ServerError::Unknown); })));
}

ProcessCheckHalvaneServlet::ProcessCheckHalvaneServlet(LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_CONNECTING_TO_DLV) {}

void ProcessCheckHalvaneServlet::onExecute() {
    // Login values that were not set go out as empty strings. The servlet is kept so that
    // `dispose` can end a request that is still open.
    mServlet = New<HalvaneLoginServlet>(
        LoginHelper::pSiteAttemp.value_or(""), LoginHelper::pUsernameAttemp.value_or(""),
        LoginHelper::pPasswordAttemp.value_or(""), std::nullopt,
        HalvaneLoginServlet::Answered(WhileLive(this, [](ProcessCheckHalvaneServlet& step, bool success,
                                                         const Value& reply) { step.onAnswer(success, reply); })));
}

void ProcessCheckHalvaneServlet::onAnswer(bool success, const Value& reply) {
    // The servlet has answered, so it is let go here and `dispose` no longer touches it.
    mServlet = nullptr;
    if (!success) {
        fail(ServerError::Unknown);
        return;
    }
    // Three failures are told apart in order: no successful request, a refusal, which the servlet
    // turns into its own error, and an accepted login whose token cannot be read. A reply without
    // a code reads as -1.
    if (reply.get("code").asInt(-1) != HalvaneLoginServlet::CODE_ACCEPTED) {
        fail(HalvaneLoginServlet::ToServerError(reply));
        return;
    }
    if (!keepTokens(reply)) {
        fail(ServerError::Unknown);
        return;
    }
    finishIfLive();
}

// Nothing is written to `LoginHelper` until the token's claims have proved to be a map, so a false
// result leaves the earlier attempt's values as they were.
bool ProcessCheckHalvaneServlet::keepTokens(const Value& reply) {
    const std::string accessToken = reply.get("accessToken").asText();
    const std::optional<Value> claims = JWT::decode(accessToken);
    if (!claims || !claims->isMap()) {
        return false;
    }
    // This is a length of time and not a moment: `exp` 5000 with `auth_time` 1400 gives 3600
    // seconds.
    LoginHelper::pAccessTokenActiveExpiration =
        ToInt32(claims->get("exp").asNumber() - claims->get("auth_time").asNumber());
    LoginHelper::pAccessTokenAttempt = accessToken;
    LoginHelper::pProfileIdAttemp = claims->get("profileId").asText();
    LoginHelper::pRefreshTokenAttemp = reply.get("refreshToken").asText();
    return true;
}

void ProcessCheckHalvaneServlet::dispose() {
    // Non-null only while the request is unanswered.
    if (Ref<HalvaneLoginServlet> servlet = std::exchange(mServlet, nullptr)) {
        servlet->Dispose();
    }
    LoginChainStep::dispose();
}

ProcessLoginToHalvane::ProcessLoginToHalvane(LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_CONNECTING_TO_DLV) {}

void ProcessLoginToHalvane::onExecute() {
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!social) {
        fail(ServerError::Unknown);
        return;
    }
    // The profile id and both tokens are those that `keepTokens` stored, so the credential check
    // has to come first; values not set by then are sent as empty strings.
    social->LoginToDLVNet(
        LoginHelper::pUsernameAttemp.value_or(""), LoginHelper::pPasswordAttemp.value_or(""),
        LoginHelper::pSiteAttemp.value_or(""), LoginHelper::pProfileIdAttemp.value_or(""),
        LoginHelper::pRefreshTokenAttemp.value_or(""), LoginHelper::pAccessTokenAttempt.value_or(""),
        ToInt32(LoginHelper::pAccessTokenActiveExpiration),
        Callback<void()>(WhileLive(this, [](ProcessLoginToHalvane& step) { step.finishIfLive(); })),
        SocialService::LoginFailure(WhileLive(this, [](ProcessLoginToHalvane& step, const Value& reason) {
            step.fail(ServerError::FromRestError(reason));
        })));
}

// The loading message comes from the creator, while the other steps here have a fixed one.
ProcessGetPersonalDetails::ProcessGetPersonalDetails(LoginChainFailure fail, std::string loadingId)
    : LoginChainStep(std::move(fail), std::move(loadingId)) {}

void ProcessGetPersonalDetails::onExecute() {
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!social) {
        fail(ServerError::Unknown);
        return;
    }
    social->pMingleronHandler->GetPersonalDetails(
        Callback<void(const Value&)>(
            WhileLive(this, [](ProcessGetPersonalDetails& step, const Value& details) { step.onDetails(details); })),
        Callback<void()>(WhileLive(this, [](ProcessGetPersonalDetails& step) { step.fail(ServerError::Unknown); })));
}

void ProcessGetPersonalDetails::onDetails(const Value& details) {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        // An address that is missing, empty or not text clears the stored one, so an old address
        // does not outlive a reply without it.
        const Value& email = details.get("userEmail");
        user->Halvane->UserEmail =
            email.isText() && !email.asText().empty() ? std::optional<std::string>(email.asText()) : std::nullopt;
    }
    // Neither a missing user nor a missing address stops the login; only a failed request does.
    finishIfLive();
}

ProcessCreateVMRAccountServlet::ProcessCreateVMRAccountServlet(LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_CONNECTING_TO_DLV) {}

void ProcessCreateVMRAccountServlet::onExecute() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user or a known country, the servlet gets an empty country.
    mServlet = New<CreateVmrAccountServlet>(
        user ? user->Country.value_or("") : std::string(),
        Callback<void(bool)>(
            WhileLive(this, [](ProcessCreateVMRAccountServlet& step, bool created) { step.onAnswer(created); })));
}

void ProcessCreateVMRAccountServlet::onAnswer(bool created) {
    // Released on success and failure alike, so that `dispose` leaves an answered servlet alone.
    mServlet = nullptr;
    if (!created) {
        fail(ServerError::Unknown);
        return;
    }
    // The lobby login of a player it had to make an account for marks the first session; so does this one.
    UserSessionHelper::pSession->StartFirstSession();
    finishIfLive();
}

void ProcessCreateVMRAccountServlet::dispose() {
    if (Ref<CreateVmrAccountServlet> servlet = std::exchange(mServlet, nullptr)) {
        servlet->Dispose();
    }
    LoginChainStep::dispose();
}

ProcessLoginToPersistentOnly::ProcessLoginToPersistentOnly(LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_CONNECTING_TO_LOBBY) {}

void ProcessLoginToPersistentOnly::onExecute() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        fail(ServerError::Unknown);
        return;
    }
    // This step makes the lobby connection itself, so it cannot begin with `failIfTheLobbyGoes`,
    // which would fail it for not being connected yet. The name, token and profile come from the
    // user model and not from `LoginHelper`, so the model must be filled by now. The connection's
    // own error is passed on unchanged.
    persistentConnection()->ConnectToLobby(
        user->UserName, user->Country.value_or(""), user->Halvane->AccessToken, user->Halvane->ProfileId,
        Callback<void()>(WhileLive(this, [](ProcessLoginToPersistentOnly& step) { step.finishIfLive(); })),
        Callback<void(const Ref<ServerError>&)>(WhileLive(
            this, [](ProcessLoginToPersistentOnly& step, const Ref<ServerError>& error) { step.fail(error); })));
}

ProcessGetUserData::ProcessGetUserData(LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_GETTING_USER_DATA) {}

void ProcessGetUserData::onExecute() {
    const Ref<UserService>& users = ServiceManager::pUserService;
    if (!users || !GameModels::pUser) {
        fail(ServerError::Unknown);
        return;
    }
    // The watch starts just before the request, after the checks that need no connection, so that
    // a lobby lost while the data is on its way ends the step.
    if (!failIfTheLobbyGoes()) {
        return;
    }
    users->GetUserData(GameModels::pUser->UserName,
                       Callback<void()>(WhileLive(this, [](ProcessGetUserData& step) { step.finishIfLive(); })),
                       UserService::ErrorCallback(WhileLive(
                           this, [](ProcessGetUserData& step, const Ref<ServerError>& error) { step.fail(error); })));
}

ProcessGetUserVehicles::ProcessGetUserVehicles(LoginChainFailure fail)
    : LoginChainStep(std::move(fail), LoadingMessageConstants::KT_LOADING_STEP_GETTING_USER_VEHICLES) {}

void ProcessGetUserVehicles::onExecute() {
    const Ref<UserService>& users = ServiceManager::pUserService;
    if (!users) {
        fail(ServerError::Unknown);
        return;
    }
    // As with the user data, false means that the failure has been reported and no request may
    // follow.
    if (!failIfTheLobbyGoes()) {
        return;
    }
    users->GetUserVehicles(
        Callback<void()>(WhileLive(this, [](ProcessGetUserVehicles& step) { step.finishIfLive(); })),
        UserService::ErrorCallback(
            WhileLive(this, [](ProcessGetUserVehicles& step, const Ref<ServerError>& error) { step.fail(error); })));
}

}  // namespace tl
