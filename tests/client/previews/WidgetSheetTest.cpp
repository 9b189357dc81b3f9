// The sheet of the picture and play widgets, drawn with the starter pack's art: a 3D preview, the placeholders of
// players without a picture, the health and shield bars, the joystick, floating numbers and a shining button.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/commonui/ui/progressbar/UnitBasedProgressBarDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/layout/PackFixture.h"
#include "client/utils/process/specific/snapshot/ProcessIsolatedSnapshot.h"
#include "client/utils/tween/TweenManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Sprite.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// Makes a new material on each call, so no two boxes share one and a change to one colour leaves
// the others alone.
Ref<Shader3D> SheetColour(uint32_t color) {
    auto material = New<Shader3D>("sheet", false);
    material->addFilter(New<ColorFilter>(color, 1));
    return material;
}

/// A little robot of boxes for the preview to turn.
Ref<Pivot3D> SheetRobot() {
    auto robot = New<Pivot3D>("sheet_robot");
    // Size, position and colour of each box. The two small dark boxes sit at z -4.6, just past
    // half of the head's depth of 9, which puts them on the face that looks towards negative z.
    const struct {
        double w, h, d, x, y, z;
        uint32_t color;
    } parts[] = {{14, 10, 12, 0, 6, 0, 0x3FA9F5},     {10, 8, 9, 0, 16, 0, 0xBFE6FF},
                 {3, 3, 1, -2.5, 17, -4.6, 0x1F3552}, {3, 3, 1, 2.5, 17, -4.6, 0x1F3552},
                 {4, 4, 14, -8, 2, 0, 0x4F6785},      {4, 4, 14, 8, 2, 0, 0x4F6785},
                 {2, 6, 2, 0, 23, 0, 0xFF6B57}};
    for (const auto& part : parts) {
        auto box = New<Cube3D>("part", part.w, part.h, part.d, 1, SheetColour(part.color));
        box->setPosition(part.x, part.y, part.z);
        robot->addChild(box);
    }
    return robot;
}

class WidgetSheetTest : public PackFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because the context and root used below come from it.
        PackFixture::SetUp();
        scene = New<Scene3D>();
        scene->setContext(context);
        // No dispatcher drives the scene; the tests step the frames themselves through run and the
        // stepUntil helpers.
        scene->setFrameDispatcher(nullptr);
        auto camera = New<CustomCamera3D>();
        // Camera and light both stand on the negative z side, so the faces turned towards the
        // camera are the lit ones.
        camera->setPosition(0, 0, -100);
        scene->setCamera(camera);
        auto light = New<Light3D>("sun", 0xFFFFFF);
        light->setPosition(0, 100, -100);
        light->lookAt(0, 0, 0);
        scene->addChild(light);
        // GlobalData is a singleton that outlives a test, so it is pointed at the new scene and
        // root for every test.
        GlobalData::GetInstance()->Setup(scene, root);
        // The texture side is shared by all handlers. It is reset here and again in TearDown so
        // that a size reached in one test does not carry over to another.
        RenderToTextureHandler::ResetSharedTextureSide();
    }
    void TearDown() override {
        RenderToTextureHandler::ResetSharedTextureSide();
        // The scene goes last, after the base fixture has taken down its own state.
        PackFixture::TearDown();
        scene->dispose();
    }
    /// Frames with the layouts' updates and the tweens moving.
    void run(int32_t count, const std::vector<Ref<PlovetteJSONSprite>>& updated,
             const std::vector<Ref<FloatingTextNotificationDisplayer>>& numbers) {
        // Layouts, floating numbers and tweens move first and the frame is drawn after them, so
        // the picture shows the state just reached. All three get the same time, one frame ahead
        // of the clock. A widget that is not in the lists gets no Update from here.
        for (int32_t index = 0; index < count; ++index) {
            PollPlatformIo();
            for (const Ref<PlovetteJSONSprite>& layout : updated) {
                layout->Update(sClock + FRAME_MS, FRAME_MS);
            }
            for (const Ref<FloatingTextNotificationDisplayer>& each : numbers) {
                each->Update(sClock + FRAME_MS, FRAME_MS);
            }
            TweenManager::GetInstance()->Update(sClock + FRAME_MS, FRAME_MS);
            frame();
        }
    }

    // Made in SetUp and disposed in TearDown; tests add their models to it and take the camera
    // from it.
    Ref<Scene3D> scene;
};

