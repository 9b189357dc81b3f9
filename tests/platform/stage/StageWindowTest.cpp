/*
 * Opens real windows through SDL and checks what reaches the stage, the desktop and the GPU's back
 * buffer. The fixture opens a window of the stage's size, puts a GPU context on it and lets a
 * journal listen on its stage. Tests then change the window from outside, by a resize or with
 * xdotool, and pump until the journal holds what they wait for. Events travel from pollEvent
 * through dispatchEvent to the journal, so nothing arrives there unless a test pumps. The picture
 * tests draw one frame before and after a change and compare the pixels. Without a display the
 * tests skip themselves.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/QuadRenderer.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayCompositor.h"
#include "platform/overlay/OverlayText.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/StageWindow.h"
#include "support/play/DesktopIcon.h"
#include "support/play/XvfbDisplay.h"

namespace tl {
namespace {

constexpr int32_t STAGE_WIDTH = 320;
constexpr int32_t STAGE_HEIGHT = 240;
// A window wider than twice the stage: scale 2, with bars of 80 pixels left and right.
constexpr int32_t WINDOW_WIDTH = 800;
constexpr int32_t WINDOW_HEIGHT = 480;
constexpr int32_t CLICK_STAGE_X = 100;
constexpr int32_t CLICK_STAGE_Y = 80;
// The left bar comes first, then the stage's point at scale 2: 80 + 100 * 2 = 280.
constexpr int32_t CLICK_WINDOW_X = 80 + CLICK_STAGE_X * 2;
// No bar is added here, because 480 is exactly twice the stage's 240 rows: 80 * 2 = 160.
constexpr int32_t CLICK_WINDOW_Y = CLICK_STAGE_Y * 2;
// The longest that pumpUntil waits. It returns as soon as its condition holds, so a generous value
// costs time only when the input fails to come.
constexpr auto INPUT_PATIENCE = std::chrono::seconds(5);

/// Everything that the window delivered, as the stage's listeners heard it.
class WindowEventJournal final : public IStageEventListener {
public:
    // Keeps a copy, because pump reuses and drops its own event object.
    void onStageEvent(const StageEvent& event) override { events.push_back(event); }
    // Returns the first event of the type, or null if none came. The pointer leads into the
    // vector, so it holds only until the next event is recorded or the journal is cleared: pump
    // first, then look up.
    const StageEvent* find(std::string_view type) const {
        for (const auto& event : events) {
            if (event.type == type) {
                return &event;
            }
        }
        return nullptr;
    }
    std::vector<StageEvent> events;
};

// Runs the command in a shell and returns its standard output with the line breaks still in it. A
// command that cannot be started gives an empty string, and the exit status is dropped, so callers
// judge by the text alone.
std::string RunForOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        pclose(pipe);
    }
    return output;
}

bool HaveXdotool() {
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

constexpr int OWN_SCREEN_WIDTH = 1920;
constexpr int OWN_SCREEN_HEIGHT = 1080;

/// The tests send real key presses and clicks to the screen, which land on whichever window has the focus or lies on
/// top: on a display shared with other test programs, one of their windows may take either first. So these tests
/// open their windows on an X server of their own, where there is no window but theirs.
class OwnDisplayEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        // Without DISPLAY nothing is started, and the tests then skip themselves. With DISPLAY but
        // no Xvfb they run on the display that is already there.
        if (!std::getenv("DISPLAY") || std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
            return;
        }
        // The process id keeps two runs at the same time out of each other's folder.
        mFolder = std::filesystem::temp_directory_path() / ("tl-stage-window-test-" + std::to_string(getpid()));
        try {
            mDisplay = std::make_unique<test::XvfbDisplay>(OWN_SCREEN_WIDTH, OWN_SCREEN_HEIGHT, mFolder);
        } catch (const std::exception& failure) {
            // A fatal failure here makes GoogleTest run none of the tests, so they do not fall
            // back to the shared display.
            FAIL() << failure.what();
        }
        // Must happen before the first window opens. The xdotool commands inherit the variable
        // too, so they look at the same server as the windows.
        setenv("DISPLAY", mDisplay->name().c_str(), 1);
    }
    void TearDown() override {
        mDisplay.reset();
        // The path is empty when SetUp returned early. The display goes first, since it was given
        // this folder, and the error code keeps a failed removal from throwing.
        if (!mFolder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(mFolder, ignored);
        }
    }

private:
    std::filesystem::path mFolder;
    std::unique_ptr<test::XvfbDisplay> mDisplay;
};

// The initializer registers the environment before main runs. GoogleTest takes ownership of the
// pointer, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const OWN_DISPLAY = testing::AddGlobalTestEnvironment(new OwnDisplayEnvironment);

/// A frame as the client draws it before there is a game: the sky, a strip of ground and the overlay's marked-up
/// text laid over everything by the overlay's compositor, which uploads its picture again after a loss.
class MarkedUpTextFrame final : public virtual Object {
public:
    explicit MarkedUpTextFrame(const Ref<GpuContext>& context) : mContext(context) {
        mOverlay = New<Overlay>(STAGE_WIDTH, STAGE_HEIGHT);
        auto text = New<OverlayText>();
        TextFormat format;
        format.font = "DejaVu Sans";
        format.size = 22;
        // Dark on purpose: red 0x20 and blue 0x40 fall under the limits for dark pixels in the
        // forced loss test, while the marked word's e03020 counts there as red.
        format.color = 0x203040;
        text->setFormat(format);
        text->setHtmlText("<b>Hello</b>, <font color=\"#e03020\">builder</font>!<br/><i>Tap to play</i>");
        text->setPosition(20, 20);
        // With the position this covers x from 20 to 299 and y from 20 to 139, the same area in
        // which the forced loss test counts pixels.
        text->setSize(280, 120);
        mOverlay->add(text);
        mQuads = New<QuadRenderer>(context);
        mCompositor = New<OverlayCompositor>(context, mOverlay);
    }
    // The order is the stacking: the clear wipes the frame, the ground fills rows 200 to 239 and
    // the overlay goes on top. The ground lies below the text's area, so it does not disturb the
    // pixel counts.
    void draw() {
        mContext->clear(0.45f, 0.74f, 0.96f, 1);
        mQuads->fillRect(0, STAGE_HEIGHT - 40, STAGE_WIDTH, 40, 0.3f, 0.7f, 0.3f);
        mCompositor->composite();
    }
    // Call this while the context is still alive, that is at the end of the test body, because
    // TearDown disposes the context.
    void dispose() {
        mCompositor->dispose();
        mQuads->dispose();
        mOverlay->removeAll();
    }

private:
    Ref<GpuContext> mContext;
    Ref<Overlay> mOverlay;
    Ref<QuadRenderer> mQuads;
    Ref<OverlayCompositor> mCompositor;
};

class StageWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display (./test runs one)";
        }
        StageWindowOptions options;
        // The process id makes the title unique, since the tests find their window on the screen
        // by its title.
        options.title = "tessaloom-window-test-" + std::to_string(getpid());
        options.stageWidth = STAGE_WIDTH;
        options.stageHeight = STAGE_HEIGHT;
        title = options.title;
        std::string error;
        window = StageWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        context = GpuContext::CreateForWindow(window, error);
        ASSERT_TRUE(context) << error;
        journal = New<WindowEventJournal>();
        // Only these types reach the journal. A test that waits for another type must add it here,
        // or pumpUntil runs into its time limit.
        for (auto type : {StageEventType::KEY_DOWN, StageEventType::KEY_UP, StageEventType::MOUSE_DOWN,
                          StageEventType::MOUSE_UP, StageEventType::CLICK, StageEventType::RESIZE}) {
            window->stage()->addEventListener(type, journal);
        }
    }
    // GoogleTest calls this even after SetUp skipped or failed, so window and context may be null.
    // The context was made for the window and therefore goes before it.
    void TearDown() override {
        if (window) {
            window->stage()->removeAllListeners();
        }
        if (context) {
            context->dispose();
        }
        if (window) {
            window->dispose();
        }
    }

    // Delivers events for the whole duration, even if what the caller waits for came at once. The
    // short sleep keeps the loop from taking a full processor core.
    void pump(std::chrono::milliseconds duration) {
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            StageEvent event;
            while (window->pollEvent(event)) {
                window->stage()->dispatchEvent(event);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Checks the condition between slices of 20 ms. The last call of done() counts an event that
    // came in the final slice, after the time ran out.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + INPUT_PATIENCE;
        while (std::chrono::steady_clock::now() < end && !done()) {
            pump(std::chrono::milliseconds(20));
        }
        return done();
    }

    std::string title;
    Ref<StageWindow> window;
    Ref<GpuContext> context;
    Ref<WindowEventJournal> journal;
};

// A first start on a screen smaller than the default stage: the window must not hang off the screen's edge, where
// the player could not reach the panels at the stage's sides. A size asked for is kept, as the tests ask theirs.
TEST(StageWindowOnTheScreen, ADefaultSizeGivesWayToASmallerScreenAndAnAskedSizeStands) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "needs a display (./test runs one)";
    }
    constexpr int32_t LARGER_THAN_ANY_TEST_SCREEN_WIDTH = 3840;
    constexpr int32_t LARGER_THAN_ANY_TEST_SCREEN_HEIGHT = 2160;
    for (const bool fitScreen : {true, false}) {
        StageWindowOptions options;
        options.title = "tessaloom-window-test-" + std::to_string(getpid());
        options.stageWidth = LARGER_THAN_ANY_TEST_SCREEN_WIDTH;
        options.stageHeight = LARGER_THAN_ANY_TEST_SCREEN_HEIGHT;
        options.fitScreen = fitScreen;
        options.hidden = true;
        std::string error;
        Ref<StageWindow> window = StageWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        SDL_Rect usable;
        // SDL answers this only once its video system runs, so the question comes after the window
        // was opened.
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
        // Both sides must fit for a skip. A screen that is wide enough but too low still tests the
        // height.
        if (usable.w >= options.stageWidth && usable.h >= options.stageHeight) {
            window->dispose();
            GTEST_SKIP() << "the screen is as large as the stage";
        }
        const int32_t width = window->stage()->stageWidth();
        const int32_t height = window->stage()->stageHeight();
        if (fitScreen) {
            // Each side is limited by itself: on a usable area of 1920 by 1080, the 3840 by 2160
            // stage becomes 1920 by 1080.
            EXPECT_EQ(width, std::min(options.stageWidth, usable.w));
            EXPECT_EQ(height, std::min(options.stageHeight, usable.h));
        } else {
            EXPECT_EQ(width, options.stageWidth);
            EXPECT_EQ(height, options.stageHeight);
        }
        int32_t windowWidth = 0;
        int32_t windowHeight = 0;
        window->windowSize(windowWidth, windowHeight);
        EXPECT_EQ(windowWidth, width) << "the window opens at the stage's size";
        EXPECT_EQ(windowHeight, height);
        window->dispose();
    }
}

TEST_F(StageWindowTest, TheStageKnowsItsGpuContext) {
    EXPECT_EQ(window->stage()->gpuContext(), context);
}

TEST_F(StageWindowTest, KeyAndClickFromTheSystemArriveInStageTerms) {
    if (!HaveXdotool()) {
        GTEST_SKIP() << "needs xdotool";
    }
    window->resizeWindow(WINDOW_WIDTH, WINDOW_HEIGHT);
    pump(std::chrono::milliseconds(200));
    EXPECT_EQ(window->stage()->stageWidth(), STAGE_WIDTH) << "the stage keeps its size";
    EXPECT_DOUBLE_EQ(window->letterbox().scale, 2);

    // The anchors make xdotool match the whole title and not a part of it, and --sync makes it
    // wait until the window is there.
    const std::string id = RunForOutput("xdotool search --sync --name '^" + title + "$' | head -n1");
    ASSERT_FALSE(id.empty()) << "xdotool does not see the window";
    // Going through a number drops the line break that RunForOutput leaves at the end, which would
    // otherwise split the commands below in two.
    const std::string windowId = std::to_string(std::stoll(id));
    // The key press below names no window and goes to whichever has the focus, so the focus must
    // have arrived first.
    std::system(("xdotool windowfocus --sync " + windowId + " >/dev/null 2>&1").c_str());
    std::system("xdotool key a");
    std::system(("xdotool mousemove --window " + windowId + " " + std::to_string(CLICK_WINDOW_X) + " " +
                 std::to_string(CLICK_WINDOW_Y) + " click 1")
                    .c_str());

    ASSERT_TRUE(
        pumpUntil([&] { return journal->find(StageEventType::KEY_DOWN) && journal->find(StageEventType::CLICK); }));
    // Looked up after the last pump, so the journal no longer grows and the pointers stay valid.
    const StageEvent* key = journal->find(StageEventType::KEY_DOWN);
    EXPECT_EQ(key->keyCode, KeyCode::A);
    // The key code names the key, the character code what it types: without shift that is the
    // small letter.
    EXPECT_EQ(key->charCode, uint32_t('a'));
    ASSERT_TRUE(journal->find(StageEventType::MOUSE_DOWN));
    const StageEvent* click = journal->find(StageEventType::CLICK);
    EXPECT_NEAR(click->stageX, CLICK_STAGE_X, 1);
    EXPECT_NEAR(click->stageY, CLICK_STAGE_Y, 1);
    EXPECT_NEAR(window->stage()->mouseX(), CLICK_STAGE_X, 1);
}

// The desktop shows the window's icon with the colours of its picture: a half-transparent pixel reaches it as it was
// set, not premultiplied, and a clear one stays clear.
TEST_F(StageWindowTest, AnIconReachesTheDesktopWithTheColoursOfItsPicture) {
    if (!HaveXdotool()) {
        GTEST_SKIP() << "needs xdotool";
    }
    constexpr Argb OPAQUE_RED = 0xFFFF0000u;
    constexpr Argb HALF_GREEN = 0x8000FF00u;
    // Premultiplied, the green 0xFF at alpha 0x80 would arrive as 0x80. The limit of 0xFC leaves
    // room for a rounding loss of three steps and still tells the two apart.
    constexpr uint32_t LEAST_GREEN_NOT_PREMULTIPLIED = 0xFC;
    // Three by two, so that swapped sides would show. The pixel at (2, 0) is never set and stands
    // for the clear one.
    Bitmap picture(3, 2);
    picture.setPixel32(0, 0, OPAQUE_RED);
    picture.setPixel32(1, 0, HALF_GREEN);
    window->setIcon(picture);
    pump(std::chrono::milliseconds(50));

    const std::string id = RunForOutput("xdotool search --sync --name '^" + title + "$' | head -n1");
    ASSERT_FALSE(id.empty()) << "xdotool does not see the window";
    const std::optional<test::DesktopIcon> icon =
        test::ReadDesktopIcon(std::getenv("DISPLAY"), std::to_string(std::stoll(id)));
    ASSERT_TRUE(icon) << "the window offers the desktop no icon";
    EXPECT_EQ(icon->width, 3);
    EXPECT_EQ(icon->height, 2);
    EXPECT_EQ(icon->pixel(0, 0), OPAQUE_RED);
    EXPECT_EQ(icon->pixel(1, 0) >> 24, HALF_GREEN >> 24);
    EXPECT_GE((icon->pixel(1, 0) >> 8) & 0xFFu, LEAST_GREEN_NOT_PREMULTIPLIED);
    EXPECT_EQ(icon->pixel(2, 0) >> 24, 0u);
}

TEST_F(StageWindowTest, AWindowOfTheStagesSizeIsDrawnIntoStraightAndShowsWhatALetterboxedOneShows) {
    auto frame = New<MarkedUpTextFrame>(context);
    // Each step's frame is drawn after a present, where the context looks at the window's size again.
    auto resizeAndDraw = [&](int32_t width, int32_t height) {
        // Forgets the RESIZE of an earlier call. Otherwise the second resize would find the first
        // one's event and not wait for its own.
        journal->events.clear();
        window->resizeWindow(width, height);
        pumpUntil([&] { return journal->find(StageEventType::RESIZE) != nullptr; });
        context->present();
        frame->draw();
        return context->drawToPixels();
    };
    frame->draw();
    context->present();
    ASSERT_TRUE(context->drawsIntoWindow()) << "a window of the stage's size needs no copy of the frame";
    frame->draw();
    const GpuPixels straight = context->drawToPixels();

    const GpuPixels letterboxed = resizeAndDraw(WINDOW_WIDTH, WINDOW_HEIGHT);
    EXPECT_FALSE(context->drawsIntoWindow()) << "a larger window shows a scaled copy of the frame";
    // Both readings are in stage pixels, whatever the window's size, so the bytes can be compared
    // directly.
    EXPECT_EQ(letterboxed.rgba, straight.rgba);

    const GpuPixels again = resizeAndDraw(STAGE_WIDTH, STAGE_HEIGHT);
    EXPECT_TRUE(context->drawsIntoWindow());
    EXPECT_EQ(again.rgba, straight.rgba);
    frame->dispose();
}

// The main loop takes in replies between a frame's copy into a letterboxed window and its swap: what their callbacks
// draw (a picture of the game's own screen) lands in the back buffer that they read, not over the frame being shown.
TEST_F(StageWindowTest, WhatIsDrawnWhileALetterboxedFrameIsShownGoesToTheBackBuffer) {
    // GpuPixels holds red in the highest byte and alpha in the lowest, unlike Argb, where opaque
    // red is 0xFFFF0000.
    constexpr uint32_t OPAQUE_RED = 0xFF0000FFu;
    constexpr double SHADING_WAIT_MS = 2;
    window->resizeWindow(WINDOW_WIDTH, WINDOW_HEIGHT);
    pumpUntil([&] { return journal->find(StageEventType::RESIZE) != nullptr; });
    context->present();
    ASSERT_FALSE(context->drawsIntoWindow());

    context->clear(0, 0, 1, 1);
    context->beginShowing();
    // Blue is the frame being shown and red is what a callback draws meanwhile, so the colour read
    // back tells which picture the drawing landed in.
    context->clear(1, 0, 0, 1);
    const GpuPixels drawn = context->drawToPixels();
    while (!context->waitUntilShaded(SHADING_WAIT_MS)) {
    }
    context->present();
    ASSERT_FALSE(drawn.rgba.empty());
    EXPECT_EQ(drawn.at(STAGE_WIDTH / 2, STAGE_HEIGHT / 2), OPAQUE_RED);
}

TEST_F(StageWindowTest, MarkedUpTextIsDrawnAndReadBackTheSameAfterAForcedLoss) {
    auto frame = New<MarkedUpTextFrame>(context);
    frame->draw();
    const GpuPixels before = context->drawToPixels();
    context->present();

    const std::filesystem::path screens = "build/screens";
    std::filesystem::create_directories(screens);
    auto picture = context->drawToBitmap();
    ASSERT_TRUE(picture);
    const std::vector<uint8_t> png = ImageCodec::EncodePng(*picture);
    std::ofstream(screens / "platform_stage_window.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    // The text put dark and red pixels on the sky.
    const uint32_t sky = before.at(5, 5);
    int32_t darkPixels = 0;
    int32_t redPixels = 0;
    for (int32_t y = 20; y < 140; ++y) {
        for (int32_t x = 20; x < 300; ++x) {
            const uint32_t pixel = before.at(x, y);
            const uint32_t red = pixel >> 24;
            const uint32_t blue = (pixel >> 8) & 0xFF;
            darkPixels += pixel != sky && red < 0x50 && blue < 0x80 ? 1 : 0;
            redPixels += red > 0xC0 && blue < 0x60 ? 1 : 0;
        }
    }
    EXPECT_GT(darkPixels, 100);
    EXPECT_GT(redPixels, 50);

    // The same frame object draws again after the loss, so its quads and compositor must work on
    // the restored context without being rebuilt by the test.
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    frame->draw();
    const GpuPixels after = context->drawToPixels();
    context->present();
    EXPECT_EQ(after.rgba, before.rgba);
    frame->dispose();
}

}  // namespace
}  // namespace tl
