/*
 * Runs TCP connections asynchronously on one shared Asio loop, whose completions run when the main
 * thread polls it. Connecting creates a fresh connection object that looks the host up if needed,
 * connects under a timer, then keeps one read pending and sends queued buffers one after another.
 * The socket owns that object, and pending completions hold it too, while it points back to the
 * socket with a plain pointer that closing clears. Failures end the connection first and then tell
 * the owner, whereas closing from the owner's side tells nobody.
 */
#include "platform/net/TcpSocket.h"

#include <asio.hpp>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/DeliverEvent.h"

namespace tl {
namespace {

// The most that one `onData` call can carry; longer data arrives in several calls, split wherever
// the reads happen to end.
constexpr size_t TCP_READ_CHUNK_BYTES = 64 * 1024;

// The one loop of every socket. It is only ever polled from the main thread, so completions run there.
asio::io_context& SocketLoop() {
    static auto* loop = new asio::io_context();
    return *loop;
}

}  // namespace

/// One connection attempt and its life. Completions hold it through a shared pointer, so that work cancelled by
/// `Close` can still complete safely; `owner` is cleared at once, so they then reach nobody.
struct TcpSocket::Connection : std::enable_shared_from_this<Connection> {
    // Moves only forward, and `Ended` is final: connecting again makes a new `Connection`.
    // Completions check it first, because cancelled work can still complete.
    enum class State { Connecting, Connected, Ended };

    explicit Connection(TcpSocket* socketOwner)
        : owner(socketOwner), resolver(SocketLoop()), socket(SocketLoop()), timer(SocketLoop()) {}

    // Not part of the constructor, because `shared_from_this` works only once a shared pointer
    // owns the object.
    void Start(const std::string& host, uint16_t port, int32_t timeoutMs) {
        ConnectionsUnderWay().push_back(this);
        auto self = shared_from_this();
        // One timer covers the look-up and the connecting together.
        timer.expires_after(std::chrono::milliseconds(timeoutMs));
        timer.async_wait([self](const asio::error_code& error) {
            // A cancelled timer reports an error. The state is checked as well, since a timer that
            // had already expired completes without one even if the connection was made meanwhile.
            if (!error && self->state == State::Connecting) {
                self->Fail(TcpCloseKind::Failed, "the connection timed out");
            }
        });
        // An address needs no look-up: connecting starts at once, and the wait between frames sees it end. A
        // look-up ends on a thread of the library's, which only the next poll hears of.
        asio::error_code notAnAddress;
        const asio::ip::address address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) {
            socket.async_connect(asio::ip::tcp::endpoint(address, port),
                                 [self](const asio::error_code& failure) { self->OnConnected(failure); });
            return;
        }
        resolver.async_resolve(host, std::to_string(port),
                               [self](const asio::error_code& error, asio::ip::tcp::resolver::results_type found) {
                                   self->OnResolved(error, found);
                               });
    }

    void AppendWait(std::vector<SocketWait>& waits) {
        if (!socket.is_open()) {
            return;  // still looking the host up
        }
        const int descriptor = static_cast<int>(socket.native_handle());
        if (state == State::Connecting) {
            // A socket becomes writable when its connecting ends, whether it succeeded or not.
            waits.push_back(SocketWait{descriptor, false, true});
        } else if (state == State::Connected) {
            // Writability is watched only while a write is pending: an idle socket is nearly
            // always writable and would end every wait at once.
            waits.push_back(SocketWait{descriptor, true, writing});
        }
    }

    void OnResolved(const asio::error_code& error, const asio::ip::tcp::resolver::results_type& found) {
        if (state != State::Connecting) {
            return;
        }
        if (error) {
            Fail(TcpCloseKind::Failed, "cannot find the host: " + error.message());
            return;
        }
        auto self = shared_from_this();
        // Tries the addresses found in turn until one accepts.
        asio::async_connect(socket, found, [self](const asio::error_code& failure, const asio::ip::tcp::endpoint&) {
            self->OnConnected(failure);
        });
    }

    void OnConnected(const asio::error_code& error) {
        if (state != State::Connecting) {
            return;
        }
        if (error) {
            Fail(TcpCloseKind::Failed, "cannot connect: " + error.message());
            return;
        }
        state = State::Connected;
        timer.cancel();
        asio::error_code ignored;
        // Sends small messages at once instead of gathering them. An error is ignored because the
        // connection works without the option.
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        ReadMore();
        WriteMore();
        if (owner && owner->mHandlers.onConnected) {
            // The handler may close the socket or drop the last reference to it, so one is held
            // for the call, which comes last here.
            Ref<TcpSocket> keep(owner);
            DeliverEvent("a TCP connection", [&] { keep->mHandlers.onConnected(); });
        }
    }

