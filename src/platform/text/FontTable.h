#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The open font that stands for each face the game names, and the fallbacks behind it.
class FontTable final {
public:
    /// The face every list ends with; it covers most scripts, and missing glyphs fall back further by script.
    static constexpr std::string_view FALLBACK_FAMILY = "DejaVu Sans";

    /// A family list ("Comfortaa, DejaVu Sans") for a face name, matched without regard to case; a face
    /// that the table does not know is asked for by its own name first.
    static std::string FamiliesFor(std::string_view face);
    /// Whether the face is always drawn bold (display faces that stand for a heavy face).
    static bool IsAlwaysBold(std::string_view face);
};

}  // namespace tl
