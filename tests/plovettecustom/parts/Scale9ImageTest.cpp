#include <gtest/gtest.h>

#include <memory>

#include "PartsTestSupport.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Display2DFixture.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl::test {
namespace {

Rectangle QuadRect(Scale9Image& image, int32_t quad) {
    const Point topLeft = image.vertexData()->getPosition(quad * 4);
    const Point bottomRight = image.vertexData()->getPosition(quad * 4 + 3);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Ref<Texture> NamedTexture(const char* name, double width = 100, double height = 60) {
    Ref<Texture> texture = New<SizedTexture>(width, height);
    texture->name = name;
    return texture;
}

class Scale9ImageTest : public testing::Test {
protected:
    Ref<Scale9Image> makeImage(const Ref<Texture>& texture) {
        Ref<Scale9Image> image = New<Scale9Image>(nullptr, grid);
        image->setTexture(texture);
        return image;
    }

    std::shared_ptr<Rectangle> grid = std::make_shared<Rectangle>(Rectangle{20, 20, 60, 20});
};

TEST_F(Scale9ImageTest, CornersKeepTheirSizeWhileEdgesStretch) {
    Ref<Scale9Image> image = makeImage(NamedTexture("panel-stretch"));
    image->setWidth(300);
    image->setHeight(100);
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TL), (Rectangle{0, 0, 20, 20}));
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TC), (Rectangle{20, 0, 260, 20}));
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TR), (Rectangle{280, 0, 20, 20}));
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_CC), (Rectangle{20, 20, 260, 60}));
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_BR), (Rectangle{280, 80, 20, 20}));
    EXPECT_EQ(image->width(), 300);
    // The regions cover the texture: the centre samples the grid.
    EXPECT_DOUBLE_EQ(image->vertexData()->getTexCoords(Scale9Image::INDEX_CC * 4).x, 0.2);
    EXPECT_DOUBLE_EQ(image->vertexData()->getTexCoords(Scale9Image::INDEX_CC * 4 + 3).y, 40.0 / 60);
}

TEST_F(Scale9ImageTest, ANarrowImageScalesItsBordersOrKeepsThem) {
    struct Case {
        bool scaleIfSmaller;
        Rectangle left;
        Rectangle right;
    };
    for (const Case& test :
         {Case{true, {0, 0, 15, 20}, {15, 0, 15, 20}}, Case{false, {0, 0, 20, 20}, {20, 0, 20, 20}}}) {
        Ref<Scale9Image> image = makeImage(NamedTexture("panel-narrow"));
        image->setScaleIfSmaller(test.scaleIfSmaller);
        image->setHeight(100);
        image->setWidth(30);
        EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TL), test.left);
        EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TR), test.right);
        // The centre column collapses into points on the grid line.
        EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TC), (Rectangle{20, 0, 0, 0}));
        EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_CC), (Rectangle{20, 20, 0, 0}));
    }
}

TEST_F(Scale9ImageTest, PlacesOnlyOnceTheSizeIsKnownAndOnlyOnChanges) {
    Ref<Scale9Image> image = New<Scale9Image>(nullptr, grid);
    image->setWidth(300);
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_BR), (Rectangle{}));
    image->setTexture(NamedTexture("panel-late"));
    // The height defaulted to the texture's, and the texture placed the quads at once.
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_BR), (Rectangle{280, 40, 20, 20}));
    image->setScaleX(2);
    image->setWidth(300);
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_BR), (Rectangle{280, 40, 20, 20}));
}

TEST_F(Scale9ImageTest, ALateTextureOfAnotherSizeReplacesTheBorders) {
    Ref<Scale9Image> image = makeImage(NamedTexture("panel-small", 100, 60));
    image->setWidth(300);
    image->setHeight(100);
    image->setTexture(NamedTexture("panel-large", 140, 60));
    // The right border of the new texture is 60 wide.
    EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_TR), (Rectangle{240, 0, 60, 20}));
}

// A layout docks a panel by its measured size while its picture may still be loading: the small placeholder it
// shows until then must not push the quads past the size that the layout gave.
TEST_F(Scale9ImageTest, APlaceholderSmallerThanTheGridStaysWithinTheSize) {
    struct Case {
        double textureWidth;
        double textureHeight;
    };
    for (const Case& test : {Case{8, 8}, Case{30, 100}, Case{100, 30}}) {
        Ref<Scale9Image> image = makeImage(NamedTexture("panel-placeholder", test.textureWidth, test.textureHeight));
        image->setWidth(300);
        image->setHeight(100);
        const Rectangle bounds = image->getBounds(image.get());
        EXPECT_EQ(bounds, (Rectangle{0, 0, 300, 100})) << test.textureWidth << " x " << test.textureHeight;
        // The picture that arrives later lays its borders out as usual.
        image->setTexture(NamedTexture("panel-arrived"));
        EXPECT_EQ(QuadRect(*image, Scale9Image::INDEX_BR), (Rectangle{280, 80, 20, 20}));
        EXPECT_EQ(image->getBounds(image.get()), (Rectangle{0, 0, 300, 100}));
    }
}

