/*
 * Checks a value type that holds null, a bool, number, text, bytes, list, map or object. Reading
 * is lenient: a missing key or an unfitting kind gives a default, so lookups can be chained
 * without checks. Changing is strict: a null turns into the list or map that is needed, while a
 * text refuses. Copies behave as separate values, and equality goes by kind, content and key
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "base/Value.h"

namespace tl {
namespace {

// An object without data, so that two of them can differ in identity alone.
class Token final : public virtual Object {};

static_assert(!std::is_constructible_v<Value, Token*>, "a raw pointer must not turn into a bool");
// This is a raw pointer too, but it has to stay accepted, as text.
static_assert(std::is_constructible_v<Value, const char*>);

TEST(Value, MissingKeysAndOtherKindsReadAsZeroFalseOrEmpty) {
    const Value message = Value::MakeMap({{"n", 42.9}, {"on", true}, {"name", "Ada"}, {"list", Value::MakeList({1})}});

    EXPECT_EQ(message.get("missing").asNumber(), 0);
    // The argument is the fallback for a value that cannot be read as a number.
    EXPECT_EQ(message.get("missing").asNumber(-1), -1);
    EXPECT_FALSE(message.get("missing").asBool());
    EXPECT_EQ(message.get("missing").asText(), "");
    // Indexing a null gives null again, by key or by position, so a chain may run past the first
    // missing step.
    EXPECT_TRUE(message["missing"]["deeper"][3].isNull());
    EXPECT_TRUE(message.get("name").asList().empty());

    EXPECT_EQ(message.get("n").asInt(), 42);
    EXPECT_EQ(message["on"].asNumber(), 1);
    EXPECT_EQ(message["name"].asText(), "Ada");
    // A text is not a number here and gives the fallback, while the bool above reads as 1.
    EXPECT_EQ(message["name"].asNumber(7), 7);
    EXPECT_EQ(message["list"][0].asInt(), 1);
    EXPECT_TRUE(message["list"][1].isNull());
    // NaN has no whole number to be cut to, so it reads as 0, and as false. Other nonzero numbers,
    // such as -2, are true.
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_FALSE(Value(std::nan("")).asBool());
    EXPECT_TRUE(Value(-2).asBool());
}

TEST(Value, ConstructorsPickTheRightKind) {
    struct Row {
        Value value;
        Value::Kind kind;
    };
    // The last row matters to callers: an empty reference becomes Null, not an Object holding
    // nothing. The 2^40 row needs more than 32 bits and is still a Number.
    const Row rows[] = {
        {Value(), Value::Kind::Null},
        {Value(nullptr), Value::Kind::Null},
        {Value(false), Value::Kind::Bool},
        {Value(3), Value::Kind::Number},
        {Value(int64_t{1} << 40), Value::Kind::Number},
        {Value("text"), Value::Kind::Text},
        {Value(std::string("text")), Value::Kind::Text},
        {Value(Bytes{1, 2}), Value::Kind::Bytes},
        {Value::MakeList(), Value::Kind::List},
        {Value::MakeMap(), Value::Kind::Map},
        {Value(New<Token>()), Value::Kind::Object},
        {Value(Ref<Token>()), Value::Kind::Null},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value.kind(), row.kind) << row.value.kindName();
    }
}

TEST(Value, MapsKeepKeyOrderAndReplaceInPlace) {
    Value map;
    // The first set turns the null into a map. Setting zeta again changes its value but keeps its
    // first place.
    map.set("zeta", 1).set("alpha", 2).set("mid", 3).set("zeta", 4);
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.asMap()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map["zeta"].asInt(), 4);

    EXPECT_TRUE(map.mutableMap().erase("alpha"));
    EXPECT_FALSE(map.mutableMap().erase("alpha"));
    // Erasing alpha closes the gap, so mid moves from place 2 to 1.
    EXPECT_EQ(map.asMap().entryAt(1).first, "mid");
}

TEST(Value, LargeMapsFindEveryKeyThroughGrowthAndRemoval) {
    // Past the size where the map keeps a hash index; growth and removal must not leave it stale.
    Value::Map map;
    constexpr int count = 500;
    for (int i = 0; i < count; ++i) {
        map.set("key" + std::to_string(i), i);
        // Looking up an older key after each insertion catches an index that loses entries just as
        // the map grows.
        ASSERT_EQ(map.get("key" + std::to_string(i / 2)).asInt(), i / 2);
    }
    for (int i = 0; i < count; i += 3) {
        // Every third key goes, which leaves 333 of 500 and moves the entries behind each gap.
        ASSERT_TRUE(map.erase("key" + std::to_string(i)));
    }
    for (int i = 0; i < count; ++i) {
        const Value* found = map.find("key" + std::to_string(i));
        ASSERT_EQ(found != nullptr, i % 3 != 0) << i;
        if (found) {
            EXPECT_EQ(found->asInt(), i);
        }
    }
    map.reserve(map.size() * 4);  // moves every entry; lookups must not use the old places
    // 499 is not a multiple of 3, so this last key survived the removal.
    EXPECT_EQ(map.get("key" + std::to_string(count - 1)).asInt(), count - 1);

    Value::Map copy = map;
    copy.set("key1", -1);
    EXPECT_EQ(map.get("key1").asInt(), 1);
    EXPECT_EQ(copy.get("key1").asInt(), -1);
    // key0 was erased, so key1 comes first, and replacing its value did not move it.
    EXPECT_EQ(copy.entryAt(0).first, "key1");
}

TEST(Value, CopiesShareUntilChanged) {
    Value original = Value::MakeMap({{"list", Value::MakeList({1, 2})}});
    Value copy = original;
    // The change goes two levels deep: both the map and the list inside it are shared with the
    // original, and both have to be separated before the push. Otherwise the original's list would
    // grow to 3.
    copy.mutableMap()["list"].push(3);
    copy.set("new", true);

    EXPECT_EQ(original["list"].size(), 2u);
    EXPECT_FALSE(original.has("new"));
    EXPECT_EQ(copy["list"].size(), 3u);
    EXPECT_EQ(copy["list"][2].asInt(), 3);
}

TEST(Value, ChangingAValueAsAnotherKindIsAProgramError) {
    Value text("x");
    EXPECT_THROW(text.push(1), ProgramError);
    EXPECT_THROW(text.set("k", 1), ProgramError);
    Value null;
    // Null is the one kind that may turn into another on a change.
    null.push(1);
    EXPECT_TRUE(null.isList());
}

TEST(Value, EqualityIsDeepOrderedAndTreatsNaNAsData) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN equals NaN here, unlike in plain floating-point comparison; otherwise a map holding one
    // would differ from its own copy.
    EXPECT_EQ(Value::MakeMap({{"a", nan}, {"b", Value::MakeList({"x"})}}),
              Value::MakeMap({{"a", nan}, {"b", Value::MakeList({"x"})}}));
    // The same entries in another order are not equal. Kinds are kept apart too: 1 is not true,
    // although true reads as the number 1.
    EXPECT_NE(Value::MakeMap({{"a", 1}, {"b", 2}}), Value::MakeMap({{"b", 2}, {"a", 1}}));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(Bytes{1, 2}), Value(Bytes{1, 2}));

    Ref<Token> token = New<Token>();
    EXPECT_EQ(Value(token), Value(token));
    // Objects compare by identity, so a second Token is different.
    EXPECT_NE(Value(token), Value(New<Token>()));
    EXPECT_EQ(Value(token).asObjectOf<Token>(), token);
}

}  // namespace
}  // namespace tl
