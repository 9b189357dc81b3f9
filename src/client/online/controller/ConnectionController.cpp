/*
 * Keeps one lobby connection and a map of game connections by mode, and runs a queue of steps to
 * restore them. Lock bits gate that queue: DeactivateTemporary marks the session and adds a bit,
 * and Reactivate calls RunReconnection once no bit is left. Success and failure end a run, while a
 * cancel drops the queue and waits until both the graphics context and the network are back, when
 * OnGameReady starts a new run. Separately, OnEnterFrame counts idle time and drops the
 * connections when the limit is reached.
 */
#include "client/online/controller/ConnectionController.h"

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/commonui/popups/ReconnectionFailedPopup.h"
#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/map/SFSCommandMapPersistent.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGame.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameBattle.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameCoop.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameMining.h"
#include "client/online/connections/sfs/map/gamemodes/SFSCommandMapGameParkour.h"
#include "client/online/controller/ConnectionProcesses.h"
#include "client/online/controller/KTZClientDisconnectionReason.h"
#include "client/social/presence/PresenceHandler.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

constexpr const char* RECONNECTION_SPINNER_TEXT = "QT_CONNECTING";

// Allocated once and not freed, so it stays usable while static objects are destroyed at exit.
// Reading it does not create a controller, as GetInstance would.
Ref<ConnectionController>& ControllerSlot() {
    static auto* instance = new Ref<ConnectionController>();
    return *instance;
}

template <class T>
Ref<SFSCommandMapBase> MakeCommandMap() {
    return New<T>();
}

}  // namespace

// Runs while the slot is still empty, because GetInstance assigns it after New returns. Code
// called from here must not go through GetInstance or persistentConnection(), which would start
// building a second controller.
ConnectionController::ConnectionController()
    : mCommandMapGame{
          {0, &MakeCommandMap<SFSCommandMapGameBattle>},  {2, &MakeCommandMap<SFSCommandMapGameCoop>},
          {4, &MakeCommandMap<SFSCommandMapGameParkour>}, {7, &MakeCommandMap<SFSCommandMapGameParkour>},
          {8, &MakeCommandMap<SFSCommandMapGameMining>},
      } {
    pPersistentConnection = NewLobbyConnection();
    mOnEnterFrame = Bind(this, &ConnectionController::OnEnterFrame);
    mOnUpdateReconnection = Bind(this, &ConnectionController::OnUpdateReconnection);
    const Ref<StageController>& stage = StageController::getInstance();
    // Captures nothing and asks the slot at each event, so the input signals do not keep the
    // controller alive, and input after ResetInstance does not make a new one.
    mOnInput = Callback<void(const StageEvent&)>([](const StageEvent&) {
        if (Ref<ConnectionController> controller = ControllerSlot()) {
            controller->OnInputEvent();
        }
    });
    if (stage->keyUp()) {
        stage->keyUp()->add(mOnInput);
        stage->mouseMove()->add(mOnInput);
        stage->touchBegin()->add(mOnInput);
    }
    if (stage->enterFrame()) {
        stage->enterFrame()->add(mOnEnterFrame);
    }
}

const Ref<ConnectionController>& ConnectionController::GetInstance() {
    Ref<ConnectionController>& instance = ControllerSlot();
    if (!instance) {
        instance = New<ConnectionController>();
    }
    return instance;
}

void ConnectionController::ResetInstance() {
    // Disposed while still the instance: what its connections do on the way out must not make a new one.
    if (Ref<ConnectionController> instance = ControllerSlot()) {
        instance->Dispose();
    }
    ControllerSlot() = nullptr;
    if (Ref<SFSGameConnection> placeholder = std::exchange(FAKE_SFS_CONNECTION, nullptr)) {
        placeholder->DisposeConnection();
    }
}

Ref<SFSCommandMapBase> ConnectionController::CommandMapFor(int32_t gameMode) const {
    auto found = mCommandMapGame.find(gameMode);
    return found != mCommandMapGame.end() ? found->second() : New<SFSCommandMapGame>();
}

