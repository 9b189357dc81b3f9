#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "backend/core/HttpConnectionServer.h"

namespace tl::backend {
namespace {

constexpr const char* PEER = "127.0.0.1";

// Sockets that are never real: the registry shuts a shed connection's socket, which for -1 is only ignored. Each
// test hands out numbers that no open descriptor of the test has.
constexpr int FIRST_SOCKET = 100000;

// A flood of idle connections from one address sheds the oldest of them; a request from that address accepted after
// the flood must keep its connection, even when its thread registers it before the flood's own threads have.
TEST(HttpConnectionRegistryTest, ShedsTheEarliestAcceptedWhateverOrderTheThreadsRegisterIn) {
    HttpConnectionRegistry registry(2);
    // Accepted in the order 1, 2, 3, 4; the thread of connection 4 runs first.
    const auto fourth = registry.Add(FIRST_SOCKET + 4, PEER, 4);
    const auto first = registry.Add(FIRST_SOCKET + 1, PEER, 1);
    const auto second = registry.Add(FIRST_SOCKET + 2, PEER, 2);  // sheds 1
    const auto third = registry.Add(FIRST_SOCKET + 3, PEER, 3);   // sheds 2, not 4
    ASSERT_TRUE(fourth && first && second && third);
    EXPECT_EQ((*first)->socket, -1);
    EXPECT_EQ((*second)->socket, -1);
    EXPECT_EQ((*third)->socket, FIRST_SOCKET + 3);
    EXPECT_EQ((*fourth)->socket, FIRST_SOCKET + 4);
    for (auto connection : {*first, *second, *third, *fourth}) {
        registry.Remove(connection);
    }
}

TEST(HttpConnectionRegistryTest, RefusesANewConnectionWhenEveryOneOfItsAddressIsBusy) {
    HttpConnectionRegistry registry(1);
    const auto busy = registry.Add(FIRST_SOCKET + 1, PEER, 1);
    ASSERT_TRUE(busy);
    registry.SetStage(*busy, HttpConnectionRegistry::RequestStage::HeadersDone);
    EXPECT_FALSE(registry.Add(FIRST_SOCKET + 2, PEER, 2));
    const auto otherPeer = registry.Add(FIRST_SOCKET + 3, "10.0.0.7", 3);
    EXPECT_TRUE(otherPeer);
    registry.Remove(*busy);
    registry.Remove(*otherPeer);
}

/// A connection's two ends, of which the registry holds the server's.
class ConnectionEnds final {
public:
    ConnectionEnds() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, mEnds), 0); }
    ~ConnectionEnds() {
        ::close(mEnds[0]);
        ::close(mEnds[1]);
    }
    ConnectionEnds(const ConnectionEnds&) = delete;
    ConnectionEnds& operator=(const ConnectionEnds&) = delete;

    int server() const { return mEnds[0]; }
    void PeerSends(std::string_view bytes) const {
        ASSERT_EQ(::send(mEnds[1], bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }

private:
    int mEnds[2] = {-1, -1};
};

constexpr std::string_view REQUEST = "GET /connectivity.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// On a busy machine a connection's thread can be held back after its request has come whole: it has read nothing, so
// the connection looks idle, but shutting it fails a request that a new connection's room is not worth.
TEST(HttpConnectionRegistryTest, KeepsAnOlderConnectionWhoseRequestCameButIsUnread) {
    HttpConnectionRegistry registry(2);
    ConnectionEnds sent;
    ConnectionEnds silent;
    const auto withRequest = registry.Add(sent.server(), PEER, 1);
    sent.PeerSends(REQUEST);
    const auto idle = registry.Add(silent.server(), PEER, 2);
    const auto fresh = registry.Add(FIRST_SOCKET + 3, PEER, 3);
    ASSERT_TRUE(withRequest && idle && fresh);
    EXPECT_EQ((*withRequest)->socket, sent.server()) << "its request is served";
    EXPECT_EQ((*idle)->socket, -1) << "the one that has sent nothing is shut";
    for (auto connection : {*withRequest, *idle, *fresh}) {
        registry.Remove(connection);
    }
}

// Room is made first of kept connections between requests, whose clients send again on a new one, then of new ones
// that have sent nothing, then of requests whose headers are still coming; a request being served is never shut.
TEST(HttpConnectionRegistryTest, ShedsKeptIdleThenNewIdleThenArrivingConnections) {
    using Stage = HttpConnectionRegistry::RequestStage;
    HttpConnectionRegistry registry(3);
    const auto arriving = registry.Add(FIRST_SOCKET + 1, PEER, 1);
    const auto newIdle = registry.Add(FIRST_SOCKET + 2, PEER, 2);
    const auto keptIdle = registry.Add(FIRST_SOCKET + 3, PEER, 3);
    ASSERT_TRUE(arriving && newIdle && keptIdle);
    registry.SetStage(*arriving, Stage::Arriving);
    registry.BeginRequest(*keptIdle, Stage::Awaited, true);

    struct Shed {
        const char* what;
        HttpConnectionRegistry::Handle expected;
    };
    std::vector<HttpConnectionRegistry::Handle> added = {*arriving, *newIdle, *keptIdle};
    int socket = FIRST_SOCKET + 4;
    for (const Shed& shed : {Shed{"the kept one", *keptIdle}, Shed{"the new one", *newIdle},
                             Shed{"the one whose headers are coming", *arriving}}) {
        const auto busy = registry.Add(socket, PEER, static_cast<uint64_t>(socket));
        ASSERT_TRUE(busy) << shed.what;
        ++socket;
        registry.SetStage(*busy, Stage::HeadersDone);
        added.push_back(*busy);
        EXPECT_EQ(shed.expected->socket, -1) << shed.what << " is shut";
    }
    EXPECT_FALSE(registry.Add(socket, PEER, static_cast<uint64_t>(socket))) << "three requests being served";
    for (auto connection : added) {
        registry.Remove(connection);
    }
}

}  // namespace
}  // namespace tl::backend
