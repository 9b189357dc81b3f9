/*
 * Runs a multiplayer session over a socket: it cuts incoming bytes into frames, keeps the own user
 * id and the joined rooms up to date, and tells listeners what happened. Bytes go from the socket
 * handlers through the frame reader to `Handle`, which updates the session first and then calls
 * `Dispatch`. Outgoing messages meet in `SendFrame`, which drops them unless the state is
 * Connected. The ways a session ends go through `ResetSession` before any event is sent, so
 * listeners find the client idle and may connect again at once. Listeners may add, remove,
 * disconnect or dispose during an event, and the dispatch code is built around that.
 */
#include "protocol/MultiplayerClient.h"

#include <algorithm>

#include "base/Log.h"

namespace tl {

MultiplayerClient::MultiplayerClient(Ref<IMultiplayerSocket> socket, WireLimits limits)
    : mSocket(std::move(socket)), mLimits(limits), mReader(limits) {
    // The client holds the socket and the socket holds these handlers, so strong references would
    // form a cycle and keep both alive. `lock` also keeps the client alive for the length of the
    // call, and a late call after its end does nothing.
    Weak<MultiplayerClient> weak(Ref<MultiplayerClient>(this));
    IMultiplayerSocket::Handlers handlers;
    handlers.onConnected = Callback<void()>([weak] {
        if (Ref<MultiplayerClient> client = weak.lock()) {
            client->OnSocketConnected();
        }
    });
    handlers.onData = Callback<void(std::span<const uint8_t>)>([weak](std::span<const uint8_t> bytes) {
        if (Ref<MultiplayerClient> client = weak.lock()) {
            client->OnSocketData(bytes);
        }
    });
    handlers.onClosed = Callback<void(const std::string&)>([weak](const std::string& why) {
        if (Ref<MultiplayerClient> client = weak.lock()) {
            client->OnSocketClosed(why);
        }
    });
    mSocket->setHandlers(std::move(handlers));
}

void MultiplayerClient::addEventListener(MultiplayerEventType type, Listener listener) {
    std::vector<Listener>& listeners = mListeners[static_cast<size_t>(type)];
    // The same listener is kept once per event type, but may be listed under several types. One
    // that was removed and added again during an event goes to the end, as its old slot is already
    // null.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(std::move(listener));
    }
}

void MultiplayerClient::removeEventListener(MultiplayerEventType type, const Listener& listener) {
    std::vector<Listener>& listeners = mListeners[static_cast<size_t>(type)];
    if (mDispatchDepth == 0) {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
        return;
    }
    // Erasing here would shift the list under the walk in `Dispatch`: if A of A, B, C removed
    // itself at index 0, B would move to 0 and the walk would go on with C. The depth counts
    // events of all types, so removals from other lists wait as well.
    for (Listener& slot : listeners) {
        if (slot == listener) {
            slot = nullptr;
            mListenersRemoved = true;
        }
    }
}

void MultiplayerClient::setClientDetails(std::string platform, std::string version) {
    mPlatform = std::move(platform);
    mVersion = std::move(version);
}

void MultiplayerClient::connect(const std::string& host, uint16_t port) {
    if (mDisposed) {
        return;
    }
    ResetSession();
    // Set after the reset, which makes the state Idle, and before `Connect`, so that a socket that
    // reports failure from inside that call is still heard by `OnSocketClosed`.
    mState = State::Connecting;
    // Kept apart from the current address, which stays empty until the connection is open.
    mPendingAddress = host + ":" + std::to_string(port);
    mSocket->Connect(host, port);
}

void MultiplayerClient::disconnect() {
    if (mState == State::Idle) {
        return;
    }
    // Noted before the reset wipes it. Giving up an attempt that was still connecting sends no
    // event, since no connection was lost.
    const bool wasConnected = mState == State::Connected;
    // After `Close` the socket calls no handler, so the loss is reported once, by the event below.
    mSocket->Close();
    ResetSession();
    if (wasConnected) {
        MultiplayerEvent event;
        event.type = MultiplayerEventType::ConnectionLost;
        event.reason = REASON_MANUAL;
        Dispatch(event);
    }
}

