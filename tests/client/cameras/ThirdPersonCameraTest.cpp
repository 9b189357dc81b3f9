#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../voxel/VoxelTestWorld.h"
#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShowEasyArenaBehavior.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/input/InputScheme.h"
#include "engine3d/Collider.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {
namespace {

constexpr double THIRD_FRAME_MS = 16.667;
constexpr double DEGREES = std::numbers::pi / 180;

/// The own robot standing in the air of a voxel world, the camera controller of its scene, and the scene's physics
/// world in which walls are static boxes.
class ThirdPersonCameraTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalData::GetInstance()->setScene3D(scene);
        scene->setPhysics(physics);
        world = test::MakeWorld(2, 2, 2);
        robot->setPosition(256, 200, 256);
    }

    void TearDown() override {
        controller->Dispose();
        GlobalData::GetInstance()->Clear();
        scene->dispose();
    }

    Ref<ThirdPersonCameraBehavior> install(double pitch = BasePlayerCameraBehavior::DEFAULT_PITCH) {
        auto player = New<ThirdPersonCameraBehavior>(robot, input, pitch, world);
        controller->AddBehavior(player);
        return player;
    }

    void frames(int32_t count, double ms = THIRD_FRAME_MS) {
        for (int32_t frame = 0; frame < count; ++frame) {
            controller->Update(time, ms);
            time += ms;
        }
    }

    /// A static wall across the robot's back, square to its heading, whose face the camera's ray meets at
    /// `rayDistance` from the pivot (the ray rises at the default pitch).
    Ref<Collider> wallBehind(double rayDistance) {
        const double horizontal = rayDistance * std::cos(BasePlayerCameraBehavior::DEFAULT_PITCH * DEGREES);
        auto wall = New<BoxCollider>(400, 400, 10);
        wall->isStatic = true;
        Vec3 at = robot->position();
        wall->position.init(at.x, at.y, at.z - horizontal - 5);
        wall->update(0);
        physics->addCollider(wall);
        return wall;
    }

    /// Another robot across the ray at `rayDistance`, its body a fixed collider that follows it, as another
    /// player's robot's does.
    Ref<RobotAvatar> robotBehind(double rayDistance) {
        const Ref<Collider> body = wallBehind(rayDistance);
        auto other = New<RobotAvatar>();
        other->setPosition(body->position.x, body->position.y, body->position.z);
        body->node = Weak<Pivot3D>(other.get());
        other->collider = body;
        return other;
    }

    Vec3 camera() const {
        Vec3 at;
        return cameraNode->getPosition(at, false);
    }

    Ref<Scene3D> scene = New<Scene3D>();
    Ref<Physics3D> physics = New<Physics3D>();
    Ref<ChunkManager> world;
    Ref<CustomCamera3D> cameraNode = New<CustomCamera3D>();
    Ref<CameraController> controller = New<CameraController>(cameraNode);
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<InputScheme> input = New<InputScheme>();
    double time = 0;
};

TEST_F(ThirdPersonCameraTest, InTheOpenTheCameraStandsBehindAndAboveLookingLevel) {
    install();
    frames(1);
    const Vec3 at = camera();
    const Vec3 robotAt = robot->position();
    EXPECT_NEAR(robotAt.z - at.z, 75.94, 0.01);
    EXPECT_NEAR(at.y - robotAt.y, 26.78, 0.01);
    // The ray's direction never has an exact zero component: it leans 0.0001 to the side.
    EXPECT_NEAR(at.x, robotAt.x, 0.01);
    Vec3 direction;
    cameraNode->getDir(direction, false);
    EXPECT_NEAR(direction.y, 0, 1e-9);
    EXPECT_NEAR(direction.z, 1, 1e-9);
}

TEST_F(ThirdPersonCameraTest, AWallPullsTheCameraInAtOnceAndItEasesBackOut) {
    auto player = install();
    frames(1);
    Ref<Collider> wall = wallBehind(30);
    frames(1);
    EXPECT_NEAR(player->targetDistance(), 29.97, 1e-6);
    physics->removeCollider(wall);
    struct Step {
        int32_t frames;
        double distance;
    };
    const Step steps[] = {{1, 32.0}, {9, 46.7}, {20, 65.0}, {30, 75.0}};
    for (const Step& step : steps) {
        frames(step.frames);
        EXPECT_NEAR(player->targetDistance(), step.distance, 0.06) << step.frames;
    }
    // The robot's own body never hides it.
    auto body = New<BoxCollider>(10, 10, 10);
    body->position = robot->position();
    body->update(0);
    physics->addCollider(body);
    robot->collider = body;
    player->ResetToDefaultValues();
    frames(1);
    EXPECT_NEAR(player->targetDistance(), ThirdPersonCameraBehavior::ORIGIN_MAX_TARGET_DISTANCE, 1e-9);
    EXPECT_TRUE(body->enabled);
    // A preparation call of 0 ms keeps the previous distance when the new one is longer.
    wallBehind(30);
    frames(1);
    physics->dispose();
    frames(1, 0);
    EXPECT_NEAR(player->targetDistance(), 29.97, 1e-6);
}

