/*
 * Pins down two kinds of random numbers: generator objects that carry their own state, and static
 * draws that share one state set by SeedDraws. For the generators it fixes exact sequences, the
 * folding of seeds and the refusal of bad bounds. For the static draws it checks ranges, and that
 * reseeding replays the same values. Since the static state is shared, a test that compares such
 * draws has to seed first and then draw in the same order.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Random.h"
#include "support/GamesSeed.h"

namespace tl {
namespace {

TEST(RandomCustomTest, FloorPatternSequenceOfSeed19855) {
    RandomCustom generator(19855);
    const std::array<double, 12> expected = {2, 92, 62, 88, 82, 56, 34, 88, 78, 4, 2, 76};
    for (double value : expected) {
        EXPECT_EQ(generator.NextInt(100), value);
    }
}

TEST(RandomCustomTest, SeedsDifferingInBitZeroOrBit31GiveOneGenerator) {
    // Seeds 0 and 1 differ in bit 0 alone, 5 and 5 + 2^31 in bit 31 alone, and neither bit reaches
    // the state. The fraction of a seed is dropped, so 7.9 counts as 7.
    EXPECT_EQ(RandomCustom(0).state(), RandomCustom(1).state());
    EXPECT_EQ(RandomCustom(5).state(), RandomCustom(5 + 2147483648.0).state());
    EXPECT_EQ(RandomCustom(7.9).state(), RandomCustom(7).state());
    EXPECT_NE(RandomCustom(2).state(), RandomCustom(0).state());
}

TEST(RandomCustomTest, BoundsOfNextInt) {
    RandomCustom generator(42);
    std::set<double> seenOfFour;
    for (int draw = 0; draw < 400; ++draw) {
        EXPECT_EQ(generator.NextInt(1), 0);
        seenOfFour.insert(generator.NextInt(4));
    }
    EXPECT_EQ(seenOfFour, (std::set<double>{0, 1, 2, 3}));

    RandomCustom copy(42);
    RandomCustom other(42);
    // The draw is made for its step alone: it brings copy to the state from which other takes its
    // result. For a bound of 2 that result is bit 30 of the stepped state.
    copy.NextInt(7);
    EXPECT_EQ(other.NextInt(2), (copy.state() >> 30) & 1);

    // A refused bound must throw before the state moves on, or a caught error would shift the
    // numbers that follow.
    const uint32_t state = generator.state();
    for (double bad : {0.0, -5.0}) {
        try {
            generator.NextInt(bad);
            ADD_FAILURE() << bad;
        } catch (const ProgramError& error) {
            EXPECT_STREQ(error.what(), "n must be positive");
        }
    }
    EXPECT_EQ(generator.state(), state);
}

TEST(RandomCustomTest, EvenBoundsGiveEvenResults) {
    RandomCustom generator(3);
    for (int draw = 0; draw < 200; ++draw) {
        // This holds for the bound 100, not for any even bound: NextInt(4) above also gives 1 and
        // 3. A bound of 100 thus reaches at most 50 different values.
        EXPECT_EQ(static_cast<int>(generator.NextInt(100)) % 2, 0);
    }
}

TEST(RandomCustomTest, SeededValues) {
    const struct {
        int32_t seed;
        double value;
    } cases[] = {
        {0, 0},
        {1, 0.009338382866545205},
        {2, 0.01867676573309041},
        {100, 0.1403804477631069},
        {-1, 0.007263183595441092},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RandomCustom::Seeded(c.seed), c.value) << c.seed;
    }
    // The seed is cut to a whole number and wraps at 2^32, so 4294967296 + 2 counts as 2.
    EXPECT_EQ(RandomCustom::Seeded(100.9), RandomCustom::Seeded(100));
    EXPECT_EQ(RandomCustom::Seeded(4294967296.0 + 2), RandomCustom::Seeded(2));
    // Seeded values end just above one half, not near 1, so code that scales them must not count
    // on the full range from 0 to 1.
    for (int32_t seed = -100000; seed < 100000; seed += 7) {
        EXPECT_LE(RandomCustom::Seeded(seed), 0.5000000001164153);
    }
}

TEST(RandomCustomTest, ConvenienceDrawsStayInTheirRanges) {
    for (int draw = 0; draw < 1000; ++draw) {
        EXPECT_EQ(RandomCustom::NumberBetween(5, 5), 5);
        // Results are whole numbers even between fractional bounds, so one may lie above the upper
        // bound: 0 to 0.25 can give 1.
        const double fraction = RandomCustom::NumberBetween(0, 0.25);
        EXPECT_TRUE(fraction == 0 || fraction == 1) << fraction;
        const double signedDraw = RandomCustom::NumberBetween(-1, 1);
        EXPECT_TRUE(signedDraw >= -1 && signedDraw <= 1 && signedDraw == static_cast<int>(signedDraw));
        EXPECT_EQ(RandomCustom::Integer(1), 0);
        // Integer leaves its bound out, so 3 gives 0 to 2, whereas NumberBetween may return its
        // upper bound.
        const int32_t index = RandomCustom::Integer(3);
        EXPECT_TRUE(index >= 0 && index <= 2);
    }
    EXPECT_EQ(RandomCustom::Chars(0), "");
    EXPECT_EQ(RandomCustom::Chars(-3), "");
    const std::string chars = RandomCustom::Chars(64);
    EXPECT_EQ(chars.size(), 64u);
    EXPECT_EQ(chars.find_first_not_of(RandomCustom::CHARS), std::string::npos);
}

// One round of the static draws. The defaulted comparison takes the doubles exactly, without a
// tolerance, so a replay has to match in full.
struct ConvenienceDraws {
    double fraction;
    double between;
    int32_t integer;
    size_t index;
    std::string chars;

    bool operator==(const ConvenienceDraws&) const = default;
};

std::vector<ConvenienceDraws> DrawsAfterSeed(uint64_t seed) {
    RandomCustom::SeedDraws(seed);
    std::vector<ConvenienceDraws> draws;
    for (int round = 0; round < 20; ++round) {
        // The braces matter: their entries are evaluated from left to right, so the draws are made
        // in the order of the fields. Arguments of a plain function call have no such order.
        draws.push_back({RandomCustom::Fraction(), RandomCustom::NumberBetween(-5, 5), RandomCustom::Integer(100),
                         RandomCustom::Index(1000), RandomCustom::Chars(6)});
    }
    return draws;
}

TEST(RandomCustomTest, OneSeedGivesTheSameConvenienceDrawsTwiceAndAnotherSeedOthers) {
    const std::vector<ConvenienceDraws> first = DrawsAfterSeed(77);
    EXPECT_EQ(DrawsAfterSeed(77), first);
    const std::vector<ConvenienceDraws> other = DrawsAfterSeed(78);
    for (size_t round = 0; round < first.size(); ++round) {
        // The texts alone are compared, because draws from small ranges, such as Integer(100), can
        // agree by chance under different seeds.
        EXPECT_NE(other[round].chars, first[round].chars) << "round " << round;
    }
}

TEST(RandomCustomTest, IndexStaysBelowItsCountAndRefusesZero) {
    RandomCustom::SeedDraws(5);
    std::set<size_t> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(RandomCustom::Index(3));
    }
    EXPECT_EQ(seen, (std::set<size_t>{0, 1, 2}));
    EXPECT_THROW(RandomCustom::Index(0), ProgramError);
}

// The tests above draw and seed the draws: the test program starts each test's draws from the games' seed again,
// so that what a test draws does not hang on the tests that ran before it.
TEST(RandomCustomTest, EachTestDrawsFromTheGamesSeedWhateverRanBefore) {
    // These have to be the test's first draws, since a draw before them would move them along the
    // sequence and the comparison after reseeding would fail.
    const double first = RandomCustom::Fraction();
    const std::string chars = RandomCustom::Chars(8);
    RandomCustom::SeedDraws(test::GamesSeed());
    EXPECT_EQ(RandomCustom::Fraction(), first);
    EXPECT_EQ(RandomCustom::Chars(8), chars);
}

}  // namespace
}  // namespace tl