Ref<SFSLobbyConnection> ConnectionController::NewLobbyConnection() const {
    auto connection = New<SFSLobbyConnection>();
    connection->Initialize(New<SFSCommandMapPersistent>());
    return connection;
}

Ref<SFSGameConnection> ConnectionController::GetOrCreateConnectionFor(int32_t gameMode) {
    Ref<SFSGameConnection>& connection = mGameConnections[gameMode];
    if (!connection) {
        connection = New<SFSGameConnection>(gameMode);
        connection->Initialize(CommandMapFor(gameMode));
    }
    return connection;
}

Ref<SFSGameConnection> ConnectionController::GetConnectionFor(int32_t gameMode) {
    auto found = mGameConnections.find(gameMode);
    if (found != mGameConnections.end()) {
        return found->second;
    }
    if (!FAKE_SFS_CONNECTION) {
        // Built with the mode of whoever asks first and then shared: after a request for mode 2,
        // one for mode 7 gets the same object. It stays out of mGameConnections, so
        // ConnectionForGameModeExists still answers false.
        FAKE_SFS_CONNECTION = New<SFSGameConnection>(gameMode);
    }
    return FAKE_SFS_CONNECTION;
}

bool ConnectionController::IsGameConnectionReady(int32_t gameMode) const {
    auto found = mGameConnections.find(gameMode);
    return found != mGameConnections.end() && found->second->IsConnectedToServer();
}

bool ConnectionController::ConnectionForGameModeExists(int32_t gameMode) const {
    return mGameConnections.contains(gameMode);
}

void ConnectionController::DisposeAll() {
    Ref<ConnectionController> self(this);
    if (pPersistentConnection) {
        pPersistentConnection->DisposeConnection();
    }
    pPersistentConnection = NewLobbyConnection();
    DisposeGameConnections();
    // Presence stops retrying altogether, an address request under way and a scheduled reconnection too, so that it
    // rests idle and the next token hand-over (the reconnection's platform step) opens it again.
    PresenceHandler::getInstance()->disconnect(false);
    PresenceHandler::getInstance()->cancelReconnection();
    StopReconnection();
}

// Matches by identity, so a connection that was already replaced changes nothing. The lobby
// connection is closed here before its successor is made; a game connection loses its callback and
// is swapped in place, which keeps the loop valid.
void ConnectionController::RecreateRelatedConnection(const Ref<SFSConnection>& connection) {
    if (connection == pPersistentConnection) {
        pPersistentConnection->DisposeConnection();
        pPersistentConnection = NewLobbyConnection();
    }
    for (auto& [mode, game] : mGameConnections) {
        if (game == connection) {
            game->RemoveConnectionCallback();
            game = New<SFSGameConnection>(mode);
            game->Initialize(CommandMapFor(mode));
        }
    }
}

void ConnectionController::DisposeGameConnection(int32_t gameMode) {
    auto found = mGameConnections.find(gameMode);
    if (found == mGameConnections.end()) {
        return;
    }
    Ref<SFSGameConnection> connection = found->second;
    connection->RemoveConnectionCallback();
    connection->DisposeConnection();
    if (!pGameConnectionChanged->isEmpty()) {
        pGameConnectionChanged->dispatch();
    }
    // Erased after the signal, so listeners still find the mode in the map, unlike in
    // DisposeGameConnections. Erasing by key also works when a listener has removed the entry,
    // where the iterator would be invalid.
    mGameConnections.erase(gameMode);
}

void ConnectionController::DisposeGameConnections() {
    // The map is emptied before the first connection closes, so lookups during the closing find
    // nothing and a connection created meanwhile survives. clear() follows because a moved-from
    // map has no guaranteed content.
    std::map<int32_t, Ref<SFSGameConnection>> connections = std::move(mGameConnections);
    mGameConnections.clear();
    for (auto& [mode, connection] : connections) {
        connection->RemoveConnectionCallback();
        connection->DisposeConnection();
    }
    if (!pGameConnectionChanged->isEmpty()) {
        pGameConnectionChanged->dispatch();
    }
}

