#pragma once

#include "client/game/components/avatar/weapons/WeaponBehavior.h"

namespace tl {

/// The behaviour of weapons that shoot projectiles (types 1, 4, 5 and 6): the clip fired to its end, one fire
/// clip a shot, the reload.
class RangeWeaponBehavior : public WeaponBehavior {
public:
    explicit RangeWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    void StopFireEffect(bool force = false) override;

protected:
    RangeWeaponBehavior(int32_t type, bool isUserControlled);
    /// Makes the weapon's fire-rate controller once the weapon and its bullet are known.
    void OnInitialize() override;
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnDispose() override;
};

/// The machine gun (type 0): it fires while the trigger is held and spins its barrel.
class MachineGunWeaponBehavior final : public RangeWeaponBehavior {
public:
    explicit MachineGunWeaponBehavior(bool isUserControlled);
};

/// The flame thrower (type 2): a flame that starts with the fire and fades out after it.
class FlameThrowerWeaponBehavior final : public WeaponBehavior {
public:
    explicit FlameThrowerWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    void StopFireEffect(bool force = false) override;
};

/// A melee weapon with a reload (type 3): one swing per attack that the server reports.
class MeleeWeaponBehavior final : public WeaponBehavior {
public:
    explicit MeleeWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    void StopFireEffect(bool force = false) override;
};

/// A melee weapon without a reload (type 3, reload 0): it swings in a loop from the attack's start to its stop.
class ContinuousMeleeWeaponBehavior final : public WeaponBehavior {
public:
    explicit ContinuousMeleeWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    void StopFireEffect(bool force = false) override;
};

}  // namespace tl
