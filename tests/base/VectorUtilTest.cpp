/*
 * Checks helpers that change vectors in place, and two that turn a Value into a list of ints or
 * texts. The helpers treat positions outside the list in different ways: inserting clamps them,
 * removing ignores them, and splicing counts negative ones from the end. The conversions accept
 * texts and lists and answer other kinds with an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/containers/Queue.h"
#include "base/containers/VectorUtil.h"

namespace tl {
namespace {

using Ints = std::vector<int>;

TEST(VectorUtil, AddToVectorClampsThePosition) {
    Ints empty;
    VectorUtil::addToVector(empty, 1, 0);
    EXPECT_EQ(empty, (Ints{1}));

    struct Row {
        int32_t position;
        Ints expected;
    };
    // Position 3 is the length of the list and so appends, as 99 does. A negative position means
    // the front here, not a count from the end.
    const Row rows[] = {
        {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}, {99, {1, 2, 3, 9}}, {-4, {9, 1, 2, 3}}};
    for (const Row& row : rows) {
        Ints list = {1, 2, 3};
        VectorUtil::addToVector(list, 9, row.position);
        EXPECT_EQ(list, row.expected) << row.position;
    }
}

TEST(VectorUtil, RemovalsKeepOrder) {
    Ints one = {5};
    VectorUtil::removeFromVectorByIndex(one, 0);
    EXPECT_TRUE(one.empty());

    Ints list = {1, 2, 3, 2};
    VectorUtil::removeFromVectorByIndex(list, 0);
    // Indexes outside the list change nothing; -1 does not mean the last entry.
    VectorUtil::removeFromVectorByIndex(list, 7);
    VectorUtil::removeFromVectorByIndex(list, -1);
    EXPECT_EQ(list, (Ints{2, 3, 2}));
    // Only the first match goes: {2, 3, 2} becomes {3, 2}.
    VectorUtil::removeFromVector(list, 2);
    EXPECT_EQ(list, (Ints{3, 2}));
    VectorUtil::removeFromVector(list, 7);
    EXPECT_EQ(list, (Ints{3, 2}));

    Ref<Object> a = New<Queue>();
    Ref<Object> b = New<Queue>();
    std::vector<Ref<Object>> objects = {a, b, a};
    VectorUtil::removeFromVector(objects, a);
    EXPECT_EQ(objects, (std::vector<Ref<Object>>{b, a}));
}

TEST(VectorUtil, PushAndPopWorkAtTheEnd) {
    Ints list;
    // Popping an empty list is allowed and gives an empty optional.
    EXPECT_EQ(VectorUtil::customPop(list), std::nullopt);
    VectorUtil::customPush(list, 4);
    VectorUtil::customPush(list, 5);
    EXPECT_EQ(VectorUtil::customPop(list), 5);
    EXPECT_EQ(list, (Ints{4}));
}

TEST(VectorUtil, CustomSplice) {
    struct Row {
        const char* name;
        int32_t start;
        // Without a count everything from start on is deleted, which is not the same as a count of
        // 0.
        std::optional<int32_t> deleteCount;
        // Without an item nothing is inserted, and an item of 0 counts as no item, so a zero
        // cannot be inserted this way.
        std::optional<int> item;
        Ints expected;
    };
    // A start of -1 means index 4 of the five entries, and starts beyond either end are clamped.
    // Deleting comes before inserting: start 1, count 2 and item 9 take out 1 and 2 and put 9 in
    // their place, giving {0, 9, 3, 4}.
    const Row rows[] = {
        {"last entry", -1, 1, std::nullopt, {0, 1, 2, 3}},
        {"insert before 2", 2, 0, 9, {0, 1, 9, 2, 3, 4}},
        {"everything from 1", 1, std::nullopt, std::nullopt, {0}},
        {"item 0 inserts nothing", 2, 0, 0, {0, 1, 2, 3, 4}},
        {"replace two by one", 1, 2, 9, {0, 9, 3, 4}},
        {"count beyond the end", 3, 50, 9, {0, 1, 2, 9}},
        {"start far before", -50, 1, std::nullopt, {1, 2, 3, 4}},
        {"start beyond the end appends", 50, 1, 9, {0, 1, 2, 3, 4, 9}},
        {"negative count deletes nothing", 1, -3, std::nullopt, {0, 1, 2, 3, 4}},
    };
    for (const Row& row : rows) {
        Ints list = {0, 1, 2, 3, 4};
        VectorUtil::customSplice(list, row.start, row.deleteCount, row.item);
        EXPECT_EQ(list, row.expected) << row.name;
    }

    // Each type has its own values that count as no item: NaN, the empty text, false and null.
    std::vector<double> reals = {1, 2};
    VectorUtil::customSplice(reals, 0, 0, std::optional<double>(std::nan("")));
    EXPECT_EQ(reals.size(), 2u);
    std::vector<std::string> texts = {"a"};
    VectorUtil::customSplice(texts, 0, 0, std::optional<std::string>(""));
    VectorUtil::customSplice(texts, 0, 0, std::optional<std::string>("b"));
    EXPECT_EQ(texts, (std::vector<std::string>{"b", "a"}));
    std::vector<Value> values = {1};
    VectorUtil::customSplice(values, 0, 0, std::optional<Value>(Value(false)));
    VectorUtil::customSplice(values, 0, 0, std::optional<Value>(Value()));
    EXPECT_EQ(values.size(), 1u);
}

TEST(VectorUtil, ListsFromTextsAndLists) {
    using Texts = std::vector<std::string>;
    struct IntRow {
        Value in;
        // Empty for an input that is neither text nor list, which differs from an input that gives
        // a list.
        std::optional<Ints> out;
    };
    // Each part is read as a number and cut toward zero, so -2.9 gives -2. Blanks around it, hex
    // and exponents are accepted, and a part that is no number gives 0. The empty text is one such
    // part, hence {0}.
    const IntRow intRows[] = {
        {"1;2;3", Ints{1, 2, 3}},
        {"4,5", Ints{4, 5}},
        {"7", Ints{7}},
        {"a,2", Ints{0, 2}},
        {"", Ints{0}},
        {" 0x10 ; -2.9;1e3", Ints{16, -2, 1000}},
        {Value::MakeList({1.9, "3", true, nullptr}), Ints{1, 3, 1, 0}},
        {5, std::nullopt},
        {Value(), std::nullopt},
        {Value::MakeMap({{"a", 1}}), std::nullopt},
    };
    for (const IntRow& row : intRows) {
        const auto out = VectorUtil::convertObjectToIntVector(row.in);
        EXPECT_EQ(out.has_value(), row.out.has_value()) << row.in;
        // Both are tested because reading an empty optional is undefined; a mismatch has been
        // reported above.
        if (out && row.out) {
            EXPECT_EQ(*out, *row.out) << row.in;
        }
    }
    // Once a semicolon occurs, commas are ordinary characters, so y,z stays whole. Without one,
    // the comma separates.
    EXPECT_EQ(VectorUtil::convertObjectToStringVector("x;y,z"), (Texts{"x", "y,z"}));
    EXPECT_EQ(VectorUtil::convertObjectToStringVector("a,,b"), (Texts{"a", "", "b"}));
    EXPECT_EQ(VectorUtil::convertObjectToStringVector(""), (Texts{""}));
    EXPECT_EQ(VectorUtil::convertObjectToStringVector(Value::MakeList({"a", 2, 0.5})), (Texts{"a", "2", "0.5"}));
    EXPECT_EQ(VectorUtil::convertObjectToStringVector(3), std::nullopt);
}

}  // namespace
}  // namespace tl
