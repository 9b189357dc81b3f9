/*
 * Drives a robot through a real play scene with key events and a stepped clock, then checks
 * position, speed, floor contact and camera distance as numbers and saves pictures along the way.
 * The fixture builds a PlaySceneWorld, enters the course scene in it and keeps the player's robot;
 * its tests put a robot on a lane, send keys and run frames. The clock moves on as frames are run,
 * so a key event shows in the robot's motion from the next frame. A key stays down until it is
 * released, which matters where one test has several parts. The repeat test builds its worlds
 * itself, because it needs two in turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarLadderBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPositionBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarHighlightBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "engine3d/Collider.h"

namespace tl {
namespace {

using test::CourseLanes;
using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr uint32_t KEY_FORWARD = 87;  // W
constexpr uint32_t KEY_JUMP = 32;
/// A participant playing the round, whose robot glides towards its packets.
constexpr int32_t PLAYING_STATE = 1;
// A heading in degrees: 0 drives towards +z, so 180 drives towards -z.
constexpr double BACKWARDS = 180;
/// The third-person camera's distance behind the robot at its normal size.
constexpr double CAMERA_DISTANCE = 79;
/// Frames for a placed robot to come to rest and its camera to reach its distance.
constexpr int32_t SETTLE_FRAMES = 40;

/// The player's robot in a real play scene on the course, driven by keys as a player drives it, with pictures.
class PlaySceneScenarioTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use scene, robot and
    // body without checking them again.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        // The flag is static and outlives this test, so it is raised just around the entry and
        // lowered before the assertion that could leave SetUp early.
        PlaygroundScene::WITH_PLAYER = true;
        scene = test::EnterPlayground(world, test::RobotCourse());
        PlaygroundScene::WITH_PLAYER = false;
        ASSERT_TRUE(scene);
        robot = scene->pMainUserRobot;
        body = As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
        ASSERT_TRUE(body);
    }

    const VoxelConfig& config() const { return *scene->pArena->pChunkManager->pVoxelsConfig; }
    double grid() const { return config().pGridSize; }
    // The point is centred in the cell along x and z but lies on its lower face along y, where the
    // feet of a robot standing in that cell belong.
    Vec3 cellBottom(int32_t x, int32_t y, int32_t z) const {
        return Vec3(config().pOffsetTileXInUnits + (x + 0.5) * grid(), config().pOffsetTileYInUnits + y * grid(),
                    config().pOffsetTileZInUnits + (z + 0.5) * grid());
    }
    /// Puts the robot's feet on a cell of the course's row, as a respawn does.
    void placeAt(int32_t lane, int32_t z, double heading = 0) {
        const Vec3 feet = cellBottom(lane, test::COURSE_ROW, z);
        scene->Spawn(robot, feet.x, feet.y, feet.z, heading);
        world.frames(SETTLE_FRAMES);
    }
    // A reference to the live position: a test that wants an earlier position must copy it before
    // running more frames.
    const Vec3& feet() const { return robot->pPosition; }
    int32_t feetRow() const {
        // The added 0.01 of a cell absorbs feet resting a hair below a cell's face: 2.995 cells
        // becomes 3.005 and counts as row 3, where a bare floor would give row 2.
        return static_cast<int32_t>(std::floor((feet().y - config().pOffsetTileYInUnits) / grid() + 0.01));
    }
    bool onFloor() const { return robot->pMovementData.pOnFloor; }
    // Leaves out the vertical part, so falling or jumping does not pass for driving speed.
    double horizontalSpeed() const {
        return std::hypot(robot->collider->linearVelocity.x, robot->collider->linearVelocity.z);
    }
    Vec3 cameraAt() const {
        Vec3 at;
        return scene->pCameraController->GetCameraPosition(false, at);
    }
    /// The camera stands behind the robot along its heading, above it, at its normal distance.
    void expectCameraBehind(const char* where) {
        SCOPED_TRACE(where);
        const Vec3 camera = cameraAt();
        Vec3 heading;
        robot->getDir(heading, false);
        // Projects the line from camera to robot onto the heading in the ground plane. The result
        // is negative if the camera stands in front; the limits accept about 63.2 to 82.95 units
        // behind.
        const double behind = (feet().x - camera.x) * heading.x + (feet().z - camera.z) * heading.z;
        EXPECT_GT(behind, CAMERA_DISTANCE * 0.8);
        EXPECT_LT(behind, CAMERA_DISTANCE * 1.05);
        EXPECT_GT(camera.y, feet().y);
    }
    // The key goes up after the last frame, so the release has its effect in the frames the caller
    // runs next.
    void drive(int32_t frames) {
        world.key(KEY_FORWARD, true);
        world.frames(frames);
        world.key(KEY_FORWARD, false);
    }

    // Declared first so that it is destroyed last: the references below are dropped before its
    // destructor disposes the current scene and resets the shared managers.
    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
    Ref<RobotAvatar> robot;
    Ref<RobotAvatarPhysicsBehavior> body;
};

TEST_F(PlaySceneScenarioTest, TheRobotStandsSixHundredFramesAndDrivesOverSeamsWithTheCameraFollowing) {
    placeAt(CourseLanes::SEAMS, test::COURSE_START_Z);
    const Vec3 start = feet();
    int32_t framesOnFloor = 0;
    // 600 frames of 16.667 ms are ten seconds. Counting the floor contact of each frame catches a
    // brief hop that a check at the end would miss.
    for (int32_t frame = 0; frame < 600; ++frame) {
        world.frame();
        framesOnFloor += onFloor() ? 1 : 0;
    }
    EXPECT_EQ(framesOnFloor, 600);
    EXPECT_NEAR(feet().y, start.y, 0.1);
    world.save("course_standing");
    expectCameraBehind("standing");

    world.key(KEY_FORWARD, true);
    // The first second is left for speeding up, so the speed taken next is a steady one to compare
    // with.
    world.frames(60);
    const double cruising = horizontalSpeed();
    double slowest = cruising;
    const double startZ = feet().z;
    int32_t framesOffFloor = 0;
    for (int32_t frame = 0; frame < 90; ++frame) {
        world.frame();
        // Keeps the lowest speed of the 90 frames, so that a single snag on a seam shows: at a
        // cruising speed of 100, one frame at 95 or less fails.
        slowest = std::min(slowest, horizontalSpeed());
        framesOffFloor += onFloor() ? 0 : 1;
    }
    world.save("course_driving");
    world.key(KEY_FORWARD, false);
    EXPECT_GT(cruising, 90);
    EXPECT_GT(slowest, cruising * 0.95);
    EXPECT_EQ(framesOffFloor, 0);
    EXPECT_GT(feet().z - startZ, 10 * grid());
    expectCameraBehind("driving");
}

TEST_F(PlaySceneScenarioTest, TheSpaceKeyJumpsAndTheRobotLandsWhereItLeft) {
    placeAt(CourseLanes::SEAMS, test::COURSE_START_Z);
    const double floor = feet().y;
    world.key(KEY_JUMP, true);
    world.frame();
    EXPECT_EQ(robot->pMovementData.JumpCount, 1);
    double peak = floor;
    // By the figures in the height check below, the rise takes 207.9 / 625 s, about 20 frames, so
    // 40 frames contain the peak.
    for (int32_t frame = 0; frame < 40; ++frame) {
        world.frame();
        peak = std::max(peak, feet().y);
        if (frame == 12) {
            world.save("course_jump");
        }
    }
    world.key(KEY_JUMP, false);
    world.frames(30);
    // The height of a throw, v * v / (2 * g), plus one frame's travel at the starting speed: 34.6
    // + 3.5 gives about 38 units, accepted within 3.
    EXPECT_NEAR(peak - floor, 207.9 * 207.9 / (2 * 625) + 207.9 / 60, 3);
    EXPECT_TRUE(onFloor());
    EXPECT_EQ(feetRow(), test::COURSE_ROW);
    EXPECT_EQ(robot->pMovementData.JumpCount, 0);

    // A second press in the air is a backflip: the robot squashes and stretches through it.
    auto flip =
        As<RobotAvatarBackflipAnimationBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_BACKFLIP_ANIMATION));
    auto squash =
        As<RobotAvatarScaleBasedOnSpeedBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SCALE_BASED_ON_SPEED));
    ASSERT_TRUE(flip && squash);
    world.key(KEY_JUMP, true);
    world.frames(10);
    // One frame with the key up makes the next press a new one. The robot is still rising then, 11
    // frames into a rise of about 20.
    world.key(KEY_JUMP, false);
    world.frame();
    world.key(KEY_JUMP, true);
    world.frame();
    EXPECT_EQ(robot->pMovementData.JumpCount, 2);
    EXPECT_TRUE(flip->pDoingBackflip);
    world.frames(8);
    world.save("course_backflip");
    EXPECT_GT(squash->scaleValue(), 0.5);
    world.frames(30);
    world.key(KEY_JUMP, false);
    EXPECT_FALSE(flip->pDoingBackflip);
}

TEST_F(PlaySceneScenarioTest, OneCellIsSteppedUpAndTwoStopTheRobot) {
    struct StepCase {
        const char* name;
        int32_t lane;
        int32_t endRow;
    };
    // Both cases run in one scene; placeAt moves the robot to the next lane with the key already
    // released.
    for (const StepCase& step : {StepCase{"one cell", CourseLanes::ONE_CELL_STEP, test::COURSE_ROW + 1},
                                 StepCase{"two cells", CourseLanes::TWO_CELL_WALL, test::COURSE_ROW}}) {
        SCOPED_TRACE(step.name);
        placeAt(step.lane, test::COURSE_START_Z);
        drive(120);
        world.frames(10);
        EXPECT_EQ(feetRow(), step.endRow);
        // The near face of the wall: the centre of cell 11 less half a cell. The robot starts in
        // the middle of cell 8, two and a half cells before it.
        const double wallFace = cellBottom(step.lane, test::COURSE_ROW, CourseLanes::WALL_Z).z - grid() / 2;
        if (step.endRow == test::COURSE_ROW) {
            EXPECT_LT(feet().z, wallFace);
            world.save("course_stopped_by_two_cells");
        } else {
            EXPECT_GT(feet().z, wallFace);
            world.save("course_stepped_up");
        }
    }
}

TEST_F(PlaySceneScenarioTest, TheRobotTakesTheRampAndClimbsTheLadder) {
    // Starts at cell 11 and drives towards -z, over the slope in cell 8 and onto the block filling
    // cells 0 to 7, whose top is one row higher.
    placeAt(CourseLanes::RAMP, test::COURSE_START_Z + 3, BACKWARDS);
    drive(60);
    EXPECT_EQ(feetRow(), test::COURSE_ROW + 1);
    EXPECT_LT(feet().z, cellBottom(CourseLanes::RAMP, test::COURSE_ROW, test::COURSE_START_Z).z);
    world.save("course_ramp");

    placeAt(CourseLanes::LADDER, test::COURSE_START_Z);
    auto ladder = As<RobotAvatarLadderBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LADDER_CLIMBING));
    ASSERT_TRUE(ladder);
    world.key(KEY_FORWARD, true);
    // The ladder stands one cell ahead of the start, so these frames bring the robot onto it
    // before the climb is measured.
    world.frames(30);
    EXPECT_TRUE(ladder->isOnLadder());
    const double before = feet().y;
    world.frames(30);
    world.save("course_ladder");
    world.key(KEY_FORWARD, false);
    // 30 frames are half a second, so climbing at 80 units a second gains 40.
    EXPECT_NEAR(feet().y - before, 80 * 0.5, 3);
}

TEST_F(PlaySceneScenarioTest, TheRobotSwimsInTheWorldsWaterAndBouncesOnAJumpPad) {
    const double floorTop = cellBottom(CourseLanes::SEAMS, test::COURSE_ROW, 0).y;
    // The level is a height in world units, not a cell row, so it is counted from the floor's own
    // height.
    scene->pArena->ChangeWaterLevel(static_cast<int32_t>(floorTop + 48));
    placeAt(CourseLanes::SEAMS, test::COURSE_START_Z);
    EXPECT_TRUE(robot->pMovementData.pTopUnderWater);
    world.key(KEY_JUMP, true);
    world.frames(30);
    // Compared without a margin: while the key is held under water, the upward speed is a set
    // value, not one that is still building up.
    EXPECT_DOUBLE_EQ(robot->collider->linearVelocity.y, 40);
    world.frames(10);
    world.save("course_swimming");
    world.key(KEY_JUMP, false);
    scene->pArena->ChangeWaterLevel(0);
    world.frame();
    EXPECT_FALSE(robot->pMovementData.pTopUnderWater);

    // The pad throws the robot at once: its height is measured from the pad's top.
    const Vec3 pad = cellBottom(CourseLanes::JUMP_PAD, test::COURSE_ROW, test::COURSE_START_Z);
    // Spawns directly, since placeAt would run 40 frames first and the peak comes after about 400
    // / 625 s, or 38 frames, so the rise would be over before measuring began.
    scene->Spawn(robot, pad.x, pad.y, pad.z, 0);
    const double floor = pad.y;
    double peak = floor;
    for (int32_t frame = 0; frame < 120; ++frame) {
        world.frame();
        peak = std::max(peak, feet().y);
        if (frame == 25) {
            world.save("course_bounce");
        }
    }
    // Measured from the pad's top; the chassis's own resting height adds a few units.
    EXPECT_NEAR(peak - floor, 400.0 * 400 / 1250 + 400.0 / 60, 10);
}

/// The path of a fixed drive with turns and jumps, frame by frame, in a scene of its own.
std::vector<Vec3> DriveTheFixedInput() {
    PlaySceneWorld world;
    PlaygroundScene::WITH_PLAYER = true;
    Ref<PlaygroundScene> scene = test::EnterPlayground(world, test::RobotCourse());
    PlaygroundScene::WITH_PLAYER = false;
    std::vector<Vec3> path;
    if (!scene) {
        // An empty path makes the caller's check for 240 frames fail.
        return path;
    }
    constexpr uint32_t KEY_RIGHT = 68;  // D
    for (int32_t frame = 0; frame < 240; ++frame) {
        // Key events are sent in each frame, pressed or not. Forward is down in frames 10 to 199,
        // right in 0 to 19, 80 to 99 and 160 to 179, and jump in 81 to 89 and 171 to 179, so the
        // second jump falls into a turn.
        world.key(KEY_FORWARD, frame >= 10 && frame < 200);
        world.key(KEY_RIGHT, frame % 80 < 20);
        world.key(KEY_JUMP, frame % 90 > 80);
        world.frame();
        path.push_back(scene->pMainUserRobot->pPosition);
    }
    return path;
}

TEST(PlaySceneRepeatTest, TheSameKeysTwiceGiveTheSamePath) {
    // The first world is gone before the second is built. They share the managers and the process
    // clock, which the constructor sets to the same starting time.
    const std::vector<Vec3> first = DriveTheFixedInput();
    const std::vector<Vec3> second = DriveTheFixedInput();
    ASSERT_EQ(first.size(), 240u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame) {
        // Positions must match exactly, and the loop stops at the first frame that differs, since
        // later frames build on it.
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    }
    // Two robots that never moved would also give equal paths, so the drive must have covered some
    // ground.
    const double travelled = std::hypot(first.back().x - first.front().x, first.back().z - first.front().z);
    EXPECT_GT(travelled, 60);
}

TEST_F(PlaySceneScenarioTest, ARemoteRobotGlidesBetweenItsPackets) {
    Ref<GameModeUserData> record = test::Participant(7, test::PLAYER_ACTOR_ID + 7);
    record->State = PLAYING_STATE;
    record->VehicleData = test::RobotRecord(record->ActorId);
    const Vec3 from = cellBottom(CourseLanes::SEAMS, test::COURSE_ROW, 4);
    record->InitialPositionXZ = test::Packed(from.x, from.z);
    // The direction is given as a point 5 units ahead of the robot along z, as in the packets
    // below.
    record->InitialDirectionXZ = test::Packed(from.x, from.z + 5);
    record->InitialPositionDirectionY = test::Packed(from.y, from.y);
    Ref<RobotAvatar> other = scene->pRemoteRobotController->Add(record);
    ASSERT_TRUE(other);
    // Every robot of a play scene hums its engine, the player's and the others'.
    EXPECT_TRUE(other->GetBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND));
    EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND));
    auto glide =
        As<RobotAvatarPositionInterpolatorBehavior>(other->GetBehaviorByType(BehaviorType::BEHAVIOR_INTERPOLATOR));
    ASSERT_TRUE(glide);
    // The first packet places the robot where it is; packets every 100 ms then move it 10 units along z, and
    // between them it moves in small steps, never a jump.
    glide->UpdateTarget(from.x, from.y, from.z, from.x, from.y, from.z + 5, 0, 0);
    world.frames(5);
    constexpr int32_t PACKETS = 10;
    constexpr double STEP = 10;
    double largestFrameStep = 0;
    double previous = other->position().z;
    for (int32_t packet = 1; packet <= PACKETS; ++packet) {
        const double z = from.z + packet * STEP;
        glide->UpdateTarget(from.x, from.y, z, from.x, from.y, z + 5, 100, 0);
        // Six frames of 16.667 ms fill the 100 ms between packets. An even glide moves 10 / 6,
        // about 1.7 units a frame; the limit of 6 allows uneven steps but not a jump of a whole
        // packet.
        for (int32_t frame = 0; frame < 6; ++frame) {
            world.frame();
            largestFrameStep = std::max(largestFrameStep, std::abs(other->position().z - previous));
            previous = other->position().z;
        }
    }
    world.frames(30);
    world.save("remote_robot_glide");
    EXPECT_NEAR(other->position().z, from.z + PACKETS * STEP, 1);
    EXPECT_LT(largestFrameStep, STEP * 0.6);
}

TEST_F(PlaySceneScenarioTest, ARoomShowsItsHighlightedPlayersAndARobotFlashesRedWhenHit) {
    placeAt(CourseLanes::SEAMS, 16);
    test::FillTheRoom(*scene);
    // The indices used below need at least 15 robots in the list, so the room is filled first.
    const auto& robots = scene->pRemoteRobotController->pAvatarList;
    auto highlight = New<RobotAvatarHighlightBehavior>();
    robots[5]->AddBehavior(highlight);
    robots[14]->AddBehavior(New<RobotAvatarHighlightBehavior>());
    world.frames(30);
    auto flash = As<RobotAvatarStatusColorEffectBehavior>(
        robots[10]->GetBehaviorByType(BehaviorType::BEHAVIOR_STATUS_COLOR_EFFECT));
    ASSERT_TRUE(flash);
    flash->Show();
    // Few frames, so that the picture is taken soon after the hit; the flash is judged from that
    // picture, while the assertion below covers the arrow's model.
    world.frames(4);
    world.save("highlights_and_hit");
    EXPECT_TRUE(highlight->arrow()->pIsLoaded);
}

TEST_F(PlaySceneScenarioTest, ARobotSpawnedOnACellDropsOntoItInsteadOfStandingOnTheAir) {
    // A spawn lifts the robot's feet half its body above the point; it then falls onto the cell and stands.
    const Vec3 cell = cellBottom(CourseLanes::SEAMS, test::COURSE_ROW, test::COURSE_START_Z);
    scene->Spawn(robot, cell.x, cell.y, cell.z, 0);
    // Read before any frame runs, while the lift is still there; placeAt would have let the robot
    // settle first.
    EXPECT_GT(feet().y, cell.y + 1);
    world.frames(SETTLE_FRAMES / 2);
    EXPECT_NEAR(feet().y, cell.y, 0.1);
    EXPECT_TRUE(onFloor());
}

}  // namespace
}  // namespace tl
