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
};

}  // namespace tl
