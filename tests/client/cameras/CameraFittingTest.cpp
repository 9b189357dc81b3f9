/*
 * Checks the arithmetic that turns a 3D view into pictures: reducing bitmaps, projecting points,
 * cropping the view and placing cameras so that a pet, prefab or robot fits. The camera tests work
 * on a bare camera and compare positions worked out by hand, while the screenshot tests need a
 * world with a GPU and read back pixels. The crop window depends on the shared screen scale, which
 * both the screenshot test and the projection helper read. A camera's projection has to be updated
 * for the view size before points are projected through it.
 */
#include "../effects/EffectsTestSupport.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "../voxel/VoxelTestWorld.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Quad.h"

namespace tl {
namespace {

TEST(CameraFittingTest, AReducedSnapshotFitsIn200PixelsAndNeverGrows) {
    struct Case {
        int32_t width;
        int32_t height;
        int32_t reducedWidth;
        int32_t reducedHeight;
    };
    // The longer side is brought to 200 and the other follows by the same factor, cut down to a
    // whole number: 50 * 200 / 201 is 49.75 and gives 49. At 200 or less nothing is scaled.
    const Case cases[] = {{400, 300, 200, 150}, {201, 50, 200, 49}, {200, 200, 200, 200}, {80, 120, 80, 120}};
    for (const Case& c : cases) {
        auto picture = New<Bitmap>(c.width, c.height, true, 0xFF3366CC);
        Ref<Bitmap> reduced = Utils::GetReducedSnapshot(picture);
        EXPECT_EQ(reduced->width(), c.reducedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(reduced->height(), c.reducedHeight) << c.width << "x" << c.height;
        // A picture that already fits comes back as the same object, not a copy, so a caller that
        // changes the result would change its own picture too.
        EXPECT_EQ(reduced.get() == picture.get(), c.width <= 200 && c.height <= 200);
    }
    // Encoding works on a copy: the caller's picture is left as it was.
    auto large = New<Bitmap>(400, 400, true, 0xFF00FF00);
    const std::vector<uint8_t> png = Utils::BitmapDataToByteArray(*large, true, "png");
    EXPECT_FALSE(png.empty());
    EXPECT_EQ(large->width(), 400);
}

TEST(CameraFittingTest, ScreenCoordinatesOfPointsInFrontAndBehindTheCamera) {
    auto camera = New<CustomCamera3D>();
    // The camera looks along positive z here, so the origin is 100 in front of it and lands in the
    // middle of the 1024 x 768 view, at (512, 384).
    camera->setPosition(0, 0, -100);
    camera->updateProjection(1024, 768);
    const GpuRect view{0, 0, 1024, 768};
    Vec3 out;
    Utils::GetScreenCoords(Vec3(0, 0, 0), camera, view, out);
    EXPECT_NEAR(out.x, 512, 1e-6);
    EXPECT_NEAR(out.y, 384, 1e-6);
    EXPECT_GT(out.z, 0);
    // Screen y runs downwards, so a point that is higher in the world gets a smaller y.
    Utils::GetScreenCoords(Vec3(10, 10, 0), camera, view, out);
    EXPECT_GT(out.x, 512);
    EXPECT_LT(out.y, 384);
    // This point is behind the camera, which shows as a negative z. Its x and y then mean nothing
    // on the screen, so z has to be looked at first.
    Utils::GetScreenCoords(Vec3(0, 0, -200), camera, view, out);
    EXPECT_LT(out.z, 0);
}

TEST(CameraFittingTest, APetPreviewCameraBacksAwayByThePetsHeight) {
    auto camera = New<CustomCamera3D>();
    camera->setPosition(0, 10, -50);
    // A height of 10 is the base size, for which the camera stays where it is.
    Utils::AdjustCameraForPetRenderToTexture(10, camera);
    Vec3 at;
    EXPECT_EQ(camera->getPosition(at, false), Vec3(0, 10, -50));
    // The pet is 30 above the base height, so the camera goes back by 30, from -50 to -80, and up
    // by a third of that: 10 + 0.33 * 30 = 19.9.
    Utils::AdjustCameraForPetRenderToTexture(40, camera);
    camera->getPosition(at, false);
    EXPECT_NEAR(at.z, -80, 1e-9);
    EXPECT_NEAR(at.y, 10 + 0.33 * 30, 1e-9);
}

TEST(CameraFittingTest, AScreenshotIsTheWindowBelowTheViewsCentre) {
    test::EffectsWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    world.context()->clear(1, 0, 0, 1);
    // With the last argument false the asked size of 100 x 80 is not used, and the picture has the
    // size of the whole view.
    Ref<Bitmap> whole = Utils::CreateScreenshot(world.scene(), 100, 80, true, false);
    EXPECT_EQ(whole->width(), test::EffectsWorld::VIEW_WIDTH);
    EXPECT_EQ(whole->height(), test::EffectsWorld::VIEW_HEIGHT);
    // The window is measured in the interface's scale: on this small stage it reads a small part of the view,
    // below its centre, and scales it up to the asked size.
    const double s = ApplicationStateHandler::screen->scale.height;
    // The rest of the test relies on a scale below 1, where the window covers fewer pixels than
    // the asked picture and has to be scaled up.
    ASSERT_LT(s, 1);
    // The view changes from red to blue before the second picture, so a blue middle shows that it
    // was taken after this clear.
    world.context()->clear(0, 0, 1, 1);
    Ref<Bitmap> window = Utils::CreateScreenshot(world.scene(), 100, 80, true, true);
    EXPECT_EQ(window->width(), 100);
    EXPECT_EQ(window->height(), 80);
    EXPECT_EQ(window->getPixel32(50, 40) & 0xFFFFFF, 0x0000FFu);
    // The top byte is alpha: the corner is opaque too, so the window fills the picture up to its
    // edge.
    EXPECT_EQ(window->getPixel32(0, 0) >> 24, 0xFFu);
    Ref<Bitmap> report = Utils::CreateReportScreenShot(world.scene());
    EXPECT_EQ(report->width(), 1024);
    EXPECT_FALSE(report->transparent());
}

TEST(CameraFittingTest, AFramedPictureFillsFromTheTopLeftAndLeavesTheRestEmpty) {
    test::EffectsWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    // Green is what the empty scene draws, so a green pixel belongs to the picture and a black one
    // to the fill that was left uncovered.
    world.scene()->setClearColor(0, 1, 0, 1);
    auto frame = New<Quad>(200, 100);
    frame->setX(20);
    frame->setY(30);
    Plovette::current()->stage()->addChild(frame);
    // A frame twice as wide as high fills the top 400 x 200; the rows below keep the fill, black when opaque.
    Ref<Bitmap> framed = Utils::CreateScreenshotFromBounds(frame, false, true);
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->width(), 400);
    EXPECT_EQ(framed->height(), 400);
    // The frame is 200 x 100, so it is doubled to fit the 400 square and fills rows 0 to 199. Row
    // 100 is inside it and row 300 is below it.
    EXPECT_EQ(framed->getPixel32(200, 100) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(framed->getPixel32(200, 300) & 0xFFFFFF, 0u);
    Ref<Bitmap> unscaled = Utils::CreateScreenshotFromBounds(frame, false, false);
    EXPECT_EQ(unscaled->width(), 200);
    EXPECT_EQ(unscaled->height(), 100);
    // The stage belongs to the current Plovette and not to this test, so the frame is taken off it
    // again.
    frame->removeFromParent();
}

TEST(CameraFittingTest, APrefabPreviewCameraStandsBackByThePrefabsLargestExtent) {
    // Reads the real catalogue files by a path relative to the working directory, so the test has
    // to be started where content/catalogues can be found. The filled catalogues are shared
    // through CatalogsModel, not local to the test.
    auto load = [](const Ref<BaseLoadeableCatalogItemCollection>& catalog, const std::string& file) {
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        catalog->MarkToRefresh();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    };
    load(CatalogsModel::pVoxelsLayoutsCatalog, "voxelLayouts.json");
    load(CatalogsModel::pCameraCatalog, "cameraConfig.json");
    // A 16-cell layout whose camera preset looks at (256, 64, 256), and a prefab 3 cells at its largest.
    auto prefab = New<UserPrefabValueObject>();
    prefab->LayoutId = "prefab_layout_01";
    prefab->PrefabVoxelComposition = std::make_shared<PrefabComposition>();
    // The three sizes differ so that the largest, the width of 3, is the one that counts. With
    // cells of 2 units, that makes an extent of 6.
    auto rotation = New<PrefabCompositionData>();
    rotation->pWidth = 3;
    rotation->pHeight = 2;
    rotation->pDepth = 1;
    prefab->PrefabVoxelComposition->pPrefabRotationCases = {rotation};
    auto camera = New<CustomCamera3D>();
    Utils::FitPrefabInCameraView(camera, prefab);
    Vec3 at;
    camera->getPosition(at, true);
    EXPECT_NEAR(at.x, 256, 1e-9);
    // The height is the preset's 64 plus the extent of 6, less 5, which gives 65. The distance is
    // 2.2 times the extent, so z is 13.2 - 256 = -242.8.
    EXPECT_NEAR(at.y, 64 + 6 - 5, 1e-9);
    EXPECT_NEAR(at.z, 2.2 * 6 - 256, 1e-9);
    EXPECT_EQ(camera->fieldOfView(), 45);
    // The preset is found through the catalogues and not by matching numbers: layout 01 leads to
    // camera layout 07.
    EXPECT_EQ(camera->name, "prefab_camera_layout_07");
}

/// Whether every corner of the box lands inside the window that a cropped screenshot keeps of a 1024 x 768 view.
bool ScreenshotShowsWhole(const CustomCamera3D& camera, const Bounds3D& box) {
    // Falls back to 1 when there is no screen or its scale is not positive, which keeps the window
    // from shrinking to nothing.
    const double s = ApplicationStateHandler::screen && ApplicationStateHandler::screen->scale.height > 0
                         ? ApplicationStateHandler::screen->scale.height
                         : 1;
    const double halfWidth = Utils::SCREENSHOT_DEFAULT_WIDTH * s / 2;
    const double halfHeight = Utils::SCREENSHOT_DEFAULT_HEIGHT * s / 2;
    // The window's centre lies 84 scaled units below the middle of the view: at a scale of 1 that
    // is 384 + 84 = 468.
    const double centreY = 768 / 2.0 + 84 * s;
    // The three bits of the counter pick the minimum or maximum on x, y and z. Corner 5, binary
    // 101, takes the largest x, the smallest y and the largest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z);
        Vec3 screen;
        camera.project(point, screen);
        // The depth is tested first, because a corner behind the camera can still project to
        // coordinates inside the window.
        if (screen.z <= 0 || std::abs(screen.x - 512) > halfWidth || std::abs(screen.y - centreY) > halfHeight) {
            return false;
        }
    }
    return true;
}

TEST(CameraFittingTest, ARobotsPictureHoldsATallOrWideRobotWholeAndLeavesACommonOneAsThePresetFramesIt) {
    struct Case {
        const char* name;
        Vec3 min;
        Vec3 max;
        bool presetShowsWhole;
    };
    // Boxes standing where the robot's picture preset looks, in world units (a robot's cell is 2).
    const Case cases[] = {
        {"common", Vec3(-8, 0, -8), Vec3(8, 16, 8), true},
        {"tall", Vec3(-8, 0, -8), Vec3(8, 40, 8), false},
        {"wide", Vec3(-32, 0, -12), Vec3(32, 14, 12), false},
        {"tall and wide", Vec3(-32, 0, -32), Vec3(32, 64, 32), false},
    };
    for (const Case& c : cases) {
        Bounds3D box;
        // Two opposite corners are enough to span the box.
        box.addPoint(c.min.x, c.min.y, c.min.z);
        box.addPoint(c.max.x, c.max.y, c.max.z);
        box.finish();
        auto camera = New<CustomCamera3D>();
        camera->setFieldOfView(40);
        camera->setFarClip(1000);
        // The position has to be set before lookAt, which turns the camera from where it stands at
        // that moment.
        camera->setPosition(-30, 34, 70);
        camera->lookAt(0, 13, 0);
        // The size must match the 512 and 768 that ScreenshotShowsWhole uses for the middle of the
        // view.
        camera->updateProjection(1024, 768);
        // Confirms the table before the fit is tried: a box that already fitted would prove
        // nothing about moving the camera, and one that didn't could not be expected to leave it
        // in place.
        ASSERT_EQ(ScreenshotShowsWhole(*camera, box), c.presetShowsWhole) << c.name;
        Vec3 before;
        Vec3 facing;
        camera->getPosition(before, false);
        camera->getDir(facing, false);

        Utils::FitBoxInContentScreenshot(*camera, box);
        // The projection is refreshed after the fit, so that the corners are projected from the
        // camera's new place.
        camera->updateProjection(1024, 768);
        EXPECT_TRUE(ScreenshotShowsWhole(*camera, box)) << c.name;
        Vec3 after;
        Vec3 facingAfter;
        camera->getPosition(after, false);
        camera->getDir(facingAfter, false);
        // Both directions have length 1, so a dot product of 1 means that the camera has moved
        // without turning.
        EXPECT_NEAR(facingAfter.dot(facing), 1, 1e-9) << c.name << " keeps the preset's view";
        if (c.presetShowsWhole) {
            // The comparison is exact: for a box that already fits, the camera must not move at
            // all.
            EXPECT_EQ(after, before) << c.name;
        } else {
            Vec3 centre;
            centre.add(box.min, box.max).scaleEqual(0.5);
            Vec3 offset;
            // Measures the depth of the box's centre along the view direction, before and after. A
            // larger value means the camera has backed away, and a sideways shift alone would not
            // raise it.
            EXPECT_GT(offset.sub(centre, after).dot(facing), offset.sub(centre, before).dot(facing))
                << c.name << " is seen from further away, never nearer";
        }
    }
}

}  // namespace
}  // namespace tl
