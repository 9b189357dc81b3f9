// The server's dispatch through a route table, over a real loopback socket.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/BackendServer.h"
#include "support/ExpectLog.h"

namespace tl::backend {
namespace {

// Runs a BackendServer inside the test program with a small route table, and checks how it picks a
// route, hands the request over and turns the outcome into an HTTP reply. The handlers keep no
// state: they put what they were given into the reply, where the tests read it back. The fixture
// opens the server, serves on a second thread and sends requests from the test's own. Open has to
// succeed before the thread starts and the port is read, and Stop has to come before the join,
// which waits for Serve to return.
HttpReply EchoQuery(BackendContext&, const HttpRequest& request) {
    nlohmann::json echo = {{"name", request.queryValue("name").value_or("")},
                           {"header", request.header("X-Test-Header").value_or("")},
                           {"body", request.body},
                           {"method", request.method}};
    return HttpReply::Json(echo.dump());
}

// The reply names the path and the content folder's last part, so one body shows both which route
// ran and that the settings reached the handler.
HttpReply ServeFile(BackendContext& context, const HttpRequest& request) {
    return HttpReply::Text("file " + request.path + " from " + context.settings.contentDir.filename().string());
}

HttpReply ServeNewFolder(BackendContext&, const HttpRequest&) {
    return HttpReply::Text("the longer prefix");
}

HttpReply ServeBytes(BackendContext&, const HttpRequest&) {
    // The length is given because a string made from the literal alone would end at its first
    // byte, which is zero.
    return HttpReply::Bytes(std::string("\0\1\2\3", 4));
}

HttpReply Fail(BackendContext&, const HttpRequest&) {
    throw std::runtime_error("broken handler");
}

// The longer prefix stands after the shorter one that also matches, so a search that took the
// first match would fail the prefix test. "/echo" has no PUT or DELETE route, which the tests of
// unserved requests rely on.
const HttpRoute TEST_ROUTES[] = {
    {"test", "GET", "/echo", RouteMatch::Exact, &EchoQuery},
    {"test", "POST", "/echo", RouteMatch::Exact, &EchoQuery},
    {"test", "GET", "/files/", RouteMatch::Prefix, &ServeFile},
    {"test", "GET", "/files/new/", RouteMatch::Prefix, &ServeNewFolder},
    {"test", "GET", "/bytes", RouteMatch::Exact, &ServeBytes},
    {"test", "GET", "/fail", RouteMatch::Exact, &Fail},
};

class BackendServerTest : public testing::Test {
protected:
    void SetUp() override {
        mRoot = std::filesystem::temp_directory_path() / ("tl-backend-server-" + std::to_string(getpid()));
        std::filesystem::create_directories(mRoot / "content");
        BackendSettings settings;
        settings.dataDir = mRoot / "data";
        settings.contentDir = mRoot / "content";
        mServer = std::make_unique<BackendServer>(settings, TEST_ROUTES);
        std::string error;
        ASSERT_TRUE(mServer->Open(error)) << error;
        // Serve occupies its thread until Stop, so it cannot run on the test's own.
        mServing = std::thread([this] { mServer->Serve(); });
        mClient = std::make_unique<httplib::Client>("127.0.0.1", mServer->port());
    }
    void TearDown() override {
        mServer->Stop();
        // A std::thread destroyed while still joinable ends the whole program. The folder goes
        // only after the join, when nothing serves from it.
        mServing.join();
        std::filesystem::remove_all(mRoot);
    }

