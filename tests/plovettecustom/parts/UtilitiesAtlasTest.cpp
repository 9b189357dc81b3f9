/*
 * Checks the layout and texture helpers against worked numbers: fitting one rectangle into
 * another, exact alignment names, and how a texture region turns local coordinates and corners
 * into those of its root. The region tests build a chain from a plain root texture downwards,
 * since a region's clipping is a fraction of its direct parent. The atlas tests parse a small XML
 * text, build an atlas from it and then look up regions, frames and names. The tests share no
 * objects, so each can run alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "PartsTestSupport.h"
#include "plovettecustom/errors/PlovetteErrors.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/textures/TextureAtlas.h"
#include "plovettecustom/utils/Align.h"
#include "plovettecustom/utils/MathUtil.h"
#include "plovettecustom/utils/RectangleUtil.h"
#include "plovettecustom/utils/SystemUtil.h"
#include "plovettecustom/utils/VertexData.h"

namespace tl::test {
namespace {

TEST(RectangleUtilTest, FitsByScaleModeAndPixelPerfectFactors) {
    struct Case {
        // Its position plays no part in the result: the row that starts at 7, 9 still ends centred
        // at 100, 125.
        Rectangle rectangle;
        Rectangle into;
        const char* mode;
        bool pixelPerfect;
        Rectangle expected;
    };
    // The scale is the smaller side ratio for showAll and the larger for noBorder, and the result
    // is centred. 100x50 into 300x300 has ratios 3 and 6, giving 300x150 at y 75 or 600x300 at x
    // -150. Pixel-perfect factors are whole numbers or one over a whole number, rounded down for
    // showAll (0.3 becomes 1/4, so 25 wide at 2.5) and up for noBorder (0.45 becomes 1/2, so 100
    // wide at -5).
    const Case cases[] = {
        {{0, 0, 100, 50}, {0, 0, 300, 300}, "showAll", false, {0, 75, 300, 150}},
        {{0, 0, 100, 50}, {0, 0, 300, 300}, "noBorder", false, {-150, 0, 600, 300}},
        {{7, 9, 100, 50}, {0, 0, 300, 300}, "none", false, {100, 125, 100, 50}},
        {{0, 0, 100, 100}, {0, 0, 250, 250}, "showAll", true, {25, 25, 200, 200}},
        {{0, 0, 100, 100}, {0, 0, 80, 80}, "showAll", true, {15, 15, 50, 50}},
        {{0, 0, 100, 100}, {0, 0, 30, 30}, "showAll", true, {2.5, 2.5, 25, 25}},
        {{0, 0, 100, 100}, {0, 0, 150, 150}, "noBorder", true, {-25, -25, 200, 200}},
        {{0, 0, 300, 300}, {0, 0, 100, 100}, "noBorder", true, {-25, -25, 150, 150}},
        {{0, 0, 200, 200}, {0, 0, 90, 90}, "noBorder", true, {-5, -5, 100, 100}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RectangleUtil::fit(test.rectangle, test.into, test.mode, test.pixelPerfect), test.expected)
            << test.mode << " into " << test.into.width;
    }
    // EXPECT_THROW sees just the type, so the inner catch checks the message and then throws
    // again; without the rethrow the outer check would fail.
    EXPECT_THROW(
        {
            try {
                (void)RectangleUtil::fit({0, 0, 1, 1}, {0, 0, 1, 1}, "ShowAll");
            } catch (const ArgumentError& error) {
                EXPECT_STREQ(error.what(), "Invalid scaleMode: ShowAll");
                throw;
            }
        },
        ArgumentError);
}

TEST(RectangleUtilTest, NormalizeKeepsTheAreaAndIntersectTouchesAtEdges) {
    // A negative width runs left from x: 10 with -4 covers 6 to 10, which is x 6 and width 4.
    Rectangle rect{10, 0, -4, 5};
    RectangleUtil::normalize(rect);
    EXPECT_EQ(rect, (Rectangle{6, 0, 4, 5}));
    // Sharing the edge at x 10 still yields a place, with width 0 and height 5; a gap of one gives
    // the default rectangle.
    EXPECT_EQ(RectangleUtil::intersect({0, 0, 10, 10}, {10, 0, 5, 5}), (Rectangle{10, 0, 0, 5}));
    EXPECT_EQ(RectangleUtil::intersect({0, 0, 10, 10}, {11, 0, 5, 5}), (Rectangle{}));
}

TEST(AlignTest, NamesAreExactAndTheNameClassesCannotBeMade) {
    EXPECT_TRUE(HAlign::isValid("left"));
    EXPECT_FALSE(HAlign::isValid("Left"));
    EXPECT_TRUE(VAlign::isValid("bottom"));
    EXPECT_FALSE(VAlign::isValid("middle"));
    EXPECT_TRUE(ScaleMode::isValid("noBorder"));
    EXPECT_FALSE(ScaleMode::isValid("noborder"));
    EXPECT_THROW(HAlign(), AbstractClassError);
    EXPECT_THROW(ScaleMode(), AbstractClassError);
    EXPECT_THROW(SystemUtil(), AbstractClassError);
    EXPECT_EQ(SystemUtil::cleanMasterStringByteArray("Region 1"), "Region 1");
    EXPECT_DOUBLE_EQ(MathUtil::normalizeAngle(3 * std::numbers::pi), std::numbers::pi);
    EXPECT_EQ(getNextPowerOfTwo(1025), 2048);
    EXPECT_EQ(getNextPowerOfTwo(-7), 1);
}

TEST(SubTextureTest, ClippingIsAFreshNormalisedFractionOfTheParent) {
    Ref<Texture> parent = New<SizedTexture>(256, 128);
    // The expected fractions are 32/256, 16/128, 64/256 and 32/128.
    Ref<SubTexture> region = New<SubTexture>(parent, Rectangle{32, 16, 64, 32});
    EXPECT_EQ(region->clipping(), (Rectangle{0.125, 0.125, 0.25, 0.25}));
    Rectangle clip = region->clipping();
    clip.x = 5;
    EXPECT_NE(region->clipping().x, clip.x);
    EXPECT_FALSE(region->rotated());
}

void ExpectPoint(const Point& actual, double x, double y) {
    EXPECT_DOUBLE_EQ(actual.x, x);
    EXPECT_DOUBLE_EQ(actual.y, y);
}

TEST(SubTextureTest, CoordinatesMapThroughEveryParentAndAFrameMovesTheCorners) {
    Ref<Texture> root = New<SizedTexture>(256, 128);
    root->isRepeat = true;
    Ref<SubTexture> region = New<SubTexture>(root, Rectangle{32, 16, 64, 32});
    Ref<SubTexture> inner = New<SubTexture>(region, Rectangle{0, 0, 32, 16});
    EXPECT_FALSE(region->isRepeat) << "a region is never sampled as repeating";

    VertexData quad(4);
    quad.setTexCoords(0, 0, 0);
    quad.setTexCoords(3, 1, 1);
    region->adjustVertexData(quad, 0, 4);
    // Local 0 maps to the region's start, 0.125, and local 1 to its end, 0.125 + 0.25 = 0.375.
    ExpectPoint(quad.getTexCoords(0), 0.125, 0.125);
    ExpectPoint(quad.getTexCoords(3), 0.375, 0.375);
    // The call above overwrote vertex 3, so it is set again. inner spans half of region each way,
    // so 1 becomes 0.5 there and 0.125 + 0.5 * 0.25 = 0.25 in the root.
    quad.setTexCoords(3, 1, 1);
    inner->adjustVertexData(quad, 3, 1);
    ExpectPoint(quad.getTexCoords(3), 0.25, 0.25);

    // The frame is 40x30 and the region 36x26, placed 2 from the left and 3 from the top. That
    // leaves 40 - 36 - 2 = 2 on the right and 30 - 26 - 3 = 1 at the bottom, so the far corner
    // moves from 40, 30 to 38, 29.
    Ref<SubTexture> framed = New<SubTexture>(root, Rectangle{0, 0, 36, 26}, false, Rectangle{-2, -3, 40, 30});
    VertexData corners(4);
    corners.setPosition(1, 40, 0);
    corners.setPosition(2, 0, 30);
    corners.setPosition(3, 40, 30);
    framed->adjustVertexData(corners, 0, 4);
    const Point moved[] = {{2, 3}, {38, 3}, {2, 29}, {38, 29}};
    for (int32_t vertex = 0; vertex < 4; ++vertex) {
        ExpectPoint(corners.getPosition(vertex), moved[vertex].x, moved[vertex].y);
    }
}

// Each entry covers one reading rule: a repeated name, names differing in case, a frame of zero
// width, a foreign element and an entry without numbers.
constexpr std::string_view TEST_ATLAS_XML = R"(<TextureAtlas imagePath="atlas.png">
  <SubTexture name="b" x="100" y="20" width="40" height="30"/>
  <SubTexture name="A" x="0" y="0" width="20" height="20" frameX="-2" frameY="-4" frameWidth="24" frameHeight="28"/>
  <SubTexture name="a2" x="20" y="0" width="10" height="10" frameX="-1" frameY="-1" frameWidth="0" frameHeight="12"/>
  <Other name="ignored" x="1" y="1" width="1" height="1"/>
  <SubTexture name="b" x="100" y="60" width="40" height="30"/>
  <SubTexture name="nosize"/>
</TextureAtlas>)";

TEST(TextureAtlasTest, ReadsRegionsInPointsWithFramesOnlyWhenSized) {
    const XmlElement xml = ParseTestXml(TEST_ATLAS_XML);
    TextureAtlas atlas(New<SizedTexture>(128, 128, 2), &xml);

    // Pixels are divided by the texture's scale; the later "b" replaced the earlier one.
    EXPECT_EQ(atlas.getRegion("b"), (Rectangle{50, 30, 20, 15}));
    // At scale 2 the frame -2, -4, 24, 28 is halved, just as the region is.
    EXPECT_EQ(atlas.getFrame("A"), (Rectangle{-1, -2, 12, 14}));
    EXPECT_FALSE(atlas.getFrame("a2"));
    EXPECT_FALSE(atlas.getTexture("ignored"));
    EXPECT_EQ(atlas.getTexture("A")->name, "A");
    // Attributes that are absent read as NaN, not 0, and the region is still added.
    const std::optional<Rectangle> missing = atlas.getRegion("nosize");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(std::isnan(missing->x));

    std::vector<std::string> names;
    atlas.getNames("", names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a2", "b", "nosize"}));
    names.clear();
    atlas.getNames("a", names);
    // The prefix is case-sensitive, so "A" is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"a2"}));
    std::vector<Ref<SubTexture>> textures;
    atlas.getTextures("n", textures);
    ASSERT_EQ(textures.size(), 1U);
    EXPECT_EQ(textures[0], atlas.getTexture("nosize"));

    atlas.removeRegion("b");
    names.clear();
    atlas.getNames("", names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a2", "nosize"}));
    // Removing an unknown name must pass without an exception.
    atlas.removeRegion("unknown");
}

TEST(TextureAtlasTest, AFramedRegionRefusesAnythingButAQuad) {
    TextureAtlas atlas(New<SizedTexture>(64, 64));
    atlas.addRegion("framed", {0, 0, 36, 26}, Rectangle{-2, -3, 40, 30});
    // Moving corners by a frame needs four vertices, so three are refused.
    VertexData data(3);
    EXPECT_THROW(atlas.getTexture("framed")->adjustVertexData(data, 0, 3), ArgumentError);
}

}  // namespace
}  // namespace tl::test
