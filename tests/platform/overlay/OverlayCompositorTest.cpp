#include <gtest/gtest.h>

#include <string>

#include "platform/gpu/GpuContext.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayCompositor.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayText.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr int32_t STAGE_WIDTH = 160;
constexpr int32_t STAGE_HEIGHT = 48;

/// Read-back pixels (0xRRGGBBAA, rows from the top) as a bitmap, to look at.
Ref<Bitmap> BitmapOfPixels(const GpuPixels& pixels) {
    Ref<Bitmap> bitmap = New<Bitmap>(pixels.width, pixels.height, true);
    for (int32_t y = 0; y < pixels.height; ++y) {
        for (int32_t x = 0; x < pixels.width; ++x) {
            const uint32_t rgba = pixels.at(x, y);
            bitmap->words()[static_cast<size_t>(y) * pixels.width + x] = (rgba >> 8) | (rgba << 24);
        }
    }
    return bitmap;
}

class OverlayCompositorTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context = GpuContext::CreateOffscreen(error);
        ASSERT_TRUE(context) << error;
        context->configureBackBuffer(STAGE_WIDTH, STAGE_HEIGHT);
        overlay = New<Overlay>(STAGE_WIDTH, STAGE_HEIGHT);
        compositor = New<OverlayCompositor>(context, overlay);
    }
    void TearDown() override {
        if (compositor) {
            compositor->dispose();
        }
        if (context) {
            context->dispose();
        }
    }

    /// A frame: the scene below (plain blue), then the overlay.
    GpuPixels frame() {
        context->clear(0, 0, 1, 1);
        compositor->composite();
        return context->drawToPixels();
    }

    Ref<GpuContext> context;
    Ref<Overlay> overlay;
    Ref<OverlayCompositor> compositor;
};

TEST_F(OverlayCompositorTest, BlendsThePremultipliedLayerOverTheFrame) {
    Ref<OverlayPicture> red = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFF0000u));
    red->setSize(10, 10);
    Ref<OverlayPicture> glass = New<OverlayPicture>(New<Bitmap>(1, 1, true, 0x80FFFFFFu));
    glass->setPosition(20, 0);
    glass->setSize(10, 10);
    overlay->add(red);
    overlay->add(glass);

    const GpuPixels pixels = frame();
    EXPECT_EQ(pixels.at(5, 5), 0xFF0000FFu);   // opaque red covers the scene
    EXPECT_EQ(pixels.at(40, 5), 0x0000FFFFu);  // nothing on the layer: the scene shows
    const uint32_t mixed = pixels.at(25, 5);   // half white over blue
    EXPECT_NEAR(static_cast<int>(mixed >> 24), 128, 2);
    EXPECT_NEAR(static_cast<int>((mixed >> 8) & 0xFF), 255, 1);
    EXPECT_EQ(pixels.at(5, 40), 0x0000FFFFu);  // y down: the bottom rows are untouched
}

TEST_F(OverlayCompositorTest, UploadsChangesAndSurvivesALostContext) {
    Ref<OverlayPicture> square = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFF0000u));
    square->setSize(10, 10);
    overlay->add(square);
    EXPECT_EQ(frame().at(5, 5), 0xFF0000FFu);

    square->setBitmap(New<Bitmap>(1, 1, false, 0xFF00FF00u));
    EXPECT_EQ(frame().at(5, 5), 0x00FF00FFu);

    context->forceLoss();
    compositor->composite();  // nothing to draw into; must not fail
    ASSERT_TRUE(context->restore());
    context->configureBackBuffer(STAGE_WIDTH, STAGE_HEIGHT);
    EXPECT_EQ(frame().at(5, 5), 0x00FF00FFu);

    square->setVisible(false);
    EXPECT_EQ(frame().at(5, 5), 0x0000FFFFu);
}

TEST_F(OverlayCompositorTest, MarkedUpTextReachesTheFrame) {
    Ref<OverlayText> line = New<OverlayText>();
    TextFormat format;
    format.font = "Titan";
    format.size = 26;
    format.color = 0xFFFFFF;
    line->setFormat(format);
    line->setHtmlText("Hi <font color=\"#ffd23f\">robots</font>!");
    line->setSize(STAGE_WIDTH, STAGE_HEIGHT);
    overlay->add(line);
    const GpuPixels pixels = frame();
    test::SaveScreen("platform_overlay_composited_text", *BitmapOfPixels(pixels));
    int32_t white = 0;
    int32_t yellow = 0;
    for (int32_t y = 0; y < STAGE_HEIGHT; ++y) {
        for (int32_t x = 0; x < STAGE_WIDTH; ++x) {
            const uint32_t rgba = pixels.at(x, y);
            white += rgba == 0xFFFFFFFFu ? 1 : 0;
            yellow += (rgba >> 8) == 0xFFD23Fu ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(yellow, 40);
}

}  // namespace
}  // namespace tl
