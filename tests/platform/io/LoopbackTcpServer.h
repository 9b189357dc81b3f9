#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace tl::test {

/// A loopback TCP server on its own thread that accepts one connection and echoes what it receives, until the
/// test asks it to hang up.
class LoopbackTcpServer final {
public:
    LoopbackTcpServer();
    ~LoopbackTcpServer();
    LoopbackTcpServer(const LoopbackTcpServer&) = delete;
    LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

    uint16_t port() const { return mPort; }
    /// Closes the accepted connection from the server's side.
    void HangUp();
    /// Stops echoing, so that what the client sends piles up.
    void StopReading() { mReading = false; }
    /// Whether the client's side ended the connection.
    bool sawClientClose() const { return mClientClosed; }
    /// Whether it has accepted the client's connection.
    bool hasClient() const { return mAccepted; }

private:
    void Serve();

    int mListener = -1;
    int mConnection = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mReading = true;
    std::atomic<bool> mStopping = false;
    std::atomic<bool> mClientClosed = false;
    std::atomic<bool> mAccepted = false;
    std::mutex mLock;
    std::thread mThread;
};

}  // namespace tl::test
