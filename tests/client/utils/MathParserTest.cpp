/*
 * Checks formula evaluation in two steps: a text is compiled to an optional list, and that list is
 * evaluated against a table of variables. One helper chains both steps, so a text that does not
 * compile still yields a number, 0. The tests cover exact results, the two ways a text can fail,
 * and the layout of the compiled list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "client/utils/parser/MathParser.h"

namespace tl {
namespace {

const MathParser::Variables MATH_PARSER_TEST_VARIABLES = {{"level", 7}, {"baseCoins", 100}, {"baseXp", 50}};

double Calculate(const std::string& formula) {
    return MathParser::Evaluate(MathParser::Compile(formula), MATH_PARSER_TEST_VARIABLES);
}

// Values are compared exactly, without a tolerance. They also fix the grouping: 2^3^2 is 2^9 =
// 512, 8/4/2 is 1, and 11*15/11 divides first, since 165/11 would give exactly 15.
TEST(MathParserTest, ValuesOfValidFormulas) {
    const struct {
        const char* formula;
        double value;
    } cases[] = {
        {"level*2+10", 24},
        {"10+level*2", 24},
        {"(level+1)*baseCoins", 800},
        {"2-(3+4)*5", -33},
        {"2^3^2", 512},
        {"8/4/2", 1},
        {"2-3-4", -5},
        {"baseXp*1.5^level", 854.296875},
        {"11*15/11", 14.999999999999998},
        {"Pow(2,3)", 8},
        {"Plus(1,Mul(2,3))", 7},
        {"Mul(2,3)*4", 24},
        {"((2+3))*2", 10},
        {"(2)", 2},
        {"  level \t", 7},
        {".5+7.", 7.5},
        {"2,3", 3},
        {"2,1+3", 4},
        {"-2", -2},
        {"-level+1", -6},
        {"unknown*3+1", 1},
        {"2-unknown", 2},
        {"Pow(Plus(1,2))", 1},  // the missing exponent reads as 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calculate(c.formula), c.value) << c.formula;
    }
    EXPECT_EQ(Calculate("1/0"), std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(Calculate("1.2.3+1")));
}

TEST(MathParserTest, ChecksRefuseMalformedTexts) {
    for (const char* formula :
         {"",   "   ",    "level + 1", "x1",  "2x",    "x(2)", "2(3)", "()",  "2+", "*2",    "2+*3",
          ",2", "Pow(2)", "pi*2",      "e+1", "1---2", "(1+2", "1+2)", "2$3", ")(", "Plus+1"}) {
        EXPECT_FALSE(MathParser::Compile(formula).has_value()) << formula;
        EXPECT_EQ(Calculate(formula), 0) << formula;
    }
}

// Compile returns a value for these, but with an empty list in it, whereas 1---2 gets no value at
// all.
TEST(MathParserTest, ConversionFailuresGiveAnEmptyList) {
    for (const char* formula : {"2--3", "2*-3", "2^-1", "(-2)*3"}) {
        const auto compiled = MathParser::Compile(formula);
        ASSERT_TRUE(compiled.has_value()) << formula;
        EXPECT_TRUE(compiled->empty()) << formula;
        EXPECT_EQ(Calculate(formula), 0) << formula;
    }
}

TEST(MathParserTest, CompiledFormIsPostfixPairs) {
    const auto compiled = MathParser::Compile("level*2+10");
    ASSERT_TRUE(compiled.has_value());
    // Right operands come first: 10, 2 and level are pushed, Mul makes 7 * 2 = 14 and Plus makes
    // 14 + 10 = 24.
    EXPECT_EQ(*compiled, (MathParser::Compiled{"n", "10", "n", "2", "v", "level", "f2", "Mul", "f2", "Plus"}));
    EXPECT_EQ(MathParser::Evaluate(std::nullopt, MATH_PARSER_TEST_VARIABLES), 0);
    EXPECT_EQ(MathParser::Evaluate(MathParser::Compiled{}, MATH_PARSER_TEST_VARIABLES), 0);
    EXPECT_EQ(MathParser::Evaluate(MathParser::Compiled{"n", "4", "x", "y"}, MATH_PARSER_TEST_VARIABLES), 0);
    // One compiled form serves any number of evaluations.
    EXPECT_EQ(MathParser::Evaluate(compiled, {{"level", 1}}), 12);
}

}  // namespace
}  // namespace tl