// Puts the widgets on one board, waits for their art, sets values and effects going, then runs 45
// frames and saves the picture. The checks cover what a saved picture alone would not fail on:
// visibility, lit units, and a preview that really turned.
TEST_P(WidgetSheetTest, ThePictureAndPlayWidgetsDrawWithThePacksArt) {
    auto board = New<Sprite>();
    root->addChild(board);
    auto background = New<Quad>(1024, 768, 0x8FCBF2);
    board->addChild(background);

    // A 3D preview in a 2D image, turning.
    auto preview = New<PlovetteJSONSprite>();
    preview->Generate(ParseJson(R"({"children": [{"type": "render-to-texture-image", "name": "preview",
        "image": {"x": 40, "y": 40, "forceWidth": 240, "forceHeight": 240}}]})")
                          .value());
    board->addChild(preview);
    Ref<RenderToTextureHandler> handler = preview->GetComponentByName<RenderToTextureHandler>("preview");
    ASSERT_TRUE(handler);
    // The content comes before the fit, since the camera is fitted to the object being shown.
    handler->ShowContent(SheetRobot(), Value());
    handler->FitObjectInCamera();

    // Players without a picture: the face and the body placeholders.
    auto face = New<GameUserSnapshotDisplayer>(GameUserSnapshotDisplayer::FACE_KIND, 320, 40, 128, 128);
    auto body = New<GameUserSnapshotDisplayer>("full", 470, 40, 200, 240);
    board->addChild(face);
    board->addChild(body);
    // A null profile asks for the placeholder. Its picture arrives later, which is why hasLoaded
    // is awaited below.
    face->ShowProfile(nullptr);
    body->ShowProfile(nullptr);

    // The health and shield bars part spent, and the joystick.
    auto bars = New<UnitProgressHealthBar>();
    bars->setX(40);
    bars->setY(340);
    board->addChild(bars);
    auto joystick = New<VirtualJoystickDisplayer>();
    joystick->setX(720);
    joystick->setY(40);
    board->addChild(joystick);

    // A button that shines, and floating numbers.
    auto button = New<DynamicButton>();
    button->Load("quests_icon");
    button->setX(720);
    button->setY(480);
    board->addChild(button);
    auto numbersLayer = New<Sprite>();
    // The damage and healing layers share an x but lie 80 apart in y, which keeps the two numbers
    // from being drawn over each other.
    numbersLayer->setX(260);
    numbersLayer->setY(-180);
    board->addChild(numbersLayer);
    auto numbers = New<FloatingTextNotificationDisplayer>(numbersLayer);
    auto healingLayer = New<Sprite>();
    healingLayer->setX(260);
    healingLayer->setY(-100);
    board->addChild(healingLayer);
    auto healing = New<FloatingTextNotificationDisplayer>(healingLayer);

    // The layouts that run has to update by hand. Without preview in this list the rotation
    // checked below would not advance.
    const std::vector<Ref<PlovetteJSONSprite>> updated{preview, bars, joystick};
    // healthBar() is empty until the component has found its units, so the values are given only
    // after this wait.
    ASSERT_TRUE(stepUntil([&] { return face->hasLoaded() && body->hasLoaded() && bars->healthBar(); }));
    bars->InitWithValues(2000, 2000, 500, 500);
    // 1300 of 2000 over ten units is 6.5, which lights the six expected below. The shield is left
    // at half.
    bars->setHealth(1300);
    bars->setShield(250);
    // Numbers and shine start after the wait, so the loading time does not use them up before the
    // frames that are drawn.
    numbers->ShowDamage(120);
    healing->ShowHealth(45);
    button->pEffects->Shine();
    run(45, updated, {numbers, healing});
    EXPECT_TRUE(face->visible() && body->visible());
    EXPECT_EQ(6, bars->healthBar()->litCount());
    EXPECT_TRUE(handler->renderTexture());
    // An angle above zero shows that the layout's updates reached the handler inside it.
    EXPECT_GT(handler->accumulatedRotation(), 0);
    // When no bitmap can be read back, the picture is skipped and the test still passes on its
    // other checks.
    if (Ref<Bitmap> picture = context->drawToBitmap()) {
        SaveScreen("widgets_sheet_previews", *picture);
    }
    numbers->Dispose();
    healing->Dispose();
    button->Dispose();
    preview->dispose();
}

