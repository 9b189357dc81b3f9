#pragma once

#include <cstdint>
#include <optional>

namespace tl {

/// The two clocks of the client: the process timer (whole milliseconds since start) and the wall clock.
///
/// Tests and scenarios stop either clock and step it by hand; everything that reads time goes through here.
class Clock final {
public:
    /// Whole milliseconds since the process started, never decreasing.
    static double ProcessMs();
    /// Milliseconds since the Unix epoch.
    static int64_t WallMs();
    /// The hour of the day, 0 to 23, that the wall clock shows in the device's time zone.
    static int32_t LocalHourNow();

    /// Stops the process timer at `ms`; it moves from then on only through `AdvanceProcessMs`.
    static void SetProcessMs(double ms);
    static void AdvanceProcessMs(double ms);
    /// Stops the wall clock at `ms`.
    static void SetWallMs(int64_t ms);
    /// Lets both clocks follow real time again.
    static void UseRealClocks();

private:
    static std::optional<double> sProcessOverride;
    static std::optional<int64_t> sWallOverride;
};

}  // namespace tl
