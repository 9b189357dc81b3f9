#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tl::backend {

/// The bounds of the HTTP side's connections, which no client can stretch.
struct HttpConnectionLimits {
    static constexpr int DEFAULT_HEADER_TIMEOUT_MS = 5000;
    static constexpr int DEFAULT_IO_TIMEOUT_MS = 30000;
    static constexpr size_t DEFAULT_MAX_PER_ADDRESS = 32;
    static constexpr size_t DEFAULT_MAX_THREADS = 1024;
    static constexpr size_t DEFAULT_MAX_REQUESTS_PER_CONNECTION = 100;
    static constexpr size_t DEFAULT_MAX_HEADER_BYTES = 64 * 1024;
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = 32 * 1024 * 1024;

    /// From a connection's start, or the end of its last answer, to the end of the next request's headers.
    int headerTimeoutMs = DEFAULT_HEADER_TIMEOUT_MS;
    /// The longest wait for one read of a body or one write of an answer.
    int ioTimeoutMs = DEFAULT_IO_TIMEOUT_MS;
    /// Connections of one peer address. One more shuts the oldest of them that has received nothing of a request,
    /// or failing that the oldest that has not finished its headers.
    size_t maxPerAddress = DEFAULT_MAX_PER_ADDRESS;
    /// Connections served at once; those beyond wait for a thread.
    size_t maxThreads = DEFAULT_MAX_THREADS;
    size_t maxRequestsPerConnection = DEFAULT_MAX_REQUESTS_PER_CONNECTION;
    /// The most bytes of a request's line and headers. The library holds a line whole before it measures it, and
    /// counts no headers: without a bound, a fast sender makes it hold all it can send before the deadline.
    size_t maxHeaderBytes = DEFAULT_MAX_HEADER_BYTES;
    /// The most bytes of a request's body as they come, a chunked body's framing with them. The library bounds a
    /// body by its declared length alone: one sent in chunks would grow for as long as its sender went on.
    size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
};

/// The open HTTP connections by peer address. A peer that holds its cap of them and opens another loses one that is
/// still idle or sending its headers, so that idle connections never keep anyone's request waiting. The idle go first:
/// on a busy machine a connection's thread may get to its request long after the request came, and meanwhile the
/// connection would look as idle as any but for the bytes unread in its socket.
class HttpConnectionRegistry final {
public:
    /// How far the request being read on a connection has got.
    enum class RequestStage {
        Awaited,      // nothing of it has been received
        Arriving,     // some of it has, not yet the end of its headers
        HeadersDone,  // its headers have all been read; the request is being served
    };

    struct Connection {
        int socket = -1;  // -1 once shut: it no longer counts under its address
        std::string address;
        RequestStage stage = RequestStage::Awaited;
        bool answered = false;     // it has answered a request, so a wait for the next is a kept connection's
        uint64_t acceptOrder = 0;  // its place among the connections in the order they were accepted
    };
    using Handle = std::list<Connection>::iterator;

    explicit HttpConnectionRegistry(size_t maxPerAddress) : mMaxPerAddress(maxPerAddress) {}

    /// Registers a new connection, making room under its address's cap; none when every connection of that
    /// address is busy with a request, and this one must be closed. The room is made by shutting, oldest first, a kept
    /// connection waiting for its next request, else a new one that has sent nothing yet, else one whose headers are
    /// still coming; a connection with bytes unread in its socket has a request coming. The oldest are those accepted
    /// first, whatever order their threads register them in.
    std::optional<Handle> Add(int socket, const std::string& address, uint64_t acceptOrder);
    void Remove(Handle connection);
    /// The connection begins to wait for a request, `answered` when it has answered one before; `stage` is how far
    /// the request has come already.
    void BeginRequest(Handle connection, RequestStage stage, bool answered);
    void SetStage(Handle connection, RequestStage stage);
    /// Shuts every connection, which ends their waits: the server is stopping.
    void ShutAll();

private:
    /// The order in which connections waiting for their headers are shut to make room, lowest first.
    enum class ShedRank { KeptIdle, NewIdle, RequestComing, Busy };
    static ShedRank RankOf(const Connection& connection);

    std::mutex mLock;
    size_t mMaxPerAddress;
    std::list<Connection> mConnections;  // by accepting order, oldest first
    std::map<std::string, size_t> mCountByAddress;
};