void MultiplayerClient::killConnection() {
    mSocket->Close();
    ResetSession();
}

bool MultiplayerClient::isConnected() const {
    return mState == State::Connected && mSocket->isConnected();
}

void MultiplayerClient::sendLogin(const std::string& zone, const std::string& userName, const std::string& password,
                                  const WireObject& loginObject) {
    WireObject body;
    body.putText("z", zone);
    body.putText("un", userName);
    body.putText("pw", password);
    body.putObject("p", loginObject);
    // The answer comes later as a LoginOk or LoginError message in `Handle`; before the connection
    // is open the request is dropped without an event.
    SendFrame(WireMessageKind::Login, body);
}

std::optional<ExtensionValidationError> MultiplayerClient::send(IExtensionRequest& request) {
    // `Execute` runs only for a request that passed. An empty result means that the request was
    // valid, not that it was sent: `SendFrame` can still drop it.
    if (std::optional<ExtensionValidationError> refused = request.Validate()) {
        return refused;
    }
    SendFrame(WireMessageKind::Extension, request.Execute(*this));
    return std::nullopt;
}

const MultiplayerRoom* MultiplayerClient::lastJoinedRoom() const noexcept {
    // `OnRoomJoined` puts the newest room at the back. The pointer leads into `mRooms`, so it must
    // not be kept past the next message or reset.
    return mRooms.empty() ? nullptr : &mRooms.back();
}

void MultiplayerClient::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that `connect` is refused from here on. The lists are emptied before the
    // socket is closed, so no listener hears of the end, and an event being sent out stops after
    // its current listener.
    mDisposed = true;
    for (std::vector<Listener>& listeners : mListeners) {
        listeners.clear();
    }
    mSocket->Close();
    ResetSession();
}

void MultiplayerClient::OnSocketConnected() {
    // Has to come before the hello, because `SendFrame` sends nothing in any other state. The
    // hello goes out before the Connection event, so it precedes a login that a listener sends
    // from there.
    mState = State::Connected;
    mCurrentAddress = mPendingAddress;
    WireObject hello;
    hello.putText("os", mPlatform);
    hello.putText("v", mVersion);
    SendFrame(WireMessageKind::Hello, hello);
    MultiplayerEvent event;
    event.type = MultiplayerEventType::Connection;
    event.success = true;
    Dispatch(event);
}

void MultiplayerClient::OnSocketData(std::span<const uint8_t> bytes) {
    // A listener may let go of the last reference to the client while the loop still needs its
    // members.
    Ref<MultiplayerClient> self(this);
    mReader.append(bytes);
    // One piece of bytes can hold several frames or part of one: with two and a half, two are
    // handled and the half waits in the reader. The state is checked again each time because a
    // listener may have ended the session, which also replaces the reader.
    while (mState == State::Connected) {
        WireFrameReader::Status status = mReader.next(mMessage);
        if (status == WireFrameReader::Status::NeedMore) {
            return;
        }
        if (status == WireFrameReader::Status::Malformed) {
            // The error is read before `Lose`, which resets the session and with it the reader.
            // Closing first keeps the socket from reporting the same end again.
            LogWarn("multiplayer: closing the connection after a bad frame: {}", mReader.error());
            mSocket->Close();
            Lose(REASON_UNKNOWN);
            return;
        }
        Handle(mMessage);
    }
}

void MultiplayerClient::OnSocketClosed(const std::string& why) {
    // A failure while connecting is reported as a Connection event without success, and the end of
    // an open connection as a loss. In the Idle state the call is ignored.
    if (mState == State::Connecting) {
        ResetSession();
        MultiplayerEvent event;
        event.type = MultiplayerEventType::Connection;
        event.success = false;
        event.errorMessage = why;
        Dispatch(event);
        return;
    }
    if (mState == State::Connected) {
        // `value_or` makes a separate string. Passing a reference to `mServerReason` itself would
        // not do, because `Lose` clears that field before it uses the reason.
        Lose(mServerReason.value_or(REASON_UNKNOWN));
    }
}

