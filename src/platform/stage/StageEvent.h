#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

/// The names of the stage's events, as `Stage::addEventListener` and `EventListenerHandler` take them.
struct StageEventType {
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view FULL_SCREEN = "fullScreen";
    static constexpr std::string_view FULL_SCREEN_INTERACTIVE_ACCEPTED = "fullScreenInteractiveAccepted";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";
    static constexpr std::string_view MIDDLE_MOUSE_DOWN = "middleMouseDown";
    static constexpr std::string_view MIDDLE_MOUSE_UP = "middleMouseUp";
    static constexpr std::string_view MIDDLE_CLICK = "middleClick";
    static constexpr std::string_view RIGHT_MOUSE_DOWN = "rightMouseDown";
    static constexpr std::string_view RIGHT_MOUSE_UP = "rightMouseUp";
    static constexpr std::string_view RIGHT_CLICK = "rightClick";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    /// Committed text from the keyboard or an input method, in `text`.
    static constexpr std::string_view TEXT_INPUT = "textInput";
    /// The input method's text being composed, in `text`, with the cursor at `selectionStart`.
    static constexpr std::string_view TEXT_EDITING = "textEditing";
    /// The application gained or lost the user's attention (window focus), and is about to end.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
};

/// One event of the stage, as listeners receive it. Which fields mean something depends on `type`.
///
/// Positions are in stage pixels: the window's letterboxing is already taken out.
struct StageEvent {
    std::string_view type;

    // Pointer events (mouse and touch).
    double stageX = 0;
    double stageY = 0;
    bool buttonDown = false;
    /// Wheel lines, positive when turned away from the user.
    int32_t delta = 0;
    int32_t touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double pressure = 0;

    // Keyboard events.
    /// The key's code in the classic keyboard numbering (`KeyCode`): 65 for A, 13 for Enter, 37 for left.
    uint32_t keyCode = 0;
    /// The character the key types (its Unicode code point), or 0.
    uint32_t charCode = 0;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
    /// The command key of Apple keyboards; the "super" key here.
    bool commandKey = false;
    bool repeat = false;

    // Display-state events.
    bool fullScreen = false;
    bool interactive = false;

    // Text events.
    std::string text;
    int32_t selectionStart = 0;
    int32_t selectionLength = 0;

    /// Set by a listener to keep the runtime's own reaction (such as leaving full screen on Escape).
    mutable bool defaultPrevented = false;
    void preventDefault() const { defaultPrevented = true; }
};

}  // namespace tl
