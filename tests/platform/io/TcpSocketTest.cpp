// TCP connections to a real loopback server started by the test.
#include <gtest/gtest.h>

#include <optional>

#include "LoopbackPorts.h"
#include "LoopbackTcpServer.h"
#include "PollUntil.h"
#include "platform/net/TcpSocket.h"

namespace tl {
namespace {

/// Everything a socket reported.
struct SocketLog {
    // Counts rather than a flag, so that a second report would show.
    int connected = 0;
    std::vector<uint8_t> received;
    // Counts callbacks, not bytes: TCP may deliver one send in several pieces.
    int dataCalls = 0;
    // Empty until a close is reported, so tests wait for that before looking inside.
    std::optional<TcpClose> closed;
    int closedCalls = 0;
};

// The handlers hold `log` by reference, so it has to outlive the socket. The tests declare the log
// first, which destroys it last.
Ref<TcpSocket> MakeLoggedSocket(SocketLog& log) {
    auto socket = New<TcpSocket>();
    socket->setHandlers({
        .onConnected = [&log] { ++log.connected; },
        .onData =
            [&log](std::span<const uint8_t> bytes) {
                log.received.insert(log.received.end(), bytes.begin(), bytes.end());
                ++log.dataCalls;
            },
        .onClosed =
            [&log](const TcpClose& close) {
                log.closed = close;
                ++log.closedCalls;
            },
    });
    return socket;
}

std::vector<uint8_t> CountingBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t index = 0; index < count; ++index) {
        // The multiple of 7 alone would repeat every 256 bytes. The second term shifts the
        // pattern, so byte 0 is 0 but byte 256 is 1, and a lost or swapped block shows.
        bytes[index] = static_cast<uint8_t>(index * 7 + index / 251);
    }
    return bytes;
}

TEST(TcpSocketTest, ConnectsAndExchangesBytesInOrder) {
    test::LoopbackTcpServer server;
    SocketLog log;
    Ref<TcpSocket> socket = MakeLoggedSocket(log);
    EXPECT_FALSE(socket->Send(CountingBytes(4))) << "sent before connecting";
    socket->Connect("127.0.0.1", server.port());
    EXPECT_TRUE(socket->isConnecting());
    EXPECT_EQ(log.connected, 0) << "called back inside Connect";
    ASSERT_TRUE(test::PollUntil([&] { return log.connected == 1; }));
    EXPECT_TRUE(socket->isConnected());

    // Large enough to need many reads, and 17 over a round size so that the last piece is a
    // partial one.
    constexpr size_t payloadBytes = 1024 * 1024 + 17;
    std::vector<uint8_t> payload = CountingBytes(payloadBytes);
    // Two sends in a row, with no wait between them, have to come back joined and in order.
    ASSERT_TRUE(socket->Send(std::span(payload).first(100)));
    ASSERT_TRUE(socket->Send(std::span(payload).subspan(100)));
    ASSERT_TRUE(test::PollUntil([&] { return log.received.size() >= payloadBytes; }));
    EXPECT_EQ(log.received, payload);
    EXPECT_EQ(log.closedCalls, 0);
}

TEST(TcpSocketTest, ReportsAHangUpOnceWithItsReason) {
    test::LoopbackTcpServer server;
    SocketLog log;
    Ref<TcpSocket> socket = MakeLoggedSocket(log);
    socket->Connect("localhost", server.port());
    ASSERT_TRUE(test::PollUntil([&] { return log.connected == 1; }));
    // The client can be connected before the server has accepted it, so the test waits until there
    // is a client to hang up on.
    ASSERT_TRUE(test::PollUntil([&] { return server.hasClient(); }));
    server.HangUp();
    ASSERT_TRUE(test::PollUntil([&] { return log.closedCalls > 0; }));
    // The condition is never true, so this polls for the full 50 ms and gives a wrong second
    // report time to arrive.
    test::PollUntil([] { return false; }, 50);
    EXPECT_EQ(log.closedCalls, 1);
    EXPECT_EQ(log.closed->kind, TcpCloseKind::PeerClosed);
    EXPECT_FALSE(log.closed->reason.empty());
    EXPECT_FALSE(socket->isConnected());
    EXPECT_FALSE(socket->Send(CountingBytes(4)));
}

TEST(TcpSocketTest, ReportsConnectionsThatCannotBeMade) {
    struct Case {
        const char* what;
        std::string host;
        uint16_t port;
    };
    // The two rows fail at different stages, one at the connection and one at the name lookup.
    // Names ending in ".invalid" are reserved and never resolve.
    const Case cases[] = {
        {"nothing listens", "127.0.0.1", static_cast<uint16_t>(test::UnusedLoopbackPort())},
        {"no such host", "no-such-host.invalid", 843},
    };
    for (const Case& test : cases) {
        SocketLog log;
        Ref<TcpSocket> socket = MakeLoggedSocket(log);
        socket->Connect(test.host, test.port);
        // Waits up to 10 seconds, as a failing name lookup can be slow.
        ASSERT_TRUE(test::PollUntil([&] { return log.closedCalls > 0; }, 10000)) << test.what;
        EXPECT_EQ(log.connected, 0) << test.what;
        EXPECT_EQ(log.closed->kind, TcpCloseKind::Failed) << test.what;
        EXPECT_FALSE(log.closed->reason.empty()) << test.what;
        EXPECT_FALSE(socket->isConnecting()) << test.what;
    }
}