// Another player's robot that stands close behind, or in the very place of the own one, would pull the camera in
// onto the own robot, which then fades to a veil over the view; the ray passes robots and stops at the world.
TEST_F(ThirdPersonCameraTest, OtherRobotsBehindLetTheCameraPassOnToTheWorldBeyondThem) {
    auto player = install();
    frames(1);
    const Ref<RobotAvatar> inTheSamePlace = robotBehind(0);
    inTheSamePlace->collider->position = robot->position();
    inTheSamePlace->collider->update(0);
    const Ref<RobotAvatar> closeBehind = robotBehind(15);
    const Ref<Collider> wall = wallBehind(30);
    frames(1);
    EXPECT_NEAR(player->targetDistance(), 29.97, 1e-6) << "a robot holds the camera back";
    EXPECT_TRUE(inTheSamePlace->collider->enabled);
    EXPECT_TRUE(closeBehind->collider->enabled);
    physics->removeCollider(wall);
    frames(600);
    EXPECT_NEAR(player->targetDistance(), ThirdPersonCameraBehavior::ORIGIN_MAX_TARGET_DISTANCE, 0.06)
        << "the robots hold the camera back once the wall is gone";
    inTheSamePlace->Dispose();
    closeBehind->Dispose();
}

TEST_F(ThirdPersonCameraTest, AVoxelWallStopsTheCameraShortOfItsFace) {
    // A wall of cells across the ray, 30 units from the pivot along it.
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double grid = config.pGridSize;
    const Vec3 at = robot->position();
    const double pitch = BasePlayerCameraBehavior::DEFAULT_PITCH * DEGREES;
    const double faceZ = at.z - 30 * std::cos(pitch);
    const double heightAtFace = at.y + ThirdPersonCameraBehavior::ORIGIN_OFFSET_Y + 30 * std::sin(pitch);
    Vec3 cell;
    world->ToGridPosition(at.x, heightAtFace, faceZ - 1, &cell);
    // The wall's face in front of the robot must lie exactly at faceZ: move the robot so that it does.
    const double cellFace = config.pOffsetTileZInUnits + (cell.z + 1) * grid;
    robot->setPosition(at.x, at.y, at.z + (cellFace - faceZ));
    for (int32_t dx = -2; dx <= 2; ++dx) {
        for (int32_t dy = -2; dy <= 2; ++dy) {
            test::PutBlock(*world, static_cast<int32_t>(cell.x) + dx, static_cast<int32_t>(cell.y) + dy,
                           static_cast<int32_t>(cell.z), test::STONE_BLOCK);
        }
    }
    world->ProcessAllNow();
    auto player = install();
    frames(1);
    // The ray stops it at 29.97, just short of the face; the clearance step then keeps a quarter of a cell from it.
    EXPECT_NEAR(camera().z - cellFace, 0.25 * grid, 0.01);
    EXPECT_LT(player->targetDistance(), 29.97);
    EXPECT_GT(player->targetDistance(), 29.97 - 0.3 * grid);
}

