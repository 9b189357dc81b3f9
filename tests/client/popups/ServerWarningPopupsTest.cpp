// The server's warnings of a restart, of maintenance and of a new version: each its own notice, which only informs.
#include <gtest/gtest.h>

#include <string>

#include "PopupsFixture.h"
#include "client/commonui/popups/ServerWarningPopups.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "plovettecustom/text/TextField.h"
#include "protocol/WireValue.h"

namespace tl::test {
namespace {

// Plays the server's part by applying warning messages directly, then reads the popup that
// results. Push puts a messageId into a wire object, hands it to the receiving action and lets 40
// frames pass, so a notice has finished coming in before a check reads it. The checks look only at
// the current popup, so each notice is closed and given frames to leave before the next one is
// pushed.
class ServerWarningPopupsTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // Only the restart warning has texts in this locale, so the test compares texts for that
        // one and only popup names for the other two.
        LocalizationManager::GetInstance()->Init(
            New<LocaleEntry>("en_US"), Value(std::string(R"({"KT_SERVER_RESTART_WARNING_TITLE": "Restart soon",
                                  "KT_SERVER_RESTART_WARNING_TEXT": "In five minutes"})")));
    }
    void TearDown() override {
        popups->RemoveAll();
        settle();
        PopupsFixture::TearDown();
        // The localization manager is shared by the whole process, so its texts would otherwise
        // reach the tests that run later.
        LocalizationManager::GetInstance()->Reset();
    }
    void Push(const std::string& messageId) {
        WireObject params;
        params.putText("messageId", messageId);
        New<ServerToClientActionReceive>(SFSCommand::SERVER_TO_CLIENT_ACTION)->Apply("sca", params);
        settle();
    }
    std::string shownText(const char* name) {
        // Needs a current popup with a text field of this name, so the test asserts the popup
        // first.
        return popups->GetCurrent()->GetComponentByName<TextField>(name)->text();
    }
};

TEST_F(ServerWarningPopupsTest, EachWarningOpensItsOwnNoticeWithItsOwnTexts) {
    Push(ServerToClientActionReceive::MESSAGE_ID_5_MINUTES_WARNING);
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(popups->GetCurrent()->popupName(), "ServerRestart5MinutesWarningPopup");
    EXPECT_EQ(popups->GetCurrent()->pLayer, PopupManager::TOP_LAYER);
    EXPECT_EQ(shownText("title_text"), "Restart soon");
    EXPECT_EQ(shownText("message_text"), "In five minutes");
    tapOn("ok_button");
    settle();
    EXPECT_TRUE(popups->IsAvailable()) << "it only informs";

    Push(ServerToClientActionReceive::MESSAGE_ID_UNDER_MAINTENANCE_KICK_OUT);
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(popups->GetCurrent()->popupName(), "ServerUnderMaintenanceWarningPopup");
    popups->RemoveAll();
    settle();
    Push(ServerToClientActionReceive::MESSAGE_ID_GAME_UPDATED);
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(popups->GetCurrent()->popupName(), "ServerGameUpdatedWarningPopup");
    popups->RemoveAll();
    settle();

    Push("SOMETHING_ELSE");
    EXPECT_TRUE(popups->IsAvailable()) << "an unknown warning shows nothing";
}

}  // namespace
}  // namespace tl::test
