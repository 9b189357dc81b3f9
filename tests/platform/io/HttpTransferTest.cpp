// HTTP transfers against a real server on a loopback port, started by the test.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "LoopbackPorts.h"
#include "PollUntil.h"
#include "platform/net/HttpTransfer.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

/// A loopback HTTP server with the handful of routes that the tests ask for.
class LoopbackHttpServer final {
public:
    // Returns only once the server is accepting requests, so a test can use url() straight away.
    // The routes are registered first because the server thread reads them as soon as it listens.
    LoopbackHttpServer() {
        mServer.Get("/echo",
                    [](const httplib::Request& request, httplib::Response& response) { Echo(request, response); });
        mServer.Post("/echo",
                     [](const httplib::Request& request, httplib::Response& response) { Echo(request, response); });
        mServer.Put("/echo",
                    [](const httplib::Request& request, httplib::Response& response) { Echo(request, response); });
        mServer.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content(R"({"error":"no such thing"})", "application/json");
        });
        mServer.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("server trouble", "text/plain");
        });
        mServer.Get("/bytes", [](const httplib::Request&, httplib::Response& response) {
            std::string all;
            for (int value = 0; value < 256; ++value) {
                // Values from 128 up don't fit a signed char, but the cast keeps their bit
                // pattern, so 255 still goes out as the byte 0xFF.
                all.push_back(static_cast<char>(value));
            }
            response.set_content(all, "application/octet-stream");
        });
        mServer.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(BIG_REPLY_BYTES, 'x'), "text/plain");
        });
        // Chunked replies carry no Content-Length, so the client can't learn the size up front as
        // it can for "/big" and has to count what arrives. The provider is called again and again
        // with the number of bytes produced so far: 20 calls write 10000 bytes each, and the next
        // one, at offset 200000, ends the reply. BIG_REPLY_BYTES must stay a multiple of
        // CHUNK_BYTES or the reply would overshoot it.
        mServer.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= BIG_REPLY_BYTES) {
                    sink.done();
                    return true;
                }
                std::string chunk(CHUNK_BYTES, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Not a single byte goes out during the sleep. The sleep also holds a server worker, so
        // destroying the server waits until a handler still in here has returned.
        mServer.Get("/silent", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(SILENT_MS));
            response.set_content("too late", "text/plain");
        });
        mServer.Get("/counted", [this](const httplib::Request&, httplib::Response& response) {
            // Runs on one of the server's threads while the test reads the count from its own,
            // hence the atomic.
            ++mCounted;
            response.set_content("counted", "text/plain");
        });
        mServer.Get("/to-echo", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/echo?from=redirect");
        });
        mServer.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("ftp://127.0.0.1/file");
        });
        // One request a connection, so that stopping the server need not wait for idle connections.
        mServer.set_keep_alive_max_count(1);
        // Lets the system pick a free port, so that test runs side by side don't collide. The port
        // has to be known before the thread starts, since url() builds on it.
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // stop() has an effect only on a running server. Leaving before this point could let a
        // very short test call it too early, and the join in the destructor would then never
        // return.
        while (!mServer.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackHttpServer() {
        // Makes listen_after_bind() return, which ends the thread. The join must follow, because
        // destroying a std::thread that is still joinable terminates the program.
        mServer.stop();
        mThread.join();
    }

    // The path must begin with a slash, as it is appended directly to the port number.
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }
    /// How many requests for "/counted" have reached the server.
    int counted() const { return mCounted.load(); }

    static constexpr size_t BIG_REPLY_BYTES = 200000;
    static constexpr size_t CHUNK_BYTES = 10000;
    static constexpr int SILENT_MS = 3000;

