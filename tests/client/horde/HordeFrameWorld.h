#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/horde/FakeProjectileHandlerHorde.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/horde/HordeWaves.h"
#include "client/game/scenes/horde/NpcHandlerHorde.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/robot/RobotTestSupport.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl::test {

/// A horde battle without its world and its screens: the player's robot at the middle of the spawn circle, enemies
/// of the catalogue's kinds with the behaviours of their kinds, the horde's physics world and its simulated shots.
/// A frame is the scene's own update and late update, as the program runs them, then the stage's frame, which runs
/// what was deferred to the next frame (a sound's start, say).
class HordeFrameWorld {
public:
    static constexpr double FRAME_MS = 16.667;
    static constexpr double FLOOR_Y = 16;
    static constexpr double PLAYER_HEALTH = 1e9;
    static constexpr int32_t PLAYER_ID = -1;

    HordeFrameWorld() {
        StageController::getInstance()->init(mStage, [this] { return time; });
        SceneManager::ResetInstance();
        scene = New<HordeScene>(Value::MakeMap());
        SceneManager::GetInstance()->pCurrentScene = scene;
        player = robots.Robot("vehicle.robot.bolt");
        auto record = New<GameModeUserData>();
        record->SmartfoxUserId = PLAYER_ID;
        record->State = 1;
        record->Health = PLAYER_HEALTH;
        record->MaxHealth = PLAYER_HEALTH;
        player->pGameModeData = record;
        player->setPosition(0, FLOOR_Y, 0, false);
        player->pPosition = Vec3(0, FLOOR_Y, 0);
        scene->pMainUserRobot = player;
        scene->pRemoteRobotController->Add(record, player);
        scene->pCenterPos = Vec3(0, FLOOR_Y, 0);
        scene->pNpcHandler->SetFloorPhysicsPos(0, 0);
        scene->pFakeProjectiles = New<FakeProjectileHandlerHorde>(Ref<BattleBaseScene>(scene), nullptr);
    }

    ~HordeFrameWorld() {
        SceneManager::GetInstance()->pCurrentScene = nullptr;
        scene->Dispose();
        SceneManager::ResetInstance();
        StageController::getInstance()->unbind();
    }

    HordeFrameWorld(const HordeFrameWorld&) = delete;
    HordeFrameWorld& operator=(const HordeFrameWorld&) = delete;

    /// An enemy of the kind (1 to 15) at the first torment level, standing on the floor at (x, z).
    Ref<RobotAvatar> Spawn(int32_t kind, double x, double z) {
        const Ref<HordeWaveEnemy> enemy = Enemy(kind);
        const Ref<RobotAvatar> robot = robots.Robot(ROBOT_FILES[kind - 1]);
        robot->setPosition(x, FLOOR_Y, z, false);
        robot->pPosition = Vec3(x, FLOOR_Y, z);
        robot->lookAt(0, FLOOR_Y, 0);
        scene->pNpcHandler->AddNpc(robot, Value(Ref<Object>(enemy)));
        return robot;
    }

    /// A kind's record at the first torment level.
    Ref<HordeWaveEnemy> Enemy(int32_t kind) const {
        const Ref<HordeWaveEnemy> enemy = mCatalog->Kind(kind);
        if (enemy) {
            enemy->SetTorment(1);
        }
        return enemy;
    }

    /// `count` enemies evenly round a circle of `radius`, of the kinds in turn.
    void SpawnRing(const std::vector<int32_t>& kinds, int32_t count, double radius) {
        for (int32_t index = 0; index < count; ++index) {
            const double angle = index * 2 * M_PI / count;
            Spawn(kinds[static_cast<size_t>(index) % kinds.size()], radius * std::cos(angle), radius * std::sin(angle));
        }
    }

    /// A blaster's shot at the height of a robot's hit centre, from (x, z) towards (toX, toZ), by a shooter that is
    /// none of the battle's robots.
    void ShootAcrossTheFloor(double x, double z, double toX, double toZ) {
        const auto skin = BlasterSkin();
        const auto weapon = skin ? As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem) : nullptr;
        ASSERT_TRUE(weapon) << "the catalogues hold the blaster";
        const double height = FLOOR_Y + FakeProjectileHandlerBase::HIT_CENTRE_RISE;
        scene->pFakeProjectiles->Shoot(SHOOTER_ID, weapon, skin->UniqueId, Vec3(x, height, z), Vec3(toX, height, toZ),
                                       nullptr);
    }

    /// Keeps `count` blaster shots in flight, each from high above the floor away from every robot, so that they
    /// fly until they time out rather than end on a robot.
    void KeepShotsInFlight(int32_t count) {
        const auto skin = BlasterSkin();
        const auto weapon = skin ? As<VehicleWeaponCatalogItemValueObject>(skin->ParentSkinneableItem) : nullptr;
        if (!weapon) {
            return;
        }
        while (scene->pFakeProjectiles->projectilesInFlight() < count) {
            const double angle = mShots++ * 0.7;
            const Vec3 from(0, SHOT_HEIGHT, 0);
            const Vec3 to(SHOT_REACH * std::cos(angle), SHOT_HEIGHT, SHOT_REACH * std::sin(angle));
            scene->pFakeProjectiles->Shoot(SHOOTER_ID, weapon, skin->UniqueId, from, to, nullptr);
        }
    }

    /// One frame that lasts `ms`.
    void Frame(double ms = FRAME_MS) {
        time += ms;
        DeltaTime::pLastTime = time;
        Clock::AdvanceProcessMs(ms);
        scene->Update(time, ms);
        scene->LateUpdate(time, ms);
        // The blasts' effects run their course as the program's frame has them do, undrawn.
        ParticleManager::GetInstance()->Update(time, ms, false);
        mStage->enterFrame();
    }

    void Frames(int32_t count, double ms = FRAME_MS) {
        for (int32_t frame = 0; frame < count; ++frame) {
            Frame(ms);
        }
    }

    const std::vector<Ref<RobotAvatar>>& enemies() const { return scene->pNpcHandler->pNPCs; }

    RobotWorld robots;
    Ref<HordeScene> scene;
    Ref<RobotAvatar> player;
    double time = 1000;

private:
    static Ref<WeaponSkinCatalogItemValueObject> BlasterSkin() {
        return As<WeaponSkinCatalogItemValueObject>(
            CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem("weapon_blaster", -1));
    }

    static constexpr double SHOT_HEIGHT = 400;
    static constexpr double SHOT_REACH = 3000;
    static constexpr int32_t SHOOTER_ID = 99;
    static constexpr const char* ROBOT_FILES[] = {
        "vehicle.horde_duck_1",     "vehicle.horde_duck_2",     "vehicle.horde_duck_boss",
        "vehicle.horde_croc_1",     "vehicle.horde_croc_2",     "vehicle.horde_croc_boss",
        "vehicle.horde_skeleton_1", "vehicle.horde_skeleton_2", "vehicle.horde_skeleton_boss",
        "vehicle.horde_snail_1",    "vehicle.horde_snail_2",    "vehicle.horde_snail_boss",
        "vehicle.horde_brain_1",    "vehicle.horde_brain_2",    "vehicle.horde_brain_boss",
    };

    static constexpr int32_t STAGE_SIDE = 64;

    Ref<Stage> mStage = New<Stage>(STAGE_SIDE, STAGE_SIDE);
    Ref<HordeWaveCatalog> mCatalog = New<HordeWaveCatalog>(false);
    int32_t mShots = 0;
};

}  // namespace tl::test