// The first lock ends the waits and a running queue and sets the mark; later locks just add their
// bit. With LOCK_NO_INTERNET (4) held, adding LOCK_BACKGROUND (16) gives 20 and stops nothing
// more.
void ConnectionController::DeactivateTemporary(int32_t reason) {
    if (mLockState == 0) {
        UnsubscribeWaits();
        mHasBeenDisconnected = true;
        StopReconnection();
    }
    // LOCK_UNCHANGED is -1, which has all bits set: or-ing it in would set the whole lock, and in
    // Reactivate its inverse, 0, would clear the whole lock.
    if (reason != LOCK_UNCHANGED) {
        mLockState |= reason;
    }
}

void ConnectionController::Reactivate(int32_t reason) {
    if (reason != LOCK_UNCHANGED) {
        mLockState &= ~reason;
    }
    // From 20, releasing 16 leaves 4 and nothing starts; releasing 4 then gives 0 and the run
    // begins. The mark is not cleared here, so a later call with an empty lock starts the queue
    // over.
    if (mLockState == 0 && mHasBeenDisconnected) {
        StopReconnection();
        UnsubscribeWaits();
        RunReconnection();
    }
}

void ConnectionController::AskForConnectionAfterServerDown() {
    ReconnectionFailedPopup::OpenServerDown(Bind(this, &ConnectionController::OnTryToReconnectResponse));
}

void ConnectionController::AskForReconnectionAfterMaintenance() {
    ReconnectionFailedPopup::OpenUnderMaintenance(Bind(this, &ConnectionController::OnTryToReconnectResponse));
}

double ConnectionController::GetAFKTime() const {
    return CLIENT_AFK_TIMEOUT - mIdleTime;
}

void ConnectionController::StartDelayedDispose() {
    // Sets the count to 300000 - 60000 = 240000, so GetAFKTime answers 60000. A key release, mouse
    // move or touch puts it back to 0.
    mIdleTime = CLIENT_AFK_TIMEOUT - DELAYED_DISPOSE_LEFT;
}

void ConnectionController::StopDelayedDispose() {
    mIdleTime = 0;
}

void ConnectionController::OnEnterFrame(double elapsed) {
    // Time is gathered up to a full step and the excess is dropped: 63 frames of 16 ms make 1008
    // and count as 1000. A single frame of 5000 ms also counts as one step.
    mDeltaCheck += elapsed;
    if (mDeltaCheck < IDLE_COUNT_STEP) {
        return;
    }
    mDeltaCheck = 0;
    if (pPersistentConnection && pPersistentConnection->IsConnectedToServer()) {
        mIdleTime += IDLE_COUNT_STEP;
    }
    if (mIdleTime >= CLIENT_AFK_TIMEOUT) {
        Ref<ConnectionController> self(this);
        // Without this reset the limit would still be met at the next step, even with the lobby
        // down, and the kick would repeat.
        mIdleTime = 0;
        LogInfo("connection: no input for {} s, the player is taken for away", CLIENT_AFK_TIMEOUT / 1000);
        DisposeAll();
        ServerDisconnectionWithReasonPopup::OpenWith(KTZClientDisconnectionReason::CUSTOM_AFK_KICK);
    }
}

void ConnectionController::OnInputEvent() {
    mIdleTime = 0;
}

// Final teardown: unlike DisposeAll it makes no new lobby connection and sends no change signal.
// The waits go before the callbacks are cleared, because UnsubscribeWaits removes
// mOnUpdateReconnection by its stored value.
void ConnectionController::Dispose() {
    StopReconnection();
    UnsubscribeWaits();
    const Ref<StageController>& stage = StageController::getInstance();
    if (stage->enterFrame()) {
        stage->enterFrame()->remove(mOnEnterFrame);
    }
    if (stage->keyUp()) {
        stage->keyUp()->remove(mOnInput);
        stage->mouseMove()->remove(mOnInput);
        stage->touchBegin()->remove(mOnInput);
    }
    // These hold the controller itself.
    mOnEnterFrame = nullptr;
    mOnUpdateReconnection = nullptr;
    for (auto& [mode, connection] : mGameConnections) {
        connection->RemoveConnectionCallback();
        connection->DisposeConnection();
    }
    mGameConnections.clear();
    if (pPersistentConnection) {
        pPersistentConnection->DisposeConnection();
    }
    pGameConnectionChanged->clean();
    pLobbyConnectionChanged->clean();
}

