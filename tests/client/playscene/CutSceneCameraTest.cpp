/*
 * Runs single camera steps of cut-scenes in a playground and compares where the camera ends up.
 * The fixture enters the scene with the own robot, then run puts one step into a fresh queue and
 * stepFrames feeds that queue its updates and late updates until the step reports its end. The
 * scene's frames stand still meanwhile, so robot and camera are moved by nothing but the step. One
 * test works out the over-the-shoulder position by hand, the other compares the camera
 * controller's behaviours before and after a return.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarPostRenderBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraReturn.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using test::PlaygroundScene;
using test::PlaySceneWorld;
using Shoulder = BaseProcessCameraOverTheShoulderLookAt;

constexpr int32_t GROUND = 3;
constexpr double FRAME_MS = 17;
// Positions and unit directions come from floating-point arithmetic, so they are compared within
// this margin.
constexpr double NEAR = 1e-6;

Vec3 PositionOf(const Pivot3D& node) {
    Vec3 at;
    node.getPosition(at, false);
    return at;
}

Vec3 FacingOf(const Pivot3D& node) {
    Vec3 facing;
    node.getDir(facing, false);
    return facing;
}

/// The camera steps of cut-scenes in a play scene with the own robot, each run in a queue of its own that the test
/// hands the frames.
class CutSceneCameraTest : public testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can use scene, robot,
    // camera controller and camera without checking them again.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
        scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
        ASSERT_TRUE(scene && scene->pMainUserRobot && scene->pCameraController);
        camera = GlobalData::GetInstance()->camera();
        ASSERT_TRUE(camera);
    }
    // This also runs after a failed SetUp, when no queue exists yet, hence the check. The player
    // switch is shared and has to go off again in either case.
    void TearDown() override {
        if (queue) {
            queue->Dispose();
        }
        PlaygroundScene::WITH_PLAYER = false;
    }

    // The flag is cleared before the queue starts, so that a step which ends at once is not
    // overwritten. Time goes on from the shared clock, so a second run in the same test does not
    // jump back. The callback holds the fixture's pointer, and TearDown disposes the queue while
    // the fixture still exists.
    void run(const Ref<IProcess>& step) {
        finished = false;
        time = DeltaTime::pLastTime;
        queue = New<ProcessQueue>();
        queue->Register(step);
        queue->Start([this] { finished = true; });
    }

    /// Frames of the step alone: the scene's own camera does not move the camera meanwhile.
    void stepFrames(int32_t count) {
        for (int32_t frame = 0; frame < count && !finished; ++frame) {
            time += FRAME_MS;
            // The shared clock moves along with the queue's time, so code that reads it sees the
            // same moment as the step does.
            DeltaTime::pLastTime = time;
            queue->Update(time, FRAME_MS);
            // Late updates have to be passed on too: the camera return ends only in one.
            queue->LateUpdate(time, FRAME_MS);
        }
    }

    // Members are destroyed in reverse order, so the world goes last, after the references to
    // scene, camera and queue.
    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
    Ref<CustomCamera3D> camera;
    Ref<ProcessQueue> queue;
    bool finished = false;
    double time = 0;
};

TEST_F(CutSceneCameraTest, OverTheShoulderEndsBehindTheRobotToItsRightAndAboveWhereverTheTargetLies) {
    const Vec3 robot = PositionOf(*scene->pMainUserRobot);
    // The statue stands 60 back on x and 80 back on z, at a distance of 100, so the direction to
    // it is (-0.6, 0, -0.8). Unlike the two points, it lies on neither axis, which tests the mix
    // of both offsets.
    auto statue = New<Pivot3D>("statue");
    scene->pKorvaneView->addChild(statue);
    statue->setPosition(robot.x - 60, robot.y, robot.z - 80);
    statue->lookAt(robot.x - 60, robot.y, robot.z);  // it faces +z

    // The target decides where the camera stands, lookAt where it points at the end. With node
    // set, the step is given the statue itself and has to look ahead of its face.
    struct Case {
        const char* name;
        Vec3 target;
        bool node;
        Vec3 lookAt;
    };
    const Case cases[] = {
        {"a point ahead on x", Vec3(robot.x + 100, robot.y + 5, robot.z), false,
         Vec3(robot.x + 100, robot.y + 5 + Shoulder::END_LOOK_AT_OFFSET_Y, robot.z)},
        {"a point behind on z", Vec3(robot.x, robot.y, robot.z - 100), false,
         Vec3(robot.x, robot.y + Shoulder::END_LOOK_AT_OFFSET_Y, robot.z - 100)},
        {"a node, looked at ahead of its face", PositionOf(*statue), true,
         Vec3(robot.x - 60, robot.y + Shoulder::END_LOOK_AT_OFFSET_Y,
              robot.z - 80 + Shoulder::END_LOOK_AT_OFFSET_FORWARDS)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.node) {
            run(New<BaseProcessCameraOverTheShoulderLookAtPivot>(statue, 300));
        } else {
            run(New<BaseProcessCameraOverTheShoulderLookAtTarget>(each.target, 300));
        }
        // Thirty frames of 17 ms allow 510 ms for a step of 300 ms. It should end at about the
        // eighteenth, and the loop stops there.
        stepFrames(30);
        ASSERT_TRUE(finished);
        // Seen from the robot facing the target: back is away from it, right is its right hand.
        Vec3 facing(each.target.x - robot.x, 0, each.target.z - robot.z);
        // Height was left out of the direction, so a target 5 units higher does not shorten the
        // horizontal offsets.
        facing.normalize(facing);
        // A quarter turn on the ground: facing +x gives (0, 0, -1), facing +z gives (1, 0, 0). For
        // the statue it is (-0.8, 0, 0.6).
        const Vec3 right(facing.z, 0, -facing.x);
        const Vec3 expected(robot.x - facing.x * Shoulder::END_POSITION_OFFSET_BACKWARDS +
                                right.x * Shoulder::END_POSITION_OFFSET_RIGHT,
                            robot.y + Shoulder::END_POSITION_OFFSET_Y,
                            robot.z - facing.z * Shoulder::END_POSITION_OFFSET_BACKWARDS +
                                right.z * Shoulder::END_POSITION_OFFSET_RIGHT);
        const Vec3 at = PositionOf(*camera);
        EXPECT_NEAR(at.x, expected.x, NEAR);
        EXPECT_NEAR(at.y, expected.y, NEAR);
        EXPECT_NEAR(at.z, expected.z, NEAR);
        // Only the direction of view can be compared, since a camera has no point it looks at. It
        // is taken from the camera's actual place to the expected point.
        Vec3 toLookAt(each.lookAt.x - at.x, each.lookAt.y - at.y, each.lookAt.z - at.z);
        toLookAt.normalize(toLookAt);
        const Vec3 looking = FacingOf(*camera);
        EXPECT_NEAR(looking.x, toLookAt.x, NEAR);
        EXPECT_NEAR(looking.y, toLookAt.y, NEAR);
        EXPECT_NEAR(looking.z, toLookAt.z, NEAR);
    }
}

TEST_F(CutSceneCameraTest, ACameraReturnAddsNoBehaviourThatIsThereAndGivesTheRobotItsFadingBack) {
    const Ref<CameraController>& controller = scene->pCameraController;
    // The objects themselves are kept, so the test can tell a behaviour left in place from an
    // equal one that was added anew.
    const Ref<Behavior> player = controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
    const Ref<Behavior> shake = controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE);
    const Ref<Behavior> water = controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER);
    ASSERT_TRUE(player && shake && water);
    const size_t behaviors = controller->behaviors().size();
    // Fading is switched off first, as a cut-scene would leave it, so that the return has
    // something to give back.
    scene->pMainUserRobot->TryToEnableAlphaRendering(false);
    auto fading = As<RobotAvatarPostRenderBaseBehavior>(
        scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER));
    ASSERT_TRUE(fading);

    run(New<BaseProcessCameraReturn>(0));
    EXPECT_FALSE(finished) << "it ends at its first late update";
    EXPECT_EQ(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE), player);
    EXPECT_EQ(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE), shake);
    EXPECT_EQ(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER), water);
    EXPECT_EQ(controller->behaviors().size(), behaviors);
    // Fading has to stay off until the return ends, even though its duration is 0.
    EXPECT_FALSE(fading->pCalculateAlpha);
    stepFrames(1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(fading->pCalculateAlpha);

    // Where the camera behaviours are gone, the return puts each back once.
    controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE);
    controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE);
    controller->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER);
    // No frames are run after this: the behaviours have to be back as soon as the step starts.
    run(New<BaseProcessCameraReturn>(0));
    EXPECT_TRUE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE));
    EXPECT_TRUE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
    EXPECT_TRUE(controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER));
    // The same total as at the beginning shows that each of the three came back once and nothing
    // else was added.
    EXPECT_EQ(controller->behaviors().size(), behaviors);
}

}  // namespace
}  // namespace tl
