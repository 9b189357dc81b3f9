/*
 * Puts made-up SDL events into the system queue and checks the stage events that a real, hidden
 * window makes of them. The fixture opens the window before each test and disposes of it
 * afterwards, and the tests push events and then drain the window in one go. Default actions are a
 * separate step that a test applies by hand, after a listener would have had its chance to prevent
 * them. The tests need a display and are skipped without one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/stage/Clipboard.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/MouseCursor.h"
#include "platform/stage/StageWindow.h"

namespace tl {
namespace {

constexpr int32_t EVENTS_STAGE_WIDTH = 400;
constexpr int32_t EVENTS_STAGE_HEIGHT = 300;

/// Feeds the window system events as the system would and collects what the stage is told.
class StageWindowEventsTest : public testing::Test {
protected:
    // A missing display skips the test, while a window that fails to open is a failure and reports
    // why. The last step throws away the events that opening the window caused, so that each test
    // sees its own alone.
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display (./test runs one)";
        }
        StageWindowOptions options;
        options.stageWidth = EVENTS_STAGE_WIDTH;
        options.stageHeight = EVENTS_STAGE_HEIGHT;
        options.hidden = true;
        std::string error;
        window = StageWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        drain();
    }
    // This also runs after a skipped or failed setup, when there is no window to dispose of.
    void TearDown() override {
        if (window) {
            window->dispose();
        }
    }

    std::vector<StageEvent> drain() {
        // Pumping moves what the system has waiting into SDL's queue. The loop then polls until
        // the window has nothing left to tell.
        SDL_PumpEvents();
        std::vector<StageEvent> events;
        StageEvent event;
        while (window->pollEvent(event)) {
            events.push_back(event);
        }
        return events;
    }

    // Keeps just the types, in order, so that a whole sequence can be compared in one expectation.
    static std::vector<std::string_view> types(const std::vector<StageEvent>& events) {
        std::vector<std::string_view> result;
        for (const auto& event : events) {
            result.push_back(event.type);
        }
        return result;
    }

    void pushButton(uint8_t button, bool down, int32_t x, int32_t y) {
        // The event starts zeroed, so fields not set here hold no stray values. SDL copies it into
        // its queue, which lets this local one go at the end of the call.
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    void pushFinger(uint32_t type, int64_t finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's
        // pixels, so 0.5 across a 400 pixel stage is 200.
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.pressure = 1;
        SDL_PushEvent(&event);
    }

    Ref<StageWindow> window;
};

TEST_F(StageWindowEventsTest, EachButtonHasItsDownUpAndClick) {
    for (uint8_t button : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT}) {
        pushButton(button, true, 40, 30);
        pushButton(button, false, 40, 30);
    }
    // A release without its press is no click.
    pushButton(SDL_BUTTON_LEFT, false, 40, 30);
    const auto events = drain();
    // Each press and release pair yields three events, with the click after the release. Three
    // buttons make nine, and the lone release adds a tenth without a click.
    EXPECT_EQ(types(events),
              (std::vector<std::string_view>{StageEventType::MOUSE_DOWN, StageEventType::MOUSE_UP,
                                             StageEventType::CLICK, StageEventType::MIDDLE_MOUSE_DOWN,
                                             StageEventType::MIDDLE_MOUSE_UP, StageEventType::MIDDLE_CLICK,
                                             StageEventType::RIGHT_MOUSE_DOWN, StageEventType::RIGHT_MOUSE_UP,
                                             StageEventType::RIGHT_CLICK, StageEventType::MOUSE_UP}));
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events[0].buttonDown);
    // The window is the size of the stage here, so window pixels and stage positions agree.
    EXPECT_DOUBLE_EQ(events[0].stageX, 40);
    EXPECT_DOUBLE_EQ(events[0].stageY, 30);
}

TEST_F(StageWindowEventsTest, WheelTouchAndTextAreTranslated) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    SDL_PushEvent(&wheel);
    pushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 9002, 0.25f, 0.25f);
    pushFinger(SDL_FINGERMOTION, 9002, 0.5f, 0.25f);
    pushFinger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 9002, 0.5f, 0.25f);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é!");
    SDL_PushEvent(&text);

    const auto events = drain();
    // One wheel step, two touches down, one move, two touches up and one text make seven. The test
    // stops here if the count is off, because the checks below index into the list.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].type, StageEventType::MOUSE_WHEEL);
    // A single wheel step of -1 is reported as three units in the same direction.
    EXPECT_EQ(events[0].delta, -3);
    EXPECT_EQ(events[1].type, StageEventType::TOUCH_BEGIN);
    EXPECT_TRUE(events[1].isPrimaryTouchPoint);
    EXPECT_DOUBLE_EQ(events[1].stageX, EVENTS_STAGE_WIDTH / 2);
    EXPECT_FALSE(events[2].isPrimaryTouchPoint);
    EXPECT_NE(events[2].touchPointID, events[1].touchPointID);
    EXPECT_EQ(events[3].type, StageEventType::TOUCH_MOVE);
    // The finger that moves is the second one, so the move must carry that finger's ID and not the
    // primary one's.
    EXPECT_EQ(events[3].touchPointID, events[2].touchPointID);
    EXPECT_EQ(events[4].type, StageEventType::TOUCH_END);
    EXPECT_EQ(events[5].type, StageEventType::TOUCH_END);
    EXPECT_EQ(events[6].type, StageEventType::TEXT_INPUT);
    EXPECT_EQ(events[6].text, "é!");
}

TEST_F(StageWindowEventsTest, ClosingTheWindowSaysExitingAndEscapeLeavesFullScreen) {
    ASSERT_TRUE(window->stage()->setDisplayState(StageDisplayState::FullScreen));
    StageEvent escape;
    escape.type = StageEventType::KEY_DOWN;
    escape.keyCode = KeyCode::ESCAPE;
    // A prevented event must leave the full screen alone. The same event with the mark cleared
    // then leaves it, so the mark alone makes the difference.
    escape.preventDefault();
    window->applyDefaultAction(escape);
    EXPECT_EQ(window->stage()->displayState(), StageDisplayState::FullScreen) << "a listener kept it";
    escape.defaultPrevented = false;
    window->applyDefaultAction(escape);
    EXPECT_EQ(window->stage()->displayState(), StageDisplayState::Normal);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = drain();
    ASSERT_FALSE(events.empty());
    // Only the last event is checked, since the changes to and from full screen may have queued
    // window events ahead of it.
    EXPECT_EQ(events.back().type, StageEventType::EXITING);
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(StageWindowEventsTest, ClipboardAndCursors) {
    ASSERT_TRUE(Clipboard::setText("pick me, robot"));
    EXPECT_TRUE(Clipboard::hasText());
    EXPECT_EQ(Clipboard::text(), "pick me, robot");

    EXPECT_TRUE(MouseCursor::setCursor(MouseCursor::BUTTON));
    EXPECT_EQ(MouseCursor::cursor(), MouseCursor::BUTTON);
    // Four bytes a pixel make 16 * 16 * 4 = 1024 bytes for this picture.
    const std::vector<uint8_t> arrow(16 * 16 * 4, 255);
    EXPECT_TRUE(MouseCursor::registerCursor("pencil", arrow, 16, 16, 0, 15));
    EXPECT_TRUE(MouseCursor::setCursor("pencil"));
    EXPECT_FALSE(MouseCursor::setCursor("no such cursor"));
    // Asking for an unknown name fails and keeps the cursor that was set before.
    EXPECT_EQ(MouseCursor::cursor(), "pencil");
    // The cursor is set through static calls and does not belong to the test's window, so it is
    // put back for whatever runs next.
    MouseCursor::setCursor(MouseCursor::AUTO);
}

}  // namespace
}  // namespace tl
