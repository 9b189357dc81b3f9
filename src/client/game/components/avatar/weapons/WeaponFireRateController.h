#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class BulletCatalogItemValueObject;
class RobotAvatar;
class VehicleWeaponCatalogItemValueObject;

/// The rhythm of a ranged weapon: shots at its fire rate while firing, a clip that runs out, and the reload
/// that refills it. Another player's weapon counts the shots that the server reports (`FakeFire`), so that its
/// clip and reload show as they happen. It decides nothing about targets or messages: its listeners do.
///
/// Shots fall on update boundaries, at most one an update: the part of an interval beyond the fire rate is
/// dropped. `pBulletFired` dispatches from the last listener added to the first, so a hook that must see a shot
/// before the weapon's own handling (a simulated projectile) is added after the weapon behaviour has initialised.
class WeaponFireRateController final : public virtual Object {
public:
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_FIRING = 1;
    static constexpr int32_t STATE_RELOADING = 2;
    /// Declared for the weapons' presentation; the controller never enters it.
    static constexpr int32_t STATE_RELOADED = 3;
    /// A clip size that means "every shot reloads".
    static constexpr int32_t UNLIMITED_CLIP = -1;

    WeaponFireRateController(const Ref<RobotAvatar>& robot, const Ref<VehicleWeaponCatalogItemValueObject>& weapon,
                             const Ref<BulletCatalogItemValueObject>& bullet);

    /// Starts firing from idle, and only while the robot is playing; ignored while firing or reloading.
    void Fire();
    /// The firing ends at the next update.
    void Stop();
    /// Counts one shot that happened elsewhere, without any state or timing check, and starts the reload when the
    /// clip is used up; the reload is measured from the last update.
    void FakeFire();
    /// Advances the state machine once; `time` is the frame clock in ms.
    void Update(double time);
    void Dispose();

    /// Raised once for every counted shot; during it `pUsedAmmo` already counts that shot.
    Ref<CustomSignal<>> pBulletFired;
    /// Raised with (new state, old state) before `pState` changes.
    Ref<CustomSignal<int32_t, int32_t>> pStateChanged;
    int32_t pState = STATE_IDLE;
    int32_t pClipSize = 0;
    int32_t pUsedAmmo = 0;
    /// Time since the current fire interval began, refreshed by each update while firing.
    double pRemainingTimeToFire = 0;
    /// Time since the reload began, refreshed by each update while reloading.
    double pRemainingTimeToReload = 0;

private:
    void setState(int32_t state);
    void shoot(double time);
    void startReload(double from);
    void finishReload(double time);
    bool robotIsPlaying() const;

    Weak<RobotAvatar> mRobot;
    Ref<BulletCatalogItemValueObject> mBulletItem;
    /// The frame time from which the current fire interval or reload is measured.
    double mStateStartTime = 0;
    /// The time of the last update that ran to its end: where a reported shot's reload starts.
    double mLastUpdateTime = -1;
    int32_t mFireRate = 0;
    int32_t mReloadingTime = 0;
    bool mFiring = false;
};

}  // namespace tl
