/*
 * Keeps one process-wide table of SDL cursors by name, along with the name in use, and shows
 * cursors through SDL. A lookup prefers what the table holds and otherwise makes the system cursor
 * of that name, which joins the same table, so a picture registered under a built-in name takes
 * its place. Without SDL's video, a chosen name is only remembered and a registration is refused.
 */
#include "platform/stage/MouseCursor.h"

#include <SDL.h>

#include <map>

#include "base/Log.h"

namespace tl {

namespace {

struct SystemCursorName {
    const char* name;
    SDL_SystemCursor cursor;
};

// "button" is the pointing hand, while "hand" is the four-way move cursor.
constexpr SystemCursorName SYSTEM_CURSORS[] = {
    {MouseCursor::AUTO, SDL_SYSTEM_CURSOR_ARROW},  {MouseCursor::ARROW, SDL_SYSTEM_CURSOR_ARROW},
    {MouseCursor::BUTTON, SDL_SYSTEM_CURSOR_HAND}, {MouseCursor::HAND, SDL_SYSTEM_CURSOR_SIZEALL},
    {MouseCursor::IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
};

// Cursors live as long as the process; SDL keeps using the current one.
std::map<std::string, SDL_Cursor*>& RegisteredMouseCursors() {
    static std::map<std::string, SDL_Cursor*> cursors;
    return cursors;
}

std::string& CurrentMouseCursorName() {
    static std::string name = MouseCursor::AUTO;
    return name;
}

// Null means either an unknown name or a system cursor that SDL could not make. Such a failure is
// not stored, so the next call tries again.
SDL_Cursor* FindMouseCursor(const std::string& name) {
    auto& cursors = RegisteredMouseCursors();
    if (auto found = cursors.find(name); found != cursors.end()) {
        return found->second;
    }
    for (const auto& system : SYSTEM_CURSORS) {
        if (name == system.name) {
            SDL_Cursor* cursor = SDL_CreateSystemCursor(system.cursor);
            if (cursor) {
                cursors[name] = cursor;
            }
            return cursor;
        }
    }
    return nullptr;
}

}  // namespace

bool MouseCursor::registerCursor(const std::string& name, std::span<const uint8_t> rgba, int32_t width, int32_t height,
                                 int32_t hotSpotX, int32_t hotSpotY) {
    // A 32 by 32 picture needs 4096 bytes; a longer span passes and its tail is ignored. The cast
    // makes the product a size_t before it can overflow an int32_t.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * height * 4) {
        return false;
    }
    // The surface only borrows the pixels, with rows of width * 4 bytes and no padding. SDL copies
    // them into the cursor, so the surface can go right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotSpotX, hotSpotY);
    SDL_FreeSurface(surface);
    if (!cursor) {
        LogWarn("the cursor {} cannot be made: {}", name, SDL_GetError());
        return false;
    }
    auto& cursors = RegisteredMouseCursors();
    auto previous = cursors.find(name);
    if (previous != cursors.end() && CurrentMouseCursorName() != name) {
        SDL_FreeCursor(previous->second);
    }
    cursors[name] = cursor;
    // A new picture for the name in use shows at once, without another call of setCursor.
    if (CurrentMouseCursorName() == name) {
        SDL_SetCursor(cursor);
    }
    return true;
}

bool MouseCursor::setCursor(const std::string& name) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // The name is not checked here; a cursor registered under it once the video runs is shown
        // straight away.
        CurrentMouseCursorName() = name;
        return true;
    }
    SDL_Cursor* cursor = FindMouseCursor(name);
    if (!cursor) {
        LogWarn("no cursor is called {}", name);
        return false;
    }
    SDL_SetCursor(cursor);
    // Stored only after the lookup succeeded, so a failed call leaves both the pointer and the
    // name as they were.
    CurrentMouseCursorName() = name;
    return true;
}

const std::string& MouseCursor::cursor() {
    return CurrentMouseCursorName();
}

void MouseCursor::setVisible(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace tl
