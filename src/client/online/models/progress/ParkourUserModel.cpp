/*
 * Computes parkour lives from a stored count and a recharge start time instead of ticking a timer:
 * one life comes back per elapsed period, up to the maximum. Times are in milliseconds, and mLives
 * is the count before any recharge since the start time, so reading it alone does not give the
 * current lives. Crystals in the inventory serve as extra lives once the regular ones are gone.
 */
#include "client/online/models/progress/ParkourUserModel.h"

#include <algorithm>
#include <cmath>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/BindWeak.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr double PARKOUR_MS_PER_SECOND = 1000;

double Now() {
    return SFSConnection::GetLocalUtcTime();
}

int32_t CrystalsHeld() {
    return GameModels::pUser ? GameModels::pUser->Inventory->GetAmount(ParkourUserModel::PARKOUR_CRYSTAL) : 0;
}

}  // namespace

ParkourUserModel::ParkourUserModel()
    : pParkourCheckpointState(New<CustomSignal<int32_t>>()),
      mOnConnectionChanged(BindWeak(this, &ParkourUserModel::OnCheckpointCleared)) {}

double ParkourUserModel::RechargePeriod() {
    return CatalogsModel::pGameParameters->pParkourMaxRechargeSeconds * PARKOUR_MS_PER_SECOND;
}

int32_t ParkourUserModel::MaxLives() {
    return CatalogsModel::pGameParameters->pParkourMaxLives;
}

void ParkourUserModel::FillWith(const WireObject& params) {
    if (params.containsKey(RESULT_PARKOUR_LIVES_AMOUNT) && params.containsKey(RESULT_PARKOUR_LIVES_TIMESTAMP)) {
        Setup(params.getInt(RESULT_PARKOUR_LIVES_AMOUNT),
              static_cast<double>(params.getLong(RESULT_PARKOUR_LIVES_TIMESTAMP)));
    }
}

void ParkourUserModel::Setup(int32_t lives, double rechargeTime) {
    mLives = lives;
    mRechargeStartTime = rechargeTime;
    mHasUsedParkourLives = rechargeTime > 0;
    ConnectionController::GetInstance()->pGameConnectionChanged->add(mOnConnectionChanged);
}

int32_t ParkourUserModel::GetCurrentLives(bool includeInventory) const {
    const double period = RechargePeriod();
    // Without a recharge period every life is back at once; the period is never a divisor then.
    int32_t lives = MaxLives();
    if (period > 0) {
        // Unfinished periods do not count: 1 stored life and 3.5 periods give 4. The cap is
        // applied as a double, before the cast, so a start time of 0 with its huge period count
        // yields the maximum instead of overflowing.
        const double recharged = std::trunc((Now() - mRechargeStartTime) / period);
        lives = static_cast<int32_t>(std::min<double>(mLives + recharged, MaxLives()));
    }
    return includeInventory ? lives + CrystalsHeld() : lives;
}

void ParkourUserModel::UseLife() {
    const int32_t current = GetCurrentLives(false);
    if (current > 0) {
        if (current == MaxLives()) {
            // At full lives the old start time is stale; kept, it could give the spent life
            // straight back.
            mRechargeStartTime = Now();
            mLives = MaxLives() - 1;
        } else {
            // The start time stays, so progress towards the next life is kept. The count may go
            // below 0: with 0 stored and 2 recharged, it becomes -1 and one life is left.
            --mLives;
        }
    } else if (GameModels::pUser) {
        GameModels::pUser->Inventory->Consume(PARKOUR_CRYSTAL, 1);
    }
    mHasUsedParkourLives = true;
}

bool ParkourUserModel::HasUsedParkourLives() const {
    return CrystalsHeld() >= 1 || mHasUsedParkourLives;
}

double ParkourUserModel::GetNextRechargeTime() const {
    const double period = RechargePeriod();
    const double now = Now();
    if (period <= 0) {
        return now;
    }
    // With a 60 s period and 150 s elapsed, the remainder is 30 s and the next life is due in 30
    // s.
    return now + (period - std::fmod(now - mRechargeStartTime, period));
}

double ParkourUserModel::GetFullRechargeTime() const {
    const double period = std::max(0.0, RechargePeriod());
    // A maximum of 5 with 2 stored lives gives three periods after the start.
    return mRechargeStartTime + (MaxLives() - mLives) * period;
}

void ParkourUserModel::dispatchState(int32_t state) {
    if (!pParkourCheckpointState->isEmpty()) {
        pParkourCheckpointState->dispatch(state);
    }
}

void ParkourUserModel::Clean() {
    mLives = 0;
    mRechargeStartTime = 0;
    mHasUsedParkourLives = false;
    mParkourProgress = -1;
}

}  // namespace tl
