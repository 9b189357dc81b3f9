// Servlet calls against a scripted server: addresses, parameters, status rules, retries and cancelling, and the
// location by network address with its fallbacks.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <mutex>
#include <regex>

#include "ClientHttpFixture.h"
#include "base/ByteArray.h"
#include "base/Json.h"
#include "client/config/OSConfig.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/services/location/LocationByIPService.h"
#include "client/online/services/moderation/ModerationValidateUserNameServlet.h"
#include "client/utils/errors/ServerError.h"

namespace tl::test {
namespace {

// How long the scripted server waits before it answers a request that is to be stopped in flight.
constexpr int ANSWER_DELAY_MS = 100;

// Sends requests through ServletInvoke, or through services built on it, to a local server with a
// scripted answer, steps client frames until a callback comes, and compares the result with the
// targets that the server recorded. Outcome counts successes and errors instead of keeping a flag,
// so a callback that comes twice shows up. The country model, the backend address and the located
// countries are static, so tests that use them set them before the request.
struct Outcome {
    int successes = 0;
    int errors = 0;
    Value reply;
    Ref<ServerError> error;
    bool done() const { return successes + errors > 0; }
};

class ServletInvokeTest : public testing::Test {
protected:
    // The callbacks write into this fixture, so a request must not outlive it. The request is
    // returned for tests that want to stop it.
    Ref<ServletInvoke> Execute(const Ref<ServletInvoke>& request) {
        request->Execute(
            [this](const Value& reply) {
                ++mOutcome.successes;
                mOutcome.reply = reply;
            },
            [this](const Ref<ServerError>& error) {
                ++mOutcome.errors;
                mOutcome.error = error;
            });
        return request;
    }

    ClientFrames mFrames;
    Outcome mOutcome;
};

TEST_F(ServletInvokeTest, TheServerNodeIsAskedFourTimesAtOneAddressThenFailsOnce) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    // The last argument is the number of retries: one first attempt and three more make the four
    // requests counted below.
    Execute(New<ServletInvokeJSON>("clusterstat/serverinfo", "", server.base(), 60000, 3));
    ASSERT_TRUE(mFrames.StepUntil([&] { return mOutcome.done(); }));
    // A few more frames give a second error callback the chance to show before the count is
    // checked.
    mFrames.StepFor(5);
    EXPECT_EQ(mOutcome.errors, 1);
    EXPECT_EQ(mOutcome.successes, 0);
    EXPECT_EQ(mOutcome.error, ServerError::Unknown);
    std::vector<std::string> targets = server.targets();
    ASSERT_EQ(targets.size(), 4u);
    for (const std::string& target : targets) {
        // Equal targets, number in "v" included, mean that the address is built once and reused by
        // the retries.
        EXPECT_EQ(target, targets[0]);
    }
    EXPECT_TRUE(std::regex_match(targets[0], std::regex(R"(/clusterstat/serverinfo\?v=\d+&)"))) << targets[0];
}

TEST_F(ServletInvokeTest, OtherServletsReportTheirFirstFailure) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) { response.status = 503; });
    // This asks for three retries as well, but the path is not that of the server node, so one
    // failed request is the end of it.
    Execute(New<ServletInvokeJSON>("app/appsettings.json", "", server.base(), 0, 3));
    ASSERT_TRUE(mFrames.StepUntil([&] { return mOutcome.done(); }));
    EXPECT_EQ(mOutcome.errors, 1);
    EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(ServletInvokeTest, StatusesFrom200To399AreSuccesses) {
    // The table holds both sides of each limit: 199 and 200, 399 and 400.
    const std::pair<int, bool> table[] = {{200, true},  {302, true},  {304, true},  {399, true},
                                          {199, false}, {400, false}, {404, false}, {500, false}};
    for (const auto& [status, succeeds] : table) {
        ScriptedServer server([status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content("{\"a\":1}", "application/json");
        });
        // Without this reset done() would still be true from the round before, and the wait below
        // would end at once.
        mOutcome = {};
        Execute(New<ServletInvokeJSON>("x", "", server.base()));
        ASSERT_TRUE(mFrames.StepUntil([&] { return mOutcome.done(); })) << status;
        EXPECT_EQ(mOutcome.successes == 1, succeeds) << status;
    }
}

