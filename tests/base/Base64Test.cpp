/*
 * Checks Base64 in the standard and URL alphabets, in both directions, and the texts the decoder
 * must refuse.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"

namespace tl {
namespace {

TEST(Base64, EncodesAndDecodesBothAlphabets) {
    struct Row {
        Bytes bytes;
        const char* standard;
        const char* url;
    };
    // 0xFB 0xFF 0xBF splits into the six-bit groups 62, 63, 62, 63, exactly the two letters on
    // which the alphabets differ.
    const Row rows[] = {
        {{}, "", ""},
        {{'f'}, "Zg==", "Zg"},
        {{'f', 'o'}, "Zm8=", "Zm8"},
        {{'f', 'o', 'o'}, "Zm9v", "Zm9v"},
        {{0xFB, 0xFF, 0xBF}, "+/+/", "-_-_"},
        {{0, 0, 0, 0}, "AAAAAA==", "AAAAAA"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(EncodeBase64(row.bytes), row.standard);
        EXPECT_EQ(EncodeBase64(row.bytes, Base64Alphabet::Url), row.url);
        EXPECT_EQ(DecodeBase64(row.standard).value(), row.bytes) << row.standard;
        EXPECT_EQ(DecodeBase64(row.url, Base64Alphabet::Url).value(), row.bytes) << row.url;
    }
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy").value(), (Bytes{'f', 'o', 'o', 'b', 'a', 'r'}));
    EXPECT_EQ(DecodeBase64("Zg").value(), (Bytes{'f'}));
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // One letter left over after groups of four carries six bits, too few for a byte, so "Z" and
    // "Zm9vY" fail.
    for (const char* text : {"Zm9v!", "Z", "Zg==Zg", "-_", "Zm9vY"}) {
        EXPECT_FALSE(DecodeBase64(text).ok()) << text;
    }
    EXPECT_FALSE(DecodeBase64("+/", Base64Alphabet::Url).ok());
}

}  // namespace
}  // namespace tl
