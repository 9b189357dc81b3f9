#include "backend/core/HttpConnectionServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

#include "backend/core/GuardedWork.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

using Clock = std::chrono::steady_clock;

/// The place in the accepting order of the connection that this thread serves. Threads start in any order on a busy
/// machine, so a connection's age is its place in that order, not the moment its thread got round to it.
thread_local uint64_t tAcceptOrder = 0;

/// Serves each connection on a thread of its own, up to a limit; connections beyond it wait for a thread. An idle
/// connection then costs a sleeping thread, never another client's turn.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t maxThreads) : mState(std::make_shared<State>()) {
        mState->maxThreads = maxThreads;
    }

    // Called by the accepting thread, once a connection, in the order they were accepted.
    void enqueue(std::function<void()> work) override {
        std::lock_guard lock(mState->lock);
        Accepted accepted{mState->nextOrder++, std::move(work)};
        if (mState->running >= mState->maxThreads) {
            mState->waiting.push_back(std::move(accepted));
            return;
        }
        ++mState->running;
        // The thread holds the state, which outlives this queue until the last thread has let go of it.
        std::thread([state = mState, first = std::move(accepted)]() mutable {
            Run(*state, std::move(first));
        }).detach();
    }

    void shutdown() override {
        std::unique_lock lock(mState->lock);
        mState->idle.wait(lock, [this] { return mState->running == 0; });
    }

private:
    struct Accepted {
        uint64_t order = 0;
        std::function<void()> work;
    };

    struct State {
        std::mutex lock;
        std::condition_variable idle;
        std::deque<Accepted> waiting;
        size_t running = 0;
        size_t maxThreads = 0;
        uint64_t nextOrder = 0;
    };

    static void Run(State& state, Accepted accepted) {
        while (accepted.work) {
            tAcceptOrder = accepted.order;
            RunGuarded(accepted.work, "http: a connection");
            std::lock_guard lock(state.lock);
            accepted = Accepted{};
            if (!state.waiting.empty()) {
                accepted = std::move(state.waiting.front());
                state.waiting.pop_front();
            } else {
                --state.running;
                state.idle.notify_all();
            }
        }
    }

    std::shared_ptr<State> mState;
};

/// The socket's peer's address (`getpeername`) or its own (`getsockname`), as text, and its port where `port` is
/// given; empty, with the port untouched, where it cannot be told or is neither IPv4 nor IPv6.
std::string AddressOf(int socket, int (*get)(int, sockaddr*, socklen_t*), int* port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return std::string();
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof(text));
        if (port) {
            *port = ntohs(ipv4.sin_port);
        }
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof(text));
        if (port) {
            *port = ntohs(ipv6.sin6_port);
        }
    }
    return text;
}

std::string PeerAddress(int socket, int* port = nullptr) {
    return AddressOf(socket, &::getpeername, port);
}

/// Whether bytes have come on the socket that nobody has read yet.
bool HasUnreadBytes(int socket) {
    int pending = 0;
    return ::ioctl(socket, FIONREAD, &pending) == 0 && pending > 0;
}

/// Sends each write at once. The library writes an answer's headers and its body apart; with the system's coalescing
/// of small writes, the body of every answer after a kept connection's first waited for the peer's delayed
/// acknowledgement of the headers, some 40 ms an answer.
void SendWritesAtOnce(int socket) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

/// The name of an encoding that the library makes too slowly to offer it: brotli, at the library's quality, takes
/// 14 to 24 ms for the application settings' 8 KB of JSON, where gzip takes under a millisecond.
constexpr std::string_view SLOW_ENCODING = "br";

/// Takes the slow encoding out of what the request accepts, so that the library, which compresses with the first of
/// its own encodings that the client accepts and prefers brotli, answers with gzip, or uncompressed.
void LeaveOutTheSlowEncoding(httplib::Request& request) {
    const auto accepted = request.headers.find("Accept-Encoding");
    if (accepted == request.headers.end()) {
        return;
    }
    std::string offered;
    for (const std::string& coding : Text::Split(accepted->second, ",")) {
        const std::string_view name = Text::TrimWhitespace(std::string_view(coding).substr(0, coding.find(';')));
        if (name.empty() || Text::ToLowerAscii(name) == SLOW_ENCODING) {
            continue;
        }
        offered += (offered.empty() ? "" : ", ") + std::string(Text::TrimWhitespace(coding));
    }
    accepted->second = offered;
}

}  // namespace

