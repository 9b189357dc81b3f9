/*
 * Runs scripted camera, node and robot steps one at a time in a test robot world and checks where
 * things stand while a step is under way and once it is over. A test hands a step to run(), which
 * starts it in a new ProcessQueue, then calls frames() to move the clock, the queue and the tweens
 * on together. The queue's end callback sets the shared finished flag, which nothing but the tests
 * clears, so a test that checks a second step's end must reset it first. The welcome flow at the
 * end is no queue step, so its test calls Execute and Update on it directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Value.h"
#include "base/math/Vec3.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessMoveCamera.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/intro/IntroCameraProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/intro/IntroTriggeredEventFlows.h"
#include "client/game/scenes/intro/IntroScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/robot/RobotTestSupport.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/tween/TweenManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using test::RobotWorld;

// Checks are made in whole frames, so a duration rounds up: after 17 frames a step of 300 ms is at
// 289 ms, and the 18th takes it to 306.
constexpr double FRAME_MS = 17;

/// One script step in a queue of its own, run frame by frame on the frame clock, the tweens after it.
class ScriptStepsTest : public testing::Test {
protected:
    // Replaces the queue of an earlier step, while time carries on from where that step left it.
    // Start can already end a step that needs no frame, so finished may be true as soon as this
    // returns.
    void run(const Ref<IProcess>& step) {
        queue = New<ProcessQueue>();
        queue->Register(step);
        queue->Start([this] { finished = true; });
    }

    void frames(int32_t count) {
        for (int32_t frame = 0; frame < count; ++frame) {
            // Time moves before the updates, so the first frame of a test runs at 1017. The shared
            // clock is set next, ahead of the queue, so that steps reading DeltaTime see the same
            // time as the one passed to them.
            time += FRAME_MS;
            DeltaTime::pLastTime = time;
            queue->Update(time, FRAME_MS);
            queue->LateUpdate(time, FRAME_MS);
            TweenManager::GetInstance()->Update(time, FRAME_MS);
        }
    }

    static Vec3 positionOf(const Pivot3D& node) {
        Vec3 at;
        node.getPosition(at, false);
        return at;
    }

    static Vec3 facingOf(const Pivot3D& node) {
        Vec3 facing;
        node.getDir(facing, false);
        return facing;
    }

    // Declared first and so destroyed last: the queue and the step it holds are released while the
    // world still exists.
    RobotWorld world;
    Ref<ProcessQueue> queue;
    bool finished = false;
    double time = 1000;
};

TEST_F(ScriptStepsTest, ATurnFacesThePointWhereTheTargetStoodHorizontallyAndADurationOfZeroTurnsAtOnce) {
    auto node = New<Pivot3D>("turned");
    node->lookAt(0, 10, 10);  // facing up and forward: the vertical part is blended away
    auto target = New<Pivot3D>("target");
    target->setPosition(30, 50, 0);
    // frames() sets the shared clock only from the first frame on, so it is set here for a step
    // that reads it at its start.
    DeltaTime::pLastTime = time;
    run(New<BaseProcessPivotLookAtPivot>(node, target, 300));
    // The end facing tells the two cases apart: towards the old place at x = 30 it is +1 in x,
    // while following the target to x = -30 would give -1.
    target->setPosition(-30, 0, 0);  // a target that moves after the start is not followed
    frames(8);
    // 8 frames are 136 ms of the 300; the 12 that follow bring it to 340 ms.
    EXPECT_FALSE(finished);
    frames(12);
    EXPECT_TRUE(finished);
    Vec3 facing = facingOf(*node);
    EXPECT_NEAR(facing.x, 1, 1e-6);
    EXPECT_NEAR(facing.y, 0, 1e-6);

    finished = false;
    run(New<BaseProcessPivotLookAtTarget>(node, Vec3(0, 0, -20), 0));
    frames(1);
    EXPECT_TRUE(finished);
    facing = facingOf(*node);
    EXPECT_NEAR(facing.z, -1, 1e-6);
}

TEST_F(ScriptStepsTest, ACameraFlightEndsExactlyAtItsPoseAfterItsDuration) {
    const Ref<CustomCamera3D>& camera = world.camera();
    camera->setPosition(0, 26, -60, false);
    camera->lookAt(0, 10, 0);
    // The first three numbers are the camera's end position and the last three the point it looks
    // at. From (40, 30, 20) to (40, 30, 100) the view runs straight along +z, hence the facing of
    // 1 below.
    run(New<BaseProcessMoveCamera>(500)->AsNumbers(40, 30, 20, 40, 30, 100));
    frames(10);
    EXPECT_FALSE(finished);
    const Vec3 midway = positionOf(*camera);
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 40);
    frames(25);
    EXPECT_TRUE(finished);
    const Vec3 at = positionOf(*camera);
    EXPECT_NEAR(at.x, 40, 1e-6);
    EXPECT_NEAR(at.z, 20, 1e-6);
    EXPECT_NEAR(facingOf(*camera).z, 1, 1e-6);
}

TEST_F(ScriptStepsTest, ACameraSetUpWithoutOffsetsLooksAtTheTargetFromTheLookAtSide) {
    const Ref<CustomCamera3D>& camera = world.camera();
    const Vec3 target(10, 5, 10);
    const Vec3 lookAt(10, 5, 110);
    // The side is given by the direction from target to lookAt, here +z, and the distance by the
    // 50: the camera lands at z = 10 + 50 = 60 and looks back along -z. No frame is run, as the
    // step must end within Start.
    run(New<IntroProcessCameraSetup>(target, lookAt, 0, 0, 50, 0, 0));
    EXPECT_TRUE(finished);
    const Vec3 at = positionOf(*camera);
    EXPECT_NEAR(at.x, 10, 1e-6);
    EXPECT_NEAR(at.z, 60, 1e-6);
    EXPECT_NEAR(facingOf(*camera).z, -1, 1e-6);

    // A yaw of a quarter turn about the target swings the camera round it and keeps it looking at the target.
    run(New<IntroProcessCameraSetup>(target, lookAt, 90, 0, 50, 0, 0));
    const Vec3 swung = positionOf(*camera);
    EXPECT_NEAR(std::hypot(swung.x - target.x, swung.z - target.z), 50, 1e-6);
    EXPECT_NEAR(swung.z, target.z, 1e-6);
    const Vec3 facing = facingOf(*camera);
    // The dot product of a unit facing and the 50 units to the target is 50 only when both point
    // the same way; any turn away from the target makes it smaller.
    EXPECT_NEAR(facing.x * (target.x - swung.x) + facing.z * (target.z - swung.z), 50, 1e-6);
}

TEST_F(ScriptStepsTest, ACameraTurnKeepsItsPlaceANodeMoveArrivesExactlyAndNoDurationActsInTheFirstFrame) {
    const Ref<CustomCamera3D>& camera = world.camera();
    const Vec3 point(50, 10, 0);
    const Vec3 spot(30, 5, -10);
    auto node = New<Pivot3D>("moved");
    for (double duration : {300.0, 0.0}) {
        SCOPED_TRACE(duration);
        camera->setPosition(0, 26, -60, false);
        camera->lookAt(0, 10, 0);
        finished = false;
        run(New<IntroProcessCameraLookAt>(point, duration));
        frames(1);
        // A duration of zero must be over after this single frame, whereas 300 ms must still be
        // running.
        EXPECT_EQ(finished, duration == 0);
        // The count is cut to a whole number: 300 / 17 + 1 gives 18, which with the frame above
        // makes 19 frames or 323 ms. For a duration of zero it is one frame more.
        frames(duration / FRAME_MS + 1);
        EXPECT_TRUE(finished);
        const Vec3 at = positionOf(*camera);
        EXPECT_NEAR(at.x, 0, 1e-9);
        EXPECT_NEAR(at.y, 26, 1e-9);
        EXPECT_NEAR(at.z, -60, 1e-9) << "the camera only turns";
        // From (0, 26, -60) to the point this is (50, -16, 60), about 79.7 long, so the facing
        // should have x near 0.627 and z near 0.753.
        Vec3 toPoint(point.x - at.x, point.y - at.y, point.z - at.z);
        toPoint.normalize(toPoint);
        const Vec3 facing = facingOf(*camera);
        EXPECT_NEAR(facing.x, toPoint.x, 1e-6);
        EXPECT_NEAR(facing.z, toPoint.z, 1e-6);

        node->setPosition(0, 0, 0);
        finished = false;
        run(New<IntroProcessPivotPosition>(node, spot, duration));
        frames(1);
        EXPECT_EQ(finished, duration == 0);
        if (duration > 0) {
            const Vec3 midway = positionOf(*node);
            EXPECT_GT(midway.x, 0);
            EXPECT_LT(midway.x, spot.x);
        }
        frames(duration / FRAME_MS + 1);
        EXPECT_TRUE(finished);
        const Vec3 arrived = positionOf(*node);
        EXPECT_DOUBLE_EQ(arrived.x, spot.x);
        EXPECT_DOUBLE_EQ(arrived.y, spot.y);
        EXPECT_DOUBLE_EQ(arrived.z, spot.z);
    }
}

TEST_F(ScriptStepsTest, ADriveCutsItsTargetTowardsZeroAndArrivesAfterItsDuration) {
    Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    // Cutting towards zero turns 10.9 into 10 and -20.7 into -20; rounding down would give -21 for
    // the latter. The false at the end leaves the drive input at 0, while the second move omits it
    // and gets 1.
    run(New<IntroProcessMoveRobotTo>(robot, 10.9, 0, -20.7, 300, false));
    EXPECT_DOUBLE_EQ(robot->pMovementData.pForwardSpeed, 0);
    frames(19);
    const Vec3 at = positionOf(*robot);
    EXPECT_NEAR(at.x, 10, 1e-6);
    EXPECT_NEAR(at.z, -20, 1e-6);
    // The place is checked after 19 frames (323 ms), the end of the step only after 21 (357 ms).
    frames(2);
    EXPECT_TRUE(finished);

    finished = false;
    run(New<IntroProcessMoveRobotTo>(robot, 0, 0, 0, 100));
    EXPECT_DOUBLE_EQ(robot->pMovementData.pForwardSpeed, 1);
    frames(10);
    EXPECT_TRUE(finished);
    // The drive input stays on after the move.
    EXPECT_DOUBLE_EQ(robot->pMovementData.pForwardSpeed, 1);
    robot->Dispose();
}

TEST_F(ScriptStepsTest, ASpeechStepGoesOnHalfASecondAfterItsTextShows) {
    Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    run(New<IntroProcessShowMessage>(robot, "Hello!", 0));
    // 29 frames are 493 ms, just short of the half second, and 31 are 527 ms.
    frames(29);
    EXPECT_FALSE(finished);
    frames(2);
    EXPECT_TRUE(finished);

    finished = false;
    // The 1000 ms come before the half second, so the step ends at 1500 ms: 80 frames reach 1360,
    // 90 reach 1530.
    run(New<IntroProcessShowMessage>(robot, "Hello again!", 1000));
    frames(80);
    EXPECT_FALSE(finished);
    frames(10);
    EXPECT_TRUE(finished);
    robot->Dispose();
}

TEST_F(ScriptStepsTest, ATeleportOutHidesTheRobotWhenAskedAndGivesItBackItsShape) {
    Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    run(New<IntroProcessTeleportOutRobot>(robot, true));
    frames(10);
    Vec3 scale;
    robot->getScale(scale);
    EXPECT_LT(scale.x, 1);
    frames(20);
    EXPECT_TRUE(finished);
    robot->getScale(scale);
    // The shrinking seen at 170 ms must be undone by the end, or the robot would still be small
    // when it is shown again. Hiding is therefore checked through avoidRendering, not through the
    // scale.
    EXPECT_DOUBLE_EQ(scale.x, 1);
    EXPECT_TRUE(robot->avoidRendering());
    robot->Dispose();
}

TEST_F(ScriptStepsTest, TheWelcomesFirstShotStandsAboveTheGroundThatTheGuideAndTheRobotStandOn) {
    // The guide stands on the ground, three cells up the path from the robot, whose origin rides a little higher.
    constexpr double GROUND = 80;
    const auto intro = New<IntroScene>(Value());
    const auto guide = New<RobotAvatar>();
    const auto own = New<RobotAvatar>();
    guide->setPosition(264, GROUND, 24);
    own->setPosition(264, GROUND + 4.25, -24);
    intro->pAnchorCharacter = guide;
    intro->pMainUserRobot = own;
    SceneManager::GetInstance()->pCurrentScene = intro;
    // The intro is the current scene only while the flow is constructed; Execute and Update run
    // after it has been cleared.
    const auto welcome = New<IntroTriggeredWelcomeEventFlow>(nullptr, nullptr);
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    const Vec3 before = positionOf(*world.camera());
    welcome->Execute({});
    // Stops at the first frame in which the camera has moved, so that the first shot is measured
    // and not a later one. Ten frames without a move end the loop, and the check below then fails.
    for (int32_t frame = 0; frame < 10 && positionOf(*world.camera()) == before; ++frame) {
        time += FRAME_MS;
        welcome->Update(time, FRAME_MS);
    }
    const Vec3 at = positionOf(*world.camera());
    ASSERT_NE(at, before) << "the shot is set up";
    EXPECT_GT(at.y, GROUND) << "the camera stands above the ground, not in it";
    welcome->Dispose();
    intro->Dispose();
    guide->Dispose();
    own->Dispose();
}

}  // namespace
}  // namespace tl
