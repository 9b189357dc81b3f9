/*
 * Moves a camera in and out of an arena's water and checks the under-water state together with the
 * mute flag of the positional sounds. The water level is read from the arena's value object, so
 * tests change it there while the behaviour runs. A test places the camera and then runs the
 * controller's late pass, after which the state can be read. The mute flag lives in a singleton
 * and outlasts a test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include "../voxel/VoxelTestWorld.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/input/InputScheme.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double WATER_LEVEL = 60;

class CameraWaterTest : public testing::Test {
protected:
    // The block definitions are loaded before the chunk manager is built, and the arena has both
    // its world and its value object before a test hands it to a behaviour.
    void SetUp() override {
        test::LoadStarterBlocks();
        arena->pChunkManager = New<WorldChunkManager>(nullptr, test::WorldConfig(2, 2, 2), ChunkManagerConfig{});
        arena->pChunkManager->Init();
        arena->pVo = New<UserArenaValueObject>();
        arena->pVo->WaterLevel = static_cast<int32_t>(WATER_LEVEL);
        const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
        // The sum with the offset is the far edge of the world, so half of near edge plus far edge
        // is its middle.
        middleX = (config.pOffsetTileXInUnits + config.pWorldWidthWithOffset) / 2;
        middleZ = (config.pOffsetTileZInUnits + config.pWorldDepthWithOffset) / 2;
        Sound3DHandler::GetInstance()->setMute(false);
    }
    void TearDown() override {
        // Disposal comes before the reset, so whatever it does to the mute flag does not reach the
        // next test.
        controller->Dispose();
        Sound3DHandler::GetInstance()->setMute(false);
    }

    /// The camera at a place, then one late pass of the controller.
    void cameraAt(double x, double y, double z) {
        // The late pass gets no Update before it, so the water must be evaluated in LateUpdate
        // alone.
        camera->setPosition(x, y, z);
        controller->LateUpdate(0, 16);
    }

    Ref<Arena> arena = New<Arena>();
    Ref<CustomCamera3D> camera = New<CustomCamera3D>();
    Ref<CameraController> controller = New<CameraController>(camera);
    double middleX = 0;
    double middleZ = 0;
};

TEST_F(CameraWaterTest, TheCameraIsUnderWaterAtOrBelowTheLevelInsideTheWorld) {
    auto water = New<CameraWaterBehavior>(arena);
    controller->AddBehavior(water);
    struct Case {
        double x;
        double y;
        double z;
        bool under;
    };
    // With the level at 60, a camera at 61 is dry and one at exactly 60 is under. The last two are
    // deep enough at 10 but lie outside the world in x or z, where there is no water.
    const Case cases[] = {{middleX, WATER_LEVEL + 1, middleZ, false},
                          {middleX, WATER_LEVEL, middleZ, true},
                          {middleX, 10, middleZ, true},
                          {-100000, 10, middleZ, false},
                          {middleX, 10, 100000, false}};
    for (const Case& c : cases) {
        cameraAt(c.x, c.y, c.z);
        EXPECT_EQ(water->isUnderWater(), c.under) << c.x << ", " << c.y << ", " << c.z;
        EXPECT_EQ(Sound3DHandler::GetInstance()->mute(), c.under);
    }
}

TEST_F(CameraWaterTest, TheThirdPersonCameraHearsOfEveryChangeAndSwitchingAllOffLeavesTheWaterRunning) {
    auto robot = New<RobotAvatar>();
    auto third = New<ThirdPersonCameraBehavior>(robot, New<InputScheme>(), 16.0, arena->pChunkManager);
    controller->AddBehavior(third);
    controller->AddBehavior(New<CameraShakeBehavior>());
    auto water = New<CameraWaterBehavior>(arena);
    controller->AddBehavior(water);
    // This call switches off the behaviours already added, but the water is exempt: it has to go
    // on tracking the camera while another behaviour flies it.
    controller->SetActiveAllBehaviors(false);
    EXPECT_TRUE(water->pActive);
    cameraAt(middleX, 10, middleZ);
    EXPECT_TRUE(water->isUnderWater());
    // Without sound changes only the picture changes.
    water->pAffectSound = false;
    // The dive above was made with sound changes on and muted the handler, so the flag is cleared
    // by hand before surfacing without them.
    Sound3DHandler::GetInstance()->setMute(false);
    cameraAt(middleX, 100, middleZ);
    EXPECT_FALSE(water->isUnderWater());
    EXPECT_FALSE(Sound3DHandler::GetInstance()->mute());
    // Water taken away while under it: the next evaluation comes up, and later ones do nothing.
    water->pAffectSound = true;
    cameraAt(middleX, 10, middleZ);
    EXPECT_TRUE(water->isUnderWater());
    // A level of 0 stands for no water at all. The camera stays at 10, so it is the level and not
    // a move that brings it up.
    arena->pVo->WaterLevel = 0;
    cameraAt(middleX, 10, middleZ);
    EXPECT_FALSE(water->isUnderWater());
    EXPECT_FALSE(Sound3DHandler::GetInstance()->mute());
    // Even a forced effect is refused while the arena has no water.
    water->ForceShowEffect(true);
    EXPECT_FALSE(water->isUnderWater());
}

TEST_F(CameraWaterTest, TheFirstEvaluationComesWithTheWaterAndAppliesWhatItFinds) {
    // Passes made without water do not count as the first evaluation, which is still due when the
    // level is set further down.
    arena->pVo->WaterLevel = 0;
    auto water = New<CameraWaterBehavior>(arena);
    controller->AddBehavior(water);
    cameraAt(middleX, 100, middleZ);
    cameraAt(middleX, 10, middleZ);
    EXPECT_FALSE(water->isUnderWater());
    // Something else muted the positional sounds meanwhile; the water arrives with the camera above it.
    Sound3DHandler::GetInstance()->setMute(true);
    arena->pVo->WaterLevel = static_cast<int32_t>(WATER_LEVEL);
    // The state was dry before and stays dry, so nothing changes here. The unmute shows that the
    // first evaluation applies its result even without a change.
    cameraAt(middleX, 100, middleZ);
    EXPECT_FALSE(water->isUnderWater());
    EXPECT_FALSE(Sound3DHandler::GetInstance()->mute()) << "the first evaluation above water unmutes";
}

}  // namespace
}  // namespace tl