void ConnectionController::RunReconnection() {
    StopReconnection();
    mHasStartedReconnection = false;
    // Once a change has begun, the scene that counts is the one the game goes to: a reconnection on the way out of
    // the lobby into the login scene has nothing to reconnect.
    const int32_t scene = SceneManager::GetInstance()->targetScene();
    if (!BaseScene::current() || scene == SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV) {
        // A cancelled run leaves its spinner up and clears mHasStartedReconnection, so this exit
        // hides the spinner without asking the mark.
        NativeDialogController::HideSpinner();
        return;
    }
    if (scene == SceneManager::SCENE_ID_LOGIN) {
        Ref<GameLoginScene> login = As<GameLoginScene>(BaseScene::current());
        if (!login || !login->pAwaitingConfirmation) {
            NativeDialogController::HideSpinner();
            return;
        }
    }
    if (!mForwardingFrames) {
        StageController::getInstance()->enterFrame()->add(mOnUpdateReconnection);
        mForwardingFrames = true;
    }
    LogInfo("connection: reconnecting");
    const Callback<void()> started = Bind(this, &ConnectionController::OnReconnectionStarted);
    const Callback<void()> cancelled = Bind(this, &ConnectionController::OnReconnectionCanceled);
    const Callback<void()> failed = Bind(this, &ConnectionController::OnReconnectionFailed);
    // The order matters: the token step stands before the lobby login that sends the token, and
    // the game step follows the lobby step because joining a room needs a lobby that is logged in.
    auto queue = New<ProcessQueue>();
    queue->Register(New<ConnectionProcessServerHost>(started, cancelled, failed));
    queue->Register(New<ConnectionProcessLoadContentStorageData>(started, cancelled, failed));
    queue->Register(New<ConnectionProcessLoadAllCatalogs>(started, cancelled, failed));
    queue->Register(New<ConnectionProcessHalvane>(started, cancelled, failed));
    queue->Register(New<ConnectionProcessPersistent>(started, cancelled, failed));
    queue->Register(New<ConnectionProcessGame>(started, cancelled, failed));
    // A notification that opened the application acts once the player is back in the lobby.
    queue->Register(New<ProcessCallback>(Callback<void()>(&LocalNotificationController::ExecutePendingNotification)));
    // Stored before Start, because the queue may finish inside it: OnReconnectionSuccess then
    // clears the field, and storing it afterwards would leave isReconnecting() true for a finished
    // run.
    mReconnectionProcess = queue;
    queue->Start(Bind(this, &ConnectionController::OnReconnectionSuccess));
}

void ConnectionController::StopReconnection() {
    if (Ref<ProcessQueue> queue = std::exchange(mReconnectionProcess, nullptr)) {
        queue->Dispose();
    }
}

void ConnectionController::OnUpdateReconnection(double elapsed) {
    // A step may end the run inside Update, which empties the field; the local reference keeps the
    // queue alive for LateUpdate.
    if (Ref<ProcessQueue> queue = mReconnectionProcess) {
        queue->Update(DeltaTime::pLastTime, elapsed);
        queue->LateUpdate(DeltaTime::pLastTime, elapsed);
    }
}

void ConnectionController::OnReconnectionStarted() {
    ReconnectionFailedPopup::RemoveOpen();
    mHasStartedReconnection = true;
    NativeDialogController::ShowSpinner(RECONNECTION_SPINNER_TEXT);
}

void ConnectionController::OnReconnectionCanceled() {
    StopReconnection();
    UnsubscribeWaits();
    mHasStartedReconnection = false;
    const bool contextReady = ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
    const bool networkReady = !ApplicationStateHandler::network || ApplicationStateHandler::network->available;
    // Set after UnsubscribeWaits, which clears it, and before registering, because OnGameReady
    // ignores calls while it is false and one may come during the registration.
    mWaitingForReadiness = true;
    if (!contextReady && ApplicationStateHandler::context) {
        ApplicationStateHandler::context->RegisterAndCall(Bind(this, &ConnectionController::OnGameReady));
    }
    if (!networkReady) {
        mOnNetworkChanged = Callback<void(bool)>([](bool) {
            if (Ref<ConnectionController> controller = ControllerSlot()) {
                controller->OnGameReady();
            }
        });
        ApplicationStateHandler::network->connection_changed->add(mOnNetworkChanged);
    }
}

