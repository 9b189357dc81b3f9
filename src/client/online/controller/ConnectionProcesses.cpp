/*
 * Implements the steps of the reconnection queue, from finding the server host to rejoining a
 * room. A step runs through OnExecute, which checks that the context and network are there before
 * RunConnection, and ends through FinishIfReady or Fail, which check again. If either is missing,
 * the cancelled callback takes over and the controller later starts a whole new queue. Answers can
 * arrive after the queue is gone, so most steps hand out weak references and test mDisposed before
 * acting.
 */
#include "client/online/controller/ConnectionProcesses.h"

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/BaseCatalogService.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/controller/KTZClientDisconnectionReason.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/social/presence/PresenceHandler.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {

namespace {

/// Whether the lobby connection is up and past any login: a login that another part of the game began (a room join
/// that found the lobby down) has its socket up before the server takes requests.
bool LobbyLoggedIn() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    return lobby->IsConnectedToServer() && !lobby->isLoggingIn();
}

/// The root's activity bar; null before the 2D layer exists.
Ref<ActivityBarRenderer> HalvaneActivityBar() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pActivityBar : nullptr;
}

}  // namespace

ConnectionProcessBase::ConnectionProcessBase(Callback<void()> started, Callback<void()> cancelled,
                                             Callback<void()> failed, double delayMs, std::string loadingId)
    : ProcessDelay(delayMs, std::move(loadingId)), mCancelledCallback(std::move(cancelled)),
      mReconnectionStarted(std::move(started)), mFailed(std::move(failed)) {}

// More than a query: when something is missing it calls the cancelled callback, so a false answer
// means the caller must stop. A null network counts as available, but a null context counts as not
// ready. The callback is copied first because cancelling can dispose this step, and OnDispose
// clears the field.
bool ConnectionProcessBase::IsGameReady() {
    const bool contextReady = ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
    const bool networkReady = !ApplicationStateHandler::network || ApplicationStateHandler::network->available;
    if (contextReady && networkReady) {
        return true;
    }
    if (Callback<void()> cancelled = mCancelledCallback) {
        cancelled();
    }
    return false;
}

void ConnectionProcessBase::RunConnection() {}

// Readiness is tested again because it may have been lost while the step waited for its answer;
// the step then cancels the run and does not finish.
void ConnectionProcessBase::FinishIfReady() {
    if (IsGameReady()) {
        Finish();
    }
}

// A failure while the context or network is missing counts as a cancel, so the controller waits
// for their return and does not show the server-down popup. After OnDispose mFailed is empty and
// nothing is reported.
void ConnectionProcessBase::Fail() {
    if (IsGameReady() && mFailed) {
        Callback<void()> failed = mFailed;
        failed();
    }
}

void ConnectionProcessBase::StartReconnection() {
    if (Callback<void()> started = mReconnectionStarted) {
        started();
    }
}

void ConnectionProcessBase::OnExecute() {
    if (IsGameReady()) {
        RunConnection();
    }
}

void ConnectionProcessBase::Retry() {
    if (!mDisposed && !done()) {
        OnExecute();
    }
}

// Clearing the callbacks silences Fail and the cancel. The flag is needed as well, because a weak
// reference can still be locked while someone else holds the disposed step.
void ConnectionProcessBase::OnDispose() {
    mFailed = nullptr;
    mCancelledCallback = nullptr;
    mDisposed = true;
}

void ConnectionProcessServerHost::RunConnection() {
    StartReconnection();
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    if (!config) {
        FinishIfReady();
        return;
    }
    mOnLoaded = Bind(this, &ConnectionProcessServerHost::OnEndpointFile);
    // Subscribed before the request, so an answer given inside GetServerHost is not missed;
    // missing it would leave the step waiting.
    config->pEndpointFileLoaded->add(mOnLoaded);
    config->GetServerHost();
}

void ConnectionProcessServerHost::OnEndpointFile() {
    // Removed on the first load, so a later load of the endpoint file does not finish this step
    // twice. The removal needs the stored callback, hence the reset comes after it.
    if (ServiceManager::pConfigService && mOnLoaded) {
        ServiceManager::pConfigService->pEndpointFileLoaded->remove(mOnLoaded);
    }
    mOnLoaded = nullptr;
    FinishIfReady();
}

