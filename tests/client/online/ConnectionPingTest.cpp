/*
 * Measures ping over a live lobby connection and checks the report that the hosting page receives.
 * With no room joined, the game side answers NaN at once, while the lobby side needs frames to
 * pass before its figures arrive. Both tests run on for a while after the first answer to catch a
 * second one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LiveRoomFixture.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/managers/application/NativeContextMenuController.h"
#include "client/online/connections/sfs/ConnectionPingProcess.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "platform/HostingPage.h"

namespace tl {
namespace {

using test::LiveRoomFixture;

// The -1 defaults are neither a valid time nor NaN, so a figure that was never filled in fails
// either kind of check.
struct PingAnswer {
    int answers = 0;
    double minimum = -1;
    double maximum = -1;
    double average = -1;
};

// The callback writes through a reference, so the PingAnswer has to outlive the measurement.
ConnectionPingProcess::Answer Into(PingAnswer& answer) {
    return ConnectionPingProcess::Answer([&answer](double minimum, double maximum, double average) {
        ++answer.answers;
        answer.minimum = minimum;
        answer.maximum = maximum;
        answer.average = average;
    });
}

/// A hosting page that keeps the ping reports passed to it.
class PingReportPage final : public IHostingPage {
public:
    Value call(std::string_view name, const std::vector<Value>& arguments) override {
        if (name == NativeContextMenuController::PAGE_SHOW_PING && !arguments.empty()) {
            pReports.push_back(arguments.front().asText());
        }
        return Value();
    }
    void addCallback(std::string_view, PageCallback) override {}
    std::vector<std::string> pReports;
};

TEST_F(LiveRoomFixture, APingMeasuresTheLobbysRoundTripsAndAMissingRoomConnectionAnswersAtOnce) {
    ASSERT_TRUE(LogInToLobby());
    PingAnswer lobby;
    ConnectionPingProcess::GetPingProcess(persistentConnection())->Start(Into(lobby));
    PingAnswer room;
    ConnectionPingProcess::GetPingProcess(activeGameConnection())->Start(Into(room));
    // No frame runs between Start() and this check, so the answer must come from within the call.
    // The figures are tested with isnan because NaN never equals itself.
    EXPECT_EQ(room.answers, 1);
    EXPECT_TRUE(std::isnan(room.minimum) && std::isnan(room.maximum) && std::isnan(room.average));

    ASSERT_TRUE(world.frameUntil([&] { return lobby.answers > 0; }, 10000));
    EXPECT_GE(lobby.minimum, 0);
    EXPECT_LE(lobby.minimum, lobby.average);
    EXPECT_LE(lobby.average, lobby.maximum);
    // The connection goes on as before, and the measurement answers no more.
    world.frameUntil([] { return false; }, 200);
    EXPECT_EQ(lobby.answers, 1);
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
}

TEST_F(LiveRoomFixture, ThePageIsToldThePingOfBothConnectionsOnceWhenItAsksAgainMeanwhile) {
    ASSERT_TRUE(LogInToLobby());
    auto page = New<PingReportPage>();
    IHostingPage::SetCurrent(page);
    const Ref<JavascriptHandler> kept = ApplicationStateHandler::javascript;
    ApplicationStateHandler::javascript = New<JavascriptHandler>();
    ApplicationStateHandler::javascript->Init();

    NativeContextMenuController::OnGetPing();
    // The second request comes while the first is still being measured and must not lead to a
    // second report.
    NativeContextMenuController::OnGetPing();
    const bool reported = world.frameUntil([&] { return !page->pReports.empty(); }, 10000);
    world.frameUntil([] { return false; }, 200);

    // The static handler and page are put back before the first assertion, because a failing
    // ASSERT leaves the function and would pass them on to later tests.
    ApplicationStateHandler::javascript = kept;
    IHostingPage::SetCurrent(nullptr);
    NativeContextMenuController::Reset();
    ASSERT_TRUE(reported);
    ASSERT_EQ(page->pReports.size(), 1u);
    const std::string& report = page->pReports.front();
    // rfind with position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(report.rfind("--Lobby--;min: ", 0), 0u) << report;
    // Cut off before the game part, whose NaN figures are expected and would otherwise fail the
    // lobby check.
    const std::string lobbyPart = report.substr(0, report.find("--Game--;"));
    EXPECT_EQ(lobbyPart.find("NaN"), std::string::npos) << report;
    EXPECT_NE(report.find("--Game--;min: NaN, max: NaN, avg: NaN;"), std::string::npos) << report;
}

}  // namespace
}  // namespace tl