    std::filesystem::path mRoot;
    std::unique_ptr<BackendServer> mServer;
    std::thread mServing;
    std::unique_ptr<httplib::Client> mClient;
};

TEST_F(BackendServerTest, PassesQueryHeadersAndBodyToTheHandler) {
    EXPECT_EQ(mServer->baseAddress(), "http://127.0.0.1:" + std::to_string(mServer->port()));
    // The handler has to see the space for "%20", and to find the header although it asks for
    // "X-Test-Header" and the client sends lower case.
    httplib::Result got = mClient->Get("/echo?name=robo%20t", {{"x-test-header", "hello"}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->get_header_value("Content-Type"), "application/json");
    nlohmann::json echo = nlohmann::json::parse(got->body);
    EXPECT_EQ(echo["name"], "robo t");
    EXPECT_EQ(echo["header"], "hello");

    httplib::Result posted = mClient->Post("/echo", R"({"a":1})", "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(nlohmann::json::parse(posted->body)["body"], R"({"a":1})");
    EXPECT_EQ(nlohmann::json::parse(posted->body)["method"], "POST");
}

TEST_F(BackendServerTest, PicksTheLongestPrefixAndKeepsBytesIntact) {
    EXPECT_EQ(mClient->Get("/files/a/b.png")->body, "file /files/a/b.png from content");
    EXPECT_EQ(mClient->Get("/files/new/c.png")->body, "the longer prefix");
    httplib::Result bytes = mClient->Get("/bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->body, std::string("\0\1\2\3", 4));
}

TEST_F(BackendServerTest, AnswersWhatNoRouteServesWithTheErrorReply) {
    // Each row misses for its own reason: an unknown path, a known path with another method, and a
    // prefix without its closing slash.
    const std::pair<const char*, const char*> unserved[] = {{"GET", "/nowhere"}, {"PUT", "/echo"}, {"GET", "/files"}};
    for (const auto& [method, path] : unserved) {
        HttpRequest request;
        request.method = method;
        request.path = path;
        // Called directly, without the socket; the DELETE below checks the same answer over HTTP.
        HttpReply reply = mServer->Handle(request);
        EXPECT_EQ(reply.status, HttpReply::STATUS_NOT_FOUND) << method << " " << path;
        EXPECT_EQ(nlohmann::json::parse(reply.body)["error"], "not_served") << method << " " << path;
    }
    httplib::Result deleted = mClient->Delete("/echo");
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->status, 404);
}

TEST_F(BackendServerTest, TurnsAFailingHandlerIntoAServerErrorAndALoggedError) {
    // In place before the request, since the error is logged while the request is handled.
    test::ExpectLoggedErrors errors;
    httplib::Result failed = mClient->Get("/fail");
    ASSERT_TRUE(failed);
    // The handler's exception must become a reply: one that left a thread uncaught would end the
    // test program.
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(nlohmann::json::parse(failed->body)["error"], "server_error");
    EXPECT_EQ(errors.count(), 1);
}

// The library makes brotli at its slowest quality: a reply comes with gzip, or uncompressed, whatever else is offered.
TEST_F(BackendServerTest, CompressesWithGzipRatherThanBrotliWhateverTheClientAccepts) {
    struct Row {
        std::string accepted;
        std::string encoding;  // of the reply; empty for none
    };
    // The second row prefers brotli by its weights and still gets gzip. The third tries upper case
    // and stray spaces. With brotli alone on offer, the reply goes out uncompressed.
    const std::vector<Row> rows = {
        {"gzip, deflate, br", "gzip"},
        {"br;q=1.0, gzip;q=0.5", "gzip"},
        {" BR ,gzip", "gzip"},
        {"br", ""},
        {"identity", ""},
    };
    for (const Row& row : rows) {
        httplib::Client raw("127.0.0.1", mServer->port());
        // Keeps the client from unpacking the body, so that the reply is looked at as it was sent.
        raw.set_decompress(false);
        httplib::Result got = raw.Get("/echo?name=robot", {{"Accept-Encoding", row.accepted}});
        ASSERT_TRUE(got) << row.accepted;
        EXPECT_EQ(got->status, 200) << row.accepted;
        // A missing header reads as an empty string, so the rows with an empty encoding check that
        // the reply has none.
        EXPECT_EQ(got->get_header_value("Content-Encoding"), row.encoding) << row.accepted;
    }
    // The compressed reply is the handler's, whole.
    httplib::Result decoded = mClient->Get("/echo?name=robot", {{"Accept-Encoding", "gzip, br"}});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(nlohmann::json::parse(decoded->body)["name"], "robot");
}

// A backend for players on other machines listens on every interface and names a host that they can reach in the
// addresses it hands out; the settings' own listen address would be useless to them.
TEST(BackendServerAddressTest, AnnouncesThePublicHostWhileListeningOnEveryInterface) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tl-backend-public-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "content");
    BackendSettings settings;
    settings.dataDir = root / "data";
    settings.contentDir = root / "content";
    settings.listenAddress = "0.0.0.0";
    // This address comes from a range reserved for documentation, so it can reach the base address
    // only through the settings, not from the socket or the machine.
    settings.publicHost = "192.0.2.7";
    BackendServer server(settings, TEST_ROUTES);
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;
    EXPECT_EQ(server.baseAddress(), "http://192.0.2.7:" + std::to_string(server.port()));
    std::thread serving([&server] { server.Serve(); });
    httplib::Client loopback("127.0.0.1", server.port());
    httplib::Result got = loopback.Get("/echo?name=lan");
    // Stopped and joined before the reply is checked: a failed ASSERT returns at once, and would
    // destroy the thread while it is still joinable.
    server.Stop();
    serving.join();
    std::filesystem::remove_all(root);
    ASSERT_TRUE(got);
    EXPECT_EQ(nlohmann::json::parse(got->body)["name"], "lan");
}

}  // namespace
}  // namespace tl::backend
