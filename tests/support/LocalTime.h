#pragma once

#include <ctime>

namespace tl::test {

/// Milliseconds since 1970 of a moment on the device's own clock face, in its time zone, for tests whose behaviour
/// depends on the local hour or day.
inline double LocalTimeMs(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) * 1000;
}

}  // namespace tl::test
