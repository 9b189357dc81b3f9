/*
 * Draws small scenes on a real rendering context and checks the pixels, the number of draw calls,
 * the bytes uploaded and the memory allocated. A test builds its scene under the fixture's root,
 * calls frame(), which draws it and returns the draw calls, and then reads pixel() or
 * drawToPixels(). A change to the scene has to be followed by another frame() before its pixels
 * are read. Where batching itself is the subject, the tests also look into the batches that the
 * layer's support object filled during the frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Display2DFixture.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/display/graphics/Graphics.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/utils/VertexData.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

// Pixels read back from the context are 0xRRGGBBAA, with alpha in the lowest byte. Colours given
// to quads are plain 0xRRGGBB, and bitmaps use 0xAARRGGBB, so the same red is written in three
// ways in these tests.
constexpr uint32_t OPAQUE_BLACK = 0x000000FF;
constexpr uint32_t OPAQUE_GREEN = 0x00FF00FF;
constexpr uint32_t OPAQUE_RED = 0xFF0000FF;

/// Whether two 0xRRGGBBAA pixels agree within a rounding step or two in every channel.
::testing::AssertionResult NearPixel(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Both channels become signed before the subtraction; as unsigned values, 0x4C - 0x4D
        // would wrap to a huge number. With the default tolerance a channel of 0x4D accepts 0x4B
        // to 0x4F.
        const int difference =
            static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) {
            return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << " is not near 0x" << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

Ref<Quad> MakeQuad(double x, double y, double width, double height, uint32_t color) {
    Ref<Quad> quad = New<Quad>(width, height, color);
    quad->setX(x);
    quad->setY(y);
    return quad;
}

/// A bitmap of four coloured quarters: red, green / blue, white.
Ref<Bitmap> MakeQuarters(int32_t size) {
    // The bitmap starts fully transparent and its colours carry alpha in the top byte, so
    // 0xFFFF0000 here comes back from the screen as OPAQUE_RED. An odd size would leave a last row
    // and column unpainted, because half is rounded down.
    Ref<Bitmap> bitmap = New<Bitmap>(size, size, true, 0);
    const int32_t half = size / 2;
    bitmap->fillRect({0, 0, half, half}, 0xFFFF0000);
    bitmap->fillRect({half, 0, half, half}, 0xFF00FF00);
    bitmap->fillRect({0, half, half, half}, 0xFF0000FF);
    bitmap->fillRect({half, half, half, half}, 0xFFFFFFFF);
    return bitmap;
}

class RenderTest : public Display2DFixture {};

TEST_F(RenderTest, QuadsDrawInStageCoordinatesWithYDown) {
    root->addChild(MakeQuad(10, 20, 30, 10, 0xFF0000));
    EXPECT_EQ(frame(), 1);
    save("display2d-quad");
    // The quad covers x 10 to 39 and y 20 to 29. Two samples lie just inside opposite corners, one
    // just below and one just right of it; with y pointing up, the rows would not match.
    EXPECT_EQ(pixel(11, 21), OPAQUE_RED);
    EXPECT_EQ(pixel(38, 28), OPAQUE_RED);
    EXPECT_EQ(pixel(11, 31), OPAQUE_BLACK);
    EXPECT_EQ(pixel(41, 21), OPAQUE_BLACK);
}

TEST_F(RenderTest, NestedMasksDrawOnlyWhereBothMasksAre) {
    Ref<Sprite> outer = New<Sprite>();
    outer->setMask(MakeQuad(0, 0, 64, 96, 0xFFFFFF));
    Ref<Sprite> inner = New<Sprite>();
    // The outer mask covers x 0 to 63 and y 0 to 95, this one x 32 to 127 and y 0 to 47. What is
    // left for the green is x 32 to 63 and y 0 to 47.
    inner->setMask(MakeQuad(32, 0, 96, 48, 0xFFFFFF));
    inner->addChild(MakeQuad(0, 0, STAGE_WIDTH, STAGE_HEIGHT, 0x00FF00));
    outer->addChild(inner);
    root->addChild(outer);
    root->addChild(MakeQuad(100, 80, 10, 10, 0xFF0000));  // after both masks are popped: drawn everywhere again

    frame();
    save("display2d-nested-masks");
    EXPECT_EQ(pixel(40, 10), OPAQUE_GREEN);  // inside both
    EXPECT_EQ(pixel(10, 10), OPAQUE_BLACK);  // inside the outer mask only
    EXPECT_EQ(pixel(80, 10), OPAQUE_BLACK);  // inside the inner mask only
    EXPECT_EQ(pixel(40, 70), OPAQUE_BLACK);  // inside the outer mask only
    EXPECT_EQ(pixel(105, 85), OPAQUE_RED);
    // Each mask that is pushed has to be popped again. A reference value left above zero would go
    // on limiting whatever is drawn after the masked sprites.
    EXPECT_EQ(layer->pSupport()->stencilReferenceValue(), 0U);
}

TEST_F(RenderTest, AClipRectangleLimitsASpriteAndNestedClipsIntersect) {
    Ref<Sprite> clipped = New<Sprite>();
    clipped->setClipRect(Rectangle{20, 10, 40, 30});
    Ref<Sprite> nested = New<Sprite>();
    // Intersected with the outer clip of x 20 to 59 and y 10 to 39, this one leaves x 40 to 59 and
    // y 10 to 39.
    nested->setClipRect(Rectangle{40, 0, 100, 100});
    nested->addChild(MakeQuad(0, 0, STAGE_WIDTH, STAGE_HEIGHT, 0xFF0000));
    clipped->addChild(MakeQuad(0, 0, STAGE_WIDTH, STAGE_HEIGHT, 0x00FF00));
    clipped->addChild(nested);
    Ref<Sprite> outside = New<Sprite>();
    // A clip that leaves no area must draw nothing. If it were taken for no clip at all, the white
    // quad would cover the stage and every sample below would fail.
    outside->setClipRect(Rectangle{200, 200, 10, 10});  // beyond the stage, within nothing drawn
    outside->addChild(MakeQuad(0, 0, STAGE_WIDTH, STAGE_HEIGHT, 0xFFFFFF));
    root->addChild(clipped);
    root->addChild(outside);

    frame();
    save("display2d-clip");
    EXPECT_EQ(pixel(25, 15), OPAQUE_GREEN);
    EXPECT_EQ(pixel(45, 15), OPAQUE_RED);    // the nested clip, inside the outer one
    EXPECT_EQ(pixel(65, 15), OPAQUE_BLACK);  // the nested clip reaches further, but not beyond the outer one
    EXPECT_EQ(pixel(25, 45), OPAQUE_BLACK);
    EXPECT_EQ(pixel(5, 5), OPAQUE_BLACK);
}

struct BlendCase {
    const char* mode;
    uint32_t expected;  // 0xRRGGBBAA over a background of (51, 102, 153, 255)
};

TEST_F(RenderTest, EachBlendModeCombinesAHalfTransparentOrangeWithTheBackground) {
    // Source: 0xFF8000 at alpha 0.5, premultiplied (0.5, 0.251, 0, 0.5); destination (0.2, 0.4, 0.6, 1).
    const std::vector<BlendCase> cases = {
        {"none", 0x80400080},     {"normal", 0x99734DFF}, {"add", 0xB3A699FF},
        {"multiply", 0x334D4DFF}, {"screen", 0x998C99FF}, {"erase", 0x1A334D80},
        {"below", 0x336699FF},    {"mask", 0x1A334D80},   {"overlay", 0x4D8099FF},
    };
    std::vector<Ref<Quad>> quads;
    for (size_t index = 0; index < cases.size(); ++index) {
        // Quads are 10 wide and 12 apart, so no blend touches its neighbour, and index * 12 + 5
        // samples the middle of each.
        Ref<Quad> quad = MakeQuad(static_cast<double>(index) * 12, 0, 10, 10, 0xFF8000);
        quad->setAlpha(0.5);
        quad->setBlendMode(cases[index].mode);
        root->addChild(quad);
    }
    for (const char* pass : {"before a loss", "after a loss"}) {
        frame(0.2F, 0.4F, 0.6F, 1);
        save("display2d-blend-modes");
        const GpuPixels pixels = context->drawToPixels();
        for (size_t index = 0; index < cases.size(); ++index) {
            EXPECT_TRUE(NearPixel(pixels.at(static_cast<int32_t>(index) * 12 + 5, 5), cases[index].expected))
                << cases[index].mode << " " << pass;
        }
        // The loss comes after the checks, so the second pass draws the same quads with everything
        // on the GPU made anew. A failed restore ends the test, as nothing could be drawn after
        // it.
        context->forceLoss();
        ASSERT_TRUE(context->restore());
    }
}

TEST_F(RenderTest, ImagesShowTheirTextureAndRegionsOfIt) {
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(32));
    Ref<Image> whole = New<Image>(atlas);
    // The lower left quarter of the atlas, drawn 16 wide from x = 40: the sample at 48 falls
    // inside it and the one at 58 beyond its right edge at 56.
    Ref<Image> blueQuarter = New<Image>(New<SubTexture>(atlas, Rectangle{0, 16, 16, 16}));
    blueQuarter->setX(40);
    root->addChild(whole);
    root->addChild(blueQuarter);

    EXPECT_EQ(frame(), 1);  // one texture: one draw call
    save("display2d-images");
    EXPECT_EQ(pixel(4, 4), OPAQUE_RED);
    EXPECT_EQ(pixel(28, 4), OPAQUE_GREEN);
    EXPECT_EQ(pixel(4, 28), 0x0000FFFFU);
    EXPECT_EQ(pixel(28, 28), 0xFFFFFFFFU);
    EXPECT_EQ(pixel(48, 8), 0x0000FFFFU);
    EXPECT_EQ(pixel(58, 8), OPAQUE_BLACK);
}

TEST_F(RenderTest, LeavesDrawWhereTheirContainersPlaceThemAsAnyOtherChildDoes) {
    // Leaves of moved, scaled, turned and faded sprites: a quad, an image, a batchable batch, a batch that draws on
    // its own and a shape's fill. Drawn as they come, then each with a blend mode of its own, which walks them as
    // the containers walk any child, on the support's matrix stack: the same pixels.
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(32));
    Ref<Sprite> outer = New<Sprite>();
    outer->setX(20);
    outer->setY(10);
    outer->setScale(1.5);
    Ref<Sprite> inner = New<Sprite>();
    inner->setX(30);
    inner->setRotation(0.5);
    inner->setAlpha(0.75);
    outer->addChild(inner);
    root->addChild(outer);
    Ref<Quad> quad = MakeQuad(2, 3, 12, 8, 0xFF0000);
    quad->setRotation(-0.3);
    Ref<Image> image = New<Image>(New<SubTexture>(atlas, Rectangle{16, 0, 16, 16}));
    image->setX(-10);
    image->setY(20);
    image->setScaleX(2);
    Ref<QuadBatch> batchable = New<QuadBatch>();
    batchable->addQuad(*MakeQuad(0, 0, 10, 10, 0x00FF00));
    batchable->pBatchable = true;
    batchable->setX(40);
    batchable->setY(30);
    Ref<QuadBatch> drawnAlone = New<QuadBatch>();
    drawnAlone->addQuad(*MakeQuad(0, 0, 6, 6, 0x0000FF));
    drawnAlone->setX(5);
    drawnAlone->setY(45);
    Ref<Shape> shape = New<Shape>();
    shape->graphics()->beginFill(0xFFFF00);
    shape->graphics()->drawRect(0, 0, 8, 8);
    shape->graphics()->endFill();
    shape->setX(-15);
    shape->setY(-5);
    inner->addChild(quad);
    inner->addChild(shape);
    outer->addChild(image);
    outer->addChild(batchable);
    inner->addChild(drawnAlone);

    const int32_t drawsAsLeaves = frame();
    save("display2d-leaves");
    const GpuPixels asLeaves = context->drawToPixels();
    // A turned rectangle and its bounds share the same middle, so this point lies inside the quad
    // whatever its rotation. Full red at alpha 0.75 over black gives 0.75 * 255 = 191, or 0xBF.
    const Rectangle quadBounds = quad->getBounds(root.get());
    EXPECT_TRUE(NearPixel(pixel(static_cast<int32_t>(quadBounds.x + quadBounds.width / 2),
                                static_cast<int32_t>(quadBounds.y + quadBounds.height / 2)),
                          0xBF0000FF))
        << "the quad, faded to three quarters, at the middle of its bounds";
    const Rectangle batchBounds = batchable->getBounds(root.get());
    // Outer sits at (20, 10) with scale 1.5, so the batch starts at 20 + 1.5 * 40 = 80 and 10 +
    // 1.5 * 30 = 55, and its 10 by 10 quad becomes 15 by 15.
    EXPECT_EQ(batchBounds, (Rectangle{80, 55, 15, 15}));
    EXPECT_EQ(pixel(87, 62), OPAQUE_GREEN);
    EXPECT_EQ(pixel(79, 62), OPAQUE_BLACK);

    for (DisplayObject* leaf : std::initializer_list<DisplayObject*>{quad.get(), image.get(), batchable.get(),
                                                                     drawnAlone.get(), shape->getChildAt(0).get()}) {
        // Setting the mode that was already in effect changes the path through the renderer and
        // not the picture, which is why the comparison below is exact and has no tolerance.
        leaf->setBlendMode("normal");
    }
    EXPECT_EQ(frame(), drawsAsLeaves);
    EXPECT_EQ(context->drawToPixels().rgba, asLeaves.rgba);
}

TEST_F(RenderTest, AThousandImagesOfOneAtlasAreOneDrawCall) {
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(64));
    for (int32_t index = 0; index < 1000; ++index) {
        // The index walks through the four quarters of the atlas: 0 is (0, 0), 1 is (32, 0), 2 is
        // (0, 32), 3 is (32, 32), then again from the start. The regions differ, but the root
        // texture is the same, and that is what lets them share a batch.
        const double u = (index % 2) * 32.0;
        const double v = ((index / 2) % 2) * 32.0;
        Ref<Image> image = New<Image>(New<SubTexture>(atlas, Rectangle{u, v, 32, 32}));
        image->setX(index % 100);
        image->setY((index / 100) * 8);
        root->addChild(image);
    }
    EXPECT_EQ(frame(), 1);
    // A plain quad between two images splits the run: three batches.
    root->addChildAt(MakeQuad(0, 0, 4, 4, 0xFFFFFF), 500);
    // The images before the quad, the quad itself, which has no texture, and the images after it.
    // Drawing the second run together with the first would put it beneath the quad.
    EXPECT_EQ(frame(), 3);
}

TEST_F(RenderTest, TheFramesBatchesDrawToThePixelWhatBatchesOfTheirOwnDraw) {
    // Uneven places, scales, turns and alphas, premultiplied pictures and straight colours: the frame's batches keep
    // their vertices as floats, and a batch drawn on its own uploads the floats of its store's doubles.
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(64));
    constexpr double PARENT_ALPHA = 0.77;
    // The texture tells the two kinds apart later on: null marks a plain quad, anything else an
    // Image.
    std::vector<std::pair<Ref<Quad>, Ref<Texture>>> scene;
    for (int32_t index = 0; index < 24; ++index) {
        Ref<Image> image = New<Image>(New<SubTexture>(atlas, Rectangle{0, 0, 32.0 + index, 32}));
        image->setScale(0.3 + index * 0.037);
        image->setX(index * 5.3 + 0.17);
        image->setY(index * 3.1 + 0.41);
        image->setRotation(index * 0.13);
        image->setAlpha(0.2 + index * 0.031);
        image->setColor(index % 3 == 0 ? 0x8040C0 : 0xFFFFFF);
        scene.emplace_back(image, atlas);
    }
    for (int32_t index = 0; index < 12; ++index) {
        // From index 6 on the blue channel carries into green (0xF0 + 6 * 3 = 258), but the sum
        // stays within 24 bits, so each value is still a valid colour.
        Ref<Quad> quad = MakeQuad(index * 9.7 + 0.33, 60 + index * 1.9, 7.5, 6.25, 0x30A0F0 + index * 0x0F0203);
        quad->setAlpha(0.15 + index * 0.07);
        quad->setRotation(index * 0.21);
        scene.emplace_back(quad, nullptr);
    }
    Ref<Sprite> parent = New<Sprite>();
    parent->setAlpha(PARENT_ALPHA);
    root->addChild(parent);
    for (const auto& [quad, texture] : scene) {
        parent->addChild(quad);
    }
    // The pictures come before the colours in the parent. Mixed together they would split into
    // many batches, and quadBatchAt(0) and quadBatchAt(1) would no longer stand for the two kinds.
    ASSERT_EQ(frame(), 2) << "one batch of pictures, one of colours";
    const GpuPixels byTheFrame = context->drawToPixels();
    // Kept as copies, so the comparison doesn't depend on what the second frame() leaves in the
    // support's batches.
    const std::vector<float> framePictures = layer->pSupport()->quadBatchAt(0)->frameVertices();
    const std::vector<float> frameColours = layer->pSupport()->quadBatchAt(1)->frameVertices();

    root->removeChildren();
    Ref<QuadBatch> pictures = New<QuadBatch>();
    Ref<QuadBatch> colours = New<QuadBatch>();
    for (const auto& [quad, texture] : scene) {
        if (texture) {
            // The parent sprite is off the stage by now, so its alpha is handed in with each quad.
            // It has no position, scale or rotation, so alpha is all that has to be carried over.
            pictures->addImage(static_cast<Image&>(*quad), PARENT_ALPHA);
        } else {
            colours->addQuad(*quad, PARENT_ALPHA);
        }
    }
    root->addChild(pictures);
    root->addChild(colours);
    frame();
    const GpuPixels byTheirOwn = context->drawToPixels();

    // The very floats that the batches' own doubles go up as.
    const auto expectSameFloats = [](const std::vector<float>& kept, const QuadBatch& own) {
        const std::vector<double>& doubles = own.vertexData()->rawData;
        // The frame's store may be larger than the quads in it, so just the leading values are
        // compared. An ASSERT in here leaves the lambda alone; the test still goes on to count
        // pixels.
        ASSERT_GE(kept.size(), doubles.size());
        for (size_t value = 0; value < doubles.size(); ++value) {
            ASSERT_EQ(kept[value], static_cast<float>(doubles[value])) << "value " << value;
        }
    };
    // Cuts the store down to the quads in use. Spare room at its end would otherwise be compared
    // with whatever the frame's batch holds past its last quad.
    pictures->setCapacity(pictures->pNumQuads);
    colours->setCapacity(colours->pNumQuads);
    expectSameFloats(framePictures, *pictures);
    expectSameFloats(frameColours, *colours);
    int32_t differing = 0;
    for (int32_t y = 0; y < STAGE_HEIGHT; ++y) {
        for (int32_t x = 0; x < STAGE_WIDTH; ++x) {
            differing += byTheFrame.at(x, y) != byTheirOwn.at(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two blank frames would also be equal, so one pixel known to be covered has to show
    // something.
    EXPECT_NE(byTheFrame.at(1, 1), OPAQUE_BLACK) << "the first picture is drawn";
}

TEST_F(RenderTest, AFrameUploadsOnlyTheVerticesThatChanged) {
    constexpr int64_t QUAD_BYTES = 4 * 8 * 4;  // four vertices of eight floats
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(64));
    std::vector<Ref<Image>> images;
    for (int32_t index = 0; index < 100; ++index) {
        Ref<Image> image = New<Image>(New<SubTexture>(atlas, Rectangle{0, 0, 32, 32}));
        image->setScale(0.25);
        // Each image is 32 * 0.25 = 8 pixels square on a grid of 12 by 9, which leaves gaps in
        // which a moved or missing image can be told from its neighbours.
        image->setX((index % 10) * 12);
        image->setY((index / 10) * 9);
        root->addChild(image);
        images.push_back(image);
    }
    const auto uploadedByAFrame = [&] {
        // The first present() closes the count of whatever was uploaded earlier, so the number
        // read after the second belongs to this one frame().
        context->present();
        frame();
        context->present();
        return context->presentedFrameCounts().uploadedBytes;
    };
    // At least 100 * 128 = 12800 bytes: the first frame may have more to upload than vertices.
    EXPECT_GE(uploadedByAFrame(), 100 * QUAD_BYTES);
    EXPECT_EQ(uploadedByAFrame(), 0) << "the same quads again";
    EXPECT_EQ(pixel(2, 2), OPAQUE_RED);

    images[55]->setX(images[55]->x() + 3);
    EXPECT_EQ(uploadedByAFrame(), QUAD_BYTES) << "one image moved";
    // Image 55 stands in column 5, row 5 and moves from x 60 to 63. It now covers 63 to 70: x = 69
    // is newly covered and x = 61 newly free.
    EXPECT_EQ(pixel(5 * 12 + 9, 5 * 9 + 2), OPAQUE_RED);
    EXPECT_EQ(pixel(5 * 12 + 1, 5 * 9 + 2), OPAQUE_BLACK);

    // One image fewer shifts every later quad of the batch down by one: they all go up again, and draw right.
    root->removeChild(images[0]);
    EXPECT_EQ(uploadedByAFrame(), 99 * QUAD_BYTES);
    EXPECT_EQ(pixel(2, 2), OPAQUE_BLACK);
    EXPECT_EQ(pixel(9 * 12 + 2, 9 * 9 + 2), OPAQUE_RED);
}

TEST_F(RenderTest, QuadsThatStayKeepTheirVerticesAndAnyOtherChangeIsWrittenAgain) {
    constexpr uint32_t OPAQUE_BLUE = 0x0000FFFF;
    std::vector<Ref<Quad>> row;
    for (int32_t index = 0; index < 10; ++index) {
        row.push_back(MakeQuad(index * 10, 0, 8, 8, 0x00FF00));
        root->addChild(row.back());
    }
    // A batch of three quads joins the frame's batch as one run.
    Ref<QuadBatch> run = New<QuadBatch>();
    run->pBatchable = true;
    for (int32_t index = 0; index < 3; ++index) {
        Ref<Quad> part = MakeQuad(index * 10, 20, 8, 8, 0xFF0000);
        run->addQuad(*part);
    }
    root->addChild(run);
    const auto frameRevision = [&] {
        EXPECT_EQ(frame(), 1);
        // The revision stands in for "vertices were written": it has to stay the same over a still
        // frame and to differ after a change. The EXPECT also holds the whole scene to one draw
        // call.
        return layer->pSupport()->quadBatchAt(0)->vertexData()->revision();
    };
    const auto expectRunDrawn = [&](const std::string& when) {
        for (int32_t index = 0; index < 3; ++index) {
            EXPECT_EQ(pixel(index * 10 + 1, 21), OPAQUE_RED) << "quad " << index << " of the run, " << when;
        }
    };
    const uint64_t first = frameRevision();
    EXPECT_EQ(frameRevision(), first) << "the same quads again are not written again";
    expectRunDrawn("at first");

    // The run moves down a place and back, over a place that a single quad took meanwhile.
    root->removeChild(row[0]);
    frameRevision();
    expectRunDrawn("a place down");
    EXPECT_EQ(pixel(1, 1), OPAQUE_BLACK);
    root->addChildAt(row[0], 0);
    frameRevision();
    expectRunDrawn("back in its place");
    EXPECT_EQ(pixel(1, 1), OPAQUE_GREEN);

    // A still quad that changes colour, and a still run whose quad changes place, are written again.
    const uint64_t settled = frameRevision();
    row[5]->setColor(0x0000FF);
    EXPECT_NE(frameRevision(), settled);
    EXPECT_EQ(pixel(51, 1), OPAQUE_BLUE);
    // Changes a quad inside the run while the run object stays where it is, so comparing the run's
    // own placement would not be enough to notice it.
    run->setQuadPosition(2, Rectangle{20, 30, 8, 8});
    frameRevision();
    EXPECT_EQ(pixel(21, 31), OPAQUE_RED);
    EXPECT_EQ(pixel(21, 21), OPAQUE_BLACK);
}

TEST_F(RenderTest, ASteadyFrameAllocatesNothing) {
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(64));
    Ref<Sprite> clipped = New<Sprite>();
    clipped->setClipRect(Rectangle{0, 0, 100, 80});
    clipped->setMask(MakeQuad(0, 0, 90, 90, 0xFFFFFF));
    for (int32_t index = 0; index < 200; ++index) {
        Ref<Image> image = New<Image>(New<SubTexture>(atlas, Rectangle{0, 0, 32, 32}));
        image->setX(index % 50);
        clipped->addChild(image);
        Ref<Quad> quad = MakeQuad(index % 60, 40, 8, 8, 0x336699);
        // Neighbouring quads differ in blend mode and stand between textured images, so each frame
        // goes through many batches as well as the clip and the mask.
        quad->setBlendMode(index % 2 == 0 ? "add" : "normal");
        clipped->addChild(quad);
    }
    root->addChild(clipped);
    // The first frames may allocate while buffers grow to the size of the scene; counting starts
    // once they have settled.
    for (int32_t warmUp = 0; warmUp < 3; ++warmUp) {
        frame();
    }
    const int64_t before = CountedAllocations();
    for (int32_t index = 0; index < 5; ++index) {
        for (int32_t child = 0; child < clipped->pNumChildren; ++child) {
            // Moving the children makes the frames write vertices again, since unchanged quads
            // would skip that work. Anything put between the two counts, such as a string or a
            // gtest message, would be counted too.
            clipped->pChildren[static_cast<size_t>(child)]->setX((index + child) % 70);
        }
        frame();
    }
    EXPECT_EQ(CountedAllocations() - before, 0);
}

TEST_F(RenderTest, TheSamePixelsComeBackAfterAContextLoss) {
    Ref<Texture> cached = Texture::fromBitmapData(MakeQuarters(32));
    Ref<Texture> colour = Texture::fromColor(16, 16, 0xFFFF00FF);
    Ref<Image> picture = New<Image>(cached);
    Ref<Image> magenta = New<Image>(colour);
    magenta->setX(40);
    Ref<Sprite> clipped = New<Sprite>();
    clipped->setClipRect(Rectangle{70, 0, 20, 20});
    // The clip covers x 70 to 89 and the mask x 60 to 84, so the green shows from 70 to 84. The
    // sample at 86 is inside the clip but outside the mask, which shows that the mask works after
    // the restore too.
    clipped->setMask(MakeQuad(60, 0, 25, 40, 0xFFFFFF));
    clipped->addChild(MakeQuad(60, 0, 60, 60, 0x00FF00));
    // A mip-mapped texture of 20 x 20 is a region of a 32 x 32 root; the root keeps the copy for both.
    Ref<Texture> region = Texture::fromBitmapData(MakeQuarters(20), true);
    ASSERT_TRUE(As<SubTexture>(region));
    Ref<Image> regionPicture = New<Image>(region);
    regionPicture->setX(100);
    root->addChild(picture);
    root->addChild(magenta);
    root->addChild(clipped);
    root->addChild(regionPicture);
    frame();
    save("display2d-before-loss");
    const GpuPixels before = context->drawToPixels();

    context->forceLoss();
    EXPECT_FALSE(layer->contextValid());
    frame();  // skipped while the context is gone
    ASSERT_TRUE(context->restore());
    EXPECT_TRUE(layer->contextValid());
    // Programs made before the loss are gone with the old context, and restore() alone does not
    // build them; drawing has to ask for them again.
    EXPECT_FALSE(layer->hasProgram("QB_q"));
    frame();
    save("display2d-after-loss");
    const GpuPixels after = context->drawToPixels();
    EXPECT_EQ(after.rgba, before.rgba);
    EXPECT_EQ(after.at(4, 4), OPAQUE_RED);
    EXPECT_EQ(after.at(45, 5), 0xFF00FFFFU);
    EXPECT_EQ(after.at(75, 10), OPAQUE_GREEN);
    EXPECT_EQ(after.at(86, 10), OPAQUE_BLACK);
    EXPECT_EQ(after.at(103, 3), OPAQUE_RED);
    EXPECT_EQ(after.at(117, 17), 0xFFFFFFFFU);
}

TEST_F(RenderTest, AFlattenedSpriteDrawsItsCompiledBatchesUntilFlattenedAgain) {
    Ref<Sprite> flat = New<Sprite>();
    Ref<Quad> moving = MakeQuad(0, 0, 10, 10, 0xFF0000);
    flat->addChild(moving);
    root->addChild(flat);
    flat->flatten();
    EXPECT_TRUE(flat->isFlattened());
    frame();
    moving->setX(50);
    frame();
    EXPECT_EQ(pixel(5, 5), OPAQUE_RED);  // still the compiled picture
    flat->setX(2);
    frame();
    EXPECT_EQ(pixel(6, 5), OPAQUE_RED);  // the sprite's own placement shows at once
    flat->flatten();
    frame();
    // The quad stands at 50 inside a sprite at 2, so it now covers x 52 to 61. The second
    // flatten() replaced the old compiled picture, so nothing is left near x = 5.
    EXPECT_EQ(pixel(55, 5), OPAQUE_RED);
    EXPECT_EQ(pixel(5, 5), OPAQUE_BLACK);
}

/// A tag of three pictures of one atlas, as a name tag is: a frame, a fill over it and a mark, faded as a whole.
Ref<Sprite> MakeTag(const Ref<Texture>& atlas, double x, double y) {
    Ref<Sprite> tag = New<Sprite>();
    tag->setX(x);
    tag->setY(y);
    tag->addChild(New<Image>(New<SubTexture>(atlas, Rectangle{0, 0, 16, 16})));
    Ref<Image> fill = New<Image>(New<SubTexture>(atlas, Rectangle{16, 0, 16, 16}));
    // The green fill covers the red frame from x = 4 on, so red shows only at x 0 to 3 of a tag.
    // The blue mark stands apart, at x 24 to 39.
    fill->setX(4);
    tag->addChild(fill);
    Ref<Image> mark = New<Image>(New<SubTexture>(atlas, Rectangle{0, 16, 16, 16}));
    mark->setX(24);
    tag->addChild(mark);
    return tag;
}

TEST_F(RenderTest, GroupsFlattenedAsLeavesJoinTheBatchAndDrawAsTheirTreesDo) {
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(32));
    std::vector<Ref<Sprite>> tags;
    for (int32_t index = 0; index < 3; ++index) {
        tags.push_back(MakeTag(atlas, 10 + index * 5, 10 + index * 30));
        root->addChild(tags.back());
    }
    // Frame and fill overlap, so at half alpha the frame shows through the fill. The compiled tag
    // has to fade picture by picture as the tree does, not as one finished image.
    tags[1]->setAlpha(0.5);
    tags[2]->setScale(1.5);
    EXPECT_EQ(frame(), 1);
    const GpuPixels walked = context->drawToPixels();

    for (const Ref<Sprite>& tag : tags) {
        tag->setFlattenedAsLeaves(true);
        tag->flatten();
    }
    EXPECT_EQ(frame(), 1);  // the three compiled tags in the layer's one batch, as their pictures were
    frame();
    save("display2d-flattened-leaves");
    const GpuPixels flattened = context->drawToPixels();
    for (int32_t y = 0; y < STAGE_HEIGHT; y += 3) {
        for (int32_t x = 0; x < STAGE_WIDTH; x += 3) {
            // Every third pixel each way is compared, within a small tolerance, as compiled
            // colours may round differently from walked ones. The ASSERT stops at the first
            // mismatch and names its place.
            ASSERT_TRUE(NearPixel(flattened.at(x, y), walked.at(x, y))) << x << "," << y;
        }
    }

    // The tag's own placement shows at once, as any sprite's.
    tags[0]->setX(60);
    frame();
    EXPECT_EQ(pixel(62, 12), OPAQUE_RED);
    EXPECT_EQ(pixel(12, 12), OPAQUE_BLACK);
}

TEST_F(RenderTest, AGroupFlattenedAsLeavesCompilesAgainWhenAPictureOrAChildInsideChanges) {
    Ref<Texture> atlas = Texture::fromBitmapData(MakeQuarters(32));
    Ref<Sprite> tag = MakeTag(atlas, 0, 0);
    tag->setFlattenedAsLeaves(true);
    root->addChild(tag);
    tag->flatten();
    frame();
    EXPECT_EQ(pixel(26, 4), 0x0000FFFFU);  // the blue mark

    // Its mark takes another picture: shown at the next frame, with no flatten asked for.
    As<Image>(tag->getChildAt(2))->setTexture(New<SubTexture>(atlas, Rectangle{16, 16, 16, 16}));
    frame();
    EXPECT_EQ(pixel(26, 4), 0xFFFFFFFFU);

    // A child added, then the mark taken off.
    tag->addChild(MakeQuad(50, 0, 8, 8, 0x00FF00));
    frame();
    EXPECT_EQ(pixel(52, 2), OPAQUE_GREEN);
    // Index 2 is still the mark, as the green quad was added after it at index 3. The sample at x
    // = 36 lies under the mark alone, while the green at x = 52 has to survive the new compile.
    tag->removeChildAt(2);
    frame();
    EXPECT_EQ(pixel(36, 4), OPAQUE_BLACK);
    EXPECT_EQ(pixel(52, 2), OPAQUE_GREEN);

    // A part moved inside shows only after the next flatten, as for any flattened sprite.
    tag->getChildAt(0)->setY(40);
    frame();
    EXPECT_EQ(pixel(1, 2), OPAQUE_RED);
    tag->flatten();
    frame();
    EXPECT_EQ(pixel(1, 42), OPAQUE_RED);
    EXPECT_EQ(pixel(1, 2), OPAQUE_BLACK);

    // Unflattened, it is walked again and each change shows at once.
    tag->unflatten();
    tag->getChildAt(0)->setY(0);
    frame();
    EXPECT_EQ(pixel(1, 2), OPAQUE_RED);
}

TEST_F(RenderTest, TheStageDrawsItselfIntoABitmap) {
    root->addChild(MakeQuad(0, 0, 16, 16, 0x00FF00));
    // Given no bitmap to draw into, the call makes one of the stage's size and returns it. No
    // frame() has to come first.
    Ref<Bitmap> picture = layer->stage()->drawToBitmapData(nullptr, true);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), STAGE_WIDTH);
    EXPECT_EQ(picture->getPixel32(8, 8), 0xFF00FF00U);
    // Where nothing is drawn the bitmap stays fully transparent, unlike a frame's opaque black.
    // Its pixels are 0xAARRGGBB, so the green above reads 0xFF00FF00.
    EXPECT_EQ(picture->getPixel32(40, 40), 0x00000000U);
}

}  // namespace
}  // namespace tl::test
