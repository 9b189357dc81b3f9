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

// However fast they come, a request's line and headers are read up to their limit and no further, which the library
// does not bound: it holds a line whole before it measures it, and counts no headers.
TEST_F(DeadlineSocketStreamTest, ReadsARequestsLineAndHeadersUpToTheirLimit) {
    constexpr size_t LIMIT = 100;
    mLimits.maxHeaderBytes = LIMIT;
    const std::string endless = "GET /" + std::string(3 * LIMIT, 'a');
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(endless);
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, endless.size()), endless.substr(0, LIMIT));
    char byte = 0;
    EXPECT_EQ(stream.read(&byte, 1), -1) << "nor after the limit's read has failed";
}

// The limit is a request's line and headers: a body beyond it is read, and the next request has a limit of its own.
TEST_F(DeadlineSocketStreamTest, ReadsTheBodyAndTheNextRequestOfHeadersAtTheirLimit) {
    constexpr std::string_view HEADERS = "POST /a HTTP/1.1\r\nContent-Length: 200\r\n\r\n";
    const std::string body(200, 'b');
    mLimits.maxHeaderBytes = HEADERS.size();
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    PeerSends(std::string(HEADERS) + body + std::string(HEADERS));
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, HEADERS.size()), HEADERS);
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, body.size()), body);
    stream.BeginRequest();
    EXPECT_EQ(ReadAsTheLibraryDoes(stream, HEADERS.size()), HEADERS);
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

// A body is read up to its limit and no further, in the library's chunks as in one read larger than the buffer: the
// library bounds a body by its declared length alone, and one sent in chunks declares none.
TEST_F(DeadlineSocketStreamBufferTest, ReadsABodyUpToItsLimit) {
    constexpr size_t LIMIT = 2 * DeadlineSocketStream::READ_BUFFER_SIZE + 100;
    constexpr std::string_view HEADERS = "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string body = Body(3 * LIMIT);
    mLimits.maxBodyBytes = LIMIT;
    for (const size_t chunk : {size_t{1000}, body.size()}) {
        SCOPED_TRACE(chunk);
        int ends[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        DeadlineSocketStream stream(ends[0], mLimits, mRegistry, mConnection);
        stream.BeginRequest();
        const std::string sent = std::string(HEADERS) + body;
        std::thread peer([&] { ::send(ends[1], sent.data(), sent.size(), MSG_NOSIGNAL); });
        ASSERT_EQ(ReadAsTheLibraryDoes(stream, HEADERS.size()), HEADERS);
        EXPECT_EQ(ReadBody(stream, body.size(), chunk), body.substr(0, LIMIT));
        char byte = 0;
        EXPECT_EQ(stream.read(&byte, 1), -1) << "nor after the limit's read has failed";
        ::shutdown(ends[0], SHUT_RDWR);
        peer.join();
        ::close(ends[0]);
        ::close(ends[1]);
    }
}

// The registry sheds idle connections before those with a request coming, so the stream tells it how far each request
// has got: a first request's bytes received, its headers read, and a kept connection's next request that came with
// the last one or has not come at all.
TEST_F(DeadlineSocketStreamBufferTest, TellsTheRegistryHowFarEachRequestHasCome) {
    using Stage = HttpConnectionRegistry::RequestStage;
    const std::string_view firstHalf = REQUEST.substr(0, REQUEST.size() / 2);
    DeadlineSocketStream stream(mEnds[0], mLimits, mRegistry, mConnection);
    stream.BeginRequest();
    EXPECT_EQ(mConnection->stage, Stage::Awaited);
    EXPECT_FALSE(mConnection->answered) << "a new connection";
    PeerSends(firstHalf);
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, 1), REQUEST.substr(0, 1));
    EXPECT_EQ(mConnection->stage, Stage::Arriving);
    PeerSends(std::string(REQUEST.substr(firstHalf.size())) + std::string(REQUEST));
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size() - 1), REQUEST.substr(1));
    EXPECT_EQ(mConnection->stage, Stage::HeadersDone);
    stream.BeginRequest();
    EXPECT_EQ(mConnection->stage, Stage::Arriving) << "the next request came with the last";
    EXPECT_TRUE(mConnection->answered);
    ASSERT_EQ(ReadAsTheLibraryDoes(stream, REQUEST.size()), REQUEST);
    stream.BeginRequest();
    EXPECT_EQ(mConnection->stage, Stage::Awaited) << "a kept connection waiting for its next request";
}

/// The server and the library answering "/connectivity.txt", taking bodies at "/upload" and telling a connection's
/// two ends at "/ends" on a free port, and a peer that sends it raw bytes.
class HttpConnectionServerTest : public ::testing::Test {
protected:
    static constexpr std::string_view ANSWERED = "HTTP/1.1 200";
    static constexpr size_t BODY_LIMIT = 64 * 1024;

    static HttpConnectionLimits Limits() {
        HttpConnectionLimits limits;
        limits.maxBodyBytes = BODY_LIMIT;
        return limits;
    }

