/*
 * Plays the visual effects of 2D objects on a simulated clock and checks their state at chosen
 * moments. Each test puts a sprite or button on the root, wraps it in an effects object and ticks
 * the tween manager by hand, so no real time passes. Done signals are replaced by counting ones,
 * which shows both when an effect ends and how often it reports. The later tests add a controller
 * that starts effects by itself after a wait; it needs its own update after the tweens in each
 * tick. Effects and controllers are disposed by hand at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/CustomSignal.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/commonui/ui/UIEffectsController.h"
#include "client/layout/LayoutFixture.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/filters/ShineFilter.h"

namespace tl::test {
namespace {

/// 2D objects with their effects, advanced by the tween manager as the main update does.
class EffectsTest : public LayoutFixture {
protected:
    // Runs whole ticks until at least ms have passed, so a span that is not a multiple of step is
    // rounded up: 55 ms at step 10 makes 6 ticks.
    void advance(double ms, double step = 10) {
        for (double passed = 0; passed < ms; passed += step) {
            mTime += step;
            TweenManager::GetInstance()->Update(mTime, step);
        }
    }
    // Ticks the tweens before the controller, so an effect that ends in a tick has already ended
    // when the controller updates in that same tick.
    void advanceBoth(const Ref<UIEffectsController>& controller, double ms, double step = 10) {
        for (double passed = 0; passed < ms; passed += step) {
            mTime += step;
            TweenManager::GetInstance()->Update(mTime, step);
            controller->Update(mTime, step);
        }
    }
    /// A counter of dispatches of a done signal, which the caller creates from the pool as users do.
    static Ref<CustomSignal<>> Counted(int& count) {
        // The listener holds the caller's counter by reference, so the counter must outlive every
        // dispatch of the signal.
        Ref<CustomSignal<>> signal = CustomSignal<>::getSignal();
        signal->add([&count] { ++count; });
        return signal;
    }
    Ref<Sprite> target() {
        auto sprite = New<Sprite>();
        root->addChild(sprite);
        return sprite;
    }

    // Runs on across calls within one test, because the tween manager is given the absolute time
    // as well as the step. A new fixture per test starts it at 0 again.
    double mTime = 0;
};

TEST_F(EffectsTest, ShineSweepsItsBandAndLeavesNoFilter) {
    Ref<Sprite> sprite = target();
    auto effects = New<DisplayObjectEffects>(sprite);
    int done = 0;
    effects->pShineDone = Counted(done);
    effects->Shine();
    Ref<ShineFilter> filter = As<ShineFilter>(sprite->filter());
    ASSERT_TRUE(filter);
    advance(1000);
    // At half time a quintic ease-out has covered 1 - 0.5^5, about 97% of its way.
    EXPECT_LT(filter->position(), -1.5);  // quintic out: most of the way after half the time
    EXPECT_EQ(0, done);
    // Makes 2010 ms in total, one tick more than the 2000 ms shine takes.
    advance(1010);
    EXPECT_EQ(1, done);
    EXPECT_FALSE(sprite->filter());
    effects->Dispose();
}

TEST_F(EffectsTest, ShakeTurnsBothWaysAndEndsStraight) {
    Ref<Sprite> sprite = target();
    auto effects = New<DisplayObjectEffects>(sprite);
    effects->setShakeMultiplier(2);
    int done = 0;
    effects->pShakeDone = Counted(done);
    effects->Shake();
    EXPECT_TRUE(effects->IsShaking());
    // Each step starts on the frame after the last one ended.
    advance(110);
    // The peaks are compared with a tolerance, but the end must be exactly 0, or a sprite would
    // stay slightly tilted after its shake.
    EXPECT_NEAR(0.6, sprite->rotation(), 0.01);
    advance(110);
    EXPECT_NEAR(-0.6, sprite->rotation(), 0.01);
    advance(250);
    EXPECT_EQ(0, sprite->rotation());
    EXPECT_EQ(1, done);
    EXPECT_FALSE(effects->IsShaking());
    effects->Dispose();
}

TEST_F(EffectsTest, ShrinkStaysCentredOnTheForcedBox) {
    Ref<Sprite> sprite = target();
    // The sprite has no picture, so the forced size is what gives the effect a box to centre on.
    sprite->setForceWidth(100);
    sprite->setForceHeight(40);
    auto effects = New<DisplayObjectEffects>(sprite);
    effects->setShrinkScale(0.9);
    effects->Shrink();
    advance(60);
    EXPECT_DOUBLE_EQ(0.9, sprite->scaleX());
    // Scaling happens about the top left corner, so the position makes up for half the lost size:
    // 100 * (1 - 0.9) / 2 = 5 across and 40 * (1 - 0.9) / 2 = 2 down.
    EXPECT_NEAR(5, sprite->x(), 1e-9);
    EXPECT_NEAR(2, sprite->y(), 1e-9);
    effects->Dispose();
}

TEST_F(EffectsTest, JumpWaitsRisesAndComesHome) {
    Ref<Sprite> sprite = target();
    sprite->setY(50);
    auto effects = New<DisplayObjectEffects>(sprite);
    int done = 0;
    effects->pJumpDone = Counted(done);
    effects->Jump(300);
    // Ends 10 ms before the 300 ms wait is over, so neither the rise nor the scaling may have
    // begun.
    advance(290);
    EXPECT_EQ(50, sprite->y());
    advance(260);  // the top of the jump, 250 ms after the wait
    // The jump rises 20 units from 50, and up is the smaller y. The sprite grows to 1.2 on the way
    // and must return to its own y, not to 0.
    EXPECT_NEAR(30, sprite->y(), 0.5);
    EXPECT_NEAR(1.2, sprite->scaleX(), 0.01);
    advance(300);
    EXPECT_EQ(50, sprite->y());
    EXPECT_NEAR(1, sprite->scaleX(), 1e-9);
    EXPECT_EQ(1, done);
    effects->StopJump();  // none runs: still the end of a jump
    EXPECT_EQ(2, done);
    effects->Dispose();
}

TEST_F(EffectsTest, StopAllEndsEachRunningEffectWithItsSignal) {
    Ref<Sprite> sprite = target();
    auto effects = New<DisplayObjectEffects>(sprite);
    int shaken = 0;
    int shone = 0;
    effects->pShakeDone = Counted(shaken);
    effects->pShineDone = Counted(shone);
    effects->Shake();
    effects->Shine();
    advance(50);
    // Both effects are still running after 50 ms, so the signals counted next come from the stop
    // and not from a natural end.
    effects->StopAll();
    EXPECT_EQ(1, shaken);
    EXPECT_EQ(1, shone);
    EXPECT_EQ(0, sprite->rotation());
    EXPECT_FALSE(sprite->filter());
    // Waits far longer than a shake lasts: a tween left alive by the stop would dispatch a second
    // time here.
    advance(3000);
    EXPECT_EQ(1, shaken);
    effects->Dispose();
}

// Stopping a shine or a shake by itself ends it quietly: no done signal, the filter off, the rotation straight.
TEST_F(EffectsTest, StoppingAShineOrAShakeTellsNobody) {
    Ref<Sprite> sprite = target();
    auto effects = New<DisplayObjectEffects>(sprite);
    int shaken = 0;
    int shone = 0;
    effects->pShakeDone = Counted(shaken);
    effects->pShineDone = Counted(shone);
    effects->Shine();
    effects->Shake();
    advance(50);
    effects->StopShine();
    effects->StopShake();
    EXPECT_FALSE(sprite->filter());
    EXPECT_EQ(0, sprite->rotation());
    EXPECT_FALSE(effects->IsShaking());
    // Outlasts the full shine and shake, so a signal that was merely delayed would show up as
    // well.
    advance(3000);
    EXPECT_EQ(0, shaken);
    EXPECT_EQ(0, shone);
    effects->Dispose();
}

TEST_F(EffectsTest, FadeOutBrightensReportsAndVanishes) {
    Ref<Sprite> sprite = target();
    auto effects = New<DisplayObjectEffects>(sprite);
    bool bright = false;
    // The checks bracket the timeline: not yet bright at 250 ms, the callback by 350 ms, and the
    // sprite gone by 550 ms.
    effects->FadeOutElement(sprite, 200, 400, 100, [&bright] { bright = true; });
    advance(250);
    EXPECT_FALSE(bright);
    EXPECT_TRUE(sprite->filter());
    advance(100);
    EXPECT_TRUE(bright);
    advance(200);
    // Both the visibility and the alpha are changed at the end, so code that shows the sprite
    // again has to restore both.
    EXPECT_FALSE(sprite->visible());
    EXPECT_EQ(0, sprite->alpha());
    EXPECT_FALSE(sprite->filter());
    effects->Dispose();
}

TEST_F(EffectsTest, ControllerRepeatsTheGivenNumberOfTimes) {
    auto button = New<DynamicButton>();
    root->addChild(button);
    auto controller = New<UIEffectsController>(3);
    controller->Register(button);
    // A second registration of the same button is ignored; otherwise it would take two turns in
    // the list.
    controller->Register(button);
    EXPECT_EQ(1, controller->registeredCount());
    int shone = 0;
    button->pEffects->pShineDone = Counted(shone);
    controller->Start();
    // The controller waits about 2000 ms before its first shine, so nothing can have finished yet.
    advanceBoth(controller, 1990);
    EXPECT_EQ(0, shone);
    // Each cycle: the 2000 ms shine, then 2000 ms of waiting.
    advanceBoth(controller, 12000);
    EXPECT_EQ(3, shone);
    // With waits and shines of 2000 ms each, the third shine ends near 12000 ms. At 13990 ms the
    // count is used up and the countdown stands still.
    EXPECT_EQ(UIEffectsController::STOPPED, controller->countdown());
    // Starting again does not refill the used-up count, so 5000 ms bring no further shine.
    controller->Start();
    advanceBoth(controller, 5000);
    EXPECT_EQ(3, shone);
    // Plays one more shine in spite of the used-up count, and without the wait: it finishes within
    // 2100 ms.
    controller->Force();
    advanceBoth(controller, 2100);
    EXPECT_EQ(4, shone);
    controller->Dispose();
    button->Dispose();
}

// Stopped while a shine plays, the controller lets the shine finish and then counts again towards the next one.
TEST_F(EffectsTest, AControllerStoppedDuringAShineCountsAgainOnceItEnds) {
    auto effects = New<DisplayObjectEffects>(target());
    auto controller = New<UIEffectsController>();
    controller->Register(effects);
    int shone = 0;
    effects->pShineDone = Counted(shone);
    controller->Start();
    // The wait is over and the shine has run for about 100 ms, so the controller is awaiting its
    // end when it is stopped.
    advanceBoth(controller, 2100);
    ASSERT_TRUE(controller->isAwaiting());
    controller->Stop();
    advanceBoth(controller, 2000);
    EXPECT_EQ(1, shone);
    EXPECT_NE(UIEffectsController::STOPPED, controller->countdown()) << "counting towards the next shine";
    advanceBoth(controller, 2100);
    EXPECT_TRUE(controller->isAwaiting());
    controller->Dispose();
    effects->Dispose();
}

TEST_F(EffectsTest, RandomModeNeverPicksTheLastOneTwiceInARow) {
    auto only = New<DisplayObjectEffects>(target());
    auto controller = New<UIEffectsController>(-1, UIEffectsController::TYPE_SHAKE, true);
    controller->Register(only);
    int shaken = 0;
    only->pShakeDone = Counted(shaken);
    controller->Start();
    // One object is registered, so leaving out the last pick leaves no candidate in the second
    // cycle. That empty cycle makes the object eligible again, and the count goes 1, 1, 2 over
    // three windows of 2500 ms.
    advanceBoth(controller, 2500);
    EXPECT_EQ(1, shaken);
    advanceBoth(controller, 2500);  // the list is empty this cycle
    EXPECT_EQ(1, shaken);
    advanceBoth(controller, 2500);
    EXPECT_EQ(2, shaken);
    controller->Dispose();
    only->Dispose();
}

TEST_F(EffectsTest, UnregisteringTheAwaitedObjectDoesNotStallTheController) {
    auto first = New<DisplayObjectEffects>(target());
    auto second = New<DisplayObjectEffects>(target());
    auto controller = New<UIEffectsController>();
    controller->Register(first);
    controller->Register(second);
    int firstShone = 0;
    first->pShineDone = Counted(firstShone);
    controller->Start();
    advanceBoth(controller, 2100);
    ASSERT_TRUE(controller->isAwaiting());
    // The awaited end can no longer arrive from a removed object, so removal has to clear the
    // waiting state, or no new cycle would begin.
    controller->Unregister(second);  // the last of the list: the one awaited
    EXPECT_FALSE(controller->isAwaiting());
    advanceBoth(controller, 6000);
    // The first shine began before the removal; a second one proves that a whole new cycle ran
    // after it.
    EXPECT_GE(firstShone, 2);
    controller->Dispose();
    first->Dispose();
    second->Dispose();
}

}  // namespace
}  // namespace tl::test
