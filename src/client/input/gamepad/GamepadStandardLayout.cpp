#include "client/input/gamepad/GamepadStandardLayout.h"

namespace tl {

namespace {

/// A standard control, the default profile's raw control it becomes, its factor, and for the triggers the raw
/// button that it also presses.
struct StandardControlEntry {
    std::string_view standardId;
    std::string_view rawId;
    double factor;
    std::string_view pressedRawId;
};

constexpr StandardControlEntry STANDARD_CONTROLS[] = {
    {"AXIS_0", "AXIS_0", 1, {}},             // left stick x
    {"AXIS_1", "AXIS_1", -1, {}},            // left stick y, down positive in the standard layout
    {"AXIS_2", "AXIS_11", 1, {}},            // right stick x
    {"AXIS_3", "AXIS_14", -1, {}},           // right stick y
    {"AXIS_4", "AXIS_17", 1, "BUTTON_104"},  // left trigger
    {"AXIS_5", "AXIS_18", 1, "BUTTON_105"},  // right trigger
    {"BUTTON_0", "BUTTON_96", 1, {}},        // A, bottom face
    {"BUTTON_1", "BUTTON_97", 1, {}},        // B, right face
    {"BUTTON_2", "BUTTON_99", 1, {}},        // X, left face
    {"BUTTON_3", "BUTTON_100", 1, {}},       // Y, top face
    {"BUTTON_7", "BUTTON_106", 1, {}},       // left stick press
    {"BUTTON_8", "BUTTON_107", 1, {}},       // right stick press
    {"BUTTON_9", "BUTTON_102", 1, {}},       // left shoulder
    {"BUTTON_10", "BUTTON_103", 1, {}},      // right shoulder
    {"BUTTON_11", "BUTTON_19", 1, {}},       // pad up
    {"BUTTON_12", "BUTTON_20", 1, {}},       // pad down
    {"BUTTON_13", "BUTTON_21", 1, {}},       // pad left
    {"BUTTON_14", "BUTTON_22", 1, {}},       // pad right
};

}  // namespace

int GamepadStandardLayout::Translate(std::string_view standardId, double value, RawControl (&out)[2]) {
    for (const StandardControlEntry& entry : STANDARD_CONTROLS) {
        if (entry.standardId != standardId) {
            continue;
        }
        out[0] = {entry.rawId, value * entry.factor};
        if (entry.pressedRawId.empty()) {
            return 1;
        }
        out[1] = {entry.pressedRawId, value >= TRIGGER_PRESSED ? 1.0 : 0.0};
        return 2;
    }
    return 0;
}

}  // namespace tl
