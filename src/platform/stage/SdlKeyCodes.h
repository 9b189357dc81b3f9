#pragma once

#include <SDL.h>

#include <cstdint>

namespace tl {

/// The key code (`KeyCode`) of an SDL key; 0 for keys that the numbering has no code for. Internal to the stage.
uint32_t KeyCodeOfSdlKey(SDL_Keycode key, SDL_Scancode scancode);
/// The character that a key types with the given modifiers, for keyboard events' `charCode`; 0 for none.
uint32_t CharCodeOfSdlKey(SDL_Keycode key, uint16_t modifiers);

}  // namespace tl