// A new world's robot first stands 72 units in from the world's back edge, facing in; the arena's invisible walls
// held the camera back at 74.8 of its 79 units, and the robot, which nothing hid, was drawn faded.
TEST_F(ThirdPersonCameraTest, TheWorldsInvisibleBoundsLetTheCameraStandBeyondTheEdge) {
    auto renderer = New<ArenaRenderer>(world, false, false);
    ASSERT_FALSE(renderer->physicsParts().empty());
    // As the play scene's first physics step places them.
    for (const Ref<BoxCollider>& part : renderer->physicsParts()) {
        part->update(0);
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    constexpr double IN_FROM_BACK_EDGE = 72;
    robot->setPosition(config.pOffsetTileXInUnits + config.pWidthInUnits / 2, 200,
                       config.pOffsetTileZInUnits + IN_FROM_BACK_EDGE);
    auto player = install();
    frames(1);
    EXPECT_NEAR(player->targetDistance(), ThirdPersonCameraBehavior::ORIGIN_MAX_TARGET_DISTANCE, 1e-9);
    EXPECT_LT(camera().z, config.pOffsetTileZInUnits);
    // A fixed collider that hides what lies behind it in the same place still holds the camera back.
    wallBehind(60);
    frames(1);
    EXPECT_NEAR(player->targetDistance(), 59.94, 1e-6);
    renderer->Dispose();
}

TEST_F(ThirdPersonCameraTest, TheDistanceAndHeightFollowTheRobotsSize) {
    struct Case {
        double scale;
        double distance;
        double offsetY;
    };
    const Case cases[] = {{2, 118.5, 7.5}, {0.5, 39.5, 2.5}, {1, 79, 5}};
    for (const Case& c : cases) {
        robot->pScaleData.pConstantScaleY = c.scale;
        auto player = New<ThirdPersonCameraBehavior>(robot, input, 16.0, world);
        auto holder = New<CameraController>(cameraNode);
        holder->AddBehavior(player);
        // The first frame eases out from 79 whatever the size; after a reset the distance is taken at once.
        holder->Update(0, THIRD_FRAME_MS);
        EXPECT_NEAR(player->GetCurrentDistanceSquared(), c.distance * c.distance, 1e-6) << c.scale;
        player->ResetToDefaultValues();
        holder->Update(0, THIRD_FRAME_MS);
        EXPECT_NEAR(player->targetDistance(), c.distance, 1e-9) << c.scale;
        EXPECT_NEAR(player->GetCurrentOffsetY(), c.offsetY, 1e-9) << c.scale;
        holder->Dispose();
    }
}

TEST_F(ThirdPersonCameraTest, ACameraPointNearABlockingFaceIsPushedClearOfIt) {
    // Level camera (pitch 0, so no pitch fix reaches the ray): it lies straight behind the pivot along -z.
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double grid = config.pGridSize;
    const int32_t wallCell = 3;
    const double wallFace = config.pOffsetTileZInUnits + (wallCell + 1) * grid;
    // The pivot sits in the middle of a cell across, so that only the wall's face is near the camera point.
    const double middleX = config.pOffsetTileXInUnits + 12.5 * grid;
    const double pivotY = config.pOffsetTileYInUnits + 12.5 * grid;
    robot->setPosition(middleX, pivotY - ThirdPersonCameraBehavior::ORIGIN_OFFSET_Y,
                       wallFace + 0.1 * grid + ThirdPersonCameraBehavior::ORIGIN_MAX_TARGET_DISTANCE);
    const Vec3 at = robot->position();
    Vec3 cell;
    world->ToGridPosition(at.x, at.y + ThirdPersonCameraBehavior::ORIGIN_OFFSET_Y, wallFace - 1, &cell);
    test::PutBlock(*world, static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), static_cast<int32_t>(cell.z),
                   test::STONE_BLOCK);
    auto player = install(0);
    frames(1);
    const Vec3 placed = camera();
    EXPECT_NEAR(placed.z - wallFace, 0.25 * grid, 1e-3);
    EXPECT_NEAR(player->targetDistance(), ThirdPersonCameraBehavior::ORIGIN_MAX_TARGET_DISTANCE - 0.15 * grid, 1e-3);
    // A free cell in its place lets the camera ease back out to its full distance.
    test::PutBlock(*world, static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), static_cast<int32_t>(cell.z), 0);
    const double pushed = player->targetDistance();
    frames(1);
    const double kept = std::pow(ThirdPersonCameraBehavior::CAMERA_SMOOTHING, THIRD_FRAME_MS);
    EXPECT_NEAR(player->targetDistance(), 79 * (1 - kept) + pushed * kept, 1e-9);
}

TEST_F(ThirdPersonCameraTest, TheWorldOverviewFliesOutToItsOwnCopyOfThePoseHoldsFifteenFramesAndFliesBack) {
    auto player = install();
    frames(1);
    Vec3 hold(256, 600, -300);
    Vec3 holdLookAt(256, 0, 256);
    controller->SetActiveAllBehaviors(false);
    auto overview = New<CameraShowEasyArenaBehavior>(hold, holdLookAt);
    controller->AddBehavior(overview);
    // The world editor's vectors are locals that die at once: whatever becomes of them, the pose stays.
    hold = Vec3(-1, -1, -1);
    holdLookAt = Vec3(-1, -1, -1);
    int32_t holdFrames = 0;
    int32_t frame = 0;
    for (; frame < 400 && controller->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHOW_EASY_ARENA); ++frame) {
        const bool holding = overview->phase() == CameraShowEasyArenaBehavior::STATE_HOLD;
        frames(1);
        if (holding) {
            ++holdFrames;
            const Vec3 at = camera();
            EXPECT_NEAR(at.y, 600, 1e-6);
        }
    }
    EXPECT_EQ(holdFrames, 15);
    EXPECT_EQ(overview->holdCounter(), -4);
    EXPECT_TRUE(overview->isDisposed());
    EXPECT_TRUE(player->pActive);
    // It lands where the player camera wants to be, looking where it looks.
    const Vec3 at = camera();
    const Vec3& target = ThirdPersonCameraBehavior::TARGET_CAM_POS_HELPER;
    EXPECT_NEAR(at.x, target.x, 1e-6);
    EXPECT_NEAR(at.y, target.y, 1e-6);
    EXPECT_NEAR(at.z, target.z, 1e-6);
    Vec3 direction;
    cameraNode->getDir(direction, false);
    EXPECT_NEAR(direction.y, 0, 1e-6);
}

}  // namespace
}  // namespace tl
