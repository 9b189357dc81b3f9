#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gpu/GpuContext.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayCompositor.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayText.h"
#include "platform/stage/StageWindow.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr int32_t STAGE_WIDTH = 160;
constexpr int32_t STAGE_HEIGHT = 48;

/// An RGB colour that differs between neighbouring pixels of a picture.
uint32_t PatternColor(int32_t x, int32_t y) {
    return static_cast<uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF));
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

TEST_F(OverlayCompositorTest, LaysOnlyThePaintedPartOfTheLayerOverTheFrame) {
    Ref<OverlayPicture> corner = New<OverlayPicture>(New<Bitmap>(1, 1, true, 0x80FFFFFFu));
    corner->setPosition(150, 40);
    corner->setSize(10, 8);
    overlay->add(corner);
    const GpuPixels pixels = frame();
    EXPECT_EQ(overlay->paintedArea().x, 150);
    EXPECT_EQ(overlay->paintedArea().y, 40);
    EXPECT_EQ(overlay->paintedArea().width, 10);
    EXPECT_EQ(overlay->paintedArea().height, 8);
    EXPECT_NEAR(static_cast<int>(pixels.at(155, 44) >> 24), 128, 2);
    EXPECT_EQ(pixels.at(149, 44), 0x0000FFFFu);
    // Two triangles over the corner's pixels, none over the clear rest.
    context->present();
    EXPECT_EQ(context->presentedFrameCounts().draws, 1);

    // A layer whose items paint nothing is not drawn at all.
    corner->setBitmap(New<Bitmap>(1, 1, true, 0));
    EXPECT_EQ(frame().at(155, 44), 0x0000FFFFu);
    context->present();
    EXPECT_EQ(context->presentedFrameCounts().draws, 0);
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

TEST_F(OverlayCompositorTest, UploadsOnlyThePaintedAreaAndOnlyAfterARedraw) {
    constexpr int64_t FIELD_BYTES = 10 * 8 * 4;
    Ref<OverlayPicture> field = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFF0000u));
    field->setPosition(150, 40);
    field->setSize(10, 8);
    overlay->add(field);
    frame();
    context->present();
    field->setBitmap(New<Bitmap>(1, 1, false, 0xFF0000FFu));
    EXPECT_EQ(frame().at(155, 44), 0x0000FFFFu);
    context->present();
    const int64_t redrawn = context->presentedFrameCounts().uploadedBytes;

    // An unchanged layer uploads no pixels: what is left is the quad's own few vertices.
    EXPECT_EQ(frame().at(155, 44), 0x0000FFFFu);
    context->present();
    const int64_t quadBytes = context->presentedFrameCounts().uploadedBytes;
    EXPECT_LT(quadBytes, FIELD_BYTES);
    EXPECT_EQ(redrawn - quadBytes, FIELD_BYTES);

    // Moved and recoloured, it shows whole at its new place, and nothing is left at the old one.
    field->setPosition(0, 0);
    field->setBitmap(New<Bitmap>(1, 1, false, 0xFF00FF00u));
    const GpuPixels moved = frame();
    context->present();
    EXPECT_EQ(context->presentedFrameCounts().uploadedBytes - quadBytes, FIELD_BYTES);
    EXPECT_EQ(moved.at(0, 0), 0x00FF00FFu);
    EXPECT_EQ(moved.at(9, 7), 0x00FF00FFu);
    EXPECT_EQ(moved.at(10, 8), 0x0000FFFFu);
    EXPECT_EQ(moved.at(155, 44), 0x0000FFFFu);

    // A second item widens the painted area: both show, the first as it was uploaded before.
    Ref<OverlayPicture> corner = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFFFFFFu));
    corner->setPosition(150, 40);
    corner->setSize(10, 8);
    overlay->add(corner);
    const GpuPixels both = frame();
    EXPECT_EQ(both.at(5, 5), 0x00FF00FFu);
    EXPECT_EQ(both.at(155, 44), 0xFFFFFFFFu);
    EXPECT_EQ(both.at(80, 20), 0x0000FFFFu);
}