TEST_F(ServletInvokeTest, ParametersFollowTheFixedQueryAndRepliesKeepTheirForm) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) {
        // The length is given because the text would otherwise end at its zero byte; the reply
        // must keep all three bytes.
        response.set_content(std::string("\x01\x02\x00", 3), "application/octet-stream");
    });
    Ref<ServletInvoke> request = New<ServletInvoke>(server.base(), "clusterstat/user/getlatestrobot",
                                                    std::string(ServletInvoke::CONTENT_TYPE_BINARY));
    request->AddParameter("profileId", "a b&c");
    request->AddParameter("country", "de");
    // A second value under the same name replaces the first, so only "dk" is sent.
    request->AddParameter("country", "dk");
    Execute(request);
    ASSERT_TRUE(mFrames.StepUntil([&] { return mOutcome.done(); }));
    ASSERT_EQ(mOutcome.successes, 1);
    EXPECT_EQ(mOutcome.reply.asBytes(), (Bytes{1, 2, 0}));
    std::string target = server.targets().at(0);
    // The country comes before the profile id although it was added later. The space and the
    // ampersand in the value are escaped, so the value cannot be read as another parameter.
    EXPECT_TRUE(std::regex_match(
        target, std::regex(R"(/clusterstat/user/getlatestrobot\?v=\d+&country=dk&profileId=a%20b%26c)")))
        << target;
}

TEST_F(ServletInvokeTest, AStoppedRequestCallsNothing) {
    // The answer comes late, so that the request is still in flight when it is stopped, and then arrives.
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ANSWER_DELAY_MS));
        response.set_content("{}", "application/json");
    });
    Ref<ServletInvoke> request = Execute(New<ServletInvokeJSON>("x", "", server.base()));
    mFrames.Step();
    request->Stop();
    // Three times the server's delay, 300 ms against 100, leaves ample time for the late answer.
    // Neither callback may run, the error one included.
    mFrames.StepForMs(3 * ANSWER_DELAY_MS);
    EXPECT_FALSE(mOutcome.done());
}

TEST_F(ServletInvokeTest, ACountryInNoRegionFailsLikeATransportError) {
    // No region has "xx", so there is no host to ask; the failure still arrives through the error
    // callback.
    Execute(New<ServletInvokeBinary>("clusterstat/user/getlatestrobot", "xx"));
    ASSERT_TRUE(mFrames.StepUntil([&] { return mOutcome.done(); }));
    EXPECT_EQ(mOutcome.errors, 1);
}

// The stage sites "alpha", "beta" and "rc" ask the server node of the "pl" region, although the endpoint file's
// model files them under "eu"; a reply without a host fails and keeps the node received before.
TEST_F(ServletInvokeTest, AStageSiteAsksThePolishRegionsNodeAndAnUnreadableReplyKeepsTheLastNode) {
    // The server's thread reads the reply while the test changes it, hence the lock. Both are
    // declared before the server, whose destructor joins that thread, so they outlive it.
    std::mutex lock;
    std::string reply = R"({"publicHost": "h"})";
    ScriptedServer server([&](const httplib::Request&, httplib::Response& response) {
        std::lock_guard guard(lock);
        response.set_content(reply, "application/json");
    });
    SFSConfig::Clean();
    // Doubled braces are literal ones for fmt. Both regions lead to the same server and differ
    // only in the path, and "pl" is put under "us" so that the two possible answers for a stage
    // site can be told apart.
    Result<Value> file = ParseJson(fmt::format(R"({{"platforms": {{}}, "regions": {{
        "eu": {{"url": "{0}/eu", "countries": ["de"]}}, "us": {{"url": "{0}/us", "countries": ["pl"]}}}}}})",
                                               server.base()));
    ASSERT_TRUE(file && SFSConfig::LoadFromObject(file.value()));
    Ref<DistributorService> distributor = New<DistributorService>();
    int successes = 0;
    int errors = 0;
    // Waits until either counter moves, so the counters have to be back at zero before each call.
    auto ask = [&](const std::string& country) {
        distributor->GetServerNode(
            country, [&] { ++successes; }, [&] { ++errors; });
        ASSERT_TRUE(mFrames.StepUntil([&] { return successes + errors > 0; }));
    };

    ask("beta");
    EXPECT_EQ(successes, 1);
    ASSERT_TRUE(distributor->pServerInfo);
    EXPECT_EQ(distributor->pServerInfo->pHost, "h");
    EXPECT_TRUE(server.targets().at(0).starts_with("/us/clusterstat/serverinfo?v=")) << server.targets().at(0);

    successes = 0;
    {
        std::lock_guard guard(lock);
        // The reply is valid JSON but lacks "publicHost", which is enough for the request to fail.
        reply = R"({"host": "other"})";
    }
    ask("de");
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(distributor->pServerInfo->pHost, "h");
    EXPECT_TRUE(server.targets().at(1).starts_with("/eu/clusterstat/serverinfo?v=")) << server.targets().at(1);
    SFSConfig::Clean();
}

