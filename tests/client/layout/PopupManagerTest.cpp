// The popup stack: requests shown on the next frame, the current popup alone taking input, the blocker, closing by
// real taps through the stage's touch events, bulk removal, the queue handler and the stack order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LayoutFixture.h"
#include "base/Json.h"
#include "client/commonui/GameBlocker.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/nativedialog/NativeDialogWebPopup.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl::test {
namespace {

// The button spans x 300 to 380 and y 20 to 60, inside the 400 by 300 panel. The name closeButton
// is what the popup's click wiring and tapCloseButton() look up, so it has to change in all three
// places together.
constexpr const char* POPUP_LAYOUT = R"({"name": "popup", "children": [
    {"type": "quad", "name": "panel", "color": "0x3d8bfd", "width": 400, "height": 300},
    {"type": "button", "name": "closeButton", "x": 300, "y": 20, "width": 80, "height": 40}]})";

// One log shared by every popup class here. It outlives a test, so SetUp() empties it; otherwise
// the exact comparisons of the event lists would see entries of the test before.
std::vector<std::string>& PopupEvents() {
    static std::vector<std::string> events;
    return events;
}

/// A popup whose close button closes it; it logs its hooks.
class PlainTestPopup : public BasePopup {
public:
    // Must match the name under which SetUp() adds the layout document. The subclasses inherit it,
    // so all test popups share one layout.
    std::optional<std::string> resourceId() const override { return "test_popup_json_sprite"; }
    std::string popupName() const override { return "PlainTestPopup"; }
    // Lets a tap on the blocker close the popup. The blocker test and the connection alert test
    // depend on this.
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override {
        if (auto button = GetComponentByName<DynamicButton>("closeButton")) {
            button->triggeredSignal()->add([this](const Ref<BaseButton>&) { CloseMe(); });
        }
    }
    void Activate() override { PopupEvents().push_back(tag() + ":activate"); }
    void Deactivate() override { PopupEvents().push_back(tag() + ":deactivate"); }
    void OnExit() override { PopupEvents().push_back(tag() + ":exit"); }
    // Virtual so that the hooks above log the name of the concrete class: a closing OtherTestPopup
    // writes "other:exit". A subclass that does not override it, such as SingleTestPopup, logs as
    // "plain".
    virtual std::string tag() const { return "plain"; }
};

// Derives from PlainTestPopup on purpose: removal by the PlainTestPopup class reaches it, while a
// lookup by that exact class does not.
class OtherTestPopup final : public PlainTestPopup {
protected:
    std::string tag() const override { return "other"; }
};

/// A popup that waits for its data before it counts as loaded.
class WaitingTestPopup final : public PlainTestPopup {
public:
    // The most recently constructed instance, so a test can deliver its data later. The reference
    // is weak and does not keep the popup alive; tests lock it only while the popup is still in
    // the stack.
    static inline Weak<WaitingTestPopup> sLast;
    void OnConstructed() override {
        PlainTestPopup::OnConstructed();
        sLast = Weak<WaitingTestPopup>(this);
    }
    // The qualified call reaches the base version. An unqualified one would land in the empty
    // override below and the popup would never count as loaded.
    void DataArrived() { BasePopup::MarkAsLoaded(); }

protected:
    // Swallows the usual call that marks the popup as loaded, so it stays in the loading state
    // until DataArrived().
    void MarkAsLoaded() override {}
    std::string tag() const override { return "waiting"; }
};

// A second request for this class while one is up adds nothing to the stack.
class SingleTestPopup final : public PlainTestPopup {
public:
    bool allowOnlyOneInstance() const override { return true; }
};

/// A popup that covers the whole screen once it is fully shown.
class CoveringTestPopup final : public PlainTestPopup {
public:
    bool occludesScene() const override { return true; }

protected:
    std::string tag() const override { return "covering"; }
};

