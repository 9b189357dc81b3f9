#include <gtest/gtest.h>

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
    registry.SetHeadersDone(*busy, true);
    EXPECT_FALSE(registry.Add(FIRST_SOCKET + 2, PEER, 2));
    const auto otherPeer = registry.Add(FIRST_SOCKET + 3, "10.0.0.7", 3);
    EXPECT_TRUE(otherPeer);
    registry.Remove(*busy);
    registry.Remove(*otherPeer);
}

}  // namespace
}  // namespace tl::backend
