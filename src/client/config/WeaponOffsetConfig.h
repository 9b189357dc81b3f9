#pragma once

#include <optional>
#include <string_view>

#include "base/Ref.h"

namespace tl {

/// The per-face offsets of a floating weapon, read from the weapon skin's "FloatingOffset" text
/// ("u:0.5|f:1.25"): each moves the mount point outwards from the face it is mounted on.
class WeaponOffsetConfig final : public virtual Object {
public:
    /// Null for a missing or empty text. Unknown keys are ignored; a repeated key keeps its last value.
    static Ref<WeaponOffsetConfig> CreateFromString(std::optional<std::string_view> str);

    double pOffsetUp = 0;
    double pOffsetDown = 0;
    double pOffsetLeft = 0;
    double pOffsetRight = 0;
    double pOffsetFront = 0;
    double pOffsetBack = 0;
};

}  // namespace tl
