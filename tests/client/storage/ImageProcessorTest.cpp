// The imageC codec, checked against bytes written by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/ByteArray.h"
#include "base/Zlib.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/imageprocessor/PictureFills.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"

namespace tl {
namespace {

// Checks the imageC format in both directions: bodies laid out by hand and deflated go into
// Decode, and bitmaps go through Encode and are inflated again or decoded back. A body is the
// width, the height and then one word per pixel, alpha first, with the high byte leading. Large
// pictures take a second path, DecodeFilledLater, which returns a bitmap whose pixels are written
// afterwards by fillSome, by the first use of its words or by PictureFills::OnFrame. The count of
// pending fills is shared between tests, so two of them rely on no earlier picture being left
// unwritten.
class NotABitmap final : public virtual Object {};

// Builds a file without Encode, so Decode is tested on its own. The number of pixels is not
// compared with width times height, which lets a test state a size its pixels do not fill: 2 x 2
// with three pixels gives 8 + 12 bytes where 8 + 16 are called for.
Bytes ImageCFile(int32_t width, int32_t height, std::initializer_list<uint32_t> pixels) {
    ByteArray body;
    body.writeInt(width);
    body.writeInt(height);
    for (uint32_t pixel : pixels) {
        body.writeUnsignedInt(pixel);
    }
    return ZlibDeflate(body.bytes());
}

TEST(ImageProcessorTest, OneOpaqueRedPixelHasTheDocumentedBody) {
    Ref<Bitmap> bitmap = New<Bitmap>(1, 1, true, 0xFFFF0000);
    Bytes file = ImageProcessor::Encode(*bitmap, ImageProcessor::FORMAT_IMAGE_C);
    // The inflated body is compared, not the file, because compressed bytes may differ between
    // zlib builds and settings for the same content.
    Result<Bytes> body = ZlibInflate(file);
    ASSERT_TRUE(body);
    EXPECT_EQ(body.value(), (Bytes{0, 0, 0, 1, 0, 0, 0, 1, 0xFF, 0xFF, 0, 0}));
}

TEST(ImageProcessorTest, EncodingThenDecodingKeepsSizeAndPixels) {
    // Colours that survive the bitmap's premultiplied storage exactly, among them clear and half-clear ones.
    const uint32_t pixels[] = {0xFF102030, 0x00000000, 0x80FF0000, 0xFFFFFFFF, 0xFF000000, 0x8000FF00};
    // A channel of 0xFF at alpha 0x80 is stored as 0x80 and divides back to 0xFF, so these colours
    // can be compared exactly. A middling channel under half alpha could come back a step off.
    Ref<Bitmap> bitmap = New<Bitmap>(3, 2, true, 0);
    for (int32_t index = 0; index < 6; ++index) {
        // Three pixels to a row: index 4 lands at x = 4 % 3 = 1, y = 4 / 3 = 1.
        bitmap->setPixel32(index % 3, index / 3, pixels[index]);
    }
    Result<Ref<Bitmap>> decoded =
        ImageProcessor::Decode(ImageProcessor::Encode(*bitmap, ImageProcessor::FORMAT_IMAGE_C), "imageC");
    ASSERT_TRUE(decoded) << decoded.error();
    ASSERT_EQ(decoded.value()->width(), 3);
    ASSERT_EQ(decoded.value()->height(), 2);
    for (int32_t index = 0; index < 6; ++index) {
        EXPECT_EQ(decoded.value()->getPixel32(index % 3, index / 3), pixels[index]) << index;
    }
}

TEST(ImageProcessorTest, RowsRunFromTheTopLeft) {
    Result<Ref<Bitmap>> decoded =
        ImageProcessor::Decode(ImageCFile(2, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF}), "imageC");
    ASSERT_TRUE(decoded);
    // The second word belongs at (1, 0) and the third at (0, 1). Reading by columns would swap
    // these two, and reading from the bottom row would put the third at (0, 0).
    EXPECT_EQ(decoded.value()->getPixel32(1, 0), 0xFF00FF00u);
    EXPECT_EQ(decoded.value()->getPixel32(0, 1), 0xFFFF0000u);
}

TEST(ImageProcessorTest, AnOpaqueBitmapIsWrittenWithFullAlpha) {
    Ref<Bitmap> bitmap = New<Bitmap>(2, 1, false, 0xFF336699);
    Result<Bytes> body = ZlibInflate(ImageProcessor::Encode(*bitmap, "imageC"));
    ASSERT_TRUE(body);
    // Pixel n starts at byte 8 + 4 * n, after the two size words, so bytes 8 and 12 are the alpha
    // of the first and second pixel.
    EXPECT_EQ(body.value()[8], 0xFF);
    EXPECT_EQ(body.value()[12], 0xFF);
}

TEST(ImageProcessorTest, EmptyInputIsASmallBlackSquareAndOtherFormatsAreNotDecoded) {
    Result<Ref<Bitmap>> empty = ImageProcessor::Decode({}, "imageC");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value()->width(), ImageProcessor::EMPTY_IMAGE_EDGE);
    EXPECT_EQ(empty.value()->getPixel32(3, 3), 0xFF000000u);

