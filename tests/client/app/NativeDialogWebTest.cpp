// The game's own dialogs: drawn on the overlay, answered by presses on their buttons through the stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/nativedialog/NativeDialogWebPopup.h"
#include "platform/frame/StageController.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayText.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl {
namespace {

// The real presenter is installed behind the static controller, so a test shows a dialog as the
// game does and then presses its buttons through the stage. Overlay, stage controller and dialog
// controller are all shared between tests.
class NativeDialogWebTest : public testing::Test {
protected:
    void SetUp() override {
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        mPresenter = New<NativeDialogWeb>();
        NativeDialogController::SetPresenter(mPresenter);
    }
    // Dialogs are dismissed while the stage is still bound and the presenter still installed. The
    // overlay is emptied last, so that nothing drawn here is counted by a later test.
    void TearDown() override {
        mPresenter->DismissAllDialogs();
        NativeDialogController::SetPresenter(nullptr);
        StageController::getInstance()->unbind();
        Overlay::GetInstance()->removeAll();
    }

    /// A real press at the centre of a button of a dialog, delivered by the stage.
    void PressButton(const Ref<NativeDialogWebPopup>& dialog, size_t index) {
        // Indexes follow the order in which the labels are drawn: 0 is the cancel button, then
        // come the other buttons. A failed check leaves only this helper, not the calling test.
        ASSERT_LT(index, dialog->buttonBounds().size());
        const OverlayRect& box = dialog->buttonBounds()[index];
        StageEvent press;
        press.type = StageEventType::MOUSE_DOWN;
        // Half the size is added to the top left corner: a box at x 100 with width 80 is pressed
        // at 140.
        press.stageX = box.x + box.width / 2;
        press.stageY = box.y + box.height / 2;
        mStage->dispatchEvent(press);
    }

    // Compares identity, not names, because the alert and the hardware prompt can be on the
    // overlay together.
    static bool OnOverlay(const Ref<NativeDialogWebPopup>& dialog) {
        for (const Ref<OverlayItem>& item : Overlay::GetInstance()->items()) {
            if (item == Ref<OverlayItem>(dialog->group())) {
                return true;
            }
        }
        return false;
    }

    /// The texts that the dialog draws, in order: title, message, then the button labels.
    static std::vector<std::string> Texts(const Ref<NativeDialogWebPopup>& dialog) {
        std::vector<std::string> texts;
        for (const Ref<OverlayItem>& child : dialog->group()->children()) {
            // The group also holds children that are not texts; the cast gives an empty Ref for
            // those and they are skipped.
            if (Ref<OverlayText> text = As<OverlayText>(child)) {
                texts.push_back(text->text());
            }
        }
        return texts;
    }

