#pragma once

#include <string>

namespace tl {

/// Where the social platform client's log lines go: two outlets, each a function taking one text.
class MingleronLog final {
public:
    /// The timing lines of requests; nothing in the program sets it.
    static inline void (*customTrace)(const std::string& line) = nullptr;
    /// The shell's external client logger, which reports the text at level "ERROR".
    static inline void (*trackInfoMethod)(const std::string& line) = nullptr;

    static void timing(const std::string& line) {
        if (customTrace) {
            customTrace(line);
        }
    }
    static void track(const std::string& line) {
        if (trackInfoMethod) {
            trackInfoMethod(line);
        }
    }
};

}  // namespace tl
