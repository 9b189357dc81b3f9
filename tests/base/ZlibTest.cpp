#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "base/Zlib.h"

namespace tl {
namespace {

Bytes PatternedBytes(size_t size) {
    Bytes bytes(size);
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<uint8_t>((state >> 16) % 11);
    }
    return bytes;
}

TEST(Zlib, RoundTripsSmallAndLarge) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{1000}, size_t{3} * 1024 * 1024}) {
        const Bytes plain = PatternedBytes(size);
        const Bytes packed = ZlibDeflate(plain);
        EXPECT_EQ(packed[0], 0x78) << "zlib header";
        Result<Bytes> inflated = ZlibInflate(packed);
        ASSERT_TRUE(inflated.ok()) << inflated.error();
        EXPECT_EQ(inflated.value(), plain);
    }
}

TEST(Zlib, LimitIsExactAndAnOverLimitBombFailsSmall) {
    const Bytes plain(1 << 20, 0);
    const Bytes packed = ZlibDeflate(plain);
    EXPECT_TRUE(ZlibInflate(packed, plain.size()).ok());
    Result<Bytes> over = ZlibInflate(packed, plain.size() - 1);
    ASSERT_FALSE(over.ok());
    EXPECT_NE(over.error().find("limit"), std::string::npos);

    // A megabyte of zeros squeezes to about a kilobyte; a tiny limit refuses it without inflating it all.
    EXPECT_FALSE(ZlibInflate(packed, 100).ok());

    // Filling the limit exactly and then ending early is a cut, not an excess.
    const Bytes cut(packed.begin(), packed.end() - 4);  // without the checksum
    Result<Bytes> cutAtLimit = ZlibInflate(cut, plain.size());
    ASSERT_FALSE(cutAtLimit.ok());
    EXPECT_NE(cutAtLimit.error().find("cut short"), std::string::npos) << cutAtLimit.error();
}

TEST(Zlib, AReaderFillsItsTargetsInTurnAndChecksTheRestAsInflatingDoes) {
    const Bytes plain = PatternedBytes(300000);
    const Bytes packed = ZlibDeflate(plain);
    ZlibReader reader(packed);
    Bytes head(8);
    Bytes body(plain.size() - head.size() - 1000);
    EXPECT_FALSE(reader.read(head).has_value());
    EXPECT_FALSE(reader.read(body).has_value());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), plain.begin()));
    EXPECT_TRUE(std::equal(body.begin(), body.end(), plain.begin() + 8));
    // The rest is dropped within its limit, and a limit that is one short refuses it.
    EXPECT_FALSE(reader.finish(1000).has_value());
    ZlibReader over(packed);
    ASSERT_FALSE(over.read(body).has_value());
    std::optional<std::string> overLimit = over.finish(plain.size() - body.size() - 1);
    ASSERT_TRUE(overLimit.has_value());
    EXPECT_NE(overLimit->find("limit"), std::string::npos) << *overLimit;

    Bytes badChecksum = packed;
    badChecksum.back() ^= 1;
    Bytes cutShort(packed.begin(), packed.end() - 100);
    for (const Bytes* damaged : {&badChecksum, &cutShort}) {
        ZlibReader broken(*damaged);
        const bool filled = !broken.read(body).has_value();
        EXPECT_TRUE(!filled || broken.finish(plain.size()).has_value());
    }
    // A target beyond the stream's end is not filled.
    ZlibReader shortOne(packed);
    Bytes tooMuch(plain.size() + 1);
    EXPECT_TRUE(shortOne.read(tooMuch).has_value());
}

// A reader started over reads the next stream whole, after a stream read to its end or left broken midway.
TEST(Zlib, AReaderStartedOverReadsTheNextStreamWhole) {
    const Bytes first = PatternedBytes(5000);
    Bytes second = PatternedBytes(5000);
    std::reverse(second.begin(), second.end());
    const Bytes packedFirst = ZlibDeflate(first);
    const Bytes packedSecond = ZlibDeflate(second);
    Bytes broken = packedFirst;
    broken[broken.size() / 2] ^= 0xFF;
    ZlibReader reader(packedFirst);
    Bytes target(first.size());
    ASSERT_FALSE(reader.read(target).has_value());
    EXPECT_FALSE(reader.finish(0).has_value()) << "the first stream ends at its last byte";
    for (const Bytes* before : std::initializer_list<const Bytes*>{&packedFirst, &broken}) {
        reader.restart(*before);
        reader.read(target);
        reader.restart(packedSecond);
        ASSERT_FALSE(reader.read(target).has_value());
        EXPECT_FALSE(reader.finish(0).has_value());
        EXPECT_EQ(target, second);
    }
}

TEST(Zlib, CorruptOrCutShortStreamsFail) {
    const Bytes packed = ZlibDeflate(PatternedBytes(5000));
    Bytes flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    Bytes badChecksum = packed;
    badChecksum.back() ^= 1;
    const Bytes cases[] = {
        {},
        {0x78},
        Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2)),
        Bytes(packed.begin(), packed.end() - 1),
        flipped,
        badChecksum,
        {0x78, 0xBB, 0, 0, 0, 0},  // asks for a preset dictionary
    };
    for (const Bytes& input : cases) {
        Result<Bytes> inflated = ZlibInflate(input);
        EXPECT_FALSE(inflated.ok()) << input.size();
        EXPECT_FALSE(inflated.error().empty());
    }
}

}  // namespace
}  // namespace tl
