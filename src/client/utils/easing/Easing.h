#pragma once

#include <cstdint>

namespace tl {

/// An easing curve: the value of an animated number at `currentTime`, for a movement from `startValue` to
/// `endValue` that began at `startTime` and lasts `duration`, all times in one time base (the frame clock's ms).
/// Curves travel as plain function pointers, so storing and calling one allocates nothing.
using EasingCurve = double (*)(double startTime, double currentTime, double startValue, double endValue,
                               double duration);

/// Quadratic curves.
struct EasingFunctionQuad {
    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double InOut(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Cubic curves.
struct EasingFunctionCubic {
    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double InOut(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Quartic curves.
struct EasingFunctionQuartic {
    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double InOut(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Quintic curves; `Out` is every tween's default.
struct EasingFunctionQuintic {
    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double InOut(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// An exponential start.
struct EasingFunctionExpo {
    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Springy curves whose shape does not depend on the duration.
struct EasingFunctionElastic {
    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Curves that first move away from the end (`In`) or pass it and come back (`Out`).
struct EasingFunctionBack {
    static constexpr double OVERSHOOT_AMOUNT = 1.70158;

    static double In(double startTime, double currentTime, double startValue, double endValue, double duration);
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// A ball that bounces to rest on the end value.
struct EasingFunctionBounce {
    static double Out(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Constant speed.
struct EasingFunctionLinear {
    static double Lerp(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// Fast, nearly still in the middle tenth of the time, then fast again.
struct EasingFunctionSlowMo {
    static double Lerp(double startTime, double currentTime, double startValue, double endValue, double duration);
};

/// The library of easing curves (`Easing::Quintic.Out`) and two colour interpolations over the same times.
/// Everything here is pure and may be called from anywhere.
class Easing final {
public:
    static constexpr EasingFunctionQuad Quad{};
    static constexpr EasingFunctionCubic Cubic{};
    static constexpr EasingFunctionQuartic Quartic{};
    static constexpr EasingFunctionQuintic Quintic{};
    static constexpr EasingFunctionExpo Expo{};
    static constexpr EasingFunctionElastic Elastic{};
    static constexpr EasingFunctionBack Back{};
    static constexpr EasingFunctionBounce Bounce{};
    static constexpr EasingFunctionLinear Linear{};
    static constexpr EasingFunctionSlowMo SlowMo{};

    /// Colours 0xRRGGBB moved channel by channel, each truncated toward zero; at the very start the start
    /// colour comes back whole, its top byte included, later the top byte is 0.
    static uint32_t ColorLerp(double startTime, double currentTime, uint32_t startColor, uint32_t endColor,
                              double duration);
    /// `ColorLerp` on channels of 0 to 255 given one by one.
    static uint32_t ColorLerpRGB(double startTime, double currentTime, uint32_t rStart, uint32_t gStart,
                                 uint32_t bStart, uint32_t rFinal, uint32_t gFinal, uint32_t bFinal, double duration);
};

}  // namespace tl
