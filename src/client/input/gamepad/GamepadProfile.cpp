/*
 * Keeps the controller profiles as compact text and turns them into tables that lead from raw
 * control ids to the game's codes. The first Get call parses all of the text and keeps the result
 * for the rest of the run. Choose picks a profile name from the controller's name and the
 * platform, then asks Get for it; what it does not recognise ends at ouya/ouya. The parsers expect
 * well-formed text, and a number that cannot be read raises out of that first call.
 */
#include "client/input/gamepad/GamepadProfile.h"

#include <vector>

#include "client/input/gamepad/Gamepad.h"

namespace tl {

namespace {

/// One profile as text: "code:ID,ID;code:ID" for the controls, "ID:value;ID:value" for the other tables.
struct GamepadProfileText {
    const char* name;
    // Empty for the three profiles whose codes GamepadCodesOf puts together.
    const char* codes;
    // Factors for raw values: AXIS_1:-1 turns that axis round.
    const char* mul;
    // Codes worked by the positive side of an axis, as a2dn holds those of the negative side:
    // AXIS_0:10 here and AXIS_0:9 there let one axis work D_RIGHT and D_LEFT.
    const char* a2dp;
    const char* a2dn;
    // Codes that a button works as if it were an axis: BUTTON_12:18 in mac/ps3 sends 1 for code
    // 18, besides the button's own code 17.
    const char* d2ap;
};

// Ends without a semicolon, so whatever is appended has to begin with one, or the last id would
// run into the next code.
constexpr const char* OUYA_CODES =
    "1:BUTTON_106;2:AXIS_0;3:AXIS_1;4:BUTTON_107;5:AXIS_11;6:AXIS_14;7:BUTTON_19;8:BUTTON_20;9:BUTTON_21;"
    "10:BUTTON_22;11:BUTTON_100;12:BUTTON_96;13:BUTTON_99;14:BUTTON_97;15:BUTTON_102;16:BUTTON_103";

// The ten profiles of the controllers the game knows.
const GamepadProfileText GAMEPAD_PROFILE_TEXTS[] = {
    {"windows/USB Gamepad",
     "2:AXIS_3;3:AXIS_4;11:BUTTON_8;12:BUTTON_6;13:BUTTON_5;14:BUTTON_7;15:BUTTON_9;16:BUTTON_10;17:BUTTON_11;"
     "19:BUTTON_12;21:BUTTON_13,BUTTON_14",
     "", "", "", ""},
    {"ouya/ouya", "", "", "", "", ""},
    {"ouya/ps3", "", "", "", "", ""},
    {"ouya/xbox360", "", "", "AXIS_2:17;AXIS_5:19", "", ""},
    {"ouya/xbox",
     "1:BUTTON_106;2:AXIS_0;3:AXIS_1;4:BUTTON_107;5:AXIS_11;6:AXIS_14;11:BUTTON_100;12:BUTTON_96;13:BUTTON_99;"
     "14:BUTTON_97;15:BUTTON_102;16:BUTTON_103;18:AXIS_17;20:AXIS_18;21:BUTTON_108",
     "", "AXIS_17:17;AXIS_18:19;AXIS_15:10;AXIS_16:8;AXIS_0:10;AXIS_1:8", "AXIS_15:9;AXIS_16:7;AXIS_0:9;AXIS_1:7", ""},
    {"windows/ps4",
     "1:BUTTON_20;2:AXIS_0;3:AXIS_1;4:BUTTON_21;5:AXIS_2;6:AXIS_5;7:BUTTON_6;8:BUTTON_7;9:BUTTON_8;10:BUTTON_9;"
     "11:BUTTON_13;12:BUTTON_11;13:BUTTON_10;14:BUTTON_12;15:BUTTON_14;16:BUTTON_15;17:BUTTON_16;18:AXIS_3;"
     "19:BUTTON_17;20:AXIS_4;21:BUTTON_18,BUTTON_19,BUTTON_22",
     "AXIS_1:-1;AXIS_5:-1", "AXIS_0:10;AXIS_1:8", "AXIS_0:9;AXIS_1:7", ""},
    {"windows/xbox360",
     "1:BUTTON_14;2:AXIS_0;3:AXIS_1;4:BUTTON_15;5:AXIS_2;6:AXIS_3;7:BUTTON_16;8:BUTTON_17;9:BUTTON_18;"
     "10:BUTTON_19;11:BUTTON_7;12:BUTTON_4;13:BUTTON_6;14:BUTTON_5;15:BUTTON_8;16:BUTTON_9;18:BUTTON_10;"
     "20:BUTTON_11;21:BUTTON_12,BUTTON_13",
     "AXIS_1:-1;AXIS_3:-1", "BUTTON_10:17;BUTTON_11:19;AXIS_0:10;AXIS_1:8", "AXIS_0:9;AXIS_1:7", ""},
    {"mac/xbox360",
     "1:BUTTON_12;2:AXIS_0;3:AXIS_1;4:BUTTON_13;5:AXIS_3;6:AXIS_4;7:BUTTON_6;8:BUTTON_7;9:BUTTON_8;10:BUTTON_9;"
     "11:BUTTON_20;12:BUTTON_17;13:BUTTON_19;14:BUTTON_18;15:BUTTON_14;16:BUTTON_15;18:AXIS_2;20:AXIS_5;"
     "21:BUTTON_11,BUTTON_10,BUTTON_16",
     "", "AXIS_2:17;AXIS_5:19;AXIS_0:10;AXIS_1:8", "AXIS_0:9;AXIS_1:7", ""},
    {"mac/ps3",
     "1:BUTTON_5;2:AXIS_0;3:AXIS_1;4:BUTTON_6;5:AXIS_2;6:AXIS_3;7:BUTTON_8;8:BUTTON_10;9:BUTTON_11;10:BUTTON_9;"
     "11:BUTTON_16;12:BUTTON_18;13:BUTTON_19;14:BUTTON_17;15:BUTTON_14;16:BUTTON_15;17:BUTTON_12;19:BUTTON_13;"
     "21:BUTTON_4,BUTTON_7,BUTTON_20",
     "", "AXIS_0:10;AXIS_1:8", "AXIS_0:9;AXIS_1:7", "BUTTON_12:18;BUTTON_13:20"},
    {"windowsxp/xbox360",
     "1:BUTTON_17;2:AXIS_0;3:AXIS_1;4:BUTTON_18;5:AXIS_3;6:AXIS_4;7:BUTTON_5;8:BUTTON_6;9:BUTTON_7;10:BUTTON_8;"
     "11:BUTTON_12;12:BUTTON_9;13:BUTTON_11;14:BUTTON_10;15:BUTTON_13;16:BUTTON_14;21:BUTTON_15,BUTTON_16",
     "", "AXIS_0:10;AXIS_1:8;AXIS_2:17", "AXIS_0:9;AXIS_1:7;AXIS_2:19", ""},
};

// The three OUYA profiles share their first sixteen controls and differ in the triggers and the menu button.
std::string GamepadCodesOf(const GamepadProfileText& text) {
    // The string_view makes the comparisons below go by characters; two const char pointers would
    // be compared by address.
    const std::string_view name = text.name;
    if (name == "ouya/ouya") {
        return std::string(OUYA_CODES) + ";17:BUTTON_104;18:AXIS_17;19:BUTTON_105;20:AXIS_18";
    }
    if (name == "ouya/ps3") {
        return std::string(OUYA_CODES) + ";17:BUTTON_104;18:AXIS_17;19:BUTTON_105;20:AXIS_18;21:BUTTON_108";
    }
    if (name == "ouya/xbox360") {
        // Codes 17 and 19 are absent because this profile gets them from AXIS_2 and AXIS_5 through
        // its a2dp text.
        return std::string(OUYA_CODES) + ";18:AXIS_17;20:AXIS_18;21:BUTTON_108";
    }
    return text.codes;
}

// The parts are views into the given text, which has to outlive them. Empty text gives no parts,
// and a separator at the very end adds no empty one.
std::vector<std::string_view> SplitGamepadText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        // The last part is handled apart, because npos + 1 wraps to 0 and the loop would start
        // over on the same text without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

// The text leads from a code to its ids, the map from an id to its code, since lookups start at
// the raw id: 21:BUTTON_12,BUTTON_13 makes two entries, both with 21. An id named twice keeps the
// later code.
void ReadGamepadCodes(std::string_view text, std::unordered_map<std::string, double>& codes) {
    for (std::string_view entry : SplitGamepadText(text, ';')) {
        const size_t colon = entry.find(':');
        const double code = std::stod(std::string(entry.substr(0, colon)));
        for (std::string_view id : SplitGamepadText(entry.substr(colon + 1), ',')) {
            codes[std::string(id)] = code;
        }
    }
}

// Here the id stands first, unlike in the codes text: AXIS_1:-1 stores -1 under AXIS_1. Empty text
// leaves the table empty.
void ReadGamepadValues(std::string_view text, std::unordered_map<std::string, double>& values) {
    for (std::string_view entry : SplitGamepadText(text, ';')) {
        const size_t colon = entry.find(':');
        values[std::string(entry.substr(0, colon))] = std::stod(std::string(entry.substr(colon + 1)));
    }
}

std::unordered_map<std::string, GamepadProfile> BuildGamepadProfiles() {
    std::unordered_map<std::string, GamepadProfile> profiles;
    for (const GamepadProfileText& text : GAMEPAD_PROFILE_TEXTS) {
        GamepadProfile profile;
        profile.name = text.name;
        // The joined codes are a temporary string that lives until this call returns, which is
        // enough because the parser copies each id out of it.
        ReadGamepadCodes(GamepadCodesOf(text), profile.codes);
        ReadGamepadValues(text.mul, profile.MUL);
        ReadGamepadValues(text.a2dp, profile.A2DP);
        ReadGamepadValues(text.a2dn, profile.A2DN);
        ReadGamepadValues(text.d2ap, profile.D2AP);
        profiles.emplace(profile.name, std::move(profile));
    }
    return profiles;
}

}  // namespace

const GamepadProfile& GamepadProfile::Get(std::string_view name) {
    // Built at first use and not changed afterwards, so the returned reference stays valid and
    // Gamepad can keep a pointer to the profile.
    static const std::unordered_map<std::string, GamepadProfile> profiles = BuildGamepadProfiles();
    const auto found = profiles.find(std::string(name));
    // The table must keep its ouya/ouya row: at() throws without it.
    return found != profiles.end() ? found->second : profiles.at(std::string(Gamepad::PROFILE_OUYA));
}

// The first name that matches decides, even if its branch does not list the platform: a name with
// )3 on WIN keeps the default and is not tried against the names after it. The order therefore
// matters, as a name holding both Generic X-Box pad and 360 goes to the former.
const GamepadProfile& GamepadProfile::Choose(std::string_view deviceName, std::string_view platformCode,
                                             std::string_view os) {
    const auto has = [&](std::string_view part) {
        return deviceName.find(part) != std::string_view::npos;
    };
    std::string_view chosen = Gamepad::PROFILE_OUYA;
    if (has("OUYA")) {
        chosen = Gamepad::PROFILE_OUYA;
    } else if (has("Generic X-Box pad")) {
        if (platformCode == "AND") {
            chosen = "ouya/xbox";
        }
    } else if (has("360")) {
        if (platformCode == "AND") {
            chosen = "ouya/xbox360";
        } else if (platformCode == "MAC") {
            chosen = "mac/xbox360";
        } else if (platformCode == "WIN") {
            // The system name has to match one of the two XP strings exactly; other Windows names
            // get the general profile.
            chosen = os == "Windows XP" || os == "Windows XP 64" ? "windowsxp/xbox360" : "windows/xbox360";
        }
    } else if (has(")3")) {
        if (platformCode == "AND") {
            chosen = "ouya/ps3";
        } else if (platformCode == "MAC") {
            chosen = "mac/ps3";
        }
    } else if (deviceName == "Wireless Controller" && platformCode == "WIN") {
        // This test and the next want the whole device name, not a part of it, and the space at
        // the end of the next one belongs to the name.
        chosen = "windows/ps4";
    } else if (deviceName == "USB Gamepad " && platformCode == "WIN") {
        chosen = "windows/USB Gamepad";
    }
    return Get(chosen);
}

}  // namespace tl
