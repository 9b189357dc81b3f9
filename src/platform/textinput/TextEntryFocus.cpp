#include "platform/textinput/TextEntryFocus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/stage/KeyCode.h"
#include "platform/stage/Stage.h"
#include "platform/textinput/TextEntry.h"

namespace tl {

namespace {

// The caret's blink: half a second on, half a second off, counted in frames of the stage's rate.
constexpr double CARET_BLINK_MS = 500;
// A field reached by a press or opened by Enter takes the focus when the game gets to it, within a frame or two;
// what the player types from the press on waits this many frames for it.
constexpr int32_t TYPING_AHEAD_FRAMES = 4;

constexpr std::string_view FOCUS_EVENTS[] = {
    StageEventType::KEY_DOWN,     StageEventType::KEY_UP,      StageEventType::TEXT_INPUT,
    StageEventType::TEXT_EDITING, StageEventType::MOUSE_DOWN,  StageEventType::MOUSE_MOVE,
    StageEventType::MOUSE_UP,     StageEventType::ENTER_FRAME, StageEventType::DEACTIVATE,
};

/// The state of the focus, and its listener on the stage.
class TextEntryFocusState final : public IStageEventListener {
public:
    Weak<Stage> stage;
    Weak<ITextInputHost> host;
    Ref<TextEntry> focused;
    // Every live field, oldest first, so that a press finds the one drawn on top.
    std::vector<Weak<TextEntry>> entries;
    bool selecting = false;
    double blinkMs = 0;
    // The keys and text typed since a press or an Enter while no field had the focus, for the field that the press
    // or the key is about to give it to; none once `typingAheadFrames` have gone by without a field taking it.
    std::vector<StageEvent> typedAhead;
    bool typingAhead = false;
    int32_t typingAheadFrames = 0;

    static const Ref<TextEntryFocusState>& Get() {
        static const Ref<TextEntryFocusState> state = New<TextEntryFocusState>();
        return state;
    }

    void onStageEvent(const StageEvent& event) override {
        const std::string_view type = event.type;
        if (type == StageEventType::MOUSE_DOWN) {
            pressed(event);
            return;
        }
        if (type == StageEventType::MOUSE_UP) {
            selecting = false;
            return;
        }
        if (type == StageEventType::ENTER_FRAME) {
            blink();
            ageTypingAhead();
            return;
        }
        Ref<TextEntry> entry = focused;
        if (!entry) {
            keepTypingAhead(event);
            return;
        }
        deliver(entry, event);
    }

    void deliver(const Ref<TextEntry>& entry, const StageEvent& event) {
        const std::string_view type = event.type;
        if (type == StageEventType::KEY_DOWN) {
            blinkMs = 0;
            entry->handleKeyDown(event);
        } else if (type == StageEventType::KEY_UP) {
            entry->handleKeyUp(event);
        } else if (type == StageEventType::TEXT_INPUT) {
            entry->handleTextInput(event.text);
        } else if (type == StageEventType::TEXT_EDITING) {
            entry->handleComposition(event.text, event.selectionStart);
        } else if (type == StageEventType::MOUSE_MOVE && selecting && event.buttonDown) {
            entry->handlePointer(event.stageX, event.stageY, true);
        } else if (type == StageEventType::DEACTIVATE) {
            // The window lost the keyboard: the typing ends as a click elsewhere would end it.
            entry->removeFocus();
        }
    }

    /// A key that may open a field (Enter opens the chat) starts the typing ahead, and what follows it is kept;
    /// without a field the keys are only the game's.
    void keepTypingAhead(const StageEvent& event) {
        const std::string_view type = event.type;
        if (type == StageEventType::KEY_DOWN && (event.keyCode == KeyCode::ENTER || event.keyCode == KeyCode::TAB)) {
            startTypingAhead();
            return;
        }
        if (typingAhead && (type == StageEventType::KEY_DOWN || type == StageEventType::KEY_UP ||
                            type == StageEventType::TEXT_INPUT || type == StageEventType::TEXT_EDITING)) {
            typedAhead.push_back(event);
        }
    }

    void startTypingAhead() {
        typedAhead.clear();
        typingAhead = true;
        typingAheadFrames = 0;
    }

    void stopTypingAhead() {
        typedAhead.clear();
        typingAhead = false;
    }

    void ageTypingAhead() {
        if (typingAhead && ++typingAheadFrames > TYPING_AHEAD_FRAMES) {
            stopTypingAhead();
        }
    }

    /// The field that just took the focus gets what was typed for it, in order, while it keeps the focus.
    void handTypingAhead(const Ref<TextEntry>& entry) {
        std::vector<StageEvent> events = std::move(typedAhead);
        stopTypingAhead();
        for (const StageEvent& event : events) {
            if (focused != entry) {
                return;
            }
            deliver(entry, event);
        }
    }

