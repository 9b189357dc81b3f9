#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"

#include "base/NotBuiltYet.h"

namespace tl {

WeaponCrosshairStatic::WeaponCrosshairStatic(const Ref<WeaponBehavior>& /*weapon*/,
                                             const Ref<BattleBaseScene>& /*scene*/,
                                             const Ref<InputScheme>& /*inputScheme*/) {
    NotBuiltYet("weapon crosshairs");
}

void WeaponCrosshairStatic::PostUpdate(double /*time*/, double /*deltaTime*/) {
    NotBuiltYet("weapon crosshairs");
}

void WeaponCrosshairStatic::Reset(bool /*instant*/) {}

}  // namespace tl
