#include "base/Random.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>

#include "base/Errors.h"
#include "base/Numbers.h"

namespace tl {
namespace {

constexpr double RANDOM_STATE_RANGE = 2147483648.0;  // 2^31
constexpr int RANDOM_SEEDED_SHIFT_1 = 21;
constexpr int RANDOM_SEEDED_SHIFT_2 = 3;
constexpr int RANDOM_SEEDED_SHIFT_3 = 4;

constexpr int RANDOM_FRACTION_BITS = 53;
constexpr double RANDOM_FRACTION_UNIT = 0x1.0p-53;

// The seed in the environment when it is a whole number and nothing else, otherwise one from the system.
uint64_t StartingSeed() {
    if (const char* text = std::getenv(RandomCustom::SEED_VARIABLE)) {
        const char* end = text + std::strlen(text);
        uint64_t seed = 0;
        const auto [stop, error] = std::from_chars(text, end, seed);
        if (error == std::errc() && stop == end && stop != text) {
            return seed;
        }
    }
    std::random_device system;
    return (uint64_t{system()} << 32) | system();
}

struct SharedDraws {
    std::mutex lock;
    std::mt19937_64 engine{StartingSeed()};
};

// Never destroyed, so that draws made while the process winds down still find it.
SharedDraws& Draws() {
    static auto* draws = new SharedDraws();
    return *draws;
}

uint64_t RawDraw() {
    SharedDraws& draws = Draws();
    const std::lock_guard<std::mutex> hold(draws.lock);
    return draws.engine();
}

// Uniform in [0, 1): the top 53 bits of a draw, so every value is exact.
double UniformDraw() {
    return static_cast<double>(RawDraw() >> (64 - RANDOM_FRACTION_BITS)) * RANDOM_FRACTION_UNIT;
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

RandomCustom::Source::result_type RandomCustom::Source::operator()() const {
    return RawDraw();
}

void RandomCustom::SeedDraws(uint64_t seed) {
    SharedDraws& draws = Draws();
    const std::lock_guard<std::mutex> hold(draws.lock);
    draws.engine.seed(seed);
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

size_t RandomCustom::Index(size_t count) {
    if (count == 0) {
        throw ProgramError("count must be positive");
    }
    Source source;
    return std::uniform_int_distribution<size_t>(0, count - 1)(source);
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