    void pressed(const StageEvent& event) {
        // A press on a field that shows only its 2D copy gives it the focus once its tap has been recognised.
        startTypingAhead();
        Ref<TextEntry> target = entryAt(event.stageX, event.stageY);
        if (!target) {
            if (Ref<TextEntry> entry = focused) {
                entry->removeFocus();
            }
            return;
        }
        if (!target->hasFocus()) {
            target->assignFocus();
        }
        if (target->hasFocus()) {
            selecting = true;
            target->handlePointer(event.stageX, event.stageY, event.shiftKey);
        }
    }

    Ref<TextEntry> entryAt(double x, double y) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            Ref<TextEntry> entry = it->lock();
            if (entry && entry->visible() && entry->editable() && entry->containsPoint(x, y)) {
                return entry;
            }
        }
        return nullptr;
    }

    void blink() {
        Ref<TextEntry> entry = focused;
        if (!entry) {
            return;
        }
        Ref<Stage> attached = stage.lock();
        blinkMs += 1000.0 / (attached ? attached->frameRate() : Stage::MAX_FRAME_RATE);
        entry->setCaretVisible(std::fmod(blinkMs, 2 * CARET_BLINK_MS) < CARET_BLINK_MS);
    }

    void startInput(const TextEntry& entry) {
        if (Ref<ITextInputHost> window = host.lock()) {
            const OverlayRect& area = entry.viewport();
            window->startTextInput(
                {static_cast<int32_t>(std::lround(area.x)), static_cast<int32_t>(std::lround(area.y)),
                 static_cast<int32_t>(std::lround(area.width)), static_cast<int32_t>(std::lround(area.height))});
        }
    }

    void stopInput() {
        if (Ref<ITextInputHost> window = host.lock()) {
            window->stopTextInput();
        }
    }
};

}  // namespace

void TextEntryFocus::Attach(const Ref<Stage>& stage, const Ref<ITextInputHost>& host) {
    Detach();
    const Ref<TextEntryFocusState>& state = TextEntryFocusState::Get();
    state->stage = Weak<Stage>(stage);
    state->host = Weak<ITextInputHost>(host);
    if (stage) {
        for (std::string_view type : FOCUS_EVENTS) {
            stage->addEventListener(type, state);
        }
    }
}

void TextEntryFocus::Detach() {
    const Ref<TextEntryFocusState>& state = TextEntryFocusState::Get();
    if (Ref<TextEntry> entry = state->focused) {
        entry->removeFocus();
    }
    if (Ref<Stage> stage = state->stage.lock()) {
        for (std::string_view type : FOCUS_EVENTS) {
            stage->removeEventListener(type, state);
        }
    }
    state->stage = nullptr;
    state->host = nullptr;
    state->selecting = false;
    state->stopTypingAhead();
}

Ref<TextEntry> TextEntryFocus::Focused() {
    return TextEntryFocusState::Get()->focused;
}

void TextEntryFocus::Give(const Ref<TextEntry>& entry) {
    const Ref<TextEntryFocusState>& state = TextEntryFocusState::Get();
    if (!entry || state->focused == entry) {
        return;
    }
    // The field that had it hears its focus-out before the new one hears its focus-in.
    if (Ref<TextEntry> previous = state->focused) {
        state->focused = nullptr;
        previous->focusChanged(false);
    } else {
        state->stopInput();
    }
    state->focused = entry;
    state->blinkMs = 0;
    state->startInput(*entry);
    entry->focusChanged(true);
    state->handTypingAhead(entry);
}

void TextEntryFocus::Release(const TextEntry& entry) {
    const Ref<TextEntryFocusState>& state = TextEntryFocusState::Get();
    if (state->focused.get() != &entry) {
        return;
    }
    Ref<TextEntry> previous = state->focused;
    state->focused = nullptr;
    state->selecting = false;
    state->stopInput();
    previous->focusChanged(false);
}

void TextEntryFocus::Register(const Ref<TextEntry>& entry) {
    std::vector<Weak<TextEntry>>& entries = TextEntryFocusState::Get()->entries;
    std::erase_if(entries, [](const Weak<TextEntry>& weak) { return !weak.lock(); });
    entries.push_back(Weak<TextEntry>(entry));
}

void TextEntryFocus::Unregister(const TextEntry& entry) {
    std::erase_if(TextEntryFocusState::Get()->entries, [&](const Weak<TextEntry>& weak) {
        Ref<TextEntry> live = weak.lock();
        return !live || live.get() == &entry;
    });
}

void TextEntryFocus::FollowViewport(const TextEntry& entry) {
    const Ref<TextEntryFocusState>& state = TextEntryFocusState::Get();
    if (state->focused.get() == &entry) {
        state->startInput(entry);
    }
}

}  // namespace tl