TEST_F(Scale9ImageTest, TheCutCacheIsKeyedByTextureAndGrid) {
    Ref<Scale9Image> first = makeImage(NamedTexture("panel-shared"));
    auto otherGrid = std::make_shared<Rectangle>(Rectangle{10, 10, 80, 40});
    Ref<Scale9Image> second = New<Scale9Image>(nullptr, otherGrid);
    second->setTexture(first->texture());
    EXPECT_NE(first->cachedTexture(), second->cachedTexture());
    EXPECT_EQ(second->cachedTexture()->tl->width(), 10);

    Ref<Scale9Image> same = makeImage(first->texture());
    EXPECT_EQ(same->cachedTexture(), first->cachedTexture());
    // A new texture under the same name is cut again rather than showing the old one's regions.
    Ref<Texture> reloaded = NamedTexture("panel-shared", 200, 60);
    Ref<Scale9Image> later = makeImage(reloaded);
    EXPECT_EQ(later->cachedTexture()->texture.get(), reloaded.get());
    EXPECT_EQ(later->cachedTexture()->tr->width(), 120);
}

TEST_F(Scale9ImageTest, TintsSpreadOverTheGridAndRightQuadsHide) {
    Ref<Scale9Image> image = makeImage(NamedTexture("panel-tint"));
    image->setWidth(100);
    image->setHeight(100);
    image->setVertexColorValues({0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF});
    for (const int32_t quad : {Scale9Image::INDEX_CL, Scale9Image::INDEX_CC, Scale9Image::INDEX_CR}) {
        EXPECT_EQ(image->getVertexColor(quad, 0), 0xCC0033U) << quad;
        EXPECT_EQ(image->getVertexColor(quad, 2), 0x3300CCU) << quad;
    }
    image->setWidth(30);
    image->setVertexColorValues({0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF});
    EXPECT_EQ(image->getVertexColor(Scale9Image::INDEX_CL, 0), 0xCC0033U);

    image->setRightQuadsVisible(false);
    EXPECT_EQ(image->getVertexAlpha(Scale9Image::INDEX_CR, 3), 0);
    EXPECT_EQ(image->getVertexAlpha(Scale9Image::INDEX_CC, 3), 1);
    image->setAlpha(0.5);
    EXPECT_EQ(image->getVertexAlpha(Scale9Image::INDEX_CR, 3), 0.5);
    EXPECT_EQ(image->alpha(), 1);
}

// A layout's button tints its nine-slice layers as it is made, before their pictures arrive and before the layout
// sizes them: the gradient spreads over the grid as it finally stands, as one given last would.
TEST_F(Scale9ImageTest, ACornerTintGivenBeforeThePictureAndTheSizeSpreadsOverTheirGrid) {
    const uint32_t gradient[4] = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF};
    Ref<Scale9Image> early = New<Scale9Image>(nullptr, grid);
    early->setVertexColorValues(gradient);
    early->setTexture(NamedTexture("panel-early-tint"));
    early->setWidth(100);
    early->setHeight(100);
    Ref<Scale9Image> late = makeImage(NamedTexture("panel-late-tint"));
    late->setWidth(100);
    late->setHeight(100);
    late->setVertexColorValues(gradient);
    for (int32_t quad = 0; quad < Scale9Image::NUM_REGIONS; ++quad) {
        for (int32_t vertex = 0; vertex < 4; ++vertex) {
            EXPECT_EQ(early->getVertexColor(quad, vertex), late->getVertexColor(quad, vertex))
                << "quad " << quad << ", vertex " << vertex;
        }
    }
    EXPECT_EQ(early->getVertexColor(Scale9Image::INDEX_CL, 0), 0xCC0033U);

    // One colour given later covers the image at every later placement too.
    early->setColor(0x00FF00);
    early->setHeight(50);
    EXPECT_EQ(early->getVertexColor(Scale9Image::INDEX_BL, 3), 0x00FF00U);
}

class Scale9ImagePixelTest : public Display2DFixture {};

TEST_F(Scale9ImagePixelTest, DrawsCornersUnstretchedAndSurvivesALoss) {
    // A 12 x 12 picture: red 4-pixel corners, green edges, a blue centre.
    Ref<Bitmap> picture = New<Bitmap>(12, 12, true, 0xFF00FF00);
    picture->fillRect({4, 4, 4, 4}, 0xFF0000FF);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{8, 0}, std::pair{0, 8}, std::pair{8, 8}}) {
        picture->fillRect({x, y, 4, 4}, 0xFFFF0000);
    }
    Ref<Texture> texture = Texture::fromBitmapData(picture);
    texture->name = "nine-slice-pixels";
    Ref<Scale9Image> image = New<Scale9Image>(texture, std::make_shared<Rectangle>(Rectangle{4, 4, 4, 4}));
    image->setTexture(texture);
    image->setWidth(100);
    image->setHeight(60);
    image->setX(10);
    image->setY(10);
    root->addChild(image);
    frame();
    save("display2d-nine-slice");
    const auto check = [this] {
        EXPECT_EQ(pixel(11, 11), 0xFF0000FFU);   // top-left corner
        EXPECT_EQ(pixel(108, 68), 0xFF0000FFU);  // bottom-right corner, unstretched
        EXPECT_EQ(pixel(60, 11), 0x00FF00FFU);   // top edge, stretched
        EXPECT_EQ(pixel(11, 40), 0x00FF00FFU);   // left edge
        EXPECT_EQ(pixel(60, 40), 0x0000FFFFU);   // centre
        EXPECT_EQ(pixel(112, 40), 0x000000FFU);  // outside
    };
    check();
    context->forceLoss();
    frame();
    ASSERT_TRUE(context->restore());
    frame();
    check();
}

}  // namespace
}  // namespace tl::test
