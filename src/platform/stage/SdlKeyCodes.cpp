/*
 * Turns SDL key symbols into classic key codes and into typed characters, with two functions that
 * keep no state. The key code is sought in the contiguous ranges first, then among the numpad
 * digits, then in a table, and last by the key's place on the keyboard. The character depends on
 * the symbol, Shift and Caps Lock alone.
 */
#include "platform/stage/SdlKeyCodes.h"

#include "platform/stage/KeyCode.h"

namespace tl {

namespace {

struct SdlKeyCodeEntry {
    SDL_Keycode key;
    uint32_t code;
};

// Keys whose code is not simply their character.
constexpr SdlKeyCodeEntry SDL_KEY_CODES[] = {
    {SDLK_BACKSPACE, KeyCode::BACKSPACE},
    {SDLK_TAB, KeyCode::TAB},
    {SDLK_RETURN, KeyCode::ENTER},
    {SDLK_RETURN2, KeyCode::ENTER},
    {SDLK_KP_ENTER, KeyCode::ENTER},
    {SDLK_LSHIFT, KeyCode::SHIFT},
    {SDLK_RSHIFT, KeyCode::SHIFT},
    {SDLK_LCTRL, KeyCode::CONTROL},
    {SDLK_RCTRL, KeyCode::CONTROL},
    {SDLK_LALT, KeyCode::ALTERNATE},
    {SDLK_RALT, KeyCode::ALTERNATE},
    {SDLK_LGUI, KeyCode::COMMAND},
    {SDLK_RGUI, KeyCode::COMMAND},
    {SDLK_PAUSE, KeyCode::PAUSE},
    {SDLK_CAPSLOCK, KeyCode::CAPS_LOCK},
    {SDLK_ESCAPE, KeyCode::ESCAPE},
    {SDLK_SPACE, KeyCode::SPACE},
    {SDLK_PAGEUP, KeyCode::PAGE_UP},
    {SDLK_PAGEDOWN, KeyCode::PAGE_DOWN},
    {SDLK_END, KeyCode::END},
    {SDLK_HOME, KeyCode::HOME},
    {SDLK_LEFT, KeyCode::LEFT},
    {SDLK_UP, KeyCode::UP},
    {SDLK_RIGHT, KeyCode::RIGHT},
    {SDLK_DOWN, KeyCode::DOWN},
    {SDLK_INSERT, KeyCode::INSERT},
    {SDLK_DELETE, KeyCode::DELETE},
    {SDLK_KP_MULTIPLY, KeyCode::NUMPAD_MULTIPLY},
    {SDLK_KP_PLUS, KeyCode::NUMPAD_ADD},
    {SDLK_KP_MINUS, KeyCode::NUMPAD_SUBTRACT},
    {SDLK_KP_PERIOD, KeyCode::NUMPAD_DECIMAL},
    {SDLK_KP_DIVIDE, KeyCode::NUMPAD_DIVIDE},
    {SDLK_NUMLOCKCLEAR, KeyCode::NUM_LOCK},
    {SDLK_SEMICOLON, KeyCode::SEMICOLON},
    {SDLK_EQUALS, KeyCode::EQUAL},
    {SDLK_COMMA, KeyCode::COMMA},
    {SDLK_MINUS, KeyCode::MINUS},
    {SDLK_PERIOD, KeyCode::PERIOD},
    {SDLK_SLASH, KeyCode::SLASH},
    {SDLK_BACKQUOTE, KeyCode::BACKQUOTE},
    {SDLK_LEFTBRACKET, KeyCode::LEFT_BRACKET},
    {SDLK_BACKSLASH, KeyCode::BACKSLASH},
    {SDLK_RIGHTBRACKET, KeyCode::RIGHT_BRACKET},
    {SDLK_QUOTE, KeyCode::QUOTE},
    {SDLK_AC_BACK, KeyCode::BACK},
    {SDLK_AC_SEARCH, KeyCode::SEARCH},
};

// Indexed by digit. SDL numbers the keypad from 1 to 9 and then 0, so subtracting the first key,
// as for the other ranges, would not work.
constexpr SDL_Keycode SDL_NUMPAD_DIGITS[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                             SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
// SDL's codes run on without a gap only from F1 to F12; F13 and later end up as 0.
constexpr int FUNCTION_KEY_COUNT = 12;

}  // namespace

// The symbol, which follows the active layout, goes before the scancode, so the key that types "a"
// gives 65 wherever it sits.
uint32_t KeyCodeOfSdlKey(SDL_Keycode key, SDL_Scancode scancode) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return KeyCode::A + static_cast<uint32_t>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return KeyCode::NUMBER_0 + static_cast<uint32_t>(key - SDLK_0);
    }
    if (key >= SDLK_F1 && key < SDLK_F1 + FUNCTION_KEY_COUNT) {
        // F5 gives 112 + 4 = 116.
        return KeyCode::F1 + static_cast<uint32_t>(key - SDLK_F1);
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (key == SDL_NUMPAD_DIGITS[digit]) {
            return KeyCode::NUMPAD_0 + digit;
        }
    }
    // Several SDL keys may share a code: left and right Shift both give 16, so the result does not
    // tell the sides apart.
    for (const auto& entry : SDL_KEY_CODES) {
        if (entry.key == key) {
            return entry.code;
        }
    }
    // Letters of layouts whose keys type other characters still have a place: take it from the scancode.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // On a Cyrillic layout the key in the place of D has a symbol that matches nothing above,
        // and its scancode gives 65 + 3 = 68.
        return KeyCode::A + static_cast<uint32_t>(scancode - SDL_SCANCODE_A);
    }
    return 0;
}

// Of the printable keys, only the letters a to z depend on the modifiers.
uint32_t CharCodeOfSdlKey(SDL_Keycode key, uint16_t modifiers) {
    // Must come before the range test below, which would turn both keys into 0: Return lies under
    // the space and the keypad's Enter far above "~".
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        return '\r';
    }
    // Outside 32 to 126, only Backspace (8), Tab (9) and Escape (27) keep their value; arrows,
    // function keys and Delete (127) give 0.
    if (key < SDLK_SPACE || key > '~') {
        return key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_ESCAPE ? static_cast<uint32_t>(key) : 0;
    }
    // Shift and Caps Lock cancel out: either alone gives "C" (99 - 97 + 65 = 67), both together
    // give "c".
    const bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    if (key >= SDLK_a && key <= SDLK_z && upper) {
        return static_cast<uint32_t>(key - SDLK_a + 'A');
    }
    return static_cast<uint32_t>(key);
}

}  // namespace tl