// Tests move the manager along in three steps: request() only queues, the next frame() puts queued
// popups on the stack, and settle() lets transitions and blocker fades finish. Checks about a
// half-finished state therefore use frame() or frames() in place of settle().
class PopupManagerTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        PopupEvents().clear();
        // The layout has to be in place before the first request, because every test popup is
        // built from it.
        addDocument("test_popup_json_sprite", ParseJson(POPUP_LAYOUT).value());
        popups = PopupManager::GetInstance();
        popups->Init();
    }
    template <class T>
    void request(int32_t layer = PopupManager::TOP_LAYER) {
        // Passes the default transition and an empty Value as parameters; tests that need another
        // layer or another way in call EnqueuePopup() themselves.
        popups->EnqueuePopup(ClassOf<BasePopup>::Of<T>(), ClassOf<BasePopupTransition>(), Value(), layer);
    }
    /// Frames until the stack holds no popup in transition: the default transition takes 250 ms, and the blocker
    /// fades on the shared tweens.
    void settle() {
        for (int index = 0; index < 60; ++index) {
            frame();
            // The shared tweens are stepped here by hand, one frame's length per pass. Tests that
            // call frame() directly skip this step.
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
        }
    }
    /// A tap on the middle of the current popup's close button, wherever the transition placed the popup.
    void tapCloseButton() {
        Ref<DisplayObject> button = popups->GetCurrent()->GetComponentByName<DisplayObject>("closeButton");
        // A failed assertion here returns from this helper only, not from the test that called it.
        ASSERT_TRUE(button);
        // Bounds are taken in stage coordinates because tap() works on the stage, not in the
        // popup's own space. Without scaling, the target lies 40 right of and 20 below the
        // button's corner.
        const Rectangle bounds = button->getBounds(button->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    /// A press and release of the mouse, as the window delivers a click.
    void click(double x, double y) {
        mouse(StageEventType::MOUSE_DOWN, x, y);
        // A frame passes between press and release, so the press is handled in a frame of its own,
        // as with a real click.
        frame();
        mouse(StageEventType::MOUSE_UP, x, y);
        frame();
    }
    // Sends a single event without advancing a frame, so a test can put requests, alerts or frames
    // between a press and its release.
    void mouse(std::string_view type, double x, double y) {
        StageEvent event;
        event.type = type;
        event.stageX = x;
        event.stageY = y;
        stage->dispatchEvent(event);
    }
    // Holds the popups requested for TOP_LAYER and also the blocker, which is why tests can
    // compare their child indices.
    Ref<DisplayObjectContainer> topLayer() { return root->pActivityBarPopupLayer; }

    Ref<PopupManager> popups;
};

TEST_F(PopupManagerTest, RequestsOfOneFrameStackOnTheNextAndOnlyTheNewestTakesInput) {
    request<PlainTestPopup>();
    request<OtherTestPopup>();
    EXPECT_TRUE(popups->activePopups().empty());
    // Requests still waiting for their frame already make the manager unavailable, although the
    // stack is empty.
    EXPECT_FALSE(popups->IsAvailable());
    frame();
    ASSERT_EQ(popups->activePopups().size(), 2u);
    // Both requests are shown in the same frame, in the order they were made, so the later one
    // ends up current.
    EXPECT_TRUE(As<OtherTestPopup>(popups->GetCurrent()));
    settle();
    const Ref<BasePopup> lower = popups->activePopups()[0];
    const Ref<BasePopup> upper = popups->activePopups()[1];
    EXPECT_FALSE(lower->touchable);
    EXPECT_TRUE(upper->touchable);
    // The request carried an empty Value, yet the popup sees a map.
    EXPECT_TRUE(lower->pParams.isMap());
    // The blocker lies directly below the current popup.
    EXPECT_EQ(topLayer()->getChildIndex(popups->blocker().get()) + 1, topLayer()->getChildIndex(upper.get()));
    EXPECT_TRUE(popups->blocker()->visible());
    // Covered at the second popup's arrival, and again when its own entry finds it covered.
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"plain:deactivate", "plain:deactivate"}));
}

