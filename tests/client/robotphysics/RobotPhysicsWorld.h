/*
 * Builds a small playable world in memory so that tests can drive a robot through it one frame at
 * a time without a running game. The constructor prepares the blocks, arena, scene and global
 * singletons in dependency order, then hands over to a private step that assembles the robot and
 * its solver. After that a test places blocks and the robot, writes to the shared input object,
 * steps frames and reads the result from the robot or the exposed behaviours. Because the current
 * scene, the 3D scene and the clock are global, only one such world can be in use at a time.
 */
#pragma once

#include <cmath>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckSoundBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarEnvironmentVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarGravityBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputJumpBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarInputMovementBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarJumpVoxelBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarLadderBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarLandBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarNoJumpBehaviors.h"
#include "client/game/components/avatar/behaviors/RobotAvatarOutOfBoundsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPropulsionBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarStairBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWaterLevelMovementBehavior.h"
#include "client/game/components/avatar/behaviors/RobotAvatarWorldSpeedBundle.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/game/scenes/game/physics/SmartPhysicsSolver.h"
#include "client/input/InputScheme.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "client/voxel/VoxelTestWorld.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"

namespace tl::test {

/// A play scene that holds only a world and the player's input.
class RobotPhysicsScene final : public GameScene {
public:
    RobotPhysicsScene() : GameScene(Value()) {}
    std::string sceneName() const override { return "RobotPhysicsScene"; }
};

/// A real voxel world of 2 x 2 x 2 chunks with a floor at row 0, the shared 3D scene and its physics world, and
/// the own robot with its movement behaviours in the roster's order, stepped frame by frame as the play scene
/// does: input, robot, physics, late pass.
class RobotPhysicsWorld {
public:
    // The floating-point 1000.0 matters: integer division would give 16 ms instead of about 16.67,
    // and 60 frames would no longer add up to one second.
    static constexpr double FRAME_MS = 1000.0 / 60;
    // The floor tiles fill this row, so a robot standing on them has its feet in row 1, which is
    // the row to pass to placeAt.
    static constexpr int32_t FLOOR_ROW = 0;
    static constexpr int32_t SPEED_STAT = 100;

    // The same chunk count is used on all three axes, which the floor loop below relies on.
    explicit RobotPhysicsWorld(int32_t chunks = 2) {
        LoadStarterBlocks();
        mScene3D = New<Scene3D>();
        mPhysics = New<CustomPhysics>();
        // With zero gravity the physics world adds no pull of its own, so falling is left to the
        // robot's behaviours.
        mPhysics->setGravity(0, 0, 0);
        mScene3D->setPhysics(mPhysics);
        GlobalData::GetInstance()->setScene3D(mScene3D);
        arena = New<Arena>();
        arena->pChunkManager =
            New<WorldChunkManager>(nullptr, WorldConfig(chunks, chunks, chunks), ChunkManagerConfig{});
        // Runs before the voxel config is read and before the first block is put.
        arena->pChunkManager->Init();
        arena->pVo = New<UserArenaValueObject>();
        // One width serves for both x and z because the world is built with equal chunk counts.
        const int32_t cells = arena->pChunkManager->pVoxelsConfig->pVoxelsPerWidth;
        for (int32_t x = 0; x < cells; ++x) {
            for (int32_t z = 0; z < cells; ++z) {
                // Calls PutBlock directly because put() also updates the body, which is still null
                // until makeRobot() has run.
                PutBlock(*arena->pChunkManager, x, FLOOR_ROW, z, PLAIN_BLOCK);
            }
        }
        scene = New<RobotPhysicsScene>();
        scene->pArena = arena;
        input = New<InputScheme>();
        // The scene and the test share this object, so a value the test writes to it is what the
        // scene holds.
        scene->pInputScheme = input;
        SceneManager::GetInstance()->pCurrentScene = scene;
        // This is static state, set here so that a multiplier left by earlier code does not change
        // the speed of this world.
        DeltaTime::pDeltaTimeMultiplier = 1;
        // Comes last because it uses the arena, the 3D scene and the physics world made above.
        makeRobot();
    }

    // The robot is disposed while the scene and arena are still in place, then the global pointers
    // are cleared so that they do not keep naming a finished world.
    ~RobotPhysicsWorld() {
        robot->Dispose();
        SceneManager::GetInstance()->pCurrentScene = nullptr;
        arena->Dispose();
        GlobalData::GetInstance()->setScene3D(nullptr);
    }

    /// The world position of a cell's bottom centre.
    Vec3 cellBottom(int32_t x, int32_t y, int32_t z) const {
        const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
        // The half cell centres x and z, while y has none and so stays on the cell's lower face.
        // With grid size g, cell (8, 1, 4) lies 8.5g, 1g and 4.5g from the offsets.
        return Vec3(config.pOffsetTileXInUnits + (x + 0.5) * config.pGridSize,
                    config.pOffsetTileYInUnits + y * config.pGridSize,
                    config.pOffsetTileZInUnits + (z + 0.5) * config.pGridSize);
    }
    double grid() const { return arena->pChunkManager->pVoxelsConfig->pGridSize; }
    void put(int32_t x, int32_t y, int32_t z, int32_t tile, int32_t shape = 0, int32_t rotation = 0) {
        PutBlock(*arena->pChunkManager, x, y, z, tile, shape, rotation);
        body->ForceUpdate();
    }

