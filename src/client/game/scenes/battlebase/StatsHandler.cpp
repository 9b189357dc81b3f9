/*
 * Keeps running totals for one attempt as events arrive and works out the accuracy only when
 * asked. Damage taken comes from comparing each reported health with the one before, so reports
 * must come in order.
 */
#include "client/game/scenes/battlebase/StatsHandler.h"

#include "base/Numbers.h"
#include "client/online/models/room/GameModeUserData.h"

namespace tl {
namespace {

constexpr int64_t ACCURACY_PERCENT = 100;

}  // namespace

StatsHandler::StatsHandler(const Ref<GameModeUserData>& data) {
    Reset(data);
}

void StatsHandler::Reset(const Ref<GameModeUserData>& data) {
    mLastHealth = data ? ToInt32(data->Health) : 0;
    mShots = 0;
    mHits = 0;
    mDamageTaken = 0;
    mDamageDone = 0;
    mEnemiesBlasted = 0;
}

void StatsHandler::OnHealthChanged(int32_t newHp) {
    // From 100, reports of 70, 90 and 60 add 30, nothing and 30.
    if (newHp < mLastHealth) {
        mDamageTaken += mLastHealth - newHp;
    }
    mLastHealth = newHp;
}

void StatsHandler::OnEnemyBlasted(int32_t count) {
    mEnemiesBlasted += count;
}

void StatsHandler::OnDamageDone(int32_t damage) {
    mDamageDone += damage;
}

void StatsHandler::OnMissShot() {
    ++mShots;
}

void StatsHandler::OnHitShot() {
    ++mShots;
    ++mHits;
}

int32_t StatsHandler::Accuracy() const {
    if (mShots == 0) {
        return NO_ACCURACY;
    }
    // Widened before multiplying so that the product cannot overflow; 2 hits in 3 shots give 66.
    return static_cast<int32_t>(static_cast<int64_t>(mHits) * ACCURACY_PERCENT / mShots);
}

}  // namespace tl
