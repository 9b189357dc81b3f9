#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class BaseRemoteRobotController;
class BattleBaseScene;
class BulletCatalogItemValueObject;
class InputScheme;
class RobotAvatar;
class VehicleWeaponCatalogItemValueObject;
class WeaponBase;
class WeaponCrosshairStatic;
class WeaponFireRateController;

/// The presentation of a robot's weapon, one kind by the weapon item's type: on the player's own robot it turns the
/// fire input into shots, on every robot it shows what the server reports of shots and swings, and on aimed and
/// homing weapons it owns the crosshair. This base keeps what every kind shares; the kinds fill its hooks.
class WeaponBehavior : public Behavior {
public:
    WeaponBehavior(int32_t type, bool isUserControlled);

    /// A new behaviour of the kind the weapon item's type asks for; null for an unknown type or no item.
    static Ref<WeaponBehavior> GetBehaviorByType(const Ref<VehicleWeaponCatalogItemValueObject>& weaponItem,
                                                 bool isUserControlled);
    /// The weapon's bullet, always found through the skin it shows; null without one.
    static Ref<BulletCatalogItemValueObject> BulletOf(const WeaponBase& weapon,
                                                      const VehicleWeaponCatalogItemValueObject& item);

    /// Starts the firing presentation.
    virtual void ShowFireEffect() {}
    /// Ends it; `force` ends it at once without fading (the robot died).
    virtual void StopFireEffect(bool /*force*/ = false) {}
    /// Makes the crosshair of an aimed or homing weapon that the own robot aims with, when there is none.
    void ShowTarget();
    /// Ends the fire presentation at once and drops the crosshair.
    void CleanTarget();
    /// Whether the own robot aims through the crosshair (crosshair controls).
    void setUseWeaponToAim(bool value);
    bool useWeaponToAim() const { return mUseWeaponToAim; }
    virtual void resetToDefaultValues(bool instant);

    /// The robots of the current play scene's roster, the own one included; null outside a play scene.
    const std::vector<Ref<RobotAvatar>>* pActiveUsers() const;
    bool isUserControlled() const { return mIsUserControlled; }
    /// The frame time of this update minus that of the previous one.
    double lastDelta() const { return mLastDelta; }
    const Ref<BulletCatalogItemValueObject>& bulletItem() const { return mBulletCatalogItem; }

    Ref<WeaponBase> pWeapon;
    Ref<VehicleWeaponCatalogItemValueObject> pWeaponCatalogItem;
    Weak<RobotAvatar> pRobotAvatar;
    Ref<InputScheme> pInputScheme;
    Ref<WeaponFireRateController> pFireRateController;
    Ref<WeaponCrosshairStatic> pLaserCrosshair;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) final;
    void OnLateUpdate(double time, double deltaTime) final;
    void OnDispose() override;

    virtual void OnInnerUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnInnerLateUpdate(double /*time*/, double /*deltaTime*/) {}
    /// Shows a comic effect of the bullet at a point, in battle scenes only.
    void ShowComicEffect(const std::string& effect, const std::string& meshId, double x, double y, double z);
    /// The battle scene current at initialisation, null outside battle scenes.
    Ref<BattleBaseScene> battleScene() const;
    /// The frame time of the latest completed update, recorded after the kind's own update step.
    double lastUpdateTime() const { return mLastUpdateTime; }
    /// Adds a camera shake of the bullet's amount and duration in battle scenes, when the bullet has both.
    void shakeCamera() const;

private:
    bool aimsWithCrosshair() const;
    void createCrosshair();
    void disposeCrosshair();

    Ref<BulletCatalogItemValueObject> mBulletCatalogItem;
    Weak<BaseRemoteRobotController> mRoster;
    Weak<BattleBaseScene> mBattleScene;
    double mLastUpdateTime = 0;
    double mLastDelta = 0;
    bool mIsUserControlled;
    bool mUseWeaponToAim = false;
};

}  // namespace tl