void ConnectionController::OnGameReady() {
    // UnsubscribeWaits does not take OnGameReady off the context, so a call can arrive after the
    // wait has ended; the flag keeps it from starting another run.
    if (!mWaitingForReadiness) {
        return;
    }
    // Both are read afresh, as either can return first. If both were missing, the context's return
    // alone stops below and keeps the wait; the network's return then starts the run.
    const bool contextReady = ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
    const bool networkReady = !ApplicationStateHandler::network || ApplicationStateHandler::network->available;
    if (!contextReady || !networkReady) {
        return;
    }
    UnsubscribeWaits();
    RunReconnection();
}

void ConnectionController::OnReconnectionFailed() {
    Ref<ConnectionController> self(this);
    UnsubscribeWaits();
    StopReconnection();
    NativeDialogController::HideSpinner();
    mHasStartedReconnection = false;
    LogInfo("connection: the reconnection failed");
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    if (scenes->IsChangingToLogin()) {
        // The player is leaving the session (a logout, a kick): neither the lobby nor the server-down notice may
        // follow, and the login scene ends the connections when it starts.
        return;
    }
    // With the lobby up the session can go on, for instance after a failed room step, so the
    // player goes to the lobby scene and sees no server-down popup.
    if (pPersistentConnection->IsConnectedToServer()) {
        if (scenes->currentScene() != SceneManager::SCENE_ID_LOBBY) {
            scenes->ChangeScene(SceneManager::SCENE_ID_LOBBY);
        }
        return;
    }
    AskForConnectionAfterServerDown();
}

void ConnectionController::OnReconnectionSuccess() {
    LogInfo("connection: reconnected");
    UnsubscribeWaits();
    StopReconnection();
    if (mHasStartedReconnection) {
        NativeDialogController::HideSpinner();
        mHasStartedReconnection = false;
    }
}

void ConnectionController::OnTryToReconnectResponse(int32_t answer) {
    if (answer == ReconnectionFailedPopup::RESPONSE_YES) {
        // 0 adds and removes no bit, so with an empty lock the pair sets the mark and starts a
        // run. While a bit is held, say 16, both calls do nothing and the run waits for its
        // release.
        DeactivateTemporary(0);
        Reactivate(0);
        return;
    }
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOGIN);
}

void ConnectionController::UnsubscribeWaits() {
    mWaitingForReadiness = false;
    if (mForwardingFrames) {
        StageController::getInstance()->enterFrame()->remove(mOnUpdateReconnection);
        mForwardingFrames = false;
    }
    if (mOnNetworkChanged && ApplicationStateHandler::network) {
        ApplicationStateHandler::network->connection_changed->remove(mOnNetworkChanged);
    }
    mOnNetworkChanged = nullptr;
}

Ref<SFSLobbyConnection> persistentConnection() {
    return ConnectionController::GetInstance()->pPersistentConnection;
}

Ref<SFSGameConnection> activeGameConnection() {
    Ref<BaseScene> scene = BaseScene::current();
    // Without a scene this asks for mode 0, which is also the key of the battle map, so a real
    // connection can come back.
    return ConnectionController::GetInstance()->GetConnectionFor(scene ? scene->gameMode() : 0);
}

Ref<SFSGameConnection> getGameConnection(int32_t gameMode) {
    return ConnectionController::GetInstance()->GetOrCreateConnectionFor(gameMode);
}

bool isGameConnectionReady() {
    Ref<BaseScene> scene = BaseScene::current();
    return scene && ConnectionController::GetInstance()->IsGameConnectionReady(scene->gameMode());
}

void disconnectGameConnections() {
    ConnectionController::GetInstance()->DisposeGameConnections();
}

}  // namespace tl
