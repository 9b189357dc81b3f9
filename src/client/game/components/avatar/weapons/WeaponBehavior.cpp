/*
 * Builds the weapon behaviour that fits a weapon item and runs the parts that all kinds share.
 * Initialisation collects the weapon, its robot, item and bullet, and from the current scene the
 * roster and input scheme; the kinds call it before their own set-up and call the shared disposal
 * after their own clean-up. Each update wraps the kind's step with time keeping, and each late
 * update moves the crosshair before the kind's late step. The crosshair exists only while the
 * aiming flag is set and the weapon's targeting mode asks for it.
 */
#include "client/game/components/avatar/weapons/WeaponBehavior.h"

#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

/// Weapon item types of the weapon catalogue.
constexpr int32_t TYPE_MACHINE_GUN = 0;
constexpr int32_t TYPE_RANGE = 1;
constexpr int32_t TYPE_FLAME_THROWER = 2;
constexpr int32_t TYPE_MELEE = 3;
constexpr int32_t TYPE_RANGE_HOMING = 4;
constexpr int32_t TYPE_RANGE_SPREAD = 5;
constexpr int32_t TYPE_RANGE_HEAVY = 6;

}  // namespace

// Goes from the item's id and the weapon's skin id to the skin, and from the skin's BulletId to
// the bullet. Both catalogues must be present; a weapon whose skin is not found has no bullet,
// hence no range, sounds or shake.
Ref<BulletCatalogItemValueObject> WeaponBehavior::BulletOf(const WeaponBase& weapon,
                                                           const VehicleWeaponCatalogItemValueObject& item) {
    if (!CatalogsModel::pWeaponSkinsCatalog || !CatalogsModel::pBulletsCatalog) {
        return nullptr;
    }
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(item.Id, weapon.pSkinId));
    return skin ? CatalogsModel::pBulletsCatalog->GetValueObject(skin->BulletId) : nullptr;
}

WeaponBehavior::WeaponBehavior(int32_t type, bool isUserControlled)
    : Behavior(type), mIsUserControlled(isUserControlled) {}

Ref<WeaponBehavior> WeaponBehavior::GetBehaviorByType(const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem,
                                                      bool isUserControlled) {
    if (!weaponItem) {
        return nullptr;
    }
    switch (weaponItem->Type) {
    case TYPE_MACHINE_GUN:
        return New<MachineGunWeaponBehavior>(isUserControlled);
    case TYPE_RANGE:
    // Homing, spread and heavy weapons share the ranged kind; homing differs only when the shot is
    // sent.
    case TYPE_RANGE_HOMING:
    case TYPE_RANGE_SPREAD:
    case TYPE_RANGE_HEAVY:
        return New<RangeWeaponBehavior>(isUserControlled);
    case TYPE_FLAME_THROWER:
        return New<FlameThrowerWeaponBehavior>(isUserControlled);
    case TYPE_MELEE:
        // A melee weapon with no reload time attacks without pause, so it gets the looping kind
        // instead of the one that plays single swings.
        if (weaponItem->ReloadTime == 0) {
            return New<ContinuousMeleeWeaponBehavior>(isUserControlled);
        }
        return New<MeleeWeaponBehavior>(isUserControlled);
    default:
        return nullptr;
    }
}

void WeaponBehavior::OnInitialize() {
    // Attached to anything but a weapon, the behaviour stays empty, so the kinds check pWeapon or
    // pWeaponCatalogItem before going on.
    pWeapon = As<WeaponBase>(gameObject());
    if (!pWeapon) {
        return;
    }
    pRobotAvatar = As<RobotAvatar>(pWeapon->pParentGameObject.lock());
    pWeaponCatalogItem = pWeapon->weaponItem();
    mBulletCatalogItem = pWeaponCatalogItem ? BulletOf(*pWeapon, *pWeaponCatalogItem) : nullptr;
    // Without a scene that has a roster the input scheme stays null as well, and the weapon then
    // takes no fire input.
    if (const Ref<GameScene> scene = GameScene::current(); scene && scene->pRemoteRobotController) {
        mRoster = scene->pRemoteRobotController;
        pInputScheme = scene->pInputScheme;
    }
    mBattleScene = BattleBaseScene::current();
    if (pWeapon->pAnimationController) {
        pWeapon->pAnimationController->Idle(true);
    }
}

Ref<BattleBaseScene> WeaponBehavior::battleScene() const {
    return mBattleScene.lock();
}

const std::vector<Ref<RobotAvatar>>* WeaponBehavior::pActiveUsers() const {
    const Ref<BaseRemoteRobotController> roster = mRoster.lock();
    // Points into the roster's own list, while the strong reference taken here ends on return. Use
    // the list at once and do not keep the pointer.
    return roster ? &roster->pAvatarList : nullptr;
}

