#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tl {

/// The mouse pointer's look, chosen by name: the system's own ("auto", "arrow", "button", "hand", "ibeam") or
/// cursors registered from pictures.
class MouseCursor final {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* HAND = "hand";
    static constexpr const char* IBEAM = "ibeam";

    /// Registers a cursor from straight-alpha RGBA pixels (rows from the top) with its hot spot; replaces one
    /// of the same name. False when the system cannot make it.
    static bool registerCursor(const std::string& name, std::span<const uint8_t> rgba, int32_t width, int32_t height,
                               int32_t hotSpotX, int32_t hotSpotY);
    /// Shows the cursor of that name; an unknown name warns and keeps the current one.
    static bool setCursor(const std::string& name);
    static const std::string& cursor();
    static void setVisible(bool visible);
};

}  // namespace tl
