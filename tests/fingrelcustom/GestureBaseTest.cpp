/*
 * Tests the gesture state machine apart from any real touch handling. A probe gesture lets each
 * test request states directly, and recorders or signals show which notifications come out. The
 * cases cover the transition table, reset and disabling, dependencies between gestures, and the
 * way one recognition affects other gestures on the same target. Returning to POSSIBLE happens on
 * a later frame, so tests that expect it have to run the frame clock.
 */
#include <gtest/gtest.h>

#include "GestureTestSupport.h"
#include "fingrelcustom/core/FingrelErrors.h"
#include "fingrelcustom/core/GesturesManager.h"

namespace tl::test {
namespace {

/// A gesture whose state the test sets by hand.
class ProbeGesture final : public Gesture {
public:
    using Gesture::Gesture;
    std::string_view reflect() const override { return "ProbeGesture"; }
    // Opens the inherited setState to the tests. The result tells whether the request was carried
    // out, which is false for a forbidden change and also while another gesture must fail first.
    bool request(const GestureState& state) { return setState(state); }
};

class GestureBaseTest : public GestureFixture {
protected:
    // Disposes the gestures before the base fixture resets the gesture system and unbinds the
    // stage.
    void TearDown() override {
        for (const Ref<ProbeGesture>& gesture : mMade) {
            gesture->dispose();
        }
        GestureFixture::TearDown();
    }
    // Every gesture made here shares the target root, so two of them in one test can influence
    // each other. Tests that want independence set the simultaneous-recognition callback.
    Ref<ProbeGesture> make() {
        mMade.push_back(New<ProbeGesture>(root));
        return mMade.back();
    }
    std::vector<Ref<ProbeGesture>> mMade;
    Log log;  // outlives the gestures, which notify once more when disposed
};

TEST(GestureStateTest, NamesEventTypesAndAllowedChanges) {
    const GestureState* all[] = {&GestureState::POSSIBLE, &GestureState::RECOGNIZED, &GestureState::BEGAN,
                                 &GestureState::CHANGED,  &GestureState::ENDED,      &GestureState::CANCELLED,
                                 &GestureState::FAILED};
    // Rows are "from", columns "to", in the order above.
    const char* allowed[] = {"0111001", "1000000", "0001110", "0001110", "1000000", "1001000", "1000000"};
    // Row 0, "0111001", reads: POSSIBLE may go to RECOGNIZED, BEGAN, CHANGED or FAILED. Row 2,
    // "0001110", reads: BEGAN may go to CHANGED, ENDED or CANCELLED, but not back to itself.
    for (int from = 0; from < 7; ++from) {
        for (int to = 0; to < 7; ++to) {
            EXPECT_EQ(all[from]->canTransitionTo(*all[to]), allowed[from][to] == '1')
                << all[from]->toString() << " -> " << all[to]->toString();
        }
    }
    EXPECT_EQ(GestureState::CANCELLED.toString(), "GestureState.CANCELLED");
    EXPECT_EQ(GestureState::RECOGNIZED.toEventType(), "gestureRecognized");
    EXPECT_TRUE(GestureState::FAILED.isEndState());
    EXPECT_FALSE(GestureState::CHANGED.isEndState());
}

TEST_F(GestureBaseTest, DefaultSlopFollowsTheScreenDensity) {
    EXPECT_EQ(Gesture::DEFAULT_SLOP(), 13u);
}

TEST_F(GestureBaseTest, RepeatedChangeNotifiesListenerThenSignalsAndSchedulesNoReset) {
    auto gesture = make();
    gesture->listener = New<GestureRecorder>("l");
    gesture->gestureStateChangeSignal()->add([&](const Ref<Gesture>&, const GestureState& s, const GestureState& o) {
        log.push_back("change:" + s.toString() + "<" + o.toString());
    });
    gesture->gestureChangedSignal()->add(
        [&](const Ref<Gesture>&, const GestureState&, const GestureState&) { log.push_back("changed"); });
    ASSERT_TRUE(gesture->request(GestureState::BEGAN));
    // Drops the entry for BEGAN from the signal log. The listener keeps a log of its own, which is
    // why BEGAN still appears there below.
    log.clear();
    gesture->request(GestureState::CHANGED);
    gesture->request(GestureState::CHANGED);
    // CHANGED to CHANGED is a full notification each time, with the general state signal ahead of
    // the specific one.
    EXPECT_EQ(log, (Log{"change:GestureState.CHANGED<GestureState.BEGAN", "changed",
                        "change:GestureState.CHANGED<GestureState.CHANGED", "changed"}));
    EXPECT_EQ(As<GestureRecorder>(gesture->listener)->log, (Log{"l:BEGAN", "l:CHANGED", "l:CHANGED"}));
    // A gesture that is still running must not be queued for the reset that ends a finished one.
    EXPECT_EQ(Fingrel::gesturesManager()->dirtyGesturesCount(), 0u);
}

TEST_F(GestureBaseTest, RefusedChangeNotifiesNobodyAndMakesNoSignal) {
    auto gesture = make();
    auto recorder = listen(*gesture, "g");
    // Counted after the gesture and its recorder exist, so a later difference could only come from
    // the state requests. Signals are created when first asked for, and here nobody asks.
    const int64_t objectsBefore = LiveObjects::Total();
    // POSSIBLE has no direct way to ENDED, so the request is refused and the gesture can still
    // begin afterwards.
    EXPECT_FALSE(gesture->request(GestureState::ENDED));
    EXPECT_TRUE(gesture->request(GestureState::BEGAN));
    EXPECT_EQ(LiveObjects::Total(), objectsBefore);
    EXPECT_EQ(recorder->log, (Log{"g:BEGAN"}));
    EXPECT_EQ(&gesture->state(), &GestureState::BEGAN);
}

TEST_F(GestureBaseTest, ResetOfAPossibleGestureFailsNowAndReturnsNextFrame) {
    auto gesture = make();
    auto recorder = listen(*gesture, "g");
    // A reset from POSSIBLE passes through FAILED at once, and the return to POSSIBLE waits for
    // the next frame.
    gesture->reset();
    EXPECT_EQ(recorder->log, (Log{"g:FAILED"}));
    frame();
    EXPECT_EQ(recorder->log, (Log{"g:FAILED", "g:POSSIBLE"}));
    // One more frame shows that the return is announced just once.
    frame();
    EXPECT_EQ(recorder->log.size(), 2u);
}

TEST_F(GestureBaseTest, DisablingCancelsABeganGestureAndLeavesARecognizedOne) {
    auto began = make();
    auto recognized = make();
    auto beganLog = listen(*began, "b");
    auto recognizedLog = listen(*recognized, "r");
    // Both gestures sit on root, where one recognition can fail the other. Answering true lets the
    // second one still reach RECOGNIZED.
    began->gesturesShouldRecognizeSimultaneouslyCallback = [](Gesture&, Gesture&) {
        return true;
    };
    began->request(GestureState::BEGAN);
    recognized->request(GestureState::RECOGNIZED);
    // BEGAN can be cancelled, whereas RECOGNIZED is an end state whose sole exit is POSSIBLE, so
    // disabling it announces nothing.
    began->setEnabled(false);
    recognized->setEnabled(false);
    EXPECT_EQ(beganLog->log, (Log{"b:BEGAN", "b:CANCELLED"}));
    EXPECT_EQ(recognizedLog->log, (Log{"r:RECOGNIZED"}));
}

TEST_F(GestureBaseTest, AGestureToFailHoldsRecognitionUntilItFails) {
    auto waiting = make();
    auto other = make();
    waiting->requireGestureToFail(other);
    auto log = listen(*waiting, "w");
    // The request is held back, not dropped: the state stays POSSIBLE, and when the other gesture
    // fails, the recognition goes through without a second request.
    EXPECT_FALSE(waiting->request(GestureState::RECOGNIZED));
    EXPECT_EQ(&waiting->state(), &GestureState::POSSIBLE);
    other->request(GestureState::FAILED);
    EXPECT_EQ(log->log, (Log{"w:RECOGNIZED"}));
}

TEST_F(GestureBaseTest, AGestureToFailThatBeginsFailsTheWaitingOne) {
    auto waiting = make();
    auto other = make();
    waiting->requireGestureToFail(other);
    // Lets the two gestures coexist on root, so the failure below comes from the
    // requireGestureToFail link and not from the usual rivalry on a shared target.
    waiting->gesturesShouldRecognizeSimultaneouslyCallback = [](Gesture&, Gesture&) {
        return true;
    };
    auto log = listen(*waiting, "w");
    waiting->request(GestureState::RECOGNIZED);
    // Once the other gesture begins, it can no longer fail in time, so the held recognition turns
    // into FAILED.
    other->request(GestureState::BEGAN);
    EXPECT_EQ(log->log, (Log{"w:FAILED"}));
}

TEST_F(GestureBaseTest, ShouldBeginAnsweringFalseTurnsBeganIntoFailed) {
    auto gesture = make();
    // The callback is asked before anything is announced, so the listener hears FAILED and never
    // BEGAN.
    gesture->gestureShouldBeginCallback = [](Gesture&) {
        return false;
    };
    auto log = listen(*gesture, "g");
    gesture->request(GestureState::BEGAN);
    EXPECT_EQ(log->log, (Log{"g:FAILED"}));
}

TEST_F(GestureBaseTest, AfterRemovingListenersNobodyHearsAndSignalsComeFresh) {
    auto gesture = make();
    int heard = 0;
    gesture->gestureBeganSignal()->add([&] { ++heard; });
    gesture->removeAllEventListeners();
    gesture->request(GestureState::BEGAN);
    EXPECT_EQ(heard, 0);
    // Asking again yields a signal without listeners; the earlier one does not come back.
    EXPECT_EQ(gesture->gestureBeganSignal()->count(), 0);
}

// A long list's tiles each bring a gesture and take it away when the list goes: whatever came and went before, a
// recognition still fails the possible gestures of its own target, and those alone.
TEST_F(GestureBaseTest, ARecognitionFailsThePossibleGesturesOfItsTargetAfterManyOthersCameAndWent) {
    constexpr int TILES = 300;
    std::vector<Ref<ProbeGesture>> tiles;
    // Each tile's gesture has a node of its own beneath root, so none of them shares a target with
    // the cell's gestures.
    auto addTile = [&tiles, this](int index) {
        tiles.push_back(New<ProbeGesture>(root->addChild(New<GestureTestNode>("tile", index, 0, 1, 1))));
    };
    for (int index = 0; index < TILES; ++index) {
        addTile(index);
    }
    const Ref<GestureTestNode> cell = root->addChild(New<GestureTestNode>("cell", 0, 10, 1, 1));
    auto recognized = New<ProbeGesture>(cell);
    auto gone = New<ProbeGesture>(cell);
    auto possible = New<ProbeGesture>(cell);
    std::vector<Ref<ProbeGesture>> kept;
    // Every third gesture stays, 100 of 300, and the other 200 are disposed from between them.
    // This leaves gaps all through whatever order the gestures were registered in.
    for (int index = 0; index < TILES; ++index) {
        if (index % 3 == 0) {
            kept.push_back(tiles[index]);
        } else {
            tiles[index]->dispose();
        }
    }
    gone->dispose();
    tiles.clear();
    // Another 100 arrive after the removals, numbered 300 to 399, so new registrations are mixed
    // with old survivors.
    for (int index = 0; index < TILES / 3; ++index) {
        addTile(TILES + index);
    }
    auto log = listen(*possible, "p");
    auto goneLog = listen(*gone, "g");

    // Of the cell's other two gestures, the live one must fail and the disposed one must stay
    // silent.
    recognized->request(GestureState::RECOGNIZED);
    EXPECT_EQ(log->log, (Log{"p:FAILED"}));
    EXPECT_TRUE(goneLog->log.empty());
    for (const auto& others : {kept, tiles}) {
        for (const Ref<ProbeGesture>& tile : others) {
            EXPECT_EQ(&tile->state(), &GestureState::POSSIBLE);
        }
    }
    // These gestures were not created through make(), so TearDown does not know them and they are
    // disposed here.
    for (const auto& others : {kept, tiles}) {
        for (const Ref<ProbeGesture>& tile : others) {
            tile->dispose();
        }
    }
    recognized->dispose();
    possible->dispose();
}

TEST_F(GestureBaseTest, MisuseRaises) {
    auto gesture = make();
    EXPECT_THROW(gesture->requireGestureToFail(nullptr), FingrelArgumentError);
    // A gesture without a target can exist, but the manager refuses to register it.
    auto bare = New<ProbeGesture>();
    EXPECT_THROW(Fingrel::gesturesManager()->addGesture(bare), FingrelIllegalOperationError);
    EXPECT_THROW(Fingrel::gesturesManager()->addGesture(nullptr), FingrelArgumentError);
    EXPECT_THROW(Fingrel::addDisplayListAdapter(nullptr), FingrelArgumentError);
    bare->dispose();
}

}  // namespace
}  // namespace tl::test