private:
    // Answers with what it received, one "name=value" line for each part of the request.
    static void Echo(const httplib::Request& request, httplib::Response& response) {
        // Each part ends in a newline, so a test can search for a value together with its line end
        // and not be satisfied by a longer value that merely starts the same way.
        std::string echo = "method=" + request.method + "\n";
        for (const auto& [name, value] : request.params) {
            echo += "param " + name + "=" + value + "\n";
        }
        // A header that was not sent reads as an empty string, so its line is still there with
        // nothing after the equals sign. The credential test relies on this to show that no
        // Authorization header arrived.
        echo += "header x-game=" + request.get_header_value("X-Game") + "\n";
        echo += "authorization=" + request.get_header_value("Authorization") + "\n";
        echo += "content-type=" + request.get_header_value("Content-Type") + "\n";
        echo += "cache-control=" + request.get_header_value("Cache-Control") + "\n";
        echo += "body=" + request.body + "\n";
        // The tests look this up as "x-reply", which checks that finding a reply header ignores
        // case.
        response.set_header("X-Reply", "yes");
        response.set_content(echo, "text/plain");
    }

    httplib::Server mServer;
    std::atomic<int> mCounted = 0;
    int mPort = 0;
    std::thread mThread;
};

/// What one transfer delivered.
struct Outcome {
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
    // Counts both kinds of callback together, so a transfer that answers twice, or reports both a
    // response and a failure, shows up as 2.
    int calls = 0;
};

HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

// Both callbacks hold a reference to the outcome, so it must stay at the same address until the
// transfer has answered or been disposed.
Ref<HttpTransfer> StartInto(Outcome& outcome, HttpRequest request) {
    return HttpTransfer::Start(
        std::move(request),
        [&outcome](const HttpResponse& response) {
            outcome.response = response;
            ++outcome.calls;
        },
        [&outcome](const HttpFailure& failure) {
            outcome.failure = failure;
            ++outcome.calls;
        });
}

// Runs one transfer to its end and checks that it answered exactly once and no longer counts as
// running. Callers then only need to look at which of response and failure is set.
Outcome Fetch(HttpRequest request, int timeoutMs = 5000) {
    Outcome outcome;
    Ref<HttpTransfer> transfer = StartInto(outcome, std::move(request));
    if (!test::PollUntil([&] { return outcome.calls > 0; }, timeoutMs)) {
        // The ASSERT macros return without a value and can't be used in a function that returns
        // one, so the failure is recorded and the function carries on. Disposing matters here: the
        // callbacks refer to a local outcome and must not run after this function has returned.
        ADD_FAILURE() << "no answer in time from " << transfer->request().url;
        transfer->Dispose();
    }
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(transfer->isRunning());
    return outcome;
}

class HttpTransferTest : public testing::Test {
protected:
    // Built anew for each test, so the request count starts at zero and no test sees another's
    // server.
    LoopbackHttpServer mServer;
};

TEST_F(HttpTransferTest, SendsMethodVariablesBodyAndHeaders) {
    struct Case {
        const char* what;
        HttpMethod method;
        std::string body;
        std::string contentType;
        std::vector<std::string> expectedLines;
    };
    const Case cases[] = {
        {"GET with variables in the query",
         HttpMethod::Get,
         "",
         "",
         {"method=GET", "param name=a b&c", "param v=1", "header x-game=robots", "cache-control=no-cache, no-store"}},
        {"POST with a JSON body keeps the variables in the query",
         HttpMethod::Post,
         R"({"k":"v"})",
         "application/json",
         {"method=POST", "param name=a b&c", "content-type=application/json", R"(body={"k":"v"})"}},
        {"POST without a body sends the variables as a form",
         HttpMethod::Post,
         "",
         "",
         {"method=POST", "content-type=application/x-www-form-urlencoded", "body=name=a%20b%26c&v=1"}},
        {"PUT with a body", HttpMethod::Put, "payload", "text/plain", {"method=PUT", "body=payload"}},
    };
    for (const Case& test : cases) {
        HttpRequest request;
        request.url = mServer.url("/echo");
        request.method = test.method;
        // The space and the ampersand need escaping. Sent raw, "a b&c" would be split at the
        // ampersand into two variables; escaped as a%20b%26c it comes back from the server whole.
        request.variables = {{"name", "a b&c"}, {"v", "1"}};
        request.body = test.body;
        request.contentType = test.contentType;
        request.headers = {{"X-Game", "robots"}};
        request.noCache = true;
        Outcome outcome = Fetch(request);
        ASSERT_TRUE(outcome.response) << test.what;
        EXPECT_EQ(outcome.response->status, 200) << test.what;
        EXPECT_EQ(outcome.response->header("x-reply"), "yes") << test.what;
        std::string text(outcome.response->text());
        for (const std::string& line : test.expectedLines) {
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << test.what << ": no line " << line << " in\n"
                                                                 << text;
        }
    }
}

