// The moderation warning through its layout and real taps: the help buttons a sanction asks for, closed up in their
// row, and the answer of a tap outside.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PopupsFixture.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/popups/UserModerationMutedPopup.h"
#include "client/commonui/popups/UserModerationWarningPopup.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/TovrinCategorisationAction.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// These three sizes repeat the layout below: 620 is its forceWidth, 150 the width of a button and
// 16 the padding of the list. The expected row is worked out from them, so a number changed in one
// place has to change in the other.
constexpr double POPUP_WIDTH = 620;
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_GAP = 16;

// The tests look up buttons_list and its three buttons by name. The list starts at x 20, which is
// none of the centred positions the tests expect, so it has to be moved for the check to pass.
constexpr const char* WARNING_LAYOUT = R"({"name": "warning", "forceWidth": 620, "forceHeight": 400, "children": [
    {"type": "quad", "name": "content_background", "width": 620, "height": 400},
    {"type": "quad", "name": "background_top_part", "width": 620, "height": 60},
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 580, "height": 40},
    {"type": "textfield", "name": "message_text", "x": 20, "y": 80, "width": 580, "height": 200},
    {"type": "textfield", "name": "html_message_text", "x": 20, "y": 80, "width": 580, "height": 200},
    {"type": "list", "name": "buttons_list", "x": 20, "y": 320, "padding": 16, "children": [
        {"type": "button", "name": "cancel_button", "width": 150, "height": 50},
        {"type": "button", "name": "confirm_button", "width": 150, "height": 50},
        {"type": "button", "name": "help_button", "width": 150, "height": 50}]}]})";

constexpr const char* MUTED_LAYOUT = R"({"name": "muted", "forceWidth": 400, "forceHeight": 240, "children": [
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 360, "height": 30},
    {"type": "textfield", "name": "message_text", "x": 20, "y": 60, "width": 360, "height": 60},
    {"type": "textfield", "name": "time_text", "x": 20, "y": 140, "width": 360, "height": 40}]})";

