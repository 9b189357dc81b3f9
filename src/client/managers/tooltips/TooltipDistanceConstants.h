#pragma once

namespace tl {

/// How near the own robot must be, as a squared world distance, for tooltips over things to offer their buttons.
class TooltipDistanceConstants final {
public:
    /// A player's or a character's name tag turns to its near state strictly below this.
    static constexpr double BUTTON_HIDING_DISTANCE = 16384;
};

}  // namespace tl
