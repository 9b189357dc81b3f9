#pragma once

#include <cstdint>
#include <map>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class ProcessQueue;
class SFSCommandMapBase;
class SFSConnection;
class SFSGameConnection;
class SFSLobbyConnection;
class StageEvent;

/// Owns the server connections: the lobby connection for the session and at most one game-room connection per
/// game mode. It drops everything after five idle minutes and runs the reconnection queue whenever no lock bit
/// holds it back.
class ConnectionController final : public virtual Object {
public:
    static constexpr int32_t CLIENT_AFK_TIMEOUT = 300000;
    /// What `StartDelayedDispose` leaves before the idle kick.
    static constexpr int32_t DELAYED_DISPOSE_LEFT = 60000;
    static constexpr int32_t IDLE_COUNT_STEP = 1000;
    static constexpr int32_t LOCK_NONE = 0;
    static constexpr int32_t LOCK_IDLE_NOTICE = 2;
    static constexpr int32_t LOCK_NO_INTERNET = 4;
    static constexpr int32_t LOCK_BACKGROUND = 16;
    /// Given to the lock calls to change no bit.
    static constexpr int32_t LOCK_UNCHANGED = -1;

    /// Makes the command map of one family of game modes.
    using CommandMapClass = Ref<SFSCommandMapBase> (*)();

    /// The shared placeholder that `GetConnectionFor` returns for a mode without a connection: never given a map and
    /// never connected, so every send on it is dropped. Made on first need.
    static inline Ref<SFSGameConnection> FAKE_SFS_CONNECTION;

    ConnectionController();

    /// The single controller, made on first use.
    static const Ref<ConnectionController>& GetInstance();
    /// Drops the controller and its connections; the next `GetInstance` makes a fresh one. For tests.
    static void ResetInstance();

    Ref<SFSGameConnection> GetOrCreateConnectionFor(int32_t gameMode);
    /// The mode's connection, or the shared never-connected placeholder.
    Ref<SFSGameConnection> GetConnectionFor(int32_t gameMode);
    bool IsGameConnectionReady(int32_t gameMode) const;
    bool ConnectionForGameModeExists(int32_t gameMode) const;

    /// Drops every connection and stops a running reconnection; the lock and the disconnected mark stay.
    void DisposeAll();
    /// Puts a fresh connection in place of one that was just lost.
    void RecreateRelatedConnection(const Ref<SFSConnection>& connection);
    /// Closes the game connection of a game mode, when there is one.
    void DisposeGameConnection(int32_t gameMode);
    void DisposeGameConnections();
    /// Adds lock bits (0 adds none) and marks the session as disconnected when the lock was empty.
    void DeactivateTemporary(int32_t reason);
    /// Removes lock bits; with none left a marked session reconnects.
    void Reactivate(int32_t reason);
    void AskForConnectionAfterServerDown();
    void AskForReconnectionAfterMaintenance();
    /// Milliseconds left before the idle kick.
    double GetAFKTime() const;
    void StartDelayedDispose();
    void StopDelayedDispose();

    /// Called with the frame's elapsed milliseconds; counts idle seconds while the lobby is connected.
    void OnEnterFrame(double elapsed);
    void OnInputEvent();
    void Dispose();

    Ref<SFSLobbyConnection> pPersistentConnection;
    /// A connection finished connecting, or game connections were disposed.
    Ref<CustomSignal<>> pGameConnectionChanged = New<CustomSignal<>>();
    /// The lobby login handshake completed.
    Ref<CustomSignal<>> pLobbyConnectionChanged = New<CustomSignal<>>();

    int32_t lockState() const { return mLockState; }
    bool hasBeenDisconnected() const { return mHasBeenDisconnected; }
    bool isReconnecting() const { return static_cast<bool>(mReconnectionProcess); }
    double idleTime() const { return mIdleTime; }

private:
    /// A fresh map of the mode's class; modes without an entry of their own take the common room map.
    Ref<SFSCommandMapBase> CommandMapFor(int32_t gameMode) const;
    Ref<SFSLobbyConnection> NewLobbyConnection() const;
    void RunReconnection();
    void StopReconnection();
    void OnUpdateReconnection(double elapsed);
    void OnReconnectionStarted();
    void OnReconnectionCanceled();
    void OnReconnectionFailed();
    void OnReconnectionSuccess();
    void OnGameReady();
    void OnTryToReconnectResponse(int32_t answer);
    void UnsubscribeWaits();

    /// Game mode to the class of its connection's command map.
    const std::map<int32_t, CommandMapClass> mCommandMapGame;
    std::map<int32_t, Ref<SFSGameConnection>> mGameConnections;
    bool mHasBeenDisconnected = false;
    bool mHasStartedReconnection = false;
    Ref<ProcessQueue> mReconnectionProcess;
    bool mForwardingFrames = false;
    bool mWaitingForReadiness = false;
    double mIdleTime = 0;
    double mDeltaCheck = 0;
    int32_t mLockState = 0;
    Callback<void(double)> mOnEnterFrame;
    Callback<void(double)> mOnUpdateReconnection;
    Callback<void(bool)> mOnNetworkChanged;
    Callback<void(const StageEvent&)> mOnInput;
};

/// The lobby connection.
Ref<SFSLobbyConnection> persistentConnection();
/// The game connection of the current scene's mode; never null: the placeholder stands in for a missing one.
Ref<SFSGameConnection> activeGameConnection();
/// The game connection of a mode, created when missing.
Ref<SFSGameConnection> getGameConnection(int32_t gameMode);
/// Whether the current scene's game connection is connected; false without a scene.
bool isGameConnectionReady();
void disconnectGameConnections();

}  // namespace tl
