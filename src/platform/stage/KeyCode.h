#pragma once

#include <cstdint>

namespace tl {

/// Key codes of keyboard events, in the classic numbering that the game's key tables use: a letter is its
/// upper-case ASCII code (on the active layout, so AZERTY's A key gives 65), a digit its ASCII code.
struct KeyCode {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t COMMAND = 15;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t PAUSE = 19;
    static constexpr uint32_t CAPS_LOCK = 20;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t PAGE_UP = 33;
    static constexpr uint32_t PAGE_DOWN = 34;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t INSERT = 45;
    static constexpr uint32_t DELETE = 46;
    static constexpr uint32_t NUMBER_0 = 48;
    static constexpr uint32_t NUMBER_9 = 57;
    static constexpr uint32_t A = 65;
    static constexpr uint32_t E = 69;
    static constexpr uint32_t J = 74;
    static constexpr uint32_t S = 83;
    static constexpr uint32_t W = 87;
    static constexpr uint32_t Z = 90;
    static constexpr uint32_t NUMPAD_0 = 96;
    static constexpr uint32_t NUMPAD_9 = 105;
    static constexpr uint32_t NUMPAD_MULTIPLY = 106;
    static constexpr uint32_t NUMPAD_ADD = 107;
    static constexpr uint32_t NUMPAD_SUBTRACT = 109;
    static constexpr uint32_t NUMPAD_DECIMAL = 110;
    static constexpr uint32_t NUMPAD_DIVIDE = 111;
    static constexpr uint32_t F1 = 112;
    static constexpr uint32_t F12 = 123;
    static constexpr uint32_t NUM_LOCK = 144;
    static constexpr uint32_t SEMICOLON = 186;
    static constexpr uint32_t EQUAL = 187;
    static constexpr uint32_t COMMA = 188;
    static constexpr uint32_t MINUS = 189;
    static constexpr uint32_t PERIOD = 190;
    static constexpr uint32_t SLASH = 191;
    static constexpr uint32_t BACKQUOTE = 192;
    static constexpr uint32_t LEFT_BRACKET = 219;
    static constexpr uint32_t BACKSLASH = 220;
    static constexpr uint32_t RIGHT_BRACKET = 221;
    static constexpr uint32_t QUOTE = 222;
    /// Keys of mobile devices, which this edition never sends but whose codes the game's tables name.
    static constexpr uint32_t NEXT = 16777230;
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t SEARCH = 16777247;
};

}  // namespace tl
