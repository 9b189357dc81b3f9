/*
 * Checks what one frame step of a scene does and in which order: advance the clock, call the
 * render hooks, call the update hooks, then run the update list. The fixture joins an 8 by 8
 * stage, a dispatcher, a stepped clock and an off-screen context to one scene, and a step starts
 * at `stage->enterFrame()`. Listeners and the node write into one shared log, stamped with the
 * clock's time, so comparing the log proves both order and time. The last test leaves the fixture
 * aside and lets the scene find its dispatcher through the stage controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine3d/Scene3D.h"
#include "platform/frame/EnterFrameListenerHandlerNoClosure.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

constexpr double STEP_MILLISECONDS = 20;

/// A frame clock that moves by 20 ms a step.
class SteppedClock final : public IFrameClock {
public:
    void advance() override {
        mTime += STEP_MILLISECONDS;
        ++advances;
    }
    double lastTime() const override { return mTime; }
    double lastDeltaTime() const override { return STEP_MILLISECONDS; }
    int advances = 0;

private:
    // The first step makes this 1020 and the second 1040, which are the stamps the expectations
    // name.
    double mTime = 1000;
};

/// Writes what it is called for, with the clock's time, into a shared log.
class LoggingListener final : public IScene3DListener {
public:
    LoggingListener(std::string name, std::vector<std::string>& log, const Ref<SteppedClock>& clock)
        : mName(std::move(name)), mLog(log), mClock(clock) {}
    // The cast to int keeps the stamp short: `std::to_string` of a double would write 1020.000000.
    void onRender() override { mLog.push_back(mName + ".render@" + std::to_string(int(mClock->lastTime()))); }
    void onUpdate() override { mLog.push_back(mName + ".update@" + std::to_string(int(mClock->lastTime()))); }

private:
    std::string mName;
    std::vector<std::string>& mLog;
    Ref<SteppedClock> mClock;
};

/// A node of the update list that logs its updates.
class LoggingNode final : public Pivot3D {
public:
    explicit LoggingNode(std::vector<std::string>& log) : mLog(log) {}
    void update(double time, double deltaTime) override {
        // Logs the arguments it is given rather than reading a clock, so "node@1020+20" shows
        // which time and delta the scene passes on.
        mLog.push_back("node@" + std::to_string(int(time)) + "+" + std::to_string(int(deltaTime)));
    }

private:
    std::vector<std::string>& mLog;
};

class SceneFrameStepTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(8, 8);
        stage = New<Stage>(8, 8);
        // This time source stays at 0, so a stamp such as 1020 can come only from the stepped
        // clock.
        dispatcher = New<EnterFrameListenerHandlerNoClosure>(stage, [] { return 0.0; });
        clock = New<SteppedClock>();
        scene = New<Scene3D>();
        scene->setFrameDispatcher(dispatcher);
        scene->setFrameClock(clock);
        scene->setStage(stage);
        scene->setClearColor(0, 0, 1, 1);
        scene->setContext(context);
        // A is registered before B, yet the expected logs name B first: listeners are called from
        // the latest to the earliest.
        scene->registerListener(New<LoggingListener>("A", log, clock));
        scene->registerListener(New<LoggingListener>("B", log, clock));
        scene->addToUpdateList(New<LoggingNode>(log));
    }
    void TearDown() override {
        // The scene goes first, while the dispatcher it subscribed to and the context it draws
        // with are still there.
        scene->dispose();
        dispatcher->dispose();
        context->dispose();
    }

    /// Paints the back buffer red, so that a clear shows as blue.
    void paintRed() { context->clear(1, 0, 0, 1); }
    // One pixel from the middle of the 8 by 8 buffer as 0xRRGGBBAA: opaque red reads 0xFF0000FF,
    // opaque blue 0x0000FFFF.
    uint32_t backBuffer() { return context->drawToPixels().at(4, 4); }

    Ref<GpuContext> context;
    Ref<Stage> stage;
    Ref<EnterFrameListenerHandlerNoClosure> dispatcher;
    Ref<SteppedClock> clock;
    Ref<Scene3D> scene;
    std::vector<std::string> log;
};

TEST_F(SceneFrameStepTest, RendersLatestFirstThenUpdatesThenTheUpdateList) {
    stage->enterFrame();
    const std::vector<std::string> expected = {"B.render@1020", "A.render@1020", "B.update@1020", "A.update@1020",
                                               "node@1020+20"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneFrameStepTest, WithRenderingOffOnlyTheUpdatesRunAndNothingIsCleared) {
    scene->pRender = false;
    paintRed();
    stage->enterFrame();
    const std::vector<std::string> expected = {"B.update@1020", "A.update@1020", "node@1020+20"};
    EXPECT_EQ(log, expected);
    // Still the painted red: a step without rendering must not clear to the scene's blue.
    EXPECT_EQ(backBuffer(), 0xFF0000FFu);
    scene->pRender = true;
    stage->enterFrame();
    EXPECT_EQ(backBuffer(), 0x0000FFFFu);
}

// The flag silences the update list as well as the listeners' update hooks, so the node leaves no
// entry.
TEST_F(SceneFrameStepTest, WithUpdatingOffOnlyTheRenderHooksRun) {
    scene->pUpdate = false;
    stage->enterFrame();
    const std::vector<std::string> expected = {"B.render@1020", "A.render@1020"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneFrameStepTest, ALostContextStopsDrawingButNotTheClockOrTheUpdates) {
    context->forceLoss();
    stage->enterFrame();
    // The three entries are B's update, A's update and the node's; both render hooks are skipped.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.front(), "B.update@1020");
    ASSERT_TRUE(context->restore());
    context->configureBackBuffer(8, 8);
    log.clear();
    stage->enterFrame();
    // 1040 rather than 1020 shows that the clock also moved during the step without a context.
    EXPECT_EQ(log.front(), "B.render@1040");
}

TEST_F(SceneFrameStepTest, OffTheStageAStepChangesNothing) {
    scene->setStage(nullptr);
    // Called directly, so the step is refused by the scene itself, whatever the stage would
    // dispatch.
    scene->onEnterFrame(16);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock->advances, 0);
}

TEST_F(SceneFrameStepTest, TheSwitchLeavesOneSubscriptionAndTheDispatchersTimeIsIgnored) {
    scene->setEnableUpdateAndRender(false);
    stage->enterFrame();
    EXPECT_TRUE(log.empty());
    scene->setEnableUpdateAndRender(true);
    scene->setEnableUpdateAndRender(false);
    scene->setEnableUpdateAndRender(true);
    scene->setEnableUpdateAndRender(true);
    // Switching on twice in a row must not subscribe twice, or one frame would advance the clock
    // twice.
    EXPECT_EQ(dispatcher->count(), 1);
    stage->enterFrame();
    EXPECT_EQ(clock->advances, 1);
    scene->onEnterFrame(123456);
    // The second advance gives 1040 with a delta of 20; the 123456 passed in leaves no trace.
    EXPECT_EQ(log.back(), "node@1040+20");
}

TEST_F(SceneFrameStepTest, AListenerRegisteredWhileRenderingIsUpdatedButNotRenderedInThatStep) {
    /// Registers another listener from its render hook.
    class Registering final : public IScene3DListener {
    public:
        Registering(Scene3D& scene, Ref<IScene3DListener> late) : mScene(scene), mLate(std::move(late)) {}
        // Runs during the render pass, so the listener list grows while the scene is going through
        // it.
        void onRender() override { mScene.registerListener(mLate); }
        void onUpdate() override {}

    private:
        Scene3D& mScene;
        Ref<IScene3DListener> mLate;
    };
    scene->registerListener(New<Registering>(*scene, New<LoggingListener>("late", log, clock)));
    const auto twice = New<LoggingListener>("C", log, clock);
    scene->registerListener(twice);
    scene->registerListener(twice);
    stage->enterFrame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.render@1020"), 0);
    // The update pass comes after the render pass and already finds the listener added there.
    EXPECT_EQ(std::count(log.begin(), log.end(), "late.update@1020"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "C.render@1020"), 1) << "registered twice, listed once";
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// No dispatcher is set on this scene, so switching it on must subscribe it to the controller's.
TEST(SceneFrameDispatchTest, TheStepJoinsTheStageControllersDispatcherOnceItIsBound) {
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    ASSERT_TRUE(context) << error;
    auto scene = New<Scene3D>();
    scene->setContext(context);
    auto stage = New<Stage>(8, 8);
    const Ref<StageController>& controller = StageController::getInstance();
    controller->init(stage, [] { return 0.0; });
    scene->setEnableUpdateAndRender(true);
    EXPECT_TRUE(controller->enterFrameNoClosure()->has(scene));
    scene->dispose();
    EXPECT_FALSE(controller->enterFrameNoClosure()->has(scene)) << "disposal unsubscribes";
    // The controller is a shared instance, so its tie to this test's stage is undone here.
    controller->unbind();
    context->dispose();
}

}  // namespace
}  // namespace tl