    void SetUp() override {
        mServer.Get("/connectivity.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
        mServer.Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.body.size()), "text/plain");
        });
        mServer.Get("/ends", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.remote_addr + ":" + std::to_string(request.remote_port) + " " +
                                     request.local_addr + ":" + std::to_string(request.local_port),
                                 "text/plain");
        });
        mPort = mServer.bind_to_any_port(PEER);
        ASSERT_GT(mPort, 0);
        mListening = std::thread([this] { mServer.listen_after_bind(); });
    }

    void TearDown() override {
        mServer.stop();
        mListening.join();
    }

    static size_t AnswerCount(const std::string& received) {
        size_t count = 0;
        for (size_t at = received.find(ANSWERED); at != std::string::npos; at = received.find(ANSWERED, at + 1)) {
            ++count;
        }
        return count;
    }

    /// Waits for the server to close the connection: an answer's status line may come before its body.
    static constexpr size_t UNTIL_CLOSED = 0;

    /// What the server sends back on a new connection to `sent`, and the port of the connection's peer end, until
    /// `answers` answers have begun to come, it closes the connection or it has kept silent for a while.
    std::string Exchange(const std::string& sent, size_t answers, int* peerPort = nullptr) const {
        const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(mPort));
        ::inet_pton(AF_INET, PEER, &address.sin_addr);
        std::string received;
        if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(peer);
            ADD_FAILURE() << "no connection";
            return received;
        }
        if (peerPort) {
            sockaddr_in own{};
            socklen_t length = sizeof(own);
            ::getsockname(peer, reinterpret_cast<sockaddr*>(&own), &length);
            *peerPort = ntohs(own.sin_port);
        }
        // Sent beside the reads: the server may stop reading long before the last byte.
        std::thread sending([peer, &sent] { ::send(peer, sent.data(), sent.size(), MSG_NOSIGNAL); });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((answers == UNTIL_CLOSED || AnswerCount(received) < answers) &&
               std::chrono::steady_clock::now() < giveUp) {
            pollfd descriptor{peer, POLLIN, 0};
            if (::poll(&descriptor, 1, 100) <= 0) {
                continue;
            }
            char buffer[512];
            const ssize_t got = ::recv(peer, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                break;
            }
            received.append(buffer, static_cast<size_t>(got));
        }
        ::shutdown(peer, SHUT_RDWR);
        sending.join();
        ::close(peer);
        return received;
    }

    HttpConnectionServer mServer{Limits()};
    int mPort = 0;
    std::thread mListening;
};

// Through the server and the library: two requests in one segment on a kept-alive connection get two answers.
TEST_F(HttpConnectionServerTest, AnswersTwoRequestsSentInOneSegment) {
    const std::string answers = Exchange(std::string(REQUEST) + std::string(REQUEST), 2);
    EXPECT_EQ(AnswerCount(answers), 2u) << answers;
}

// A handler is told both ends of its request's connection: the peer's address is what the backend's limits count by.
TEST_F(HttpConnectionServerTest, TellsTheHandlerBothEndsOfTheConnection) {
    int peerPort = 0;
    const std::string answer =
        Exchange("GET /ends HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", UNTIL_CLOSED, &peerPort);
    const std::string ends =
        std::string(PEER) + ":" + std::to_string(peerPort) + " " + PEER + ":" + std::to_string(mPort);
    EXPECT_NE(answer.find("\r\n\r\n" + ends), std::string::npos) << answer;
}

// A request whose headers pass their limit is refused, however quickly it came; one just under it is answered.
TEST_F(HttpConnectionServerTest, RefusesARequestWhoseHeadersPassTheirLimit) {
    constexpr size_t LINE_BYTES = 100;
    auto withHeaders = [](size_t bytes) {
        std::string request = "GET /connectivity.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        const size_t lines = (bytes - request.size() - 2) / LINE_BYTES;
        for (size_t line = 0; line < lines; ++line) {
            const std::string name = "X-Filler-" + std::to_string(line) + ": ";
            request += name + std::string(LINE_BYTES - name.size() - 2, 'a') + "\r\n";
        }
        return request + "\r\n";
    };
    const std::string underTheLimit = withHeaders(HttpConnectionLimits::DEFAULT_MAX_HEADER_BYTES);
    ASSERT_LE(underTheLimit.size(), HttpConnectionLimits::DEFAULT_MAX_HEADER_BYTES);
    EXPECT_EQ(AnswerCount(Exchange(underTheLimit, 1)), 1u);
    const std::string answer = Exchange(withHeaders(2 * HttpConnectionLimits::DEFAULT_MAX_HEADER_BYTES), 1);
    EXPECT_EQ(AnswerCount(answer), 0u) << answer;
}

// A body sent in chunks, which declares no length, is refused once it passes the body's limit; one within it is taken.
TEST_F(HttpConnectionServerTest, RefusesAChunkedBodyPastItsLimit) {
    auto chunked = [](size_t bytes) {
        constexpr size_t CHUNK = 0x1000;
        constexpr std::string_view CHUNK_SIZE_LINE = "1000\r\n";
        std::string request =
            "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        for (size_t sent = 0; sent < bytes; sent += CHUNK) {
            request += std::string(CHUNK_SIZE_LINE) + std::string(CHUNK, 'a') + "\r\n";
        }
        return request + "0\r\n\r\n";
    };
    const std::string within = Exchange(chunked(BODY_LIMIT / 2), UNTIL_CLOSED);
    EXPECT_EQ(AnswerCount(within), 1u) << within;
    EXPECT_NE(within.find("\r\n\r\n" + std::to_string(BODY_LIMIT / 2)), std::string::npos) << within;
    const std::string past = Exchange(chunked(4 * BODY_LIMIT), UNTIL_CLOSED);
    EXPECT_EQ(AnswerCount(past), 0u) << past;
}

}  // namespace
}  // namespace tl::backend
