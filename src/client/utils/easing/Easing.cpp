/*
 * Computes the value of an animated number or colour at a given time. Each number curve turns its
 * arguments into shared terms and returns the start value plus the change times a ratio that is 0
 * at the start and 1 at the end. The Back and SlowMo curves use raw progress and run on past the
 * duration, while the other curves stay at the end value. Only the bounce also holds the start
 * value before the start time. Times and duration share one unit, and the duration must be above
 * 0.
 */
#include "client/utils/easing/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Numbers.h"

namespace tl {
namespace {

// The parts of a curve's arguments that every formula uses.
struct EasingTerms {
    double elapsed;   // t
    double change;    // c
    double start;     // b
    double progress;  // p = t / duration
    // Runs from 0 to 2, so a two-part curve changes formula at 1, the middle of the duration.
    double half;      // h = t / (duration / 2)
};

// With a start time of 100, a current time of 150 and a duration of 200, elapsed is 50, progress
// 0.25 and half 0.5. A duration of 0 would make the last two NaN at the start time.
EasingTerms TermsOf(double startTime, double currentTime, double startValue, double endValue, double duration) {
    const double elapsed = currentTime - startTime;
    return {elapsed, endValue - startValue, startValue, elapsed / duration, elapsed / (duration / 2)};
}

// Progress bounded above by 1, unbounded below.
double CappedProgress(const EasingTerms& terms) {
    return std::min(terms.progress, 1.0);
}

// Half progress bounded above by 2, unbounded below.
double CappedHalf(const EasingTerms& terms) {
    return std::min(terms.half, 2.0);
}

// One swing of the elastic curves lasts this share of the duration.
constexpr double ELASTIC_PERIOD_RATIO = 0.3;
// The exponent's range: the exponential factor spans 2^-10, or 1/1024, to 1 over the duration.
constexpr double EXPO_SCALE = 10;
// This is the square of BOUNCE_DIVISOR, which is what makes the arcs of the bounce meet exactly at
// the end value; change the two together.
constexpr double BOUNCE_FACTOR = 7.5625;
constexpr double BOUNCE_DIVISOR = 2.75;
constexpr double SLOWMO_LINEAR_RATIO = 0.1;
// How strongly progress is pulled towards 0.5 in the slow part, where the speed becomes 1 - 0.7 =
// 0.3 of linear.
constexpr double SLOWMO_POWER = 0.7;
constexpr uint32_t COLOR_CHANNEL_MASK = 0xFF;
constexpr int COLOR_RED_SHIFT = 16;
constexpr int COLOR_GREEN_SHIFT = 8;

// The duration cancels out, leaving (offsetProgress - 0.075) * 2 * pi / 0.3. At offset 0 this is
// -pi / 2, whose sine is -1; both elastic curves rely on that to join the end value or the start
// value without a jump.
double ElasticArgument(double offsetProgress, double duration) {
    const double period = ELASTIC_PERIOD_RATIO * duration;
    const double shift = period / 4;
    return (offsetProgress * duration - shift) * (2 * std::numbers::pi) / period;
}

uint32_t LerpChannel(uint32_t start, uint32_t end, double progress) {
    // Works in double because the unsigned difference would wrap when the end is below the start.
    // The fraction is dropped: from 255 to 0 at progress 0.25 the value 191.25 gives 191.
    const double value =
        static_cast<double>(start) + (static_cast<double>(end) - static_cast<double>(start)) * progress;
    return static_cast<uint32_t>(ToInt32(value));
}

// Each channel must lie in 0 to 255, or the sums would carry into the neighbouring channel.
// Channels 0x12, 0x34 and 0x56 give 0x123456.
uint32_t PackColor(uint32_t red, uint32_t green, uint32_t blue) {
    return (red << COLOR_RED_SHIFT) + (green << COLOR_GREEN_SHIFT) + blue;
}

}  // namespace

double EasingFunctionLinear::Lerp(double startTime, double currentTime, double startValue, double endValue,
                                  double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    return terms.start + terms.change * CappedProgress(terms);
}

double EasingFunctionQuad::In(double startTime, double currentTime, double startValue, double endValue,
                              double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = CappedProgress(terms);
    // A quarter of the change is done at half time. Progress is not bounded below, so a time
    // before the start also moves towards the end: p = -0.5 gives 0.25 as well.
    return terms.start + terms.change * p * p;
}

double EasingFunctionQuad::Out(double startTime, double currentTime, double startValue, double endValue,
                               double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = CappedProgress(terms);
    // p * (p - 2) runs from 0 to -1, hence the minus sign; at p = 0.5 it is -0.75, so three
    // quarters of the change is done.
    return terms.start - terms.change * p * (p - 2);
}

double EasingFunctionQuad::InOut(double startTime, double currentTime, double startValue, double endValue,
                                 double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double h = CappedHalf(terms);
    if (h < 1) {
        return terms.start + terms.change / 2 * h * h;
    }
    const double k = h - 1;
    // Both halves give half of the change at h = 1, where k is 0, so the curve has no jump. At h =
    // 2 the bracket is -2 and the whole change is reached.
    return terms.start - terms.change / 2 * (k * (k - 2) - 1);
}

double EasingFunctionCubic::In(double startTime, double currentTime, double startValue, double endValue,
                               double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = CappedProgress(terms);
    return terms.start + terms.change * p * p * p;
}

double EasingFunctionCubic::Out(double startTime, double currentTime, double startValue, double endValue,
                                double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    // Shifted progress runs from -1 to 0, so the power fades out towards the end: at p = 0.5, k is
    // -0.5 and the ratio is -0.125 + 1 = 0.875.
    const double k = CappedProgress(terms) - 1;
    return terms.start + terms.change * (k * k * k + 1);
}

double EasingFunctionCubic::InOut(double startTime, double currentTime, double startValue, double endValue,
                                  double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double h = CappedHalf(terms);
    if (h < 1) {
        return terms.start + terms.change / 2 * h * h * h;
    }
    // Here k runs from -1 to 0 over the second half: the bracket goes from 1 to 2, and its half
    // from 0.5 to 1.
    const double k = h - 2;
    return terms.start + terms.change / 2 * (k * k * k + 2);
}

double EasingFunctionQuartic::In(double startTime, double currentTime, double startValue, double endValue,
                                 double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = CappedProgress(terms);
    return terms.start + terms.change * p * p * p * p;
}

double EasingFunctionQuartic::Out(double startTime, double currentTime, double startValue, double endValue,
                                  double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double k = CappedProgress(terms) - 1;
    // An even power of the negative k is positive, so the sign is the reverse of the cubic form:
    // at p = 0.5, 0.0625 - 1 = -0.9375 gives a ratio of 0.9375.
    return terms.start - terms.change * (k * k * k * k - 1);
}

double EasingFunctionQuartic::InOut(double startTime, double currentTime, double startValue, double endValue,
                                    double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double h = CappedHalf(terms);
    if (h < 1) {
        return terms.start + terms.change / 2 * h * h * h * h;
    }
    const double k = h - 2;
    // The bracket goes from -1 at h = 1 to -2 at h = 2, which continues the first half from 0.5 to
    // 1.
    return terms.start - terms.change / 2 * (k * k * k * k - 2);
}

double EasingFunctionQuintic::In(double startTime, double currentTime, double startValue, double endValue,
                                 double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = CappedProgress(terms);
    return terms.start + terms.change * p * p * p * p * p;
}

double EasingFunctionQuintic::Out(double startTime, double currentTime, double startValue, double endValue,
                                  double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double k = CappedProgress(terms) - 1;
    // The odd power keeps the sign of k, so this adds as the cubic form does; at p = 0.5 the ratio
    // is 1 - 0.03125 = 0.96875.
    return terms.start + terms.change * (k * k * k * k * k + 1);
}

double EasingFunctionQuintic::InOut(double startTime, double currentTime, double startValue, double endValue,
                                    double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double h = CappedHalf(terms);
    if (h < 1) {
        return terms.start + terms.change / 2 * h * h * h * h * h;
    }
    const double k = h - 2;
    // At h = 1.5, k is -0.5 and the ratio is (-0.03125 + 2) / 2 = 0.984375.
    return terms.start + terms.change / 2 * (k * k * k * k * k + 2);
}

double EasingFunctionExpo::In(double startTime, double currentTime, double startValue, double endValue,
                              double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    // The formula alone would begin at 1/1024 of the change and not at the start value. At p = 0.5
    // it gives 2^-5, or 1/32.
    if (terms.elapsed == 0) {
        return terms.start;
    }
    return terms.start + terms.change * std::pow(2, EXPO_SCALE * (CappedProgress(terms) - 1));
}

double EasingFunctionElastic::In(double startTime, double currentTime, double startValue, double endValue,
                                 double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    if (terms.elapsed == 0) {
        return terms.start;
    }
    // Returning here also bounds the curve, so the raw progress used below is under 1.
    if (terms.progress >= 1) {
        return terms.start + terms.change;
    }
    const double k = terms.progress - 1;
    // The swings grow as k rises from -1 to 0. Near 0 the power is 1 and the sine -1, so the curve
    // runs into the end value.
    return terms.start - terms.change * std::pow(2, EXPO_SCALE * k) * std::sin(ElasticArgument(k, duration));
}

double EasingFunctionElastic::Out(double startTime, double currentTime, double startValue, double endValue,
                                  double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    if (terms.elapsed == 0) {
        return terms.start;
    }
    // The formula would still be about 1/2048 of the change away at p = 1, so the end value is
    // returned directly.
    if (terms.progress >= 1) {
        return terms.start + terms.change;
    }
    const double p = terms.progress;
    // The swings around the end value shrink from the full change to almost nothing. Before the
    // start time the power exceeds 1 and they widen: p = -0.1 doubles them.
    return terms.start + terms.change +
           terms.change * std::pow(2, -EXPO_SCALE * p) * std::sin(ElasticArgument(p, duration));
}

double EasingFunctionBack::In(double startTime, double currentTime, double startValue, double endValue,
                              double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = terms.progress;
    // Ratios are 0 at p = 0 and 1 at p = 1 whatever OVERSHOOT_AMOUNT is. Progress is not capped,
    // so callers have to stop at the duration: p = 2 gives 4 * (OVERSHOOT_AMOUNT + 2).
    return terms.start + terms.change * p * p * ((OVERSHOOT_AMOUNT + 1) * p - OVERSHOOT_AMOUNT);
}

double EasingFunctionBack::Out(double startTime, double currentTime, double startValue, double endValue,
                               double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double k = terms.progress - 1;
    // The In curve turned around, 1 - In(1 - p), so the overshoot comes near the end; it also runs
    // on when time passes the duration.
    return terms.start + terms.change * (k * k * ((OVERSHOOT_AMOUNT + 1) * k + OVERSHOOT_AMOUNT) + 1);
}

double EasingFunctionBounce::Out(double startTime, double currentTime, double startValue, double endValue,
                                 double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = std::clamp(terms.progress, 0.0, 1.0);
    // Returns the given end value itself, free of the rounding that start + change could bring.
    if (p == 1) {
        return endValue;
    }
    const double b = terms.start;
    const double c = terms.change;
    // Four arcs of one parabola follow. The first reaches the full change at p = 1 / 2.75; each
    // later one is centred on its k = 0, where it dips to its added constant, and is back at 1 on
    // its edges. At p = 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
    if (p < 1 / BOUNCE_DIVISOR) {
        return b + c * BOUNCE_FACTOR * p * p;
    }
    if (p < 2 / BOUNCE_DIVISOR) {
        const double k = p - 1.5 / BOUNCE_DIVISOR;
        return b + c * (BOUNCE_FACTOR * k * k + 0.75);
    }
    if (p < 2.5 / BOUNCE_DIVISOR) {
        const double k = p - 2.25 / BOUNCE_DIVISOR;
        return b + c * (BOUNCE_FACTOR * k * k + 0.9375);
    }
    const double k = p - 2.625 / BOUNCE_DIVISOR;
    return b + c * (BOUNCE_FACTOR * k * k + 0.984375);
}

double EasingFunctionSlowMo::Lerp(double startTime, double currentTime, double startValue, double endValue,
                                  double duration) {
    const EasingTerms terms = TermsOf(startTime, currentTime, startValue, endValue, duration);
    const double p = terms.progress;
    // The slow stretch lies in the middle, from 0.45 to 0.55 of the duration.
    const double slowStart = (1 - SLOWMO_LINEAR_RATIO) / 2;
    const double slowEnd = slowStart + SLOWMO_LINEAR_RATIO;
    // Equals 0.35 + 0.3 * p, so the slow stretch covers only 0.485 to 0.515 of the change.
    const double r = p + (0.5 - p) * SLOWMO_POWER;
    double ratio = r;
    if (p < slowStart) {
        const double q = 1 - p / slowStart;
        // The correction falls from all of r at p = 0, giving ratio 0, to nothing at slowStart,
        // where the straight part takes over.
        ratio = r - q * q * q * q * r;
    } else if (p > slowEnd) {
        const double q = (p - slowEnd) / slowStart;
        // Mirrors the first part: q is 0 at slowEnd and 1 at p = 1, where the ratio becomes p
        // itself. Beyond that q exceeds 1 and the ratio climbs steeply.
        ratio = r + (p - r) * q * q * q * q;
    }
    return terms.start + ratio * terms.change;
}

uint32_t Easing::ColorLerp(double startTime, double currentTime, uint32_t startColor, uint32_t endColor,
                           double duration) {
    const double progress = std::min((currentTime - startTime) / duration, 1.0);
    if (progress == 0) {
        return startColor;
    }
    // Progress is already worked out and capped, so it is passed as the current time with start 0
    // and duration 1, which leaves it unchanged.
    return ColorLerpRGB(0, progress, (startColor >> COLOR_RED_SHIFT) & COLOR_CHANNEL_MASK,
                        (startColor >> COLOR_GREEN_SHIFT) & COLOR_CHANNEL_MASK, startColor & COLOR_CHANNEL_MASK,
                        (endColor >> COLOR_RED_SHIFT) & COLOR_CHANNEL_MASK,
                        (endColor >> COLOR_GREEN_SHIFT) & COLOR_CHANNEL_MASK, endColor & COLOR_CHANNEL_MASK, 1);
}

uint32_t Easing::ColorLerpRGB(double startTime, double currentTime, uint32_t rStart, uint32_t gStart, uint32_t bStart,
                              uint32_t rFinal, uint32_t gFinal, uint32_t bFinal, double duration) {
    const double progress = std::min((currentTime - startTime) / duration, 1.0);
    if (progress == 0) {
        return PackColor(rStart, gStart, bStart);
    }
    // The channels move independently, and at progress 1 each is exactly its final value.
    return PackColor(LerpChannel(rStart, rFinal, progress), LerpChannel(gStart, gFinal, progress),
                     LerpChannel(bStart, bFinal, progress));
}

}  // namespace tl
