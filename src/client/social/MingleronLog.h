#pragma once

#include <string>

namespace tl {

/// Where the social platform client's log lines go.
class MingleronLog final {
public:
    /// Called with every line; none until the platform client is set up.
    static inline void (*trackInfoMethod)(const std::string& line) = nullptr;

    static void Track(const std::string& line) {
        if (trackInfoMethod) {
            trackInfoMethod(line);
        }
    }
};

}  // namespace tl
