/*
 * Runs an echo server for one client at a time on a background thread, while the test drives it
 * from its own thread. The constructor has the listener ready before the thread starts. The loop
 * then accepts, waits and echoes in short polls. mLock guards mConnection, the one descriptor that
 * both threads may close, and the atomic flags carry the rest between them.
 */
#include "LoopbackTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tl::test {
namespace {

constexpr int SERVER_POLL_MS = 5;

}  // namespace

LoopbackTcpServer::LoopbackTcpServer() {
    mListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one, and getsockname reads back which.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(mListener, 1);
    socklen_t length = sizeof(address);
    getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this] { Serve(); });
}

LoopbackTcpServer::~LoopbackTcpServer() {
    // The thread must have ended before the listener is closed, since Serve polls it without the
    // lock.
    mStopping = true;
    mThread.join();
    HangUp();
    close(mListener);
}

void LoopbackTcpServer::HangUp() {
    std::lock_guard lock(mLock);
    if (mConnection >= 0) {
        shutdown(mConnection, SHUT_RDWR);
        close(mConnection);
        mConnection = -1;
    }
}

void LoopbackTcpServer::Serve() {
    std::vector<uint8_t> buffer(64 * 1024);
    while (!mStopping) {
        int connection = -1;
        {
            std::lock_guard lock(mLock);
            connection = mConnection;
        }
        if (connection < 0) {
            pollfd waiting{mListener, POLLIN, 0};
            if (poll(&waiting, 1, SERVER_POLL_MS) > 0) {
                std::lock_guard lock(mLock);
                mConnection = accept(mListener, nullptr, nullptr);
                mAccepted = mConnection >= 0;
            }
            continue;
        }
        if (!mReading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(SERVER_POLL_MS));
            continue;
        }
        // Waits without the lock, so that HangUp need not wait for data to arrive.
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, SERVER_POLL_MS) <= 0) {
            continue;
        }
        std::lock_guard lock(mLock);
        // HangUp may have closed the connection during the poll, and the copied descriptor is then
        // stale.
        if (mConnection != connection) {
            continue;
        }
        ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            mClientClosed = true;
            close(connection);
            mConnection = -1;
            continue;
        }
        for (ssize_t sent = 0; sent < count;) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal
            // that would end the test process.
            ssize_t written = send(connection, buffer.data() + sent, static_cast<size_t>(count - sent), MSG_NOSIGNAL);
            if (written <= 0) {
                break;
            }
            sent += written;
        }
    }
}

}  // namespace tl::test
