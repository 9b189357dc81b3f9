#pragma once

namespace tl {

/// The client's one clock of game time, in milliseconds: advanced once per rendered frame, at the start of the 3D
/// scene's frame step, and read everywhere else, so that every component sees the same time within a frame.
class DeltaTime final {
public:
    static constexpr double DEFAULT_FRAME_RATE = 60;

    /// The process timer at the last `Update`, or at `Init`.
    static inline double pLastTime = 0;
    /// Milliseconds between the last two updates, never below one 60-fps frame.
    static inline double pLastDeltaTime = 0;
    /// The last delta in 60-fps frames, from 1 to 6.
    static inline double pDeltaTimeMultiplier = 0;
    /// One 60-fps frame times the multiplier.
    static inline double pFixedDeltaTime = 0;

    /// Starts the clock at the process timer's value.
    static void Init();
    /// Advances the clock by one frame; called only by the 3D scene's frame step.
    static void Update();
    /// `pLastTime`: the time source of both frame dispatchers.
    static double GetTime() { return pLastTime; }

private:
    static constexpr double FRAMES_PER_MILLISECOND = 0.06;
    static constexpr double TIME_PER_FRAME = 16.666666666666668;
    static constexpr double MAX_DELTA_TIME_MULTIPLIER = 6;
};

}  // namespace tl