std::optional<HttpConnectionRegistry::Handle> HttpConnectionRegistry::Add(int socket, const std::string& address,
                                                                          uint64_t acceptOrder) {
    std::lock_guard lock(mLock);
    size_t& count = mCountByAddress[address];
    if (count >= mMaxPerAddress) {
        auto shed = mConnections.end();
        ShedRank shedRank = ShedRank::Busy;
        for (auto held = mConnections.begin(); held != mConnections.end(); ++held) {
            if (held->address != address) {
                continue;
            }
            // The first of a rank is the oldest of it.
            const ShedRank rank = RankOf(*held);
            if (rank < shedRank) {
                shed = held;
                shedRank = rank;
            }
        }
        if (shed == mConnections.end()) {
            return std::nullopt;
        }
        // Its thread wakes, reads the end of the stream and lets the connection go; it no longer counts meanwhile,
        // however long that thread takes to run.
        ::shutdown(shed->socket, SHUT_RDWR);
        shed->socket = -1;
        --count;
    }
    ++count;
    auto younger = std::find_if(mConnections.rbegin(), mConnections.rend(), [&](const Connection& held) {
                       return held.acceptOrder < acceptOrder;
                   }).base();
    return mConnections.insert(younger, {socket, address, RequestStage::Awaited, false, acceptOrder});
}

HttpConnectionRegistry::ShedRank HttpConnectionRegistry::RankOf(const Connection& connection) {
    if (connection.socket < 0 || connection.stage == RequestStage::HeadersDone) {
        return ShedRank::Busy;
    }
    if (connection.stage == RequestStage::Arriving || HasUnreadBytes(connection.socket)) {
        return ShedRank::RequestComing;
    }
    return connection.answered ? ShedRank::KeptIdle : ShedRank::NewIdle;
}

void HttpConnectionRegistry::Remove(Handle connection) {
    std::lock_guard lock(mLock);
    auto found = mCountByAddress.find(connection->address);
    if (connection->socket >= 0 && found != mCountByAddress.end() && --found->second == 0) {
        mCountByAddress.erase(found);
    }
    mConnections.erase(connection);
}

void HttpConnectionRegistry::BeginRequest(Handle connection, RequestStage stage, bool answered) {
    std::lock_guard lock(mLock);
    connection->stage = stage;
    connection->answered = answered;
}

void HttpConnectionRegistry::SetStage(Handle connection, RequestStage stage) {
    std::lock_guard lock(mLock);
    connection->stage = stage;
}

void HttpConnectionRegistry::ShutAll() {
    std::lock_guard lock(mLock);
    for (Connection& connection : mConnections) {
        if (connection.socket >= 0) {
            ::shutdown(connection.socket, SHUT_RDWR);
            connection.socket = -1;
        }
    }
    mCountByAddress.clear();
}

DeadlineSocketStream::DeadlineSocketStream(int socket, const HttpConnectionLimits& limits,
                                           HttpConnectionRegistry& registry, HttpConnectionRegistry::Handle connection)
    : mSocket(socket), mLimits(limits), mRegistry(registry), mConnection(connection) {}

void DeadlineSocketStream::BeginRequest() {
    mHeadersDone = false;
    mHeaderBytes = 0;
    mBodyBytes = 0;
    mTail.clear();
    mBytesInTime.reset();
    // Bytes of this request may have come with the last one.
    mArrivingNoted = Buffered() > 0;
    const auto stage =
        mArrivingNoted ? HttpConnectionRegistry::RequestStage::Arriving : HttpConnectionRegistry::RequestStage::Awaited;
    mRegistry.BeginRequest(mConnection, stage, mRequestsBegun > 0);
    ++mRequestsBegun;
    mHeaderDeadline = Clock::now() + std::chrono::milliseconds(mLimits.headerTimeoutMs);
}

bool DeadlineSocketStream::WaitForRequest() const {
    return is_readable();
}

bool DeadlineSocketStream::is_readable() const {
    return Buffered() > 0 || Wait(POLLIN);
}

bool DeadlineSocketStream::is_writable() const {
    return Wait(POLLOUT);
}

ssize_t DeadlineSocketStream::read(char* ptr, size_t size) {
    size = std::min(size, BytesLeftToRead());
    if (size == 0) {
        return -1;
    }
    size_t& counted = mHeadersDone ? mBodyBytes : mHeaderBytes;
    const ssize_t received = ReadWithin(ptr, size);
    if (received > 0) {
        counted += static_cast<size_t>(received);
    }
    return received;
}

ssize_t DeadlineSocketStream::ReadWithin(char* ptr, size_t size) {
    if (Buffered() > 0) {
        return static_cast<ssize_t>(TakeBuffered(ptr, size));
    }
    if (mHeadersDone && size >= READ_BUFFER_SIZE) {
        return ReceiveDirectly(ptr, size);
    }
    const ssize_t received = FillBuffer();
    if (received <= 0) {
        return received;
    }
    return static_cast<ssize_t>(TakeBuffered(ptr, size));
}

