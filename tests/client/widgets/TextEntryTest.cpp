#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine3d/Input3D.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Clipboard.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/StageEvent.h"
#include "platform/stage/StageWindow.h"
#include "platform/textinput/TextEntry.h"
#include "platform/textinput/TextEntryFocus.h"

namespace tl {
namespace {

/// Entry fields fed by the window system's own key, text and composition events, as a player types them.
class TextEntryTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display (./test runs one)";
        }
        StageWindowOptions options;
        options.stageWidth = 400;
        options.stageHeight = 300;
        options.hidden = true;
        std::string error;
        window = StageWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        TextEntryFocus::Attach(window->stage(), window);
        Input3D::Attach(window->stage());
        deliver();
    }
    void TearDown() override {
        for (const Ref<TextEntry>& entry : entries) {
            entry->Dispose();
        }
        Input3D::Attach(nullptr);
        Input3D::Reset();
        TextEntryFocus::Detach();
        if (window) {
            window->dispose();
        }
    }

    Ref<TextEntry> makeEntry(bool multiline = false) {
        auto entry = New<TextEntry>(multiline);
        entry->setViewport({10, 10, 200, multiline ? 80.0 : 30.0});
        entries.push_back(entry);
        return entry;
    }

    /// Takes the window's waiting events and hands them to the stage, as the main loop does.
    void deliver() {
        SDL_PumpEvents();
        StageEvent event;
        while (window->pollEvent(event)) {
            window->stage()->dispatchEvent(event);
        }
    }

    void press(SDL_Keycode sym, SDL_Scancode scancode, uint16_t modifiers = KMOD_NONE) {
        for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = sym;
            event.key.keysym.scancode = scancode;
            event.key.keysym.mod = modifiers;
            SDL_PushEvent(&event);
        }
        deliver();
    }
    /// A key that types: its key events, then the text that the system makes of it.
    void type(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
        deliver();
    }
    void compose(const std::string& text, int32_t cursor) {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        std::strncpy(event.edit.text, text.c_str(), sizeof(event.edit.text) - 1);
        event.edit.start = cursor;
        SDL_PushEvent(&event);
        deliver();
    }

    void click(int32_t x, int32_t y) {
        for (const uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
        deliver();
    }
    /// The start of a frame of the main loop.
    void frame() {
        StageEvent event;
        event.type = StageEventType::ENTER_FRAME;
        window->stage()->dispatchEvent(event);
    }

    static bool SamePixels(const Bitmap& a, const Bitmap& b) {
        return a.width() == b.width() && a.height() == b.height() &&
               std::equal(a.words().begin(), a.words().end(), b.words().begin());
    }

    Ref<StageWindow> window;
    std::vector<Ref<TextEntry>> entries;
};

