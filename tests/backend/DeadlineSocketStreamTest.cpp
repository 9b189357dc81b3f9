#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "backend/core/HttpConnectionServer.h"

namespace tl::backend {
namespace {

constexpr const char* PEER = "127.0.0.1";
constexpr int HEADER_TIMEOUT_MS = 50;
constexpr auto PAST_THE_DEADLINE = std::chrono::milliseconds(3 * HEADER_TIMEOUT_MS);
constexpr std::string_view REQUEST = "GET /connectivity.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";

/// A connection's two ends: the server's stream over one, the peer's socket at the other.
class DeadlineSocketStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, mEnds), 0);
        mLimits.headerTimeoutMs = HEADER_TIMEOUT_MS;
        const auto connection = mRegistry.Add(mEnds[0], PEER, 1);
        ASSERT_TRUE(connection);
        mConnection = *connection;
    }

    void TearDown() override {
        mRegistry.Remove(mConnection);
        ::close(mEnds[0]);
        ::close(mEnds[1]);
    }

    void PeerSends(std::string_view bytes) const {
        ASSERT_EQ(::send(mEnds[1], bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }

    /// What the stream gives when read as the library reads a request's lines, a byte at a time, until a read
    /// ends it or `wanted` bytes have come.
    static std::string ReadAsTheLibraryDoes(DeadlineSocketStream& stream, size_t wanted) {
        std::string read;
        char byte = 0;
        while (read.size() < wanted && stream.read(&byte, 1) == 1) {
            read += byte;
        }
        return read;
    }

    int mEnds[2] = {-1, -1};
    HttpConnectionLimits mLimits;
    HttpConnectionRegistry mRegistry{HttpConnectionLimits::DEFAULT_MAX_PER_ADDRESS};
    HttpConnectionRegistry::Handle mConnection;
};

// A busy machine can hold the connection's thread back while a whole request comes: past the deadline, the bytes
// that came in time are the request, read whole rather than cut off into an error reply.
TEST_F(DeadlineSocketStreamTest, ReadsARequestThatCameInTimeThoughItsThreadLooksLate) {
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(REQUEST);
    std::this_thread::sleep_for(PAST_THE_DEADLINE);
    ASSERT_TRUE(stream.WaitForRequest());
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST);
}

// The deadline still bounds a sender that trickles: what it sends after the first look past the deadline is not
// read.
TEST_F(DeadlineSocketStreamTest, ReadsNothingThatCameAfterTheDeadline) {
    const std::string_view inTime = REQUEST.substr(0, REQUEST.size() / 2);
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(inTime);
    std::this_thread::sleep_for(PAST_THE_DEADLINE);
    std::string read = ReadAsTheLibraryDoes(stream, 1);
    PeerSends(REQUEST.substr(inTime.size()));
    read += ReadAsTheLibraryDoes(stream, REQUEST.size());
    EXPECT_EQ(read, inTime);
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), "") << "nor after a read has failed";
}

TEST_F(DeadlineSocketStreamTest, AnIdleConnectionsWaitForARequestEndsAtTheDeadline) {
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(stream.WaitForRequest());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(HEADER_TIMEOUT_MS));
}

// A request's body is read under the I/O timeout, even where its headers were read past their deadline.
TEST_F(DeadlineSocketStreamTest, ReadsTheBodyOfARequestWhoseHeadersCameInTime) {
    constexpr std::string_view HEADERS = "POST /a HTTP/1.1\r\nContent-Length: 4\r\n\r\n";
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(HEADERS);
    std::this_thread::sleep_for(PAST_THE_DEADLINE);
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, HEADERS.size()), HEADERS);
    PeerSends("body");
    char body[4] = {};
    ASSERT_EQ(stream.read(body, sizeof(body)), 4);
    EXPECT_EQ(std::string_view(body, sizeof(body)), "body");
}

}  // namespace
}  // namespace tl::backend