// The time is recorded after the kind's step, so during that step lastUpdateTime() still gives the
// previous update. With updates at 1000 and 1016, the second step sees a lastDelta() of 16 and a
// lastUpdateTime() of 1000.
void WeaponBehavior::OnUpdate(double time, double deltaTime) {
    mLastDelta = time - mLastUpdateTime;
    OnInnerUpdate(time, deltaTime);
    mLastUpdateTime = time;
}

void WeaponBehavior::OnLateUpdate(double time, double deltaTime) {
    if (pLaserCrosshair) {
        pLaserCrosshair->PostUpdate(time, deltaTime);
    }
    OnInnerLateUpdate(time, deltaTime);
}

// Decides by the item's targeting mode alone; whether the robot aims through the crosshair at the
// moment is kept apart in mUseWeaponToAim.
bool WeaponBehavior::aimsWithCrosshair() const {
    if (!pWeaponCatalogItem) {
        return false;
    }
    const int32_t mode = pWeaponCatalogItem->TargetingMode;
    return mode == VehicleWeaponCatalogItemValueObject::TARGETING_MODE_AIM ||
           mode == VehicleWeaponCatalogItemValueObject::TARGETING_MODE_HOMING;
}

void WeaponBehavior::ShowTarget() {
    if (mUseWeaponToAim && aimsWithCrosshair() && !pLaserCrosshair) {
        createCrosshair();
    }
}

// The aiming flag is left as it is, so a later ShowTarget() can bring the crosshair back.
void WeaponBehavior::CleanTarget() {
    if (pLaserCrosshair) {
        pLaserCrosshair->Reset(true);
    }
    StopFireEffect(true);
    disposeCrosshair();
}

void WeaponBehavior::setUseWeaponToAim(bool value) {
    if (value == mUseWeaponToAim) {
        return;
    }
    mUseWeaponToAim = value;
    // Reset comes before the targeting check, so a kind that overrides it is reset even when its
    // weapon has no crosshair.
    resetToDefaultValues(true);
    if (!aimsWithCrosshair()) {
        return;
    }
    if (!value) {
        disposeCrosshair();
    } else if (!pLaserCrosshair) {
        createCrosshair();
    }
}

void WeaponBehavior::resetToDefaultValues(bool instant) {
    if (pLaserCrosshair) {
        pLaserCrosshair->Reset(instant);
    }
}

void WeaponBehavior::createCrosshair() {
    // The scene and input scheme are handed over as they are now; the scene is null outside
    // battles.
    pLaserCrosshair = New<WeaponCrosshairStatic>(Ref<WeaponBehavior>(this), battleScene(), pInputScheme);
}

void WeaponBehavior::disposeCrosshair() {
    // Moved out of the field first, so the field no longer offers a crosshair that is being
    // disposed.
    if (Ref<WeaponCrosshairStatic> crosshair = std::move(pLaserCrosshair)) {
        crosshair->Dispose();
    }
}

void WeaponBehavior::shakeCamera() const {
    const Ref<BattleBaseScene> scene = battleScene();
    // A shake needs both an amount and a duration; a bullet with either at 0 does not shake.
    if (!scene || !scene->pCameraController || !mBulletCatalogItem || mBulletCatalogItem->ScreenShakeAmount == 0 ||
        mBulletCatalogItem->ScreenShakeDuration == 0) {
        return;
    }
    if (const auto shake =
            As<CameraShakeBehavior>(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))) {
        shake->Shake(mBulletCatalogItem->ScreenShakeAmount, mBulletCatalogItem->ScreenShakeDuration);
    }
}

void WeaponBehavior::ShowComicEffect(const std::string& effect, const std::string& meshId, double x, double y,
                                     double z) {
    if (const Ref<BattleBaseScene> scene = battleScene()) {
        scene->ShowComicEffect(effect, meshId, ToInt32(x), ToInt32(y), ToInt32(z));
    }
}

// The kinds must finish their own clean-up before calling this, as it drops the weapon through
// which they reach the animation signals.
void WeaponBehavior::OnDispose() {
    if (pWeapon) {
        // Particles hanging on the shot points are removed while the weapon can still be asked for
        // them.
        for (const Ref<Pivot3D>& point : pWeapon->pShotPoints()) {
            ParticleManager::GetInstance()->RemoveParticleFromPivot(point);
        }
    }
    disposeCrosshair();
    pWeapon = nullptr;
    pWeaponCatalogItem = nullptr;
    pRobotAvatar = nullptr;
    pInputScheme = nullptr;
    // Only the reference is dropped here; the ranged kind disposes its controller before it calls
    // this.
    pFireRateController = nullptr;
    mBulletCatalogItem = nullptr;
    mRoster = nullptr;
    mBattleScene = nullptr;
}

}  // namespace tl