TEST_F(PopupManagerTest, ATapOnTheCloseButtonClosesThePopupAndTheOneBelowBecomesCurrent) {
    request<PlainTestPopup>();
    request<OtherTestPopup>();
    settle();
    // Held from before the tap, so the check afterwards can prove that the same instance became
    // current.
    const Ref<BasePopup> lower = popups->activePopups()[0];
    tapCloseButton();
    settle();
    ASSERT_EQ(popups->activePopups().size(), 1u);
    EXPECT_EQ(popups->GetCurrent(), lower);
    EXPECT_TRUE(lower->touchable);
    EXPECT_EQ(topLayer()->getChildIndex(popups->blocker().get()) + 1, topLayer()->getChildIndex(lower.get()));
    // The first two entries come from being covered. The lower popup is activated before the upper
    // one's exit hook runs, so activation does not wait for the exit to finish.
    EXPECT_EQ(PopupEvents(),
              (std::vector<std::string>{"plain:deactivate", "plain:deactivate", "plain:activate", "other:exit"}));
    // The helper looks up the button of whichever popup is current, which is now the lower one.
    tapCloseButton();
    settle();
    EXPECT_TRUE(popups->IsAvailable());
    EXPECT_FALSE(popups->blocker()->visible());
}

TEST_F(PopupManagerTest, ATapOnTheBlockerClosesOnlyALoadedCurrentPopup) {
    request<WaitingTestPopup>();
    settle();
    ASSERT_EQ(popups->activePopups().size(), 1u);
    // A point beside the popup, where the blocker receives the tap.
    tap(900, 700);
    settle();
    EXPECT_EQ(popups->activePopups().size(), 1u) << "a popup still loading stays";
    WaitingTestPopup::sLast.lock()->DataArrived();
    settle();
    tap(900, 700);
    settle();
    EXPECT_TRUE(popups->activePopups().empty());
    // The popup was never covered, so neither activate nor deactivate appears. The first tap left
    // no trace either.
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"waiting:exit"}));
}

TEST_F(PopupManagerTest, ACoveredPopupThatLoadsLateKeepsItsPlaceBelowTheCurrentOne) {
    request<WaitingTestPopup>();
    request<PlainTestPopup>();
    settle();
    const Ref<BasePopup> current = popups->GetCurrent();
    ASSERT_TRUE(As<PlainTestPopup>(current));
    WaitingTestPopup::sLast.lock()->DataArrived();
    settle();
    // Index 0 because it was requested first; the stack keeps request order however late a popup
    // loads.
    const Ref<BasePopup> late = popups->activePopups()[0];
    ASSERT_TRUE(late->parent());
    EXPECT_LT(topLayer()->getChildIndex(late.get()), topLayer()->getChildIndex(current.get()));
    EXPECT_FALSE(late->touchable);
    EXPECT_EQ(popups->GetCurrent(), current);
    // The blocker stays between the two, so the late popup lies below it and cannot be tapped past
    // the current one.
    EXPECT_EQ(topLayer()->getChildIndex(popups->blocker().get()) + 1, topLayer()->getChildIndex(current.get()));
}

TEST_F(PopupManagerTest, RemoveAllDropsEverythingWithoutExitHooksAndAnnouncesOnce) {
    request<PlainTestPopup>();
    request<OtherTestPopup>();
    settle();
    int exited = 0;
    popups->pPopupExited->add([&exited] { ++exited; });
    // Still waiting for its frame when RemoveAll() runs. The frame after it shows that pending
    // requests are dropped along with the visible popups.
    request<PlainTestPopup>();
    popups->RemoveAll();
    frame();
    EXPECT_TRUE(popups->activePopups().empty());
    EXPECT_TRUE(popups->IsAvailable());
    // One announcement for the whole sweep, although two shown popups and one pending request
    // went.
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"plain:deactivate", "plain:deactivate"}));
    // With true, the manager reports itself unavailable even though nothing is left in the stack.
    popups->RemoveAll(true);
    EXPECT_FALSE(popups->IsAvailable());
    // The handler refers to the local counter, so it has to go before the test returns.
    popups->pPopupExited->clean();
}