    /// Places the robot's feet on the cell's bottom, facing +z (heading 0) unless told otherwise.
    void placeAt(int32_t x, int32_t y, int32_t z, double heading = 0) {
        const Vec3 feet = cellBottom(x, y, z);
        body->ForceWorldPosition(feet.x, feet.y, feet.z, heading, true, false);
        // The move comes first so that the sampler looks beneath the new position, and the reset
        // precedes the forced touch so that the touch starts from a fresh state.
        sampler->Reset();
        sampler->ForceTouchBelowBlock();
    }

    /// One frame of the play scene.
    void frame(double ms = FRAME_MS) {
        // The clock advances first, so the global time and both robot passes see the same moment.
        // Input is not cleared here: a value set by the test holds for later frames until the test
        // changes it.
        mTime += ms;
        DeltaTime::pLastTime = mTime;
        robot->Update(mTime, ms);
        mSolver->Update(ms);
        robot->LateUpdate(mTime, ms);
    }
    void frames(int32_t count, double ms = FRAME_MS) {
        for (int32_t i = 0; i < count; ++i) {
            frame(ms);
        }
    }
    // This refers to the live position, so copy a coordinate before stepping if it is to be
    // compared later.
    const Vec3& feet() const { return robot->pPosition; }
    /// The row of the cell the robot's feet stand in.
    int32_t feetRow() const {
        const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
        // The 0.01 absorbs small settling errors: feet 0.995 cells up give 1.005 and count as row
        // 1, while 0.98 gives 0.99 and row 0. The floor call keeps positions under the world
        // negative, where a bare cast would round -0.49 to 0.
        return static_cast<int32_t>(
            std::floor((robot->pPosition.y - config.pOffsetTileYInUnits) / config.pGridSize + 0.01));
    }
    RobotAvatarMovementData& movement() { return robot->pMovementData; }

    Ref<Arena> arena;
    Ref<RobotPhysicsScene> scene;
    Ref<InputScheme> input;
    Ref<RobotAvatar> robot;
    Ref<RobotAvatarPhysicsBehavior> body;
    Ref<RobotAvatarCheckVoxelBelowBehavior> sampler;
    Ref<RobotAvatarInputMovementBehavior> running;
    Ref<RobotAvatarInputJumpBehavior> jump;
    Ref<RobotAvatarStairBehavior> stairs;
    Ref<RobotAvatarLadderBehavior> ladder;
    Ref<RobotAvatarPropulsionBehavior> propulsion;

private:
    void makeRobot() {
        robot = New<RobotAvatar>();
        auto vehicle = New<UserVehicleValueObject>();
        vehicle->CurrentStats = New<KeyValueCollection>();
        // The stat is stored before the vehicle is given to the robot and before any behaviour is
        // added.
        vehicle->CurrentStats->SetKeyValue("Speed", SPEED_STAT);
        robot->pRobotVO = vehicle;
        mScene3D->addChild(robot);
        // Added first to last, so that they run from the sampler to the body, as the roster adds them.
        body = New<RobotAvatarPhysicsBehavior>(arena);
        robot->AddBehavior(body);
        robot->AddBehavior(New<RobotAvatarOutOfBoundsBehavior>());
        robot->AddBehavior(New<RobotAvatarWorldSpeedBundle>());
        robot->AddBehavior(New<RobotAvatarScaleBehavior>());
        ladder = New<RobotAvatarLadderBehavior>();
        robot->AddBehavior(ladder);
        robot->AddBehavior(New<RobotAvatarRotationBehavior>());
        running = New<RobotAvatarInputMovementBehavior>();
        robot->AddBehavior(running);
        jump = New<RobotAvatarInputJumpBehavior>();
        robot->AddBehavior(jump);
        robot->AddBehavior(New<RobotAvatarLandBehavior>());
        stairs = New<RobotAvatarStairBehavior>();
        robot->AddBehavior(stairs);
        robot->AddBehavior(New<RobotAvatarConfusionBehavior>());
        propulsion = New<RobotAvatarPropulsionBehavior>();
        robot->AddBehavior(propulsion);
        robot->AddBehavior(New<RobotAvatarEnvironmentVoxelBehavior>());
        robot->AddBehavior(New<RobotAvatarJumpVoxelBehavior>());
        robot->AddBehavior(New<RobotAvatarInputWaterJumpBehavior>());
        robot->AddBehavior(New<RobotAvatarGravityBehavior>());
        robot->AddBehavior(New<RobotAvatarNoJumpPlayerBehavior>());
        // The order of the AddBehavior calls is part of the setup, so a new behaviour has to go in
        // at its proper place and not simply at the end.
        sampler = New<RobotAvatarCheckVoxelBelowBehavior>();
        robot->AddBehavior(sampler);
        robot->AddBehavior(New<RobotAvatarWaterLevelMovementBehavior>());
        robot->AddBehavior(New<RobotAvatarCheckSoundBehavior>());
        mPhysics->pRobot = robot;
        mSolver = New<SmartPhysicsSolver>(mPhysics, robot);
    }

    Ref<Scene3D> mScene3D;
    Ref<CustomPhysics> mPhysics;
    // Null until makeRobot() has run, and needed by every frame().
    Ref<SmartPhysicsSolver> mSolver;
    double mTime = 0;
};

}  // namespace tl::test
