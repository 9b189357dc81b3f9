#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class IParticleRenderer;
class WeaponBase;

/// Where weapons are not live (lobbies, rooms, computer-controlled robots), keeps the robot's weapon playing its
/// idle clip, also after the weapon changes.
class RobotAvatarWeaponAnimationBehavior final : public Behavior {
public:
    RobotAvatarWeaponAnimationBehavior();

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Weak<WeaponBase> mAnimated;
};

/// The lasting particle effect of a weapon skin that has one (its trail particle), following the weapon's model.
class RobotAvatarWeaponEffectsBehavior final : public Behavior {
public:
    RobotAvatarWeaponEffectsBehavior();

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void removeEffect();

    Weak<WeaponBase> mDecorated;
    Ref<IParticleRenderer> mEffect;
};

}  // namespace tl