void ConnectionProcessServerHost::OnDispose() {
    if (ServiceManager::pConfigService && mOnLoaded) {
        ServiceManager::pConfigService->pEndpointFileLoaded->remove(mOnLoaded);
    }
    mOnLoaded = nullptr;
    ConnectionProcessBase::OnDispose();
}

void ConnectionProcessLoadContentStorageData::RunConnection() {
    if (persistentConnection()->IsConnectedToServer()) {
        FinishIfReady();
        return;
    }
    // The request holds the step weakly, so a slow download does not keep it alive after the queue
    // is dropped, and its late answer does nothing.
    Weak<ConnectionProcessLoadContentStorageData> weak(Ref<ConnectionProcessLoadContentStorageData>(this));
    ContentStorage::RequestContentDataFromServer(Callback<void()>([weak] {
        if (Ref<ConnectionProcessLoadContentStorageData> step = weak.lock(); step && !step->mDisposed) {
            step->FinishIfReady();
        }
    }));
}

ConnectionProcessLoadAllCatalogs::ConnectionProcessLoadAllCatalogs(Callback<void()> started, Callback<void()> cancelled,
                                                                   Callback<void()> failed)
    : ConnectionProcessBase(std::move(started), std::move(cancelled), std::move(failed), 0, LOADING_ID) {}

void ConnectionProcessLoadAllCatalogs::RunConnection() {
    if (persistentConnection()->IsConnectedToServer() || !ServiceManager::pCatalogService) {
        FinishIfReady();
        return;
    }
    Weak<ConnectionProcessLoadAllCatalogs> weak(Ref<ConnectionProcessLoadAllCatalogs>(this));
    ServiceManager::pCatalogService->GetAllCatalogs(BaseCatalogService::DoneCallback([weak] {
        if (Ref<ConnectionProcessLoadAllCatalogs> step = weak.lock(); step && !step->mDisposed) {
            step->FinishIfReady();
        }
    }));
}

ConnectionProcessHalvane::ConnectionProcessHalvane(Callback<void()> started, Callback<void()> cancelled,
                                                   Callback<void()> failed)
    : ConnectionProcessBase(std::move(started), std::move(cancelled), std::move(failed), DELAY_MS) {}

void ConnectionProcessHalvane::RunConnection() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->IsInitialized) {
        Fail();
        return;
    }
    // A backend that announces no presence service has no presence to re-authenticate.
    const bool presenceAnnounced = ServiceManager::pConfigService && ServiceManager::pConfigService->presencePort() > 0;
    // The handler is asked only if a port is announced. With port 0 a valid token is enough to
    // finish; with a port above 0, a valid token is still renewed when presence is not
    // authenticated.
    const bool presenceGood = !presenceAnnounced || PresenceHandler::getInstance()->IsConnectedAndAuthenticated();
    if (!user->Halvane->IsTokenExpired() && presenceGood) {
        FinishIfReady();
        return;
    }
    // A session whose login record has been forgotten since the login is not renewed behind the player's back.
    if (!LoginHelper::pIsValidData) {
        Fail();
        return;
    }
    StartReconnection();
    if (const Ref<SocialModel>& social = GameModels::pSocialModel) {
        social->ClearOnlineStatus();
    }
    if (const Ref<ActivityBarRenderer> bar = HalvaneActivityBar()) {
        bar->ShowConnectingState();
    }
    Weak<ConnectionProcessHalvane> weak(Ref<ConnectionProcessHalvane>(this));
    user->Halvane->RequestNewToken(Callback<void()>([weak] {
                                       if (Ref<ConnectionProcessHalvane> step = weak.lock(); step && !step->mDisposed) {
                                           // Looked up again and not captured, because the bar may
                                           // have appeared or gone while the token was on its way.
                                           if (const Ref<ActivityBarRenderer> bar = HalvaneActivityBar()) {
                                               bar->ShowConnectedState();
                                               bar->SetupDefaultFriendList();
                                           }
                                           step->FinishIfReady();
                                       }
                                   }),
                                   Callback<void()>([weak] {
                                       if (Ref<ConnectionProcessHalvane> step = weak.lock(); step && !step->mDisposed) {
                                           step->Fail();
                                       }
                                   }));
}

