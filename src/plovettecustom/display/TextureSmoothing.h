#pragma once

#include <string_view>

namespace tl {

/// The names of the three texture filtering modes.
class TextureSmoothing final {
public:
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view BILINEAR = "bilinear";
    static constexpr std::string_view TRILINEAR = "trilinear";

    TextureSmoothing();

    static bool isValid(std::string_view smoothing) {
        return smoothing == NONE || smoothing == BILINEAR || smoothing == TRILINEAR;
    }
};

}  // namespace tl