TEST_F(HttpTransferTest, RequestsStartedTogetherReachTheServerBeforeAnyPoll) {
    // Each on a new connection: none may wait for the frame's poll to be sent.
    constexpr int STARTED = 3;
    // Sized once and never grown, because the callbacks keep references to the elements and a
    // reallocation would leave them dangling.
    std::vector<Outcome> outcomes(STARTED);
    std::vector<Ref<HttpTransfer>> transfers;
    for (Outcome& outcome : outcomes) {
        transfers.push_back(StartInto(outcome, Get(mServer.url("/counted"))));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Sleeps instead of using PollUntil on purpose: the count can reach 3 only if the requests go
    // out without the test polling for them.
    while (mServer.counted() < STARTED && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(mServer.counted(), STARTED);
    const auto allAnswered = [&] {
        return std::ranges::all_of(outcomes, [](const Outcome& each) { return each.calls > 0; });
    };
    ASSERT_TRUE(test::PollUntil(allAnswered, 5000));
    for (const Outcome& outcome : outcomes) {
        ASSERT_TRUE(outcome.response);
        EXPECT_EQ(outcome.response->status, 200);
    }
}

TEST_F(HttpTransferTest, TheContentCredentialGoesOnlyToAddressesUnderItsPrefix) {
    // The setting is static, not part of a request, so it applies to the transfers started after
    // it until another call replaces it.
    HttpTransfer::SetAuthorizationFor(mServer.url("/echo"), "Bearer player-token");
    struct Case {
        const char* what;
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        const char* expectedLine;
    };
    const Case cases[] = {
        {"under the prefix", mServer.url("/echo?x=1"), {}, "authorization=Bearer player-token"},
        {"a request that names its own",
         mServer.url("/echo"),
         {{"authorization", "Bearer own"}},
         "authorization=Bearer own"},
    };
    for (const Case& test : cases) {
        HttpRequest request = Get(test.url);
        request.headers = test.headers;
        Outcome outcome = Fetch(request);
        ASSERT_TRUE(outcome.response) << test.what;
        EXPECT_NE(std::string(outcome.response->text()).find(std::string(test.expectedLine) + "\n"), std::string::npos)
            << test.what;
    }
    // Same host and port, different path: "/echo" does not begin with "/elsewhere", so a match on
    // the host alone would fail this check.
    HttpTransfer::SetAuthorizationFor(mServer.url("/elsewhere"), "Bearer player-token");
    Outcome elsewhere = Fetch(Get(mServer.url("/echo")));
    ASSERT_TRUE(elsewhere.response);
    EXPECT_NE(std::string(elsewhere.response->text()).find("authorization=\n"), std::string::npos)
        << "another address gets no credential";
    HttpTransfer::SetAuthorizationFor("", "");
}

TEST_F(HttpTransferTest, DeliversErrorRepliesWithTheirBodiesAndBinaryRepliesIntact) {
    // An error status is still a reply: it arrives through the response callback with its body,
    // while the failure callback is kept for transfers that got no usable reply.
    Outcome missing = Fetch(Get(mServer.url("/missing")));
    ASSERT_TRUE(missing.response);
    EXPECT_EQ(missing.response->status, 404);
    EXPECT_FALSE(missing.response->isSuccess());
    EXPECT_EQ(missing.response->text(), R"({"error":"no such thing"})");

    Outcome broken = Fetch(Get(mServer.url("/broken")));
    ASSERT_TRUE(broken.response);
    EXPECT_EQ(broken.response->status, 500);
    EXPECT_EQ(broken.response->text(), "server trouble");

    Outcome bytes = Fetch(Get(mServer.url("/bytes")));
    ASSERT_TRUE(bytes.response);
    ASSERT_EQ(bytes.response->body.size(), 256u);
    for (int value = 0; value < 256; ++value) {
        // Comparing with an int holds for values from 128 up only if the body's elements are
        // unsigned.
        EXPECT_EQ(bytes.response->body[value], value);
    }
}

TEST_F(HttpTransferTest, FollowsRedirectsOnlyToHttp) {
    Outcome followed = Fetch(Get(mServer.url("/to-echo")));
    ASSERT_TRUE(followed.response);
    EXPECT_EQ(followed.response->status, 200);
    EXPECT_NE(std::string(followed.response->text()).find("param from=redirect"), std::string::npos);

    // A redirect to another scheme ends with the same failure kind as a request that names such an
    // address itself.
    Outcome refused = Fetch(Get(mServer.url("/to-ftp")));
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->kind, HttpFailureKind::BadRequest);
}

TEST_F(HttpTransferTest, StopsRepliesPastTheirLimit) {
    for (const char* path : {"/big", "/big-chunked"}) {
        HttpRequest request = Get(mServer.url(path));
        // The limit is 100000 bytes. "/big" announces 200000 in its headers, while "/big-chunked"
        // passes the limit only with its eleventh chunk of 10000.
        request.maxReplyBytes = LoopbackHttpServer::BIG_REPLY_BYTES / 2;
        Outcome outcome = Fetch(request);
        ASSERT_TRUE(outcome.failure) << path;
        EXPECT_EQ(outcome.failure->kind, HttpFailureKind::TooLarge) << path;

        // The limit is inclusive: a reply of exactly 200000 bytes is still delivered whole.
        request.maxReplyBytes = LoopbackHttpServer::BIG_REPLY_BYTES;
        Outcome fits = Fetch(request);
        ASSERT_TRUE(fits.response) << path;
        EXPECT_EQ(fits.response->body.size(), LoopbackHttpServer::BIG_REPLY_BYTES) << path;
    }
}

TEST_F(HttpTransferTest, GivesUpOnASilentServerAfterTheIdleTimeout) {
    constexpr int idleMs = 1000;
    HttpRequest request = Get(mServer.url("/silent"));
    request.idleTimeoutMs = idleMs;
    auto started = std::chrono::steady_clock::now();
    // The wait of 5000 ms is longer than the server's 3000 ms silence, so a transfer that ignored
    // its idle timeout would come back with the "too late" reply and fail the assertion below, not
    // merely run out of time here.
    Outcome outcome = Fetch(request, LoopbackHttpServer::SILENT_MS + 2000);
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->kind, HttpFailureKind::Timeout);
    // Giving up after about 1000 ms leaves a wide margin for slow machines, yet anything under
    // 3000 ms proves that the client did not wait for the server.
    EXPECT_LT(waited.count(), LoopbackHttpServer::SILENT_MS);
}

