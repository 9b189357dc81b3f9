#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/Value.h"
#include "client/online/connections/sfs/map/SFSCommandMapBase.h"
#include "protocol/MultiplayerClient.h"

namespace tl {

class CustomTimer;
class ExtensionRequestCustom;
class IExtensionReceive;
class IMultiplayerSocket;
class SFSExtensionReceiveHandler;
class ServerError;

/// One connection to the multiplayer server: its command map, receive handler, send queues, keep-alive and
/// server clock. The lobby and game-room kinds add their login handshakes.
class SFSConnection : public virtual Object {
public:
    static constexpr int32_t KEEP_ALIVE_TCP_TIMEOUT = 60000;
    /// The delayed batch leaves this long after the latest delayed send.
    static constexpr int32_t DELAYED_SEND_WAIT = 150;
    static constexpr const char* NO_IP = "NO_IP";
    static constexpr const char* KEEP_ALIVE_PARAM_TIME = "s";

    /// A connection over the platform's TCP socket.
    SFSConnection();
    /// A connection over the given socket.
    explicit SFSConnection(const Ref<IMultiplayerSocket>& socket);

    /// Sets the command map; the tables are built on first use.
    void Initialize(const Ref<SFSCommandMapBase>& commandMap);

    /// Sends a command; the arguments go, as one list, to the request class. Dropped unsent when not logged in (the
    /// server closes a connection that sends a request before its login), when the command is not mapped, or when a
    /// room request finds no joined room; the error callback then hears `ServerError::UserNotConnected` on the next
    /// frame.
    void SendExchange(const std::string& command, const ExchangeCallback& callback,
                      const ExchangeErrorCallback& errorCallback, const Value& args);
    void SendExchangeNoParams(const std::string& command, const ExchangeCallback& callback,
                              const ExchangeErrorCallback& errorCallback);
    void SendOnly(const std::string& command, const Value& args);
    void SendOnlyNoParams(const std::string& command);

    /// Creates and registers a receiver for a push; null when the map binds no receiver for the command.
    Ref<IExtensionReceive> RegisterGameEventReceive(const std::string& command,
                                                    const ReceiverCallback& callback = nullptr);
    /// The request object for a command: the cached one of a single-instance command, a new one of a
    /// multiple-instance command, or null.
    Ref<BaseRequestExchange> GetExtension(const std::string& command);
    /// Moves the one-in-flight queue on; called by enqueueable requests once their answer is handled.
    void OnEnqueueableRequestCompleted(const Ref<ExtensionRequestCustom>& completed);

    bool IsConnectedToServer() const;
    /// Connected and past the login, so that the server takes requests: during a handshake the socket is up first.
    bool IsLoggedIn() const;
    /// The own user id on this server; -1 when not logged in.
    int32_t ownID() const;
    const Ref<MultiplayerClient>& smartfox() const { return mSmartfox; }
    std::string GetConnectedIp() const;

    void SetServertime(double serverTime);
    static double GetLocalUtcTime();
    double GetServerUtcTime() const;
    /// The next daily reset: 01:00 local time of the day after the server time.
    double GetServerLocalNextMidnightTime() const;

    void OnConnectionLost(const MultiplayerEvent& event);
    void RemoveConnectionCallback();
    virtual void DisposeConnection();

    /// Dispatched each time the connection is given up, lost or disposed. The requests that waited for an answer hear
    /// `ServerError::UserNotConnected` on the next frame; none is sent again (a reconnection asks again for what it
    /// needs).
    Ref<CustomSignal<>> pClosed = New<CustomSignal<>>();
    /// The reason of the last loss; none after a successful connection.
    std::optional<std::string> pLastDisconnectReason;
    /// The receive handler; null before the tables are built and after disposal.
    Ref<SFSExtensionReceiveHandler> pExtensionReceiveHandler;

    const ExchangeClassTable& extensionByCommand() const { return mSingleInstance; }
    const ExchangeClassTable& extensionByCommandMultiple() const { return mMultipleInstance; }
    const ReceiverClassTable& receiverByCommand() const { return mReceiverClasses; }

protected:
    /// The handshake's success: starts the keep-alive and the reply routing, then calls the caller.
    void OnNewConnectionSuccess();
    /// The caller's success during a handshake; a null one still wants the connection.
    void setConnectionCallback(Callback<void()> callback) {
        mConnectionCallback = std::move(callback);
        mConnectionWanted = true;
    }

private:
    struct HeldReply {
        std::string command;
        WireObject params;
    };

    void InitializeMaps();
    void Send(const std::string& command, const ExchangeCallback& callback, const ExchangeErrorCallback& errorCallback,
              const Value* args);
    /// Tells the caller of a send that was dropped unsent.
    static void FailUnsent(const ExchangeErrorCallback& errorCallback);
    /// Disposes the cached requests, and on the next frame ends the waits of the requests that the closed connection
    /// will never answer, then disposes the cached ones among them.
    static void FailWaiters(std::vector<Ref<BaseRequestExchange>> unanswered,
                            std::vector<Ref<BaseRequestExchange>> cached);
    /// The requests that wait for an answer of this connection, each once.
    std::vector<Ref<BaseRequestExchange>> UnansweredRequests() const;
    void SendNow(const Ref<ExtensionRequestCustom>& request);
    void Enqueue(const Ref<ExtensionRequestCustom>& request);
    void Delay(const Ref<ExtensionRequestCustom>& request);
    void OnDelayedTimer();
    void OnKeepAlive();
    void OnExtensionResponse(const MultiplayerEvent& event);
    void OnUserExitRoom(const MultiplayerEvent& event);
    void OnReadinessChanged();
    bool IsGameReady() const;
    void DeliverHeld();
    void Deliver(const std::string& command, const WireObject& params);
    void Subscribe();
    void Unsubscribe();
    void StopTimer(Ref<CustomTimer>& timer);

    Ref<MultiplayerClient> mSmartfox;
    Ref<SFSCommandMapBase> mCommandMap;
    bool mMapsBuilt = false;
    ExchangeClassTable mSingleInstance;
    std::unordered_map<std::string, Ref<BaseRequestExchange>> mCachedExchanges;
    ExchangeClassTable mMultipleInstance;
    ReceiverClassTable mReceiverClasses;
    Ref<ExtensionRequestCustom> mInFlight;
    std::deque<Ref<ExtensionRequestCustom>> mWaitingRequests;
    std::vector<Ref<ExtensionRequestCustom>> mDelayedRequests;
    Ref<CustomTimer> mDelayedTimer;
    Ref<CustomTimer> mKeepAliveTimer;
    std::vector<HeldReply> mHeldReplies;
    bool mWaitingForReadiness = false;
    // Readiness callbacks of earlier lives of this object find another generation and do nothing.
    uint32_t mGeneration = 0;
    Callback<void()> mConnectionCallback;
    // Whether a caller still waits for the handshake: set with the callback, cleared by `RemoveConnectionCallback`.
    bool mConnectionWanted = false;
    double mServerTime;
    double mServerTimeFrameAnchor = 0;
    MultiplayerClient::Listener mOnExtension;
    MultiplayerClient::Listener mOnLost;
    MultiplayerClient::Listener mOnUserExit;
};

}  // namespace tl