/// An opaque picture whose every pixel differs from its neighbours, so that a part drawn from the wrong texels shows.
Ref<OverlayPicture> PatternedPicture(int32_t width, int32_t height) {
    Ref<Bitmap> pattern = New<Bitmap>(width, height, false);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            pattern->setPixel32(x, y, 0xFF000000u | PatternColor(x, y));
        }
    }
    Ref<OverlayPicture> picture = New<OverlayPicture>(pattern);
    picture->setSize(width, height);
    return picture;
}

TEST_F(OverlayCompositorTest, TheTextureIsAsSmallAsWhatShowsAndEachPixelLiesWhereItWasPainted) {
    constexpr int32_t WIDTH = 640;
    constexpr int32_t HEIGHT = 360;
    context->configureBackBuffer(WIDTH, HEIGHT);
    overlay = New<Overlay>(WIDTH, HEIGHT);
    compositor->dispose();
    compositor = New<OverlayCompositor>(context, overlay);
    // Every pixel of the frame: the picture's own where it lies, the scene's blue elsewhere.
    const auto expectShows = [&](const GpuPixels& pixels, const PixelRect& at) {
        for (int32_t y = 0; y < HEIGHT; ++y) {
            for (int32_t x = 0; x < WIDTH; ++x) {
                const bool inside = x >= at.x && x < at.x + at.width && y >= at.y && y < at.y + at.height;
                const uint32_t expected = inside ? (PatternColor(x - at.x, y - at.y) << 8) | 0xFFu : 0x0000FFFFu;
                ASSERT_EQ(pixels.at(x, y), expected) << x << ", " << y;
            }
        }
    };

    // A launch's screen, painted whole, takes a texture of the layer's size.
    Ref<OverlayPicture> whole = PatternedPicture(WIDTH, HEIGHT);
    overlay->add(whole);
    expectShows(frame(), {0, 0, WIDTH, HEIGHT});
    EXPECT_EQ(compositor->texturePixels(), WIDTH * HEIGHT);

    // A field after it gives that texture up for one of the field's size, a little larger.
    overlay->removeAll();
    Ref<OverlayPicture> field = PatternedPicture(100, 30);
    field->setPosition(301, 203);
    overlay->add(field);
    expectShows(frame(), {301, 203, 100, 30});
    EXPECT_EQ(compositor->texturePixels(), 128 * 64);
    const GpuObjectCounts fieldObjects = context->liveObjects();

    // Moved and a little wider, it keeps its texture.
    overlay->removeAll();
    field = PatternedPicture(120, 30);
    field->setPosition(17, 5);
    overlay->add(field);
    expectShows(frame(), {17, 5, 120, 30});
    EXPECT_EQ(compositor->texturePixels(), 128 * 64);
    EXPECT_EQ(context->liveObjects(), fieldObjects);

    // Grown past it, it takes a larger one, and no more objects than before.
    overlay->removeAll();
    field = PatternedPicture(200, 90);
    field->setPosition(440, 270);
    overlay->add(field);
    expectShows(frame(), {440, 270, 200, 90});
    EXPECT_EQ(compositor->texturePixels(), 256 * 128);
    EXPECT_EQ(context->liveObjects(), fieldObjects);
}

