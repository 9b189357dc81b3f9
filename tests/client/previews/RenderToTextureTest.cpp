/*
 * Drives a render-to-texture preview through whole frames and judges it by the pixels that reach
 * the screen and by the handler's own state. A typical test builds a layout, finds the handler by
 * name, gives it content with ShowContent and lets frameWith draw. Fitting and framing come after
 * ShowContent, since both measure the node on show. The handler draws with the main view's scene,
 * fog and render target, so tests read these afterwards to see them put back. The shared texture
 * side, the game parameters and the fixed delta time are static and outlive a single layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "client/app/DeltaTime.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/config/OSConfig.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/previews/PreviewFixture.h"
#include "engine3d/Texture3D.h"
#include "engine3d/skin/SkinModifier.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/ConcreteTexture.h"

namespace tl::test {
namespace {

// The name must match the one preview() asks for. The forced sides of 200 and 300 give a square
// texture of 200, the smaller of the two, so the tests read the 200 by 200 square that starts at
// (100, 100). pRotate is on here, and a test that needs a still view switches it off.
constexpr const char* PREVIEW_LAYOUT = R"({"children": [{"type": "render-to-texture-image", "name": "preview",
    "pRotate": true, "image": {"x": 100, "y": 100, "forceWidth": 200, "forceHeight": 300}}]})";

/// Red and blue halves, so that a turn of the view changes the picture.
Ref<Pivot3D> TwoColouredBlock() {
    // Each cube is 8 wide and centred 4 from the middle, so red spans x -8 to 0 and blue 0 to 8.
    // They meet at the pivot's origin, and a turn about it swings both round without moving the
    // block off centre.
    auto block = New<Pivot3D>("block");
    auto red = New<Cube3D>("red", 8, 16, 8, 1, PreviewFixture::Flat(0xFF2020));
    red->setPosition(-4, 0, 0);
    auto blue = New<Cube3D>("blue", 8, 16, 8, 1, PreviewFixture::Flat(0x2040FF));
    blue->setPosition(4, 0, 0);
    block->addChild(red);
    block->addChild(blue);
    return block;
}

/// How many pixels of the image's box are mostly red and mostly blue.
struct Colours {
    int red = 0;
    int blue = 0;
};

// A pixel counts when one channel is above 150 and the other below 100; green is ignored. 0xFF2020
// has red 255 and blue 32 and counts as red, 0x2040FF counts as blue, and white has 255 in both
// and counts as neither, which lets the fog test see a block vanish. The square must lie inside
// the bitmap, as no bounds are checked here.
Colours CountIn(const Bitmap& picture, int x0, int y0, int size) {
    Colours counted;
    for (int y = y0; y < y0 + size; ++y) {
        for (int x = x0; x < x0 + size; ++x) {
            const uint32_t argb = picture.getPixel32(x, y);
            const int r = static_cast<int>((argb >> 16) & 0xFF);
            const int b = static_cast<int>(argb & 0xFF);
            counted.red += r > 150 && b < 100 ? 1 : 0;
            counted.blue += b > 150 && r < 100 ? 1 : 0;
        }
    }
    return counted;
}

class RenderToTextureTest : public PreviewFixture {
protected:
    Ref<RenderToTextureHandler> preview(const Ref<PlovetteJSONSprite>& built) {
        return built->GetComponentByName<RenderToTextureHandler>("preview");
    }
};

TEST_F(RenderToTextureTest, APreviewTurnsInsideItsImageAndLeavesTheSceneAsItWas) {
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    ASSERT_TRUE(handler);
    // Read before the first draw, so that the end of the test can tell whether drawing the preview
    // left the scene's fog switched differently.
    const bool fogWasOn = GlobalData::GetInstance()->fog()->enabled();
    handler->ShowContent(TwoColouredBlock(), Value());
    handler->FitObjectInCamera();

    frameWith(built);
    ASSERT_TRUE(handler->renderTexture());
    EXPECT_EQ(200, handler->renderTexture()->width()) << "square, capped by the forced size";
    EXPECT_EQ(200, handler->renderTexture()->height());
    EXPECT_TRUE(handler->pImage->visible());
    EXPECT_EQ(handler->texture2D(), handler->pImage->texture());
    Ref<Bitmap> first = context->drawToBitmap();
    save("previews_render_to_texture_first");
    const Colours before = CountIn(*first, 100, 100, 200);
    EXPECT_GT(before.red, 500);
    EXPECT_GT(before.blue, 500);

    // Ten degrees a second: a quarter turn in nine seconds brings another face round.
    for (int index = 0; index < 540; ++index) {
        frameWith(built);
    }
    // Ten degrees a second at 60 frames a second is a sixth of a degree per frame, so 540 frames
    // give 90. The frame drawn for the first picture can add one more step of about 0.17, which
    // the tolerance of 1 takes in.
    EXPECT_NEAR(90, handler->accumulatedRotation(), 1);
    Ref<Bitmap> later = context->drawToBitmap();
    save("previews_render_to_texture_turned");
    const Colours after = CountIn(*later, 100, 100, 200);
    // From the side one cube stands in front of the other, so the balance of colours shifts. The
    // differences are made absolute before they are added, or a fall in one colour could cancel a
    // rise in the other.
    EXPECT_GT(std::abs(after.red - before.red) + std::abs(after.blue - before.blue), 1000);

    // The comparison is exact, so the ambient light has to come back as the very value that was
    // there. The camera is checked in two places, on the scene and in the global data, because
    // each holds its own reference to it.
    const std::array<double, 3> ambient{0.3, 0.3, 0.3};
    EXPECT_EQ(ambient, scene->ambientColor());
    EXPECT_EQ(camera, scene->camera());
    EXPECT_EQ(camera, GlobalData::GetInstance()->pCameraInRender);
    EXPECT_EQ(fogWasOn, GlobalData::GetInstance()->fog()->enabled());
    EXPECT_EQ(1024, context->renderTargetWidth()) << "drawing goes back to the back buffer";
    built->dispose();
}

TEST_F(RenderToTextureTest, AWorldSeenFromAfarShowsFogOnlyWhenItHasFogOfItsOwn) {
    // The lobby's distant white fog is on; a world's preview sees it from 2000 units away, beyond that fog.
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // The collection is reached through a static member, so the flag is saved here and written
    // back at the end. The checks in between are EXPECT ones, which let the test run on to that
    // last line when they fail.
    const bool fogFeature = parameters->pFogPropertyEnabled;
    parameters->pFogPropertyEnabled = true;
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    fog->InitWith(true, 1050, 950, 1, 1, 1, 1);
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    auto afar = New<CustomCamera3D>();
    afar->setPosition(0, 0, -2000);
    // At 2000 units a view of 1.5 degrees is 2 x 2000 x tan(0.75 degrees) = 52.4 units high. The
    // 16-unit block then takes about 61 of the 200 pixels, and each colour about 30 by 61, roughly
    // 1860 pixels, well above the 500 asked for. The far clip of 5000 has to lie beyond the block,
    // or nothing of it would be drawn.
    afar->setFieldOfView(1.5);
    afar->setFarClip(5000);
    afar->setAspectRatio(1);
    handler->setCamera(afar);
    // Overrides the layout's setting, so that the block faces the camera the same way in each case
    // and only the fog can change the counts.
    handler->pRotate = false;
    handler->ShowContent(TwoColouredBlock(), Value());
    handler->customFogColor = {1, 1, 1};

    // The closing 0 repeats the first case after a fogged draw. It would fail if the fog of
    // intensity 3 stayed on into the next frame.
    const struct {
        int32_t worldFog;
        bool fogged;
    } cases[] = {{0, false}, {3, true}, {0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.worldFog);
        handler->customFogIntensity = each.worldFog;
        frameWith(built);
        const Colours drawn = CountIn(*context->drawToBitmap(), 100, 100, 200);
        if (each.fogged) {
            // The world's fog colour is white, 1 in each channel, so a covered block has red and
            // blue both high and drops out of both counts.
            EXPECT_LT(drawn.red + drawn.blue, 50) << "the world's own fog covers it";
        } else {
            EXPECT_GT(drawn.red, 500) << "no fog of its own, none at all";
            EXPECT_GT(drawn.blue, 500);
        }
        EXPECT_TRUE(fog->enabled()) << "the scene's fog comes back";
    }
    save("previews_render_to_texture_afar");
    built->dispose();
    parameters->pFogPropertyEnabled = fogFeature;
}

TEST_F(RenderToTextureTest, ACreationInTheContentPreviewMaterialHidesTheSkyDrawnAfterIt) {
    // A world's preview draws its chunks first and its sky dome after them, in the order of the preview's subtree.
    // The creation's voxels blend, and without vertex colours they draw dark; the sky behind them is blue.
    auto world = New<Pivot3D>("world");
    auto creation = New<Cube3D>("creation", 16, 16, 16, 1, MaterialProvider::GetVoxelMaterialContentPreview());
    auto sky = New<Cube3D>("sky", 400, 400, 1, 1, PreviewFixture::Flat(0x2040FF));
    sky->setPosition(0, 0, 500);
    // The order is the point of the test. Drawn first, the blended creation has to leave its depth
    // behind, or the sky drawn later would be painted over it although it stands farther away.
    // Added the other way round, the creation would cover the sky in either case and the test
    // would prove nothing.
    world->addChild(creation);
    world->addChild(sky);
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    auto afar = New<CustomCamera3D>();
    afar->setPosition(0, 0, -2000);
    // The sky is 2500 units from the camera, where the view is about 65 units wide, so its 400
    // units fill the image. The creation's front face takes about 61 by 61 pixels, some 3700 of
    // the 40000, which leaves room for both the 1000 dark and the 10000 blue pixels expected
    // below.
    afar->setFieldOfView(1.5);
    afar->setFarClip(5000);
    afar->setAspectRatio(1);
    handler->setCamera(afar);
    handler->pRotate = false;
    handler->ShowContent(world, Value());

    frameWith(built);
    save("previews_render_to_texture_content_preview");
    const Ref<Bitmap> drawn = context->drawToBitmap();
    int dark = 0;
    for (int y = 100; y < 300; ++y) {
        for (int x = 100; x < 300; ++x) {
            const uint32_t argb = drawn->getPixel32(x, y);
            // Dark means that all three channels are under 60. The sky's blue of 255 rules it out,
            // so a sky pixel cannot be taken for the creation.
            dark += ((argb >> 16) & 0xFF) < 60 && ((argb >> 8) & 0xFF) < 60 && (argb & 0xFF) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 1000) << "the creation stands in front of the sky";
    EXPECT_GT(CountIn(*drawn, 100, 100, 200).blue, 10000) << "the sky shows around it";
    built->dispose();
}

TEST_F(RenderToTextureTest, ACameraWithTheScreensViewportStillFillsTheWholeTexture) {
    // The game's preview cameras share one viewport the size of the screen; the editors' camera ball draws through
    // one of them into a texture far smaller than that.
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    auto previewCamera = New<CustomCamera3D>();
    previewCamera->setPosition(0, 0, -40);
    previewCamera->setAspectRatio(1);
    // The middle of a 1024 by 768 viewport is at (512, 384), outside a texture whose side is 200.
    // Were this viewport used while drawing into the texture, the block in the middle of the view
    // would miss it and the counts below would fail.
    const GpuRect screenViewport{0, 0, 1024, 768};
    previewCamera->setViewport(screenViewport);
    handler->setCamera(previewCamera);
    handler->pRotate = false;
    handler->ShowContent(TwoColouredBlock(), Value());

    frameWith(built);
    save("previews_render_to_texture_screen_viewport");
    const Colours drawn = CountIn(*context->drawToBitmap(), 100, 100, 200);
    EXPECT_GT(drawn.red, 1000) << "the block stands in the middle of the image";
    EXPECT_GT(drawn.blue, 1000);
    // An ASSERT, because the next lines read through the viewport and could not do so if it were
    // empty.
    ASSERT_TRUE(previewCamera->viewport());
    EXPECT_EQ(screenViewport.width, previewCamera->viewport()->width) << "the camera keeps its viewport";
    EXPECT_EQ(screenViewport.height, previewCamera->viewport()->height);
    built->dispose();
}

TEST_F(RenderToTextureTest, TheTextureSideFollowsTheScreenAndTheForcedSize) {
    Ref<PlovetteJSONSprite> unforced =
        layout(R"({"children": [{"type": "render-to-texture-image", "name": "preview", "image": {}}]})");
    Ref<RenderToTextureHandler> handler = preview(unforced);
    handler->ShowContent(TwoColouredBlock(), Value());
    frameWith(unforced);
    // The image block forces no size here, so the side follows the stage: 512 on the fixture's
    // stage, and 256 on the one of 500 by 400 below.
    EXPECT_EQ(512, handler->renderTexture()->width());
    unforced->dispose();

    // The side is held statically and outlives the layout just disposed of. It is dropped before
    // the new stage is set up, so that the 256 is worked out afresh and not answered with the
    // earlier 512.
    RenderToTextureHandler::ResetSharedTextureSide();
    useStage(500, 400);
    Ref<PlovetteJSONSprite> small =
        layout(R"({"children": [{"type": "render-to-texture-image", "name": "preview", "image": {}}]})");
    EXPECT_EQ(256, RenderToTextureHandler::SharedTextureSide());
    small->dispose();
}

TEST_F(RenderToTextureTest, LockAndRenderOnceStopTheDrawing) {
    // The accumulated rotation serves as the sign of a draw. With pRotate on, a frame that renders
    // adds to it, and a frame held back leaves it exactly equal, so the comparisons need no
    // tolerance.
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    handler->ShowContent(TwoColouredBlock(), Value());
    handler->setLock(true);
    EXPECT_TRUE(handler->pCanRender) << "a lock before the first drawing is ignored";
    frameWith(built);
    // The same call as before now takes effect, since a frame has been drawn in between.
    handler->setLock(true);
    const double turned = handler->accumulatedRotation();
    frameWith(built);
    EXPECT_EQ(turned, handler->accumulatedRotation());
    handler->setLock(false);
    frameWith(built);
    EXPECT_GT(handler->accumulatedRotation(), turned);

    // The next frame still draws and then clears pCanRender. That is why the turn is read after
    // this frame, and must be unchanged after one more.
    handler->pOnlyRenderOnce = true;
    frameWith(built);
    const double once = handler->accumulatedRotation();
    EXPECT_FALSE(handler->pCanRender);
    frameWith(built);
    EXPECT_EQ(once, handler->accumulatedRotation());
    built->dispose();
}

TEST_F(RenderToTextureTest, FittingScalesByTheViewAndHalvesLargeFactors) {
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    // Half of a 45 degree view, sin(22.5 degrees) = 0.3827. The camera stands hypot(40, 64) =
    // 75.47 from the origin, so a sphere of radius 75.47 x 0.3827 = 28.88 just fits. It is the
    // sine and not the tangent because the edge of the view touches the sphere's side instead of
    // crossing its middle plane.
    const double halfView = std::sin(45 * std::numbers::pi / 180 * 0.5);

    auto small = New<Cube3D>("small", 10, 10, 10, 1, Flat(0xFFFFFF));
    // Measured before the fit, which changes the cube's scale; the expected factor rests on the
    // unscaled radius.
    Bounds3D bounds;
    small->getBounds(bounds);
    handler->ShowContent(small, Value());
    handler->FitObjectInCamera();
    const double distance = std::hypot(40.0, 64.0);
    const double factor = distance * halfView / bounds.radius;
    // The small cube has to need enlarging, or the expectation of half the factor below would be
    // testing the wrong case.
    ASSERT_GT(factor, 1);
    Vec3 scale;
    small->getScale(scale);
    EXPECT_NEAR(factor / 2, scale.x, 1e-6);
    EXPECT_EQ(0, small->y());

    auto raised = New<Pivot3D>("raised");
    auto big = New<Cube3D>("big", 100, 100, 100, 1, Flat(0xFFFFFF));
    // The cube's centre is 20 above its node and moves with the scale: at a scale of 0.3 it would
    // sit at 6, so the node has to go down to -6 to bring it back to the origin. Its half side of
    // 50 already exceeds the 28.88 that fits, hence a factor below 1.
    big->setY(20);
    raised->addChild(big);
    handler->ShowContent(raised, Value());
    handler->FitObjectInCamera();
    raised->getScale(scale);
    EXPECT_LT(scale.x, 1);
    EXPECT_NEAR(-20 * scale.x, raised->y(), 1e-6);
    built->dispose();
}

TEST_F(RenderToTextureTest, WithoutANodeAFallbackPictureStandsIn) {
    // The picture is registered under its name before ShowContent, which gets that name along with
    // a null node.
    addTexture("catalogue_preview", 64, 64, 0x00FF00);
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    handler->ShowContent(nullptr, Value("catalogue_preview"));
    frames(3);
    EXPECT_TRUE(handler->pGameContentFallback->hasLoaded());
    EXPECT_TRUE(handler->pGameContentFallback->visible());
    EXPECT_FALSE(handler->pUserContentFallback->visible());
    // Hiding the handler has to hide the fallback too, since without a node the fallback is the
    // picture on show.
    handler->setVisible(false);
    EXPECT_FALSE(handler->pGameContentFallback->visible());
    // Both flags are set to false so that Clean shows which of them it resets: pFitOnCamera comes
    // back as true, while pRotate stays false although the layout had it on.
    handler->pRotate = false;
    handler->pFitOnCamera = false;
    handler->Clean();
    EXPECT_TRUE(handler->pFitOnCamera);
    EXPECT_FALSE(handler->pRotate) << "cleaning keeps the rotation settings";
    EXPECT_FALSE(handler->pGameContentFallback->hasLoaded());
    built->dispose();
}

TEST_F(RenderToTextureTest, ALostContextGivesThePreviewNewTexturesThatItDrawsInto) {
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    handler->ShowContent(TwoColouredBlock(), Value());
    handler->FitObjectInCamera();
    frameWith(built);
    // A Ref of its own and not a reference to the handler's, so that it still names the old
    // texture once the handler holds a new one.
    const Ref<Texture3D> before = handler->renderTexture();
    ASSERT_TRUE(before);
    context->forceLoss();
    ASSERT_TRUE(context->restore());
    // GTEST_SKIP leaves the test at this point, so the checks below run only where lost contexts
    // are handled.
    if (!OSConfig::ShouldHandleLostContext()) {
        GTEST_SKIP() << "this platform record does not restore lost contexts";
    }
    EXPECT_NE(before, handler->renderTexture()) << "made again for the new context";
    frameWith(built);
    frameWith(built);
    EXPECT_EQ(handler->texture2D(), handler->pImage->texture());
    // The comparison above shows only that the image and the handler agree on a texture. The
    // pixels show that the new one is really drawn into.
    const Colours drawn = CountIn(*context->drawToBitmap(), 100, 100, 200);
    EXPECT_GT(drawn.red + drawn.blue, 1000);
    built->dispose();
}

TEST_F(RenderToTextureTest, ADraggedTurnDiesDownToExactlyNothing) {
    Ref<PlovetteJSONSprite> built = layout(PREVIEW_LAYOUT);
    Ref<RenderToTextureHandler> handler = preview(built);
    handler->ShowContent(TwoColouredBlock(), Value());
    // With the automatic turn off, the dragged amount is the one thing left in this test that
    // turns the view.
    handler->pRotate = false;
    handler->setTouchRotation(true);
    // A fixed frame time keeps the decay per frame from depending on how fast the test runs.
    DeltaTime::pFixedDeltaTime = FRAME_MS;
    // Chosen just above 0.01: one frame of decay leaves it over that mark and the next takes it to
    // exactly 0. An amount that merely lost a share of itself each frame would stay above 0 for a
    // long time, and the view would creep on.
    handler->setTouchAmount(0.011);
    frameWith(built);
    EXPECT_GT(handler->touchAmount(), 0.01);
    frameWith(built);
    EXPECT_EQ(0, handler->touchAmount());
    const double turned = handler->accumulatedRotation();
    frameWith(built);
    EXPECT_EQ(turned, handler->accumulatedRotation()) << "without the automatic turn the view stands still";
    handler->setTouchRotation(false);
    built->dispose();
}

/// Pixels of one colour within the square at (x0, y0), and how many of them lie on its outermost `ring` pixels.
struct Coloured {
    int inside = 0;
    int onEdge = 0;
};

// Each channel must be less than 60 away from the wanted one, so for 0xFF2020 a pixel needs red of
// 196 or more and green and blue of 91 or less. The two body colours below cannot be mixed up, as
// their reds, 255 and 32, are 223 apart.
Coloured CountColour(const Bitmap& picture, int x0, int y0, int size, uint32_t rgb, int ring) {
    constexpr int TOLERANCE = 60;
    Coloured counted;
    for (int y = y0; y < y0 + size; ++y) {
        for (int x = x0; x < x0 + size; ++x) {
            const uint32_t argb = picture.getPixel32(x, y);
            bool near = true;
            for (int shift : {16, 8, 0}) {
                near = near && std::abs(static_cast<int>((argb >> shift) & 0xFF) -
                                        static_cast<int>((rgb >> shift) & 0xFF)) < TOLERANCE;
            }
            if (!near) {
                continue;
            }
            ++counted.inside;
            // With x0 100, size 200 and ring 3, the edge is x 100 to 102 and 297 to 299, and
            // likewise in y. No pixels there, with enough of them inside, means that the shape
            // stands clear of the border and is not cut by it.
            const bool edge = x < x0 + ring || x >= x0 + size - ring || y < y0 + ring || y >= y0 + size - ring;
            counted.onEdge += edge ? 1 : 0;
        }
    }
    return counted;
}

// A robot's owner rebuilds it in place (same node, new body under the same parts) after the preview has drawn it,
// which hid its whole tree: framing it whole measures the new body as the next draw shows it.
TEST_F(RenderToTextureTest, ABodyRebuiltInPlaceAfterADrawIsFramedWholeAsItIsDrawn) {
    constexpr uint32_t SHORT_COLOUR = 0xFF2020;
    constexpr uint32_t TALL_COLOUR = 0x20E040;
    constexpr int IMAGE_AT = 100;
    constexpr int IMAGE_SIDE = 200;
    constexpr int RING = 3;
    Ref<PlovetteJSONSprite> built = layout(R"({"children": [{"type": "render-to-texture-image", "name": "preview",
        "pRotate": false, "image": {"x": 100, "y": 100, "forceWidth": 200, "forceHeight": 200}}]})");
    Ref<RenderToTextureHandler> handler = preview(built);
    // A camera for a robot of common size, nearer than a tall one needs.
    auto previewCamera = New<CustomCamera3D>();
    // FrameObjectWhole can move the camera, so it is put back before each framing and both start
    // alike. It stands 39.6 units from its aim at (0, 10, 0) and sees about 16.4 units up and down
    // there: enough for a body from y 0 to 12, but not for one whose top is at 48.
    const auto placeCamera = [&previewCamera] {
        previewCamera->setPosition(11, 19, 37);
        previewCamera->lookAt(0, 10, 0);
        previewCamera->setFieldOfView(45);
        previewCamera->setAspectRatio(1);
    };
    placeCamera();
    handler->setCamera(previewCamera);
    auto robot = New<Pivot3D>("robot");
    auto body = New<Pivot3D>("body");
    robot->addChild(body);
    auto shortBody = New<Cube3D>("short", 12, 12, 12, 1, Flat(SHORT_COLOUR));
    // A y of half the height puts the cube's foot at 0, here 12 high at y 6 and further down 48
    // high at y 24. Both bodies stand on the same ground.
    shortBody->setY(6);
    body->addChild(shortBody);
    handler->ShowContent(robot, Value());
    handler->FrameObjectWhole();
    Vec3 eye;
    previewCamera->getPosition(eye, false);
    EXPECT_NEAR(37, eye.z, 1e-9) << "a body of common size keeps the camera where it stands";
    frameWith(built);
    const Coloured first = CountColour(*context->drawToBitmap(), IMAGE_AT, IMAGE_AT, IMAGE_SIDE, SHORT_COLOUR, RING);
    EXPECT_GT(first.inside, 500);
    EXPECT_EQ(0, first.onEdge);
    // An ASSERT, because the second half has a meaning only with a hidden tree: a measurement that
    // passed over hidden nodes would find no body to frame.
    ASSERT_FALSE(body->visible()) << "between draws the tree is hidden, so that the main view does not draw it";

    // Only the child under the body node changes. The robot stays the same node and ShowContent is
    // not called again, so the second framing has to measure afresh instead of keeping what it
    // found for the short body.
    body->removeChild(shortBody);
    auto tallBody = New<Cube3D>("tall", 12, 48, 12, 1, Flat(TALL_COLOUR));
    tallBody->setY(24);
    body->addChild(tallBody);
    placeCamera();
    handler->FrameObjectWhole();
    previewCamera->getPosition(eye, false);
    EXPECT_GT(eye.z, 37) << "the tall body backs the camera away";
    EXPECT_FALSE(body->visible()) << "measured, the tree is hidden again";
    frameWith(built);
    save("previews_render_to_texture_rebuilt_in_place");
    const Coloured second = CountColour(*context->drawToBitmap(), IMAGE_AT, IMAGE_AT, IMAGE_SIDE, TALL_COLOUR, RING);
    EXPECT_GT(second.inside, 500);
    EXPECT_EQ(0, second.onEdge) << "the tall body stands whole in the image, its top not cut";
    built->dispose();
}

// Every copy of a chassis model shares its skin's bones, posed for whichever copy draws: a robot rebuilt in place
// between draws hangs its body on bones that another robot's draw left in its own pose. Framed whole, the robot is
// measured in its own pose, as its next draw shows it.
TEST_F(RenderToTextureTest, ARobotHungOnSharedBonesIsFramedInItsOwnPoseWhateverAnotherCopyLeftThem) {
    constexpr double LIFT = 30;
    Ref<PlovetteJSONSprite> built = layout(R"({"children": [{"type": "render-to-texture-image", "name": "preview",
        "pRotate": false, "image": {"x": 100, "y": 100, "forceWidth": 200, "forceHeight": 200}}]})");
    Ref<RenderToTextureHandler> handler = preview(built);
    auto previewCamera = New<CustomCamera3D>();
    const auto placeCamera = [&previewCamera] {
        previewCamera->setPosition(11, 19, 37);
        previewCamera->lookAt(0, 10, 0);
        previewCamera->setFieldOfView(45);
        previewCamera->setAspectRatio(1);
    };
    handler->setCamera(previewCamera);
    // Legs whose one bone lifts what hangs on it at the clip's second frame; this copy stands at the first.
    auto skin = New<SkinModifier>();
    auto bone = New<Pivot3D>("body_pivot");
    skin->root()->addChild(bone);
    Mat44 lifted;
    // In e13 the lift is a shift along y. The track then holds two poses: the bone at rest for
    // frame 0, and 30 units up for frame 1.
    lifted.e13 = LIFT;
    bone->frames = FrameTrack({Mat44(), lifted});
    skin->addBone(bone, Mat44());
    skin->setTotalFrames(2);
    auto legs = New<Mesh3D>("legs");
    legs->setSkin(skin);
    legs->addLabel({"lift", 0, 2});
    // The legs stay at frame 0 for the whole test. That frame, and not the state the shared bone
    // happens to be in, decides where the body belongs.
    legs->gotoAndStop(0);
    auto robot = New<Pivot3D>("robot");
    robot->addChild(legs);
    auto body = New<Pivot3D>("body");
    auto block = New<Cube3D>("block", 12, 12, 12, 1, Flat(0xFF2020));
    block->setY(6);
    body->addChild(block);
    robot->addChild(body);
    body->AttachToBone(legs, "body_pivot");
    handler->ShowContent(robot, Value());
    placeCamera();
    handler->FrameObjectWhole();
    // Taken while the bone stands in the robot's own pose, this camera position is the yardstick
    // for the framing after the bone has been disturbed.
    Vec3 ownPose;
    previewCamera->getPosition(ownPose, false);

    // Another copy of the legs drew at the second frame, then the robot's body is built again on the bones.
    bone->setTransform(lifted);
    body->CleanBoneAttachments();
    body->AttachToBone(legs, "body_pivot");
    // Both framings start from the same place, so a difference between the two positions can come
    // only from the measured body.
    placeCamera();
    handler->FrameObjectWhole();
    Vec3 rebuilt;
    previewCamera->getPosition(rebuilt, false);
    EXPECT_NEAR(ownPose.x, rebuilt.x, 1e-9);
    EXPECT_NEAR(ownPose.y, rebuilt.y, 1e-9);
    EXPECT_NEAR(ownPose.z, rebuilt.z, 1e-9);
    Vec3 bodyAt;
    body->getPosition(bodyAt, false);
    EXPECT_NEAR(0, bodyAt.y, 1e-9) << "the body hangs where the legs' own frame holds it";
    built->dispose();
}

}  // namespace
}  // namespace tl::test
