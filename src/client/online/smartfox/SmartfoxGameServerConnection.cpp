/*
 * Takes a player into a game room in stages: ask the lobby for the room's host, connect there
 * through the base class, take the server time, then join the room. The lobby's replies come in
 * through weak references and count only while `mAskingHost` is set. Failures meet in
 * `ProcessError`, which reports at once if the lobby is connected and otherwise reconnects the
 * lobby before reporting. If that reconnect fails as well, the error callback stays uncalled and
 * the login scene takes over.
 */
#include "client/online/smartfox/SmartfoxGameServerConnection.h"

#include "base/Log.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "platform/frame/EnterFrameListenerHandler.h"
#include "platform/frame/StageController.h"

namespace tl {

// The base is initialised before the members, so its arguments read the parameter `aggregate`
// while it is still filled; the move into `mAggregate` comes afterwards. A null aggregate gives no
// server node and game mode -1, and `Execute` then ends with `ZoneLoginFailed`. The game
// connection is held weakly, so the handshake does not keep it alive.
SmartfoxGameServerConnection::SmartfoxGameServerConnection(const Ref<SFSGameConnection>& connection,
                                                           Callback<void()> success,
                                                           Callback<void(const Ref<ServerError>&)> error,
                                                           Ref<GameInstanceAggregate> aggregate, int32_t behaviour)
    : BaseSmartfoxConnection(std::move(success), std::move(error), aggregate ? aggregate->pServerInfo : nullptr,
                             aggregate ? aggregate->gameMode() : -1,
                             GameModels::pUser ? GameModels::pUser->UserName : std::string(),
                             GameModels::pUser ? GameModels::pUser->Country.value_or("") : std::string(),
                             GameModels::pUser ? GameModels::pUser->Halvane->AccessToken : std::string(),
                             GameModels::pUser ? GameModels::pUser->Halvane->ProfileId : std::string()),
      mConnection(connection), mAggregate(std::move(aggregate)), mBehaviour(behaviour) {}

void SmartfoxGameServerConnection::Execute() {
    Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!mAggregate) {
        ProcessError(ServerError::ZoneLoginFailed);
        return;
    }
    if (!lobby->IsLoggedIn()) {
        // "hj" cannot leave: the lobby is down, or still logging in and would drop it unsent. The failure path,
        // which restores a lobby that is down first, runs on the next frame, out of the caller's own call.
        mLobbyDownFrame = Callback<void(double)>(
            [weak = Weak<SmartfoxGameServerConnection>(Ref<SmartfoxGameServerConnection>(this))](double) {
                if (Ref<SmartfoxGameServerConnection> handshake = weak.lock()) {
                    handshake->OnLobbyDown();
                }
            });
        // Without a bound stage no frame ever comes, and nothing else runs either.
        if (const Ref<EnterFrameListenerHandler>& frames = StageController::getInstance()->enterFrame()) {
            frames->add(mLobbyDownFrame);
        }
        return;
    }
    // Set before the question is sent, so that even a reply delivered during `SendExchange` passes
    // the check in `OnRoomHost`.
    mAskingHost = true;
    // The question is timed with the rest of the handshake: a lobby that loses it, or the connection it went out
    // on, must not leave the join waiting for good.
    StartTimeOut();
    // A pending question must not keep the handshake alive; once it is gone, a late reply finds an
    // expired reference and does nothing.
    Weak<SmartfoxGameServerConnection> weak(Ref<SmartfoxGameServerConnection>(this));
    lobby->SendExchange(SFSCommand::PLAY_GAME, ExchangeCallback([weak](const Value& reply) {
                            if (Ref<SmartfoxGameServerConnection> handshake = weak.lock()) {
                                handshake->OnRoomHost(reply);
                            }
                        }),
                        ExchangeErrorCallback([weak](const Ref<ServerError>& error) {
                            if (Ref<SmartfoxGameServerConnection> handshake = weak.lock()) {
                                handshake->OnRoomHostError(error);
                            }
                        }),
                        Value::MakeList({Value(mAggregate), Value(mBehaviour)}));
}

void SmartfoxGameServerConnection::OnLobbyDown() {
    // The listener goes first, so the error is raised once and not again on each following frame.
    StopLobbyDownWait();
    ProcessError(ServerError::UserNotConnected);
}

void SmartfoxGameServerConnection::StopLobbyDownWait() {
    if (mLobbyDownFrame && StageController::getInstance()->enterFrame()) {
        // Removal needs the same callback that was added, hence the member is cleared only
        // afterwards. With no wait pending this does nothing, so it can be called at any stage.
        StageController::getInstance()->enterFrame()->remove(mLobbyDownFrame);
    }
    mLobbyDownFrame = nullptr;
}

void SmartfoxGameServerConnection::Stop() {
    // The base knows nothing of this frame listener; left in place, it would still report
    // `UserNotConnected` after the stop.
    StopLobbyDownWait();
    BaseSmartfoxConnection::Stop();
}

