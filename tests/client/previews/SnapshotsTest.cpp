/*
 * Takes pictures through the snapshot helpers and checks both what they show and that the scene is
 * left as it was found. The 3D tests place a red object in a world with a green wall, so green
 * pixels tell whether the world got into the picture. They read a SceneState before the picture
 * and compare it afterwards. The last test runs the staged process over many frames and follows
 * the path on which its stage cannot be loaded.
 */
#include <gtest/gtest.h>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/GameObject.h"
#include "client/previews/PreviewFixture.h"
#include "client/utils/Utils.h"
#include "client/utils/process/specific/snapshot/HalvaneSnapshotTaker.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/tween/TweenManager.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Quad.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

/// What a picture may change of the scene, read before and compared after.
struct SceneState {
    Mat44 camera;
    double fieldOfView = 0;
    double aspectRatio = 0;
    std::optional<GpuRect> viewport;
    Mat44 target;
    // The parents are kept as raw pointers because they are only compared and never followed.
    Pivot3D* targetParent = nullptr;
    Pivot3D* viewParent = nullptr;
};

class SnapshotsTest : public PreviewFixture {
protected:
    void SetUp() override {
        // The base goes first, since the scene and the camera used below come from it.
        PreviewFixture::SetUp();
        world = New<Pivot3D>("world");
        scene->addChild(world);
        // A wall of the world that a picture of the object alone must not show.
        auto wall = New<Cube3D>("wall", 400, 400, 4, 1, Flat(0x20C040));
        wall->setPosition(0, 0, 120);
        world->addChild(wall);
        // With a viewport set, expectSame has sides to compare and not just the absence of a
        // viewport.
        camera->setViewport(GpuRect{0, 0, 1024, 768});
        camera->setFieldOfView(50);
    }

    /// A game object in the world with a red box of `size` on it, its centre `lift` above the object's origin.
    template <class T>
    Ref<T> placed(double size, double lift) {
        auto object = New<T>();
        auto box = New<Cube3D>("box", size, size, size, 1, Flat(0xFF3030));
        box->setY(lift);
        object->addChild(box);
        // Off the origin and turned by 25 degrees, so that a picture which moves the object and
        // fails to put it back shows up in expectSame. An object at the origin without a turn
        // could hide that.
        object->setPosition(30, 0, 40);
        object->setRotation(0, 25, 0);
        world->addChild(object);
        return object;
    }

    SceneState state(const Ref<Pivot3D>& target) const {
        // The values are matched by position, so their order must follow the members of
        // SceneState. The field of view and the aspect ratio are both doubles, and swapping them
        // would still compile.
        return {camera->transform(), camera->fieldOfView(),  camera->aspectRatio(), camera->viewport(),
                target->transform(), target->parent().get(), world->parent().get()};
    }
    void expectSame(const SceneState& before, const Ref<Pivot3D>& target) const {
        const SceneState after = state(target);
        EXPECT_EQ(before.camera, after.camera);
        EXPECT_EQ(before.fieldOfView, after.fieldOfView);
        EXPECT_EQ(before.aspectRatio, after.aspectRatio);
        // A failed ASSERT leaves this helper before the viewports are read through, but the
        // calling test goes on.
        ASSERT_EQ(before.viewport.has_value(), after.viewport.has_value());
        if (before.viewport) {
            EXPECT_EQ(before.viewport->x, after.viewport->x);
            EXPECT_EQ(before.viewport->width, after.viewport->width);
            EXPECT_EQ(before.viewport->height, after.viewport->height);
        }
        EXPECT_EQ(before.target, after.target);
        EXPECT_EQ(before.targetParent, after.targetParent);
        EXPECT_EQ(before.viewParent, after.viewParent);
    }

    static int32_t Alpha(const Bitmap& picture, int32_t x, int32_t y) {
        return static_cast<int32_t>(picture.getPixel32(x, y) >> 24);
    }
    static bool ShowsGreen(const Bitmap& picture) {
        // Looks at one pixel in sixteen, which is enough for a wall of 400 units but could miss a
        // patch under 4 pixels wide. The wall's 0x20C040 has green 192 and red 32 and passes; the
        // box's 0xFF3030 has green 48 and does not.
        for (int32_t y = 0; y < picture.height(); y += 4) {
            for (int32_t x = 0; x < picture.width(); x += 4) {
                const uint32_t argb = picture.getPixel32(x, y);
                if (((argb >> 8) & 0xFF) > 150 && ((argb >> 16) & 0xFF) < 100) {
                    return true;
                }
            }
        }
        return false;
    }

    Ref<Pivot3D> world;
};

