/*
 * Checks `ParseJson` and `StringifyJson` against each other and against fixed texts: kinds of
 * value, key order, number format, broken UTF-8, refused input and the nesting limit. Good texts
 * mostly go through one helper that reports a parse error as a test failure, while the refused
 * ones are parsed directly so that their message can be examined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Json.h"
#include "base/containers/ArrayCollectionProxy.h"

namespace tl {
namespace {

Value ParsedJson(std::string_view text) {
    Result<Value> result = ParseJson(text);
    EXPECT_TRUE(result.ok()) << text << ": " << result.error();
    // After a failed parse the test goes on with this placeholder, because a function that returns
    // a value cannot use the `ASSERT` macros.
    return result.valueOr(Value("<failed>"));
}

TEST(Json, ParsesEveryKindAndKeepsKeyOrder) {
    const Value value = ParsedJson(
        "\xEF\xBB\xBF{\"zeta\": [1, -2.5e3, true, null, \"\\u00e9\\ud83c\\udf0d\\n\"], \"alpha\": {}, \"mid\": [],"
        " \"big\": 18446744073709551615, \"neg\": -9007199254740993}");
    EXPECT_EQ(value, Value::MakeMap({
                         {"zeta", Value::MakeList({1, -2500, true, nullptr, "é🌍\n"})},
                         {"alpha", Value::MakeMap()},
                         {"mid", Value::MakeList()},
                         {"big", 18446744073709551615.0},
                         {"neg", -9007199254740992.0},
                     }));
    std::vector<std::string> keys;
    for (const auto& entry : value.asMap()) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "big", "neg"}));

    // A repeated key keeps its first place and takes the last value.
    EXPECT_EQ(StringifyJson(ParsedJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(Json, StringifyRoundTripsAndWritesNumbersLikeAScriptRuntime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Value value = Value::MakeMap({
        {"int", 1735400000000.0},
        {"fraction", 0.1},
        {"tiny", 1.5e-7},
        {"nan", nan},
        {"inf", std::numeric_limits<double>::infinity()},
        {"text", "quote\" back\\ tab\t nul\x01 é"},
        {"list", Value::MakeList({Value::MakeMap({{"k", false}})})},
        {"bytes", Value(Bytes{0xFF, 0x00, 0x10})},
        {"proxy", Value(New<ArrayCollectionProxy>(Value::List{1}))},
    });
    // JSON has no NaN or infinity, so both are written as null and come back as null. Bytes become
    // Base64 (FF 00 10 gives "/wAQ"), the proxy is written as the list it wraps, and the control
    // character 1 is escaped while "é" stays as it is.
    const std::string text = StringifyJson(value);
    EXPECT_EQ(text, R"({"int":1735400000000,"fraction":0.1,"tiny":1.5e-7,"nan":null,"inf":null,)"
                    R"("text":"quote\" back\\ tab\t nul\u0001 é","list":[{"k":false}],"bytes":"/wAQ","proxy":[1]})");
    const Value back = ParsedJson(text);
    EXPECT_EQ(back["text"], value["text"]);
    EXPECT_EQ(back["tiny"].asNumber(), 1.5e-7);
    EXPECT_TRUE(back["nan"].isNull());

    // The second argument is the indent per level; an empty map stays on one line.
    EXPECT_EQ(StringifyJson(Value::MakeMap({{"a", Value::MakeList({1, 2})}, {"b", Value::MakeMap()}}), 2),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}");
}

TEST(Json, MalformedUtf8IsReplacedOnOutput) {
    // C3 needs a continuation byte but "(" follows, so C3 alone is replaced and "(" survives. F0
    // 9F 8C lacks its fourth byte and gives three replacement characters, one for each byte.
    EXPECT_EQ(StringifyJson(Value(std::string("a\xC3(b\xF0\x9F\x8C"))),
              "\"a\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // These bytes would encode the surrogate D800, which UTF-8 forbids, so each is replaced.
    EXPECT_EQ(StringifyJson(Value(std::string("\xED\xA0\x80"))), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(Json, BadTextsFailWithAPositionAndDepthIsLimited) {
    // Among these are a second value after the first, a leading zero, and a lone C3 byte: parsing
    // refuses the broken UTF-8 that writing replaces.
    const char* bad[] = {"", "{", "[1,]", "{\"a\" 1}", "tru", "1 2", "\"\\x\"", "\"\xC3\"", "{\"a\":1}}", "NaN", "01"};
    for (const char* text : bad) {
        Result<Value> result = ParseJson(text);
        ASSERT_FALSE(result.ok()) << text;
        EXPECT_NE(result.error().find("JSON: "), std::string::npos) << result.error();
    }
    // Counted from one, the bracket after the comma is the fourth byte.
    EXPECT_NE(ParseJson("[1,]").error().find("byte 4"), std::string::npos) << ParseJson("[1,]").error();

    // Far deeper than the limit, this must end in an error and not exhaust the stack. The default
    // limit is inclusive, 128 levels passing and 129 failing, and a caller can raise it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Result<Value> tooDeep = ParseJson(deep);
    ASSERT_FALSE(tooDeep.ok());
    EXPECT_NE(tooDeep.error().find("nested deeper than 128"), std::string::npos);
    EXPECT_TRUE(ParseJson(std::string(128, '[') + std::string(128, ']')).ok());
    EXPECT_FALSE(ParseJson(std::string(129, '[') + std::string(129, ']')).ok());
    EXPECT_TRUE(ParseJson(std::string(200, '[') + std::string(200, ']'), JsonLimits{.maxDepth = 200}).ok());
}

}  // namespace
}  // namespace tl
