#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace tl {

/// How one kind of controller on one platform reports itself: raw control ids ("AXIS_n", "BUTTON_n") to the
/// program's control codes, factors, and the presses or values emulated from the other kind of control.
struct GamepadProfile {
    std::string name;
    std::unordered_map<std::string, double> codes;
    /// Raw id to a factor applied first (-1 reverses an axis).
    std::unordered_map<std::string, double> MUL;
    /// Raw id to the code of a press emulated from the positive (A2DP) or negative (A2DN) side of an axis.
    std::unordered_map<std::string, double> A2DP;
    std::unordered_map<std::string, double> A2DN;
    /// Raw id to the code of an analog value emulated from a button, positive (D2AP) or negative (D2AN).
    std::unordered_map<std::string, double> D2AP;
    std::unordered_map<std::string, double> D2AN;

    /// The profile of that name from the fixed table; the default profile for an unknown name.
    static const GamepadProfile& Get(std::string_view name);
    /// Chooses the profile for a device from its name, the runtime's platform code and the OS string.
    static const GamepadProfile& Choose(std::string_view deviceName, std::string_view platformCode,
                                        std::string_view os);
};

}  // namespace tl