class ModerationNoticesTest : public PopupsFixture {
protected:
    // The base fixture comes first, as the documents are added to what it sets up. Both layouts
    // are in place before a test opens a popup.
    void SetUp() override {
        PopupsFixture::SetUp();
        addDocument("jsonsprite.moderation.moderation_warning_popup_json_sprite", ParseJson(WARNING_LAYOUT).value());
        addDocument("jsonsprite.moderation.moderation_user_muted_popup_json_sprite", ParseJson(MUTED_LAYOUT).value());
    }
    // The popups go while the fixture still stands. The sanction is a static, so without the reset
    // the mute of one test would still be there for the next.
    void TearDown() override {
        popups->RemoveAll();
        GameModels::pTovrinCategorisation = nullptr;
        PopupsFixture::TearDown();
    }
    // Sets only the three flags for the buttons; a test that needs an action or a duration adds
    // them to the returned model.
    Ref<TovrinCategorisationModel> sanction(bool helpline, bool rules, bool helpCenter) {
        auto state = New<TovrinCategorisationModel>();
        state->popupShowHelpline = helpline;
        state->popupShowRules = rules;
        state->popupShowHelpCenter = helpCenter;
        return state;
    }
    // Needs an open popup, as the current one is used unchecked. A name the layout lacks gives
    // false, just like a hidden component.
    bool shown(const char* name) {
        Ref<DisplayObject> component = popups->GetCurrent()->GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
};

TEST_F(ModerationNoticesTest, TheSanctionsButtonsShowClosedUpAndCentredInTheirRow) {
    struct Row {
        const char* what;
        bool helpline;
        bool rules;
        bool helpCenter;
        int32_t visible;
    };
    const Row rows[] = {
        {"rules and help centre", false, true, true, 2},
        {"helpline alone", true, false, false, 1},
        {"all three", true, true, true, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UserModerationWarningPopup::Show(sanction(row.helpline, row.rules, row.helpCenter));
        settle();
        ASSERT_TRUE(popups->GetCurrent());
        // The button names don't tell their use here: the helpline flag belongs to help_button,
        // the rules to cancel_button and the help centre to confirm_button.
        EXPECT_EQ(shown("help_button"), row.helpline);
        EXPECT_EQ(shown("cancel_button"), row.rules);
        EXPECT_EQ(shown("confirm_button"), row.helpCenter);
        Ref<DisplayObjectList> list = popups->GetCurrent()->GetComponentByName<DisplayObjectList>("buttons_list");
        ASSERT_TRUE(list);
        // Gaps lie only between visible buttons. Two give 2 * 150 + 16 = 316, so the list starts
        // at (620 - 316) / 2 = 152; three give 482 and start at 69.
        const double expected = row.visible * BUTTON_WIDTH + (row.visible - 1) * BUTTON_GAP;
        EXPECT_DOUBLE_EQ(list->width(), expected) << "the hidden buttons leave no gaps";
        EXPECT_DOUBLE_EQ(list->x(), (POPUP_WIDTH - expected) / 2);
        // The row's popup must be gone before the next opens, or GetCurrent() could still give the
        // old one.
        popups->RemoveAll();
        settle();
    }
}

TEST_F(ModerationNoticesTest, WithoutButtonsOnlyATapOutsideClosesTheWarningWithAnswerTwo) {
    std::vector<int32_t> answers;
    auto state = sanction(false, false, false);
    UserModerationWarningPopup::Show(
        state, UserModerationWarningPopup::Answered([&answers](int32_t answer) { answers.push_back(answer); }));
    settle();
    for (const char* name : {"help_button", "cancel_button", "confirm_button"}) {
        EXPECT_FALSE(shown(name)) << name;
    }
    tapAt(5, 5);
    settle();
    // Comparing the whole vector checks the value and also that the answer came exactly once.
    EXPECT_EQ(answers, std::vector<int32_t>{2});
    EXPECT_TRUE(popups->IsAvailable());
}

// The mute's countdown shows the time left within the day, the hours only when there are any, and takes a second
// off after each whole second of frames.
TEST_F(ModerationNoticesTest, TheMuteCountsDownBySecondsWithinTheDay) {
    const struct {
        int32_t minutes;
        const char* first;
        const char* afterASecond;
    } cases[] = {
        {1, "01:00", "00:59"},
        {62, "01:02:00", "01:01:59"},
        {25 * 60, "01:00:00", "59:59"},  // a day and an hour: the day is left out, then the hours
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        auto state = New<TovrinCategorisationModel>();
        state->action = TovrinCategorisationAction::MUTE_FOR_MINUTES;
        state->durationInMinutes = row.minutes;
        // Set before Show(), which is handed no sanction.
        GameModels::pTovrinCategorisation = state;
        UserModerationMutedPopup::Show();
        // Just two frames, so that the first text is read before a whole second has been counted
        // off.
        settle(2);
        ASSERT_TRUE(As<UserModerationMutedPopup>(popups->GetCurrent()));
        const Ref<TextField> time = popups->GetCurrent()->GetComponentByName<TextField>("time_text");
        EXPECT_EQ(time->text(), row.first);
        // The division is cut to whole frames and one is added, so the wait just passes a second:
        // with frames of 16 ms, 62 + 1 frames make 1008 ms. A much longer wait would take off a
        // further second and miss the expected text.
        settle(static_cast<int32_t>(1000 / FRAME_MS) + 1);
        EXPECT_EQ(time->text(), row.afterASecond);
        popups->RemoveAll();
        settle();
    }
}

// Queuing the warning marks the sanction as shown at once, so a second look before the queue reaches it finds
// nothing pending.
TEST_F(ModerationNoticesTest, AWarningWaitingInAQueueCountsAsShown) {
    // The time is a static shared with other tests, hence the return to 0 at the end.
    DeltaTime::pLastTime = 5000;
    auto state = sanction(false, true, false);
    state->action = TovrinCategorisationAction::MUTE_FOR_MINUTES;
    state->durationInMinutes = 10;
    // Shows that the sanction was pending beforehand, so the change seen below comes from queuing
    // it.
    ASSERT_TRUE(state->HasPendingPrompt());
    auto queue = New<PopupQueueHandler>();
    UserModerationWarningPopup::AddToPopupQueue(state, queue);
    EXPECT_FALSE(state->HasPendingPrompt());
    EXPECT_TRUE(popups->IsAvailable()) << "nothing shows before the queue runs";
    queue->Dispose();
    DeltaTime::pLastTime = 0;
}

}  // namespace
}  // namespace tl::test