TEST_F(TextEntryTest, TypesMovesSelectsAndDeletesWithTheKeyboard) {
    Ref<TextEntry> entry = makeEntry();
    int32_t changes = 0;
    entry->addEventListener(TextEntryEventType::CHANGE, TextEntryListener([&](const TextEntryEvent&) { ++changes; }));
    entry->assignFocus();
    type("hello");
    type(" wörld");
    EXPECT_EQ(entry->text(), "hello wörld");
    EXPECT_EQ(changes, 2);

    press(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL);  // to the start of "wörld"
    press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    press(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LSHIFT);  // selects the "o"
    EXPECT_EQ(entry->selectionAnchorIndex(), 5);
    EXPECT_EQ(entry->selectionActiveIndex(), 4);
    type("O");
    EXPECT_EQ(entry->text(), "hellO wörld");

    press(SDLK_END, SDL_SCANCODE_END);
    press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    press(SDLK_HOME, SDL_SCANCODE_HOME);
    press(SDLK_DELETE, SDL_SCANCODE_DELETE);
    EXPECT_EQ(entry->text(), "ellO wörl");

    press(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
    type("x");
    EXPECT_EQ(entry->text(), "x");
    EXPECT_EQ(changes, 6);

    // Keys that change nothing raise no change event.
    press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(entry->text(), "x");
    EXPECT_EQ(changes, 6);
}

TEST_F(TextEntryTest, CopiesCutsAndPastesThroughTheSystemClipboardWithinTheLimits) {
    Ref<TextEntry> source = makeEntry();
    source->assignFocus();
    type("ab1c");
    press(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
    press(SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL);
    EXPECT_EQ(source->text(), "");
    EXPECT_EQ(Clipboard::text(), "ab1c");

    // Pasted text keeps to the accepted characters and the longest length, as typed text does.
    ASSERT_TRUE(Clipboard::setText("ab1c\r\ndefgh"));
    Ref<TextEntry> target = makeEntry();
    target->setRestrict("a-z");
    target->setMaxChars(6);
    target->assignFocus();
    press(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);
    EXPECT_EQ(target->text(), "abcdef");
    press(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);
    EXPECT_EQ(target->text(), "abcdef");
    type("z");
    EXPECT_EQ(target->text(), "abcdef");

    // A selection makes room: what replaces it may be as long as the room it leaves.
    target->selectRange(1, 3);
    press(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);
    EXPECT_EQ(target->text(), "aabdef");

    // A field of several lines keeps the line break, one of one line makes it a space.
    Ref<TextEntry> lines = makeEntry(true);
    lines->assignFocus();
    press(SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL);
    EXPECT_EQ(lines->text(), "ab1c\ndefgh");
}

TEST_F(TextEntryTest, MaskedTextNeverLeavesTheFieldAndMovesAsOneWord) {
    Ref<TextEntry> password = makeEntry();
    password->setDisplayAsPassword(true);
    password->assignFocus();
    type("se cret");
    ASSERT_TRUE(Clipboard::setText("before"));
    press(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL);
    press(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL);
    press(SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL);
    EXPECT_EQ(Clipboard::text(), "before");
    EXPECT_EQ(password->text(), "se cret");
    // Word moves would tell where the blanks are: they go to the ends instead.
    press(SDLK_END, SDL_SCANCODE_END);
    press(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL);
    EXPECT_EQ(password->selectionActiveIndex(), 0);
    // The masked picture has as many dots as characters, whatever they are.
    password->removeFocus();
    const Ref<Bitmap> masked = password->drawToBitmap();
    password->setText("xx xxxx");
    EXPECT_TRUE(SamePixels(*password->drawToBitmap(), *masked));
    password->setDisplayAsPassword(false);
    EXPECT_FALSE(SamePixels(*password->drawToBitmap(), *masked));
}

TEST_F(TextEntryTest, TheInputMethodComposesAtTheCaretUntilItCommits) {
    Ref<TextEntry> entry = makeEntry();
    entry->assignFocus();
    type("ab");
    press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    compose("ni", 2);
    EXPECT_EQ(entry->composition(), "ni");
    EXPECT_EQ(entry->text(), "ab");
    // While it composes, its keys are its own.
    press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(entry->text(), "ab");
    type("你");
    EXPECT_EQ(entry->composition(), "");
    EXPECT_EQ(entry->text(), "a你b");
    EXPECT_EQ(entry->selectionActiveIndex(), 2);
}

TEST_F(TextEntryTest, SeveralLinesBreakOnEnterAndMoveUpAndDown) {
    Ref<TextEntry> single = makeEntry();
    single->assignFocus();
    type("one");
    press(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(single->text(), "one");

    Ref<TextEntry> lines = makeEntry(true);
    lines->assignFocus();
    type("first");
    press(SDLK_RETURN, SDL_SCANCODE_RETURN);
    type("2nd");
    press(SDLK_UP, SDL_SCANCODE_UP);
    EXPECT_EQ(lines->selectionActiveIndex(), 3);
    press(SDLK_END, SDL_SCANCODE_END);
    EXPECT_EQ(lines->selectionActiveIndex(), 5);
    press(SDLK_DOWN, SDL_SCANCODE_DOWN);
    EXPECT_EQ(lines->selectionActiveIndex(), 9);
    EXPECT_EQ(lines->text(), "first\n2nd");
}

TEST_F(TextEntryTest, OneFieldHoldsTheFocusAndTextFlowsOnlyToIt) {
    Ref<TextEntry> first = makeEntry();
    Ref<TextEntry> second = makeEntry();
    std::vector<std::string> heard;
    for (const auto& [entry, name] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
        const std::string label = name;
        entry->addEventListener(TextEntryEventType::FOCUS_IN, TextEntryListener([&heard, label](const TextEntryEvent&) {
                                    heard.push_back(label + " in");
                                }));
        entry->addEventListener(
            TextEntryEventType::FOCUS_OUT,
            TextEntryListener([&heard, label](const TextEntryEvent&) { heard.push_back(label + " out"); }));
    }
    // The window takes text all the time (it has a keyboard of its own); no field holds it, so it is lost.
    EXPECT_TRUE(window->isTextInputActive());
    type("lost");

    // A hidden field takes the focus too; the one that had it hears that first.
    first->setVisible(false);
    first->assignFocus();
    EXPECT_TRUE(window->isTextInputActive());
    second->assignFocus();
    type("typed");
    EXPECT_EQ(heard, (std::vector<std::string>{"first in", "first out", "second in"}));
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second->text(), "typed");

    // Hiding the focused field gives the focus up, and so does disposing of it.
    second->setVisible(false);
    EXPECT_EQ(TextEntryFocus::Focused(), nullptr);
    first->setVisible(true);
    first->assignFocus();
    first->Dispose();
    EXPECT_EQ(TextEntryFocus::Focused(), nullptr);
    EXPECT_EQ(heard.back(), "first out");
    type("nowhere");
    EXPECT_EQ(second->text(), "typed");
}

TEST_F(TextEntryTest, ClicksMoveTheFocusAndEnterStillReachesTheEngine) {
    Ref<TextEntry> entry = makeEntry();
    entry->setText("abc");
    click(20, 25);
    EXPECT_TRUE(entry->hasFocus());
    // The press put the caret at the start, before the "a".
    EXPECT_EQ(entry->selectionActiveIndex(), 0);

    // A listener that prevents Enter keeps the field from acting on it; the engine still sees the key.
    bool prevented = false;
    entry->addEventListener(TextEntryEventType::KEY_DOWN, TextEntryListener([&](const TextEntryEvent& event) {
                                if (event.keyCode == KeyCode::ENTER) {
                                    event.preventDefault();
                                    prevented = true;
                                }
                            }));
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = SDLK_RETURN;
    down.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&down);
    deliver();
    Input3D::Update();
    EXPECT_TRUE(prevented);
    EXPECT_TRUE(Input3D::keyDown(KeyCode::ENTER));
    EXPECT_TRUE(Input3D::keyHit(KeyCode::ENTER));

    click(300, 200);
    EXPECT_FALSE(entry->hasFocus());
}

TEST_F(TextEntryTest, WhatIsTypedFromAPressOrAnEnterOnReachesTheFieldThatTakesTheFocusAFrameLater) {
    // The field shows only its 2D copy until it has the focus, as the game's fields do: a press finds no field,
    // and the field takes the focus once the game has recognised the tap, or opened the chat on Enter.
    struct Start {
        const char* what;
        std::function<void()> start;
        int32_t framesBeforeFocus;
        const char* reached;
    };
    const std::vector<Start> starts = {
        {"a press on the field", [this] { click(20, 25); }, 1, "Dora"},
        {"Enter", [this] { press(SDLK_RETURN, SDL_SCANCODE_RETURN); }, 2, "Dora"},
        {"a press, and the field much later", [this] { click(20, 25); }, 5, ""},
        {"no start at all: driving keys", [] {}, 0, ""},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        Ref<TextEntry> entry = makeEntry();
        entry->setVisible(false);
        start.start();
        type("D");
        type("ox");
        press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
        type("ra");
        for (int32_t index = 0; index < start.framesBeforeFocus; ++index) {
            frame();
        }
        entry->assignFocus();
        EXPECT_EQ(entry->text(), start.reached);
        // Once handed over, what was typed ahead is gone: the next field gets nothing of it.
        entry->removeFocus();
        Ref<TextEntry> next = makeEntry();
        next->setVisible(false);
        next->assignFocus();
        EXPECT_EQ(next->text(), "");
        next->removeFocus();
    }
}

}  // namespace
}  // namespace tl
