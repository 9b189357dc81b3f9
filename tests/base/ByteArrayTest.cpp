/*
 * Checks ByteArray, a growable buffer with one position that reads and writes share. Because
 * writing moves the position, the tests set it back to 0 before reading what they wrote. Bad data
 * throws DecodeError and leaves position or contents as they were, while wrong use by the caller
 * throws ProgramError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Errors.h"

namespace tl {
namespace {

TEST(ByteArray, WritesEachWidthInBothByteOrders) {
    struct Row {
        Endian endian;
        Bytes expected;
    };
    // The int64 is 2^56 + 2, so its first and last bytes differ (01 and 02) and a reversed order
    // shows. Float 1.0 is 3F 80 00 00.
    const Row rows[] = {
        {Endian::Big, {0x81, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04, 0x01, 0, 0, 0, 0, 0, 0, 0x02, 0x3F, 0x80, 0, 0}},
        {Endian::Little, {0x81, 0x02, 0x01, 0x04, 0x03, 0x02, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0x80, 0x3F}},
    };
    for (const Row& row : rows) {
        ByteArray bytes;
        bytes.setEndian(row.endian);
        bytes.writeByte(0x81);
        bytes.writeShort(0x0102);
        bytes.writeInt(0x01020304);
        bytes.writeInt64((int64_t{1} << 56) + 2);
        bytes.writeFloat(1.0f);
        EXPECT_EQ(bytes.bytes(), row.expected);

        bytes.setPosition(0);
        EXPECT_EQ(bytes.readByte(), -127);
        EXPECT_EQ(bytes.readShort(), 0x0102);
        EXPECT_EQ(bytes.readInt(), 0x01020304);
        EXPECT_EQ(bytes.readInt64(), (int64_t{1} << 56) + 2);
        EXPECT_EQ(bytes.readFloat(), 1.0f);
        EXPECT_EQ(bytes.bytesAvailable(), 0u);
    }
}

TEST(ByteArray, SignedAndUnsignedReadsOfTheSameBits) {
    // Relies on big-endian as the default: FF FE is then -2, where little-endian would give -257.
    ByteArray bytes(Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(bytes.readShort(), -2);
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUnsignedShort(), 0xFFFE);
    bytes.setPosition(2);
    EXPECT_EQ(bytes.readInt(), -2);
    bytes.setPosition(2);
    EXPECT_EQ(bytes.readUnsignedInt(), 0xFFFFFFFEu);
    bytes.setPosition(6);
    EXPECT_EQ(bytes.readUnsignedInt64(), std::numeric_limits<uint64_t>::max());
    bytes.setPosition(6);
    EXPECT_EQ(bytes.readInt64(), -1);
}

TEST(ByteArray, DoublesKeepEveryBit) {
    const double values[] = {0.1, -0.0, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(), 1e308};
    ByteArray bytes;
    for (double value : values) {
        bytes.writeDouble(value);
    }
    // NaN is unequal to itself, so it stays out of the compared values and is tested with isnan.
    bytes.writeDouble(std::numeric_limits<double>::quiet_NaN());
    bytes.setPosition(0);
    for (double value : values) {
        const double read = bytes.readDouble();
        EXPECT_EQ(std::signbit(read), std::signbit(value));
        EXPECT_EQ(read, value);
    }
    EXPECT_TRUE(std::isnan(bytes.readDouble()));
}

TEST(ByteArray, TextsWithAndWithoutTheirLength) {
    ByteArray bytes;
    bytes.writeUTF("héllo");
    bytes.writeUTFBytes("raw");
    bytes.writeUTF("");
    // The text has five letters but six bytes, as é takes two in UTF-8. Each writeUTF adds a
    // two-byte length; writeUTFBytes adds none, so its reader must be told the count.
    EXPECT_EQ(bytes.length(), 2 + 6 + 3 + 2u);
    EXPECT_EQ(bytes.bytes()[1], 6);

    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUTF(), "héllo");
    EXPECT_EQ(bytes.readUTFBytes(3), "raw");
    EXPECT_EQ(bytes.readUTF(), "");

    EXPECT_THROW(bytes.writeUTF(std::string(ByteArray::MAX_UTF_LENGTH + 1, 'x')), ProgramError);
    bytes.clear();
    bytes.writeUTF(std::string(ByteArray::MAX_UTF_LENGTH, 'x'));
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUTF().size(), ByteArray::MAX_UTF_LENGTH);
}

TEST(ByteArray, ReadingPastTheEndThrowsAndKeepsThePosition) {
    ByteArray bytes(Bytes{0x00, 0x05, 'a', 'b', 'c'});
    EXPECT_THROW(bytes.readUTF(), DecodeError);  // claims 5 bytes, has 3
    // The two length bytes could be read, yet the position goes back before them when the text
    // turns out too short.
    EXPECT_EQ(bytes.position(), 0u);
    EXPECT_THROW(bytes.readDouble(), DecodeError);
    EXPECT_EQ(bytes.position(), 0u);
    EXPECT_THROW(bytes.readBytes(6), DecodeError);
    EXPECT_THROW(bytes.require(std::numeric_limits<size_t>::max()), DecodeError);

    bytes.setPosition(99);
    // The position may lie beyond the end; the remaining count is then 0 and does not wrap round
    // to a huge number.
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    EXPECT_THROW(bytes.readUnsignedByte(), DecodeError);
    try {
        bytes.readInt();
        FAIL();
    } catch (const DecodeError& error) {
        EXPECT_NE(std::string(error.what()).find("cut short"), std::string::npos);
    }
}

TEST(ByteArray, WritesOverwriteExtendAndPad) {
    ByteArray bytes(Bytes{1, 2, 3});
    bytes.setPosition(1);
    bytes.writeShort(0x0909);
    bytes.writeByte(7);
    EXPECT_EQ(bytes.bytes(), (Bytes{1, 9, 9, 7}));
    // Moving past the end changes nothing yet. The next write fills the gap, here positions 4 and
    // 5, with zeros.
    bytes.setPosition(6);
    bytes.writeByte(8);
    EXPECT_EQ(bytes.bytes(), (Bytes{1, 9, 9, 7, 0, 0, 8}));
    bytes.setLength(2);
    EXPECT_EQ(bytes.bytes(), (Bytes{1, 9}));
}

TEST(ByteArray, BlockCopiesBetweenBuffers) {
    ByteArray source(Bytes{1, 2, 3, 4, 5});
    source.setPosition(1);
    ByteArray target(Bytes{9, 9});
    // The offset 1 applies to the target, which grows from two bytes to four without moving its
    // own position; only the source advances, from 1 to 4.
    source.readBytes(target, 1, 3);
    EXPECT_EQ(target.bytes(), (Bytes{9, 2, 3, 4}));
    EXPECT_EQ(target.position(), 0u);
    EXPECT_EQ(source.position(), 4u);
    source.readBytes(target);  // length 0: all that is left
    EXPECT_EQ(target.bytes(), (Bytes{5, 2, 3, 4}));

    ByteArray out;
    // Here the offset applies to the source and its position is ignored: it stands at the end, yet
    // bytes 4 and 5 are copied.
    out.writeBytes(source, 3);
    out.writeBytes(out);  // from itself: doubles
    EXPECT_EQ(out.bytes(), (Bytes{4, 5, 4, 5}));
    EXPECT_THROW(out.writeBytes(source, 6), ProgramError);
}

TEST(ByteArray, CompressRoundTripAndCorruptInputLeavesTheBuffer) {
    ByteArray bytes;
    for (int i = 0; i < 1000; ++i) {
        bytes.writeInt(i % 7);
    }
    const Bytes plain = bytes.bytes();
    bytes.compress();
    EXPECT_LT(bytes.length(), plain.size());
    EXPECT_EQ(bytes.position(), bytes.length());
    bytes.uncompress();
    EXPECT_EQ(bytes.bytes(), plain);
    EXPECT_EQ(bytes.position(), 0u);

    bytes.compress();
    // The argument caps the unpacked size. One byte too few throws and keeps the compressed data,
    // so the next call can still unpack it.
    EXPECT_THROW(bytes.uncompress(plain.size() - 1), DecodeError);
    bytes.uncompress(plain.size());
    EXPECT_EQ(bytes.bytes(), plain);

    ByteArray garbage(Bytes{1, 2, 3, 4});
    EXPECT_THROW(garbage.uncompress(), DecodeError);
    EXPECT_EQ(garbage.bytes(), (Bytes{1, 2, 3, 4}));
}

}  // namespace
}  // namespace tl