    Bytes png = ImageCodec::EncodePng(*New<Bitmap>(2, 2));
    for (std::string_view format : {"png", "jpg", ""}) {
        Result<Ref<Bitmap>> other = ImageProcessor::Decode(png, format);
        ASSERT_TRUE(other);
        // An undecoded format is not an error: the result succeeds but holds a null bitmap, so a
        // caller has to test both.
        EXPECT_FALSE(other.value()) << format;
    }
}

TEST(ImageProcessorTest, DamagedFilesFailWithoutABitmap) {
    Bytes cut = ImageCFile(2, 2, {1, 2, 3});
    Bytes notZlib = {1, 2, 3, 4, 5};
    Bytes huge = ImageCFile(Bitmap::MAX_EDGE + 1, 1, {1});
    Bytes negative = ImageCFile(-1, 4, {});
    Bytes zero = ImageCFile(0, 0, {});
    // A whole file whose compressed stream ends early, in its header and in its pixels.
    const Bytes whole = ImageCFile(2, 2, {1, 2, 3, 4});
    // Two of these four bytes are the zlib header, so the stream stops before the eight bytes of
    // width and height can come out.
    Bytes streamCutInHeader(whole.begin(), whole.begin() + 4);
    // The last four bytes of a zlib stream are its checksum, so dropping six also takes two bytes
    // of compressed data.
    Bytes streamCutInPixels(whole.begin(), whole.end() - 6);
    for (const Bytes* file : {&cut, &notZlib, &huge, &negative, &zero, &streamCutInHeader, &streamCutInPixels}) {
        EXPECT_FALSE(ImageProcessor::Decode(*file, "imageC"));
        // Small pictures are decoded at once on either way, and fail alike.
        EXPECT_FALSE(ImageProcessor::DecodeFilledLater(*file, "imageC"));
    }
    // Bytes beyond the pixels are ignored.
    Result<Ref<Bitmap>> longer = ImageProcessor::Decode(ImageCFile(1, 1, {0xFF123456, 7}), "imageC");
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer.value()->getPixel32(0, 0), 0xFF123456u);
}

TEST(ImageProcessorTest, OnlyLiveBitmapsValidate) {
    Ref<Bitmap> bitmap = New<Bitmap>(2, 2);
    EXPECT_TRUE(ImageProcessor::ValidateBitmapdata(bitmap));
    bitmap->Dispose();
    // The reference still points at the object after Dispose, so a null test alone would not tell
    // a disposed bitmap from a live one.
    EXPECT_FALSE(ImageProcessor::ValidateBitmapdata(bitmap));
    EXPECT_FALSE(ImageProcessor::ValidateBitmapdata(nullptr));
    EXPECT_FALSE(ImageProcessor::ValidateBitmapdata(New<NotABitmap>()));
}

// A picture as large as those whose pixels come later, every pixel a different opaque colour, with the file's words.
struct LargePicture {
    // Gives 1,048,576 pixels, or 4,194,304 bytes of them. The band count expected below follows
    // from this number.
    static constexpr int32_t EDGE = 1024;
    std::vector<uint32_t> pixels;
    Bytes file;
};

// Built on the first call and then shared, since deflating four megabytes for each test would be
// slow. Tests that damage the file work on a copy.
const LargePicture& MakeLargePicture() {
    static const LargePicture picture = [] {
        // If the threshold for late filling rose above this size, the tests would quietly take the
        // at-once path; this stops the build instead.
        static_assert(int64_t{LargePicture::EDGE} * LargePicture::EDGE >= ImageProcessor::FILLED_LATER_PIXELS);
        LargePicture made;
        ByteArray body;
        body.writeInt(LargePicture::EDGE);
        body.writeInt(LargePicture::EDGE);
        uint32_t state = 12345;
        for (int32_t index = 0; index < LargePicture::EDGE * LargePicture::EDGE; ++index) {
            // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on every run. Such
            // scattered colours compress poorly, which keeps the middle of the file well inside
            // the pixel data.
            state = state * 1664525u + 1013904223u;
            const uint32_t pixel = 0xFF000000u | (state >> 8);
            made.pixels.push_back(pixel);
            body.writeUnsignedInt(pixel);
        }
        made.file = ZlibDeflate(body.bytes());
        return made;
    }();
    return picture;
}

