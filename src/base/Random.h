#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace tl {

/// Random numbers of two kinds: convenience draws that differ on every run (jitter, hints, sound variants), and
/// repeatable ones that every client must compute bit for bit alike (the floor pattern of worlds, the variant a
/// social item shows, pets chosen by seed). The repeatable sequences must never change.
///
/// The convenience draws of a process all come from one shared source, safe to draw from any thread. It starts from
/// the whole number in the environment variable `SEED_VARIABLE` when that is set, otherwise from the system, and a
/// test restarts it with `SeedDraws`: a scenario then draws the same twice. Nothing a peer could exploit (ids,
/// tokens, keys) may come from it.
class RandomCustom final {
public:
    static constexpr const char* SEED_VARIABLE = "TL_RANDOM_SEED";

    static constexpr uint32_t multiplier = 3077991;
    static constexpr uint32_t addend = 11;
    // Keeps bits 1 to 30 of a step, so states are even and below 2^31.
    static constexpr uint32_t mask = 0x7FFFFFFE;
    // 1/(2^32 − 1), not 2^−32: `Seeded` tops out just above 0.5.
    static constexpr double RANDOM_MAX_RATIO = 2.3283064370807974e-10;
    static constexpr double RANDOM_MIN_RATIO = -2.3283064370807974e-10;
    static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    /// A generator whose sequence depends only on the seed's whole part, wrapped to 32 bits.
    explicit RandomCustom(double seed);

    /// A whole number from 0 to n − 1, advancing the state by one step. Throws `ProgramError`
    /// "n must be positive" for n ≤ 0, leaving the state as it was.
    double NextInt(double n);

    uint32_t state() const { return mState; }

    /// A uniform random bit generator over the shared source, for the standard shuffles and distributions.
    struct Source {
        using result_type = uint64_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
        result_type operator()() const;
    };

    /// Restarts the shared source from `seed`: the draws that follow are the same for the same seed.
    static void SeedDraws(uint64_t seed);

    /// A number from 0 up to but not including 1; not repeatable.
    static double Fraction();
    /// A whole number from min to max inclusive for whole bounds with min ≤ max; not repeatable.
    static double NumberBetween(double min, double max);
    /// A whole number from 0 to max − 1, the two ends half as likely as the others; not repeatable.
    static int32_t Integer(int32_t max);
    /// A whole number from 0 to count − 1, all equally likely; not repeatable. Throws `ProgramError`
    /// "count must be positive" for 0.
    static size_t Index(size_t count);
    /// `size` letters and digits of `CHARS`; not repeatable.
    static std::string Chars(int32_t size);
    /// A value from 0 to 0.5000000001164153 that depends only on the seed.
    static double Seeded(int32_t seed);
    /// `Seeded` of a real seed truncated toward zero and wrapped to 32 bits (an expiry time plus ids, say).
    static double Seeded(double seed);

private:
    static uint32_t InitialScramble(double seed);
    uint32_t next();

    uint32_t mState;
};

}  // namespace tl