// Cases that break share the `Dispatch` at the end; those that return have sent their own event or
// have none to send. Session data changes before that point, so a listener sees the state after
// the message.
void MultiplayerClient::Handle(WireMessage& message) {
    MultiplayerEvent event;
    switch (message.kind) {
    case WireMessageKind::LoginOk:
        mMySelfId = message.body.getInt("id");
        event.type = MultiplayerEventType::Login;
        event.data = message.body.getObject("p");
        break;
    case WireMessageKind::LoginError:
        event.type = MultiplayerEventType::LoginError;
        event.errorCode = message.body.getInt("cd");
        event.errorMessage = message.body.getText("m");
        break;
    case WireMessageKind::LogoutOk:
        mMySelfId = -1;
        mRooms.clear();
        event.type = MultiplayerEventType::Logout;
        break;
    case WireMessageKind::Extension:
        DispatchExtension(message.body);
        return;
    case WireMessageKind::RoomJoin:
        // The event carries only the room's id; since the room is stored first, a listener can get
        // it from `lastJoinedRoom`.
        OnRoomJoined(message.body);
        event.type = MultiplayerEventType::RoomJoin;
        event.roomId = message.body.getInt("id");
        break;
    case WireMessageKind::RoomJoinError:
        event.type = MultiplayerEventType::RoomJoinError;
        event.errorCode = message.body.getInt("cd");
        break;
    case WireMessageKind::UserEnterRoom:
        OnUserEntered(message.body);
        event.type = MultiplayerEventType::UserEnterRoom;
        event.userId = message.body.getInt("u");
        event.userName = message.body.getText("n");
        event.roomId = message.body.getInt("r");
        break;
    case WireMessageKind::UserExitRoom:
        event.type = MultiplayerEventType::UserExitRoom;
        event.userId = message.body.getInt("u");
        event.roomId = message.body.getInt("r");
        OnUserLeft(message.body);
        break;
    case WireMessageKind::Disconnect:
        // The socket closes next; the loss then carries this reason.
        mServerReason = message.body.getText("rs");
        return;
    case WireMessageKind::Hello:
    case WireMessageKind::Login:
    case WireMessageKind::Logout:
        LogWarn("multiplayer: a client message came from the server");
        return;
    }
    Dispatch(event);
}

void MultiplayerClient::OnRoomJoined(const WireObject& body) {
    MultiplayerRoom room;
    room.id = body.getInt("id");
    room.name = body.getText("n");
    room.isJoined = true;
    for (const WireValue& user : body.getArray("u")) {
        room.users.push_back(MultiplayerUser{user.asObject().getInt("id"), user.asObject().getText("n")});
    }
    // Joining a room again replaces its old entry and moves it to the back: with rooms 3 and 5,
    // another join of 3 leaves 5, 3.
    std::erase_if(mRooms, [&room](const MultiplayerRoom& joined) { return joined.id == room.id; });
    mRooms.push_back(std::move(room));
}

void MultiplayerClient::OnUserEntered(const WireObject& body) {
    for (MultiplayerRoom& room : mRooms) {
        // A room that is not in the list changes nothing here, yet `Handle` still sends the event.
        if (room.id == body.getInt("r")) {
            room.users.push_back(MultiplayerUser{body.getInt("u"), body.getText("n")});
        }
    }
}

void MultiplayerClient::OnUserLeft(const WireObject& body) {
    const int32_t userId = body.getInt("u");
    const int32_t roomId = body.getInt("r");
    // When the own user leaves, the whole room goes, along with its user list; for anyone else
    // only that user is taken out.
    if (userId == mMySelfId) {
        std::erase_if(mRooms, [roomId](const MultiplayerRoom& room) { return room.id == roomId; });
        return;
    }
    for (MultiplayerRoom& room : mRooms) {
        if (room.id == roomId) {
            std::erase_if(room.users, [userId](const MultiplayerUser& user) { return user.id == userId; });
        }
    }
}

