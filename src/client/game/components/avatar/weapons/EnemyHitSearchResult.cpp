/*
 * Finds what a shot is aimed at by shrinking one distance. The ray starts at the camera, its reach
 * starts at the weapon's range, and first the voxel hit and then each enemy's hit sphere may
 * shorten it. Whatever is left gives the aimed point, and the last robot that shortened it is the
 * target. Results go to static fields shared by all callers, so they must be read before the next
 * search overwrites them.
 */
#include "client/game/components/avatar/weapons/EnemyHitSearchResult.h"

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double MS_PER_SECOND = 1000;

/// The voxel hit of the searches, made once and kept to the end.
const Ref<VoxelRayCastResult>& VoxelHit() {
    static const auto* result = new Ref<VoxelRayCastResult>(New<VoxelRayCastResult>());
    return *result;
}

// The shooter is told apart by address, and a robot without game mode data counts as not playing.
bool IsEnemy(const RobotAvatar& robot, const GameObject* shooter) {
    return &robot != shooter && !robot.pDisposed && robot.pGameModeData &&
           robot.pGameModeData->State == robotbehavior::STATE_PLAYING;
}

}  // namespace

double EnemyHitSearchResult::RangeOf(const Ref<WeaponBase>& weapon,
                                     const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem) {
    if (!weapon || !weaponItem) {
        return 0;
    }
    // Speed is per second and the lifetime in ms: a speed of 200 with a Timeout of 1500 reaches
    // 300 units. Without a bullet the reach is 0, so nothing can be hit.
    const Ref<BulletCatalogItemValueObject> bullet = WeaponBehavior::BulletOf(*weapon, *weaponItem);
    return bullet ? weaponItem->BulletSpeed * bullet->Timeout / MS_PER_SECOND : 0;
}

// Solves the ray and sphere equation for its nearer root; `dir` must have length 1, since its
// square is left out. From the origin along z to a centre at z 50 with radius 18, `along` is -50,
// `outside` 2176 and the discriminant 324, giving 50 - 18 = 32.
double EnemyHitSearchResult::RayEntersSphere(const Vec3& from, const Vec3& dir, const Vec3& centre, double radius) {
    const double ox = from.x - centre.x;
    const double oy = from.y - centre.y;
    const double oz = from.z - centre.z;
    const double along = ox * dir.x + oy * dir.y + oz * dir.z;
    const double outside = ox * ox + oy * oy + oz * oz - radius * radius;
    // A ray that starts inside the sphere, or on it, enters at once.
    if (outside <= 0) {
        return 0;
    }
    const double discriminant = along * along - outside;
    // Past the check above, a positive `along` means that the sphere lies behind the start.
    if (along > 0 || discriminant < 0) {
        return -1;
    }
    return -along - std::sqrt(discriminant);
}

void EnemyHitSearchResult::Resolve(double screenX, double screenY, const Ref<GameObject>& shooter,
                                   const Ref<ChunkManager>& voxels, const std::vector<Ref<RobotAvatar>>* robots,
                                   const Ref<WeaponBase>& weapon,
                                   const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem, bool aimWithCamera,
                                   const Vec3* cameraDirection) {
    pTargetEnemy.reset();
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    if (!camera) {
        pWorldPosition = shooter ? shooter->pPosition : Vec3();
        return;
    }
    Vec3 from;
    camera->getPosition(from, false);
    Vec3 dir;
    if (aimWithCamera && cameraDirection) {
        dir = *cameraDirection;
    } else {
        camera->getPointDir(screenX, screenY, dir);
    }
    double reach = RangeOf(weapon, weaponItem);
    if (voxels) {
        const Ref<VoxelRayCastResult>& hit = VoxelHit();
        // The hit object is shared by all searches, so the last result is cleared first.
        hit->Reset();
        voxels->HitTest(from, dir, reach, 0, false, true, hit);
        if (hit->hit && hit->distance >= 0 && hit->distance < reach) {
            reach = hit->distance;
        }
    }
    // Robots come after the voxels, so one behind a wall lies beyond the shortened reach and is
    // passed over.
    if (robots) {
        for (const Ref<RobotAvatar>& robot : *robots) {
            if (!robot || !IsEnemy(*robot, shooter.get())) {
                continue;
            }
            const Vec3 centre(robot->pPosition.x, robot->pPosition.y + ENEMY_CENTRE_HEIGHT, robot->pPosition.z);
            const double entry = RayEntersSphere(from, dir, centre, ENEMY_RADIUS);
            // The strict comparison lets the nearest robot win, and the earlier one in the list on
            // a tie.
            if (entry >= 0 && entry < reach) {
                reach = entry;
                pTargetEnemy = robot;
            }
        }
    }
    pWorldPosition = Vec3(from.x + dir.x * reach, from.y + dir.y * reach, from.z + dir.z * reach);
}

}  // namespace tl
