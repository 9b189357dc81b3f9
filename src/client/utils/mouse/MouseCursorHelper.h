#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class Bitmap;

/// The native mouse cursors of the desktop and browser editions, registered from pictures and chosen by name.
class MouseCursorHelper final {
public:
    static constexpr const char* defaultHandCursor = "hand";
    static constexpr const char* defaultArrowCursor = "arrow";
    static constexpr const char* defaultButtonCursor = "button";
    static constexpr const char* defaultIBeamCursor = "ibeam";
    static constexpr const char* defaultAutoCursor = "auto";

    /// The platform has a mouse and native cursors: not on mobile devices.
    static bool isAvailable();
    /// Registers the first frame as the named cursor; nothing when not available or without frames.
    static void addCursorData(const std::vector<Ref<Bitmap>>& bitmaps, const std::string& name, int32_t hotSpotX = 0,
                              int32_t hotSpotY = 0, double frameRate = 0);
    /// Registers the loaded image resource as the named cursor; a resource the manifest does not know is skipped.
    static void addCursorFromResource(const std::string& resourceId, const std::string& name);
    static void activateCursor(const std::string& name);
    static void hide();
    /// Shows the cursor again, as the arrow.
    static void show();
};

}  // namespace tl
