// The connection notices: their texts by reason, the reconnection lock of the idle notice, one question at a time.
#include <gtest/gtest.h>

#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/popups/ReconnectionFailedPopup.h"
#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/online/controller/ConnectionController.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

class ConnectionNoticesTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        LocalizationManager::GetInstance()->Init(
            New<LocaleEntry>("en_US"), Value(std::string(R"({"KT_CONNECTION_LOST": "{0} and {0}, connection lost"})")));
        // Another lock bit stays held, so that releasing the notice's bit starts no reconnection here.
        controller()->DeactivateTemporary(ConnectionController::LOCK_NO_INTERNET);
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        ConnectionController::ResetInstance();
        LocalizationManager::GetInstance()->Reset();
    }
    static const Ref<ConnectionController>& controller() { return ConnectionController::GetInstance(); }
    std::string shownText(const char* name) {
        return popups->GetCurrent()->GetComponentByName<TextField>(name)->text();
    }
};

TEST_F(ConnectionNoticesTest, TheIdleNoticeHoldsTheReconnectionLockUntilItGoesEvenWhenEveryPopupIsRemoved) {
    ServerDisconnectionWithReasonPopup::OpenWith(6);
    settle();
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(popups->GetCurrent()->pLayer, PopupManager::CRITICAL_LAYER);
    EXPECT_EQ(shownText("title_text"), "KT_AFK_TITLE");
    EXPECT_EQ(controller()->lockState(),
              ConnectionController::LOCK_NO_INTERNET | ServerDisconnectionWithReasonPopup::RECONNECTION_LOCK);
    popups->RemoveAll();
    settle();
    EXPECT_EQ(controller()->lockState(), ConnectionController::LOCK_NO_INTERNET);

    ServerDisconnectionWithReasonPopup::OpenWith(6);
    settle();
    tapOn("ok_button");
    settle();
    EXPECT_EQ(controller()->lockState(), ConnectionController::LOCK_NO_INTERNET);
    EXPECT_TRUE(popups->IsAvailable());
}

TEST_F(ConnectionNoticesTest, OtherReasonsTakeNoLockAndNameTheReasonInTheirTexts) {
    struct Case {
        int32_t reason;
        const char* message;
        const char* title;
    };
    const std::vector<Case> cases = {
        {4, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE"},
        {9, "KT_CHEAT_WARNING", " and {0}, connection lost"},
        {7, "QT_SHOPERROR_BODY", " and {0}, connection lost"},
        {0, "QT_SHOPERROR_BODY", " and {0}, connection lost"},
    };
    for (const Case& c : cases) {
        ServerDisconnectionWithReasonPopup::OpenWith(c.reason);
        settle();
        ASSERT_TRUE(popups->GetCurrent());
        EXPECT_EQ(shownText("message_text"), c.message) << c.reason;
        EXPECT_EQ(shownText("title_text"), c.title) << c.reason;
        EXPECT_EQ(controller()->lockState(), ConnectionController::LOCK_NO_INTERNET);
        popups->RemoveAll();
        settle();
    }
}

TEST_F(ConnectionNoticesTest, OnlyOneReconnectionQuestionIsOpenAndOnlyItsCallbackRuns) {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    ReconnectionFailedPopup::OpenServerDown([&](int32_t answer) { first.push_back(answer); });
    settle();
    ReconnectionFailedPopup::OpenUnderMaintenance([&](int32_t answer) { second.push_back(answer); });
    settle();
    EXPECT_EQ(popups->activePopups().size(), 1u);
    tapOn("confirm_button");
    settle();
    EXPECT_EQ(first, (std::vector<int32_t>{SimpleYesNoPopup::RESPONSE_YES}));
    EXPECT_TRUE(second.empty());

    ReconnectionFailedPopup::OpenUnderMaintenance([&](int32_t answer) { second.push_back(answer); });
    settle();
    EXPECT_EQ(shownText("message_text"), "KT_SERVERS_UP_TEXT");
    ReconnectionFailedPopup::RemoveOpen();
    settle();
    EXPECT_TRUE(popups->IsAvailable());
}

}  // namespace
}  // namespace tl::test
