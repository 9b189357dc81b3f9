/*
 * Both behaviours poll the robot's weapon in every update and act only when it differs from the
 * one they handled last, which they remember through a weak reference. A weapon whose model is not
 * in yet is treated as none, so it is simply tried again in the next update. One then starts the
 * idle clip, the other swaps the skin's trail effect.
 */
#include "client/game/components/avatar/weapons/RobotAvatarWeaponBehaviors.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

/// The robot's weapon once its model is in; null before.
Ref<WeaponBase> ReadyWeaponOf(const Behavior& behavior) {
    const auto robot = As<RobotAvatar>(behavior.gameObject());
    Ref<WeaponBase> weapon = robot ? robot->GetWeapon() : nullptr;
    return weapon && weapon->pIsReady ? weapon : nullptr;
}

}  // namespace

RobotAvatarWeaponAnimationBehavior::RobotAvatarWeaponAnimationBehavior()
    : Behavior(BehaviorType::BEHAVIOR_WEAPON_ANIMATION) {}

void RobotAvatarWeaponAnimationBehavior::OnUpdate(double, double) {
    const Ref<WeaponBase> weapon = ReadyWeaponOf(*this);
    // A remembered weapon that is gone locks to null, which never equals the ready one, so its
    // successor is handled.
    if (!weapon || weapon == mAnimated.lock()) {
        return;
    }
    // Remembered even without an animation controller, so such a weapon is not tried again.
    mAnimated = weapon;
    if (weapon->pAnimationController) {
        weapon->pAnimationController->Idle(true);
    }
}

void RobotAvatarWeaponAnimationBehavior::OnDispose() {
    mAnimated = nullptr;
}

RobotAvatarWeaponEffectsBehavior::RobotAvatarWeaponEffectsBehavior()
    : Behavior(BehaviorType::BEHAVIOR_WEAPON_PARTICLE_EFFECT) {}

void RobotAvatarWeaponEffectsBehavior::OnUpdate(double, double) {
    const Ref<WeaponBase> weapon = ReadyWeaponOf(*this);
    if (!weapon || weapon == mDecorated.lock()) {
        return;
    }
    // The old effect goes before the new weapon is looked at, so one without a trail also ends up
    // with none.
    removeEffect();
    mDecorated = weapon;
    const Ref<VehicleWeaponCatalogItemValueObject> item = weapon->weaponItem();
    // The catalogue's answer is used only if it is a weapon skin; any other kind, or no catalogue,
    // means no effect.
    const auto skin = item && CatalogsModel::pWeaponSkinsCatalog
                          ? As<WeaponSkinCatalogItemValueObject>(
                                CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(item->Id, weapon->pSkinId))
                          : nullptr;
    if (skin && !skin->TrailParticleViewId.empty()) {
        mEffect =
            ParticleManager::GetInstance()->SpawnParticleOn(weapon->referenceMesh(), skin->TrailParticleViewId, false);
    }
}

void RobotAvatarWeaponEffectsBehavior::removeEffect() {
    // Moved out of the field before the removal, so the field no longer holds an effect that is
    // being removed.
    if (Ref<IParticleRenderer> effect = std::move(mEffect)) {
        ParticleManager::GetInstance()->RemoveParticle(effect);
    }
}

void RobotAvatarWeaponEffectsBehavior::OnDispose() {
    removeEffect();
    mDecorated = nullptr;
}

}  // namespace tl
