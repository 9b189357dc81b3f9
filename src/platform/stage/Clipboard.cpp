/*
 * Reads and writes the system clipboard through SDL, checking first that SDL's video subsystem is
 * running.
 */
#include "platform/stage/Clipboard.h"

#include <SDL.h>

#include "base/Log.h"

namespace tl {

bool Clipboard::hasText() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE;
}

std::string Clipboard::text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated this string, so SDL must free it, after the copy is made; freeing null does
    // nothing.
    SDL_free(text);
    return result;
}

bool Clipboard::setText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        LogWarn("the clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace tl
