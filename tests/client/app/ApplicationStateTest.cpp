/*
 * Drives the application state handlers through a stage, a described platform and a clock that
 * moves only when told to. A test calls start() to build this world, then sends stage events,
 * steps frames or plays the hosting page, and reads the results from ApplicationStateHandler. That
 * handler, the clock, the platform description and the current page are shared static state, so
 * TearDown must put them back before another start(). A hosting page has to be set before start(),
 * and a GPU layer is made after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/config/OSConfig.h"
#include "platform/Clock.h"
#include "platform/HostingPage.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

/// A hosting page that answers from a table and records the calls and exposed callbacks.
class TablePage final : public IHostingPage {
public:
    // The call is recorded before the page fails or answers, as name and argument count, for
    // example "getFingerprint/0". A name without an answer gives an empty Value.
    Value call(std::string_view name, const std::vector<Value>& arguments) override {
        pCalls.push_back(std::string(name) + "/" + std::to_string(arguments.size()));
        auto found = pAnswers.find(std::string(name));
        if (pFailing) {
            throw std::runtime_error("page error");
        }
        return found == pAnswers.end() ? Value() : found->second;
    }
    // Kept so that a test can invoke a callback the way the page would.
    void addCallback(std::string_view name, PageCallback callback) override {
        pCallbacks[std::string(name)] = std::move(callback);
    }
    std::map<std::string, Value> pAnswers;
    std::map<std::string, PageCallback> pCallbacks;
    std::vector<std::string> pCalls;
    bool pFailing = false;
};

/// The application state on a bound stage with a stepped clock, on a described edition.
class ApplicationStateTest : public ::testing::Test {
protected:
    // The order matters: the description is in place before OSConfig is initialized, the clock is
    // set to zero before DeltaTime starts from it, and the stage is bound before the handlers
    // start.
    void start(const std::string& os, const std::string& playerType = "desktop", int width = 1366, int height = 768) {
        PlatformDescription description;
        description.os = os;
        description.playerType = playerType;
        description.screenDpi = 400;
        description.screenResolutionX = width;
        description.screenResolutionY = height;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        mStage = New<Stage>(width, height);
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
    }
    // Also called by hand in tests that start more than once. The layer is absent in most tests,
    // hence the check; it is disposed while the stage and handlers are still there. OSConfig is
    // initialized again after the reset so that it drops the described edition.
    void TearDown() override {
        if (mLayer) {
            mLayer->dispose();
        }
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        IHostingPage::SetCurrent(nullptr);
        PlatformDescription::Reset();
        OSConfig::Initialize();
        Clock::UseRealClocks();
    }
    /// One frame whose frame step advances the clock by `ms`.
    void tick(double ms) {
        // The clock moves first, then DeltaTime takes the new time, then the frame runs and sees
        // it.
        Clock::AdvanceProcessMs(ms);
        DeltaTime::Update();
        mStage->enterFrame();
    }
    void makeGpuLayer() {
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(mContext) << error;
        // The context is given to the stage before the layer is built on that stage and
        // initialized.
        mStage->setGpuContext(mContext);
        mLayer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), mStage);
        mLayer->initialize();
    }
    void sendStage(std::string_view type) {
        StageEvent event;
        event.type = type;
        mStage->dispatchEvent(event);
    }

    Ref<Stage> mStage;
    Ref<GpuContext> mContext;
    Ref<Plovette> mLayer;
};

// Calls registered before there is a GPU context wait for a timed check, then run newest first,
// with a repeated one run once.
TEST_F(ApplicationStateTest, DeferredGpuCallsWaitForACheckAndRunLatestFirst) {
    start("Linux");
    const Ref<Context3DHandler>& context = ApplicationStateHandler::context;
    std::vector<std::string> calls;
    Callback<void()> a([&] { calls.push_back("A"); });
    Callback<void()> b([&] { calls.push_back("B"); });
    Callback<void()> c([&] { calls.push_back("C"); });
    context->RegisterAndCall(a);
    // The same callback again while it waits adds nothing: A appears once in the result.
    context->RegisterAndCall(a);
    context->RegisterAndCall(b);
    context->RegisterAndCall(c);
    makeGpuLayer();
    for (int frame = 0; frame < 10; ++frame) {
        mStage->enterFrame();  // the clock stands still: no check happens
    }
    EXPECT_TRUE(calls.empty());
    for (int frame = 0; frame < 31; ++frame) {
        // 31 frames of 16.667 ms make about 517 ms, enough for a check to fall due. The ten frames
        // before passed no time, so even with the layer ready nothing ran.
        tick(16.667);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    context->RegisterAndCall(a);  // ready now: at once
    // Three calls from the list and this one make 4. A repeat is dropped only while the first is
    // waiting; A has already run, so it runs again.
    EXPECT_EQ(calls.size(), 4u);
}

/// A listener that records its turn and may register another from inside its call.
class OrderListener final : public IContext3DListener {
public:
    OrderListener(std::vector<std::string>* log, std::string name) : mLog(log), mName(std::move(name)) {}
    void OnContext3DReady() override {
        mLog->push_back(mName);
        if (pThen) {
            // Called from inside a ready call, so this registers while the waiting list is being
            // worked through.
            ApplicationStateHandler::context->RegisterAndCallNoClosure(pThen);
        }
    }
    Ref<IContext3DListener> pThen;

private:
    // Borrowed from the test, whose vector must outlive the calls.
    std::vector<std::string>* mLog;
    std::string mName;
};

// L2 was registered last and runs first. It registers L3, which runs at once inside L2's call, and
// then the list goes on to L1.
TEST_F(ApplicationStateTest, ListenersRunLastFirstAndOneAddedWhileReadyRunsAtOnce) {
    start("Linux");
    std::vector<std::string> log;
    auto first = New<OrderListener>(&log, "L1");
    auto second = New<OrderListener>(&log, "L2");
    second->pThen = New<OrderListener>(&log, "L3");
    ApplicationStateHandler::context->RegisterAndCallNoClosure(first);
    ApplicationStateHandler::context->RegisterAndCallNoClosure(second);
    makeGpuLayer();
    // One step of 600 ms makes the check fall due without many small frames.
    tick(600);
    tick(16);
    EXPECT_EQ(log, (std::vector<std::string>{"L2", "L3", "L1"}));
}

// On the desktop a deactivation tells its listeners but leaves isActivated true, so
// CallWhenActivated runs its callback at once instead of storing it.
TEST_F(ApplicationStateTest, DesktopDeactivationRunsItsListButStaysActive) {
    start("Linux");
    const Ref<AppState>& app = ApplicationStateHandler::app;
    int deactivations = 0;
    int activations = 0;
    app->RegisterOnDeactivation(Callback<void()>([&] { ++deactivations; }));
    app->RegisterOnActivation(Callback<void()>([&] { ++activations; }));
    sendStage(StageEventType::ACTIVATE);  // not listened to before a deactivation
    EXPECT_EQ(activations, 0);
    sendStage(StageEventType::DEACTIVATE);
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(app->isActivated);
    int now = 0;
    app->CallWhenActivated(Callback<void()>([&] { ++now; }));
    EXPECT_EQ(now, 1);
    // The same event was ignored at the start; the deactivation in between is what makes it count.
    sendStage(StageEventType::ACTIVATE);
    EXPECT_EQ(activations, 1);
}

// On a phone a deactivation does clear isActivated, so the calls wait. The one registered twice
// runs once, and it comes ahead of the activation listener although that was registered earlier.
TEST_F(ApplicationStateTest, PhoneInTheBackgroundRunsOnceCallsAtActivationFirst) {
    start("iPhone OS iPhone12,3");
    const Ref<AppState>& app = ApplicationStateHandler::app;
    std::vector<std::string> log;
    app->RegisterOnActivation(Callback<void()>([&] { log.push_back("activation"); }));
    sendStage(StageEventType::DEACTIVATE);
    EXPECT_FALSE(app->isActivated);
    Callback<void()> once([&] { log.push_back("once"); });
    app->CallWhenActivated(once);
    app->CallWhenActivated(once);
    EXPECT_TRUE(log.empty());
    sendStage(StageEventType::ACTIVATE);
    EXPECT_TRUE(app->isActivated);
    EXPECT_EQ(log, (std::vector<std::string>{"once", "activation"}));
}

// The expected scales follow from 1024 by 768, with the smaller ratio taken: 1366 / 1024 is about
// 1.33 but 768 / 768 is 1, so the minimum is 1. For 1440 by 1080 both ratios give 1.40625.
TEST_F(ApplicationStateTest, ScreenScalesAgainstTheReferenceSize) {
    struct Row {
        int width;
        int height;
        double scaleMin;
        double textureScale;
        const char* aspect;
        bool small;
    };
    const Row rows[] = {
        {1366, 768, 1, 1, "683:384", false},
        {1024, 768, 1, 1, "4:3", false},
        {2048, 1536, 2, 1, "4:3", false},
        {512, 384, 0.5, 2, "4:3", true},
        {1440, 1080, 1.40625, 2 / 1.40625, "4:3", false},
    };
    for (const Row& row : rows) {
        start("Linux", "desktop", row.width, row.height);
        const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
        EXPECT_DOUBLE_EQ(screen->scale.min, row.scaleMin) << row.width;
        EXPECT_DOUBLE_EQ(screen->textureScale, row.textureScale) << row.width;
        EXPECT_EQ(screen->aspectRatioString, row.aspect) << row.width;
        EXPECT_EQ(screen->isSmallDevice, row.small) << row.width;
        // The next row starts again, so the static handlers and the stage binding are released
        // here first.
        TearDown();
    }
    // A larger stage is held to 3840 by 2160.
    start("Linux", "desktop", 5000, 3000);
    EXPECT_EQ(ApplicationStateHandler::screen->viewport.width, 3840);
    EXPECT_EQ(ApplicationStateHandler::screen->viewport.height, 2160);
    // A limit of -1 in one direction makes the call change nothing, although 2048 is below the
    // height of 2160.
    ApplicationStateHandler::screen->ApplyContext3DBufferLimits(-1, 2048);
    EXPECT_EQ(ApplicationStateHandler::screen->viewport.height, 2160);
    ApplicationStateHandler::screen->ApplyContext3DBufferLimits(2048, 2048);
    EXPECT_EQ(ApplicationStateHandler::screen->stageWidth, 2048);
    // With both limits at 2048 the width ratio is 2048 / 1024 = 2 and the height ratio about 2.67,
    // so the smaller one, 2, is the minimum.
    EXPECT_DOUBLE_EQ(ApplicationStateHandler::screen->scale.min, 2);
}

// The width loses 100 on both sides, 2436 - 200 = 2236, and the height loses 80, 1125 - 80 = 1045.
TEST_F(ApplicationStateTest, NotchedPhoneLosesItsEdges) {
    start("iPhone OS iPhone10,3", "desktop", 2436, 1125);
    const ScreenRect& viewport = ApplicationStateHandler::screen->viewport;
    EXPECT_EQ(viewport.x, 100);
    EXPECT_EQ(viewport.width, 2236);
    EXPECT_EQ(viewport.height, 1045);
}

TEST_F(ApplicationStateTest, PageBridgeAnswersOnlyWhenThePageDoes) {
    auto page = New<TablePage>();
    page->pAnswers["window.navigator.userAgent.toString"] = Value("Mozilla/5.0 Chrome/120 Safari/537");
    IHostingPage::SetCurrent(page);
    // Started after the page is set, because the bridge is tested for an answer as the handlers
    // start.
    start("Windows 10", "browser");
    const Ref<JavascriptHandler>& bridge = ApplicationStateHandler::javascript;
    EXPECT_TRUE(bridge->available);
    // The text names both Chrome and Safari, and Chrome has to win.
    EXPECT_EQ(bridge->GetBrowser(), "Chrome");
    EXPECT_EQ(bridge->GetFingerprint(), "unknown");
    EXPECT_TRUE(bridge->call("six", {1, 2, 3, 4, 5, 6}).isNull());
    EXPECT_EQ(page->pCalls.back(), "getFingerprint/0");  // six arguments called nothing
    // An ASSERT, because indexing a missing name below would create an empty callback and call it.
    ASSERT_TRUE(page->pCallbacks.count("OnWebsiteFocusOut"));
    int deactivations = 0;
    ApplicationStateHandler::app->RegisterOnDeactivation(Callback<void()>([&] { ++deactivations; }));
    // Losing the page's focus runs the deactivation list, yet the application stays active as on
    // the desktop.
    page->pCallbacks["OnWebsiteFocusOut"](Value());
    EXPECT_EQ(deactivations, 1);
    EXPECT_TRUE(ApplicationStateHandler::app->isActivated);
    TearDown();

    auto silent = New<TablePage>();
    // Every call now throws. The bridge must absorb that and report itself unavailable.
    silent->pFailing = true;
    IHostingPage::SetCurrent(silent);
    start("Windows 10", "browser");
    EXPECT_FALSE(ApplicationStateHandler::javascript->available);
    EXPECT_EQ(ApplicationStateHandler::javascript->GetBrowser(), "Unknown");
}

}  // namespace
}  // namespace tl
