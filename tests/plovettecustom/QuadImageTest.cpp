/*
 * Checks the tint, bounds and texture-coordinate arithmetic of Quad and Image by reading
 * properties back, with nothing drawn. Images get blank textures from Texture::empty(), as sizes
 * and coordinates matter here and pixels don't. Vertices run top left, top right, bottom left,
 * bottom right, so vertex 3 holds a quad's full width and height.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Display2DFixture.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl::test {
namespace {

TEST(QuadTest, ANewQuadIsWhiteOpaqueUntintedAndPremultiplied) {
    Ref<Quad> quad = New<Quad>(100, 50);
    EXPECT_DOUBLE_EQ(quad->vertexData()->getPosition(3).x, 100);
    EXPECT_DOUBLE_EQ(quad->vertexData()->getPosition(3).y, 50);
    EXPECT_EQ(quad->color(), 0xFFFFFFU);
    EXPECT_FALSE(quad->tinted);
    EXPECT_TRUE(quad->premultipliedAlpha());
    EXPECT_TRUE(New<Quad>(1, 1, 0xFF0000)->tinted);
}

TEST(QuadTest, ColourAndAlphaWritesTintAndNeutralOnesUntintOnlyWhenNothingIsLeft) {
    Ref<Quad> quad = New<Quad>(10, 10);
    quad->setVertexAlpha(2, 0.5);
    EXPECT_TRUE(quad->tinted);
    quad->setVertexColor(1, 0xFFFFFF);
    EXPECT_TRUE(quad->tinted);  // vertex 2 still fades
    quad->setVertexAlpha(2, 1);
    EXPECT_FALSE(quad->tinted);
    quad->setAlpha(0.5);
    EXPECT_TRUE(quad->tinted);
    quad->setAlpha(1);
    EXPECT_FALSE(quad->tinted);
    quad->setColor(0xFF00FF);
    EXPECT_TRUE(quad->tinted);
}

TEST(QuadTest, BoundsInTheParentFollowPivotAndNegativeScale) {
    Ref<Sprite> parent = New<Sprite>();
    Ref<Quad> quad = New<Quad>(100, 50);
    parent->addChild(quad);
    quad->setX(10);
    quad->setY(20);
    quad->setPivotX(50);
    quad->setPivotY(25);
    quad->setScaleX(-2);
    // Across, a corner lands at (x - 50) * -2 + 10: x = 0 goes to 110 and x = 100 to -90, so the
    // bounds start at -90 and are 200 wide. Down, (0 - 25) + 20 gives -5.
    EXPECT_EQ(quad->getBounds(parent.get()), (Rectangle{-90, -5, 200, 50}));
    quad->setRotation(std::numbers::pi / 2);
    const Rectangle rotated = quad->getBounds(parent.get());
    EXPECT_NEAR(rotated.width, 50, 1e-9);
    EXPECT_NEAR(rotated.height, 200, 1e-9);
}

TEST(QuadTest, CustomSizeReportsTheForcedSizeOnlyWhenBothAreSet) {
    Ref<Quad> quad = New<Quad>(10, 10);
    quad->setCustomSize(true);
    quad->setForceWidth(80);
    quad->setForceHeight(40);
    EXPECT_EQ(quad->getBounds(quad.get()), (Rectangle{0, 0, 80, 40}));
    // A negative forced size counts as unset: the height is still 40, yet the bounds come back
    // empty and don't fall back to 10 by 10.
    quad->setForceWidth(-1);
    EXPECT_EQ(quad->getBounds(quad.get()), (Rectangle{}));
}

TEST(QuadTest, ADisposedQuadHasNoVertices) {
    Ref<Quad> quad = New<Quad>(10, 10);
    quad->dispose();
    // A colour written after dispose() is dropped: color() then reads 1, not the red.
    quad->setColor(0xFF0000);
    EXPECT_FALSE(quad->vertexData());
    EXPECT_EQ(quad->color(), 1U);
}

class ImageTest : public Display2DFixture {};

TEST_F(ImageTest, WithoutATextureAnImageIsAOneByOneStraightQuad) {
    Ref<Image> image = New<Image>(nullptr);
    EXPECT_EQ(image->getBounds(image.get()), (Rectangle{0, 0, 1, 1}));
    EXPECT_FALSE(image->premultipliedAlpha());
    EXPECT_THROW(image->setTexture(nullptr), ArgumentError);
    EXPECT_THROW(image->setSmoothing("linear"), ArgumentError);
    EXPECT_EQ(image->smoothing(), "bilinear");
}

TEST_F(ImageTest, ANewTextureShowsAtItsOwnSizeByScaling) {
    Ref<Image> image = New<Image>(Texture::empty(100, 100));
    root->addChild(image);
    image->setTexture(Texture::empty(200, 100));
    // The vertices keep the first texture's 100 by 100 and the scale makes up the difference: 200
    // / 100 = 2 across, 100 / 100 = 1 down.
    EXPECT_DOUBLE_EQ(image->scaleX(), 2);
    EXPECT_DOUBLE_EQ(image->scaleY(), 1);
    EXPECT_DOUBLE_EQ(image->vertexData()->getPosition(3).x, 100);
}

TEST_F(ImageTest, TilingAndRegionsMapTextureCoordinates) {
    Ref<Image> image = New<Image>(Texture::empty(64, 64));
    image->tile(3, 2);
    EXPECT_DOUBLE_EQ(image->getTexCoords(0).x, 0);
    EXPECT_DOUBLE_EQ(image->getTexCoords(1).x, 3);
    EXPECT_DOUBLE_EQ(image->getTexCoords(2).y, 2);
    EXPECT_DOUBLE_EQ(image->getTexCoords(3).y, 2);

    Ref<Texture> atlas = Texture::empty(64, 64);
    Ref<Image> region = New<Image>(New<SubTexture>(atlas, Rectangle{32, 16, 16, 16}));
    EXPECT_DOUBLE_EQ(region->getTexCoords(3).x, 1);
    region->adjustTextureValuesOnly();
    const Point mapped = region->getTexCoords(3, true);
    // The region's right edge lies at (32 + 16) / 64 = 0.75 of the atlas, its bottom edge at (16 +
    // 16) / 64 = 0.5.
    EXPECT_DOUBLE_EQ(mapped.x, 0.75);
    EXPECT_DOUBLE_EQ(mapped.y, 0.5);
}

}  // namespace
}  // namespace tl::test
