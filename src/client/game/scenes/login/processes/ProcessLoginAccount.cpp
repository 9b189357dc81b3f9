#include "client/game/scenes/login/processes/ProcessLoginAccount.h"

#include <utility>

#include "base/Log.h"
#include "client/app/startup/StartupProcesses.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/commonui/popups/UserModerationWarningPopup.h"
#include "client/managers/reporter/NativeExceptionsReporter.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/controller/ConnectionProcesses.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {

ProcessLoginAccount::ProcessLoginAccount(const std::string& userName, const std::string& password,
                                         const std::string& site, const std::string& profileId,
                                         const std::string& refreshToken, bool newAccount, LoginChainFailure fail)
    : mNewAccount(newAccount), mFail(std::move(fail)) {
    if (ApplicationStateHandler::app) {
        ApplicationStateHandler::app->keepRunning = false;
    }
    ErrorReporterUserContext::pCurrentUserName = userName;
    ErrorReporterUserContext::pCurrentSite = site;
    LoginHelper::pUsernameAttemp = userName;
    LoginHelper::pPasswordAttemp = password;
    LoginHelper::pProfileIdAttemp = profileId;
    LoginHelper::pRefreshTokenAttemp = refreshToken;
    LoginHelper::pSiteAttemp = site;
    buildSteps(site);
}

void ProcessLoginAccount::buildSteps(const std::string& site) {
    const LoginChainFailure failure = Bind(this, &ProcessLoginAccount::onFailure);
    mSteps = New<ProcessQueue>();
    mSteps->Register(New<ProcessGetEndpointFile>(LoadingMessageConstants::KT_LOADING_STEP_GETTING_SERVER_HOST));
    mSteps->Register(New<ProcessGetServerNode>(site, failure));
    mSteps->Register(New<ProcessCheckHalvaneServlet>(failure));
    mSteps->Register(New<ProcessLoginToHalvane>(failure));
    mSteps->Register(New<ProcessGetPersonalDetails>(
        failure, LoadingMessageConstants::KT_LOADING_STEP_PREPARING_BATTLE_SERVER_CALLBACKS));
    if (mNewAccount) {
        mSteps->Register(New<ProcessCreateVMRAccountServlet>(failure));
    }
    mSteps->Register(New<ProcessLoginToPersistentOnly>(failure));
    mCatalogues =
        New<ConnectionProcessLoadAllCatalogs>(nullptr, Bind(this, &ProcessLoginAccount::onCataloguesNotReady), nullptr);
    mSteps->Register(mCatalogues);
    // A new account's data is fetched too: the lobby gives every account its actor id, balances and settings there,
    // and nothing later in the first session asks for them. A new account has no robots yet.
    mSteps->Register(New<ProcessGetUserData>(failure));
    if (!mNewAccount) {
        mSteps->Register(New<ProcessGetUserVehicles>(failure));
    }
}

double ProcessLoginAccount::progress() const {
    if (mDone) {
        return 1.0;
    }
    return mSteps ? mSteps->progress() : 0.0;
}

std::string ProcessLoginAccount::loadingMessageId() const {
    return mSteps ? mSteps->currentMessage() : std::string();
}

void ProcessLoginAccount::onExecute() {
    mSteps->processDone()->add(Bind(this, &ProcessLoginAccount::onStepDone));
    mSteps->Start(Bind(this, &ProcessLoginAccount::onSuccess));
}

void ProcessLoginAccount::onStepDone() {
    if (Ref<ProcessQueue> owner = mQueue.lock()) {
        owner->CommunicateProcessDone();
    }
}

void ProcessLoginAccount::onSuccess() {
    if (mDisposed) {
        return;
    }
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Initialize();
    }
    LoginHelper::setAutoLogin(true);
    Finish();
}

void ProcessLoginAccount::onFailure(const Ref<ServerError>& error) {
    Ref<ProcessLoginAccount> self(this);
    ErrorReporterUserContext::CleanData();
    UserSessionHelper::Reset();
    GameModels::Clean();
    if (const Ref<SocialService>& social = ServiceManager::pSocialService) {
        social->Logout();
    }
    ConnectionController::GetInstance()->DisposeAll();
    if (Ref<TovrinCategorisationModel> sanction =
            error ? error->data.asObjectOf<TovrinCategorisationModel>() : nullptr) {
        UserModerationWarningPopup::Show(sanction);
    }
    if (LoginChainFailure fail = std::exchange(mFail, nullptr)) {
        fail(error ? error : ServerError::Unknown);
    }
}

// The catalogue step goes on only with a GPU context and the network. The network's verdict is the last probe's,
// and a probe runs only every few seconds: one made while the backend was away still stands when a login starts
// right after its return, though the lobby login has just gone through. So the chain asks for a new probe rather
// than wait for one; a network still missing ends the login. Another part of the client may ask for its own
// check before the answer comes, which takes the chain's turn: the network's return still reaches the chain.
void ProcessLoginAccount::onCataloguesNotReady() {
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    if (network && !network->available) {
        network->connection_changed->remove(Bind(this, &ProcessLoginAccount::onNetworkChanged));
        network->connection_changed->add(Bind(this, &ProcessLoginAccount::onNetworkChanged));
        network->ForceInternetCheck(Bind(this, &ProcessLoginAccount::onNetworkChecked));
        return;
    }
    if (const Ref<Context3DHandler>& context = ApplicationStateHandler::context) {
        context->RegisterAndCall(Bind(this, &ProcessLoginAccount::retryCatalogues));
    }
}

void ProcessLoginAccount::onNetworkChanged(bool available) {
    if (available) {
        stopListeningToTheNetwork();
        retryCatalogues();
    }
}

void ProcessLoginAccount::stopListeningToTheNetwork() {
    if (const Ref<NetworkConnection>& network = ApplicationStateHandler::network) {
        network->connection_changed->remove(Bind(this, &ProcessLoginAccount::onNetworkChanged));
    }
}

void ProcessLoginAccount::onNetworkChecked() {
    stopListeningToTheNetwork();
    if (mDisposed) {
        return;
    }
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    if (network && !network->available) {
        LogInfo("login: no network for the catalogues");
        onFailure(ServerError::Unknown);
        return;
    }
    retryCatalogues();
}

void ProcessLoginAccount::retryCatalogues() {
    if (Ref<ConnectionProcessLoadAllCatalogs> catalogues = mCatalogues; catalogues && !mDisposed) {
        catalogues->Retry();
    }
}

void ProcessLoginAccount::dispose() {
    BaseEnqueableProcess::dispose();
    mFail = nullptr;
    if (const Ref<Context3DHandler>& context = ApplicationStateHandler::context) {
        context->Unregister(Bind(this, &ProcessLoginAccount::retryCatalogues));
    }
    stopListeningToTheNetwork();
    mCatalogues = nullptr;
    if (Ref<ProcessQueue> steps = std::exchange(mSteps, nullptr)) {
        steps->Dispose();
    }
}

}  // namespace tl
