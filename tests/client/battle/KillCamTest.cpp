/*
 * The camera's move after a kill is checked in two parts: the weight curves on their own, then the
 * behaviour at work on a camera controller. A kill cam is added to the controller, given its two
 * robots by SetupAnimation, moved on by Animate with a time, and ended by StopAnimation, which
 * takes it out of the controller and leaves the shake and underwater behaviours there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/KillCamBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/robot/RobotTestSupport.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

TEST(KillCamCurvesTest, TheViewSwingsFirstAndTheCameraTravelsAfter) {
    // Weights run from 0 at the start to 1 at the end framing. The view is past half by 1.7
    // seconds (0.5115), when the camera has covered just 0.1532 of its way; the camera passes half
    // at about 2.1. The view starts at 0.0147 rather than 0.
    const struct {
        double seconds;
        double position;
        double lookAt;
    } rows[] = {
        {0, 0, 0.0147},      {0.5, 0.012, 0.0236},  {1, 0.0359, 0.0451},   {1.5, 0.0959, 0.1605}, {1.7, 0.1532, 0.5115},
        {2, 0.3743, 0.9128}, {2.1, 0.5075, 0.9405}, {2.5, 0.8618, 0.9843}, {3, 0.9624, 1},        {3.5, 0.9954, 1},
        {4, 1, 1},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(KillCamBehavior::PositionWeight(row.seconds), row.position, 0.0001) << row.seconds;
        EXPECT_NEAR(KillCamBehavior::LookAtWeight(row.seconds), row.lookAt, 0.0001) << row.seconds;
    }
}

class KillCamTest : public testing::Test {
protected:
    void SetUp() override {
        robot = world.Robot("vehicle.robot.bolt");
        controller = New<CameraController>(world.camera());
        // Behind the robot, which faces +Z, so the move to the end in front of it is a long one
        // and easy to tell from standing still.
        world.camera()->setPosition(0, 40, -80);
        world.camera()->lookAt(0, 10, 0);
    }
    void TearDown() override {
        controller->Dispose();
        robot->Dispose();
    }

    test::RobotWorld world;
    Ref<RobotAvatar> robot;
    Ref<CameraController> controller;
};

TEST_F(KillCamTest, ASelfBlastEndsInFrontOfTheRobotTurnedAndNeverBelowTheFloorLine) {
    auto killCam = New<KillCamBehavior>(robot, nullptr);
    controller->AddBehavior(killCam);
    // The same robot in both places makes this the self-blast case.
    killCam->SetupAnimation(robot, robot);
    ASSERT_TRUE(killCam->playing());
    // The robot stands at the origin facing +Z: 27 units out along its facing turned by 25 degrees, 9 up.
    const double turn = 25 * std::acos(-1.0) / 180;
    // With the 25 degree turn the end is at x 27 * 0.4226 = 11.41 and z 27 * 0.9063 = 24.47.
    EXPECT_NEAR(killCam->cameraEnd().x, 27 * std::sin(turn), 1e-6);
    EXPECT_NEAR(killCam->cameraEnd().z, 27 * std::cos(turn), 1e-6);
    EXPECT_NEAR(killCam->cameraEnd().y, 9, 1e-6);
    EXPECT_NEAR(killCam->lookAtEnd().y, 14, 1e-6);

    // The first frame has not moved the camera.
    killCam->Animate(DeltaTime::pLastTime, 17);
    Vec3 at;
    world.camera()->getPosition(at, false);
    EXPECT_NEAR(at.z, -80, 1e-6);
    // Long after, the camera rests on the framing, and never below height 9.
    killCam->Animate(DeltaTime::pLastTime + 10000, 17);
    world.camera()->getPosition(at, false);
    EXPECT_NEAR(at.x, killCam->cameraEnd().x, 1e-6);
    EXPECT_GE(at.y, KillCamBehavior::MIN_CAM_Y);
}

TEST_F(KillCamTest, StoppingGivesThePlayerCameraBackOnceWithoutDuplicatingItsBehaviours) {
    auto killCam = New<KillCamBehavior>(robot, nullptr);
    controller->AddBehavior(killCam);
    killCam->SetupAnimation(robot, robot);
    killCam->StopAnimation();
    EXPECT_FALSE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_KILL));
    EXPECT_TRUE(killCam->isDisposed());
    EXPECT_TRUE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
    EXPECT_TRUE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER));
    // Taken after the first stop, when shake and underwater are already in place, so a second
    // round that added them again would raise the count.
    const size_t behaviours = controller->behaviors().size();
    auto second = New<KillCamBehavior>(robot, nullptr);
    controller->AddBehavior(second);
    // Stopped without SetupAnimation ever being called on it, which must work as well.
    second->StopAnimation();
    EXPECT_EQ(controller->behaviors().size(), behaviours) << "no second shake or underwater behaviour";
    // Stopping what has already gone does no harm.
    killCam->StopAnimation();
}

}  // namespace
}  // namespace tl
