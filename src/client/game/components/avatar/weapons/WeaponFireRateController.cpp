/*
 * Runs a weapon as a state machine that goes from idle to firing to reloading and back to idle,
 * driven by the frame time passed to Update. Fire and Stop only record what the trigger wants,
 * while shots and the end of a reload are decided in Update. Both timings are measured from the
 * one field mStateStartTime, so whatever begins an interval must set it. FakeFire enters from the
 * side: it counts a reported shot in any state and leaves only the reload to Update.
 */
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
WeaponFireRateController::WeaponFireRateController(const Ref<RobotAvatar>& robot,
                                                   const Ref<VehicleWeaponCatalogItemValueObject>& weapon,
                                                   const Ref<BulletCatalogItemValueObject>& bullet)
    : pBulletFired(CustomSignal<>::getSignal()), pStateChanged(CustomSignal<int32_t, int32_t>::getSignal()),
      pClipSize(weapon ? weapon->ClipSize : 0), mRobot(robot), mBulletItem(bullet),
      mFireRate(weapon ? weapon->FireRate : 0), mReloadingTime(weapon ? weapon->ReloadTime : 0) {}

void WeaponFireRateController::Fire() {
    if (pState == STATE_IDLE && robotIsPlaying()) {
        mFiring = true;
        setState(STATE_FIRING);
    }
}

void WeaponFireRateController::Stop() {
    mFiring = false;
}

void WeaponFireRateController::FakeFire() {
    // Keeps the controller alive to the end of the method, even if a listener drops the last other
    // reference to it.
    Ref<WeaponFireRateController> self(this);
    if (pClipSize == UNLIMITED_CLIP) {
        startReload(mLastUpdateTime);
        return;
    }
    ++pUsedAmmo;
    if (pBulletFired && !pBulletFired->isEmpty()) {
        pBulletFired->dispatch();
    }
    // Shots reported during a reload are still counted, but they must not restart it; finishReload
    // sets the count back to 0.
    if (pUsedAmmo >= pClipSize && pState != STATE_RELOADING) {
        startReload(mLastUpdateTime);
    }
}

void WeaponFireRateController::Update(double time) {
    Ref<WeaponFireRateController> self(this);
    if (pState == STATE_FIRING) {
        // Without a robot only the trigger ends the firing.
        const bool robotStopped = !mRobot.expired() && !robotIsPlaying();
        if (!mFiring || robotStopped) {
            setState(STATE_IDLE);
            return;
        }
        pRemainingTimeToFire = time - mStateStartTime;
        // The interval runs from the last shot, not from the trigger press, so quick clicking
        // can't beat the fire rate. With a rate of 200 and a shot at 1000, firing again at 1100
        // still waits until 1200.
        if (pRemainingTimeToFire >= mFireRate) {
            shoot(time);
        }
    } else if (pState == STATE_RELOADING) {
        pRemainingTimeToReload = time - mStateStartTime;
        if (pRemainingTimeToReload >= mReloadingTime) {
            finishReload(time);
        }
    }
    mLastUpdateTime = time;
}

void WeaponFireRateController::shoot(double time) {
    mStateStartTime = time;
    if (pClipSize == UNLIMITED_CLIP) {
        setState(STATE_RELOADING);
        return;
    }
    ++pUsedAmmo;
    if (pBulletFired && !pBulletFired->isEmpty()) {
        pBulletFired->dispatch();
    }
    // The clip's last shot starts the reload at once; its listeners still saw the firing state.
    if (pUsedAmmo >= pClipSize) {
        startReload(time);
    }
}

void WeaponFireRateController::startReload(double from) {
    mStateStartTime = from;
    pRemainingTimeToReload = 0;
    setState(STATE_RELOADING);
}

void WeaponFireRateController::finishReload(double time) {
    pUsedAmmo = 0;
    // A shot asked for right after the reload goes out at the next update.
    mStateStartTime = time - mFireRate;
    // With a rate of 200 and a reload ending at 5000, the interval now starts at 4800, so an
    // update at 5016 sees 216 and shoots.
    if (mBulletItem && mBulletItem->ReloadSoundConfig) {
        if (const Ref<RobotAvatar> robot = mRobot.lock()) {
            Sound3DHandler::GetInstance()->PlayOn(mBulletItem->ReloadSoundConfig, false, robot);
        }
    }
    setState(STATE_IDLE);
}

void WeaponFireRateController::Dispose() {
    // The signals are moved out before release, and every dispatch checks for null, so a listener
    // may dispose the controller in the middle of a shot.
    if (Ref<CustomSignal<>> fired = std::move(pBulletFired)) {
        CustomSignal<>::releaseSignal(fired);
    }
    if (Ref<CustomSignal<int32_t, int32_t>> changed = std::move(pStateChanged)) {
        CustomSignal<int32_t, int32_t>::releaseSignal(changed);
    }
    mRobot.reset();
    mBulletItem = nullptr;
}

void WeaponFireRateController::setState(int32_t state) {
    if (state == pState) {
        return;
    }
    if (pStateChanged) {
        // A listener that calls Fire() on the change to idle is refused, because pState still
        // holds the old state here.
        pStateChanged->dispatch(state, pState);
    }
    pState = state;
}

bool WeaponFireRateController::robotIsPlaying() const {
    const Ref<RobotAvatar> robot = mRobot.lock();
    return robot && robot->pGameModeData && robot->pGameModeData->State == robotbehavior::STATE_PLAYING;
}

}  // namespace tl
