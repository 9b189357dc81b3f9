/*
 * Checks the log of user actions and the crash and error reports that carry it. Lines enter the
 * log directly through AppendRaw or through dispatched game actions, and ClientLogData then copies
 * the log into its reports. The log is static, so it must be started before a test, and stopping
 * it changes both what it returns and what the reports contain.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/app/UserActionsHistory.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

// Start also begins a fresh log, so it runs after each test too: a test that stops the log leaves
// it running again for the next.
class UserActionsHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { UserActionsHistory::Start(); }
    void TearDown() override { UserActionsHistory::Start(); }
};

TEST_F(UserActionsHistoryTest, FullLogHoldsOneLineFewerThanTheMaximum) {
    for (int index = 1; index < UserActionsHistory::DEFAULT_MAX_LINES; ++index) {
        UserActionsHistory::AppendRaw("line " + std::to_string(index));
    }
    const std::string& text = UserActionsHistory::GetData();
    EXPECT_EQ(text.rfind("line 1\n", 0), 0u) << "GAME STARTED went like any other line";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), UserActionsHistory::DEFAULT_MAX_LINES - 1);
    // An empty line leaves the count as it was.
    UserActionsHistory::AppendRaw("");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), UserActionsHistory::DEFAULT_MAX_LINES - 1);
}

TEST_F(UserActionsHistoryTest, FlaggedActionsAreWrittenWithTheirNameAndStopFreezesTheLog) {
    GameAction::SCENE_ENTERED->Dispatch();
    const std::string& text = UserActionsHistory::GetData();
    EXPECT_NE(text.find("::SCENE_ENTERED\n"), std::string::npos) << text;
    UserActionsHistory::Stop();
    UserActionsHistory::AppendRaw("Application Activated");
    GameAction::SCENE_ENTERED->Dispatch();
    // Once stopped, the log gives this placeholder instead of its earlier lines.
    EXPECT_EQ(UserActionsHistory::GetData(), "N/A");
}

class TrackedPopup final : public BasePopup {
public:
    std::string popupName() const override { return "TrackedPopup"; }
};

TEST_F(UserActionsHistoryTest, APopupsLineNamesThePopupAsItIsTracked) {
    Ref<TrackedPopup> popup = New<TrackedPopup>();
    // Differs from popupName() so that the test shows which of the two reaches the log.
    popup->name = "popup_root";
    GameAction::POPUP_OPENED->DispatchWithParams(Value(popup));
    EXPECT_NE(UserActionsHistory::GetData().find("::POPUP_OPENED::TrackedPopup\n"), std::string::npos)
        << UserActionsHistory::GetData();
}

// With no error given, the report holds "-1" and "N/A" in its place, and a first scene has no
// previous one.
TEST_F(UserActionsHistoryTest, ReportsCarryTheSceneContextTheErrorAndTheLog) {
    const Value crash = ClientLogData::SendCrash();
    EXPECT_EQ(crash["logversion"].asText(), "1.0.0");
    EXPECT_EQ(crash["level"].asText(), "FATAL");
    EXPECT_EQ(crash["event"]["message"].asText(), "");
    EXPECT_EQ(crash["event"]["context"]["game"]["scene"].asText(), "Preloader");
    EXPECT_FALSE(crash["event"]["context"]["game"].has("prevscene"));
    EXPECT_EQ(crash["error"]["type"].asText(), "-1");
    EXPECT_EQ(crash["error"]["method"].asText(), "N/A");
    EXPECT_EQ(crash["crashLog"]["history"].asText(), "GAME STARTED\n");
    UserActionsHistory::Stop();
    // A stopped log is left out of the report altogether, not sent as "N/A".
    EXPECT_FALSE(ClientLogData::SendInfo("hello").has("crashLog"));
}

TEST_F(UserActionsHistoryTest, StackTracesKeepWholeLinesBelow2000Characters) {
    std::string stack;
    for (int line = 0; line < 60; ++line) {
        stack += std::string(40, static_cast<char>('a' + line % 26)) + "\n";
    }
    const Value report = ClientLogData::SendNativeCrash("crashed", stack);
    // A line is 41 characters with its break. 48 lines make 1968, while a 49th would make 2009 and
    // pass 2000, so it is dropped whole.
    EXPECT_EQ(report["error"]["stackTrace"].asText().size(), 48u * 41u);
    EXPECT_EQ(report["event"]["message"].asText(), "crashed");

    // Without a line that names a place there is no method, and the missing line break is added.
    const Value oneLine = ClientLogData::SendNativeCrash("x", "Error: boom");
    EXPECT_EQ(oneLine["error"]["method"].asText(), "N/A");
    EXPECT_EQ(oneLine["error"]["stackTrace"].asText(), "Error: boom\n");

    const Value located = ClientLogData::LogExternally(
        "login failed", ClientLogError{1009, "TypeError: null\n\tat tessaloom::Lobby/enter()[Lobby.as:12]\n"});
    // The method is the text between "at " and the bracket of the first located line.
    EXPECT_EQ(located["error"]["method"].asText(), "tessaloom::Lobby/enter()");
    EXPECT_EQ(located["error"]["type"].asText(), "1009");
    EXPECT_EQ(located["level"].asText(), "ERROR");
}

}  // namespace
}  // namespace tl
