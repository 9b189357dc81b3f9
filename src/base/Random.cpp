#include "base/Random.h"

#include <cmath>
#include <random>

#include "base/Errors.h"
#include "base/Numbers.h"

namespace tl {
namespace {

constexpr double RANDOM_STATE_RANGE = 2147483648.0;  // 2^31
constexpr int RANDOM_SEEDED_SHIFT_1 = 21;
constexpr int RANDOM_SEEDED_SHIFT_2 = 3;
constexpr int RANDOM_SEEDED_SHIFT_3 = 4;

// The source of the convenience draws: uniform in [0, 1), seeded differently on every run.
double UniformDraw() {
    static std::mt19937_64 engine{std::random_device{}()};
    static std::uniform_real_distribution<double> distribution(0.0, 1.0);
    return distribution(engine);
}

}  // namespace

RandomCustom::RandomCustom(double seed) : mState(InitialScramble(seed)) {}

uint32_t RandomCustom::InitialScramble(double seed) {
    return (ToUint32(seed) ^ multiplier) & mask;
}

uint32_t RandomCustom::next() {
    // The exact product stays below 2^53, so 64 bits hold it.
    mState = static_cast<uint32_t>((uint64_t{mState} * multiplier + addend) & mask);
    return mState;
}

double RandomCustom::NextInt(double n) {
    if (!(n > 0)) {
        throw ProgramError("n must be positive");
    }
    const uint32_t whole = ToUint32(n);
    const auto lowestBit = static_cast<int32_t>(whole & (0u - whole));
    if (static_cast<double>(lowestBit) == n) {
        const uint32_t r = next();
        return static_cast<double>((uint64_t{whole} * r) >> 31);
    }
    // The rejection test of the general case, r − (r mod n) + (n − 1) < 0, never holds for n ≥ 1 and states below
    // 2^31, so one step always serves.
    const uint32_t r = next();
    static_assert(mask < RANDOM_STATE_RANGE);
    return std::fmod(static_cast<double>(r), n);
}

double RandomCustom::Fraction() {
    return UniformDraw();
}

double RandomCustom::NumberBetween(double min, double max) {
    return ToInt32(UniformDraw() * (max - min + 1)) + min;
}

int32_t RandomCustom::Integer(int32_t max) {
    return RoundHalfUp((static_cast<double>(max) - 1) * UniformDraw());
}

std::string RandomCustom::Chars(int32_t size) {
    std::string text;
    for (int32_t index = 0; index < size; ++index) {
        const auto pick = static_cast<size_t>(UniformDraw() * static_cast<double>(CHARS.size()));
        text.push_back(CHARS[pick]);
    }
    return text;
}

double RandomCustom::Seeded(int32_t seed) {
    auto s = static_cast<uint32_t>(seed);
    s ^= s << RANDOM_SEEDED_SHIFT_1;
    s ^= s >> RANDOM_SEEDED_SHIFT_2;
    s ^= s << RANDOM_SEEDED_SHIFT_3;
    const auto t = static_cast<int32_t>(s);
    return t > 0 ? t * RANDOM_MAX_RATIO : t * RANDOM_MIN_RATIO;
}

double RandomCustom::Seeded(double seed) {
    return Seeded(ToInt32(seed));
}

}  // namespace tl