ssize_t DeadlineSocketStream::FillBuffer() {
    if (!Wait(POLLIN)) {
        return -1;
    }
    // Told before the bytes leave the socket: until then the registry sees them unread there, so that a connection
    // whose request has come never looks idle to it, however long this thread is held back between the two.
    if (!mHeadersDone && !mArrivingNoted) {
        mArrivingNoted = true;
        mRegistry.SetStage(mConnection, HttpConnectionRegistry::RequestStage::Arriving);
    }
    size_t room = READ_BUFFER_SIZE;
    if (mBytesInTime) {
        room = std::min(room, *mBytesInTime);
    }
    const ssize_t received = ::recv(mSocket, mBuffer.get(), room, 0);
    if (received > 0) {
        if (mBytesInTime) {
            *mBytesInTime -= static_cast<size_t>(received);
        }
        mBufferStart = 0;
        mBufferEnd = static_cast<size_t>(received);
    }
    return received;
}

ssize_t DeadlineSocketStream::ReceiveDirectly(char* ptr, size_t size) {
    if (!Wait(POLLIN)) {
        return -1;
    }
    return ::recv(mSocket, ptr, size, 0);
}

size_t DeadlineSocketStream::TakeBuffered(char* ptr, size_t size) {
    const size_t taken = std::min(size, Buffered());
    const char* first = mBuffer.get() + mBufferStart;
    std::copy_n(first, taken, ptr);
    mBufferStart += taken;
    if (!mHeadersDone) {
        NoteHeaderBytes(std::string_view(first, taken));
    }
    return taken;
}

size_t DeadlineSocketStream::BytesLeftToRead() const {
    const size_t limit = mHeadersDone ? mLimits.maxBodyBytes : mLimits.maxHeaderBytes;
    const size_t read = mHeadersDone ? mBodyBytes : mHeaderBytes;
    return limit - std::min(read, limit);
}

ssize_t DeadlineSocketStream::write(const char* ptr, size_t size) {
    if (!Wait(POLLOUT)) {
        return -1;
    }
    return ::send(mSocket, ptr, size, MSG_NOSIGNAL);
}

void DeadlineSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = PeerAddress(mSocket, &port);
}

void DeadlineSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    port = -1;
    ip = AddressOf(mSocket, &::getsockname, &port);
}

bool DeadlineSocketStream::Wait(short events) const {
    const bool forHeaders = !mHeadersDone && events == POLLIN;
    const Clock::time_point deadline =
        forHeaders ? mHeaderDeadline : Clock::now() + std::chrono::milliseconds(mLimits.ioTimeoutMs);
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return forHeaders && HasBytesInTime();
        }
        pollfd descriptor{mSocket, events, 0};
        const int ready = ::poll(&descriptor, 1, static_cast<int>(left));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool DeadlineSocketStream::HasBytesInTime() const {
    if (!mBytesInTime) {
        int pending = 0;
        if (::ioctl(mSocket, FIONREAD, &pending) != 0) {
            pending = 0;
        }
        mBytesInTime = static_cast<size_t>(std::max(pending, 0));
    }
    return *mBytesInTime > 0;
}

void DeadlineSocketStream::NoteHeaderBytes(std::string_view received) {
    mTail += received;
    if (mTail.find(HEADERS_END) != std::string::npos) {
        mHeadersDone = true;
        mBytesInTime.reset();
        mRegistry.SetStage(mConnection, HttpConnectionRegistry::RequestStage::HeadersDone);
    }
    const size_t kept = HEADERS_END.size() - 1;
    if (mTail.size() > kept) {
        mTail.erase(0, mTail.size() - kept);
    }
}

HttpConnectionServer::HttpConnectionServer(HttpConnectionLimits limits)
    : mLimits(limits), mRegistry(limits.maxPerAddress) {
    new_task_queue = [maxThreads = limits.maxThreads] {
        return new ConnectionThreads(maxThreads);
    };
}

void HttpConnectionServer::WidenBacklog() {
    // Listening again on a listening socket only changes its backlog.
    ::listen(svr_sock_, SOMAXCONN);
}

bool HttpConnectionServer::process_and_close_socket(socket_t sock) {
    const std::string address = PeerAddress(sock);
    SendWritesAtOnce(sock);
    std::optional<HttpConnectionRegistry::Handle> connection = mRegistry.Add(sock, address, tAcceptOrder);
    bool served = false;
    if (connection) {
        DeadlineSocketStream stream(sock, mLimits, mRegistry, *connection);
        for (size_t request = 0; request < mLimits.maxRequestsPerConnection && svr_sock_ != INVALID_SOCKET; ++request) {
            stream.BeginRequest();
            if (!stream.WaitForRequest()) {
                break;
            }
            bool closed = false;
            const bool last = request + 1 == mLimits.maxRequestsPerConnection;
            served = process_request(stream, last, closed, &LeaveOutTheSlowEncoding);
            if (!served || closed) {
                break;
            }
        }
        mRegistry.Remove(*connection);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace tl::backend
