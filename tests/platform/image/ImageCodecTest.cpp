/*
 * Sends small pictures through the encoders and back: PNG must return every pixel exactly, JPEG
 * only nearly so and without alpha. It also feeds the decoder damaged or foreign bytes, for which
 * it must return nothing. Checkerboard supplies the PNG picture, and its encoded bytes are the
 * starting point for the damaged ones.
 */
#include <gtest/gtest.h>

#include "platform/image/ImageCodec.h"

namespace tl {
namespace {

Ref<Bitmap> Checkerboard() {
    Ref<Bitmap> bitmap = New<Bitmap>(16, 8, true);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            // Clear and opaque squares alternate, so a row or column out of place shows at once.
            bitmap->setPixel32(x, y, (x + y) % 2 == 0 ? 0xFFFF8000u : 0x00000000u);
        }
    }
    // This was a clear square. It becomes the one pixel with partial alpha, which a codec that
    // keeps only on or off would lose.
    bitmap->setPixel32(0, 1, 0x80FFFFFFu);
    return bitmap;
}

TEST(ImageCodec, PngKeepsSizeColoursAndAlpha) {
    Ref<Bitmap> original = Checkerboard();
    const std::vector<uint8_t> png = ImageCodec::EncodePng(*original);
    const auto header = ImageCodec::ReadHeader(png);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageCodec::Format::Png);
    EXPECT_EQ(header->width, 16);
    EXPECT_EQ(header->height, 8);

    Ref<Bitmap> decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 16);
    ASSERT_EQ(decoded->height(), 8);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            EXPECT_EQ(decoded->getPixel32(x, y), original->getPixel32(x, y)) << x << "," << y;
        }
    }
}

TEST(ImageCodec, JpegIsCloseAndQualityMatters) {
    Ref<Bitmap> gradient = New<Bitmap>(64, 64, false);
    for (int32_t y = 0; y < 64; ++y) {
        for (int32_t x = 0; x < 64; ++x) {
            // Red rises with x and blue with y, by 4 a pixel up to 252, so the expected colour can
            // be computed from the position when the decoded picture is checked.
            gradient->setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 4));
        }
    }
    const std::vector<uint8_t> good = ImageCodec::EncodeJpeg(*gradient, 95);
    const std::vector<uint8_t> poor = ImageCodec::EncodeJpeg(*gradient, 10);
    ASSERT_FALSE(good.empty());
    EXPECT_LT(poor.size(), good.size());
    const auto header = ImageCodec::ReadHeader(good);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageCodec::Format::Jpeg);
    EXPECT_EQ(header->width, 64);

    Ref<Bitmap> decoded = ImageCodec::Decode(good);
    ASSERT_TRUE(decoded);
    for (int32_t y = 4; y < 64; y += 16) {
        for (int32_t x = 4; x < 64; x += 16) {
            const Argb seen = decoded->getPixel32(x, y);
            EXPECT_EQ(seen >> 24, 0xFFu);
            EXPECT_NEAR(static_cast<int>((seen >> 16) & 0xFF), x * 4, 8);
            EXPECT_NEAR(static_cast<int>(seen & 0xFF), y * 4, 8);
        }
    }
}

TEST(ImageCodec, TransparentPartsOfAJpegAreBlack) {
    Ref<Bitmap> clear = New<Bitmap>(8, 8, true);
    // JPEG has no alpha, so clear pixels have to become some colour; being stored premultiplied as
    // zeros, they come out black. A little room is left for the lossy encoding.
    Ref<Bitmap> decoded = ImageCodec::Decode(ImageCodec::EncodeJpeg(*clear));
    ASSERT_TRUE(decoded);
    EXPECT_LT(decoded->getPixel32(4, 4) & 0xFFFFFF, 0x080808u);
}

TEST(ImageCodec, RefusesWhatIsNotAnImageOrTooLarge) {
    std::vector<uint8_t> png = ImageCodec::EncodePng(*Checkerboard());
    std::vector<uint8_t> huge = png;
    // In a PNG the width is a big-endian number at bytes 16 to 19, after the signature and the
    // header chunk's length and type. Its low bytes still hold the original 16.
    huge[16] = 0x00;  // width 0x0010_0010: far above the limit
    huge[17] = 0x10;
    std::vector<uint8_t> cut(png.begin(), png.begin() + png.size() / 2);
    const std::vector<uint8_t> jpegStart{0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"huge header", huge},
        {"cut in half", cut},
        {"jpeg without a frame", jpegStart},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ImageCodec::Decode(c.bytes)) << c.name;
    }
}

}  // namespace
}  // namespace tl