TEST_F(PopupManagerTest, TheAutomaticLayerAvoidsATopLayerWithExactlyOneChild) {
    const auto requestAuto = [this] {
        // The automatic layer is resolved by the time the popup is shown, so one frame is enough
        // to read the chosen layer from the newest entry.
        popups->EnqueuePopup(ClassOf<BasePopup>::Of<PlainTestPopup>(), {}, Value(), PopupManager::LAYER_AUTO);
        frame();
        return popups->activePopups().back()->pLayer;
    };
    ASSERT_EQ(topLayer()->pNumChildren, 0);
    EXPECT_EQ(requestAuto(), PopupManager::TOP_LAYER);
    settle();
    ASSERT_EQ(topLayer()->pNumChildren, 2) << "the blocker and the popup";
    EXPECT_EQ(requestAuto(), PopupManager::TOP_LAYER);
    // The popups go but the blocker stays behind as a hidden child. That takes the count from
    // several to exactly one, the only count of the three tried here that sends the next popup to
    // the bottom layer.
    popups->RemoveAll();
    ASSERT_EQ(topLayer()->pNumChildren, 1) << "the hidden blocker";
    EXPECT_EQ(requestAuto(), PopupManager::BOTTOM_LAYER);
}

TEST_F(PopupManagerTest, ClassRemovalReachesSubclassesWhileLookupsNeedTheExactClass) {
    request<PlainTestPopup>();
    request<OtherTestPopup>();
    settle();
    // Two popups are up and both are PlainTestPopup by inheritance, but only the one of that exact
    // class is counted.
    EXPECT_EQ(popups->GetActiveByClass(ClassOf<BasePopup>::Of<PlainTestPopup>()).size(), 1u);
    popups->RemoveByClass(ClassOf<BasePopup>::Of<PlainTestPopup>());
    settle();
    EXPECT_TRUE(popups->activePopups().empty());
    request<SingleTestPopup>();
    settle();
    // Asked for while the first is still up, so it is not added.
    request<SingleTestPopup>();
    settle();
    EXPECT_EQ(popups->activePopups().size(), 1u);
}

TEST_F(PopupManagerTest, AQueueShowsItsNextPopupOnlyWhenNoPopupIsLeft) {
    auto queue = New<PopupQueueHandler>();
    queue->AddPopup(ClassOf<BasePopup>::Of<PlainTestPopup>(), {}, Value(), PopupManager::TOP_LAYER);
    queue->AddPopup(ClassOf<BasePopup>::Of<OtherTestPopup>(), {}, Value(), PopupManager::TOP_LAYER);
    queue->ShowNext();
    settle();
    request<WaitingTestPopup>();
    settle();
    ASSERT_EQ(popups->activePopups().size(), 2u);
    // The queue's own popup closes, but another one is still up.
    popups->activePopups()[0]->CloseMe();
    settle();
    // The queue's second popup must not appear yet, since the waiting popup still occupies the
    // stack.
    EXPECT_TRUE(popups->GetActiveByClass(ClassOf<BasePopup>::Of<OtherTestPopup>()).empty());
    WaitingTestPopup::sLast.lock()->DataArrived();
    settle();
    popups->GetCurrent()->CloseMe();
    settle();
    // With the last popup gone, the queue brings up its second entry without another ShowNext()
    // from the test.
    ASSERT_EQ(popups->activePopups().size(), 1u);
    EXPECT_TRUE(As<OtherTestPopup>(popups->GetCurrent()));
    popups->GetCurrent()->CloseMe();
    settle();
    EXPECT_TRUE(popups->IsAvailable());
    // Both entries have been shown, so this call finds nothing to show and hasQueue() is false
    // afterwards.
    queue->ShowNext();
    EXPECT_FALSE(queue->hasQueue());
}