/// One connection's socket as the library reads and writes it. Until a request's headers have all arrived, every
/// wait for more of them ends at one deadline, however slowly the bytes trickle in, and the reads of them end at
/// their limit of bytes, however fast they come; after them, each read or write may take the I/O timeout, and the
/// reads of the body end at its limit. The library reads a request's line and headers a byte at a time, so the
/// stream receives into a buffer of its own and serves those reads from it: bytes there came in time, and those
/// beyond the request being read belong to the next one on the connection.
class DeadlineSocketStream final : public httplib::Stream {
public:
    static constexpr std::string_view HEADERS_END = "\r\n\r\n";
    static constexpr size_t READ_BUFFER_SIZE = 4096;

    DeadlineSocketStream(int socket, const HttpConnectionLimits& limits, HttpConnectionRegistry& registry,
                         HttpConnectionRegistry::Handle connection);

    /// Starts the wait for the next request: its headers are due within the header timeout from now.
    void BeginRequest();
    /// Whether the next request has begun to arrive before its deadline, or was already received with the last one.
    bool WaitForRequest() const;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return mSocket; }

private:
    /// Whether the socket is ready for `events` (POLLIN or POLLOUT) before the wait's deadline.
    bool Wait(short events) const;
    /// Past the header deadline: whether bytes that had come by then are still unread in the socket. A thread that a
    /// busy machine held back while a whole request came must not answer it as a broken one; a sender still
    /// trickling gets nothing beyond what it had sent in time.
    bool HasBytesInTime() const;
    /// Waits for bytes and receives what has come into the buffer, as far as the deadline allows; 0 at the end of
    /// the stream, -1 when it failed or the wait ended.
    ssize_t FillBuffer();
    /// Receives straight into `ptr`: a read of a body as large as the buffer gains nothing from it.
    ssize_t ReceiveDirectly(char* ptr, size_t size);
    size_t Buffered() const { return mBufferEnd - mBufferStart; }
    /// Hands the library the first of the buffered bytes, noting the end of the headers among them.
    size_t TakeBuffered(char* ptr, size_t size);
    /// Reads at most `size` bytes, from the buffer or the socket.
    ssize_t ReadWithin(char* ptr, size_t size);
    /// How many more bytes the library may read of the request's line and headers, or once they are done, of its body.
    size_t BytesLeftToRead() const;
    // Looks for the blank line that ends the headers, also where a read cuts it.
    void NoteHeaderBytes(std::string_view received);

    int mSocket;
    const HttpConnectionLimits& mLimits;
    HttpConnectionRegistry& mRegistry;
    HttpConnectionRegistry::Handle mConnection;
    std::chrono::steady_clock::time_point mHeaderDeadline;
    size_t mRequestsBegun = 0;
    bool mHeadersDone = false;
    size_t mHeaderBytes = 0;                     // handed to the library while the headers were not done
    size_t mBodyBytes = 0;                       // handed to the library once the headers were done
    bool mArrivingNoted = false;                 // the registry knows that bytes of the request being read have come
    std::string mTail;                           // the last bytes read while the headers were not done
    mutable std::optional<size_t> mBytesInTime;  // in the socket, counted at the first look past the header deadline
    std::unique_ptr<char[]> mBuffer = std::make_unique<char[]>(READ_BUFFER_SIZE);
    size_t mBufferStart = 0;  // the first byte not yet handed to the library
    size_t mBufferEnd = 0;
};

/// The HTTP server of the backend: the library's parser and routing, with connections served on a thread each, a
/// deadline for every request's headers, and a cap of connections per peer address.
class HttpConnectionServer final : public httplib::Server {
public:
    explicit HttpConnectionServer(HttpConnectionLimits limits);

    /// After the port is bound: lets the system queue as many new connections as it allows, rather than the library's
    /// few, so that a burst of them is not answered by retransmissions a second later.
    void WidenBacklog();
    /// Ends every connection's wait, so that a stop does not wait for idle ones.
    void ShutConnections() { mRegistry.ShutAll(); }

private:
    bool process_and_close_socket(socket_t sock) override;

    HttpConnectionLimits mLimits;
    HttpConnectionRegistry mRegistry;
};

}  // namespace tl::backend