TEST_F(OverlayCompositorTest, ALayerThatShowsNothingForAWhileKeepsNothingAndDrawsTheSameWhenItShowsAgain) {
    const GpuObjectCounts before = context->liveObjects();
    Ref<OverlayPicture> square = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFF0000u));
    square->setSize(10, 10);
    overlay->add(square);
    const GpuPixels shown = frame();
    const GpuObjectCounts drawing = context->liveObjects();
    EXPECT_GT(drawing.total(), before.total());

    const Ref<Bitmap> clear = New<Bitmap>(1, 1, true, 0);
    const Ref<Bitmap> red = New<Bitmap>(1, 1, false, 0xFFFF0000u);
    // Hidden, or shown painting nothing, as an entry field without text does.
    struct Blanking {
        const char* how;
        bool visible;
        Ref<Bitmap> bitmap;
    };
    const Blanking ways[] = {{"hidden", false, red}, {"painting nothing", true, clear}};
    for (const Blanking& way : ways) {
        SCOPED_TRACE(way.how);
        square->setVisible(way.visible);
        square->setBitmap(way.bitmap);
        // For a moment it keeps everything.
        for (int32_t blank = 1; blank < OverlayCompositor::EMPTY_FRAMES_BEFORE_RELEASE; ++blank) {
            EXPECT_EQ(frame().at(5, 5), 0x0000FFFFu);
        }
        EXPECT_EQ(context->liveObjects(), drawing);
        EXPECT_TRUE(overlay->bitmap());

        // Then it keeps no texture, program or buffer, and no pixels, and makes none while nothing changes.
        EXPECT_EQ(frame().at(5, 5), 0x0000FFFFu);
        EXPECT_EQ(context->liveObjects(), before);
        EXPECT_FALSE(overlay->bitmap());
        EXPECT_EQ(frame().at(5, 5), 0x0000FFFFu);
        EXPECT_EQ(context->liveObjects(), before);
        EXPECT_FALSE(overlay->bitmap());

        square->setVisible(true);
        square->setBitmap(red);
        const GpuPixels again = frame();
        for (int32_t y = 0; y < STAGE_HEIGHT; ++y) {
            for (int32_t x = 0; x < STAGE_WIDTH; ++x) {
                ASSERT_EQ(again.at(x, y), shown.at(x, y)) << x << ", " << y;
            }
        }
        EXPECT_EQ(context->liveObjects(), drawing);
    }
}

TEST_F(OverlayCompositorTest, ShowsWhateverStateTheFrameLeft) {
    Ref<OverlayPicture> square = New<OverlayPicture>(New<Bitmap>(1, 1, false, 0xFFFF0000u));
    square->setSize(STAGE_WIDTH, STAGE_HEIGHT);
    overlay->add(square);
    context->clear(0, 0, 1, 1, 0);  // depth 0: a depth test would reject everything
    context->setDepthTest(true, CompareMode::Less);
    context->setScissorRectangle(GpuRect{0, 0, 4, 4});
    context->setColorMask(false, false, false, false);
    compositor->composite();
    const GpuPixels pixels = context->drawToPixels();
    EXPECT_EQ(pixels.at(2, 2), 0xFF0000FFu);
    EXPECT_EQ(pixels.at(100, 30), 0xFF0000FFu);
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
    test::SaveShownScreen("platform_overlay_composited_text", *context->drawToBitmap());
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

TEST(OverlayInAWindow, MarkedUpTextShowsInTheWindowsFrame) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display: ./test runs the tests under Xvfb";
    }
    StageWindowOptions options;
    options.stageWidth = 320;
    options.stageHeight = 240;
    options.hidden = true;
    std::string error;
    Ref<StageWindow> window = StageWindow::Open(options, error);
    ASSERT_TRUE(window) << error;
    Ref<GpuContext> context = GpuContext::CreateForWindow(window, error);
    ASSERT_TRUE(context) << error;
    Ref<Overlay> overlay = New<Overlay>(320, 240);
    Ref<OverlayText> line = New<OverlayText>();
    TextFormat format;
    format.size = 30;
    format.color = 0xFFFFFF;
    line->setFormat(format);
    line->setHtmlText("<b>Build</b> <font color=\"#ff3030\">and play</font>");
    line->setPosition(10, 100);
    line->setSize(300, 40);
    overlay->add(line);
    Ref<OverlayCompositor> compositor = New<OverlayCompositor>(context, overlay);

    context->clear(0.2f, 0.4f, 0.8f, 1);
    compositor->composite();
    const Ref<Bitmap> frame = context->drawToBitmap();
    context->present();
    ASSERT_TRUE(frame);
    test::SaveScreen("platform_overlay_window_frame", *frame);
    int32_t white = 0;
    int32_t red = 0;
    for (int32_t y = 100; y < 140; ++y) {
        for (int32_t x = 0; x < 320; ++x) {
            const Argb pixel = frame->getPixel32(x, y);
            white += (pixel & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
            red += (pixel & 0xFFFFFF) == 0xFF3030 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 50);
    EXPECT_EQ(frame->getPixel32(5, 5) & 0xFFFFFF, 0x3366CCu);

    compositor->dispose();
    context->dispose();
    window->dispose();
}

}  // namespace
}  // namespace tl
