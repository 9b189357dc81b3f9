#include <gtest/gtest.h>

#include <vector>

#include "Display2DFixture.h"
#include "base/DecodeError.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/AtfData.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/ITextureListener.h"
#include "plovettecustom/textures/SubTexture.h"

namespace tl::test {
namespace {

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
        EXPECT_THROW(AtfData{data}, DecodeError) << data.size();
    }
    EXPECT_FALSE(AtfData::isAtfData({'A', 'T'}));
}

/// Remembers the texture it was told about.
class ReadyListener final : public ITextureListener {
public:
    void onTextureReady(const Ref<ConcreteTexture>& texture) override { ready = texture; }
    Ref<ConcreteTexture> ready;
};

class TextureTest : public Display2DFixture {};

TEST_F(TextureTest, EmptyTexturesPickTheirKindAndSize) {
    Ref<Texture> rectangle = Texture::empty(100, 50, true, false, false, 1);
    ASSERT_TRUE(As<ConcreteTexture>(rectangle));
    EXPECT_EQ(rectangle->nativeWidth(), 100);
    Ref<Texture> mipmapped = Texture::empty(100, 50, true, true, false, 1);
    Ref<SubTexture> region = As<SubTexture>(mipmapped);
    ASSERT_TRUE(region);
    EXPECT_TRUE(region->ownsParent());
    EXPECT_EQ(region->rootTexture()->nativeWidth(), 128);
    EXPECT_EQ(region->rootTexture()->nativeHeight(), 64);
    EXPECT_DOUBLE_EQ(region->width(), 100);
    Ref<Texture> repeating = Texture::empty(100, 50, true, false, false, 1, "bgra", true);
    EXPECT_DOUBLE_EQ(repeating->width(), 128);
    Ref<Texture> doubled = Texture::empty(50.5, 20, true, false, false, 2);
    EXPECT_EQ(doubled->nativeWidth(), 101);
    EXPECT_EQ(doubled->nativeHeight(), 40);
}

TEST_F(TextureTest, RegionsRoundTheCallersRectanglesAndDisposalCountsOnce) {
    Ref<Texture> texture = Texture::empty(64, 64);
    std::optional<Rectangle> region = Rectangle{0.5, 1.4, 10.5, 3.5};
    Ref<Texture> sub = Texture::fromTexture(texture, &region);
    EXPECT_EQ(*region, (Rectangle{1, 1, 11, 4}));
    EXPECT_DOUBLE_EQ(sub->width(), 11);
    const int32_t alive = Texture::ALIVE_TEXTURES_COUNT;
    texture->dispose();
    texture->dispose();
    EXPECT_EQ(Texture::ALIVE_TEXTURES_COUNT, alive - 1);
}

TEST_F(TextureTest, AnUploadListenerIsToldBeforeTheUploadReturns) {
    Ref<ReadyListener> listener = New<ReadyListener>();
    Ref<Texture> texture =
        Texture::fromBitmapData(New<Bitmap>(10, 10, true, 0xFFFF0000), false, false, 1, "bgra", false, true, listener);
    ASSERT_TRUE(listener->ready);
    EXPECT_EQ(listener->ready.get(), texture->rootTexture());
    EXPECT_TRUE(listener->ready->isUploaded());
    texture->dispose();  // the texture keeps its listener until then
}

TEST_F(TextureTest, ABitmapOfAnotherSizeFillsTheTopLeftAndLeavesTheRestTransparent) {
    Ref<Texture> texture = Texture::empty(128, 64, true, true, false, 1);
    ConcreteTexture* root = texture->rootTexture();
    root->uploadBitmapData(New<Bitmap>(100, 50, true, 0xFF00FF00));
    Ref<Image> image = New<Image>(root->rootTexture() == root ? Ref<Texture>(root) : texture);
    layer->root()->setBlendMode("none");
    As<Sprite>(layer->root())->addChild(image);
    frame();
    EXPECT_EQ(pixel(50, 25), 0x00FF00FFU);
    EXPECT_EQ(pixel(110, 55), 0x00000000U);
}

TEST_F(TextureTest, ABitmapTextureOfScaleZeroTakesTheContentScale) {
    Ref<Texture> texture = Texture::fromBitmapData(New<Bitmap>(20, 10, true, 0), false, false, 0);
    EXPECT_DOUBLE_EQ(texture->width(), 20);
    EXPECT_EQ(texture->nativeHeight(), 10);
}

TEST_F(TextureTest, ThePlaceholderIsTransparentFromTheStart) {
    ASSERT_TRUE(Texture::GLOBAL_EMPTY_TEXTURE);
    EXPECT_EQ(Texture::GLOBAL_EMPTY_TEXTURE->name, Texture::GLOBAL_EMPTY_TEXTURE_NAME);
    Ref<Image> placeholder = New<Image>(Texture::GLOBAL_EMPTY_TEXTURE);
    placeholder->setScale(4);
    placeholder->setBlendMode("none");
    root->addChild(placeholder);
    frame(1, 1, 1, 1);
    EXPECT_EQ(pixel(10, 10), 0x00000000U);
}

TEST_F(TextureTest, ATexturesUploadOfAtfDataIsRefusedForRectangleTextures) {
    Ref<Texture> rectangle = Texture::empty(100, 50, true, false, false, 1);
    EXPECT_THROW(rectangle->rootTexture()->uploadAtfData(AtfHeader({0, 0, 0, 0, 5, 5, 1})), ProgramError);
}

TEST(TextureWithoutLayerTest, FactoriesNeedAContext) {
    EXPECT_THROW(Texture::empty(8, 8), MissingContextError);
    EXPECT_THROW(Texture::fromAtfData(AtfHeader({0, 0, 0, 0, 3, 3, 1})), MissingContextError);
}

}  // namespace
}  // namespace tl::test
