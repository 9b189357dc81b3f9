#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "platform/net/SocketWait.h"

namespace tl {

enum class TcpCloseKind : uint8_t {
    PeerClosed,  // the other side ended the connection
    Failed,      // it could not connect, or the connection broke
};

/// Why a connection ended, for the log and for the layer above, which turns it into its own reason.
struct TcpClose {
    TcpCloseKind kind = TcpCloseKind::Failed;
    std::string reason;
};

/// A TCP connection to a host and port. It runs between frames: `PollPlatformIo` moves it on, and its callbacks
/// run there, on the main thread.
///
/// `onConnected` runs once the connection is open; `onData` with each piece of bytes received, in order;
/// `onClosed` once when the connection could not be made or ended without `Close`. A connection ended by `Close`
/// or `Dispose` calls nothing more.
class TcpSocket final : public virtual Object, public IDisposable {
public:
    static constexpr int32_t DEFAULT_CONNECT_TIMEOUT_MS = 20000;
    /// Bytes waiting to be sent beyond this mean that the peer does not read: the connection fails.
    static constexpr size_t MAX_QUEUED_SEND_BYTES = 16 * 1024 * 1024;

    struct Handlers {
        Callback<void()> onConnected;
        Callback<void(std::span<const uint8_t>)> onData;
        Callback<void(const TcpClose&)> onClosed;
    };

    TcpSocket();
    ~TcpSocket() override;

    void setHandlers(Handlers handlers);
    /// Starts connecting; a socket that is connected or connecting is closed first.
    void Connect(const std::string& host, uint16_t port, int32_t timeoutMs = DEFAULT_CONNECT_TIMEOUT_MS);
    /// Queues bytes to send; false when the socket is not connected.
    bool Send(std::span<const uint8_t> bytes);
    /// Ends the connection; nothing more is called.
    void Close();
    void Dispose() override;

    bool isConnected() const;
    bool isConnecting() const;

    /// Runs every socket's completed work. Called once a frame by `PollPlatformIo`, and by the wait between frames
    /// when a socket has something.
    static void PollAll();
    /// Adds what each connection under way waits for: to be connected, or data to read and room to write.
    static void AppendWaits(std::vector<SocketWait>& waits);

private:
    struct Connection;
    /// The connections between their start and their end, for the wait between frames.
    static std::vector<Connection*>& ConnectionsUnderWay();
    void Deliver(const TcpClose& close);

    Handlers mHandlers;
    std::shared_ptr<Connection> mConnection;
};

}  // namespace tl
