#include <gtest/gtest.h>

#include <string>

#include "client/app/DeltaTime.h"
#include "client/app/DeltaTimeFrameClock.h"
#include "engine3d/Scene3D.h"
#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/LongPressGesture.h"
#include "platform/Clock.h"
#include "platform/frame/CustomTimer.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl {
namespace {

constexpr double STEADY_FRAME_MS = 20;
constexpr double LONG_FRAME_MS = 3000;
constexpr int32_t TIMER_DELAY_MS = 100;
constexpr int STEADY_FRAMES_BEFORE = 5;
constexpr int32_t STAGE_SIDE = 64;

/// The game's frame clock as the program wires it: the 3D scene's step on the stage controller's interface-based
/// dispatcher moves `DeltaTime` on, and the gestures read it; the process clock is stepped by the test.
class FrameClockTest : public testing::Test {
protected:
    void SetUp() override {
        Clock::SetProcessMs(1000);
        DeltaTime::Init();
        StageController::getInstance()->init(stage, &DeltaTime::GetTime);
        Fingrel::resetForTests();
        Fingrel::setTimeSource(&DeltaTime::GetTime);
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(STAGE_SIDE, STAGE_SIDE);
        scene->setFrameClock(New<DeltaTimeFrameClock>());
        scene->setStage(stage);
        scene->setContext(context);
        for (int index = 0; index < STEADY_FRAMES_BEFORE; ++index) {
            frame(STEADY_FRAME_MS);
        }
    }

    void TearDown() override {
        scene->dispose();
        Fingrel::resetForTests();
        StageController::getInstance()->unbind();
        if (context) {
            context->dispose();
        }
        Clock::UseRealClocks();
    }

    /// One frame that began `milliseconds` after the one before.
    void frame(double milliseconds) {
        Clock::AdvanceProcessMs(milliseconds);
        stage->enterFrame();
    }

    void touch(std::string_view type) {
        StageEvent event;
        event.type = type;
        event.touchPointID = 1;
        event.stageX = STAGE_SIDE / 2.0;
        event.stageY = STAGE_SIDE / 2.0;
        stage->dispatchEvent(event);
    }

    Ref<Stage> stage = New<Stage>(STAGE_SIDE, STAGE_SIDE);
    Ref<GpuContext> context;
    Ref<Scene3D> scene = New<Scene3D>();
};

// A timer counts from the frame clock's time when it started: it fires in the frame whose clock has moved its delay
// on since then, whatever the frame before its start took, and a frame it runs through is charged in that frame.
TEST_F(FrameClockTest, ATimerFiresInTheFrameWhoseClockReachesItsDelay) {
    struct Case {
        const char* name;
        double beforeStart;
        double afterStart;
        int framesToTick;
    };
    const int steadyFrames = static_cast<int>(TIMER_DELAY_MS / STEADY_FRAME_MS);
    const Case cases[] = {
        {"between steady frames", STEADY_FRAME_MS, STEADY_FRAME_MS, steadyFrames},
        {"just after a long frame", LONG_FRAME_MS, STEADY_FRAME_MS, steadyFrames},
        {"just before a long frame", STEADY_FRAME_MS, LONG_FRAME_MS, 1},
    };
    for (const Case& c : cases) {
        frame(c.beforeStart);
        auto timer = New<CustomTimer>(TIMER_DELAY_MS, 1, "test");
        int ticks = 0;
        timer->timerCallbacks()->add([&ticks] { ++ticks; });
        timer->start();
        const double startedAt = DeltaTime::GetTime();
        frame(c.afterStart);
        int frames = 1;
        while (ticks == 0 && frames < 2 * steadyFrames) {
            frame(STEADY_FRAME_MS);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToTick) << c.name;
        EXPECT_GE(DeltaTime::GetTime() - startedAt, TIMER_DELAY_MS) << c.name;
        timer->destroy();
    }
}

TEST_F(FrameClockTest, APressJustAfterALongFrameBeginsAfterItsOwnDuration) {
    auto press = New<LongPressGesture>(Ref<Object>(stage));
    frame(LONG_FRAME_MS);
    touch(StageEventType::TOUCH_BEGIN);
    frame(STEADY_FRAME_MS);
    EXPECT_EQ(press->state().toString(), GestureState::POSSIBLE.toString())
        << "the long frame passed before the finger came down";
    const int framesToBegin = static_cast<int>(LongPressGesture::DEFAULT_MIN_PRESS_DURATION / STEADY_FRAME_MS);
    for (int frames = 1; frames < framesToBegin - 1; ++frames) {
        frame(STEADY_FRAME_MS);
    }
    EXPECT_EQ(press->state().toString(), GestureState::POSSIBLE.toString());
    frame(STEADY_FRAME_MS);
    EXPECT_EQ(press->state().toString(), GestureState::BEGAN.toString());
    touch(StageEventType::TOUCH_END);
    press->dispose();
}

}  // namespace
}  // namespace tl
