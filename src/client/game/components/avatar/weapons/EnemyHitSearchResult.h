#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class ChunkManager;
class GameObject;
class RobotAvatar;
class VehicleWeaponCatalogItemValueObject;
class WeaponBase;

/// What a shot aims at: the ray from the camera through the aim point meets either a voxel or an enemy robot's
/// hit sphere first, within the weapon's reach; when it meets nothing the point at that reach is aimed at. The
/// crosshair runs it in every late update, the own weapon at every shot, and the offline battles after a shot.
/// The results stay in the two static fields until the next search.
class EnemyHitSearchResult final {
public:
    /// A robot is hit within this distance of the point above its position.
    static constexpr double ENEMY_RADIUS = 18;
    static constexpr double ENEMY_CENTRE_HEIGHT = 14;

    /// `screenX`, `screenY`: the player's latest hit gesture, used when not aiming with the camera;
    /// `cameraDirection`: the camera's forward direction, given when aiming with it. Enemies are the robots of the
    /// list other than the shooter that are playing.
    static void Resolve(double screenX, double screenY, const Ref<GameObject>& shooter, const Ref<ChunkManager>& voxels,
                        const std::vector<Ref<RobotAvatar>>* robots, const Ref<WeaponBase>& weapon,
                        const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem, bool aimWithCamera,
                        const Vec3* cameraDirection);
    /// The weapon's reach: its bullet's speed over the bullet's lifetime.
    static double RangeOf(const Ref<WeaponBase>& weapon, const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem);
    /// The distance along a ray at which it enters the sphere, or a negative number when it misses.
    static double RayEntersSphere(const Vec3& from, const Vec3& dir, const Vec3& centre, double radius);

    /// The enemy robot aimed at, or none; watched only, so that a search keeps no robot alive.
    static inline Weak<RobotAvatar> pTargetEnemy;
    /// The world point aimed at.
    static inline Vec3 pWorldPosition;
};

}  // namespace tl