    Ref<Stage> mStage = New<Stage>(1024, 768);
    Ref<NativeDialogWeb> mPresenter;
};

TEST_F(NativeDialogWebTest, TheCancelButtonAndTheOtherButtonsAnswerAsTheControllerMeansAndCloseTheDialog) {
    struct Case {
        size_t button;
        int32_t answer;
    };
    for (const Case& pressed :
         {Case{0, NativeDialogController::RESPONSE_NEGATIVE}, Case{1, NativeDialogController::RESPONSE_POSITIVE},
          Case{2, NativeDialogController::RESPONSE_POSITIVE}}) {
        std::vector<int32_t> answers;
        // "Retry" is the cancel label and so button 0, which answers negative. "Later" and "Help"
        // are buttons 1 and 2, and both answer positive: the controller's answer does not tell
        // them apart.
        NativeDialogController::ShowAlert("Oops", "It broke", "Retry", {"Later", "Help"},
                                          [&answers](int32_t answer) { answers.push_back(answer); });
        const Ref<NativeDialogWebPopup>& dialog = mPresenter->alertDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->group()->name(), "native_dialog");
        EXPECT_TRUE(OnOverlay(dialog));
        EXPECT_EQ(Texts(dialog), (std::vector<std::string>{"Oops", "It broke", "Retry", "Later", "Help"}));
        PressButton(dialog, pressed.button);
        // Comparing the whole list checks the value and also that the press answered just once.
        EXPECT_EQ(answers, std::vector<int32_t>{pressed.answer}) << pressed.button;
        EXPECT_FALSE(dialog->shown());
        EXPECT_FALSE(OnOverlay(dialog));
        // A hidden dialog no longer listens: a later press at the same place answers nothing.
        PressButton(dialog, pressed.button);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(NativeDialogWebTest, ASecondAlertReplacesTheTextsOfTheFirstInOneDialogAndTheCloseAnswersBoth) {
    int32_t firstAnswers = 0;
    int32_t secondAnswers = 0;
    // An empty cancel text does not give an empty button: the label falls back to "Close", as the
    // texts below show.
    NativeDialogController::ShowAlert("First", "one", "", {}, [&firstAnswers](int32_t) { ++firstAnswers; });
    // A Ref of its own, so that the comparison after the second alert shows that the same dialog
    // object is used again.
    const Ref<NativeDialogWebPopup> dialog = mPresenter->alertDialog();
    NativeDialogController::ShowAlert("Second", "two", "", {}, [&secondAnswers](int32_t) { ++secondAnswers; });
    EXPECT_EQ(mPresenter->alertDialog(), dialog);
    EXPECT_EQ(Texts(dialog), (std::vector<std::string>{"Second", "two", "Close"}));
    int32_t dialogsOnOverlay = 0;
    for (const Ref<OverlayItem>& item : Overlay::GetInstance()->items()) {
        // Counted by name, so a second alert dialog left on the overlay would show up as 2 even if
        // the presenter had lost track of it.
        dialogsOnOverlay += item->name() == "native_dialog" ? 1 : 0;
    }
    EXPECT_EQ(dialogsOnOverlay, 1);
    PressButton(dialog, NativeDialogWebPopup::CANCEL_BUTTON);
    // A single press brings both counters to 1. The first alert's callback is not dropped when its
    // texts are replaced; it waits for the shared dialog to close.
    EXPECT_EQ(firstAnswers, 1) << "the first alert was closed with the second";
    EXPECT_EQ(secondAnswers, 1);
}

TEST_F(NativeDialogWebTest, AnAnswerThatShowsTheNextAlertLeavesThatAlertOnScreen) {
    int32_t retries = 0;
    // The function refers to itself by reference to show the next alert from inside its own
    // answer. The variable must therefore live until the last press has been delivered.
    std::function<void(int32_t)> retry = [&](int32_t) {
        ++retries;
        NativeDialogController::ShowAlert("Still down", "again", "Retry", {}, retry);
    };
    NativeDialogController::ShowAlert("Down", "no network", "Retry", {}, retry);
    PressButton(mPresenter->alertDialog(), NativeDialogWebPopup::CANCEL_BUTTON);
    EXPECT_EQ(retries, 1);
    // The answer shows the new alert in the dialog that is just closing. If the dialog hid itself
    // after calling the answer, the new alert would disappear with the old one.
    EXPECT_TRUE(mPresenter->alertDialog()->shown());
    EXPECT_TRUE(OnOverlay(mPresenter->alertDialog()));
    EXPECT_EQ(Texts(mPresenter->alertDialog()).front(), "Still down");
}

TEST_F(NativeDialogWebTest, TheHardwarePromptIsItsOwnDialogBesideTheAlertAndDismissingHidesBoth) {
    mPresenter->DismissAllDialogs();  // nothing shown yet: nothing to do
    // The dialog object does not exist until the first alert is shown, so a caller has to expect
    // an empty Ref here.
    EXPECT_FALSE(mPresenter->alertDialog());
    NativeDialogController::ShowAlert("Alert", "a", "OK", {});
    NativeDialogController::ShowHardwareAccelerationPrompt("Prompt", "p", "OK", {});
    const Ref<NativeDialogWebPopup> alert = mPresenter->alertDialog();
    const Ref<NativeDialogWebPopup> prompt = mPresenter->hardwareAccelerationDialog();
    ASSERT_TRUE(prompt);
    // Two separate dialogs, so showing the prompt neither replaces the texts of the alert nor
    // answers it.
    EXPECT_NE(alert, prompt);
    EXPECT_EQ(prompt->group()->name(), "hardware_acceleration_dialog");
    EXPECT_TRUE(OnOverlay(alert));
    EXPECT_TRUE(OnOverlay(prompt));
    mPresenter->DismissAllDialogs();
    EXPECT_FALSE(OnOverlay(alert));
    EXPECT_FALSE(OnOverlay(prompt));
    EXPECT_FALSE(mPresenter->ShowProgressBar());
}

TEST_F(NativeDialogWebTest, APressBesideTheButtonsLeavesTheDialogWaiting) {
    int32_t answers = 0;
    NativeDialogController::ShowAlert("Wait", "here", "OK", {}, [&answers](int32_t) { ++answers; });
    StageEvent press;
    press.type = StageEventType::MOUSE_DOWN;
    // A point in the top left corner of the 1024 by 768 stage, away from the alert's only button.
    // Such a press must neither answer the alert nor close it.
    press.stageX = 5;
    press.stageY = 5;
    mStage->dispatchEvent(press);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(mPresenter->alertDialog()->shown());
}

TEST_F(NativeDialogWebTest, WhileAnAlertShowsNothingBeneathItTakesATapAndOnceAnsweredEverythingDoesAgain) {
    const Ref<PlovetteRoot> root = New<PlovetteRoot>();
    // The root has to be registered before the alert is shown, since the blocking of taps acts on
    // it. No scene is needed for this.
    GlobalData::GetInstance()->Setup(nullptr, root);
    // A button of the HUD, under the spot where the alert's own button will lie.
    const Ref<ResizableQuad> hudButton = New<ResizableQuad>();
    // The button fills the whole stage, so the spot hits it whenever nothing lies above it.
    hudButton->setWidth(1024);
    hudButton->setHeight(768);
    root->pIngameUILayer->addChild(hudButton);
    const Ref<KorvaneHolderGestureController>& view = KorvaneHolderGestureController::GetInstance();
    view->setEnabled(true);
    const Point spot{512, 700};
    // Confirms the starting point; without it the later checks that the button is not hit could
    // pass for the wrong reason.
    ASSERT_EQ(root->hitTest(spot, true), Ref<DisplayObject>(hudButton));

    NativeDialogController::ShowAlert("CONNECTION PROBLEM", "Connection error.", "OK", {});
    // Something is hit, but not the button: a layer above the interface takes the tap. The gesture
    // controller is switched off separately, because it does not depend on this hit test.
    const Ref<DisplayObject> hit = root->hitTest(spot, true);
    EXPECT_TRUE(hit);
    EXPECT_NE(hit, Ref<DisplayObject>(hudButton));
    EXPECT_FALSE(view->enabled());

    // The press on the alert's button answers it; its release still lands on nothing beneath.
    PressButton(mPresenter->alertDialog(), NativeDialogWebPopup::CANCEL_BUTTON);
    EXPECT_FALSE(mPresenter->alertDialog()->shown());
    // Blocking outlasts the dialog until the mouse button is released. If it ended with the press,
    // the release of that same press would reach the button beneath.
    EXPECT_NE(root->hitTest(spot, true), Ref<DisplayObject>(hudButton));
    EXPECT_FALSE(view->enabled());
    StageEvent release;
    release.type = StageEventType::MOUSE_UP;
    release.stageX = spot.x;
    release.stageY = spot.y;
    mStage->dispatchEvent(release);
    EXPECT_EQ(root->hitTest(spot, true), Ref<DisplayObject>(hudButton));
    EXPECT_TRUE(view->enabled());

    // Dismissed from the code, with no press on it, it gives the taps back at once.
    NativeDialogController::ShowAlert("CONNECTION PROBLEM", "Connection error.", "OK", {});
    // No press is pending here, so there is no release to wait for and the blocking must end
    // immediately.
    mPresenter->DismissAllDialogs();
    EXPECT_EQ(root->hitTest(spot, true), Ref<DisplayObject>(hudButton));
    EXPECT_TRUE(view->enabled());
    // GlobalData would otherwise keep this test's root for the tests that follow.
    GlobalData::GetInstance()->Clear();
}

}  // namespace
}  // namespace tl
