/*
 * Pins the byte formats and list helpers of Utils. A colour list travels as a compressed block
 * holding a count and its entries, while an integer list is written uncompressed at the array's
 * current position. Both readers raise DecodeError when entries run out. The remaining tests cover
 * hexadecimal text, comparing, cloning, shuffling and sorting.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/IntVector.h"

namespace tl {
namespace {

using Colors = std::optional<std::vector<uint32_t>>;

// A missing list becomes zero bytes, while an empty one becomes a compressed count of 0, so the
// reader can return nullopt for the first and an empty list for the second.
TEST(UtilsBytesTest, ColourListBlockKeepsMissingAndEmptyApart) {
    const ByteArray missing = Utils::ColorToBytearray(std::nullopt);
    EXPECT_EQ(missing.length(), 0u);
    EXPECT_EQ(Utils::ColorFromBytearray(&missing), std::nullopt);
    EXPECT_EQ(Utils::ColorFromBytearray(nullptr), std::nullopt);

    ByteArray empty = Utils::ColorToBytearray(std::vector<uint32_t>{});
    EXPECT_EQ(Utils::ColorFromBytearray(&empty), Colors(std::vector<uint32_t>{}));
    empty.uncompress();
    EXPECT_EQ(empty.bytes(), (Bytes{0, 0, 0, 0}));

    ByteArray one = Utils::ColorToBytearray(std::vector<uint32_t>{0xFF102030});
    // The reader has to start at the beginning whatever the position is, and put the position
    // back. With 3 set beforehand, two reads in a row give the same colour and the position is
    // still 3.
    one.setPosition(3);
    EXPECT_EQ(Utils::ColorFromBytearray(&one), Colors(std::vector<uint32_t>{0xFF102030}));
    EXPECT_EQ(Utils::ColorFromBytearray(&one), Colors(std::vector<uint32_t>{0xFF102030}));
    EXPECT_EQ(one.position(), 3u);
    one.uncompress();
    // Uncompressed, the block is a four-byte count followed by four bytes per colour, high byte
    // first: 1, then FF 10 20 30.
    EXPECT_EQ(one.bytes(), (Bytes{0, 0, 0, 1, 0xFF, 0x10, 0x20, 0x30}));
}

TEST(UtilsBytesTest, BadColourBlocksFailWithoutAList) {
    ByteArray notZlib(Bytes{1, 2, 3});
    EXPECT_THROW(Utils::ColorFromBytearray(&notZlib), DecodeError);

    // Announces three colours but holds one, so reading the second runs past the end.
    ByteArray shortList;
    shortList.writeInt(3);
    shortList.writeUnsignedInt(7);
    shortList.compress();
    EXPECT_THROW(Utils::ColorFromBytearray(&shortList), DecodeError);

    // A negative count is not an error: it reads as an empty list, because there are no entries to
    // fetch.
    ByteArray negative;
    negative.writeInt(-4);
    negative.compress();
    EXPECT_EQ(Utils::ColorFromBytearray(&negative), Colors(std::vector<uint32_t>{}));

    // Two megabytes of zeros inflate past any colour list's bound.
    ByteArray bomb(Bytes(2 * 1024 * 1024, 0));
    // The zeros would decode as a count of 0, a valid empty list, so the error must come from the
    // inflated size and not from the content.
    bomb.compress();
    EXPECT_THROW(Utils::ColorFromBytearray(&bomb), DecodeError);
}

TEST(UtilsBytesTest, IntegerLists) {
    ByteArray bytes;
    // A missing integer list is written as a count of 0, so unlike a colour list it comes back as
    // empty. The second write lands behind the first, which leaves two lists to be read one after
    // the other.
    Utils::VectorOfIntToBytes(std::nullopt, bytes);
    EXPECT_EQ(bytes.bytes(), (Bytes{0, 0, 0, 0}));
    Utils::VectorOfIntToBytes(std::vector<int32_t>{-1, 5}, bytes);
    bytes.setPosition(0);
    EXPECT_TRUE(Utils::VectorOfIntFromBytes(bytes).empty());
    EXPECT_EQ(Utils::VectorOfIntFromBytes(bytes), (std::vector<int32_t>{-1, 5}));
    ByteArray cut(Bytes{0, 0, 0, 2, 0, 0, 0, 1});
    EXPECT_THROW(Utils::VectorOfIntFromBytes(cut), DecodeError);
}

TEST(UtilsBytesTest, HexadecimalTextForm) {
    // The first two characters are dropped without being checked, so "zz10" gives 10. Digits are
    // then taken in pairs, and the lone C at the end of "0xABC" gives 00, not 0C.
    const struct {
        std::optional<std::string_view> text;
        Bytes bytes;
    } cases[] = {
        {"0x0AFF", {0x0A, 0xFF}}, {"0x", {}}, {"", {}}, {std::nullopt, {}}, {"0xABC", {0xAB, 0x00}}, {"zz10", {0x10}},
    };
    // Starts with three bytes and serves all cases, so old content that was not cleared would show
    // up in the shorter results.
    ByteArray reused(Bytes{9, 9, 9});
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::StringToByteArray(c.text, reused).bytes(), c.bytes) << c.text.value_or("(missing)");
        EXPECT_EQ(reused.position(), 0u);
    }
    ByteArray printed(Bytes{0x0A, 0xFF, 0x00});
    // Bytes are printed without a leading zero: 0A gives "A" and 00 gives "0". The text therefore
    // can't be parsed back into the same bytes. Printing also leaves the position at the end.
    EXPECT_EQ(Utils::PrintByteArray(printed), "0xAFF0");
    EXPECT_EQ(printed.position(), 3u);
}

TEST(UtilsBytesTest, ListHelpers) {
    using Ints = std::optional<std::vector<int>>;
    // Lists match when they have the same length and the same members, whatever the order or the
    // number of repeats: {1,1,2} equals {1,2,2}. A missing list does not equal an empty one.
    EXPECT_TRUE(Utils::CompareVectors(Ints({1, 1, 2}), Ints({1, 2, 2})));
    EXPECT_TRUE(Utils::CompareVectors(Ints({1, 2}), Ints({2, 1})));
    EXPECT_FALSE(Utils::CompareVectors(Ints({1, 2}), Ints({1, 2, 3})));
    EXPECT_TRUE(Utils::CompareVectors(Ints(std::vector<int>{}), Ints(std::vector<int>{})));
    EXPECT_FALSE(Utils::CompareVectors(Ints(), Ints(std::vector<int>{})));
    EXPECT_TRUE(Utils::VectorHasSharedItem(std::vector<std::string>{"a", "b"}, std::vector<std::string>{"c", "b"}));
    EXPECT_FALSE(Utils::VectorHasSharedItem(std::vector<int>{}, std::vector<int>{1}));
    EXPECT_EQ(Utils::CountDictionary(std::map<std::string, int>{{"a", 1}, {"b", 2}}), 2);
    EXPECT_EQ(Utils::VectorObjectToArray(std::vector<int>{4, 5}), Value::MakeList({4, 5}));

    const std::vector<Ref<IntVector>> cells = {New<IntVector>(1, 2, 3), New<IntVector>(-4, 5, 6)};
    const auto copies = Utils::CloneVectorOfIntVector(cells);
    ASSERT_EQ(copies.size(), 2u);
    // The copies are new objects with equal coordinates, so changing a copy leaves the source cell
    // alone.
    EXPECT_NE(copies[0], cells[0]);
    EXPECT_TRUE(copies[1]->equals(*cells[1]));

    std::vector<int32_t> empty;
    EXPECT_TRUE(Utils::arrayShuffle(empty).empty());
    std::vector<int32_t> values(50);
    std::iota(values.begin(), values.end(), 0);
    Utils::arrayShuffle(values);
    // A set drops duplicates, so 50 distinct values show that shuffling neither lost nor repeated
    // one. The order is random and is not tested.
    EXPECT_EQ(std::set<int32_t>(values.begin(), values.end()).size(), 50u);
}

TEST(UtilsBytesTest, SortByPropertyAsTextOrNumber) {
    std::vector<double> numbers = {9, 100, 10};
    const auto itself = [](double value) {
        return Value(value);
    };
    // Without a flag the keys are compared as text, so "10" and "100" come before "9". Numeric
    // order has to be asked for.
    EXPECT_EQ(Utils::FastSortByProperty(numbers, itself), (std::vector<double>{10, 100, 9}));
    EXPECT_EQ(Utils::FastSortByProperty(numbers, itself, Utils::SORT_NUMERIC), (std::vector<double>{9, 10, 100}));
    std::vector<std::string> names = {"bob", "Carl", "alice"};
    const auto name = [](const std::string& text) {
        return Value(text);
    };
    // Text order puts capitals before small letters, hence "Carl" first. The case-insensitive flag
    // moves it behind "bob".
    EXPECT_EQ(Utils::FastSortByProperty(names, name), (std::vector<std::string>{"Carl", "alice", "bob"}));
    EXPECT_EQ(Utils::FastSortByProperty(names, name, Utils::SORT_CASE_INSENSITIVE),
              (std::vector<std::string>{"alice", "bob", "Carl"}));
}

}  // namespace
}  // namespace tl
