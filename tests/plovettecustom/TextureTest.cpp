/*
 * Checks how textures are made, filled, drawn and refused, from the bytes of an ATF file to pixels
 * read back from the screen. The plain tests build small files in memory, parse the header with
 * AtfData, decode the levels with DecodeAtfLevels and compare single RGBA values. The fixture
 * tests get a texture from a factory, upload to or clear its root, add an Image, call frame() and
 * only then read pixel(). ALIVE_TEXTURES_COUNT is shared by the whole process, so tests compare it
 * with a count taken just before, not with a fixed number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Display2DFixture.h"
#include "base/DecodeError.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/AtfData.h"
#include "plovettecustom/textures/AtfPixels.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/ITextureListener.h"
#include "plovettecustom/textures/SubTexture.h"
#include "support/AtfFixture.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

// Puts the three signature bytes in front, so entry n of the list is byte n + 3 of the file: entry
// 3 is the format byte at 6, entry 9 the first field of the newer layout at 12.
Bytes AtfHeader(const std::vector<uint8_t>& bytes) {
    Bytes data;
    data.reserve(3 + bytes.size());
    for (uint8_t signature : {'A', 'T', 'F'}) {
        data.push_back(signature);
    }
    for (uint8_t byte : bytes) {
        data.push_back(byte);
    }
    return data;
}

TEST(AtfDataTest, ReadsBothHeaderLayouts) {
    // The sizes are stored as powers of two: 5 gives 1 << 5 = 32 and 4 gives 16. The format byte
    // 0x82 still reads as format 2, so its top bit must not take part in the lookup.
    const AtfData older(AtfHeader({0, 0, 0, 0x82, 5, 4, 3}));
    EXPECT_EQ(older.format(), "compressed");
    EXPECT_EQ(older.width(), 32);
    EXPECT_EQ(older.height(), 16);
    EXPECT_EQ(older.numTextures(), 3);
    // Newer layout: byte 6 is 255, the fields start at 12 and byte 5 may override the level count.
    auto newer = [](uint8_t levels) {
        return AtfHeader({0, 0, levels, 255, 0, 0, 0, 0, 0, 5, 3, 2, 4});
    };
    EXPECT_EQ(AtfData(newer(0)).numTextures(), 4);
    // The low bit of byte 5 forces a single level, whatever the other bits say; with it clear, the
    // upper seven bits are the count, so 0x0A gives 5. Zero leaves the count field, here 4, in
    // force.
    EXPECT_EQ(AtfData(newer(0x07)).numTextures(), 1);
    EXPECT_EQ(AtfData(newer(0x0A)).numTextures(), 5);
    EXPECT_EQ(AtfData(newer(0)).format(), "compressedAlpha");
}

TEST(AtfDataTest, RefusesBrokenHeaders) {
    const std::vector<Bytes> broken = {
        {'A', 'T'},
        {'P', 'N', 'G', 0, 0, 0, 0, 5, 5, 1},
        AtfHeader({0, 0, 0}),                                    // cut before the format byte
        AtfHeader({0, 0, 0, 0, 5}),                              // cut inside the fields
        AtfHeader({0, 0, 0, 9, 5, 5, 1}),                        // unknown format
        AtfHeader({0, 0, 0, 0, 13, 5, 1}),                       // wider than any texture
        AtfHeader({0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 200, 1, 1}),  // a shift beyond 32 bits
        AtfHeader({0, 0, 0, 255, 0, 0}),                         // newer layout cut short
    };
    for (const Bytes& data : broken) {
        // The braces matter: with parentheses this statement would declare a variable called data
        // instead of parsing the bytes. The size in the message tells which entry failed.
        EXPECT_THROW(AtfData{data}, DecodeError) << data.size();
    }
    // Asking whether data is ATF answers false for input shorter than the signature, where
    // constructing from the same bytes throws.
    EXPECT_FALSE(AtfData::isAtfData({'A', 'T'}));
}

// Red fills the top five bits and blue the low five, so red is the larger number. That order of
// the two ends is what selects a block's mode below.
constexpr uint16_t RED_565 = 0xF800;
constexpr uint16_t BLUE_565 = 0x001F;

/// The RGBA of a decoded level's pixel, as 0xRRGGBBAA.
uint32_t LevelPixel(const AtfLevel& level, int32_t x, int32_t y) {
    const uint8_t* pixel = level.rgba.data() + (static_cast<size_t>(y) * level.width + x) * 4;
    // The first byte is widened before its shift because a uint8_t promotes to a signed int, where
    // 0xFF << 24 does not fit.
    return (static_cast<uint32_t>(pixel[0]) << 24) | (pixel[1] << 16) | (pixel[2] << 8) | pixel[3];
}

// A DecodeError may come from parsing the header or from decoding the levels; callers that expect
// one accept either.
std::vector<AtfLevel> Decode(const Bytes& data) {
    const AtfData header(data);
    return DecodeAtfLevels(header);
}

TEST(AtfPixelsTest, ColourBlocksDecodeInBothTheirModes) {
    // Four colours when the first end is above the second; three and opaque black otherwise.
    const Bytes fourColours = ColorBlock(RED_565, BLUE_565, 0 | (1 << 2) | (2 << 4) | (3 << 6));
    // With blue first, the smaller end leads, so index 2 is the halfway colour (0x7F007F) and
    // index 3 is black. In the block above, index 2 is two thirds red and one third blue:
    // 0xAA0055.
    const Bytes threeColours = ColorBlock(BLUE_565, RED_565, 2 | (3 << 2));
    Bytes blocks = fourColours;
    blocks.insert(blocks.end(), threeColours.begin(), threeColours.end());
    // Sizes 3 and 2 mean 8 x 4 pixels, two blocks side by side, so x = 4 is the first pixel of the
    // second block.
    const std::vector<AtfLevel> levels = Decode(AtfFile(2, 3, 2, {{blocks, {}, {}}}));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].width, 8);
    EXPECT_EQ(levels[0].height, 4);
    EXPECT_EQ(LevelPixel(levels[0], 0, 0), 0xFF0000FFu);
    EXPECT_EQ(LevelPixel(levels[0], 1, 0), 0x0000FFFFu);
    EXPECT_EQ(LevelPixel(levels[0], 2, 0), 0xAA0055FFu);
    EXPECT_EQ(LevelPixel(levels[0], 3, 0), 0x5500AAFFu);
    EXPECT_EQ(LevelPixel(levels[0], 3, 3), 0xFF0000FFu) << "index 0 everywhere else";
    EXPECT_EQ(LevelPixel(levels[0], 4, 0), 0x7F007FFFu);
    EXPECT_EQ(LevelPixel(levels[0], 5, 0), 0x000000FFu) << "colour without alpha stays opaque";
}

TEST(AtfPixelsTest, AlphaBlocksRampTheirAlphaAndEveryLevelIsRead) {
    // Eight alphas between the ends when the first is larger, six and the two extremes otherwise; three levels of a
    // 4 x 4 texture in the older layout, each level with its desktop lump and the two lumps of other families.
    const Bytes white = ColorBlock(0xFFFF, 0xFFFF, 0);
    const Bytes eight = AlphaBlock(255, 0, 0 | (1 << 3) | (2 << 6), white);
    // Index 2 is one fifth of the way from 0 to 255, which is 51 or 0x33; indices 6 and 7 are the
    // fixed extremes 0 and 255. This block serves the 2 x 2 level, so index 7, at x = 2, falls
    // outside it and is not shown.
    const Bytes six = AlphaBlock(0, 255, 2 | (6 << 3) | (7 << 6), white);
    const std::vector<AtfLevel> levels =
        Decode(AtfFile(5, 2, 2, {{eight, {1, 2, 3}, {}}, {six, {}, {4}}, {eight, {}, {}}}, false));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(LevelPixel(levels[0], 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(LevelPixel(levels[0], 1, 0), 0xFFFFFF00u);
    // 255 * 6 / 7 is 218.57, and the expected 0xDA is 218: the ramp cuts the fraction off instead
    // of rounding.
    EXPECT_EQ(LevelPixel(levels[0], 2, 0), 0xFFFFFFDAu);  // 6 / 7 of 255
    EXPECT_EQ(levels[1].width, 2);
    EXPECT_EQ(LevelPixel(levels[1], 0, 0), 0xFFFFFF33u);  // 1 / 5 of 255
    EXPECT_EQ(LevelPixel(levels[1], 1, 0), 0xFFFFFF00u);
    EXPECT_EQ(LevelPixel(levels[1], 0, 1), 0xFFFFFF00u) << "the block's pixel 4 (the first end, 0) starts row 1";
    EXPECT_EQ(levels[2].width, 1);
    EXPECT_EQ(LevelPixel(levels[2], 0, 0), 0xFFFFFFFFu);
}

TEST(AtfPixelsTest, PlainLevelsAndTheLaterFormatsWithAFourthFamily) {
    const std::vector<AtfLevel> plain =
        Decode(AtfFile(1, 1, 0, {{{10, 20, 30, 40, 50, 60, 70, 80}}, {{90, 100, 110, 120}}}, false));
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(LevelPixel(plain[0], 1, 0), 0x323C4650u);
    EXPECT_EQ(LevelPixel(plain[1], 0, 0), 0x5A646E78u);
    // Code 0 has three bytes a pixel, so the alpha of 255 is filled in by the decoder.
    const std::vector<AtfLevel> rgb = Decode(AtfFile(0, 0, 0, {{{1, 2, 3}}}));
    EXPECT_EQ(LevelPixel(rgb[0], 0, 0), 0x010203FFu);

    // Code 12 carries four lumps a level: the second level is found behind all four.
    const Bytes red = ColorBlock(RED_565, 0, 0);
    const Bytes blue = ColorBlock(BLUE_565, 0, 0);
    // The one-byte fillers make a miscount visible: skipping only three lumps would take a {9} for
    // the second level's block, which needs eight bytes.
    const std::vector<AtfLevel> later = Decode(AtfFile(12, 2, 2, {{red, {9}, {9}, {9}}, {blue, {}, {}, {}}}));
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(LevelPixel(later[0], 3, 3), 0xFF0000FFu);
    EXPECT_EQ(LevelPixel(later[1], 1, 1), 0x0000FFFFu);
    // An empty desktop lump is accepted and gives zeroed pixels, unlike a lump that holds some
    // bytes but too few, which is refused.
    const std::vector<AtfLevel> empty = Decode(AtfFile(2, 2, 2, {{{}, {}, {}}}));
    EXPECT_EQ(LevelPixel(empty[0], 0, 0), 0u) << "a level without a desktop lump stays transparent";
}

TEST(AtfPixelsTest, BrokenBodiesAreRefused) {
    const Bytes block = ColorBlock(RED_565, 0, 0);
    for (const Bytes& data : {
             AtfFile(2, 2, 2, {{block, {}}}),      // a family's lump missing
             AtfFile(2, 3, 3, {{block, {}, {}}}),  // four blocks needed, one given
             AtfFile(1, 1, 1, {{{1, 2, 3, 4}}}),   // four pixels needed, one given
             [] {
                 Bytes cut = AtfFile(0, 0, 0, {{{1, 2, 3}}});
                 cut.pop_back();
                 return cut;
             }(),  // a lump longer than what is left
         }) {
        EXPECT_THROW(Decode(data), DecodeError) << data.size();
    }
}

TEST(AtfPixelsTest, ALevelCountBeyondTheSizesMipChainIsRefused) {
    // A 2 x 1 texture has two levels; a third, even one whose lump is there, would be a level below one pixel.
    const AtfLumps pixel = {{1, 2, 3}};
    // The levels are 2 x 1 with six bytes of RGB and 1 x 1 with three, so a count of two is the
    // longest chain this size allows.
    EXPECT_EQ(Decode(AtfFile(0, 1, 0, {{{1, 2, 3, 4, 5, 6}}, pixel})).size(), 2u);
    EXPECT_THROW(Decode(AtfFile(0, 1, 0, {{{1, 2, 3, 4, 5, 6}}, pixel, pixel})), DecodeError);
    // Counts up to 255 can be written; a 4096 x 4096 texture has 13 levels.
    EXPECT_THROW(Decode(AtfHeader({0, 0, 0, 2, 12, 12, 14})), DecodeError);
    // A 4 x 4 texture halves to 2 x 2 and 1 x 1, three levels in all, against the 40 claimed here.
    EXPECT_THROW(Decode(AtfHeader({0, 0, 0, 2, 2, 2, 40})), DecodeError);
    EXPECT_THROW(Decode(AtfHeader({0, 0, 0xFE, 255, 0, 0, 0, 0, 0, 2, 3, 3, 1})), DecodeError) << "127 in byte 5";
}

/// Remembers the texture it was told about.
class ReadyListener final : public ITextureListener {
public:
    void onTextureReady(const Ref<ConcreteTexture>& texture) override { ready = texture; }
    // This reference and the texture's own hold on its listener form a ring, so a test using the
    // listener has to dispose of the texture to break it.
    Ref<ConcreteTexture> ready;
};

// Names the suite and brings in the fixture's context, which the factories need; the last test
// shows them throwing without one.
class TextureTest : public Display2DFixture {};

TEST_F(TextureTest, EmptyTexturesPickTheirKindAndSize) {
    Ref<Texture> rectangle = Texture::empty(100, 50, true, false, false, 1);
    ASSERT_TRUE(As<ConcreteTexture>(rectangle));
    EXPECT_EQ(rectangle->nativeWidth(), 100);
    // Mipmaps need power-of-two sides, so 100 x 50 lives in a 128 x 64 root, and the caller gets a
    // region of the requested size that owns that root.
    Ref<Texture> mipmapped = Texture::empty(100, 50, true, true, false, 1);
    Ref<SubTexture> region = As<SubTexture>(mipmapped);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->ownsParent());
    EXPECT_EQ(region->rootTexture()->nativeWidth(), 128);
    EXPECT_EQ(region->rootTexture()->nativeHeight(), 64);
    EXPECT_DOUBLE_EQ(region->width(), 100);
    // Wrapping happens at the edge of the whole texture, so a repeating one is not cut down to a
    // region and reports the full 128.
    Ref<Texture> repeating = Texture::empty(100, 50, true, false, false, 1, "bgra", true);
    EXPECT_DOUBLE_EQ(repeating->width(), 128);
    // Sizes are given in points and multiplied by the scale: 50.5 * 2 = 101 and 20 * 2 = 40
    // pixels.
    Ref<Texture> doubled = Texture::empty(50.5, 20, true, false, false, 2);
    EXPECT_EQ(doubled->nativeWidth(), 101);
    EXPECT_EQ(doubled->nativeHeight(), 40);
}

TEST_F(TextureTest, RegionsRoundTheCallersRectanglesAndDisposalCountsOnce) {
    Ref<Texture> texture = Texture::empty(64, 64);
    std::optional<Rectangle> region = Rectangle{0.5, 1.4, 10.5, 3.5};
    // Passed by pointer because the rounding is written back to the caller. Each number is rounded
    // by itself, halves upwards, so the width 10.5 becomes 11.
    Ref<Texture> sub = Texture::fromTexture(texture, &region);
    EXPECT_EQ(*region, (Rectangle{1, 1, 11, 4}));
    EXPECT_DOUBLE_EQ(sub->width(), 11);
    const int32_t alive = Texture::ALIVE_TEXTURES_COUNT;
    texture->dispose();
    // The second call must change nothing, otherwise the shared count would drift down by two for
    // one texture.
    texture->dispose();
    EXPECT_EQ(Texture::ALIVE_TEXTURES_COUNT, alive - 1);
}

TEST_F(TextureTest, AnUploadListenerIsToldBeforeTheUploadReturns) {
    Ref<ReadyListener> listener = New<ReadyListener>();
    Ref<Texture> texture =
        Texture::fromBitmapData(New<Bitmap>(10, 10, true, 0xFFFF0000), false, false, 1, "bgra", false, true, listener);
    ASSERT_TRUE(listener->ready);
    // The listener is handed the root texture, which need not be the object that the factory
    // returns.
    EXPECT_EQ(listener->ready.get(), texture->rootTexture());
    EXPECT_TRUE(listener->ready->isUploaded());
    texture->dispose();  // the texture keeps its listener until then
}

TEST_F(TextureTest, ABitmapOfAnotherSizeFillsTheTopLeftAndLeavesTheRestTransparent) {
    Ref<Texture> texture = Texture::empty(128, 64, true, true, false, 1);
    ConcreteTexture* root = texture->rootTexture();
    root->uploadBitmapData(New<Bitmap>(100, 50, true, 0xFF00FF00));
    // The image shows the root and not the 100 x 50 region, since the point (110, 55) lies in the
    // border that the region leaves out.
    Ref<Image> image = New<Image>(root->rootTexture() == root ? Ref<Texture>(root) : texture);
    // Without blending the texel's own alpha lands in the frame; blended, a clear texel would show
    // the background instead.
    layer->root()->setBlendMode("none");
    As<Sprite>(layer->root())->addChild(image);
    frame();
    EXPECT_EQ(pixel(50, 25), 0x00FF00FFU);
    EXPECT_EQ(pixel(110, 55), 0x00000000U);
}

// A video's frames go into a power-of-two texture larger than they are, one upload a frame: after the first, each
// goes into the corner without a padded copy, and the border stays clear; a picture of another size pads again.
TEST_F(TextureTest, AgainAPictureOfTheSameSmallerSizeGoesIntoTheCornerWithoutAllocating) {
    Ref<Texture> texture = Texture::empty(128, 64, true, true, false, 1);
    ConcreteTexture* root = texture->rootTexture();
    const Ref<Bitmap> green = New<Bitmap>(100, 50, true, 0xFF00FF00);
    const Ref<Bitmap> blue = New<Bitmap>(100, 50, true, 0xFF0000FF);
    root->uploadBitmapData(green);
    // Counting starts after both bitmaps exist and the first upload is done, so only the repeated
    // upload is measured.
    const int64_t before = CountedAllocations();
    root->uploadBitmapData(blue);
    EXPECT_EQ(CountedAllocations() - before, 0) << "a frame's upload allocates";
    Ref<Image> image = New<Image>(Ref<Texture>(root));
    layer->root()->setBlendMode("none");
    As<Sprite>(layer->root())->addChild(image);
    frame();
    EXPECT_EQ(pixel(50, 25), 0x0000FFFFU);
    EXPECT_EQ(pixel(110, 55), 0x00000000U);

    root->uploadBitmapData(New<Bitmap>(40, 20, true, 0xFFFF0000));
    frame();
    EXPECT_EQ(pixel(20, 10), 0xFF0000FFU);
    // (60, 30) lay inside the 100 x 50 picture but is outside the 40 x 20 one, so old blue would
    // show here if the border were not cleared.
    EXPECT_EQ(pixel(60, 30), 0x00000000U) << "the larger picture before is gone";
}

TEST_F(TextureTest, ClearingPremultipliesTheColourOnlyForAPremultipliedTexture) {
    struct Case {
        bool premultipliedAlpha;
        uint32_t texel;  // 0xRRGGBB as stored
    };
    // At alpha 0.5 the premultiplied texel is 0xFF, 0x80 and 0x40 halved, with 127.5 cut to 0x7F;
    // the straight texture keeps the colour as given.
    for (const Case& each : {Case{true, 0x7F4020}, Case{false, 0xFF8040}}) {
        Ref<Texture> texture = Texture::empty(8, 8, each.premultipliedAlpha, false, false, 1);
        ConcreteTexture* root = texture->rootTexture();
        root->createBase();
        // Creating the base only reserves storage; clear() is what counts as giving the texture
        // content.
        EXPECT_FALSE(root->isUploaded());
        root->clear(0xFF8040, 0.5);
        EXPECT_TRUE(root->isUploaded());
        Ref<Image> image = New<Image>(texture);
        layer->root()->setBlendMode("none");
        As<Sprite>(layer->root())->addChild(image);
        frame();
        const uint32_t drawn = pixel(3, 3);
        EXPECT_EQ(drawn >> 8, each.texel) << each.premultipliedAlpha;
        // Half of 255 is 127.5, so both 127 and 128 are accepted.
        EXPECT_NEAR(static_cast<double>(drawn & 0xFF), 127.5, 0.5);
        // The image goes before its texture is disposed, and the next round starts with an empty
        // stage.
        image->removeFromParent(true);
        texture->dispose();
    }
    // A scale of 0 passed to the constructor acts as 1, so the width in points equals the 16
    // pixels.
    Ref<ConcreteTexture> unscaled =
        New<ConcreteTexture>(context->createTexture(16, 8), "bgra", 16, 8, false, false, false, 0);
    EXPECT_DOUBLE_EQ(unscaled->width(), 16);
    unscaled->dispose();
}

TEST_F(TextureTest, ABitmapTextureOfScaleZeroTakesTheContentScale) {
    // Here zero asks for the current content scale, which is 1 in this fixture: 20 pixels measure
    // 20 points.
    Ref<Texture> texture = Texture::fromBitmapData(New<Bitmap>(20, 10, true, 0), false, false, 0);
    EXPECT_DOUBLE_EQ(texture->width(), 20);
    EXPECT_EQ(texture->nativeHeight(), 10);
}

TEST_F(TextureTest, ThePlaceholderIsTransparentFromTheStart) {
    ASSERT_TRUE(Texture::GLOBAL_EMPTY_TEXTURE);
    EXPECT_EQ(Texture::GLOBAL_EMPTY_TEXTURE->name, Texture::GLOBAL_EMPTY_TEXTURE_NAME);
    Ref<Image> placeholder = New<Image>(Texture::GLOBAL_EMPTY_TEXTURE);
    // Enlarged so that the small texture covers the pixel at (10, 10).
    placeholder->setScale(4);
    placeholder->setBlendMode("none");
    root->addChild(placeholder);
    // The frame is cleared to opaque white, so a transparent pixel can only have been written by
    // the placeholder.
    frame(1, 1, 1, 1);
    EXPECT_EQ(pixel(10, 10), 0x00000000U);
}

TEST_F(TextureTest, ATexturesUploadOfAtfDataIsRefusedForRectangleTextures) {
    Ref<Texture> rectangle = Texture::empty(100, 50, true, false, false, 1);
    // The error type matters: ProgramError blames the kind of texture, where DecodeError would
    // blame the data.
    EXPECT_THROW(rectangle->rootTexture()->uploadAtfData(AtfHeader({0, 0, 0, 0, 5, 5, 1})), ProgramError);
}

TEST_F(TextureTest, CompressedDataIsDecodedIntoTheTextureWithItsMipLevels) {
    // An 8 x 8 red texture with all four of its levels; drawn 1:1, it shows red.
    Bytes redBlocks;
    for (int block = 0; block < 4; ++block) {
        const Bytes red = ColorBlock(RED_565, 0, 0);
        redBlocks.insert(redBlocks.end(), red.begin(), red.end());
    }
    const Bytes red = ColorBlock(RED_565, 0, 0);
    // 8 x 8 takes four blocks; 4 x 4, 2 x 2 and 1 x 1 take one each, because a block is stored
    // whole even for a smaller level.
    const Bytes data = AtfFile(2, 3, 3, {{redBlocks, {}, {}}, {red, {}, {}}, {red, {}, {}}, {red, {}, {}}});
    Ref<Texture> texture = Texture::fromAtfData(data);
    ASSERT_TRUE(texture->rootTexture()->isUploaded());
    EXPECT_TRUE(texture->hasMipMapping);
    // The texture goes on reporting the file's format although its pixels were decoded.
    EXPECT_EQ(texture->textureFormat, "compressed");
    layer->root()->setBlendMode("none");
    As<Sprite>(layer->root())->addChild(New<Image>(texture));
    frame();
    EXPECT_EQ(pixel(3, 3), 0xFF0000FFU);
    EXPECT_EQ(pixel(7, 7), 0xFF0000FFU);

    // Broken data leaves no texture behind.
    const int32_t alive = Texture::ALIVE_TEXTURES_COUNT;
    // One block where 8 x 8 needs four: the header is fine and the failure comes from the body.
    EXPECT_THROW(Texture::fromAtfData(AtfFile(2, 3, 3, {{red, {}, {}}})), DecodeError);
    EXPECT_EQ(Texture::ALIVE_TEXTURES_COUNT, alive);
}

TEST(TextureWithoutLayerTest, FactoriesNeedAContext) {
    EXPECT_THROW(Texture::empty(8, 8), MissingContextError);
    // The data is a header with no levels behind it, so expecting MissingContextError also fixes
    // that the context is checked before the body is decoded.
    EXPECT_THROW(Texture::fromAtfData(AtfHeader({0, 0, 0, 0, 3, 3, 1})), MissingContextError);
}

}  // namespace
}  // namespace tl::test
