/*
 * Drives robots by hand, frame by frame, to check two motion effects: the squash and stretch taken
 * from vertical speed, and the backflip started by a jump count. The squash tests go through
 * frameAt, which advances the fixture's clock, sets the height, and updates the robot and then its
 * scale data. The flip test updates its robot directly. TearDown disposes the listed robots and
 * puts back the global delta time multiplier that the squash tests change.
 */
#include <gtest/gtest.h>

#include "RobotTestSupport.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using test::RobotWorld;

constexpr double FALL_PER_FRAME = 4;
constexpr double GROUND = 100;

/// Another player's robot, whose vertical speed the squash reads from its height frame by frame.
class SquashAndStretchTest : public testing::Test {
protected:
    void TearDown() override {
        // The multiplier is static, so a value left at 9 would carry over into tests that run
        // later in the same process.
        DeltaTime::pDeltaTimeMultiplier = savedMultiplier;
        for (const Ref<RobotAvatar>& robot : robots) {
            robot->Dispose();
        }
    }

    Ref<RobotAvatarScaleBasedOnSpeedBehavior> squashedRobot() {
        Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
        robot->pRobotVO->OwnerId = OTHER_PLAYER;
        robot->setPosition(0, GROUND, 0);
        auto squash = New<RobotAvatarScaleBasedOnSpeedBehavior>();
        robot->AddBehavior(squash);
        // Kept in creation order: the tests reach a robot by its place in this list, as they are
        // handed only the behaviour.
        robots.push_back(robot);
        return squash;
    }

    /// A frame in which the robot stands `height` high.
    void frameAt(RobotAvatar& robot, double height) {
        time += RobotWorld::FRAME_MS;
        // The height changes before the update, so the behaviour sees this frame's step; the scale
        // data is updated last to take in what the behaviour left.
        robot.setPosition(0, height, 0);
        robot.Update(time, RobotWorld::FRAME_MS);
        robot.pScaleData.Update();
    }

    static constexpr int32_t OTHER_PLAYER = 777;
    RobotWorld world;
    std::vector<Ref<RobotAvatar>> robots;
    double time = 1000;
    double savedMultiplier = DeltaTime::pDeltaTimeMultiplier;
};

TEST_F(SquashAndStretchTest, AFallStretchesTheRobotTallAndThinAndTheLandingFlattensIt) {
    DeltaTime::pDeltaTimeMultiplier = 1;
    const Ref<RobotAvatarScaleBasedOnSpeedBehavior> squash = squashedRobot();
    RobotAvatar& robot = *robots.back();
    double height = GROUND;
    for (int32_t frame = 0; frame < 20; ++frame) {
        height -= FALL_PER_FRAME;
        frameAt(robot, height);
    }
    EXPECT_LT(squash->scaleValue(), 0);
    EXPECT_GT(robot.pScaleData.pDynamicScaleY, 1) << "taller while it falls";
    EXPECT_LT(robot.pScaleData.pDynamicScaleX, 1) << "and thinner";
    EXPECT_DOUBLE_EQ(robot.pScaleData.pDynamicScaleX, robot.pScaleData.pDynamicScaleZ);

    // The fall ended at 100 - 20 * 4 = 20 and the height now stays there, so the speed drops to
    // zero at once and the squash swings to the other sign within four frames.
    for (int32_t frame = 0; frame < 4; ++frame) {
        frameAt(robot, height);
    }
    EXPECT_GT(squash->scaleValue(), 0);
    EXPECT_LT(robot.pScaleData.pDynamicScaleY, 1) << "flatter on landing";
    EXPECT_GT(robot.pScaleData.pDynamicScaleX, 1) << "and wider";

    // Standing, the squash dies away; its last steps of 0.1 or less are not applied, so the scale rests near 1.
    for (int32_t frame = 0; frame < 300; ++frame) {
        frameAt(robot, height);
    }
    EXPECT_NEAR(squash->scaleValue(), 0, 1e-3);
    EXPECT_NE(robot.pScaleData.pDynamicScaleY, 1);
    // The bound is the scale change that may be left unapplied: one threshold of scale value times
    // the Y size.
    EXPECT_NEAR(robot.pScaleData.pDynamicScaleY, 1,
                RobotAvatarScaleBasedOnSpeedBehavior::UPDATE_SCALE_THRESHOLD *
                    RobotAvatarScaleBasedOnSpeedBehavior::SCALE_SIZE_Y);
}

TEST_F(SquashAndStretchTest, AFrameOfMoreThanSixSixtiethsDecaysAsSixDo) {
    const Ref<RobotAvatarScaleBasedOnSpeedBehavior> six = squashedRobot();
    const Ref<RobotAvatarScaleBasedOnSpeedBehavior> nine = squashedRobot();
    double height = GROUND;
    // Both robots fall 24 a frame, from 100 to -44 after six, with the same frame time; only the
    // multiplier differs. It is set just before each robot's frame because both read the one
    // static value.
    for (int32_t frame = 0; frame < 6; ++frame) {
        height -= FALL_PER_FRAME * 6;
        DeltaTime::pDeltaTimeMultiplier = 6;
        frameAt(*robots[0], height);
        DeltaTime::pDeltaTimeMultiplier = 9;
        frameAt(*robots[1], height);
    }
    // Without this check, two values that both stayed at zero would pass the equality below.
    EXPECT_NE(six->scaleValue(), 0);
    EXPECT_DOUBLE_EQ(nine->scaleValue(), six->scaleValue());
}

TEST_F(SquashAndStretchTest, ARobotStandingStillFlipsAboutItsOwnAcross) {
    Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    robots.push_back(robot);
    auto flip = New<RobotAvatarBackflipAnimationBehavior>();
    robot->AddBehavior(flip);
    robot->pMovementData.pForwardSpeed = 0;
    robot->pMovementData.pStrafeSpeed = 0;
    // A jump count of 1 is the first jump: no flip; a second jump flips once, the same count again does not.
    flip->DoBackflipRemote(1, time);
    EXPECT_FALSE(flip->pDoingBackflip);
    flip->DoBackflipRemote(2, time);
    ASSERT_TRUE(flip->pDoingBackflip);
    const auto chassis = robot->pChassis;
    ASSERT_TRUE(chassis);
    // Halfway through, the chassis is turned about the robot's x axis only: its x axis stays as it was.
    for (int32_t frame = 0; frame * RobotWorld::FRAME_MS < RobotAvatarBackflipAnimationBehavior::BACKFLIP_DURATION / 2;
         ++frame) {
        time += RobotWorld::FRAME_MS;
        robot->Update(time, RobotWorld::FRAME_MS);
    }
    Vec3 right;
    chassis->getRight(right, true);
    EXPECT_NEAR(right.x, 1, 1e-6);
    Vec3 up;
    chassis->getUp(up, true);
    // An upright chassis has an up.y of 1; below 0.9 it has tilted by more than about 26 degrees.
    EXPECT_LT(up.y, 0.9) << "the chassis turns over";
    flip->Reset();
    // Reset must keep the last jump count: were it cleared, 2 would count as a new jump and start
    // a second flip.
    flip->DoBackflipRemote(2, time);
    EXPECT_FALSE(flip->pDoingBackflip) << "the same jump is not flipped twice";
}

}  // namespace
}  // namespace tl
