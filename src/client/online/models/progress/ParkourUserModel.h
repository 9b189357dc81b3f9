#pragma once

#include <cstdint>
#include <string_view>

#include "base/Callback.h"
#include "base/CustomSignal.h"

namespace tl {

class WireObject;

/// The player's parkour lives, which recharge one by one over time and are spent to respawn at a checkpoint
/// (backed by "parkour_crystal" items once they are gone), the parkour-tutorial progress and the checkpoint state.
class ParkourUserModel final : public virtual Object {
public:
    static constexpr int32_t STATUS_HIT = 0;
    static constexpr int32_t STATUS_USED = 1;
    static constexpr int32_t STATUS_CLEARED = 2;
    static constexpr std::string_view RESULT_PARKOUR_LIVES_AMOUNT = "pla";
    static constexpr std::string_view RESULT_PARKOUR_LIVES_TIMESTAMP = "plt";
    static constexpr std::string_view PARKOUR_CRYSTAL = "parkour_crystal";

    ParkourUserModel();

    Ref<CustomSignal<int32_t>> pParkourCheckpointState;

    void FillWith(const WireObject& params);
    void Setup(int32_t lives, double rechargeTime);
    /// The lives now, recharged lives counted and capped; plus the crystals held when asked.
    int32_t GetCurrentLives(bool includeInventory) const;
    void UseLife();
    bool HasUsedParkourLives() const;
    double GetRechargeStartTime() const { return mRechargeStartTime; }
    /// Ms since 1970 of the next recharged life.
    double GetNextRechargeTime() const;
    /// Ms since 1970 at which every life is recharged.
    double GetFullRechargeTime() const;
    int32_t GetParkourTutorialProgress() const { return mParkourProgress; }
    void SetParkourTutorialProgress(int32_t progress) { mParkourProgress = progress; }
    void OnCheckpointReached() { dispatchState(STATUS_HIT); }
    void OnCheckpointUsed() { dispatchState(STATUS_USED); }
    void OnCheckpointCleared() { dispatchState(STATUS_CLEARED); }
    void Clean();

private:
    /// The recharge period of one life in ms; 0 or less means lives never wait.
    static double RechargePeriod();
    static int32_t MaxLives();
    void dispatchState(int32_t state);

    int32_t mLives = 0;
    double mRechargeStartTime = 0;
    bool mHasUsedParkourLives = false;
    int32_t mParkourProgress = -1;
    Callback<void()> mOnConnectionChanged;
};

}  // namespace tl
