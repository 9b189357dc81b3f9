// The message and question popups, opened through their openers and answered by real taps.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/managers/scene/SceneManager.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Opens SimpleYesNoPopup and SimpleTextPopup with the fixture's popup manager and checks what they
// show, when they call back and what remains active afterwards. Requests take effect over the
// following frames, so settle() stands between an opening or a tap and its checks. The callbacks
// write to locals of the test by reference, which makes the number and order of the calls visible.
// textOf() and shown() look only at the current popup and need one to be open.
class InformationPopupsTest : public PopupsFixture {
protected:
    std::string textOf(const std::string& name) {
        Ref<TextField> field = popups->GetCurrent()->GetComponentByName<TextField>(name);
        return field && field->visible() ? field->text() : std::string("<hidden>");
    }
    bool shown(const std::string& name) {
        Ref<DisplayObject> component = popups->GetCurrent()->GetComponentByName<DisplayObject>(name);
        return component && component->visible();
    }
};

TEST_F(InformationPopupsTest, AQuestionIsAnsweredByTheButtonTappedOrAnOutsideTapAfterItHasLeft) {
    struct Case {
        // Null stands for a tap outside the popup.
        const char* tapped;
        int32_t answer;
    };
    for (const Case& c :
         {Case{"confirm_button", SimpleYesNoPopup::RESPONSE_YES}, Case{"cancel_button", SimpleYesNoPopup::RESPONSE_NO},
          Case{nullptr, SimpleYesNoPopup::RESPONSE_CLOSED}}) {
        std::vector<int32_t> answers;
        bool goneAtAnswer = false;
        SimpleYesNoPopup::OpenWith("Ready?", "", [&](int32_t answer) {
            answers.push_back(answer);
            // Read inside the callback, so it records whether the popup had already left when the
            // answer came.
            goneAtAnswer = popups->activePopups().empty();
        });
        settle();
        ASSERT_TRUE(popups->GetCurrent());
        if (c.tapped) {
            tapOn(c.tapped);
            // The second tap arrives while the first is already being handled and must not add a
            // second answer.
            tapOn(c.tapped);
        } else {
            tapAt(5, 700);
        }
        settle();
        EXPECT_EQ(answers, (std::vector<int32_t>{c.answer})) << (c.tapped ? c.tapped : "outside");
        EXPECT_TRUE(goneAtAnswer);
        EXPECT_TRUE(popups->IsAvailable());
    }
}

TEST_F(InformationPopupsTest, AMessageStaysThroughAnOutsideTapAndCallsBackWithoutArgumentAfterOk) {
    int32_t calls = 0;
    SimpleTextPopup::OpenWith("Saved!", "Done", [&] { ++calls; });
    settle();
    EXPECT_EQ(textOf("message_text"), "Saved!");
    EXPECT_EQ(textOf("title_text"), "Done");
    // The same kind of tap closes a question, but a message has to ignore it: the popup stays and
    // nothing is called.
    tapAt(5, 700);
    settle();
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(calls, 0);
    tapOn("ok_button");
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popups->IsAvailable());
}

TEST_F(InformationPopupsTest, TwoRequestsOfOneFrameStackAndClosingTheTopOneHandsBackTheFirst) {
    std::vector<std::string> closed;
    SimpleTextPopup::OpenWith("first", "", [&] { closed.push_back("first"); });
    // No frame passes between the two requests, so neither popup has opened when the second is
    // made.
    SimpleTextPopup::OpenWith("second", "", [&] { closed.push_back("second"); });
    settle();
    ASSERT_EQ(popups->activePopups().size(), 2u);
    EXPECT_EQ(textOf("message_text"), "second");
    tapOn("ok_button");
    settle();
    // Only the callback of the popup that closed may run; the first stays open with its own still
    // pending.
    EXPECT_EQ(closed, (std::vector<std::string>{"second"}));
    ASSERT_TRUE(popups->GetCurrent());
    EXPECT_EQ(textOf("message_text"), "first");
    // The uncovered popup must take taps again, or the player could not close it.
    EXPECT_TRUE(popups->GetCurrent()->touchable);
}

