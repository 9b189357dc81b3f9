#include "client/game/components/avatar/weapons/WeaponFireRateController.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

constexpr int32_t USER_STATE_PLAYING = 1;

}  // namespace

WeaponFireRateController::WeaponFireRateController(const Ref<RobotAvatar>& robot,
                                                   const Ref<VehicleWeaponCatalogItemValueObject>& weapon,
                                                   const Ref<BulletCatalogItemValueObject>& bullet)
    : pClipSize(weapon ? weapon->ClipSize : 0), mRobot(robot), mBullet(bullet),
      mFireRate(weapon ? weapon->FireRate : 0), mReloadTime(weapon ? weapon->ReloadTime : 0) {}

void WeaponFireRateController::Fire() {
    if (pState == STATE_IDLE && robotIsPlaying()) {
        mStopRequested = false;
        setState(STATE_FIRING);
    }
}

void WeaponFireRateController::Stop() {
    mStopRequested = true;
}

void WeaponFireRateController::FakeFire() {
    if (pClipSize == UNLIMITED_CLIP) {
        setState(STATE_RELOADING);
        return;
    }
    countShot();
}

void WeaponFireRateController::Update(double time) {
    Ref<WeaponFireRateController> self(this);
    if (pState == STATE_FIRING) {
        if (mStopRequested || !robotIsPlaying()) {
            mStopRequested = false;
            setState(STATE_IDLE);
            return;
        }
        if (!mShotDueNow && time - mLastShotTime < mFireRate) {
            return;
        }
        mShotDueNow = false;
        mLastShotTime = time;
        if (pClipSize == UNLIMITED_CLIP) {
            setState(STATE_RELOADING);
        } else {
            countShot();
        }
        return;
    }
    if (pState != STATE_RELOADING) {
        return;
    }
    if (mReloadStart < 0) {
        mReloadStart = time;
    }
    if (time - mReloadStart < mReloadTime) {
        return;
    }
    mReloadStart = -1;
    pUsedAmmo = 0;
    if (mBullet && mBullet->ReloadSoundConfig) {
        if (const Ref<RobotAvatar> robot = mRobot.lock()) {
            Sound3DHandler::GetInstance()->PlayOn(mBullet->ReloadSoundConfig, false, robot);
        }
    }
    mShotDueNow = true;
    setState(STATE_IDLE);
}

void WeaponFireRateController::Dispose() {
    pStateChanged->clean();
    pBulletFired->clean();
    mRobot.reset();
    mBullet = nullptr;
}

void WeaponFireRateController::countShot() {
    ++pUsedAmmo;
    if (!pBulletFired->isEmpty()) {
        pBulletFired->dispatch();
    }
    if (pUsedAmmo >= pClipSize) {
        setState(STATE_RELOADING);
    }
}

void WeaponFireRateController::setState(int32_t state) {
    if (state == pState) {
        return;
    }
    if (state == STATE_RELOADING) {
        mReloadStart = -1;
    }
    pStateChanged->dispatch(state, pState);
    pState = state;
}

bool WeaponFireRateController::robotIsPlaying() const {
    const Ref<RobotAvatar> robot = mRobot.lock();
    return robot && robot->pGameModeData && robot->pGameModeData->State == USER_STATE_PLAYING;
}

}  // namespace tl