TEST_F(PopupManagerTest, ACoveringPopupHidesThePopupsBelowOnlyWhileItIsFullyShown) {
    request<PlainTestPopup>();
    settle();
    const Ref<BasePopup> below = popups->GetCurrent();
    request<CoveringTestPopup>();
    // The first frame shows the request and the second leaves it early in its entering transition.
    // settle() would run past the moment being checked.
    frames(2);
    ASSERT_TRUE(As<CoveringTestPopup>(popups->GetCurrent()));
    EXPECT_TRUE(below->visible()) << "seen behind the covering popup while it enters";
    settle();
    EXPECT_FALSE(below->visible());
    EXPECT_TRUE(popups->GetCurrent()->visible());
    popups->GetCurrent()->CloseMe();
    // One frame starts the exit but does not finish it, so the popup below must reappear before
    // the covering one is gone.
    frame();
    EXPECT_TRUE(below->visible()) << "seen again as soon as the covering popup starts to leave";
    settle();
    EXPECT_EQ(popups->GetCurrent(), below);
}

TEST_F(PopupManagerTest, TheLastPopupLeavingIsAnnouncedTwiceAndAQueueStillShowsItsNextOnce) {
    auto queue = New<PopupQueueHandler>();
    queue->AddPopup(ClassOf<BasePopup>::Of<PlainTestPopup>(), {}, Value(), PopupManager::TOP_LAYER);
    queue->AddPopup(ClassOf<BasePopup>::Of<OtherTestPopup>(), {}, Value(), PopupManager::TOP_LAYER);
    queue->ShowNext();
    settle();
    int exited = 0;
    // Added once the first popup is up, so the counter sees only the announcements made by its
    // closing.
    popups->pPopupExited->add([&exited] { ++exited; });
    popups->GetCurrent()->CloseMe();
    settle();
    EXPECT_EQ(exited, 2) << "once as the stack empties, once as the popup's exit ends";
    EXPECT_EQ(popups->activePopups().size(), 1u) << "the queue asked for its next popup once";
    EXPECT_TRUE(As<OtherTestPopup>(popups->GetCurrent()));
    popups->pPopupExited->clean();
    queue->Dispose();
}

TEST_F(PopupManagerTest, RequestsWhileInTheBackgroundAreShownWhenTheGameIsActiveAgain) {
    popups->setActivated(false);
    request<PlainTestPopup>();
    request<OtherTestPopup>();
    // One frame would normally be enough to show both requests.
    frames(3);
    EXPECT_TRUE(popups->activePopups().empty());
    popups->setActivated(true);
    // Checked without a frame in between: becoming active shows the waiting requests within the
    // call itself.
    EXPECT_EQ(popups->activePopups().size(), 2u);
}

