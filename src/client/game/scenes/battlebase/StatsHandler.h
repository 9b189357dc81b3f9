#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class GameModeUserData;

/// The statistics of one horde attempt: the player's shots and hits, the damage done and taken, and the enemies
/// blasted. The projectile simulation, the player's health behaviour and the wave state feed it; the result popup
/// reads it.
class StatsHandler final : public virtual Object {
public:
    /// The accuracy before any shot was counted.
    static constexpr int32_t NO_ACCURACY = -1;

    explicit StatsHandler(const Ref<GameModeUserData>& data);

    /// Every count to 0, and the record's health as the last known one.
    void Reset(const Ref<GameModeUserData>& data);
    /// A new health of the player's robot: a fall adds to the damage taken, a rise only moves the mark.
    void OnHealthChanged(int32_t newHp);
    void OnEnemyBlasted(int32_t count = 1);
    void OnDamageDone(int32_t damage);
    void OnMissShot();
    void OnHitShot();

    int32_t DamageTaken() const { return mDamageTaken; }
    int32_t DamageDone() const { return mDamageDone; }
    int32_t EnemiesBlasted() const { return mEnemiesBlasted; }
    /// Hits as a whole percent of the shots, rounded down; `NO_ACCURACY` without shots.
    int32_t Accuracy() const;

private:
    int32_t mLastHealth = 0;
    int32_t mShots = 0;
    int32_t mHits = 0;
    int32_t mDamageTaken = 0;
    int32_t mDamageDone = 0;
    int32_t mEnemiesBlasted = 0;
};

}  // namespace tl