TEST_P(WidgetSheetTest, AnOwnModelTurnsToItsStartingAngleOnceLoadedAndKeepsTheAngleReached) {
    auto preview = New<PlovetteJSONSprite>();
    preview->Generate(ParseJson(R"({"children": [{"type": "render-to-texture-image", "name": "preview",
        "image": {"forceWidth": 200, "forceHeight": 200}}]})")
                          .value());
    root->addChild(preview);
    Ref<RenderToTextureHandler> handler = preview->GetComponentByName<RenderToTextureHandler>("preview");
    // Counts finished loads, so that waiting for 1 and later for 2 tells the first model from the
    // second.
    int loaded = 0;
    handler->dynamicMeshLoaded()->add([&] { ++loaded; });
    handler->LoadContent("mesh.stage_01", nullptr);
    EXPECT_FALSE(handler->pCanRender) << "nothing is drawn until the model is in";
    ASSERT_TRUE(stepUntil([&] { return loaded == 1; }));
    EXPECT_TRUE(handler->pCanRender);
    // Checked before run starts updating the preview, while the angle is still exactly the
    // starting one.
    EXPECT_DOUBLE_EQ(RenderToTextureHandler::DEFAULT_LOAD_ROTATION, handler->accumulatedRotation());
    run(30, {preview}, {});
    const double reached = handler->accumulatedRotation();
    EXPECT_GT(reached, RenderToTextureHandler::DEFAULT_LOAD_ROTATION);
    // This load also passes an angle of its own, -20, which bears on the mesh's heading and not on
    // the accumulated rotation checked next.
    handler->LoadContent("mesh.arrow_marker", nullptr, -20);
    ASSERT_TRUE(stepUntil([&] { return loaded == 2; }));
    EXPECT_NEAR(reached, handler->accumulatedRotation(), 1) << "a later model keeps the angle the view reached";
    // With pRotate off, UpdateRotation gives the mesh a fixed heading, so its direction can be
    // compared with constants whatever angle the view had reached.
    handler->pRotate = false;
    handler->UpdateRotation();
    // Facing a heading of -140 degrees (Euler angles read back another way round).
    Vec3 facing;
    handler->mesh()->getDir(facing);
    // A heading h points along (sin h, cos h) in x and z; for -140 degrees that is about (-0.643,
    // -0.766). Comparing directions avoids the several Euler triples that describe one rotation.
    EXPECT_NEAR(std::sin(-140 * std::numbers::pi / 180), facing.x, 1e-6);
    EXPECT_NEAR(std::cos(-140 * std::numbers::pi / 180), facing.z, 1e-6);
    preview->dispose();
}

TEST_P(WidgetSheetTest, ARobotIsPicturedOnTheStageAndTheSceneGivenBack) {
    root->Init();
    auto robot = New<RobotAvatar>();
    robot->addChild(New<Cube3D>("box", 6, 6, 6, 1, SheetColour(0xFF6B57)));
    // Away from the origin, so a robot that was moved for the picture and put back at zero would
    // fail the comparison below.
    robot->setPosition(20, 0, 30);
    scene->addChild(robot);
    const Ref<CustomCamera3D> camera = scene->camera();
    // Both matrices are copies, so they keep the old values while the process moves the camera and
    // the robot.
    const Mat44 cameraBefore = camera->transform();
    const Mat44 robotBefore = robot->transform();
    auto process = New<ProcessIsolatedAvatarSnapshot>();
    int reports = 0;
    // The process reports failure here, and the scene has to be given back all the same.
    process->Execute(robot, [&](bool success) {
        EXPECT_FALSE(success);
        ++reports;
    });
    // The snapshot reads what it draws into the back buffer.
    ASSERT_TRUE(stepUntilShown([&] {
        // The tweens are advanced inside the condition, so they move on each time the wait tests
        // it.
        TweenManager::GetInstance()->Update(sClock + FRAME_MS, FRAME_MS);
        return reports == 1;
    }));
    EXPECT_EQ(cameraBefore, camera->transform());
    EXPECT_EQ(robotBefore, robot->transform());
    EXPECT_FALSE(process->isRunning());
    const Ref<CameraSnapshotEffect>& flash = root->pFullScreenEffects->pCameraSnapshotEffect;
    // The flash may outlast the process. The wait ends once its quad has left the display tree.
    ASSERT_TRUE(stepUntil([&] {
        TweenManager::GetInstance()->Update(sClock + FRAME_MS, FRAME_MS);
        return !flash->quad()->parent();
    }));
}

// One screen size, the same 1024 by 768 as the background quad and the fixed positions on the
// sheet.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetSheetTest, testing::Values(PackScreen{1024, 768}));

}  // namespace
}  // namespace tl::test
