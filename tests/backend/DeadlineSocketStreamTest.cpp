#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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

/// A kept-alive connection's second request, sent with the first in one segment, and a POST whose body is larger
/// than the stream's buffer.
class DeadlineSocketStreamBufferTest : public DeadlineSocketStreamTest {
protected:
    static std::string Body(size_t size) {
        std::string body(size, '\0');
        for (size_t index = 0; index < size; ++index) {
            body[index] = static_cast<char>('a' + index % 26);
        }
        return body;
    }

    /// What the stream gives when read as the library reads a body, in chunks of `chunk` bytes.
    static std::string ReadBody(DeadlineSocketStream& stream, size_t size, size_t chunk) {
        std::string read;
        std::string buffer(chunk, '\0');
        while (read.size() < size) {
            const ssize_t received = stream.read(buffer.data(), std::min(chunk, size - read.size()));
            if (received <= 0) {
                break;
            }
            read.append(buffer.data(), static_cast<size_t>(received));
        }
        return read;
    }
};

// The bytes of the next request received with the last one are that request's, and are read as it: its wait starts
// when the last answer ends, not when the last request began.
TEST_F(DeadlineSocketStreamBufferTest, ReadsTheNextRequestThatCameWithTheLastOne) {
    const std::string_view firstHalf = REQUEST.substr(0, REQUEST.size() / 2);
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(std::string(REQUEST) + std::string(REQUEST) + std::string(firstHalf));
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST);
    std::this_thread::sleep_for(PAST_THE_DEADLINE);  // the first answer takes longer than a request's deadline
    stream.BeginRequest();
    ASSERT_TRUE(stream.WaitForRequest()) << "already received";
    ASSERT_TRUE(stream.is_readable());
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST);
    stream.BeginRequest();
    PeerSends(REQUEST.substr(firstHalf.size()));
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST) << "the third, cut across two reads";
}

// A next request that came partly with the last one is bounded by its own deadline: the rest, sent after it, is not
// read, and the wait for it ends there.
TEST_F(DeadlineSocketStreamBufferTest, ANextRequestCutShortEndsAtItsOwnDeadline) {
    const std::string_view firstHalf = REQUEST.substr(0, REQUEST.size() / 2);
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(std::string(REQUEST) + std::string(firstHalf));
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST);
    stream.BeginRequest();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), firstHalf);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(HEADER_TIMEOUT_MS));
    PeerSends(REQUEST.substr(firstHalf.size()));
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), "");
}

// A request line cut across segments is read whole once its rest comes in time, and a buffered byte is readable.
TEST_F(DeadlineSocketStreamBufferTest, ReadsARequestLineCutAcrossReads) {
    constexpr size_t CUT = 9;  // within "GET /connectivity.txt"
    mLimits.headerTimeoutMs = 10 * HEADER_TIMEOUT_MS;
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(REQUEST.substr(0, CUT));
    std::string read = ReadAsTheLibraryDoes(stream, 1);
    EXPECT_TRUE(stream.is_readable()) << "the rest of the first segment is buffered";
    read += ReadAsTheLibraryDoes(stream, CUT - 1);
    std::thread rest([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(HEADER_TIMEOUT_MS / 2));
        PeerSends(REQUEST.substr(CUT));
    });
    read += ReadAsTheLibraryDoes(stream, REQUEST.size() - CUT);
    rest.join();
    EXPECT_EQ(read, REQUEST);
}

// A body sent with its headers, larger than the buffer and so partly in it and partly still in the socket, is read
// whole and in order, in the library's chunks and in one read larger than the buffer; the request after it too.
TEST_F(DeadlineSocketStreamBufferTest, ReadsABodyThatStraddlesTheBuffer) {
    const std::string body = Body(3 * DeadlineSocketStream::READ_BUFFER_SIZE + 123);
    const std::string headers = "POST /a HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    for (const size_t chunk : {size_t{1000}, DeadlineSocketStream::READ_BUFFER_SIZE, body.size()}) {
        SCOPED_TRACE(chunk);
        DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
        stream.BeginRequest();
        std::thread peer([&] { PeerSends(headers + body + std::string(REQUEST)); });
        EXPECT_EQ(ReadAsTheLibraryDoes(stream, headers.size()), headers);
        EXPECT_EQ(ReadBody(stream, body.size(), chunk), body);
        stream.BeginRequest();
        EXPECT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST);
        peer.join();
    }
}

// Through the server and the library: two requests in one segment on a kept-alive connection get two answers.
TEST(HttpConnectionServerTest, AnswersTwoRequestsSentInOneSegment) {
    HttpConnectionServer server{HttpConnectionLimits{}};
    server.Get("/connectivity.txt",
               [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
    const int port = server.bind_to_any_port(PEER);
    ASSERT_GT(port, 0);
    std::thread listening([&] { server.listen_after_bind(); });

    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, PEER, &address.sin_addr);
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    const std::string twice = std::string(REQUEST) + std::string(REQUEST);
    ASSERT_EQ(::send(client, twice.data(), twice.size(), 0), static_cast<ssize_t>(twice.size()));

    std::string answers;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto answerCount = [&] {
        size_t count = 0;
        for (size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos;
             at = answers.find("HTTP/1.1 200", at + 1)) {
            ++count;
        }
        return count;
    };
    while (answerCount() < 2 && std::chrono::steady_clock::now() < giveUp) {
        pollfd descriptor{client, POLLIN, 0};
        if (::poll(&descriptor, 1, 100) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t received = ::recv(client, buffer, sizeof(buffer), 0);
        if (received <= 0) {
            break;
        }
        answers.append(buffer, static_cast<size_t>(received));
    }
    EXPECT_EQ(answerCount(), 2u) << answers;
    ::close(client);
    server.stop();
    listening.join();
}

}  // namespace
}  // namespace tl::backend
