// The frame round the screen while a world is tried out: where its four strips lie, and how their pattern runs.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/editor/RotationBlockForeground.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl::test {
namespace {

// The screen is no whole number of tapes either way: 1024 / 9 is about 113.78 and (700 - 18) / 9
// about 75.78, so the tile counts checked below are fractional.
constexpr double TAPE = 9;
constexpr double WIDTH = 1024;
constexpr double HEIGHT = 700;

// Builds one frame over a 9 x 9 tape texture and reads its strips back through two helpers, so
// each test starts from a new, still hidden frame.
class TestModeFrameTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        tape = addTexture(RotationBlockForeground::TEXTURE_ID, TAPE, TAPE, 0xFFFFC93C);
        // Texture coordinates on the strips run far past 1, up to about 113.78 along the top, so
        // the tape has to wrap.
        tape->isRepeat = true;  // as the pack's manifest asks
        frameOnScreen = New<RotationBlockForeground>(WIDTH, HEIGHT);
        root->addChild(frameOnScreen);
    }

    void TearDown() override {
        frameOnScreen->Dispose();
        LayoutFixture::TearDown();
    }

    // Measured in the frame's own space, so the result does not depend on where its parents lie.
    Rectangle boundsOf(int32_t side) const { return frameOnScreen->strip(side)->getBounds(frameOnScreen.get()); }
    // Only y is read, because the pattern runs along that texture axis on upright and level strips
    // alike.
    double vAt(int32_t side, int32_t vertex) const { return frameOnScreen->strip(side)->getTexCoords(vertex).y; }

    Ref<Texture> tape;
    Ref<RotationBlockForeground> frameOnScreen;
};

TEST_F(TestModeFrameTest, FourStripsLineTheEdgesOfAHiddenUntouchableFrame) {
    EXPECT_FALSE(frameOnScreen->visible());
    EXPECT_FALSE(frameOnScreen->touchable);
    const double border = TAPE;  // at the screen's scale of 1
    struct Expected {
        int32_t side;
        double x, y, width, height;
    };
    // The upright strips give up one border at each end, spanning y 9 to 691, so the corners
    // belong to the top and bottom strips and nothing overlaps.
    const Expected strips[] = {
        {RotationBlockForeground::LEFT, 0, border, TAPE, HEIGHT - 2 * border},
        {RotationBlockForeground::RIGHT, WIDTH - border, border, TAPE, HEIGHT - 2 * border},
        {RotationBlockForeground::BOTTOM, 0, HEIGHT - TAPE, WIDTH, TAPE},
        {RotationBlockForeground::TOP, 0, border - TAPE, WIDTH, TAPE},
    };
    for (const Expected& expected : strips) {
        const Rectangle bounds = boundsOf(expected.side);
        EXPECT_NEAR(expected.x, bounds.x, 1e-6) << expected.side;
        EXPECT_NEAR(expected.y, bounds.y, 1e-6) << expected.side;
        EXPECT_NEAR(expected.width, bounds.width, 1e-6) << expected.side;
        EXPECT_NEAR(expected.height, bounds.height, 1e-6) << expected.side;
    }
    EXPECT_NEAR((HEIGHT - 2 * border) / TAPE, frameOnScreen->yTiles(), 1e-9);
    EXPECT_NEAR(WIDTH / TAPE, frameOnScreen->xTiles(), 1e-9);
    // With the offset still 0, the coordinate at a strip's far end equals its tile count.
    EXPECT_NEAR(frameOnScreen->yTiles(), vAt(RotationBlockForeground::LEFT, 2), 1e-6);
    EXPECT_NEAR(frameOnScreen->xTiles(), vAt(RotationBlockForeground::TOP, 3), 1e-6);
}

TEST_F(TestModeFrameTest, ThePatternRunsRoundTheScreenOnlyWhileTheFrameShows) {
    frameOnScreen->Update(0, 500);
    EXPECT_EQ(0, frameOnScreen->offset()) << "a hidden frame stands still";

    frameOnScreen->setVisible(true);
    // The second argument is in milliseconds: 250 of them move the pattern a quarter of a tape.
    frameOnScreen->Update(0, 250);
    EXPECT_NEAR(0.25, frameOnScreen->offset(), 1e-9) << "one tape length a second";
    // Leftwards along the top, downwards along the left, rightwards along the bottom, upwards along the right.
    EXPECT_NEAR(0.25, vAt(RotationBlockForeground::TOP, 0), 1e-6);
    EXPECT_NEAR(-0.25, vAt(RotationBlockForeground::LEFT, 0), 1e-6);
    EXPECT_NEAR(-0.25, vAt(RotationBlockForeground::BOTTOM, 1), 1e-6);
    EXPECT_NEAR(0.25 + frameOnScreen->yTiles(), vAt(RotationBlockForeground::RIGHT, 3), 1e-6);

    // The offset carries over from the last update and wraps at 1: 0.25 + 1 gives 1.25, which is
    // kept as 0.25.
    frameOnScreen->Update(0, 1000);
    EXPECT_NEAR(0.25, frameOnScreen->offset(), 1e-9) << "a whole length later the tape looks the same";
}

TEST_F(TestModeFrameTest, TheShownFrameDrawsOnTheEdgesAndLeavesTheMiddleClear) {
    frameOnScreen->setVisible(true);
    frame();
    save("widgets_test_mode_frame");
    const Ref<Bitmap> picture = context->drawToBitmap();
    ASSERT_TRUE(picture);
    const auto isTape = [&picture](int32_t x, int32_t y) {
        // The mask drops the alpha byte, so 0xFFFFC93C from the texture compares as 0xFFC93C.
        return (picture->getPixel32(x, y) & 0xFFFFFF) == 0xFFC93C;
    };
    // Each edge is sampled 3 pixels in, well within the 9 of its strip: x = 1021 on the right lies
    // between 1015 and 1024.
    EXPECT_TRUE(isTape(3, HEIGHT / 2)) << "left";
    EXPECT_TRUE(isTape(WIDTH - 3, HEIGHT / 2)) << "right";
    EXPECT_TRUE(isTape(WIDTH / 2, 3)) << "top";
    EXPECT_TRUE(isTape(WIDTH / 2, HEIGHT - 3)) << "bottom";
    EXPECT_FALSE(isTape(WIDTH / 2, HEIGHT / 2)) << "the world shows through the middle";
}

}  // namespace
}  // namespace tl::test
