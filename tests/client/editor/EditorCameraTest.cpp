// The editor camera in an editor scene: whatever the player does for a minute, it stays within its pitch, zoom and
// height bounds, and the clamp pulls it back by 8 % of its overshoot. The wheel that raises and lowers it slows by
// itself, harder near a bound, and at a bound turns without moving the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "EditorSceneFixture.h"
#include "base/Object.h"
#include "base/Random.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraLockPoint.h"
#include "client/game/components/camera/CombinedMovementBehaviorConfiguration.h"
#include "client/game/components/camera/CombinedMovementCameraBehavior.h"
#include "client/game/components/camera/SphereClampCameraBehavior.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/stage/KeyCode.h"

namespace tl {
namespace {

constexpr double NEAR = 40;
constexpr double FAR = 1600;
constexpr double LOWER = 8;
constexpr double UPPER = 400;
constexpr int32_t MINUTE_OF_FRAMES = 3600;

class EditorCameraTest : public test::EditorSceneFixture {
protected:
    Ref<CombinedMovementBehaviorConfiguration> preset() const {
        return New<CombinedMovementBehaviorConfiguration>(6, 6, 4, 1.2, 1.2, 0.8, 0.9, 1.1, FAR * FAR, NEAR * NEAR, 0.4,
                                                          0.25, true, false, 300, LOWER, UPPER, nullptr, nullptr);
    }
};

TEST_F(EditorCameraTest, AMinuteOfRandomInputKeepsTheCameraWithinItsBounds) {
    auto lock = New<CameraLockPoint>(256, 32, 256);
    auto ball = CustomSignal<double, double>::getSignal();
    auto wheel = CustomSignal<double, double>::getSignal();
    auto camera = New<CombinedMovementCameraBehavior>(lock, FAR * FAR, NEAR * NEAR, 0.34, -1.22, ball, wheel, nullptr);
    camera->ConfigureStateVariables(preset());
    scene->pCameraController->RemoveAllBehaviors();
    scene->pCameraController->AddBehavior(camera);
    scene->pCameraController->AddBehavior(New<SphereClampCameraBehavior>(lock, New<CameraLockPoint>(256, 0, 256), 600));
    RandomCustom random(20261230);
    const uint32_t keys[] = {KeyCode::LEFT, KeyCode::RIGHT, KeyCode::UP, KeyCode::DOWN, 87, 65, 83, 68};
    for (int32_t frame = 0; frame < MINUTE_OF_FRAMES; ++frame) {
        switch (static_cast<int32_t>(random.NextInt(6))) {
        case 0:
            ball->dispatch(random.NextInt(601) - 300, random.NextInt(601) - 300);
            break;
        case 1:
            wheel->dispatch(0, random.NextInt(401) - 200);
            break;
        case 2:
            camera->Zoom(random.NextInt(13) - 6);
            break;
        case 3:
            world.key(keys[static_cast<size_t>(random.NextInt(8))], random.NextInt(2) == 0);
            break;
        default:
            break;
        }
        world.frame();
        ASSERT_GE(camera->pitch(), -1.22 - 1e-9) << frame;
        ASSERT_LE(camera->pitch(), 0.34 + 1e-9) << frame;
        ASSERT_GE(camera->targetDistance(), NEAR - 1e-9) << frame;
        ASSERT_LE(camera->targetDistance(), FAR + 1e-9) << frame;
        if (frame > 60) {
            ASSERT_GE(lock->point.y, LOWER - 1) << frame;
            ASSERT_LE(lock->point.y, UPPER + 1) << frame;
        }
        Vec3 at;
        scene->pCamera->getPosition(at, false);
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << frame;
    }
    for (uint32_t key : keys) {
        world.key(key, false);
    }
    camera->ResetValues();
    world.frames(120);
    CustomSignal<double, double>::releaseSignal(ball);
    CustomSignal<double, double>::releaseSignal(wheel);
}

TEST_F(EditorCameraTest, TheClampPullsBackEightPercentOfTheOvershootAndTheLockPointWithIt) {
    scene->pCameraController->RemoveAllBehaviors();
    auto lock = New<CameraLockPoint>(400, 0, 0);
    scene->pCamera->setPosition(400, 50, 0, false);
    scene->pCameraController->AddBehavior(New<SphereClampCameraBehavior>(lock, New<CameraLockPoint>(0, 0, 0), 300));
    world.frame();
    Vec3 at;
    scene->pCamera->getPosition(at, false);
    EXPECT_NEAR(at.x, 392, 1e-6);
    EXPECT_NEAR(lock->point.x, 392, 1e-6);
    world.frame();
    scene->pCamera->getPosition(at, false);
    EXPECT_NEAR(at.x, 392 - 7.36, 1e-6);
    EXPECT_NEAR(at.y, 50, 1e-9);
}

// The ball and the wheel that turn the camera go with the editor's HUD, and their models with them: a model listens
// to its own load, which must not keep it alive once its control is disposed.
TEST_F(EditorCameraTest, ADisposedCameraControlLetsGoOfItsModel) {
    const int64_t models = LiveObjects::Count("DynamicMesh");
    Ref<RotationMeshDisplayer> ball = New<RotationMeshDisplayer>(nullptr, "", nullptr);
    ASSERT_EQ(LiveObjects::Count("DynamicMesh"), models + 1);
    ball->Dispose();
    ball = nullptr;
    EXPECT_EQ(LiveObjects::Count("DynamicMesh"), models) << "the control's model outlives it";
}

// A flick of the wheel towards the upper bound slows by 0.82 a frame, by 0.63 within 5 of the bound, and within 2.5
// of it turns the wheel alone: nothing reaches the camera, and further pushes that way are refused until the wheel
// has moved the other way.
TEST_F(EditorCameraTest, TheWheelSlowsByItselfHarderNearTheBoundAndAtTheBoundMovesNoCamera) {
    struct Row {
        const char* name;
        double upper;
        double damping;
        bool reachesTheCamera;
    };
    // With no camera behaviour given, the wheel reads the height 0.
    for (const Row& row : {Row{"far below the bound", UPPER, 0.82, true}, Row{"within 5 of it", 4, 0.63, true},
                           Row{"within 2.5 of it", 2, 0.63, false}}) {
        SCOPED_TRACE(row.name);
        Ref<RotationMeshDisplayer> wheel = New<RotationMeshDisplayer>(nullptr, "", nullptr);
        wheel->pUseAcceleration = true;
        wheel->pHorizontalAxis = false;
        wheel->setBounds(-UPPER, row.upper);
        int32_t dispatched = 0;
        wheel->pChangeSignal->add([&dispatched](double, double) { ++dispatched; });
        wheel->setSpeedY(-20);
        wheel->Update(0, 16);
        EXPECT_DOUBLE_EQ(wheel->speedY(), -20 * row.damping);
        EXPECT_EQ(dispatched, row.reachesTheCamera ? 1 : 0);
        EXPECT_EQ(wheel->rotationMaxReached(), !row.reachesTheCamera);
        for (int32_t frame = 0; frame < 100 && wheel->speedY() != 0; ++frame) {
            wheel->Update(0, 16);
        }
        EXPECT_EQ(wheel->speedY(), 0) << "it comes to rest by itself";
        wheel->setSpeedY(-5);
        EXPECT_EQ(wheel->speedY(), row.reachesTheCamera ? -5 : 0) << "at the bound a push that way is refused";
        wheel->Dispose();
    }
}

}  // namespace
}  // namespace tl
