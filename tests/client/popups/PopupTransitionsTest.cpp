// The popup transitions' placement by dock, their curves and the timing of their notices, and the blocker's fades.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PopupsFixture.h"
#include "client/commonui/GameBlocker.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/popups/IPopupTransitionListener.h"
#include "client/managers/popups/transitions/FadePopupTransition.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/popups/transitions/ScaleFromCenterPopupTransition.h"
#include "client/managers/popups/transitions/SlideFromBottomPopupTransition.h"
#include "client/managers/popups/transitions/special/BrowserPopupTransition.h"
#include "plovettecustom/display/Quad.h"

namespace tl::test {
namespace {

/// A popup of 300 x 200 whose face begins 20 px left of and 10 px above its origin.
class TransitionTestPopup final : public BasePopup {
public:
    // The offset makes the popup's origin and the corner of what is seen differ, so a placement
    // that forgets the offset misses the expected x by 20 and y by 10.
    TransitionTestPopup() {
        Ref<Quad> face = New<Quad>(300, 200);
        face->setX(-20);
        face->setY(-10);
        addChild(face);
    }
    std::string popupName() const override { return "TransitionTestPopup"; }
};

/// Writes each notice with the time it came at.
class TransitionRecorder final : public IPopupTransitionListener {
public:
    // A notice reads as its name, "@" and the time, such as "entered@260". The tests below cut
    // these strings by length: "entered@" has 8 characters and "exited@" has 7.
    void onTransitionEntered(const Ref<BasePopup>&) override { notices.push_back("entered@" + now()); }
    void onTransitionExit(const Ref<BasePopup>&) override { notices.push_back("exit@" + now()); }
    void onTransitionExited(const Ref<BasePopup>&) override { notices.push_back("exited@" + now()); }
    std::string now() const { return std::to_string(static_cast<int>(*clock)); }

    // Points at the fixture's `time`, so a notice is stamped with the step that is running when it
    // comes. It must be set before the first notice, because now() reads through it unchecked.
    const double* clock = nullptr;
    std::vector<std::string> notices;
};

// Drives transitions by hand: `time` is the only clock they see, and it moves only in run() or
// when a test sets it.
class PopupTransitionsTest : public PopupsFixture {
protected:
    template <class T>
    Ref<T> start(int32_t dock = PopupManager::DOCK_CENTER) {
        popup = New<TransitionTestPopup>();
        root->addChild(popup);
        Ref<T> transition = New<T>();
        // The dock is set ahead of Init and Enter, and the listener ahead of Enter: a transition
        // without animation places the popup and announces its entry inside Enter, so later
        // settings would miss both.
        transition->pDock = dock;
        transition->Init(popup);
        recorder = New<TransitionRecorder>();
        recorder->clock = &time;
        transition->listener = recorder;
        transition->Enter(time);
        return transition;
    }
    /// Updates the transition every 10 ms until `until` ms have passed since now.
    void run(BasePopupTransition& transition, double until) {
        const double end = time + until;
        while (time < end) {
            // The clock moves before the update, so the first update after Enter is already 10 ms
            // in, and run(120) makes twelve updates. A length that is no multiple of 10 runs on to
            // the next step.
            time += 10;
            transition.Update(time, 10);
        }
    }
    void TearDown() override {
        // Null when a test never called start(), as in the blocker's test.
        if (popup) {
            popup->removeFromParent();
        }
        PopupsFixture::TearDown();
    }

