#include "platform/text/FontTable.h"

#include <algorithm>
#include <array>

namespace tl {

namespace {

struct FontSubstitute {
    std::string_view face;    // lower case
    std::string_view family;  // the open font installed with the game
    bool bold;
};

// The faces that texts and layouts name, drawn with the same fonts as the starter pack's bitmap fonts of those
// faces (docs/credits.md), so that a field looks alike whichever way it is drawn.
constexpr std::array<FontSubstitute, 2> FONT_SUBSTITUTES{{
    {"titan", "Comfortaa", true},
    {"verdana", "DejaVu Sans", false},
}};

std::string FontLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

const FontSubstitute* FontSubstituteFor(std::string_view face) {
    const std::string lower = FontLower(face);
    const auto found = std::find_if(FONT_SUBSTITUTES.begin(), FONT_SUBSTITUTES.end(),
                                    [&](const FontSubstitute& entry) { return entry.face == lower; });
    return found == FONT_SUBSTITUTES.end() ? nullptr : &*found;
}

}  // namespace

std::string FontTable::FamiliesFor(std::string_view face) {
    if (const FontSubstitute* substitute = FontSubstituteFor(face)) {
        return std::string(substitute->family) + ", " + std::string(FALLBACK_FAMILY);
    }
    // Commas would start a list of our caller's making; a face name is one name.
    std::string own(face.substr(0, face.find(',')));
    if (own.empty()) {
        return std::string(FALLBACK_FAMILY);
    }
    return own + ", " + std::string(FALLBACK_FAMILY);
}

bool FontTable::IsAlwaysBold(std::string_view face) {
    const FontSubstitute* substitute = FontSubstituteFor(face);
    return substitute && substitute->bold;
}

}  // namespace tl
