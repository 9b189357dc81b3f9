#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Json.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "engine3d/Pivot3D.h"

namespace tl::test {

/// A battle as the room shows it to a player: twelve robots in a meadow, each with one of the pack's weapons,
/// firing as the server would announce it: the guns' projectiles fly across the ring and their muzzles flash, the
/// flame throwers burn and the hammers swing, on and off.
class BattleFrameWorld {
public:
    static constexpr int32_t ROBOTS = 12;
    /// Every robot fires this often, in frames, each at its own phase.
    static constexpr int32_t SHOT_FRAMES = 15;
    /// Flames and swings go on and off this often, in frames.
    static constexpr int32_t ATTACK_FRAMES = 90;

    BattleFrameWorld() {
        LoadCatalogue(CatalogsModel::pMeshAnimationsCatalog, "meshAnimations.json");
        LoadCatalogue(CatalogsModel::pParticlesCatalog, "particle.json");
        PlaygroundScene::WITH_PLAYER = true;
        scene = EnterPlayground(world, FlatMeadow());
        PlaygroundScene::WITH_PLAYER = false;
        if (!scene) {
            return;
        }
        const Vec3 centre = scene->pMainUserRobot->position();
        for (int32_t index = 1; index < ROBOTS; ++index) {
            const double angle = index * 2 * 3.141592653589793 / (ROBOTS - 1);
            Ref<GameModeUserData> record = Participant(index, PLAYER_ACTOR_ID + index);
            record->VehicleData = RobotRecord(record->ActorId);
            record->InitialPositionXZ = Packed(centre.x + 90 * std::cos(angle), centre.z + 90 * std::sin(angle));
            record->InitialDirectionXZ = Packed(centre.x, centre.z);
            record->InitialPositionDirectionY = Packed(centre.y, centre.y);
            scene->pRemoteRobotController->Add(record);
        }
        const char* weapons[] = {"weapon_blaster", "weapon_cannon", "weapon_rocket", "weapon_flamer", "weapon_hammer"};
        int32_t index = 0;
        for (const Ref<RobotAvatar>& robot : scene->pRemoteRobotController->pAvatarList) {
            const auto skin = As<WeaponSkinCatalogItemValueObject>(
                CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapons[index % 5], -1));
            robot->ChangeWeapon(skin);
            robot->AddWeaponsBehaviors();
            if (robot->pGameModeData) {
                robot->pGameModeData->State = 1;
            }
            ++index;
        }
    }

    /// One frame of the battle: what the room would have announced, then the game's frame.
    void Frame() {
        ++mFrame;
        const std::vector<Ref<RobotAvatar>>& robots = scene->pRemoteRobotController->pAvatarList;
        for (size_t index = 0; index < robots.size(); ++index) {
            const Ref<RobotAvatar>& robot = robots[index];
            const Ref<WeaponBase> weapon = robot->GetWeapon();
            const Ref<WeaponBehavior> behavior = robot->GetBehavior<WeaponBehavior>(true);
            if (!weapon || !behavior || !behavior->pWeaponCatalogItem) {
                continue;
            }
            const int32_t phase = mFrame + static_cast<int32_t>(index) * 7;
            if (behavior->pFireRateController) {
                if (phase % SHOT_FRAMES == 0) {
                    shoot(*robot, *behavior, robots[(index + 5) % robots.size()]->position());
                }
            } else if (phase % ATTACK_FRAMES == 0) {
                behavior->ShowFireEffect();
            } else if (phase % ATTACK_FRAMES == ATTACK_FRAMES / 2) {
                behavior->StopFireEffect();
            }
        }
        world.frame();
    }
    void Frames(int32_t count) {
        for (int32_t frame = 0; frame < count; ++frame) {
            Frame();
        }
    }

    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;

private:
    template <class Catalog>
    static void LoadCatalogue(const Catalog& catalog, const std::string& file) {
        std::ifstream stream(std::string(TL_SOURCE_DIR) + "/content/catalogues/" + file);
        std::stringstream text;
        text << stream.rdbuf();
        catalog->MarkToRefresh();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    }

    /// A shot of a robot as "prc" announces it: a projectile from its muzzle, and the shot counted on its weapon.
    void shoot(RobotAvatar& robot, WeaponBehavior& behavior, const Vec3& target) {
        const Ref<VehicleWeaponCatalogItemValueObject>& item = behavior.pWeaponCatalogItem;
        const Ref<Projectile> projectile = Projectile::Get(item);
        if (!projectile || !behavior.bulletItem()) {
            return;
        }
        Vec3 from = robot.position();
        from.y += 14;
        projectile->Initialize(mNextProjectile++, robot.pGameModeData ? robot.pGameModeData->SmartfoxUserId : -2, -1,
                               item->BulletSpeed, behavior.bulletItem(), from.x, from.y, from.z, target.x,
                               target.y + 14, target.z);
        behavior.pFireRateController->FakeFire();
    }

    int32_t mFrame = 0;
    int32_t mNextProjectile = 0;
};

}  // namespace tl::test
