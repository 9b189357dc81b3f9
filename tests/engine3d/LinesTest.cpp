/*
 * Draws 3D lines and checks their thickness by counting lit pixels in a column of the picture. The
 * thickness is given in pixels, so a line at distance 300 must measure as styled, just like one at
 * 50. A second test lays a half-opaque line over a wall to check the blending.
 */
#include "SceneRenderFixture.h"

#include "engine3d/primitives/Lines3D.h"

namespace tl {
namespace {

constexpr int32_t CENTER_ROW = test::SceneRenderFixture::VIEW_SIZE / 2;

class LinesTest : public test::SceneRenderFixture {};

/// The number of pixels of a column that are not black.
int32_t LitRows(const GpuPixels& pixels, int32_t column) {
    int32_t count = 0;
    for (int32_t row = 0; row < pixels.height; ++row) {
        // The shift drops the lowest byte, so that opacity alone doesn't count as light.
        count += (pixels.at(column, row) >> 8) != 0 ? 1 : 0;
    }
    return count;
}

TEST_F(LinesTest, LinesKeepTheirThicknessInPixelsAtAnyDistance) {
    auto lines = New<Lines3D>("lines");
    lines->lineStyle(4, 0x00FF00, 1);
    lines->moveTo(-100, 0, 50);
    lines->lineTo(100, 0, 50);
    lines->moveTo(0, 60, 300);
    // The style changes after moveTo and still applies, since the segment takes the style in force
    // at lineTo.
    lines->lineStyle(8, 0xFF0000, 1);
    lines->lineTo(100, 60, 300);
    scene->addChild(lines);
    const GpuPixels pixels = drawAcrossLoss("lines");
    ExpectColor(pixels, 8, CENTER_ROW, 0x00FF00, "near line");
    EXPECT_NEAR(LitRows(pixels, 8), 4, 1);
    // The far line starts at x = 0, so this column right of the middle crosses both lines, while
    // column 8 meets the near one alone.
    EXPECT_NEAR(LitRows(pixels, CENTER_ROW + 8), 4 + 8, 1) << "the far line is twice as thick";
    ExpectColor(pixels, CENTER_ROW + 8, CENTER_ROW - 8, 0xFF0000, "far line");
    EXPECT_EQ(lines->segments().size(), 2u);
    lines->clear();
    EXPECT_EQ(LitRows(draw(), 8), 0);
}

TEST_F(LinesTest, HalfOpaqueLinesBlend) {
    wall(60, 200, Flat(0x0000FF));
    auto lines = New<Lines3D>();
    lines->lineStyle(6, 0xFF0000, 0.5);
    lines->moveTo(-100, 0, 50);
    lines->lineTo(100, 0, 50);
    scene->addChild(lines);
    ExpectColor(drawAcrossLoss("lines_blended"), CENTER_ROW, CENTER_ROW, 0x800080, "red over blue at half opacity");
}

}  // namespace
}  // namespace tl
