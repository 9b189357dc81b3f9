#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The runtime reports every controller in the system's standard layout ("AXIS_0" left x ... "BUTTON_14" pad
/// right). This turns one standard control into the raw controls of the default profile, whose ids and senses the
/// game's tables are written for: y axes grow upwards there, and a trigger is both an axis and a button.
class GamepadStandardLayout final {
public:
    /// One raw control of the default profile.
    struct RawControl {
        std::string_view id;
        double value = 0;
    };
    static constexpr double TRIGGER_PRESSED = 0.5;

    /// Fills `out` with up to two raw controls for a standard one; answers how many (0 for one the game ignores).
    static int Translate(std::string_view standardId, double value, RawControl (&out)[2]);
};

}  // namespace tl