void ConnectionProcessPersistent::RunConnection() {
    // With another's login under way the room step after this one would find a lobby that drops its join: the step
    // logs in anew, and that login's caller waits for this one.
    if (LobbyLoggedIn()) {
        ReportSceneAndFinish();
        return;
    }
    // After a kick the step fails and does not log the player in again. The test comes after the
    // login check, so an old reason does not matter while the lobby is up.
    if (KTZClientDisconnectionReason::IsKickoutReason(persistentConnection()->pLastDisconnectReason)) {
        Fail();
        return;
    }
    StartReconnection();
}

// Does the whole login, not just the report: it tells the controller, asks for a server node by
// country (an empty string if unknown), and OnServerNode then connects to the lobby. Either
// request's error ends in Fail.
void ConnectionProcessPersistent::StartReconnection() {
    ConnectionProcessBase::StartReconnection();
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<DistributorService>& distributor = ServiceManager::pDistributorService;
    if (!user || !distributor) {
        Fail();
        return;
    }
    Weak<ConnectionProcessPersistent> weak(Ref<ConnectionProcessPersistent>(this));
    distributor->GetServerNode(user->Country.value_or(""), Callback<void()>([weak] {
                                   if (Ref<ConnectionProcessPersistent> step = weak.lock(); step && !step->mDisposed) {
                                       step->OnServerNode();
                                   }
                               }),
                               Callback<void()>([weak] {
                                   if (Ref<ConnectionProcessPersistent> step = weak.lock(); step && !step->mDisposed) {
                                       step->Fail();
                                   }
                               }));
}

void ConnectionProcessPersistent::OnServerNode() {
    // The other login may have ended while the node was asked for: a second one would only drop the first.
    if (LobbyLoggedIn()) {
        ReportSceneAndFinish();
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    Weak<ConnectionProcessPersistent> weak(Ref<ConnectionProcessPersistent>(this));
    // The token is read here and not when the step is built, so one renewed by the earlier token
    // step is the one sent.
    persistentConnection()->ConnectToLobby(
        user->UserName, user->Country.value_or(""), user->Halvane->AccessToken, user->Halvane->ProfileId,
        Callback<void()>([weak] {
            if (Ref<ConnectionProcessPersistent> step = weak.lock(); step && !step->mDisposed) {
                step->ReportSceneAndFinish();
            }
        }),
        Callback<void(const Ref<ServerError>&)>([weak](const Ref<ServerError>&) {
            if (Ref<ConnectionProcessPersistent> step = weak.lock(); step && !step->mDisposed) {
                step->Fail();
            }
        }));
}

// Shared by the fresh login and the exits that find the lobby already up, so the scene is reported
// in each case, before finishing lets the queue move on.
void ConnectionProcessPersistent::ReportSceneAndFinish() {
    if (ServiceManager::pUserService) {
        ServiceManager::pUserService->UpdateCurrentlyPlayingScene(BaseScene::current());
    }
    FinishIfReady();
}

void ConnectionProcessGame::RunConnection() {
    Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        // Outside a game scene there is no room to rejoin, so the step counts as done.
        FinishIfReady();
        return;
    }
    if (!SceneManager::GetInstance()->IsSceneReady()) {
        // The lobby step has finished by now, so with the lobby still connected the controller
        // answers this failure by going to the lobby scene.
        Fail();
        return;
    }
    // The scene does the rejoining and decides the outcome: the step stays open until it calls
    // FinishIfReady or Fail. StartReconnection is handed over too, so the scene chooses when the
    // spinner is shown.
    scene->Reconnect(Bind(this, &ConnectionProcessGame::StartReconnection),
                     Bind(this, &ConnectionProcessGame::FinishIfReady), Bind(this, &ConnectionProcessGame::Fail));
}

}  // namespace tl
