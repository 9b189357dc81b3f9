/*
 * Runs gestures against real nodes of the 2D layer and against the native stage beneath it. The
 * tests send a finger through the stage's touch events and check which target's gestures react. A
 * touch on a node goes to that node and its ancestors in the layer, and a touch that meets no node
 * falls through to the native stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlovetteGestureFixture.h"
#include "base/ClassOf.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "platform/gpu/GpuContext.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

/// A 100 x 40 quad at (200, 300) in a panel on the 2D layer, and the gestures that a test makes, disposed after it.
class PlovetteGestureTest : public PlovetteGestureFixture {
protected:
    void SetUp() override {
        PlovetteGestureFixture::SetUp();
        panel = New<Sprite>();
        top->addChild(panel);
        button = New<Quad>(100, 40);
        button->setX(200);
        button->setY(300);
        panel->addChild(button);
    }
    // Gestures go first, while the layer and the nodes they target still exist; the base fixture
    // then takes the layer down.
    void TearDown() override {
        for (const Ref<Gesture>& gesture : made) {
            gesture->dispose();
        }
        PlovetteGestureFixture::TearDown();
    }
    // Keeps a reference in `made`, so a test can ignore the result and the gesture still lives
    // until TearDown.
    template <class T>
    Ref<T> make(const Ref<Object>& target) {
        auto gesture = New<T>(target);
        made.push_back(gesture);
        return gesture;
    }

    Ref<Sprite> panel;
    Ref<Quad> button;
    std::vector<Ref<Gesture>> made;
};

TEST_F(PlovetteGestureTest, AFingerOnANodeReachesItsPressAndItsAncestorsButNotTheNativeStage) {
    auto press = make<LongPressGesture>(button);
    // With no waiting time the press begins within the touch itself, so no frame has to run.
    press->minPressDuration = 0;
    auto panelTap = make<TapGesture>(panel);
    auto nativeTap = make<TapGesture>(stage);
    auto pressLog = listen(*press, "press");
    auto nativeLog = listen(*nativeTap, "native");
    // Inside the quad, which spans x 200 to 300 and y 300 to 340.
    down(1, 250, 320);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN"}));
    // The panel's tap got the touch after the press, which had begun and so failed it.
    EXPECT_EQ(&panelTap->state(), &GestureState::FAILED);
    EXPECT_TRUE(nativeLog->log.empty());
    up(1, 250, 320);
    EXPECT_EQ(pressLog->log, (Log{"press:BEGAN", "press:ENDED"}));
}

TEST_F(PlovetteGestureTest, AFingerBesideEveryNodeGoesToTheNativeStage) {
    make<LongPressGesture>(button);
    auto nativeTap = make<TapGesture>(stage);
    auto nativeLog = listen(*nativeTap, "native");
    // Outside the quad. The panel adds no area of its own, so the layer has nothing to hit here.
    down(1, 20, 20);
    up(1, 20, 20);
    EXPECT_EQ(nativeLog->log, (Log{"native:started", "native:RECOGNIZED"}));
}

}  // namespace
}  // namespace tl::test