void SmartfoxGameServerConnection::OnRoomHost(const Value& reply) {
    // A reply that comes after `ProcessError` has cleared the flag is dropped, so it cannot revive
    // a failed handshake.
    if (!mAskingHost) {
        return;
    }
    mAskingHost = false;
    // The room's data is copied into the existing aggregate, so other holders of that object see
    // the host too. A reply without an aggregate, or with this very one, leaves it as it is.
    if (Ref<GameInstanceAggregate> room = reply.asObjectOf<GameInstanceAggregate>(); room && room != mAggregate) {
        mAggregate->CopyFrom(room);
    }
    // Read again because the copy may have changed it since the constructor took its value. A
    // missing node or an empty host ends here, before any connection attempt.
    mServerNode = mAggregate->pServerInfo;
    if (!mServerNode || mServerNode->pHost.empty()) {
        ProcessError(ServerError::PlayGameServerFailed);
        return;
    }
    ConnectToServer();
}

void SmartfoxGameServerConnection::OnRoomHostError(const Ref<ServerError>& error) {
    if (!mAskingHost) {
        return;
    }
    mAskingHost = false;
    ProcessError(error);
}

Ref<SFSConnection> SmartfoxGameServerConnection::GetConnection() const {
    // Null once the game connection has been destroyed.
    return mConnection.lock();
}

void SmartfoxGameServerConnection::OnFillCustomLoginObject(WireObject& loginObject) {
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t actorId = user ? user->ActorId : -1;
    // A missing user or actor id is only logged; the login object still carries -1.
    if (actorId == -1) {
        LogInfo("[BATTLE LOGIN ERROR] ActorId -1 and name: {}and joinTime: {}maybe use: {}", mUserName,
                user ? user->JoinTime : -1, mProfileId);
    }
    loginObject.putInt(LOGIN_PARAM_ACTOR_ID, actorId);
}

bool SmartfoxGameServerConnection::IsDataValid() const {
    return BaseSmartfoxConnection::IsDataValid() && mAggregate;
}

void SmartfoxGameServerConnection::OnExtensionRequest(const std::string& command, const WireObject& params) {
    if (command == SFSCommand::GET_SERVER_TIME) {
        GetConnection()->SetServertime(static_cast<double>(params.getLong(SERVER_TIME_KEY)));
        // The time reply does not finish this handshake, unlike the lobby's: the room still has to
        // be joined.
        ConnectToRoom();
        return;
    }
    // The server's error number in "cd" becomes a named error; commands other than these two are
    // ignored.
    if (command == SFSCommand::RETURN_EXCEPTION_COMMAND) {
        ProcessError(ServerError::FromServerValue(params.getInt("cd")));
    }
}

void SmartfoxGameServerConnection::ProcessError(const Ref<ServerError>& error) {
    // Keeps the handshake alive to the end of this method, even if the error callback drops the
    // last other reference to it.
    Ref<SmartfoxGameServerConnection> self(this);
    // Listeners go before anything is reported, so later events of the failed attempt cannot raise
    // a second error.
    RemoveListeners();
    DisposeAccountCreation();
    mAskingHost = false;
    Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (lobby->IsConnectedToServer()) {
        // The local copy stays valid while it runs, even if the call replaces or clears `mError`.
        if (Callback<void(const Ref<ServerError>&)> callback = mError) {
            callback(error);
        }
        return;
    }
    // Kept for `OnLobbyRestored`, since the caller should learn why the room failed, not that the
    // lobby had to be reconnected.
    mKeptError = error;
    const Ref<UserModel>& user = GameModels::pUser;
    Weak<SmartfoxGameServerConnection> weak(self);
    lobby->ConnectToLobby(user ? user->UserName : std::string(), user ? user->Country.value_or("") : std::string(),
                          user ? user->Halvane->AccessToken : std::string(),
                          user ? user->Halvane->ProfileId : std::string(), Callback<void()>([weak] {
                              if (Ref<SmartfoxGameServerConnection> handshake = weak.lock()) {
                                  handshake->OnLobbyRestored();
                              }
                          }),
                          Callback<void(const Ref<ServerError>&)>([weak](const Ref<ServerError>& failure) {
                              if (Ref<SmartfoxGameServerConnection> handshake = weak.lock()) {
                                  handshake->OnLobbyLost(failure);
                              }
                          }));
}

void SmartfoxGameServerConnection::OnLobbyRestored() {
    if (Callback<void(const Ref<ServerError>&)> callback = mError) {
        // `Unknown` stands in when `ProcessError` was given a null error.
        callback(mKeptError ? mKeptError : ServerError::Unknown);
    }
}

void SmartfoxGameServerConnection::OnLobbyLost(const Ref<ServerError>&) {
    // The reconnect's own error is ignored in favour of `LoginFailed`, which is stored before the
    // scene change so that it is already there for the next scene.
    UserSessionHelper::pError->pValue = ServerError::LoginFailed;
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV);
}

}  // namespace tl
