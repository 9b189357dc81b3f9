/*
 * Runs a client connection to the multiplayer server: it turns named commands into requests,
 * decides whether each leaves at once, through a one-at-a-time queue or in a delayed batch, and
 * passes replies to the receive handler. The command maps and that handler are built on first use
 * and torn down by DisposeConnection, which also fails the requests still unanswered. Replies that
 * come before both the context and the scene are ready are held and delivered later in order. A
 * generation counter, raised by each disposal, tells deferred work that its connection is gone.
 * The code also tracks the server's clock and chooses where a lost connection leads.
 */
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/NextFrame.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/connections/sfs/MultiplayerTcpSocket.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/objects/ExtensionRequestCustom.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/controller/KTZClientDisconnectionReason.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "platform/Clock.h"
#include "platform/frame/CustomTimer.h"

namespace tl {
namespace {

constexpr double SFS_MS_PER_DAY = 86'400'000;
constexpr int SFS_DAILY_RESET_HOUR = 1;

// The keep-alive request and its parameters, shared by every connection: filled and sent in one step.
Ref<ExtensionRequestCustom>& SharedKeepAliveRequest() {
    // The heap-allocated holder is not deleted, so no destructor runs for it at program exit, when
    // a timer or connection might still refer to it.
    static auto* request = new Ref<ExtensionRequestCustom>();
    return *request;
}

// Any connection's DisposeConnection resets this pointer, so OnKeepAlive has to be ready to create
// the object again.
std::shared_ptr<WireObject>& SharedKeepAliveParams() {
    static auto* params = new std::shared_ptr<WireObject>();
    return *params;
}

// Changes only the ASCII letters A to Z, whatever the locale; other bytes pass through. The
// argument is a copy, so the caller's text stays as it was.
std::string LowerCased(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

SFSConnection::SFSConnection() : SFSConnection(New<MultiplayerTcpSocket>()) {}

// NaN marks a server time that is not yet known, which GetServerUtcTime checks for. The listeners
// hold weak references, so the client that this connection owns does not keep the connection alive
// in turn. They are stored as members because Unsubscribe has to name the same listeners that
// Subscribe added.
SFSConnection::SFSConnection(const Ref<IMultiplayerSocket>& socket)
    : mSmartfox(New<MultiplayerClient>(socket)), mServerTime(std::numeric_limits<double>::quiet_NaN()) {
    Weak<SFSConnection> weak(Ref<SFSConnection>(this));
    mOnExtension = MultiplayerClient::Listener([weak](const MultiplayerEvent& event) {
        if (Ref<SFSConnection> connection = weak.lock()) {
            connection->OnExtensionResponse(event);
        }
    });
    mOnLost = MultiplayerClient::Listener([weak](const MultiplayerEvent& event) {
        if (Ref<SFSConnection> connection = weak.lock()) {
            connection->OnConnectionLost(event);
        }
    });
    mOnUserExit = MultiplayerClient::Listener([weak](const MultiplayerEvent& event) {
        if (Ref<SFSConnection> connection = weak.lock()) {
            connection->OnUserExitRoom(event);
        }
    });
}

// Needed before the first send: without a command map InitializeMaps does nothing, GetExtension
// finds no command and Send fails. A map set after the tables are built takes effect only once a
// disposal has cleared them.
void SFSConnection::Initialize(const Ref<SFSCommandMapBase>& commandMap) {
    mCommandMap = commandMap;
}

void SFSConnection::SendExchange(const std::string& command, const ExchangeCallback& callback,
                                 const ExchangeErrorCallback& errorCallback, const Value& args) {
    Send(command, callback, errorCallback, &args);
}

void SFSConnection::SendExchangeNoParams(const std::string& command, const ExchangeCallback& callback,
                                         const ExchangeErrorCallback& errorCallback) {
    Send(command, callback, errorCallback, nullptr);
}

void SFSConnection::SendOnly(const std::string& command, const Value& args) {
    Send(command, nullptr, nullptr, &args);
}

void SFSConnection::SendOnlyNoParams(const std::string& command) {
    Send(command, nullptr, nullptr, nullptr);
}

// Shared by the four public send methods; a null args becomes an empty Value, and null callbacks
// mean that the caller hears nothing back. A missing login, an unknown command or a room that is
// not joined all end in FailUnsent.
void SFSConnection::Send(const std::string& command, const ExchangeCallback& callback,
                         const ExchangeErrorCallback& errorCallback, const Value* args) {
    if (!IsLoggedIn()) {
        FailUnsent(errorCallback);
        return;
    }
    Ref<BaseRequestExchange> exchange = GetExtension(command);
    if (!exchange) {
        FailUnsent(errorCallback);
        return;
    }
    // Stays empty when the exchange is not meant for a room or no room has been joined yet.
    std::optional<int32_t> room;
    const MultiplayerRoom* lastRoom = mSmartfox->lastJoinedRoom();
    if (exchange->sendToRoom() && lastRoom) {
        room = lastRoom->id;
    }
    Ref<SFSConnection> self(this);
    Ref<ExtensionRequestCustom> request =
        exchange->GetRequest(mSmartfox, room, args ? *args : Value(),
                             Bind(this, &SFSConnection::OnEnqueueableRequestCompleted), callback, errorCallback);
    // By now GetRequest has already built the request, so the exchange must forget this send and
    // the request must be cleaned before the failure is reported.
    if (exchange->sendToRoom() && (!lastRoom || !lastRoom->isJoined)) {
        exchange->ForgetLatestSend();
        request->Clean();
        FailUnsent(errorCallback);
        return;
    }
    // Registered before the request leaves, so that the handler already knows the exchange when
    // its reply arrives.
    if (exchange->exchange() && pExtensionReceiveHandler) {
        if (std::optional<std::string> returnCommand = exchange->returnCommand()) {
            pExtensionReceiveHandler->Register(*returnCommand, exchange);
        }
    }
    // The queue takes precedence: an exchange that is both enqueueable and delayed is queued and
    // skips the delay.
    if (exchange->isEnqueueable()) {
        Enqueue(request);
    } else if (exchange->isDelayed()) {
        Delay(request);
    } else {
        SendNow(request);
    }
}

// The scheduled call owns a copy of the callback and does not touch the connection, so it still
// works if the connection is gone by the next frame.
void SFSConnection::FailUnsent(const ExchangeErrorCallback& errorCallback) {
    if (!errorCallback) {
        return;
    }
    // On the next frame, as an answer would come: the caller may only start to wait once its send has returned.
    NextFrame::Execute(Callback<void()>([errorCallback] { errorCallback(ServerError::UserNotConnected); }));
}

// Splits the cached exchanges by whether someone still waits on them. With A and B unanswered and
// B and C cached, C is disposed now; on the next frame A and B are failed, and only then is B
// disposed.
void SFSConnection::FailWaiters(std::vector<Ref<BaseRequestExchange>> unanswered,
                                std::vector<Ref<BaseRequestExchange>> cached) {
    std::vector<Ref<BaseRequestExchange>> disposeAfter;
    for (const Ref<BaseRequestExchange>& exchange : cached) {
        if (std::find(unanswered.begin(), unanswered.end(), exchange) == unanswered.end()) {
            exchange->Dispose();
        } else {
            disposeAfter.push_back(exchange);
        }
    }
    // Nothing can be left in disposeAfter here, since it takes only exchanges found in unanswered.
    if (unanswered.empty()) {
        return;
    }
    // On the next frame, outside the closing, whose caller decides what the loss means first; a cached request
    // keeps its callbacks until then.
    NextFrame::Execute(Callback<void()>([unanswered = std::move(unanswered), disposeAfter = std::move(disposeAfter)] {
        for (const Ref<BaseRequestExchange>& request : unanswered) {
            request->FailUnanswered(ServerError::UserNotConnected);
        }
        for (const Ref<BaseRequestExchange>& exchange : disposeAfter) {
            exchange->Dispose();
        }
    }));
}

std::vector<Ref<BaseRequestExchange>> SFSConnection::UnansweredRequests() const {
    std::vector<Ref<BaseRequestExchange>> unanswered;
    if (pExtensionReceiveHandler) {
        unanswered = pExtensionReceiveHandler->unansweredRequests();
    }
    // A cached request that handled its reply and left the handler may still complete it (a creation's blob).
    for (const auto& [command, exchange] : mCachedExchanges) {
        // The search keeps an exchange known to both the handler and the cache from being listed,
        // and so failed, twice.
        if (exchange && exchange->awaitsAnswer() &&
            std::find(unanswered.begin(), unanswered.end(), exchange) == unanswered.end()) {
            unanswered.push_back(exchange);
        }
    }
    return unanswered;
}

// Cleans the request once it has been handed over, even when the client refused it with a
// validation error.
void SFSConnection::SendNow(const Ref<ExtensionRequestCustom>& request) {
    if (std::optional<ExtensionValidationError> refused = mSmartfox->send(*request)) {
        LogWarn("multiplayer: {}: {}", refused->error, refused->message);
    }
    request->Clean();
}

// Keeps at most one enqueueable request in flight. If A, B and C are enqueued in that order, A
// leaves at once, B leaves when A completes, and C when B completes.
void SFSConnection::Enqueue(const Ref<ExtensionRequestCustom>& request) {
    if (!mInFlight) {
        // Set before sending, so that anything enqueued during the send waits its turn.
        mInFlight = request;
        SendNow(request);
        return;
    }
    mWaitingRequests.push_back(request);
}

// Given to GetRequest by Send as the completion callback. mInFlight becomes null only when nothing
// waits, which is what lets the next Enqueue send immediately.
void SFSConnection::OnEnqueueableRequestCompleted(const Ref<ExtensionRequestCustom>&) {
    if (mWaitingRequests.empty()) {
        mInFlight = nullptr;
        return;
    }
    mInFlight = mWaitingRequests.front();
    mWaitingRequests.pop_front();
    SendNow(mInFlight);
}

// Collects requests into one batch, holding the same request object only once. With a wait of W,
// requests delayed at 0 and at W/2 leave together at 3W/2.
void SFSConnection::Delay(const Ref<ExtensionRequestCustom>& request) {
    if (std::find(mDelayedRequests.begin(), mDelayedRequests.end(), request) == mDelayedRequests.end()) {
        mDelayedRequests.push_back(request);
    }
    // One timer serves batch after batch; it is made again only after DisposeConnection has
    // destroyed it.
    if (!mDelayedTimer) {
        mDelayedTimer = New<CustomTimer>(DELAYED_SEND_WAIT, 1, "SFSConnection.delayed");
        mDelayedTimer->timerCallbacks()->add(Bind(this, &SFSConnection::OnDelayedTimer));
    }
    // Each delayed send restarts the wait, so the batch leaves after the latest one.
    mDelayedTimer->stop();
    mDelayedTimer->delay = DELAYED_SEND_WAIT;
    mDelayedTimer->repeatCount = 1;
    mDelayedTimer->start();
}

void SFSConnection::OnDelayedTimer() {
    Ref<SFSConnection> self(this);
    // Taken out of the member first, so a request delayed while these are being sent starts a new
    // batch instead of changing the list under the loop.
    std::vector<Ref<ExtensionRequestCustom>> batch = std::move(mDelayedRequests);
    mDelayedRequests.clear();
    if (mDelayedTimer) {
        mDelayedTimer->stop();
    }
    for (const Ref<ExtensionRequestCustom>& request : batch) {
        SendNow(request);
    }
}

// Returns null for a command without a receiver class, and also while no command map is set. The
// registration lives in the receive handler, which a disposal drops, so a receiver has to be
// registered again for the next connection.
Ref<IExtensionReceive> SFSConnection::RegisterGameEventReceive(const std::string& command,
                                                               const ReceiverCallback& callback) {
    InitializeMaps();
    auto found = mReceiverClasses.find(command);
    if (found == mReceiverClasses.end()) {
        return nullptr;
    }
    Ref<BaseReceiver> receiver = found->second(command, callback);
    if (pExtensionReceiveHandler) {
        pExtensionReceiveHandler->Register(command, receiver);
    }
    return receiver;
}

// Single-instance commands share one exchange until the connection is disposed, while the others
// get theirs from the factory on each call. A command present in both maps counts as
// single-instance, and an unknown one gives null.
Ref<BaseRequestExchange> SFSConnection::GetExtension(const std::string& command) {
    InitializeMaps();
    if (auto single = mSingleInstance.find(command); single != mSingleInstance.end()) {
        // The lookup inserts an empty slot on first use, which the factory then fills; code that
        // walks the cache therefore checks for null entries.
        Ref<BaseRequestExchange>& cached = mCachedExchanges[command];
        if (!cached) {
            cached = single->second();
        }
        return cached;
    }
    if (auto multiple = mMultipleInstance.find(command); multiple != mMultipleInstance.end()) {
        return multiple->second();
    }
    return nullptr;
}

// Cheap to call repeatedly: the work is done once, until DisposeConnection clears mMapsBuilt. The
// next call then starts with a new handler and empty tables.
void SFSConnection::InitializeMaps() {
    if (mMapsBuilt || !mCommandMap) {
        return;
    }
    mMapsBuilt = true;
    pExtensionReceiveHandler = New<SFSExtensionReceiveHandler>(Ref<SFSConnection>(this));
    mSingleInstance.clear();
    mMultipleInstance.clear();
    mReceiverClasses.clear();
    mCachedExchanges.clear();
    mCommandMap->MapSingleInstanceCommands(mSingleInstance);
    mCommandMap->MapMultipleInstancesCommands(mMultipleInstance);
    mCommandMap->MapReceiverCommands(mReceiverClasses);
}

bool SFSConnection::IsConnectedToServer() const {
    return mSmartfox && mSmartfox->isConnected();
}

bool SFSConnection::IsLoggedIn() const {
    return IsConnectedToServer() && mSmartfox->mySelfId() >= 0;
}

// Gives -1 without a client, which falls in the negative range that IsLoggedIn treats as not
// logged in.
int32_t SFSConnection::ownID() const {
    return mSmartfox ? mSmartfox->mySelfId() : -1;
}

std::string SFSConnection::GetConnectedIp() const {
    return mSmartfox ? mSmartfox->currentIp() : std::string(NO_IP);
}

// Takes milliseconds and pairs them with the current frame time, from which GetServerUtcTime
// counts on. Both fields must be set before that call, or the managers would start from a
// mismatched pair.
void SFSConnection::SetServertime(double serverTime) {
    mServerTime = serverTime;
    mServerTimeFrameAnchor = DeltaTime::pLastTime;
    // The live operations choose what runs by the server's clock as soon as it is known.
    const double now = GetServerUtcTime();
    SeasonManager::GetInstance()->InitByTime(now);
    EventManager::GetInstance()->InitByTime(now);
    WheelSeasonManager::GetInstance()->InitByTime(now);
}

double SFSConnection::GetLocalUtcTime() {
    return static_cast<double>(Clock::WallMs());
}

// Falls back to the device clock until a server time is known. After that it adds the frame time
// passed since the anchor: a server time of 1,000,000 set at frame time 5,000 reads 1,002,500 at
// frame time 7,500.
double SFSConnection::GetServerUtcTime() const {
    if (std::isnan(mServerTime)) {
        return GetLocalUtcTime();
    }
    return mServerTime + (DeltaTime::pLastTime - mServerTimeFrameAnchor);
}

// Steps one day ahead, then sets the clock part to the reset hour in the device's time zone. At
// 15:30 on 10 March local time the result is 01:00 on 11 March, in UTC milliseconds.
double SFSConnection::GetServerLocalNextMidnightTime() const {
    const double tomorrow = GetServerUtcTime() + SFS_MS_PER_DAY;
    const std::time_t seconds = static_cast<std::time_t>(std::floor(tomorrow / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = SFS_DAILY_RESET_HOUR;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out daylight saving for the new hour; the flag copied from the old time
    // could shift the result by an hour on a changeover day.
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) * 1000;
}

void SFSConnection::OnNewConnectionSuccess() {
    Ref<SFSConnection> self(this);
    // RemoveConnectionCallback may have withdrawn the wish while the attempt was under way; the
    // connection is then closed instead of announced.
    if (!mConnectionWanted) {
        DisposeConnection();
        return;
    }
    // Stops an earlier timer first, so a repeated success does not leave two keep-alives running.
    StopTimer(mKeepAliveTimer);
    mKeepAliveTimer = New<CustomTimer>(KEEP_ALIVE_TCP_TIMEOUT, 0, "SFSConnection.keepAlive");
    mKeepAliveTimer->timerCallbacks()->add(Bind(this, &SFSConnection::OnKeepAlive));
    mKeepAliveTimer->start();
    InitializeMaps();
    Subscribe();
    pLastDisconnectReason.reset();
    // Runs after the maps and listeners are in place, so the callback can send straight away. The
    // local copy keeps the function alive even if it calls RemoveConnectionCallback.
    if (Callback<void()> callback = mConnectionCallback) {
        callback();
    }
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    if (!controller->pGameConnectionChanged->isEmpty()) {
        controller->pGameConnectionChanged->dispatch();
    }
}

// Bypasses Send, so it needs only a connection, not a login, and skips the queue. The time it
// carries is the device's, not the server estimate.
void SFSConnection::OnKeepAlive() {
    std::shared_ptr<WireObject>& params = SharedKeepAliveParams();
    if (!params) {
        params = std::make_shared<WireObject>();
    }
    params->putLong(KEEP_ALIVE_PARAM_TIME, static_cast<int64_t>(GetLocalUtcTime()));
    Ref<ExtensionRequestCustom>& request = SharedKeepAliveRequest();
    if (!request) {
        request = New<ExtensionRequestCustom>();
    }
    request->Init(std::string(SFSCommand::KEEP_ALIVE), params, std::nullopt, false);
    if (mSmartfox->isConnected()) {
        mSmartfox->send(*request);
    }
}

void SFSConnection::OnExtensionResponse(const MultiplayerEvent& event) {
    Ref<SFSConnection> self(this);
    if (IsGameReady()) {
        // Held replies go first, so that this newer one does not overtake them.
        DeliverHeld();
        // Checked again because a held reply may have disposed the connection and cleared the
        // handler.
        if (pExtensionReceiveHandler) {
            Deliver(event.command, event.params);
        }
        return;
    }
    mHeldReplies.push_back(HeldReply{event.command, event.params});
    // One registration is enough for all held replies, so later ones only join the list.
    if (mWaitingForReadiness) {
        return;
    }
    mWaitingForReadiness = true;
    Weak<SFSConnection> weak(self);
    // A callback registered at generation 3 does nothing once a disposal has raised the counter to
    // 4, even though the connection object may still exist.
    const uint32_t generation = mGeneration;
    Callback<void()> onReady([weak, generation] {
        Ref<SFSConnection> connection = weak.lock();
        if (connection && connection->mGeneration == generation) {
            connection->OnReadinessChanged();
        }
    });
    if (!ApplicationStateHandler::context || !ApplicationStateHandler::context->IsReady()) {
        if (ApplicationStateHandler::context) {
            ApplicationStateHandler::context->RegisterAndCall(onReady);
        }
    }
    if (ApplicationStateHandler::scene && !ApplicationStateHandler::scene->IsReady()) {
        ApplicationStateHandler::scene->RegisterAndCall(onReady);
    }
}

// Serves both the context and the scene. When only one of them is ready it returns with
// mWaitingForReadiness still set, and the other's callback finishes the job.
void SFSConnection::OnReadinessChanged() {
    if (!IsGameReady()) {
        return;
    }
    mWaitingForReadiness = false;
    DeliverHeld();
}

bool SFSConnection::IsGameReady() const {
    return ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady() &&
           ApplicationStateHandler::scene && ApplicationStateHandler::scene->IsReady();
}

void SFSConnection::DeliverHeld() {
    Ref<SFSConnection> self(this);
    const uint32_t generation = mGeneration;
    // Moved out before the loop, since a handler could cause new replies to be held while these
    // are delivered.
    std::vector<HeldReply> held = std::move(mHeldReplies);
    mHeldReplies.clear();
    for (const HeldReply& reply : held) {
        // A reply that disposed the connection ends the delivery; the rest is discarded.
        if (mGeneration != generation || !pExtensionReceiveHandler) {
            return;
        }
        Deliver(reply.command, reply.params);
    }
}

void SFSConnection::Deliver(const std::string& command, const WireObject& params) {
    if (command.empty() || !pExtensionReceiveHandler) {
        return;
    }
    // This reference keeps the handler alive during the call, because handling a reply may dispose
    // the connection and clear the member.
    Ref<SFSExtensionReceiveHandler> handler = pExtensionReceiveHandler;
    if (command == SFSCommand::RETURN_EXCEPTION_COMMAND) {
        handler->HandleReturnException(params);
    } else {
        handler->Apply(command, params);
    }
}

// Treats the player's own exit from a room as a lost connection with an unknown reason; exits of
// other users are ignored.
void SFSConnection::OnUserExitRoom(const MultiplayerEvent& event) {
    if (event.userId != ownID()) {
        return;
    }
    MultiplayerEvent lost = event;
    lost.type = MultiplayerEventType::ConnectionLost;
    lost.reason = KTZClientDisconnectionReason::UNKNOWN;
    OnConnectionLost(lost);
}

// Tears the connection down first, then picks one of two outcomes: a temporary deactivation with a
// possible return, or a full disposal with a change of scene. The stored reason stays readable
// until the next successful connection resets it.
void SFSConnection::OnConnectionLost(const MultiplayerEvent& event) {
    // Keeps this object alive to the end of the method, even if the controller lets go of its own
    // reference on the way.
    Ref<SFSConnection> self(this);
    const std::string reason = LowerCased(event.reason);
    pLastDisconnectReason = reason;
    const Ref<ConnectionController>& controller = ConnectionController::GetInstance();
    controller->RecreateRelatedConnection(self);
    DisposeConnection();
    if (ApplicationStateHandler::network) {
        ApplicationStateHandler::network->Refresh();
    }
    const bool kickout = KTZClientDisconnectionReason::IsKickoutReason(reason);
    UserSessionHelper::pError->Reset();
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    if (!kickout && scenes->IsSceneReady()) {
        controller->DeactivateTemporary(0);
        if (ApplicationStateHandler::network) {
            // Captures nothing from this connection, which is already disposed; the check works on
            // the shared handlers and reactivates only with a ready context and an available
            // network.
            ApplicationStateHandler::network->ForceInternetCheck(Callback<void()>([] {
                const bool contextReady =
                    ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
                if (contextReady && ApplicationStateHandler::network->available) {
                    ConnectionController::GetInstance()->Reactivate(0);
                }
            }));
        }
        return;
    }
    int32_t target = SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV;
    // A kick, a ban or a loss that is no kickout leads to the login scene; other kickout reasons
    // keep the automatic login as target.
    if (!kickout || reason == KTZClientDisconnectionReason::KICK || reason == KTZClientDisconnectionReason::BAN) {
        target = SceneManager::SCENE_ID_LOGIN;
    }
    UserSessionHelper::pError->pValue = ServerError::UserNotConnected;
    controller->DisposeAll();
    const int32_t current = scenes->currentScene();
    // Without this, a kickout during the automatic login could load that same scene again instead
    // of falling back to the login scene.
    if (current == SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV || current == SceneManager::SCENE_ID_LOGIN) {
        target = SceneManager::SCENE_ID_LOGIN;
    }
    scenes->ChangeScene(target);
}

// Does not stop an attempt already under way; its success is caught by the mConnectionWanted check
// in OnNewConnectionSuccess.
void SFSConnection::RemoveConnectionCallback() {
    mConnectionCallback = nullptr;
    mConnectionWanted = false;
}

// Resets the connection so that InitializeMaps can build it anew. The unanswered requests must be
// gathered before the handler and the cache are cleared, as both are their source.
void SFSConnection::DisposeConnection() {
    Ref<SFSConnection> self(this);
    // Raised first, so that a DeliverHeld loop further up the call stack and pending readiness
    // callbacks see that their connection has ended.
    ++mGeneration;
    // The answers that this connection owed will not come: their waiters hear so once it has closed.
    const std::vector<Ref<BaseRequestExchange>> unanswered = UnansweredRequests();
    mMapsBuilt = false;
    mWaitingForReadiness = false;
    StopTimer(mKeepAliveTimer);
    SharedKeepAliveParams() = nullptr;
    if (pExtensionReceiveHandler) {
        pExtensionReceiveHandler->Dispose();
        pExtensionReceiveHandler = nullptr;
    }
    mHeldReplies.clear();
    mInFlight = nullptr;
    mWaitingRequests.clear();
    mDelayedRequests.clear();
    StopTimer(mDelayedTimer);
    // These references keep the exchanges alive after the cache is emptied, until FailWaiters has
    // disposed them.
    std::vector<Ref<BaseRequestExchange>> cached;
    for (auto& [command, exchange] : mCachedExchanges) {
        if (exchange) {
            cached.push_back(exchange);
        }
    }
    mCachedExchanges.clear();
    mSingleInstance.clear();
    mMultipleInstance.clear();
    mReceiverClasses.clear();
    // Comes before the kill, so that an event raised by closing does not lead back into
    // OnConnectionLost.
    Unsubscribe();
    // Closed at once and quietly: whoever disposes a connection has already decided what its loss means.
    if (mSmartfox) {
        mSmartfox->killConnection();
    }
    FailWaiters(unanswered, std::move(cached));
    // Sent last, when the state is already cleared; the waiters' error callbacks follow on the
    // next frame.
    if (!pClosed->isEmpty()) {
        pClosed->dispatch();
    }
}

void SFSConnection::Subscribe() {
    mSmartfox->addEventListener(MultiplayerEventType::ExtensionResponse, mOnExtension);
    mSmartfox->addEventListener(MultiplayerEventType::ConnectionLost, mOnLost);
    mSmartfox->addEventListener(MultiplayerEventType::UserExitRoom, mOnUserExit);
}

// Also runs when Subscribe has not, as when OnNewConnectionSuccess disposes a connection that is
// no longer wanted.
void SFSConnection::Unsubscribe() {
    mSmartfox->removeEventListener(MultiplayerEventType::ExtensionResponse, mOnExtension);
    mSmartfox->removeEventListener(MultiplayerEventType::ConnectionLost, mOnLost);
    mSmartfox->removeEventListener(MultiplayerEventType::UserExitRoom, mOnUserExit);
}

// Takes the member by reference and clears it, because Delay reads a null timer as the sign to
// create one.
void SFSConnection::StopTimer(Ref<CustomTimer>& timer) {
    if (timer) {
        timer->destroy();
        timer = nullptr;
    }
}

}  // namespace tl
