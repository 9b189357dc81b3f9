#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

RangeWeaponBehavior::RangeWeaponBehavior(bool isUserControlled)
    : RangeWeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_RANGE, isUserControlled) {}

RangeWeaponBehavior::RangeWeaponBehavior(int32_t type, bool isUserControlled)
    : WeaponBehavior(type, isUserControlled) {}

void RangeWeaponBehavior::OnInitialize() {
    WeaponBehavior::OnInitialize();
    if (pWeaponCatalogItem) {
        pFireRateController = New<WeaponFireRateController>(pRobotAvatar.lock(), pWeaponCatalogItem, bulletItem());
    }
}

void RangeWeaponBehavior::OnInnerUpdate(double time, double /*deltaTime*/) {
    if (pFireRateController) {
        pFireRateController->Update(time);
    }
}

void RangeWeaponBehavior::OnDispose() {
    if (Ref<WeaponFireRateController> controller = std::move(pFireRateController)) {
        controller->Dispose();
    }
    WeaponBehavior::OnDispose();
}

void RangeWeaponBehavior::ShowFireEffect() {
    NotBuiltYet("the shots of ranged weapons and their presentation");
}

void RangeWeaponBehavior::StopFireEffect(bool /*force*/) {
    NotBuiltYet("the shots of ranged weapons and their presentation");
}

MachineGunWeaponBehavior::MachineGunWeaponBehavior(bool isUserControlled)
    : RangeWeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_MACHINE_GUN, isUserControlled) {}

FlameThrowerWeaponBehavior::FlameThrowerWeaponBehavior(bool isUserControlled)
    : WeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_FLAME_THROWER, isUserControlled) {}

void FlameThrowerWeaponBehavior::ShowFireEffect() {
    NotBuiltYet("the flame thrower's flame");
}

void FlameThrowerWeaponBehavior::StopFireEffect(bool /*force*/) {
    NotBuiltYet("the flame thrower's flame");
}

MeleeWeaponBehavior::MeleeWeaponBehavior(bool isUserControlled)
    : WeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_MELEE, isUserControlled) {}

void MeleeWeaponBehavior::ShowFireEffect() {
    NotBuiltYet("melee swings");
}

void MeleeWeaponBehavior::StopFireEffect(bool /*force*/) {
    NotBuiltYet("melee swings");
}

ContinuousMeleeWeaponBehavior::ContinuousMeleeWeaponBehavior(bool isUserControlled)
    : WeaponBehavior(BehaviorType::BEHAVIOR_WEAPON_MELEE_CONTINUOS, isUserControlled) {}

void ContinuousMeleeWeaponBehavior::ShowFireEffect() {
    NotBuiltYet("melee swings");
}

void ContinuousMeleeWeaponBehavior::StopFireEffect(bool /*force*/) {
    NotBuiltYet("melee swings");
}

}  // namespace tl