// Builds the reply's form: a four-byte length, then the JSON bytes, all compressed together. "{}"
// becomes the length 2 and two bytes before compression.
Bytes UserNameReply(std::string_view json) {
    ByteArray body;
    body.writeInt(static_cast<int32_t>(json.size()));
    body.writeUTFBytes(json);
    body.compress();
    return body.takeBytes();
}

TEST(ModerationValidateUserNameServletTest, ReadsResponseBeforeValid) {
    // "Response" decides whenever it is present, and "valid" counts only without it. A reply with
    // neither, or one that cannot be read, means no.
    const std::pair<std::string, bool> table[] = {
        {R"({"Response": true, "valid": false})", true},  {R"({"valid": true})", true}, {"{}", false},
        {R"({"Response": false, "valid": true})", false}, {"not json", false},          {"", false}};
    for (const auto& [json, answer] : table) {
        EXPECT_EQ(ModerationValidateUserNameServlet::ReadAnswer(UserNameReply(json)), answer) << json;
    }
    EXPECT_FALSE(ModerationValidateUserNameServlet::ReadAnswer({}));
    EXPECT_FALSE(ModerationValidateUserNameServlet::ReadAnswer({1, 2, 3}));
    // The length claims a million bytes where two follow; the reader must answer no instead of
    // trusting it.
    ByteArray lying;
    lying.writeInt(1'000'000);
    lying.writeUTFBytes("{}");
    lying.compress();
    EXPECT_FALSE(ModerationValidateUserNameServlet::ReadAnswer(lying.bytes()));
}

// The nearest country comes from "targetCountry" and the actual one from "clientCountry". A
// missing or null value gives "ca" for that one alone, while an unknown code such as "zz" is kept.
TEST(LocationByIPServiceTest, EachCountryOfTheReplyFallsBackToCaOnItsOwn) {
    struct Case {
        const char* body;
        const char* nearest;
        const char* actual;
    };
    const Case cases[] = {
        {R"({"targetCountry": "de"})", "de", "ca"},
        {R"({"targetCountry": "zz", "clientCountry": "zz"})", "zz", "zz"},
        {R"({"targetCountry": null, "clientCountry": "fr"})", "ca", "fr"},
        {"null", "ca", "ca"},
        {"", "ca", "ca"},
        {"not json", "ca", "ca"},
    };
    for (const Case& c : cases) {
        ScriptedServer server([&c](const httplib::Request&, httplib::Response& response) {
            response.set_content(c.body, "application/json");
        });
        BackendAddresses::SetBackend(server.base());
        // Both are cleared so that a value from the round before cannot pass for this round's
        // answer.
        CountryConfig::pNearestCountry.reset();
        CountryConfig::pActualCountry.reset();
        ClientFrames frames;
        int calls = 0;
        Ref<LocationByIPService> location = New<LocationByIPService>();
        location->GetLocation([&calls] { ++calls; });
        ASSERT_TRUE(frames.StepUntil([&] { return calls > 0; })) << c.body;
        // The callback comes once even when the reply is unusable, so a caller can wait for it
        // without a separate error path.
        EXPECT_EQ(calls, 1) << c.body;
        EXPECT_EQ(CountryConfig::pNearestCountry, c.nearest) << c.body;
        EXPECT_EQ(CountryConfig::pActualCountry, c.actual) << c.body;
        EXPECT_EQ(server.targets(), std::vector<std::string>{"/geo/country"}) << c.body;
    }
    // The address is static and the last server is gone by now, so the default is put back.
    BackendAddresses::SetBackend(BackendAddresses::DEFAULT_BACKEND);
}

}  // namespace
}  // namespace tl::test