TEST_F(InformationPopupsTest, RemovingEveryPopupNeverCallsBack) {
    bool called = false;
    SimpleYesNoPopup::OpenWith("Leave?", "", [&](int32_t) { called = true; });
    settle();
    // Removal is not an answer. An outside tap reports RESPONSE_CLOSED, while this path must stay
    // silent.
    popups->RemoveAll();
    settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(popups->IsAvailable());
}

TEST_F(InformationPopupsTest, StylesColourTheTitleBarTitleAndBackgroundAndOnlyANormalStyleHidesTheMark) {
    struct Case {
        // Without a value the popupStyle key is left out of the parameters altogether.
        std::optional<int32_t> style;
        uint32_t titleBar;
        uint32_t background;
        bool mark;
        uint32_t title;
    };
    // The yellow bar of the info style takes a dark title: a white one is too faint on it.
    const std::vector<Case> cases = {
        {0, 0x47A7FA, 0x97C9F3, false, 0xFFFFFF},
        {1, 0xD4462A, 0x97C9F3, true, 0xFFFFFF},
        {2, 0xFFD33A, 0x1FABF4, true, 0x1F3552},
        {7, 0x47A7FA, 0x97C9F3, true, 0xFFFFFF},
        {std::nullopt, 0x47A7FA, 0x97C9F3, true, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        Value params = Value::MakeMap();
        params.set("message", "hello");
        params.set("title", "Hi");
        // An unknown style such as 7 and a missing one give the same result: the colours of style
        // 0, but with the mark, which style 0 alone hides.
        if (c.style) {
            params.set("popupStyle", *c.style);
        }
        // The popup is enqueued directly, because this way the test can set popupStyle in the
        // parameters itself.
        popups->EnqueuePopup(ClassOf<BasePopup>::Of<SimpleTextPopup>(), ClassOf<BasePopupTransition>(), params,
                             PopupManager::TOP_LAYER);
        settle();
        Ref<BasePopup> popup = popups->GetCurrent();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->GetComponentByName<DisplayObject>("background_top_part")->color(), c.titleBar);
        EXPECT_EQ(popup->GetComponentByName<DisplayObject>("content_background")->color(), c.background);
        EXPECT_EQ(shown("exclamation_mark"), c.mark);
        const Ref<DisplayObject> title = popup->GetComponentByName<DisplayObject>("title_text");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->color(), c.title);
        // Clears the stage for the next style, whose popup would otherwise stack on this one.
        popups->RemoveAll();
        settle();
    }
}

TEST_F(InformationPopupsTest, AnUnknownErrorCodeShowsTheGeneralErrorAsAWarning) {
    SimpleTextPopup::ShowErrorById(987654);
    settle();
    // The texts expected here are the localization keys themselves, as this class loads no strings
    // for them.
    EXPECT_EQ(textOf("message_text"), "KT_GENERAL_ERROR");
    EXPECT_EQ(textOf("title_text"), "KT_ERROR_POPUP_TITLE");
    // This is the bar colour of style 1 in the table of the test above.
    EXPECT_EQ(popups->GetCurrent()->GetComponentByName<DisplayObject>("background_top_part")->color(), 0xD4462Au);
}

TEST_F(InformationPopupsTest, AQuestionWithoutTitleOrMessageShowsNeitherTitleNorHtmlField) {
    SimpleYesNoPopup::OpenWith("", "");
    settle();
    EXPECT_EQ(textOf("title_text"), "<hidden>");
    EXPECT_FALSE(shown("html_message_text"));
    // The plain message field stays visible even when its text is empty; only the title and the
    // html field disappear.
    EXPECT_TRUE(shown("message_text"));
}

}  // namespace
}  // namespace tl::test
