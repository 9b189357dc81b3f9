/*
 * Runs a started 2D layer on an off-screen GPU context and checks its frames, viewport, batching,
 * clipping, handling of lost contexts and render support. The fixture's frame clears the back
 * buffer, lets the layer draw and returns its draw calls; pixel then reads back what reached the
 * buffer. Tests of RenderSupport's own rules make a separate one and dispose it themselves. The
 * current layer, the host and the multitouch setting are shared by all layers, so a test that
 * changes the host has to put it back.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "Display2DFixture.h"
#include "plovettecustom/IContext3DRestoredListener.h"
#include "plovettecustom/IPlovetteHost.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/QuadBatch.h"
#include "plovettecustom/errors/PlovetteErrors.h"

namespace tl::test {
namespace {

/// Counts its restorations under an id it is given.
class CountingRestoreListener final : public IContext3DRestoredListener {
public:
    explicit CountingRestoreListener(std::string id) : mId(std::move(id)) {}
    void onContextRestored(const Ref<GpuContext>&) override { ++restored; }
    const std::string& getContextUniqueId() override { return mId; }
    int restored = 0;

private:
    std::string mId;
};

class LayerTest : public Display2DFixture {};

TEST_F(LayerTest, AStoppedLayerDrawsNothingAndStartResumes) {
    root->addChild(New<Quad>(8, 8, 0xFF0000));
    // The fixture has already started the layer. Once it is stopped, the frame shows only the
    // opaque black of the clear, and the context counts as ready only after a frame has run again.
    layer->stop();
    frame();
    EXPECT_EQ(pixel(2, 2), 0x000000FFU);
    EXPECT_FALSE(layer->isApplication3DContextReady());
    layer->start();
    frame();
    EXPECT_EQ(pixel(2, 2), 0xFF0000FFU);
    EXPECT_TRUE(layer->isApplication3DContextReady());
}

TEST_F(LayerTest, TheViewportIsCappedToTheConfiguredStageSize) {
    // The viewport asks for 256 by 96, but the back buffer is 128 wide, so both widths end at 128.
    layer->setViewPort(Rectangle{0, 0, STAGE_WIDTH * 2.0, STAGE_HEIGHT});
    frame();
    EXPECT_EQ(layer->backBufferWidth(), STAGE_WIDTH);
    EXPECT_DOUBLE_EQ(layer->viewPortWidth(), STAGE_WIDTH);
}

TEST_F(LayerTest, AViewportLeftOfTheScreenShiftsTheVisibleAreaRight) {
    root->addChild(New<Quad>(40, 8, 0xFF0000));
    // Screen x 0 shows stage x 32, which leaves 40 - 32 = 8 pixels of the quad on the screen.
    layer->setViewPort(Rectangle{-32, 0, STAGE_WIDTH, STAGE_HEIGHT});
    frame();
    EXPECT_EQ(pixel(2, 2), 0xFF0000FFU);   // stage x 34
    EXPECT_EQ(pixel(10, 2), 0x000000FFU);  // stage x 42, past the quad
}

TEST_F(LayerTest, BatchesDrawByThemselvesUnlessBatchable) {
    Ref<QuadBatch> own = New<QuadBatch>();
    Ref<Quad> red = New<Quad>(8, 8, 0xFF0000);
    own->addQuad(*red, 1, nullptr, {}, nullptr, "normal");
    root->addChild(New<Quad>(8, 8, 0x00FF00));
    root->addChild(own);
    root->addChild(New<Quad>(8, 8, 0x0000FF));
    EXPECT_EQ(frame(), 3);  // the batch splits the run of quads
    own->pBatchable = true;
    EXPECT_EQ(frame(), 1);  // merged into the frame's batch
    // Merging keeps the drawing order, so the blue quad, added last, still covers the others.
    EXPECT_EQ(pixel(4, 4), 0x0000FFFFU);
}

TEST_F(LayerTest, AClipSmallerThanAPixelStillClipsToOnePixel) {
    Ref<Sprite> clipped = New<Sprite>();
    clipped->setClipRect(Rectangle{50.2, 50.2, 0.3, 0.3});
    clipped->addChild(New<Quad>(STAGE_WIDTH, STAGE_HEIGHT, 0xFF0000));
    root->addChild(clipped);
    frame();
    // The pixel that remains is at the screen's corner, not at the clip's own position. The quad
    // covers the whole stage, so the other two checks show that clipping stays on.
    EXPECT_EQ(pixel(0, 0), 0xFF0000FFU);
    EXPECT_EQ(pixel(1, 1), 0x000000FFU);
    EXPECT_EQ(pixel(50, 50), 0x000000FFU);
}

TEST_F(LayerTest, RestoreListenersAreKeyedByIdAndCalledOnceAfterANewContext) {
    Ref<CountingRestoreListener> first = New<CountingRestoreListener>("same");
    Ref<CountingRestoreListener> second = New<CountingRestoreListener>("same");
    layer->registerToContextLost(first);
    // Same id, so this registration takes the place of the first one.
    layer->registerToContextLost(second);
    layer->onContextCreated();  // the context it already holds: nothing happens
    EXPECT_EQ(second->restored, 0);
    root->addChild(New<Quad>(8, 8, 0xFF0000));
    frame();
    // The drawn quad has made this program. Without this check, its absence after the restore
    // would prove nothing.
    ASSERT_TRUE(layer->hasProgram("QB_q"));
    layer->contextData().insert_or_assign("kept", std::any(7));
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    EXPECT_EQ(first->restored, 0);
    EXPECT_EQ(second->restored, 1);
    // Programs are made again when next drawn; the surface's other data stays.
    EXPECT_FALSE(layer->hasProgram("QB_q"));
    EXPECT_FALSE(layer->getProgram("QB_q"));
    EXPECT_TRUE(layer->contextData().contains("kept"));
    // Removal goes by id as well: handing in the first listener also removes the second, whose
    // count then stays at 1.
    layer->unregisterToContextLost(first);
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    EXPECT_EQ(second->restored, 1);
}

/// A platform that does not recreate lost contexts.
class ContextKeepingHost final : public IPlovetteHost {
public:
    bool shouldHandleLostContext() const override { return false; }
    void setMultitouchInputMode(bool) override {}
};

TEST_F(LayerTest, WhereLostContextsAreNotHandledANewContextOnlyStopsTheLayer) {
    Ref<CountingRestoreListener> listener = New<CountingRestoreListener>("kept");
    layer->registerToContextLost(listener);
    Plovette::setHost(New<ContextKeepingHost>());
    // Kept to show that the layer holds on to its old context and does not take the new one.
    const Ref<GpuContext> held = layer->pContext();
    context->forceLoss();
    // The result is stored and checked only after the host has been reset. A failing ASSERT leaves
    // the test at once and would otherwise leave this host in place for later tests.
    const bool restored = context->restore();
    Plovette::setHost(nullptr);
    ASSERT_TRUE(restored);
    EXPECT_EQ(listener->restored, 0);
    EXPECT_FALSE(layer->started());
    EXPECT_EQ(layer->pContext(), held);
    layer->unregisterToContextLost(listener);
}

TEST_F(LayerTest, MultitouchCannotChangeOnceALayerExists) {
    // The fixture's SetUp has already made a layer, so this setting comes too late.
    EXPECT_THROW(Plovette::setMultitouchEnabled(true), IllegalOperationError);
}

TEST_F(LayerTest, AStartedLayerBecomesCurrentAtEachFrameEvenWithoutAContext) {
    // This stage is given no GPU context, yet the layer on it can be initialized, started and
    // stepped.
    Ref<Stage> bareStage = New<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
    Ref<Plovette> bare = New<Plovette>(ClassOf<Object>::Of<Sprite>(), bareStage);
    bare->initialize();
    bare->start();
    layer->nextFrame(0, 0);
    EXPECT_EQ(Plovette::current(), layer);
    bare->nextFrame(0, 0);
    EXPECT_EQ(Plovette::current(), bare);
    EXPECT_FALSE(bare->isApplication3DContextReady());
    layer->nextFrame(0, 0);
    bare->stop();
    bare->nextFrame(0, 0);
    EXPECT_EQ(Plovette::current(), layer);  // a stopped layer returns before it takes the place
    // Disposing a layer that is not the current one must leave the current one in place.
    bare->dispose();
    EXPECT_EQ(Plovette::current(), layer);
}

/// Fills `count` batches: quads of alternating blend modes never share one.
void FillBatches(RenderSupport& support, int32_t count) {
    Ref<Quad> quad = New<Quad>(4, 4, 0xFF0000);
    for (int32_t index = 0; index < count; ++index) {
        support.setBlendMode(index % 2 == 0 ? "normal" : "add");
        support.batchQuad(*quad, 1);
    }
    // Closes the last batch, which no further change of blend mode would do.
    support.finishQuadBatch();
}

TEST_F(LayerTest, SurplusBatchesAreTrimmedOnlyWhenManyAndMostlyUnused) {
    struct Case {
        int32_t kept;    // batches in the list after an earlier, fuller frame
        int32_t filled;  // batches that the last frame filled
        int32_t left;    // batches in the list once the next frame has begun
    };
    // Fifteen batches stay even when none was used, and 20 stay when 9 were filled. With 5 of 40
    // or none of 20 filled, the list shrinks to the number filled.
    const Case cases[] = {{40, 5, 5}, {15, 0, 15}, {20, 9, 20}, {20, 0, 0}};
    for (const Case& each : cases) {
        Ref<RenderSupport> support = New<RenderSupport>();
        // One fewer is filled than the list should hold, because finishing a batch moves on to a
        // fresh one; the ASSERT below confirms the count.
        FillBatches(*support, each.kept - 1);
        support->nextFrame();
        ASSERT_EQ(support->numQuadBatches(), each.kept);
        FillBatches(*support, each.filled);
        support->nextFrame();
        EXPECT_EQ(support->numQuadBatches(), each.left) << each.kept << " after " << each.filled;
        support->dispose();
    }
}

TEST_F(LayerTest, ClearingSplitsTheColourIntoItsChannels) {
    RenderSupport::clear(0x808000, 0.5);
    const uint32_t cleared = pixel(3, 3);
    EXPECT_EQ(cleared >> 8, 0x808000U);
    // Half of 255 falls between two byte values, so 127 and 128 both pass. The colour channels
    // come back unscaled by the alpha.
    EXPECT_NEAR(static_cast<double>(cleared & 0xFF), 127.5, 0.5);  // alpha 0.5 of 255
}

TEST_F(LayerTest, ProjectionMapsTheRectangleOntoClipSpace) {
    Ref<RenderSupport> support = New<RenderSupport>();
    support->setProjectionMatrix(0, 0, 400, 300);
    const Matrix& projection = support->projectionMatrix();
    // Clip space runs from -1 to 1, so the scales are 2 / 400 = 0.005 and -2 / 300. The minus
    // turns the y axis over, which puts the lower right corner at (1, -1).
    EXPECT_DOUBLE_EQ(projection.a, 0.005);
    EXPECT_NEAR(projection.d, -0.0066666666, 1e-9);
    const Point corner = projection.transformPoint(400, 300);
    EXPECT_DOUBLE_EQ(corner.x, 1);
    EXPECT_DOUBLE_EQ(corner.y, -1);
    // The perspective projection agrees with the flat one on the plane z = 0.
    const Vector3D projected = support->projectionMatrix3D().transformVector({100, 50, 0, 1});
    const Point flat = projection.transformPoint(100, 50);
    // The perspective result must be divided by w before it can be compared with the flat one.
    EXPECT_NEAR(projected.x / projected.w, flat.x, 1e-9);
    EXPECT_NEAR(projected.y / projected.w, flat.y, 1e-9);
    support->dispose();
}

TEST_F(LayerTest, ClipStackIntersectsAndBlendModeAutoIsIgnored) {
    Ref<RenderSupport> support = New<RenderSupport>();
    EXPECT_EQ(support->pushClipRect(Rectangle{0, 0, 50, 50}), (Rectangle{0, 0, 50, 50}));
    // Each push returns the overlap with what is already on the stack. These two do not touch, and
    // the result is an empty rectangle at 0, 0, not one at 100, 100.
    EXPECT_EQ(support->pushClipRect(Rectangle{100, 100, 10, 10}), (Rectangle{0, 0, 0, 0}));
    support->popClipRect();
    support->popClipRect();
    support->popClipRect();  // on an empty stack: nothing
    support->setBlendMode("add");
    // "auto" means no mode of its own, so the mode set before stays in force.
    support->setBlendMode("auto");
    EXPECT_EQ(support->blendMode(), "add");
    support->dispose();
}

TEST(TextureLookupTest, FlagsFollowRepeatFormatSmoothingAndMipMaps) {
    // The second argument stands for mipmaps and the third for repeating. Without mipmaps the last
    // flag is mipnone, even for trilinear smoothing. Of the formats here, only compressedAlpha
    // adds a flag.
    EXPECT_EQ(RenderSupport::getTextureLookupFlags("bgra", false, true, "none"), "<2d,repeat,nearest,mipnone>");
    EXPECT_EQ(RenderSupport::getTextureLookupFlags("compressedAlpha", true, false, "trilinear"),
              "<2d,clamp,dxt5,linear,miplinear>");
    EXPECT_EQ(RenderSupport::getTextureLookupFlags("bgraPacked4444", true, false, "none"),
              "<2d,clamp,nearest,mipnearest>");
    EXPECT_EQ(RenderSupport::getTextureLookupFlags("bgraPacked4444", false, false, "trilinear"),
              "<2d,clamp,linear,mipnone>");
}

}  // namespace
}  // namespace tl::test
