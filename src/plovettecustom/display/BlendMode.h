#pragma once

#include <string>
#include <string_view>

#include "platform/gpu/GpuTypes.h"

namespace tl {

/// The blend-mode names of 2D objects and their pairs of GPU blend factors, for straight and premultiplied colours.
class BlendMode final {
public:
    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view MULTIPLY = "multiply";
    static constexpr std::string_view SCREEN = "screen";
    static constexpr std::string_view ERASE = "erase";
    static constexpr std::string_view BELOW = "below";
    static constexpr std::string_view MASK = "mask";
    static constexpr std::string_view OVERLAY = "overlay";

    /// A source and a destination factor.
    struct Factors {
        BlendFactor source = BlendFactor::One;
        BlendFactor destination = BlendFactor::Zero;
        bool operator==(const Factors&) const = default;
    };

    BlendMode();

    /// The pair of a mode; "auto" and unknown names are an argument error "Invalid blend mode".
    static const Factors& getBlendFactors(std::string_view mode, bool premultipliedAlpha = true);
    /// Stores a pair under a name in one table, and in the other when it has no entry of that name yet.
    static void registerMode(const std::string& name, BlendFactor sourceFactor, BlendFactor destFactor,
                             bool premultipliedAlpha = true);
};

}  // namespace tl