TEST_F(HttpTransferTest, RefusesWhatIsNotAPlainHttpRequestWithoutCallingBackInsideStart) {
    std::vector<HttpRequest> refused = {
        Get("ftp://127.0.0.1/file"),
        Get("file:///etc/passwd"),
        Get("javascript:alert(1)"),
        Get("not an address"),
        Get("http://"),
    };
    refused.push_back(Get(mServer.url("/echo")));
    // A line break inside a value would end the header and let the rest pass as a header of its
    // own. The content type below becomes a header too, so the same rule holds for it.
    refused.back().headers = {{"X-Game", "a\r\nX-Injected: 1"}};
    refused.push_back(Get(mServer.url("/echo")));
    refused.back().contentType = "text/plain\r\nX-Injected: 1";
    for (const HttpRequest& request : refused) {
        Outcome outcome;
        Ref<HttpTransfer> transfer = StartInto(outcome, request);
        // A callback made inside Start would run before the caller holds the returned reference,
        // so even an address that is refused at once must report its failure later, while polling.
        EXPECT_EQ(outcome.calls, 0) << request.url << ": called back inside Start";
        ASSERT_TRUE(test::PollUntil([&] { return outcome.calls > 0; })) << request.url;
        ASSERT_TRUE(outcome.failure) << request.url;
        EXPECT_EQ(outcome.failure->kind, HttpFailureKind::BadRequest) << request.url;
    }
}

