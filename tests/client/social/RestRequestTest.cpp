// One request to the service platform: a status from 200 to 399 is a success, any other status or a transfer that
// ends without one is a failure, and a request silenced in flight calls nobody.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/social/MingleronLog.h"
#include "client/social/RestError.h"
#include "client/social/service/rest/RestRequest.h"
#include "platform/PlatformIo.h"

namespace tl {
namespace {

constexpr int WAIT_MS = 10000;
constexpr size_t TIMED_BODY_BYTES = 1024;

std::vector<std::string>& TimingLines() {
    static std::vector<std::string> lines;
    return lines;
}

void RecordTiming(const std::string& line) {
    TimingLines().push_back(line);
}

/// What one request ended with.
struct Outcome {
    std::optional<std::string> success;
    Ref<RestError> error;
    bool ended() const { return success || error; }
};

class RestRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        mServer.Get("/ok", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fine", "text/plain");
        });
        mServer.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_content("moved on", "text/plain");
        });
        mServer.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("none here", "text/plain");
        });
        mServer.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("it broke", "text/plain");
        });
        mServer.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(TIMED_BODY_BYTES, 'x'), "text/plain");
        });
        // One request a connection, so that stopping the server waits for no idle connection.
        mServer.set_keep_alive_max_count(1);
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mServing = std::thread([this] { mServer.listen_after_bind(); });
        // A stop before the server runs would be missed and leave it listening.
        while (!mServer.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TearDown() override {
        mServer.stop();
        mServing.join();
        RestRequest::DEBUG_TIMING = false;
        MingleronLog::customTrace = nullptr;
    }

    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }

    Ref<RestRequest> Start(const std::string& url, Outcome& outcome) {
        HttpRequest request;
        request.url = url;
        auto rest = New<RestRequest>(
            request, RestRequest::SuccessCallback([&outcome](const std::string& body) { outcome.success = body; }),
            RestRequest::ErrorCallback([&outcome](const Ref<RestError>& error) { outcome.error = error; }));
        rest->execute();
        return rest;
    }

    static bool WaitFor(const Outcome& outcome, int ms = WAIT_MS) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!outcome.ended() && std::chrono::steady_clock::now() < deadline) {
            PollPlatformIo();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcome.ended();
    }

    httplib::Server mServer;
    std::thread mServing;
    int mPort = 0;
};

TEST_F(RestRequestTest, AStatusFrom200To399IsASuccessAndAnyOtherAFailureWithItsBody) {
    struct Case {
        const char* path;
        std::optional<std::string> body;
        int32_t code;
        const char* data;
    };
    for (const Case& c :
         {Case{"/ok", "fine", 0, ""}, Case{"/moved", "moved on", 0, ""},
          Case{"/missing", std::nullopt, 404, "none here"}, Case{"/broken", std::nullopt, 500, "it broke"}}) {
        SCOPED_TRACE(c.path);
        Outcome outcome;
        Start(Address(c.path), outcome);
        ASSERT_TRUE(WaitFor(outcome));
        EXPECT_EQ(outcome.success, c.body);
        if (c.code == 0) {
            EXPECT_FALSE(outcome.error);
            continue;
        }
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->code, c.code);
        EXPECT_EQ(outcome.error->message, Address(c.path)) << "the address as it was given";
        EXPECT_EQ(outcome.error->data.asText(), c.data);
        EXPECT_TRUE(outcome.error->originalRequest);
    }
}

TEST_F(RestRequestTest, ATransferWithoutAnyStatusFailsAs504WithItsAddress) {
    // Nothing listens on port 1 of the loopback: the connection is refused before any status.
    const std::string closed = "http://127.0.0.1:1/ok";
    Outcome outcome;
    Start(closed, outcome);
    ASSERT_TRUE(WaitFor(outcome));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, RestError::ERROR_TIMEOUT);
    EXPECT_EQ(outcome.error->message, closed);
    EXPECT_FALSE(outcome.success);
}

TEST_F(RestRequestTest, ARequestSilencedInFlightCallsNeitherCallback) {
    Outcome outcome;
    const Ref<RestRequest> request = Start(Address("/ok"), outcome);
    request->cleanRequest();
    // A request that is still heard ends well within this time, as the first test shows.
    EXPECT_FALSE(WaitFor(outcome, 500));
}

TEST_F(RestRequestTest, WithTimingOnACompletedRequestGivesOneLineOfItsAddressTimeAndSize) {
    RestRequest::DEBUG_TIMING = true;
    MingleronLog::customTrace = &RecordTiming;
    TimingLines().clear();
    Outcome outcome;
    Start(Address("/large"), outcome);
    ASSERT_TRUE(WaitFor(outcome));
    ASSERT_EQ(TimingLines().size(), 1u);
    const std::string& line = TimingLines()[0];
    EXPECT_TRUE(line.starts_with(Address("/large") + " - (")) << line;
    EXPECT_TRUE(line.ends_with(" ms) - 1024 bytes")) << line;
    EXPECT_EQ(line.find('{'), std::string::npos) << line;
}

TEST(RestErrorTest, ThePlatformsEdgeErrorNamesHaveTheirCodesAndAnyOtherIsUnknown) {
    const std::vector<std::pair<std::optional<std::string>, int32_t>> cases = {
        {"CAPTCHA_REQUIRED", RestError::DATE_CODE_CAPTCHA_REQUIRED},
        {"CAPTCHA_VALIDATION_FAIL", RestError::DATE_CODE_CAPTCHA_VALIDATION_FAILED},
        {"CAPTCHA_NOT_FOUND", RestError::DATE_CODE_CAPTCHA_NOT_FOUND},
        {"USERNAME_INVALID", RestError::DATE_CODE_INAPPROPRIATE_USERNAME},
        {"RECAPTCHA_INVALID", RestError::DATE_CODE_RECAPTCHA_INVALID},
        {"RECAPTCHA_REQUIRED", RestError::DATE_CODE_RECAPTCHA_REQUIRED},
        {std::nullopt, RestError::ERROR_UNKNOWN},
        {"SOMETHING_ELSE", RestError::ERROR_UNKNOWN},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(RestError::fromEdgeError(name), code) << name.value_or("null");
    }
}

}  // namespace
}  // namespace tl
