#pragma once

#include <cstdint>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class RobotAvatar;

/// The weapon choice of an offline battle as a script step: it opens the weapon-choice popup and ends once the
/// chosen training weapon is mounted on the player's robot. It records the weapon the robot carried before, so
/// that leaving the battle gives it back, and binds the new weapon's aim and shots to the scene's simulation.
class BattleBaseProcessPickWeapon : public BaseEnqueableProcess {
public:
    explicit BattleBaseProcessPickWeapon(const Ref<RobotAvatar>& robot);
    void dispose() override;

protected:
    void onExecute() override;
    /// Tells the scene and its projectile simulation that the weapon is mounted.
    virtual void OnWeaponSelected() = 0;

    Ref<RobotAvatar> mRobot;

private:
    void onChosen(int32_t skinId);
    void rememberCurrentWeapon();
};

/// The weapon choice of the battle training.
class BattleTutorialProcessPickWeapon final : public BattleBaseProcessPickWeapon {
public:
    using BattleBaseProcessPickWeapon::BattleBaseProcessPickWeapon;

protected:
    void OnWeaponSelected() override;
};

/// The weapon choice of the horde.
class HordeProcessPickWeapon final : public BattleBaseProcessPickWeapon {
public:
    using BattleBaseProcessPickWeapon::BattleBaseProcessPickWeapon;

protected:
    void OnWeaponSelected() override;
};

}  // namespace tl
