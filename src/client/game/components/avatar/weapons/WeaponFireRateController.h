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
/// clip and reload show as they happen.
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

    /// Starts firing from idle, and only while the robot is playing.
    void Fire();
    /// The firing ends at the next update.
    void Stop();
    /// Counts one shot at once, without any state or timing check, and starts the reload when the clip is used.
    void FakeFire();
    void Update(double time);
    void Dispose();

    int32_t pState = STATE_IDLE;
    int32_t pUsedAmmo = 0;
    int32_t pClipSize = 0;
    /// Raised with (new state, old state) before the state changes.
    Ref<CustomSignal<int32_t, int32_t>> pStateChanged = New<CustomSignal<int32_t, int32_t>>();
    /// Raised for each counted shot.
    Ref<CustomSignal<>> pBulletFired = New<CustomSignal<>>();

private:
    void setState(int32_t state);
    void countShot();
    bool robotIsPlaying() const;

    Weak<RobotAvatar> mRobot;
    Ref<BulletCatalogItemValueObject> mBullet;
    int32_t mFireRate = 0;
    int32_t mReloadTime = 0;
    double mLastShotTime = 0;
    double mReloadStart = -1;
    bool mStopRequested = false;
    /// The next shot is due at once: after a reload, and at the first shot.
    bool mShotDueNow = true;
};

}  // namespace tl