TEST_F(HttpTransferTest, ReportsAHostThatCannotBeReachedAsAConnectionFailure) {
    const std::string addresses[] = {
        "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/",
        // TLS with a server that speaks plain HTTP: the handshake fails.
        "https" + mServer.url("/echo").substr(4),
    };
    for (const std::string& address : addresses) {
        Outcome outcome = Fetch(Get(address));
        ASSERT_TRUE(outcome.failure) << address;
        EXPECT_EQ(outcome.failure->kind, HttpFailureKind::Connection) << address;
        // No HTTP reply was ever received, so there is no status to report.
        EXPECT_EQ(outcome.failure->status, 0) << address;
    }
}

TEST_F(HttpTransferTest, CallsNothingOnceDisposedEvenFromAnotherTransfersCallback) {
    Outcome first;
    Outcome second;
    Ref<HttpTransfer> secondTransfer = StartInto(second, Get(mServer.url("/echo")));
    // Started directly and not through StartInto, because its callback has to dispose the other
    // transfer. With no failure callback, a failure would show only as the poll below running out.
    Ref<HttpTransfer> firstTransfer = HttpTransfer::Start(
        Get(mServer.url("/echo")),
        [&](const HttpResponse&) {
            ++first.calls;
            secondTransfer->Dispose();
        },
        nullptr);
    Outcome dropped;
    // Disposed while the server is still sleeping, so its answer can't have arrived yet and a call
    // of either callback would be a fault.
    StartInto(dropped, Get(mServer.url("/silent")))->Dispose();

    ASSERT_TRUE(test::PollUntil([&] { return first.calls > 0; }));
    // The result is ignored because the check at the end covers it. The wait gives a stray
    // callback up to 500 ms to show itself before the counts are read.
    test::PollUntil([] { return HttpClient::runningCount() == 0; }, 500);
    EXPECT_EQ(dropped.calls, 0);
    // The second transfer either finished before the first one's callback or was disposed by it: never both.
    EXPECT_LE(second.calls, 1);
    EXPECT_FALSE(secondTransfer->isRunning());
    EXPECT_EQ(HttpClient::runningCount(), 0);
}

TEST_F(HttpTransferTest, DeliversTheRestWhenOneCallbackThrows) {
    // Must exist before the first callback throws, so that it sees all three errors.
    test::ExpectLoggedErrors errors;
    int delivered = 0;
    for (int index = 0; index < 3; ++index) {
        HttpTransfer::Start(
            Get(mServer.url("/echo")),
            [&delivered](const HttpResponse&) {
                // Counted before the throw, so the total reaches 3 only if each callback was
                // entered despite the exceptions from the others.
                ++delivered;
                throw std::runtime_error("a fault in the game's callback");
            },
            nullptr);
    }
    ASSERT_TRUE(test::PollUntil([&] { return delivered == 3; }));
    EXPECT_EQ(errors.count(), 3);
    // A transfer whose callback threw must still be taken off the running ones, or it would linger
    // and could be delivered again.
    EXPECT_EQ(HttpClient::runningCount(), 0);
}

TEST_F(HttpTransferTest, KeepsRunningWhenTheCallerDropsItsReference) {
    Outcome outcome;
    // The returned reference is dropped at the end of this statement, so the transfer has to be
    // kept alive elsewhere until it has answered. Unlike Dispose(), letting go of a reference does
    // not cancel it.
    StartInto(outcome, Get(mServer.url("/echo")));
    ASSERT_TRUE(test::PollUntil([&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.response);
}

}  // namespace
}  // namespace tl