    double time = 0;
    Ref<TransitionTestPopup> popup;
    Ref<TransitionRecorder> recorder;
};

TEST_F(PopupTransitionsTest, DocksPlaceTheVisibleRectangleAndSubtractItsOffset) {
    // x and y are where the popup's origin must land. In the centre, the face's left edge goes to
    // (1024 - 300) / 2 = 362; as the face begins at -20, the origin lies at 362 + 20 = 382.
    struct Case {
        int32_t dock;
        double x;
        double y;
    };
    // Stage 1024 x 768 without an activity bar; the face is 300 x 200 and begins at (-20, -10).
    const std::vector<Case> cases = {
        {PopupManager::DOCK_CENTER, 362 + 20, 284 + 10},
        {PopupManager::DOCK_RIGHT, 718 + 20, 284 + 10},
        {PopupManager::DOCK_LEFT, 5 + 20, 284 + 10},
        {PopupManager::DOCK_BOTTOM, 362 + 20, 568 + 10},
    };
    for (const Case& c : cases) {
        start<NonePopupTransition>(c.dock);
        EXPECT_EQ(popup->x(), c.x) << c.dock;
        EXPECT_EQ(popup->y(), c.y) << c.dock;
        EXPECT_TRUE(popup->visible());
    }
}

// A forced size is the placed rectangle, from the popup's origin, whatever the popup's face measures; a forced size
// that is not set counts as -1.
TEST_F(PopupTransitionsTest, AForcedSizeIsPlacedFromTheOriginInsteadOfTheMeasuredFace) {
    // Here the face's offset is not added: 400 x 300 gives (1024 - 400) / 2 = 312 and (768 - 300)
    // / 2 = 234. With the height unset, (768 + 1) / 2 = 384.5 is expected as the whole number 384.
    struct Case {
        double forceWidth;
        double forceHeight;
        double x;
        double y;
    };
    for (const Case& c : {Case{400, 300, 312, 234}, Case{400, -1, 312, 384}}) {
        // Built without start(), which would already have entered the popup before the forced
        // sizes could be set.
        popup = New<TransitionTestPopup>();
        root->addChild(popup);
        popup->setForceWidth(c.forceWidth);
        popup->setForceHeight(c.forceHeight);
        auto transition = New<NonePopupTransition>();
        transition->Init(popup);
        transition->Enter(time);
        EXPECT_EQ(popup->x(), c.x) << c.forceWidth << " x " << c.forceHeight;
        EXPECT_EQ(popup->y(), c.y) << c.forceWidth << " x " << c.forceHeight;
        transition->Dispose();
        popup->removeFromParent();
    }
}

TEST_F(PopupTransitionsTest, WithoutAnimationBothNoticesComeInsideTheCalls) {
    Ref<NonePopupTransition> transition = start<NonePopupTransition>();
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"entered@0"}));
    EXPECT_TRUE(transition->pIdle);
    transition->Exit(time);
    // Without animation "exited" comes ahead of "exit"; the animated transitions announce them the
    // other way round, as the scale test shows.
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"entered@0", "exited@0", "exit@0"}));
    EXPECT_FALSE(popup->visible());
}

TEST_F(PopupTransitionsTest, TheScaleTransitionEndsExactlyAtFullSizeAndAnnouncesOnTheNextUpdate) {
    Ref<ScaleFromCenterPopupTransition> transition = start<ScaleFromCenterPopupTransition>();
    EXPECT_EQ(popup->alpha(), 0);
    run(*transition, 120);
    EXPECT_GT(popup->scaleX(), 1);  // the curve overshoots on the way
    run(*transition, 130);
    EXPECT_EQ(popup->scaleX(), 1);
    EXPECT_EQ(popup->alpha(), 1);
    // The final look is reached at 250 ms, but the notice waits for the following update, at 260.
    EXPECT_TRUE(recorder->notices.empty());
    run(*transition, 10);
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"entered@260"}));
    // It grows about the centre of its face at its final place.
    EXPECT_EQ(popup->pivotX(), 150);
    // At full scale the 150 added to x cancels the pivot's 150, which leaves the origin at 382,
    // the same centred place as without animation.
    EXPECT_EQ(popup->x(), 382 + 150);

    transition->Exit(time);
    run(*transition, 260);
    EXPECT_EQ(popup->scaleX(), 0.5);
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_EQ(recorder->notices, (std::vector<std::string>{"entered@260", "exit@260", "exited@520"}));
}

TEST_F(PopupTransitionsTest, AClosingDuringTheEntryStartsTheExitFromTheCurrentLook) {
    Ref<FadePopupTransition> fade = start<FadePopupTransition>();
    run(*fade, 200);
    const double halfway = popup->alpha();
    ASSERT_GT(halfway, 0);
    ASSERT_LT(halfway, 1);
    fade->Exit(time);
    // One update is enough to tell the cases apart: the alpha must fall at once, without jumping
    // to 0 and without the entry carrying on upwards.
    run(*fade, 10);
    EXPECT_LT(popup->alpha(), halfway);
    EXPECT_GT(popup->alpha(), 0);
}

TEST_F(PopupTransitionsTest, TheFadeWaitsBeforeEnteringAndAfterLeaving) {
    Ref<FadePopupTransition> fade = start<FadePopupTransition>();
    run(*fade, 100);
    EXPECT_EQ(popup->alpha(), 0);
    run(*fade, 400);
    ASSERT_EQ(recorder->notices.size(), 1u);
    const int entered = std::stoi(recorder->notices[0].substr(8));
    EXPECT_GE(entered, 350);
    fade->Exit(time);
    const double exitAt = time;
    run(*fade, 500);
    ASSERT_EQ(recorder->notices.size(), 3u);
    // The notices are now "entered", "exit" and "exited", so index 2 is the end of the exit. It
    // began at 500, so "exited" may not come before 850.
    EXPECT_GE(std::stoi(recorder->notices[2].substr(7)), exitAt + 350);
    EXPECT_TRUE(popup->visible());
}

