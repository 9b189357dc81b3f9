/*
 * Drives a StageController through a Stage by moving a hand-held clock, dispatching events and
 * calling enterFrame, then checks call order, elapsed times, subscriptions, full-screen state and
 * sizes. A stage frame runs the interface-based pass first, latest listener first, and the
 * function-based pass after it, and the two measure time separately. The fixture binds a
 * controller to a fresh stage before a test and unbinds it afterwards. Journal listeners share one
 * vector, so call order can be compared as a list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

constexpr int32_t STAGE_WIDTH = 800;
constexpr int32_t STAGE_HEIGHT = 600;

/// Writes its name into a shared journal on every frame, and runs an optional action first.
class JournalListener final : public IEnterFrameListener {
public:
    // The journal is borrowed, not owned, so the vector must outlive the listener.
    JournalListener(std::string name, std::vector<std::string>* journal) : mName(std::move(name)), mJournal(journal) {}
    // The name and the elapsed time are stored before the action runs, so a listener whose action
    // empties the dispatcher still leaves its entry in the journal.
    void onEnterFrame(double elapsed) override {
        mJournal->push_back(mName);
        lastElapsed = elapsed;
        if (action) {
            action();
        }
    }
    std::function<void()> action;
    // Starts at -1 so that a call with an elapsed time of 0 can be told from no call.
    double lastElapsed = -1;

private:
    std::string mName;
    std::vector<std::string>* mJournal;
};

class StageControllerTest : public testing::Test {
protected:
    void SetUp() override {
        PlatformDescription::Reset();
        stage = New<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
        controller = New<StageController>();
        // The closure reads the fixture's clock through this at the time of the call, so a test
        // steps time just by changing now.
        controller->init(stage, [this] { return now; });
    }
    void TearDown() override {
        controller->unbind();
        PlatformDescription::Reset();
    }

    Ref<JournalListener> listener(const std::string& name) { return New<JournalListener>(name, &journal); }

    StageEvent wheelEvent(int32_t delta) {
        StageEvent event;
        event.type = StageEventType::MOUSE_WHEEL;
        event.delta = delta;
        return event;
    }

    double now = 1000;
    // Declared before the stage and the controller, and therefore destroyed after them, since
    // listeners they may still hold point into it.
    std::vector<std::string> journal;
    Ref<Stage> stage;
    Ref<StageController> controller;
};

// A null stage leaves the controller unbound and still open to a later init. Once bound, a further
// init changes nothing: the 640 by 480 stage is ignored and the normal size stays 320 by 200.
TEST_F(StageControllerTest, BindsOnceAndOnlyToAStage) {
    auto fresh = New<StageController>();
    fresh->init(nullptr, [] { return 0.0; });
    EXPECT_FALSE(fresh->isInitialized());

    auto first = New<Stage>(320, 200);
    fresh->init(first, [] { return 0.0; });
    ASSERT_TRUE(fresh->isInitialized());
    auto firstFrameDispatcher = fresh->enterFrameNoClosure();

    fresh->init(New<Stage>(640, 480), [] { return 0.0; });
    EXPECT_EQ(fresh->stage(), first);
    EXPECT_EQ(fresh->enterFrameNoClosure(), firstFrameDispatcher);
    EXPECT_EQ(fresh->normalWidth(), 320);
    EXPECT_EQ(fresh->normalHeight(), 200);
    // The full size comes from the screen resolution in the platform description, not from the
    // stage.
    EXPECT_EQ(fresh->fullStageWidth(), PlatformDescription::Current().screenResolutionX);
    // TearDown unbinds only the fixture's controller, so this one is unbound here.
    fresh->unbind();
}

TEST_F(StageControllerTest, InterfacePassRunsLatestFirstAndSamplesThePointerLast) {
    auto a = listener("A");
    auto b = listener("B");
    controller->enterFrameNoClosure()->add(a);
    controller->enterFrameNoClosure()->add(b);
    // The pointer moves during the pass; the controller's sampling, which runs last, sees the move.
    a->action = [this] {
        stage->setMousePosition(12, 34);
    };

    stage->enterFrame();

    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(controller->mouseX(), 12);
    EXPECT_EQ(controller->mouseY(), 34);
    // The count is A, B and the controller's own sampling listener, which was there before them
    // and so runs last.
    EXPECT_EQ(controller->enterFrameNoClosure()->count(), 3);
}

// The pass goes remover, adder, early. The remover takes out early before its turn, so early
// misses this frame, while the listener that adder puts in waits for the next frame and then runs
// first, as the latest.
TEST_F(StageControllerTest, ListenersAddedOrRemovedDuringAPassWaitOrMissTheirTurn) {
    auto early = listener("early");
    auto adder = listener("adder");
    auto remover = listener("remover");
    auto added = listener("added");
    controller->enterFrameNoClosure()->add(early);
    controller->enterFrameNoClosure()->add(adder);
    controller->enterFrameNoClosure()->add(remover);
    int32_t countAfterRemoval = 0;
    remover->action = [&] {
        controller->enterFrameNoClosure()->remove(early);
        // Removal shows in the count at once, even in mid-pass: of four entries, the sampling
        // listener, adder and remover are left.
        countAfterRemoval = controller->enterFrameNoClosure()->count();
        remover->action = nullptr;
    };
    adder->action = [&] {
        controller->enterFrameNoClosure()->add(added);
        adder->action = nullptr;
    };

    stage->enterFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "adder"}));
    EXPECT_EQ(countAfterRemoval, 3);

    journal.clear();
    stage->enterFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"added", "remover", "adder"}));
}

// Cleaning in mid-pass drops the listeners still waiting, so first is not called, and the
// controller's own sampling listener goes too, which is why the dispatcher ends up empty. The
// dispatcher's link to the stage survives, so a listener added later is called without a new init.
TEST_F(StageControllerTest, CleanEndsThePassAndTheDispatcherStaysSubscribed) {
    auto first = listener("first");
    auto cleaner = listener("cleaner");
    controller->enterFrameNoClosure()->add(first);
    controller->enterFrameNoClosure()->add(cleaner);
    cleaner->action = [this] {
        controller->enterFrameNoClosure()->clean();
    };

    stage->enterFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"cleaner"}));
    EXPECT_TRUE(controller->enterFrameNoClosure()->isEmpty());

    journal.clear();
    cleaner->action = nullptr;
    controller->enterFrameNoClosure()->add(first);
    stage->enterFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(StageControllerTest, NullAndDuplicateListenersAreRefused) {
    auto a = listener("A");
    EXPECT_TRUE(controller->enterFrameNoClosure()->add(a));
    EXPECT_FALSE(controller->enterFrameNoClosure()->add(a));
    EXPECT_FALSE(controller->enterFrameNoClosure()->add(nullptr));
    EXPECT_TRUE(controller->enterFrameNoClosure()->remove(a));
    EXPECT_FALSE(controller->enterFrameNoClosure()->remove(a));
}

// The stage listener exists only between the first add and the last remove. Delta 3 arrives, 5 is
// sent while nothing is subscribed and is lost, and -2 arrives once although the callback was
// added twice.
TEST_F(StageControllerTest, InputSignalsSubscribeOnlyWhileTheyHaveCallbacks) {
    std::vector<int32_t> deltas;
    // Kept in a variable because remove has to be given the same callback that add received.
    Callback<void(const StageEvent&)> onWheel = [&](const StageEvent& event) {
        deltas.push_back(event.delta);
    };
    EXPECT_FALSE(stage->hasEventListener(StageEventType::MOUSE_WHEEL));

    controller->mouseWheel()->add(onWheel);
    EXPECT_TRUE(stage->hasEventListener(StageEventType::MOUSE_WHEEL));
    stage->dispatchEvent(wheelEvent(3));

    controller->mouseWheel()->remove(onWheel);
    EXPECT_FALSE(stage->hasEventListener(StageEventType::MOUSE_WHEEL));
    stage->dispatchEvent(wheelEvent(5));

    controller->mouseWheel()->add(onWheel);
    controller->mouseWheel()->add(onWheel);
    EXPECT_EQ(stage->listenerCount(StageEventType::MOUSE_WHEEL), 1);
    stage->dispatchEvent(wheelEvent(-2));

    EXPECT_EQ(deltas, (std::vector<int32_t>{3, -2}));
}

TEST_F(StageControllerTest, HandlerWithoutAutoSubscribeStillRunsItsHooks) {
    // The last argument turns off automatic subscription, so adding a callback leaves the stage
    // without a listener. Disposing then clears both the event type and the target.
    auto handler = New<EventListenerHandler<>>(stage, StageEventType::KEY_DOWN, false);
    handler->add([](const StageEvent&) {});
    EXPECT_FALSE(stage->hasEventListener(StageEventType::KEY_DOWN));
    handler->dispose();
    EXPECT_TRUE(handler->eventType().empty());
    EXPECT_EQ(handler->target(), nullptr);
}

// From 1000 the clock goes to 1016 and 1036, which gives 16 and 20.
TEST_F(StageControllerTest, FunctionPassCountsFromItsOwnPreviousFrame) {
    std::vector<double> elapsed;
    Callback<void(double)> record = [&](double value) {
        elapsed.push_back(value);
    };
    controller->enterFrame()->add(record);
    now += 16;
    stage->enterFrame();
    now += 20;
    stage->enterFrame();
    EXPECT_EQ(elapsed, (std::vector<double>{16, 20}));

    // After a quiet spell the first value counts from the add, not from the last frame that ran.
    controller->enterFrame()->remove(record);
    EXPECT_EQ(stage->listenerCount(StageEventType::ENTER_FRAME), 1) << "only the interface-based dispatcher";
    now += 500;
    stage->enterFrame();
    // This step falls before the add and must not be counted: the callback is added at 1636 and
    // called at 1643, so it gets 7, not 607.
    now += 100;
    controller->enterFrame()->add(record);
    now += 7;
    stage->enterFrame();
    EXPECT_EQ(elapsed.back(), 7);
}

// The interface pass sees the clock before the step and the function pass sees it after. In the
// first frame the former gets 1000 - 1000 = 0 and the latter 1016 - 1000 = 16; in the second they
// get 1016 - 1000 and 1032 - 1016, both 16.
TEST_F(StageControllerTest, TheTwoPassesMeasureAroundTheClockStep) {
    // The clock advances inside the interface pass, as the 3D scene's frame step does.
    auto clockStep = listener("clock");
    clockStep->action = [this] {
        now += 16;
    };
    controller->enterFrameNoClosure()->add(clockStep);
    std::vector<double> functionElapsed;
    controller->enterFrame()->add([&](double value) { functionElapsed.push_back(value); });

    stage->enterFrame();
    EXPECT_EQ(clockStep->lastElapsed, 0);
    EXPECT_EQ(functionElapsed.back(), 16);
    stage->enterFrame();
    EXPECT_EQ(clockStep->lastElapsed, 16);
    EXPECT_EQ(functionElapsed.back(), 16);
}

// Whether a late callback runs in the same frame depends on whether enterFrame was already
// subscribed to the stage when the frame began. Adding to an empty one subscribes in mid-dispatch,
// which takes effect from the next frame.
TEST_F(StageControllerTest, CallbackAddedDuringTheInterfacePass) {
    struct Case {
        const char* name;
        bool enterFrameHasCallbacks;
        std::vector<double> expectedInFirstFrame;
    };
    const Case cases[] = {
        {"to an empty enterFrame, first called next frame", false, {}},
        {"to a busy enterFrame, called this frame with 0", true, {0}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto localStage = New<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
        auto local = New<StageController>();
        local->init(localStage, [this] { return now; });
        if (testCase.enterFrameHasCallbacks) {
            // This idle callback keeps enterFrame subscribed before the frame starts.
            local->enterFrame()->add([](double) {});
        }
        std::vector<double> late;
        auto adder = listener("adder");
        adder->action = [&] {
            // The clock moves before the add, so a callback reached in this same frame has seen no
            // time pass and gets 0.
            now += 16;
            local->enterFrame()->add([&](double value) { late.push_back(value); });
            // From the second frame on the listener only steps the clock, so the late callback is
            // added once and then gets 16.
            adder->action = [this] {
                now += 16;
            };
        };
        local->enterFrameNoClosure()->add(adder);

        localStage->enterFrame();
        EXPECT_EQ(late, testCase.expectedInFirstFrame);
        localStage->enterFrame();
        EXPECT_EQ(late.back(), 16);
        local->unbind();
    }
}

// The lookup knows three touch and three mouse names and returns the very object the matching
// getter returns. The wheel gives null here even though the controller has a mouseWheel signal.
TEST_F(StageControllerTest, TouchListenersByType) {
    EXPECT_EQ(controller->getTouchListenerByType("touchBegin"), controller->touchBegin());
    EXPECT_EQ(controller->getTouchListenerByType("touchEnd"), controller->touchEnd());
    EXPECT_EQ(controller->getTouchListenerByType("touchMove"), controller->touchMove());
    EXPECT_EQ(controller->getTouchListenerByType("mouseDown"), controller->mouseDown());
    EXPECT_EQ(controller->getTouchListenerByType("mouseMove"), controller->mouseMove());
    EXPECT_EQ(controller->getTouchListenerByType("mouseUp"), controller->mouseUp());
    EXPECT_EQ(controller->getTouchListenerByType("mouseWheel"), nullptr);
    EXPECT_EQ(controller->getTouchListenerByType("keyDown"), nullptr);
}

/// A window that refuses interactive full screen, as a runtime without it would.
class RefusingHost final : public IStageHost {
public:
    // The request is recorded before it is answered, so refused ones appear in the list too.
    bool requestDisplayState(StageDisplayState state) override {
        requests.push_back(state);
        return state != StageDisplayState::FullScreenInteractive;
    }
    std::vector<StageDisplayState> requests;
};

// Interactive mode needs version 11.3 or later, with the major number compared first: 12,0 passes
// despite its lower minor, and 10,9 fails despite its higher one. Text that cannot be parsed
// counts as too old.
TEST_F(StageControllerTest, InteractiveFullScreenNeedsARecentRuntime) {
    struct Case {
        const char* version;
        bool allowed;
    };
    const Case cases[] = {{"LNX 11,2,0,0", false},
                          {"LNX 11,3,0,0", true},
                          {"LNX 12,0,0,0", true},
                          {"LNX 10,9,0,0", false},
                          {"garbage", false}};
    for (const Case& testCase : cases) {
        PlatformDescription description;
        description.runtimeVersion = testCase.version;
        PlatformDescription::Set(description);
        // The description must be in place before this call, because the setter checks the version
        // and may leave the flag false when asked for true.
        controller->setAllowsFullScreenInteractive(true);
        EXPECT_EQ(controller->allowsFullScreenInteractive(), testCase.allowed) << testCase.version;
    }
    controller->setAllowsFullScreenInteractive(false);
    EXPECT_FALSE(controller->allowsFullScreenInteractive());
}

TEST_F(StageControllerTest, FullScreenStates) {
    auto host = New<RefusingHost>();
    stage->setHost(host);

    controller->setAllowsFullScreenInteractive(false);
    controller->setFullScreen();
    // With interactive mode not allowed, plain full screen is requested directly, with no
    // interactive attempt first.
    EXPECT_EQ(host->requests, (std::vector<StageDisplayState>{StageDisplayState::FullScreen}));
    EXPECT_TRUE(controller->isfullScreen());
    EXPECT_FALSE(controller->isFullScreenInteractiveAccepted());

    controller->setNormal();
    EXPECT_FALSE(controller->isfullScreen());

    // A refused interactive request falls back to plain full screen and forbids interactive from then on.
    host->requests.clear();
    controller->setAllowsFullScreenInteractive(true);
    controller->setFullScreen();
    // The order matters: the interactive request is refused first, and only then is plain full
    // screen asked for and granted.
    EXPECT_EQ(host->requests, (std::vector<StageDisplayState>{StageDisplayState::FullScreenInteractive,
                                                              StageDisplayState::FullScreen}));
    EXPECT_FALSE(controller->allowsFullScreenInteractive());
    EXPECT_TRUE(controller->isfullScreen());
}

// The test sets no host, and the interactive request is accepted. Going back to normal clears the
// accepted flag.
TEST_F(StageControllerTest, InteractiveFullScreenIsAcceptedAndLeavingClearsIt) {
    controller->setAllowsFullScreenInteractive(true);
    controller->setFullScreen();
    EXPECT_TRUE(controller->isfullScreen());
    EXPECT_TRUE(controller->isFullScreenInteractiveAccepted());
    controller->setNormal();
    EXPECT_FALSE(controller->isFullScreenInteractiveAccepted());
}

// The event carries only its type, so the size has to be set on the stage before the dispatch.
TEST_F(StageControllerTest, ResizeRecordsTheNormalSizeExceptAtFullStageSize) {
    StageEvent resize;
    resize.type = StageEventType::RESIZE;
    stage->setStageSize(1024, 700);
    stage->dispatchEvent(resize);
    EXPECT_EQ(controller->normalWidth(), 1024);
    EXPECT_EQ(controller->normalHeight(), 700);

    stage->setStageSize(controller->fullStageWidth(), controller->fullStageHeight());
    stage->dispatchEvent(resize);
    // A resize to the full stage size updates the actual width but leaves the normal size at the
    // last windowed value, 1024.
    EXPECT_EQ(controller->normalWidth(), 1024);
    EXPECT_EQ(controller->actualWidth(), controller->fullStageWidth());
}

}  // namespace
}  // namespace tl
