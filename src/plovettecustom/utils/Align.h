#pragma once

#include <string_view>

namespace tl {

/// The names of horizontal alignments.
class HAlign final {
public:
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view RIGHT = "right";

    HAlign();

    static bool isValid(std::string_view hAlign) { return hAlign == LEFT || hAlign == CENTER || hAlign == RIGHT; }
};

/// The names of vertical alignments.
class VAlign final {
public:
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view BOTTOM = "bottom";

    VAlign();

    static bool isValid(std::string_view vAlign) { return vAlign == TOP || vAlign == CENTER || vAlign == BOTTOM; }
};

/// The names of the ways a rectangle is fitted into another.
class ScaleMode final {
public:
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view NO_BORDER = "noBorder";
    static constexpr std::string_view SHOW_ALL = "showAll";

    ScaleMode();

    static bool isValid(std::string_view scaleMode) {
        return scaleMode == NONE || scaleMode == NO_BORDER || scaleMode == SHOW_ALL;
    }
};

}  // namespace tl