TEST(ImageProcessorTest, ALargePictureComesUnwrittenAndItsPixelsAreTheSameHoweverTheyAreWritten) {
    const LargePicture& picture = MakeLargePicture();
    Result<Ref<Bitmap>> atOnce = ImageProcessor::Decode(picture.file, "imageC");
    ASSERT_TRUE(atOnce) << atOnce.error();
    // Written band by band, as the frames write it, and all at its first use.
    for (const bool inBands : {true, false}) {
        Result<Ref<Bitmap>> later = ImageProcessor::DecodeFilledLater(picture.file, "imageC");
        ASSERT_TRUE(later) << later.error();
        const Ref<Bitmap>& bitmap = later.value();
        // Asked before anything reads a pixel, because reading would itself finish the writing.
        EXPECT_TRUE(bitmap->filling());
        EXPECT_EQ(bitmap->width(), LargePicture::EDGE);
        int32_t bands = 0;
        // fillSome returns true on the call that completes the picture. 4,194,304 bytes in bands
        // of 262,144 take 16 calls, and the last is not counted, hence 15. Without bands the loop
        // is skipped and words() below does all the writing.
        while (inBands && !bitmap->fillSome(256 * 1024)) {
            ++bands;
        }
        EXPECT_EQ(bands, inBands ? 15 : 0);
        // An assertion, because std::equal takes its length from the first range and would read
        // past a shorter second one.
        ASSERT_EQ(bitmap->words().size(), atOnce.value()->words().size());
        EXPECT_TRUE(std::equal(bitmap->words().begin(), bitmap->words().end(), atOnce.value()->words().begin()));
        EXPECT_EQ(bitmap->getPixel32(LargePicture::EDGE - 1, LargePicture::EDGE - 1), picture.pixels.back());
    }
}

// A picture whose pixels are written later is refused at once, as one decoded at once is, whether its stream is
// damaged in the middle, cut short or only its checksum is wrong.
TEST(ImageProcessorTest, ALargePictureDamagedAfterItsHeaderIsRefusedAtOnce) {
    const LargePicture& picture = MakeLargePicture();
    Bytes damaged = picture.file;
    for (size_t at = damaged.size() / 2; at < damaged.size() / 2 + 64; ++at) {
        // XOR with a non-zero value changes every byte it touches, so the damage cannot happen to
        // leave the stream as it was.
        damaged[at] ^= 0x5A;
    }
    Bytes cut(picture.file.begin(), picture.file.begin() + static_cast<std::ptrdiff_t>(picture.file.size() / 2));
    Bytes wrongChecksum = picture.file;
    // The last byte belongs to the checksum, so the pixels themselves inflate correctly and the
    // fault shows only once the whole stream has been read.
    wrongChecksum.back() ^= 1;
    for (const Bytes* file : {&damaged, &cut, &wrongChecksum}) {
        EXPECT_FALSE(ImageProcessor::Decode(*file, "imageC"));
        EXPECT_FALSE(ImageProcessor::DecodeFilledLater(*file, "imageC"));
    }
    EXPECT_EQ(PictureFills::pending(), 0u) << "no refused picture is left to write";
}

TEST(ImageProcessorTest, TheFramesWriteALargePictureABandAtATime) {
    const LargePicture& picture = MakeLargePicture();
    Result<Ref<Bitmap>> later = ImageProcessor::DecodeFilledLater(picture.file, "imageC");
    ASSERT_TRUE(later) << later.error();
    const Ref<Bitmap>& bitmap = later.value();
    ASSERT_EQ(PictureFills::pending(), 1u);
    constexpr int32_t MOST_FRAMES = 1000;
    int32_t frames = 0;
    // The cap makes a fill that never completes fail the checks below instead of hanging the run.
    while (PictureFills::pending() > 0 && frames < MOST_FRAMES) {
        PictureFills::OnFrame(0);
        ++frames;
    }
    // Checked before getPixel32, which would finish an incomplete picture and hide that the frames
    // had not.
    EXPECT_FALSE(bitmap->filling());
    EXPECT_EQ(PictureFills::pending(), 0u);
    EXPECT_EQ(bitmap->getPixel32(LargePicture::EDGE - 1, LargePicture::EDGE - 1), picture.pixels.back());
}

}  // namespace
}  // namespace tl
