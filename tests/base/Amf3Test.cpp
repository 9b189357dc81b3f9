/*
 * Checks the AMF3 reader and writer against byte sequences of known meaning, so that the two
 * cannot merely agree on a shared mistake. WireCases supplies rows that Decoded turns into a
 * Value; the canonical rows are also encoded and compared byte by byte. Other tests cover round
 * trips, classes that write their own body, and broken input, which must give a failed Result with
 * a reason. An Amf3ClassTable has to be filled before such classes are read or written.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "base/Amf3.h"
#include "base/Errors.h"
#include "base/containers/ArrayCollectionProxy.h"

namespace tl {
namespace {

// A failed decode is reported without ending the test; the caller then gets a marker text, so its
// own comparison can fail too.
Value Decoded(const Bytes& bytes, const Amf3ClassTable* classes = nullptr) {
    Result<Value> result = DecodeAmf3(bytes, classes);
    EXPECT_TRUE(result.ok()) << result.error();
    return result.valueOr(Value("<failed>"));
}

Value MapOf(std::string className, std::initializer_list<std::pair<std::string, Value>> entries) {
    Value::Map map(entries);
    map.setClassName(std::move(className));
    return Value(std::move(map));
}

struct WireCase {
    const char* name;
    // Lengths, counts and references are variable-length integers whose low bits are flags. For
    // text, 0x0B is 11 = 5 * 2 + 1, so five bytes follow inline; an even number such as 0x00
    // refers to table entry 0.
    Bytes bytes;
    // Reading can lose the wire type: XML becomes text, vectors become lists, and mixed arrays and
    // dictionaries become maps with numeric keys as text.
    Value value;
    // False where the format allows a form the writer does not choose, such as an object reference
    // for two maps that are merely equal.
    bool canonical;  // our writer produces exactly these bytes
};

// Encodings worked out by hand from the published AMF3 format.
std::vector<WireCase> WireCases() {
    // Object headers keep flags below the count of sealed members: 0x13 is binary 10011, an inline
    // object with inline traits, not dynamic, one sealed member. 0x0B is 01011, dynamic without
    // sealed members, so names follow until an empty one. In the object reference row 0x02 means
    // entry 1, because the outer list already took entry 0. Where b is named twice, the later
    // value 3 wins. Integers end at 268435455; one more goes out as a double.
    return {
        {"null", {0x01}, Value(), true},
        {"undefined", {0x00}, Value(), false},
        {"true", {0x03}, Value(true), true},
        {"integer 1", {0x04, 0x01}, Value(1), true},
        {"integer 128", {0x04, 0x81, 0x00}, Value(128), true},
        {"integer -1", {0x04, 0xFF, 0xFF, 0xFF, 0xFF}, Value(-1), true},
        {"largest integer", {0x04, 0xBF, 0xFF, 0xFF, 0xFF}, Value((1 << 28) - 1), true},
        {"smallest integer", {0x04, 0xC0, 0x80, 0x80, 0x00}, Value(-(1 << 28)), true},
        {"double 0.5", {0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}, Value(0.5), true},
        {"beyond 29 bits", {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}, Value(268435456), true},
        {"text", {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}, Value("hello"), true},
        {"text reference", {0x09, 0x05, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00}, Value::MakeList({"ab", "ab"}), true},
        {"anonymous object", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}, Value::MakeMap({{"a", 1}}), true},
        {"typed sealed object", {0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01}, MapOf("P", {{"x", 1}}), true},
        {"traits reference",
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x01, 0x00, 0x04, 0x02, 0x01},
         Value::MakeList({Value::MakeMap({{"a", 1}}), Value::MakeMap({{"a", 2}})}),
         true},
        {"object reference",
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, 0x0A, 0x02},
         Value::MakeList({Value::MakeMap({{"a", 1}}), Value::MakeMap({{"a", 1}})}),
         false},
        {"sealed then dynamic members",
         {0x0A, 0x1B, 0x03, 'Q', 0x03, 'z', 0x04, 0x01, 0x03, 'y', 0x04, 0x02, 0x01},
         MapOf("Q", {{"z", 1}, {"y", 2}}),
         false},
        {"a member named again inside a member",
         {0x0A, 0x0B, 0x01, 0x03, 'a',  0x0A, 0x0B, 0x01, 0x03, 'b',  0x04,
          0x01, 0x03, 'b',  0x04, 0x03, 0x01, 0x03, 'c',  0x04, 0x02, 0x01},
         Value::MakeMap({{"a", Value::MakeMap({{"b", 3}})}, {"c", 2}}),
         false},
        {"an object in a mixed array's named part",
         {0x09, 0x03, 0x03, 'k', 0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x01, 0x01, 0x04, 0x07},
         Value::MakeMap({{"k", Value::MakeMap({{"x", 1}})}, {"0", 7}}),
         false},
        {"byte array", {0x0C, 0x07, 0x01, 0x02, 0x03}, Value(Bytes{1, 2, 3}), true},
        {"mixed array",
         {0x09, 0x03, 0x03, 'k', 0x04, 0x05, 0x01, 0x04, 0x07},
         Value::MakeMap({{"k", 5}, {"0", 7}}),
         false},
        {"int vector", {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}, Value::MakeList({1, -1}), false},
        {"double vector", {0x0F, 0x03, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}, Value::MakeList({1.0}), false},
        {"object vector", {0x10, 0x03, 0x00, 0x01, 0x06, 0x03, 'v'}, Value::MakeList({"v"}), false},
        {"dictionary",
         {0x11, 0x05, 0x00, 0x06, 0x03, 'k', 0x04, 0x01, 0x04, 0x02, 0x03},
         Value::MakeMap({{"k", 1}, {"2", true}}),
         false},
        {"xml as text", {0x0B, 0x07, '<', 'a', '>'}, Value("<a>"), false},
    };
}

TEST(Amf3, ReadsHandWorkedEncodingsAndWritesTheCanonicalOnes) {
    for (const WireCase& wire : WireCases()) {
        EXPECT_EQ(Decoded(wire.bytes), wire.value) << wire.name;
        if (wire.canonical) {
            EXPECT_EQ(EncodeAmf3(wire.value), wire.bytes) << wire.name;
        }
    }
}

// A date must stay an Amf3Date object. As a plain number it would be written back with another
// marker and the bytes would differ.
TEST(Amf3, DatesArriveAsDateObjectsAndGoBackAsDates) {
    const Bytes bytes = {0x08, 0x01, 0x42, 0x79, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00};
    const Value date = Decoded(bytes);
    ASSERT_TRUE(date.asObjectOf<Amf3Date>());
    EXPECT_EQ(date.asObjectOf<Amf3Date>()->time(), std::bit_cast<double>(uint64_t{0x4279400000000000}));
    EXPECT_EQ(EncodeAmf3(date), bytes);
}

TEST(Amf3, RoundTripsKeepKeyOrderNumbersAndSharing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Value shared = Value::MakeList({"deep", Value::MakeMap({{"z", 1}, {"a", 2}})});
    // The keys are deliberately unsorted, and the NaN entry needs a Value equality that treats two
    // NaNs as equal. The empty key is special because an empty name ends the dynamic members on
    // the wire.
    const Value value = Value::MakeMap({
        {"zebra", 1},
        {"apple", -0.0},
        {"nan", nan},
        {"big", 1e300},
        {"time", 1735400000123.0},
        {"text", "grüße 🌍"},
        {"", "empty key"},
        {"bytes", Value(Bytes{0, 255})},
        {"first", shared},
        {"second", shared},
        {"typed", MapOf("Record", {{"b", false}, {"a", nullptr}})},
    });
    const Bytes bytes = EncodeAmf3(value);
    const Value back = Decoded(bytes);
    EXPECT_EQ(back, value);
    // -0.0 compares equal to 0.0, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(back["apple"].asNumber()));
    // Order is read by iteration, whether or not map equality looks at it.
    std::vector<std::string> keys;
    for (const auto& entry : back.asMap()) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zebra", "apple", "nan", "big", "time", "text", "", "bytes", "first",
                                              "second", "typed"}));

    // The second use of the shared list went as a reference, so it costs a couple of bytes only.
    const Bytes once = EncodeAmf3(Value::MakeMap({{"first", shared}}));
    EXPECT_LT(bytes.size(), once.size() * 2 + 120);
}

// Only the class itself can read an externalizable body, so both directions need the table. The
// proxy does not come back: a plain list takes its place.
TEST(Amf3, ArrayCollectionsArriveAsPlainListsThroughTheClassTable) {
    Amf3ClassTable classes;
    ArrayCollectionProxy::RegisterIn(classes);
    const Ref<ArrayCollectionProxy> proxy = New<ArrayCollectionProxy>(Value::List{1, "two"});
    // Each proxy writes its list through a temporary value; a later temporary must not pass for an earlier one.
    const Value document = Value::MakeMap({{"items", Value(proxy)},
                                           {"again", Value(proxy)},
                                           {"other", Value(New<ArrayCollectionProxy>(Value::List{3}))},
                                           {"third", Value(New<ArrayCollectionProxy>(Value::List{4}))}});
    const Bytes bytes = EncodeAmf3(document, &classes);

    const Value read = Decoded(bytes, &classes);
    EXPECT_EQ(read["items"], Value::MakeList({1, "two"}));
    EXPECT_EQ(read["again"], Value::MakeList({1, "two"}));
    EXPECT_EQ(read["other"], Value::MakeList({3}));
    EXPECT_EQ(read["third"], Value::MakeList({4}));

    // Without the class the body cannot be skipped, so the whole read fails.
    Result<Value> unknown = DecodeAmf3(bytes);
    ASSERT_FALSE(unknown.ok());
    EXPECT_NE(unknown.error().find("flex.messaging.io.ArrayCollection"), std::string::npos);

    // Hand-written: an externalizable whose body is not an array leaves the collection empty.
    Bytes notAList = {0x0A, 0x07, 0x43};
    // 0x07 is binary 111: inline object, inline traits, externalizable. 0x43 is 67 = 33 * 2 + 1,
    // the name's length, so it depends on ALIAS.
    notAList.insert(notAList.end(), ArrayCollectionProxy::ALIAS.begin(), ArrayCollectionProxy::ALIAS.end());
    notAList.insert(notAList.end(), {0x06, 0x03, 'x'});
    EXPECT_EQ(Decoded(notAList, &classes), Value::MakeList());

    EXPECT_THROW(EncodeAmf3(document), ProgramError);  // no alias for the class
}

TEST(Amf3, EveryCutOfAValidInputFailsAndKeepsThePosition) {
    Amf3ClassTable classes;
    ArrayCollectionProxy::RegisterIn(classes);
    const Value value = Value::MakeMap({{"list", Value::MakeList({1, 2.5, "x", Value(Bytes{1})})},
                                        {"proxy", Value(New<ArrayCollectionProxy>(Value::List{"y"}))},
                                        {"date", Value(New<Amf3Date>(5.0))}});
    const Bytes bytes = EncodeAmf3(value, &classes);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        ByteArray input(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_FALSE(ReadAmf3(input, &classes).ok()) << cut;
        // A failed read returns to where it began, even when the cut lies deep inside a nested
        // value.
        EXPECT_EQ(input.position(), 0u);
    }
    // ReadAmf3 takes one value and leaves what follows, here the byte 0x77. Writing moved the
    // position, hence the reset to 0.
    ByteArray whole(bytes);
    whole.setPosition(bytes.size());
    whole.writeByte(0x77);
    whole.setPosition(0);
    EXPECT_TRUE(ReadAmf3(whole, &classes).ok());
    EXPECT_EQ(whole.bytesAvailable(), 1u);
}

TEST(Amf3, HostileInputsFailWithAReason) {
    Bytes deep;
    // 100 levels exceed the default depth but fit the limit of 128 used below, so the limit alone
    // decides.
    for (int i = 0; i < 100; ++i) {
        deep.insert(deep.end(), {0x09, 0x03, 0x01});  // a one-entry array holding the next
    }
    deep.push_back(0x01);

    // One 8 KiB text, then 499 two-byte references to it: 12 KiB that would make 4 MiB of text.
    const Bytes manyReferences = EncodeAmf3(Value(Value::List(500, Value(std::string(8192, 'x')))));
    ASSERT_LT(manyReferences.size(), 10000u);

    struct Row {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    // In the dense row 0xBF 0xFF 0xFF 0xFF is 268435455, which claims 134217727 entries once the
    // flag bit is dropped; the sealed row claims 16777215 members above its four flag bits. In the
    // cyclic row the only entry refers to object 0, the list that is still being read.
    const Row rows[] = {
        {"unknown marker", {0x13}, "unknown marker"},
        {"dense count beyond the input", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "entries in"},
        {"vector count beyond the input", {0x0F, 0x81, 0x81, 0x01, 0x00}, "entries in"},
        {"sealed count beyond the input", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}, "sealed members"},
        {"text reference beyond the table", {0x06, 0x02}, "beyond the table"},
        {"object reference beyond the table", {0x09, 0x03, 0x01, 0x09, 0x04}, "beyond the table"},
        {"traits reference beyond the table", {0x0A, 0x05}, "beyond the table"},
        {"cyclic reference", {0x09, 0x03, 0x01, 0x09, 0x00}, "cyclic"},
        {"nesting", deep, "nested deeper"},
        {"dictionary key that is a list", {0x11, 0x03, 0x00, 0x09, 0x01, 0x01, 0x01}, "dictionary key"},
    };
    for (const Row& row : rows) {
        Result<Value> result = DecodeAmf3(row.bytes);
        ASSERT_FALSE(result.ok()) << row.name;
        EXPECT_NE(result.error().find(row.reason), std::string::npos) << row.name << ": " << result.error();
    }

    EXPECT_TRUE(DecodeAmf3(deep, nullptr, Amf3Limits{.maxDepth = 128}).ok());
    // References count at their expanded size: 500 * 8192 = 4096000 bytes of text exceed the limit
    // of 1048576, though the input itself is far smaller.
    Result<Value> budget = DecodeAmf3(manyReferences, nullptr, Amf3Limits{.maxTextBytes = 1 << 20});
    ASSERT_FALSE(budget.ok());
    EXPECT_NE(budget.error().find("bytes of text"), std::string::npos);
}

TEST(Amf3, ReadsWhatTheContentCompilerWrote) {
    // A seed written by the content compiler's own AMF3 writer, which shares no code with this reader.
    std::ifstream file("fuzz/corpus/amf3/layout", std::ios::binary);
    ASSERT_TRUE(file) << "run from the source folder";
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Amf3ClassTable classes;
    ArrayCollectionProxy::RegisterIn(classes);
    const Value layout = Decoded(bytes, &classes);
    EXPECT_EQ(layout["km3"], Value::MakeList({1, "two", Value::MakeMap({{"x", -3}})}));
    EXPECT_EQ(layout["typed"].asMap().className(), "Node");
    EXPECT_EQ(layout["typed"]["name"].asText(), "root");
    EXPECT_EQ(layout["bytes"].asBytes(), (Bytes{0, 1, 2}));
}

}  // namespace
}  // namespace tl
