#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tl::measure {

/// Where one thread was off the processor while perf recorded it with its switch events (`perf record
/// --switch-events`): taken off while it could still run, because another thread had its core, or asleep, waiting
/// for something (the GL driver's rasterising threads, the display, the loop's pacing).
struct OffProcessorTime {
    /// From the first switch of the profile to its last.
    double spanMs = 0;
    double preemptedMs = 0;
    double asleepMs = 0;

    /// The profile's switch records of the thread; none when it holds none.
    static std::optional<OffProcessorTime> Of(const std::filesystem::path& profile, std::string& error);
};

}  // namespace tl::measure
