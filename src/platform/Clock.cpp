/*
 * Answers each time query from a fixed value while one is set, and from the system otherwise. The
 * two overrides are independent, and the local hour is worked out from WallMs, so it follows a
 * stopped wall clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tl {

std::optional<double> Clock::sProcessOverride;
std::optional<int64_t> Clock::sWallOverride;

namespace {

constexpr int64_t CLOCK_MS_PER_SECOND = 1000;

// The process timer counts from the first time anything asks the time, which is early in main.
const std::chrono::steady_clock::time_point& ClockProcessStart() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

}  // namespace

double Clock::ProcessMs() {
    if (sProcessOverride) {
        return *sProcessOverride;
    }
    const auto elapsed = std::chrono::steady_clock::now() - ClockProcessStart();
    // Rounded down: 16.9 ms elapsed reads as 16.
    return std::floor(std::chrono::duration<double, std::milli>(elapsed).count());
}

int64_t Clock::WallMs() {
    if (sWallOverride) {
        return *sWallOverride;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int32_t Clock::LocalHourNow() {
    const auto seconds = static_cast<std::time_t>(WallMs() / CLOCK_MS_PER_SECOND);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

void Clock::SetProcessMs(double ms) {
    sProcessOverride = ms;
}

void Clock::AdvanceProcessMs(double ms) {
    // Stops a running timer too, at its present time plus the step; a timer stopped at 500 and
    // advanced by 20 reads 520.
    sProcessOverride = ProcessMs() + ms;
}

void Clock::SetWallMs(int64_t ms) {
    sWallOverride = ms;
}

void Clock::UseRealClocks() {
    // Starts the count if nothing has yet; an earlier start stays as it was.
    ClockProcessStart();
    sProcessOverride.reset();
    sWallOverride.reset();
}

}  // namespace tl