TEST_F(SnapshotsTest, AnObjectAloneHasItsSizeItsAlphaAndItsOutlineAndLeavesTheSceneAsItWas) {
    Ref<GameObject> object = placed<GameObject>(8, 10);
    const SceneState before = state(object);
    Ref<Bitmap> picture = Utils::TakeRobotAvatarSnapshot(object, world);
    ASSERT_TRUE(picture);
    SaveScreen("previews_object_snapshot", *picture);
    EXPECT_EQ(400, picture->width());
    EXPECT_EQ(400, picture->height());
    EXPECT_TRUE(picture->transparent());
    EXPECT_EQ(0, Alpha(*picture, 0, 0));
    EXPECT_EQ(0, Alpha(*picture, 399, 399));
    EXPECT_FALSE(ShowsGreen(*picture)) << "the world is out of the picture";
    int red = 0;
    int outline = 0;
    for (int32_t y = 0; y < 400; ++y) {
        for (int32_t x = 0; x < 400; ++x) {
            const uint32_t argb = picture->getPixel32(x, y);
            red += (argb >> 24) == 0xFF && ((argb >> 16) & 0xFF) > 150 ? 1 : 0;
            // Outline pixels are pure black. Cleared pixels can be black too, so the alpha has to
            // be above 0 for a pixel to count.
            outline += (argb >> 24) > 0 && (argb & 0xFFFFFF) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 1000);
    EXPECT_LT(red, 400 * 400 / 2) << "the object stands inside the picture";
    EXPECT_GT(outline, 100);
    expectSame(before, object);
}

TEST_F(SnapshotsTest, AnObjectWhereItStandsKeepsTheWorldAroundIt) {
    Ref<GameObject> object = placed<GameObject>(8, 10);
    const SceneState before = state(object);
    // The third argument keeps the object in its place, so here the green wall is expected in the
    // picture, where the test before this one expects none.
    Ref<Bitmap> picture = Utils::TakeRobotAvatarSnapshot(object, world, false);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(ShowsGreen(*picture));
    expectSame(before, object);
}

TEST_F(SnapshotsTest, TheProfilePicturesOfARobotHaveTheirSizesAndLeaveTheSceneAsItWas) {
    Ref<RobotAvatar> robot = placed<RobotAvatar>(6, 0);
    const SceneState before = state(robot);
    auto taker = New<HalvaneSnapshotTaker>();
    taker->TakeSnapshots(robot, world);
    ASSERT_TRUE(taker->pFaceSnapshot && taker->pBodySnapshot);
    SaveScreen("previews_robot_face", *taker->pFaceSnapshot);
    SaveScreen("previews_robot_body", *taker->pBodySnapshot);
    EXPECT_EQ(256, taker->pFaceSnapshot->width());
    EXPECT_EQ(256, taker->pFaceSnapshot->height());
    EXPECT_EQ(512, taker->pBodySnapshot->width());
    EXPECT_EQ(512, taker->pBodySnapshot->height());
    for (const Ref<Bitmap>& picture : {taker->pFaceSnapshot, taker->pBodySnapshot}) {
        EXPECT_TRUE(picture->transparent());
        EXPECT_EQ(0, Alpha(*picture, 0, 0));
        EXPECT_FALSE(ShowsGreen(*picture));
    }
    expectSame(before, robot);
    // The pictures are examined before this call, which lets go of them.
    taker->Dispose();
    EXPECT_FALSE(taker->pFaceSnapshot);
}

TEST_F(SnapshotsTest, TheProfilePicturesFrameTheRobotAlikeWhateverTheScreensWidthScale) {
    // The camera stands the distance times the width scale away and then moves back in by the difference along its
    // view: the robot fills the picture alike on every screen.
    Ref<RobotAvatar> robot = placed<RobotAvatar>(6, 0);
    const auto redPixels = [](const Bitmap& picture) {
        int32_t red = 0;
        for (int32_t y = 0; y < picture.height(); ++y) {
            for (int32_t x = 0; x < picture.width(); ++x) {
                const uint32_t argb = picture.getPixel32(x, y);
                red += ((argb >> 16) & 0xFF) > 150 && ((argb >> 8) & 0xFF) < 100 ? 1 : 0;
            }
        }
        return red;
    };
    std::vector<int32_t> faces;
    std::vector<int32_t> bodies;
    for (const double widthScale : {1.0, 2.0}) {
        // At a scale of 2 the camera stands at twice its distance d and then moves in by d, which
        // brings it back to d. Without the second step the robot would look half as wide and cover
        // about a quarter of the pixels, far outside the 2 per cent allowed below.
        ApplicationStateHandler::screen->scale.width = widthScale;
        auto taker = New<HalvaneSnapshotTaker>();
        taker->TakeSnapshots(robot, world);
        ASSERT_TRUE(taker->pFaceSnapshot && taker->pBodySnapshot);
        faces.push_back(redPixels(*taker->pFaceSnapshot));
        bodies.push_back(redPixels(*taker->pBodySnapshot));
        taker->Dispose();
    }
    // With no red pixels at all the two pictures would agree trivially, so the first one has to
    // show the robot before the comparison means anything.
    ASSERT_GT(faces[0], 0);
    EXPECT_NEAR(faces[1], faces[0], faces[0] * 0.02);
    EXPECT_NEAR(bodies[1], bodies[0], bodies[0] * 0.02);
}

TEST_F(SnapshotsTest, NoPictureWithoutAReadyContext) {
    Ref<GameObject> object = placed<GameObject>(8, 10);
    ApplicationStateHandler::context = nullptr;
    EXPECT_FALSE(Utils::TakeRobotAvatarSnapshot(object, world));
    auto taker = New<HalvaneSnapshotTaker>();
    taker->TakeSnapshots(New<RobotAvatar>(), world);
    EXPECT_FALSE(taker->pFaceSnapshot);
}

TEST_F(SnapshotsTest, A2DObjectAloneIsDrawnAtItsBoundsAndScaled) {
    auto quad = New<Quad>(50, 30, 0xFF2020);
    quad->setX(200);
    quad->setY(100);
    root->addChild(New<Quad>(1024, 768, 0x2020FF));
    root->addChild(quad);
    Ref<Bitmap> picture = Utils::CreatePlovetteScreenshot(quad);
    ASSERT_TRUE(picture);
    EXPECT_EQ(50, picture->width());
    EXPECT_EQ(30, picture->height());
    EXPECT_TRUE(picture->transparent());
    // The quad stands at (200, 100) on the stage, yet (25, 15) is its middle here, because the
    // picture starts at the quad's own corner and is 50 by 30 in size.
    EXPECT_EQ(0xFFFF2020u, picture->getPixel32(25, 15)) << "the quad alone, not what lies under it";
    Ref<Bitmap> doubled = Utils::CreatePlovetteScreenshot(quad, 2);
    EXPECT_EQ(100, doubled->width());
    EXPECT_EQ(60, doubled->height());
}

TEST_F(SnapshotsTest, SoftPixelsThatAreSurroundedBecomeOpaqueOnEveryEdge) {
    Bitmap picture(3, 3, true, 0xFF102030);
    picture.setPixel32(2, 1, 0x80102030);  // on the right edge, every neighbour in the picture shows
    picture.setPixel32(1, 1, 0x80405060);
    picture.setPixel32(0, 0, 0x00000000);  // makes its neighbour (1, 1) not surrounded
    // The pixel (2, 1) has five neighbours inside the picture, and the soft (1, 1) among them
    // counts as showing. (0, 0) is fully clear and not soft, so it stays clear although its
    // neighbours show.
    Utils::FillSurroundedPixels(picture);
    EXPECT_EQ(0xFF, static_cast<int32_t>(picture.getPixel32(2, 1) >> 24));
    EXPECT_NEAR(0x80, static_cast<int32_t>(picture.getPixel32(1, 1) >> 24), 1);
    EXPECT_EQ(0, static_cast<int32_t>(picture.getPixel32(0, 0) >> 24));
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST_F(SnapshotsTest, AStageThatCannotLoadPutsEverythingBackAndFadesTheFlash) {
    // Comes before the process starts, whose flash is one of the root's full-screen effects.
    root->Init();
    Ref<RobotAvatar> robot = placed<RobotAvatar>(6, 0);
    const SceneState before = state(robot);
    auto process = New<ProcessIsolatedAvatarSnapshot>();
    int reports = 0;
    // Starts as true, so the false checked later can only have come from the callback. The counter
    // shows that it was called exactly once.
    bool reported = true;
    process->Execute(robot, [&](bool success) {
        ++reports;
        reported = success;
    });
    const Ref<CameraSnapshotEffect>& flash = root->pFullScreenEffects->pCameraSnapshotEffect;
    EXPECT_TRUE(flash->IsVisible());
    ExpectLoggedErrors expected;
    // Ends at the first report; the limit of 60 frames keeps a process that never reports from
    // holding up the test for good.
    for (int index = 0; index < 60 && reports == 0; ++index) {
        // Tweens are moved on by hand here, one step before each frame.
        TweenManager::GetInstance()->Update(sClock + FRAME_MS, FRAME_MS);
        frame();
    }
    EXPECT_EQ(1, reports) << "the stage model is not in this scene's resources";
    EXPECT_FALSE(reported);
    EXPECT_FALSE(process->isRunning());
    expectSame(before, robot);
    // Frames go on after the report to give the flash time to fade. Its quad must then have left
    // the display tree and not merely be invisible.
    for (int index = 0; index < 40; ++index) {
        TweenManager::GetInstance()->Update(sClock + FRAME_MS, FRAME_MS);
        frame();
    }
    EXPECT_FALSE(flash->IsVisible());
    EXPECT_FALSE(flash->quad()->parent()) << "no white screen is left behind";
}

}  // namespace
}  // namespace tl::test