// The connection alert holds every tap while it shows; a popup that came in before it, under it or while its answer
// was pressed takes the taps beside it, on its blocker, once the alert is answered.
TEST_F(PopupManagerTest, APopupThatCameInAroundTheConnectionAlertClosesWithATapBesideItOnceTheAlertIsAnswered) {
    const Ref<NativeDialogWeb> presenter = New<NativeDialogWeb>();
    // The controller holds the presenter for all callers, so the end of the test sets it back to
    // null.
    NativeDialogController::SetPresenter(presenter);
    const auto showAlert = [] {
        NativeDialogController::ShowAlert("CONNECTION PROBLEM", "Connection error.", "OK", {});
    };
    const auto answerSpot = [&presenter] {
        // The alert is given one label, and its button sits in the cancel slot. The bounds are
        // read from the dialog on each call, so the alert must be showing by then.
        const OverlayRect& button = presenter->alertDialog()->buttonBounds()[NativeDialogWebPopup::CANCEL_BUTTON];
        return Point{button.x + button.width / 2, button.y + button.height / 2};
    };
    const auto answer = [this, &answerSpot] {
        const Point spot = answerSpot();
        click(spot.x, spot.y);
    };
    // A point on the alert's backdrop, away from its button, so pressing here does not answer it.
    const Point aside{100, 100};
    // Each entry pairs a label for failure messages with a sequence of steps. A sequence must end
    // with the alert gone and exactly one popup in the stack, because the loop below asserts both
    // before it makes the final click.
    const std::vector<std::pair<std::string, std::function<void()>>> shapes = {
        {"requested on the frame the alert shows",
         [&] {
             request<PlainTestPopup>();
             showAlert();
             settle();
             answer();
         }},
        {"entering as the alert shows",
         [&] {
             request<PlainTestPopup>();
             // Long enough for the popup to be on the stack, but still in its transition when the
             // alert appears.
             frames(5);
             showAlert();
             settle();
             answer();
         }},
        {"requested under the alert",
         [&] {
             showAlert();
             frames(3);
             request<PlainTestPopup>();
             settle();
             // The same spot closes the popup in the loop below; here the alert has to take the
             // click instead.
             click(900, 700);
             settle();
             EXPECT_EQ(popups->activePopups().size(), 1u) << "the alert holds the tap beside the popup";
             answer();
         }},
        {"requested while a press lies on the alert's backdrop",
         [&] {
             showAlert();
             mouse(StageEventType::MOUSE_DOWN, aside.x, aside.y);
             // The popup and its blocker arrive while the press is held, so press and release
             // happen over different stacks.
             request<PlainTestPopup>();
             settle();
             mouse(StageEventType::MOUSE_UP, aside.x, aside.y);
             answer();
         }},
        {"requested between the answer's press and its release",
         [&] {
             showAlert();
             const Point spot = answerSpot();
             mouse(StageEventType::MOUSE_DOWN, spot.x, spot.y);
             request<PlainTestPopup>();
             settle();
             // Released where it was pressed, which completes the answer, so this sequence needs
             // no answer() call.
             mouse(StageEventType::MOUSE_UP, spot.x, spot.y);
         }},
        {"the alert dismissed from the code while a press is held",
         [&] {
             request<PlainTestPopup>();
             showAlert();
             settle();
             mouse(StageEventType::MOUSE_DOWN, aside.x, aside.y);
             // The alert disappears between press and release, so the release arrives with no
             // alert to receive it.
             presenter->DismissAllDialogs();
             frame();
             mouse(StageEventType::MOUSE_UP, aside.x, aside.y);
         }},
        {"the alert shown again while its answer is pressed",
         [&] {
             request<PlainTestPopup>();
             showAlert();
             settle();
             const Point spot = answerSpot();
             mouse(StageEventType::MOUSE_DOWN, spot.x, spot.y);
             // Shows the alert anew under a held press. It needs an answer of its own, which the
             // last step gives.
             showAlert();
             frame();
             mouse(StageEventType::MOUSE_UP, spot.x, spot.y);
             settle();
             answer();
         }},
    };
    for (const auto& [shape, play] : shapes) {
        // Adds the label to any failure message inside this pass; the assertions are the same for
        // all sequences and would not tell them apart.
        SCOPED_TRACE(shape);
        play();
        settle();
        ASSERT_FALSE(presenter->alertDialog()->shown());
        ASSERT_EQ(popups->activePopups().size(), 1u);
        click(900, 700);
        settle();
        EXPECT_TRUE(popups->activePopups().empty()) << "the blocker takes the tap beside the popup";
        // The sequences share one manager, so a popup left over from a failed check must not reach
        // the next pass.
        popups->RemoveAll();
        settle();
    }
    NativeDialogController::SetPresenter(nullptr);
}
}  // namespace
}  // namespace tl::test
