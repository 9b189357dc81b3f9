/*
 * Flies a camera through tweens and a circling limbo view, and checks where it ends up and what
 * becomes of the other behaviours. The controller owns the run: tests add behaviours to it, then
 * step it with a clock that starts at 1000 ms and read the pose back from the shared camera. A
 * tween counts as finished once the controller no longer finds it by its type. Other behaviours
 * are switched off before a tween is added, so that the tween itself stays active.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/CameraTweenToBehavior.h"
#include "client/game/components/camera/LimboCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double FLIGHT_FRAME_MS = 16.667;
constexpr double FLIGHT_TOLERANCE = 1e-6;

class CameraFlightTest : public testing::Test {
protected:
    /// Runs frames of the controller until the behaviour of the type has gone, or at most `frames`.
    int32_t flyUntilGone(int32_t type, int32_t frames) {
        // Both passes of a frame get the same time, and the clock moves on afterwards. Frame n
        // therefore runs (n - 1) * 16.667 ms after the first one, which is why a flight needs one
        // frame more than its length divided by the frame time.
        for (int32_t frame = 0; frame < frames; ++frame) {
            controller->Update(time, FLIGHT_FRAME_MS);
            controller->LateUpdate(time, FLIGHT_FRAME_MS);
            time += FLIGHT_FRAME_MS;
            if (!controller->GetBehaviorByType(type)) {
                return frame + 1;
            }
        }
        // Still present after the last frame, which no frame count can be mistaken for.
        return -1;
    }

    // Must stay declared above the controller, whose initializer takes it.
    Ref<CustomCamera3D> camera = New<CustomCamera3D>();
    Ref<CameraController> controller = New<CameraController>(camera);
    double time = 1000;
};

TEST_F(CameraFlightTest, ATweenLandsOnItsEndPoseAndCallsBackOnceAtTheEnd) {
    auto shake = New<CameraShakeBehavior>();
    controller->AddBehavior(shake);
    controller->SetActiveAllBehaviors(false);
    int32_t calls = 0;
    Vec3 atCall;
    auto tween = New<CameraTweenToBehavior>();
    // The callback captures locals by reference and reads the camera itself, so atCall shows that
    // the end pose was already set when the call came.
    tween->From(Vec3(0, 100, -200), Vec3(0, 0, 0)).To(Vec3(50, 20, -40), Vec3(50, 0, 0)).SetCallback([&]() {
        ++calls;
        camera->getPosition(atCall, false);
    });
    controller->AddBehavior(tween);
    // 2000 ms at 16.667 ms a frame: the frame at or past 2000 ms ends it.
    EXPECT_EQ(flyUntilGone(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO, 200), 121);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(atCall.x, 50, FLIGHT_TOLERANCE);
    EXPECT_NEAR(atCall.y, 20, FLIGHT_TOLERANCE);
    EXPECT_NEAR(atCall.z, -40, FLIGHT_TOLERANCE);
    Vec3 direction;
    camera->getDir(direction, false);
    // From (50, 20, -40) to (50, 0, 0) the view runs along (0, -20, 40), about 44.72 long, so y is
    // about -0.447.
    EXPECT_NEAR(direction.y, -20 / std::sqrt(20 * 20 + 40 * 40), 1e-6);
    EXPECT_TRUE(tween->isDisposed());
    EXPECT_TRUE(shake->pActive);
}

TEST_F(CameraFlightTest, ATweenCanLeaveTheOtherBehavioursOffAndAnEarlyRemovalNeverCallsBack) {
    auto shake = New<CameraShakeBehavior>();
    controller->AddBehavior(shake);
    controller->SetActiveAllBehaviors(false);
    auto still = New<CameraTweenToBehavior>();
    // Start and end pose are the same, yet the tween must still last its full 500 ms: 30 steps
    // make 500.01, so it goes in frame 31.
    still->From(Vec3(1, 2, 3), Vec3(1, 2, 10)).To(Vec3(1, 2, 3), Vec3(1, 2, 10)).SetTime(500).SetBehaviorsActive(false);
    controller->AddBehavior(still);
    EXPECT_EQ(flyUntilGone(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO, 100), 31);
    Vec3 at;
    EXPECT_EQ(camera->getPosition(at, false), Vec3(1, 2, 3));
    EXPECT_FALSE(shake->pActive);

    int32_t calls = 0;
    auto early = New<CameraTweenToBehavior>();
    early->From(Vec3(), Vec3(0, 0, 1)).To(Vec3(10, 0, 0), Vec3(10, 0, 1)).SetCallback([&]() { ++calls; });
    controller->AddBehavior(early);
    // Ten frames are far short of the 2000 ms a tween takes without SetTime, so the removal below
    // catches it in mid-flight.
    flyUntilGone(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO, 10);
    controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO);
    flyUntilGone(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO, 200);
    EXPECT_EQ(calls, 0);
}

TEST_F(CameraFlightTest, TheLimboViewLooksDownFromHighAboveAndTurnsByUpdates) {
    auto limbo = New<LimboCameraBehavior>(384, 0, 384);
    controller->AddBehavior(limbo);
    // A frame of 0 ms still turns the view by one full step.
    controller->Update(0, 0);
    EXPECT_DOUBLE_EQ(limbo->angle(), LimboCameraBehavior::RAD_VEL);
    Vec3 at;
    camera->getPosition(at, false);
    // The camera circles the given centre at a radius of 1 and a height of 500. So small a radius
    // keeps the view almost vertical.
    EXPECT_NEAR(at.x, 384 + std::cos(0.001), FLIGHT_TOLERANCE);
    EXPECT_NEAR(at.y, 500, FLIGHT_TOLERANCE);
    EXPECT_NEAR(at.z, 384 + std::sin(0.001), FLIGHT_TOLERANCE);
    Vec3 direction;
    camera->getDir(direction, false);
    EXPECT_LT(direction.y, -0.99999);
    // The speed is per update: a long frame turns it no further than a short one.
    controller->Update(0, 1000);
    EXPECT_DOUBLE_EQ(limbo->angle(), 2 * LimboCameraBehavior::RAD_VEL);
}

}  // namespace
}  // namespace tl
