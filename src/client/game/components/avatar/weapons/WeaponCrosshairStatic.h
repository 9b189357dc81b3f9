#pragma once

#include "base/GenericPool.h"

namespace tl {

class BattleBaseScene;
class InputScheme;
class WeaponBehavior;

/// The aiming crosshair of the own robot's aimed or homing weapon: it searches the target along the camera's view
/// in every late update and marks hits.
class WeaponCrosshairStatic final : public IDisposable {
public:
    WeaponCrosshairStatic(const Ref<WeaponBehavior>& weapon, const Ref<BattleBaseScene>& scene,
                          const Ref<InputScheme>& inputScheme);

    void PostUpdate(double time, double deltaTime);
    void Reset(bool instant);
    void Dispose() override {}

    /// The frame time of the own robot's latest confirmed hit, and its damage as a share of the weapon's; the
    /// hit marker fades from them.
    double pLastHitTime = 0;
    double pLastHitDamageRatio = 0;
};

}  // namespace tl
