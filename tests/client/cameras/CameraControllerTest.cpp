/*
 * Drives a camera controller and its behaviours with hand-made frames and compares the camera,
 * pitch and shake state with worked values. In the behaviour tests, Update is called with a time
 * and a step in milliseconds, and the behaviours act on a shared robot, input scheme and camera. A
 * shake hands an offset to the player camera, which adds it to the robot's position, places the
 * camera and clears the offset. The latest added behaviour runs first, so the shake is added after
 * the player camera for its offset to count in the same frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/BasePlayerCameraBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/input/InputScheme.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

// Slack for directions that have gone through the camera's rotation. Pitches are plain sums and
// are held to 1e-9 instead.
constexpr double CAMERA_TOLERANCE = 1e-4;

/// A player camera that places the camera at the robot's position with the pivot rotation, as both kinds do.
class PlainPlayerCamera final : public BasePlayerCameraBehavior {
public:
    using BasePlayerCameraBehavior::BasePlayerCameraBehavior;
    // Counts the frames this behaviour was run in, which shows whether the controller kept it and
    // whether it was active.
    int32_t updates = 0;

protected:
    // The pitch is updated before the rotation is composed, so this frame's input shows in this
    // frame. The offset is cleared once it has been used; otherwise a shake's last offset would
    // stay in the camera's position after the shake has ended.
    void OnUpdate(double, double) override {
        ++updates;
        UpdatePitch();
        Vec3 rotation;
        ComposePivotRotation(rotation);
        Vec3 position = mRobotAvatar->position();
        position.x += offset().x;
        position.y += offset().y;
        position.z += offset().z;
        PlaceCamera(position, rotation);
        ClearOffset();
    }
};

// The controller is built from the camera, so the camera has to be declared above it: members are
// initialised in the order of their declaration. gtest makes a new fixture for each test, so no
// pitch, shake or robot position carries over.
class CameraControllerTest : public testing::Test {
protected:
    Ref<CustomCamera3D> camera = New<CustomCamera3D>();
    Ref<CameraController> controller = New<CameraController>(camera);
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<InputScheme> input = New<InputScheme>();
};

TEST_F(CameraControllerTest, TheOnlinePositionAndDirectionComeFromTheCamera) {
    camera->setPosition(10, 40, -5);
    Vec3 out;
    // The online position lies 10 below the camera: a height of 40 gives 30, while x and z pass
    // through.
    EXPECT_EQ(controller->GetOnlinePosition(out), Vec3(10, 30, -5));
    camera->setOrientation(Vec3(0.6, 0, 0.8));
    controller->GetOnlineDirection(out);
    EXPECT_NEAR(out.x, 0.6, CAMERA_TOLERANCE);
    EXPECT_NEAR(out.z, 0.8, CAMERA_TOLERANCE);
    // Tilting must not change the heading. The direction is flattened and brought back to length
    // 1; with flattening alone, x would shrink to 0.6 * cos(30°), about 0.52.
    camera->rotateX(30);
    controller->GetOnlineDirection(out);
    EXPECT_NEAR(out.x, 0.6, CAMERA_TOLERANCE);
    EXPECT_NEAR(out.z, 0.8, CAMERA_TOLERANCE);
    // Straight down keeps the last heading; the very first call falls back to (-999, 0, -999).
    camera->setRotation(90, 0, 0);
    controller->GetOnlineDirection(out);
    EXPECT_NEAR(out.x, 0.6, CAMERA_TOLERANCE);
    // This controller has no earlier heading, and the camera still looks straight down, so the
    // fallback is used. Scaled to length 1, (-999, 0, -999) becomes about -0.707 on both axes.
    auto fresh = New<CameraController>(camera);
    fresh->GetOnlineDirection(out);
    EXPECT_NEAR(out.x, -std::sqrt(0.5), CAMERA_TOLERANCE);
    EXPECT_NEAR(out.z, -std::sqrt(0.5), CAMERA_TOLERANCE);
    // The cache is the camera's from the start.
    camera->setPosition(1, 2, 3);
    auto cached = New<CameraController>(camera);
    EXPECT_EQ(cached->pPosition, Vec3(1, 2, 3));
}

TEST_F(CameraControllerTest, OneBehaviourATypeAndTheLatestAddedRunsFirst) {
    auto first = New<PlainPlayerCamera>(robot, input);
    auto second = New<PlainPlayerCamera>(robot, input, 40);
    controller->AddBehavior(first);
    // Both cameras report the same type, so the first one stays: the lookup still returns it, and
    // the second one's counter remains 0 after the update.
    controller->AddBehavior(second);
    EXPECT_EQ(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE).get(), first.get());
    auto shake = New<CameraShakeBehavior>();
    controller->AddBehavior(shake);
    controller->Update(0, 16);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 0);
    controller->SetActiveAllBehaviors(false);
    controller->Update(16, 16);
    EXPECT_EQ(first->updates, 1);
    controller->SetActiveAllBehaviors(true);
    // Removing a behaviour also disposes it. The test's own reference keeps the object alive so
    // that it can still be asked.
    controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE));
}

TEST_F(CameraControllerTest, PitchFollowsTheInputWithinItsLimits) {
    struct Case {
        double start;
        double input;
        double expected;
    };
    // The limits lie 89.9 either side of 16: 16 + 200 stops at 105.9 and 16 - 200 at -73.9, while
    // 16 + 10 gives 26 freely. The limits apply only when there is input: a start of 120 stays at
    // 120 with none, but an input of 1 pulls it back to 105.9.
    const Case cases[] = {{16, 200, 105.9}, {16, -200, -73.9}, {120, 0, 120}, {120, 1, 105.9}, {16, 10, 26}};
    for (const Case& c : cases) {
        // The pitch is kept between updates, so each case gets a new player camera and controller.
        // The input scheme is shared and is written before the update that reads it.
        auto player = New<PlainPlayerCamera>(robot, input, c.start);
        auto holder = New<CameraController>(camera);
        holder->AddBehavior(player);
        input->pCameraVertical = c.input;
        holder->Update(0, 16);
        EXPECT_NEAR(player->GetCurrentPitch(), c.expected, 1e-9) << c.start << " + " << c.input;
        // On a desktop the input scheme owns the value; it is left as it was.
        EXPECT_EQ(input->pCameraVertical, c.input);
    }
}

TEST_F(CameraControllerTest, TheDefaultPitchLooksLevelAlongTheRobotsHeading) {
    robot->setRotation(0, 90, 0);
    auto player = New<PlainPlayerCamera>(robot, input);
    controller->AddBehavior(player);
    controller->Update(0, 16);
    Vec3 direction;
    camera->getDir(direction, false);
    EXPECT_NEAR(direction.x, 1, CAMERA_TOLERANCE);
    EXPECT_NEAR(direction.y, 0, CAMERA_TOLERANCE);
    // The first update had no vertical input and looked level, so 30 here is measured from level:
    // the direction's y becomes -sin(30°) = -0.5.
    input->pCameraVertical = 30;
    controller->Update(16, 16);
    camera->getDir(direction, false);
    // A larger pitch looks further down.
    EXPECT_NEAR(direction.y, -std::sin(30 * M_PI / 180), CAMERA_TOLERANCE);
}

TEST_F(CameraControllerTest, AShakeOffsetsThePlayerCameraForItsDurationOnly) {
    auto player = New<PlainPlayerCamera>(robot, input);
    controller->AddBehavior(player);
    auto shake = New<CameraShakeBehavior>();
    controller->AddBehavior(shake);
    robot->setPosition(100, 0, 0);
    // An amount of 2 moves the camera by at most half of that, 1 unit, to either side of the robot
    // on each axis.
    shake->Shake(2, 100);
    Vec3 at;
    for (int32_t frame = 0; frame < 4; ++frame) {
        controller->Update(frame * 20, 20);
        camera->getPosition(at, false);
        EXPECT_LE(std::abs(at.x - 100), 1) << frame;
        EXPECT_LE(std::abs(at.y), 1) << frame;
        EXPECT_TRUE(shake->active());
    }
    // The fifth step of 20 brings the total to 100, the shake's duration. It ends before the
    // player camera places itself in this frame, so the position is exactly the robot's again.
    controller->Update(80, 20);
    EXPECT_FALSE(shake->active());
    EXPECT_EQ(shake->runningCount(), 0);
    camera->getPosition(at, false);
    EXPECT_EQ(at, Vec3(100, 0, 0));
}

TEST_F(CameraControllerTest, TheLargestRunningShakeSetsTheSizeAndIdsEndThem) {
    auto player = New<PlainPlayerCamera>(robot, input);
    controller->AddBehavior(player);
    auto shake = New<CameraShakeBehavior>();
    controller->AddBehavior(shake);
    // The long shake has amount 1 and stays within 0.5; the short one has amount 5 and can reach
    // 2.5. They overlap, and the ids count up by one.
    const int32_t mining = shake->Shake(1, 30000);
    const int32_t charge = shake->Shake(5, 200);
    EXPECT_EQ(charge, mining + 1);
    double widest = 0;
    for (int32_t frame = 0; frame < 60; ++frame) {
        controller->Update(frame * 16, 16);
        Vec3 at;
        camera->getPosition(at, false);
        // Twelve frames of 16 ms make 192, still inside the short shake's 200; the next one makes
        // 208, and from there the small shake sets the size. The robot stands at the origin, so x
        // is the offset itself.
        if (frame < 12) {
            widest = std::max(widest, std::abs(at.x));
        } else {
            EXPECT_LE(std::abs(at.x), 0.5) << frame;
        }
    }
    EXPECT_GT(widest, 0.5);
    shake->ResetById(charge);
    EXPECT_EQ(shake->runningCount(), 1);
    shake->ResetById(mining);
    EXPECT_EQ(shake->runningCount(), 0);
    shake->Reset();
    // Reset ends the shakes but not the numbering, so an id held from before can't match a newer
    // shake.
    EXPECT_EQ(shake->Shake(1, 10), charge + 1);
    // A shake of amount 0 stops the behaviour and stays listed until something resets it.
    shake->Reset();
    shake->Shake(0, 1000);
    controller->Update(0, 16);
    EXPECT_FALSE(shake->active());
    EXPECT_EQ(shake->runningCount(), 1);
    shake->Dispose();
    // After Dispose no shake is started, and the caller gets NO_SHAKE instead of an id.
    EXPECT_EQ(shake->Shake(1, 10), CameraShakeBehavior::NO_SHAKE);
}

}  // namespace
}  // namespace tl