void MultiplayerClient::SendFrame(WireMessageKind kind, const WireObject& body) {
    if (mState != State::Connected) {
        return;
    }
    Bytes frame = EncodeWireFrame(kind, body);
    // The limit is compared with the size less 4: with a limit of 1000, a frame of 1004 bytes is
    // sent and one of 1005 is dropped with a warning but no event.
    if (frame.size() - 4 > mLimits.maxFrameBytes) {
        LogWarn("multiplayer: a message of {} bytes is over the frame limit and is not sent", frame.size());
        return;
    }
    // A refused message is not tried again, and the session stays connected; listeners learn of it
    // through SocketError.
    if (!mSocket->Send(frame)) {
        MultiplayerEvent event;
        event.type = MultiplayerEventType::SocketError;
        event.errorMessage = "the message could not be queued";
        Dispatch(event);
    }
}

// Does not close the socket: the callers have closed it or were told that it ended.
void MultiplayerClient::Lose(const std::string& reason) {
    ResetSession();
    MultiplayerEvent event;
    event.type = MultiplayerEventType::ConnectionLost;
    event.reason = reason;
    Dispatch(event);
}

void MultiplayerClient::ResetSession() {
    mState = State::Idle;
    // A fresh reader drops any half-received frame, which would otherwise be put in front of the
    // first bytes of the next connection. Listeners and client details outlive the reset.
    mReader = WireFrameReader(mLimits);
    mCurrentAddress.clear();
    mMySelfId = -1;
    mRooms.clear();
    mServerReason.reset();
}

void MultiplayerClient::DispatchExtension(const WireObject& body) {
    const auto fill = [&body](MultiplayerEvent& event) -> const MultiplayerEvent& {
        event.type = MultiplayerEventType::ExtensionResponse;
        event.command = body.getText("c");
        event.params = body.getObject("p");
        return event;
    };
    // Reached when a listener of one response causes another to be handled. Filling the shared
    // event again would change it under the listeners still reading it.
    if (mExtensionEventInUse) {
        MultiplayerEvent inner;
        Dispatch(fill(inner));
        return;
    }
    // Responses and pushes come several a frame: one event is filled again for each.
    const MultiplayerEvent& event = fill(mExtensionEvent);
    mExtensionEventInUse = true;
    // Runs however `Dispatch` ends, even by an exception. It touches the client after the
    // reference held in `Dispatch` is gone, and relies on the one that `OnSocketData` holds.
    struct Release {
        MultiplayerClient& client;
        ~Release() {
            client.mExtensionEventInUse = false;
            // Lets go of the message's values, so that the next frame can be decoded into them.
            client.mExtensionEvent.params.clear();
        }
    } release{*this};
    Dispatch(event);
}

void MultiplayerClient::Dispatch(const MultiplayerEvent& event) {
    // Declared before `depth` and so destroyed after it, which keeps the client alive while the
    // destructor of `Depth` uses it.
    Ref<MultiplayerClient> self(this);
    std::vector<Listener>& listeners = mListeners[static_cast<size_t>(event.type)];
    struct Depth {
        MultiplayerClient& client;
        ~Depth() {
            // Events can nest, and an outer walk may still be using its indexes, so only the
            // outermost one drops the null slots.
            if (--client.mDispatchDepth == 0 && client.mListenersRemoved) {
                client.DropRemovedListeners();
            }
        }
    } depth{*this};
    ++mDispatchDepth;
    // Those added during the event wait for the next one; `Dispose` empties the list and so ends the walk.
    const size_t count = listeners.size();
    // With three listeners at the start, a fourth added meanwhile is not reached, as `count` stays
    // 3. Indexes are used because adding may move the vector's storage and leave iterators
    // invalid.
    for (size_t index = 0; index < count && index < listeners.size(); ++index) {
        if (!listeners[index]) {
            continue;
        }
        // Held for the call: the listener may remove itself.
        const Listener listener = listeners[index];
        listener(event);
    }
}

void MultiplayerClient::DropRemovedListeners() {
    mListenersRemoved = false;
    // Covers every event type, since a listener can remove others from any list. It may run only
    // at depth 0, because it shifts the slots.
    for (std::vector<Listener>& listeners : mListeners) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    }
}

}  // namespace tl