TEST(TcpSocketTest, GivesUpConnectingAfterItsTimeout) {
    // A listener that never accepts, its queue filled: further connections hang in the handshake.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the system picks a free one, and getsockname reads it back
    // below.
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener, 0);
    socklen_t length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    for (int index = 0; index < 4; ++index) {
        // Non-blocking, so that connect returns at once instead of holding up the test when the
        // queue is full.
        fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    SocketLog log;
    // From here on this variable hides the system's `socket` function, so the raw sockets have to
    // be made above it.
    Ref<TcpSocket> socket = MakeLoggedSocket(log);
    constexpr int32_t timeoutMs = 300;
    socket->Connect("127.0.0.1", ntohs(address.sin_port), timeoutMs);
    EXPECT_TRUE(test::PollUntil([&] { return log.closedCalls > 0; }, 3000));
    EXPECT_EQ(log.connected, 0);
    // Stops the test here if nothing was reported, as the next lines look inside the value.
    ASSERT_TRUE(log.closed);
    EXPECT_EQ(log.closed->kind, TcpCloseKind::Failed);
    EXPECT_NE(log.closed->reason.find("timed out"), std::string::npos) << log.closed->reason;
    for (int filler : fillers) {
        close(filler);
    }
    close(listener);
}

TEST(TcpSocketTest, CloseEndsTheConnectionQuietly) {
    test::LoopbackTcpServer server;
    SocketLog log;
    Ref<TcpSocket> socket = MakeLoggedSocket(log);
    socket->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(test::PollUntil([&] { return log.connected == 1; }));
    socket->Close();
    EXPECT_FALSE(socket->isConnected());
    // The server has to see the close, while the socket's own handler stays silent: a close asked
    // for locally is not reported back.
    ASSERT_TRUE(test::PollUntil([&] { return server.sawClientClose(); }));
    test::PollUntil([] { return false; }, 50);
    EXPECT_EQ(log.closedCalls, 0);
}

TEST(TcpSocketTest, StopsCallingOnceDisposedInsideItsOwnCallback) {
    test::LoopbackTcpServer server;
    int dataCalls = 0;
    int closedCalls = 0;
    auto socket = New<TcpSocket>();
    // The handler keeps a weak reference because a strong one, stored in the socket's own
    // handlers, would keep the socket alive forever.
    Weak<TcpSocket> weak(socket);
    socket->setHandlers({
        .onConnected = nullptr,
        .onData =
            [&dataCalls, weak](std::span<const uint8_t>) {
                ++dataCalls;
                if (Ref<TcpSocket> self = weak.lock()) {
                    self->Dispose();
                }
            },
        .onClosed = [&closedCalls](const TcpClose&) { ++closedCalls; },
    });
    socket->Connect("127.0.0.1", server.port());
    // There is no connected handler here, so the test asks the socket itself.
    ASSERT_TRUE(test::PollUntil([&] { return socket->isConnected(); }));
    socket->Send(CountingBytes(10));
    ASSERT_TRUE(test::PollUntil([&] { return dataCalls > 0; }));
    EXPECT_FALSE(socket->Send(CountingBytes(10)));
    // Gives the disposed socket a close it could report. Both counts must then stay as they were.
    server.HangUp();
    test::PollUntil([] { return false; }, 100);
    EXPECT_EQ(dataCalls, 1);
    EXPECT_EQ(closedCalls, 0);
}

TEST(TcpSocketTest, FailsWhenThePeerStopsReadingInsteadOfQueueingForever) {
    test::LoopbackTcpServer server;
    // Set before connecting, so that the server takes nothing out of the connection.
    server.StopReading();
    SocketLog log;
    Ref<TcpSocket> socket = MakeLoggedSocket(log);
    socket->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(test::PollUntil([&] { return log.connected == 1; }));
    std::vector<uint8_t> block = CountingBytes(1024 * 1024);
    // Goes to twice the queue's limit because the system's own buffers take some of the bytes
    // before the socket has to queue them. The loop ends early once the failure is reported.
    for (size_t sent = 0; sent <= TcpSocket::MAX_QUEUED_SEND_BYTES * 2 && log.closedCalls == 0; sent += block.size()) {
        socket->Send(block);
        // Lets the socket write and report between blocks, so that the loop can notice the close.
        PollPlatformIo();
    }
    ASSERT_EQ(log.closedCalls, 1);
    EXPECT_EQ(log.closed->kind, TcpCloseKind::Failed);
}

}  // namespace
}  // namespace tl