    // Only one read is pending at a time, since all of them fill the same buffer. `OnRead` asks
    // for the next after its handler has returned, so the bytes given to `onData` are valid only
    // during that call.
    void ReadMore() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(readBuffer),
                               [self](const asio::error_code& error, size_t count) { self->OnRead(error, count); });
    }

    void OnRead(const asio::error_code& error, size_t count) {
        if (state != State::Connected) {
            return;
        }
        if (count > 0 && owner && owner->mHandlers.onData) {
            Ref<TcpSocket> keep(owner);
            DeliverEvent("TCP data",
                         [&] { keep->mHandlers.onData(std::span<const uint8_t>(readBuffer.data(), count)); });
        }
        if (state != State::Connected) {
            return;  // the callback closed it
        }
        if (error == asio::error::eof) {
            Fail(TcpCloseKind::PeerClosed, "the other side closed the connection");
        } else if (error) {
            Fail(TcpCloseKind::Failed, "the connection broke: " + error.message());
        } else {
            ReadMore();
        }
    }

    void Queue(std::span<const uint8_t> bytes) {
        // Counts the buffer being written too, until `OnWritten` takes it off. Reaching the limit
        // exactly is still allowed.
        queuedBytes += bytes.size();
        // The bytes are copied, so the caller may reuse its own. A deque leaves its other elements
        // in place when one is added at the end, so the front buffer stays valid for the write in
        // progress.
        sendQueue.emplace_back(bytes.begin(), bytes.end());
        if (queuedBytes > MAX_QUEUED_SEND_BYTES) {
            // Ended now, so that nothing more is sent, but told from the poll, like every other close.
            End();
            auto self = shared_from_this();
            asio::post(SocketLoop(), [self] { self->Notify(TcpCloseKind::Failed, "the other side does not read"); });
            return;
        }
        WriteMore();
    }

    // One write at a time: `async_write` may send a buffer in several pieces, and a second one
    // started meanwhile could mix its bytes in. `OnWritten` calls this again for the next buffer.
    void WriteMore() {
        if (writing || sendQueue.empty() || state != State::Connected) {
            return;
        }
        writing = true;
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(sendQueue.front()),
                          [self](const asio::error_code& error, size_t) { self->OnWritten(error); });
    }

    void OnWritten(const asio::error_code& error) {
        writing = false;
        if (state != State::Connected) {
            return;
        }
        if (error) {
            Fail(TcpCloseKind::Failed, "cannot send: " + error.message());
            return;
        }
        // The front buffer is released only now, as the write was reading from it.
        queuedBytes -= sendQueue.front().size();
        sendQueue.pop_front();
        WriteMore();
    }

    // Ends the connection and tells the owner why.
    void Fail(TcpCloseKind kind, std::string reason) {
        // Ended before the owner hears of it, so its handler finds the socket closed and may
        // connect again.
        End();
        Notify(kind, std::move(reason));
    }

    void Notify(TcpCloseKind kind, std::string reason) {
        auto self = shared_from_this();  // the owner drops its pointer to this connection below
        if (owner) {
            Ref<TcpSocket> keep(owner);
            owner->Deliver(TcpClose{kind, std::move(reason)});
        }
    }

    // Ends the connection without telling anyone.
    void End() {
        // The list holds plain pointers, so the connection must be off it before it can be
        // destroyed. Running this a second time finds nothing to remove and does no harm.
        std::vector<Connection*>& underWay = ConnectionsUnderWay();
        underWay.erase(std::remove(underWay.begin(), underWay.end(), this), underWay.end());
        state = State::Ended;
        asio::error_code ignored;
        timer.cancel();
        resolver.cancel();
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        sendQueue.clear();
        queuedBytes = 0;
    }

    // A plain pointer, because a counted one would form a cycle with the socket that holds this
    // connection. Null once the socket has closed it.
    TcpSocket* owner;
    State state = State::Connecting;
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    std::array<uint8_t, TCP_READ_CHUNK_BYTES> readBuffer{};
    std::deque<std::vector<uint8_t>> sendQueue;
    size_t queuedBytes = 0;
    bool writing = false;
};

// Each connection listed is held by its socket meanwhile; it is listed and taken off on the main thread.
std::vector<TcpSocket::Connection*>& TcpSocket::ConnectionsUnderWay() {
    static auto* connections = new std::vector<Connection*>();
    return *connections;
}

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() {
    // Clears the connection's pointer to this socket, which pending completions would otherwise
    // follow after it is gone.
    Close();
}

void TcpSocket::setHandlers(Handlers handlers) {
    // Handlers are looked up at each event, so new ones also apply to a connection already under
    // way.
    mHandlers = std::move(handlers);
}

void TcpSocket::Connect(const std::string& host, uint16_t port, int32_t timeoutMs) {
    // An earlier connection is dropped without a call to `onClosed`.
    Close();
    mConnection = std::make_shared<Connection>(this);
    mConnection->Start(host, port, timeoutMs);
}

bool TcpSocket::Send(std::span<const uint8_t> bytes) {
    if (!isConnected()) {
        return false;
    }
    mConnection->Queue(bytes);
    return true;
}

void TcpSocket::Close() {
    if (mConnection) {
        // Cleared first, so a completion or a posted notice that still runs later finds no owner.
        mConnection->owner = nullptr;
        mConnection->End();
        mConnection.reset();
    }
}

void TcpSocket::Dispose() {
    Close();
    mHandlers = {};
}

bool TcpSocket::isConnected() const {
    return mConnection && mConnection->state == Connection::State::Connected;
}

bool TcpSocket::isConnecting() const {
    return mConnection && mConnection->state == Connection::State::Connecting;
}

void TcpSocket::Deliver(const TcpClose& close) {
    // Dropped before the handler runs: it may call `Connect`, and a reset afterwards would throw
    // the new connection away. The handler is copied so that it can be replaced during its own
    // call.
    mConnection.reset();
    if (auto onClosed = mHandlers.onClosed) {
        DeliverEvent("a TCP close", [&] { onClosed(close); });
    }
}

void TcpSocket::PollAll() {
    asio::io_context& loop = SocketLoop();
    // Runs what is ready and returns without waiting. A loop that runs out of work stops, and a
    // stopped one runs nothing more, hence the restart for the next poll.
    loop.poll();
    loop.restart();
}

void TcpSocket::AppendWaits(std::vector<SocketWait>& waits) {
    for (Connection* connection : ConnectionsUnderWay()) {
        connection->AppendWait(waits);
    }
}

}  // namespace tl
