/*
 * Runs the connectivity tester against loopback addresses and collects each result it reports in a
 * vector. Two kinds of time are kept apart: tick moves the stepped frame clock that decides when a
 * test is due, while waitForResults polls the platform in real time so that a started transfer can
 * end. The tested address is a static of the tester's class, so the cases swap it freely and the
 * fixture puts the old value back.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/state/NetworkConnection.h"
#include "platform/Clock.h"
#include "platform/PlatformIo.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

// With the 5 ms sleep between polls this gives a result at least 2 seconds to arrive.
constexpr int MAX_POLLS = 400;
// 40 polls of 5 ms wait at least 200 ms of real time.
constexpr int QUIET_POLLS = 40;  // how long nothing must come

/// The connectivity test against an address where nothing listens, on a stepped frame clock.
class ConnectivityTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedAddress = NetworkConnectionDefault::pTestFileAddress;
        NetworkConnectionDefault::pTestFileAddress = "http://127.0.0.1:1/connectivity.txt";
        // The clock is set before DeltaTime::Init, because the frame time starts from the process
        // time found there.
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        // The callback captures the fixture, so TearDown disposes the tester before the fixture's
        // members go.
        mTester =
            New<NetworkConnectionDefault>(Callback<void(bool)>([this](bool result) { mResults.push_back(result); }));
        mTester->Start();
    }
    void TearDown() override {
        mTester->Dispose();
        StageController::getInstance()->unbind();
        NetworkConnectionDefault::pTestFileAddress = mSavedAddress;
        Clock::UseRealClocks();
    }
    // DeltaTime is updated before the frame is dispatched, so that listeners read the new time
    // within the same frame.
    void tick(double ms) {
        Clock::AdvanceProcessMs(ms);
        DeltaTime::Update();
        mStage->enterFrame();
    }
    /// Lets the platform deliver transfers until a result arrives.
    void waitForResults(size_t count, int polls = MAX_POLLS) {
        // Ends early once enough results are in; on a timeout it returns silently and leaves the
        // caller's expectation to fail.
        for (int poll = 0; poll < polls && mResults.size() < count; ++poll) {
            PollPlatformIo();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Ref<Stage> mStage = New<Stage>(320, 240);
    Ref<NetworkConnectionDefault> mTester;
    std::vector<bool> mResults;
    std::string mSavedAddress;
};

TEST_F(ConnectivityTestTest, TestsAfterSixSecondsOfFrameTimeAndReportsEveryResult) {
    for (int frame = 0; frame < 100; ++frame) {
        mStage->enterFrame();  // the frame clock stands still: no test
    }
    tick(3000);
    tick(3000);
    waitForResults(1, QUIET_POLLS);
    EXPECT_TRUE(mResults.empty()) << "exactly 6000 ms is not yet more than 6000";
    tick(1);
    waitForResults(1);
    ASSERT_EQ(mResults, (std::vector<bool>{false}));
    // 61 frames of 100 ms make 6100 ms; 60 would stop at exactly 6000, which is not enough.
    for (int frame = 0; frame < 61; ++frame) {
        tick(100);
    }
    waitForResults(2);
    EXPECT_EQ(mResults, (std::vector<bool>{false, false}));
}

TEST_F(ConnectivityTestTest, WithoutATestFileARefreshReportsTheLastKnownState) {
    NetworkConnectionDefault::pTestFileAddress.clear();
    mTester->Refresh();
    EXPECT_TRUE(mResults.empty()) << "a result comes later, as a download's would";
    // One frame delivers the result without any platform polling, since no transfer was started.
    mStage->enterFrame();
    EXPECT_EQ(mResults, (std::vector<bool>{true})) << "a forced check waits for this result";
}

// A failed test says why in the log: the transfer's failure, or the status of a reply that is not a success.
TEST_F(ConnectivityTestTest, AFailedTestLogsItsKindAndStatus) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);  // so that the stop waits for no idle connection
    server.Get("/connectivity.txt", [](const httplib::Request&, httplib::Response& response) {
        response.status = 400;
        response.set_content("bad request", "text/plain");
    });
    // Binding before the thread starts makes the port known for the address table below.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct Case {
        std::string address;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:1/connectivity.txt", "network: the probe failed: connection (status 0): "},
        {"http://127.0.0.1:" + std::to_string(port) + "/connectivity.txt", "network: the probe failed: status 400"},
    };
    for (const Case& each : cases) {
        // A new recorder for each case keeps the count of one matching line from including an
        // earlier case's log.
        test::RecordLoggedLines log;
        mResults.clear();
        NetworkConnectionDefault::pTestFileAddress = each.address;
        mTester->Refresh();
        waitForResults(1);
        // These are expectations and not assertions: an early return would skip the stop and join
        // below, and destroying a joinable thread ends the program.
        EXPECT_EQ(mResults, (std::vector<bool>{false})) << each.address;
        EXPECT_EQ(log.containing(each.logged).size(), 1U) << each.address;
    }
    // The stop makes listen_after_bind return, without which the join would block for good.
    server.stop();
    serving.join();
}

TEST_F(ConnectivityTestTest, RefreshTestsAtOnce) {
    // No tick comes first, so the result cannot be owed to the six-second wait.
    mTester->Refresh();
    waitForResults(1);
    EXPECT_EQ(mResults, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace tl