TEST_F(PopupTransitionsTest, TheSlideComesUpFromBelowTheStageAndLeavesDownwards) {
    Ref<SlideFromBottomPopupTransition> slide = start<SlideFromBottomPopupTransition>();
    // The start is 1152 - 100 = 1052. The exit does not return there: it ends with y at the
    // stage's height, 768.
    EXPECT_EQ(popup->y(), static_cast<int>(768 * 1.5 - 200 * 0.5));
    run(*slide, 2000);
    EXPECT_EQ(popup->y(), 294);
    EXPECT_EQ(recorder->notices.size(), 1u);
    slide->Exit(time);
    run(*slide, 2000);
    EXPECT_EQ(popup->y(), 768);
    EXPECT_EQ(recorder->notices.back().substr(0, 7), "exited@");
}

// The frame clock is a sum of frames: for some starting times the time since the start, taken back out of the start
// plus the duration, falls a hair short of the duration. Whatever the clock read when it began, a transition ends.
TEST_F(PopupTransitionsTest, EveryTransitionEndsWhateverTheClockReadWhenItBegan) {
    struct Kind {
        const char* name;
        // Wraps start() so that transitions of different types fit one table; each call makes a
        // new popup, transition and recorder.
        std::function<Ref<BasePopupTransition>()> start;
    };
    const std::vector<Kind> kinds = {
        {"fade",
         [this] {
             return Ref<BasePopupTransition>(start<FadePopupTransition>());
         }},
        {"slide",
         [this] {
             return Ref<BasePopupTransition>(start<SlideFromBottomPopupTransition>());
         }},
        {"scale",
         [this] {
             return Ref<BasePopupTransition>(start<ScaleFromCenterPopupTransition>());
         }},
        {"browser",
         [this] {
             return Ref<BasePopupTransition>(start<BrowserPopupTransition>());
         }},
    };
    constexpr int32_t STARTING_FRAMES = 1000;
    // A sixtieth of a second has no exact value in a double, so the starting times, from 0 to
    // about 16650 ms, carry the rounding that whole milliseconds would hide.
    constexpr double FRAME_MS = 1000.0 / 60.0;
    for (const Kind& kind : kinds) {
        for (int32_t frame = 0; frame < STARTING_FRAMES; ++frame) {
            SCOPED_TRACE(std::string(kind.name) + " from frame " + std::to_string(frame));
            // Set before kind.start(), which hands this time to Enter.
            time = frame * FRAME_MS;
            const Ref<BasePopupTransition> transition = kind.start();
            run(*transition, 2500);
            ASSERT_TRUE(transition->pIdle) << "it never came in";
            transition->Exit(time);
            run(*transition, 2500);
            ASSERT_TRUE(transition->pIdle) << "it never left";
            // pIdle was already true after the entry, so it alone would not prove that the exit
            // ran; the last notice does.
            EXPECT_EQ(recorder->notices.back().substr(0, 7), "exited@");
            // Each pass adds a new popup to the root, and TearDown removes only the last one.
            popup->removeFromParent();
        }
    }
}

TEST_F(PopupTransitionsTest, TheBlockerFadesRestartsFromItsAlphaAndKeepsItsFirstSize) {
    Ref<GameBlocker> blocker = New<GameBlocker>();
    root->addChild(blocker);
    blocker->Show();
    EXPECT_EQ(blocker->state(), GameBlocker::STATE_IN);
    EXPECT_FALSE(KorvaneHolderGestureController::GetInstance()->enabled());
    // An immediate Show during the fade-in does not cut it short: the state stays STATE_IN, and 20
    // steps later the alpha is still below SHOWN_ALPHA.
    blocker->Show(true);
    EXPECT_EQ(blocker->state(), GameBlocker::STATE_IN);
    for (int index = 0; index < 20; ++index) {
        step();
    }
    const double partly = blocker->alpha();
    ASSERT_GT(partly, 0);
    ASSERT_LT(partly, GameBlocker::SHOWN_ALPHA);
    blocker->Hide();
    step();
    step();
    EXPECT_LT(blocker->alpha(), partly);
    // Gestures come back while the blocker is still fading out, not only once it is hidden.
    EXPECT_TRUE(KorvaneHolderGestureController::GetInstance()->enabled());
    settle(40);
    EXPECT_EQ(blocker->state(), GameBlocker::STATE_HIDDEN);
    EXPECT_FALSE(blocker->visible());

    // The stage shrinks while the blocker is hidden, yet the next Show keeps the 1024 x 768 of the
    // first one. From the hidden state, Show(true) reaches the full alpha inside the call.
    useStage(800, 600);
    blocker->Show(true);
    EXPECT_EQ(blocker->alpha(), GameBlocker::SHOWN_ALPHA);
    EXPECT_EQ(blocker->width(), 1024);
    EXPECT_EQ(blocker->height(), 768);
    blocker->Hide(true);
    EXPECT_FALSE(blocker->visible());
    blocker->removeFromParent(true);
}

}  // namespace
}  // namespace tl::test
