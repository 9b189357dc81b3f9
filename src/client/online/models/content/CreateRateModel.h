#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;
class WireObject;

/// The player's state in create-and-rate, the daily game of voting between two creations: sets, rounds and
/// comparisons left, the waiting bonus, and which of the four kinds may still be submitted to earn a set.
class CreateRateModel final : public virtual Object {
public:
    static constexpr int32_t ROUNDS_PER_SET = 5;
    static constexpr int32_t COMPARISONS_PER_ROUND = 5;

    void FillWith(const WireObject& reply);
    bool CanOpenCreateRate() const { return mSetsLeft > 0 || mRoundsLeft > 0; }
    int32_t GetSetLeft() const { return mSetsLeft; }
    int32_t GetRoundsLeft() const { return mRoundsLeft; }
    int32_t GetComparisonsLeft() const { return mComparisonsLeft; }
    bool HasBonusActive() const { return mHasBonus; }
    void RemoveBonus() { mHasBonus = false; }
    void ComparisonCompleted();
    /// All four kinds are still open.
    bool CanGainSet() const { return mKestrimo && mPrefab && mKestrimoPart && mSnapshot; }
    bool CanSubmitKestrimo() const { return mKestrimo; }
    bool CanSubmitPrefab() const { return mPrefab; }
    bool CanSubmitKestrimoPart() const { return mKestrimoPart; }
    bool CanSubmitSnapshot() const { return mSnapshot; }
    bool CanSubmit(const Ref<UserContentValueObject>& record) const;
    /// A new creation of the player was saved for create-and-rate.
    void Submit(const Ref<UserContentValueObject>& record);
    void Clean();

private:
    void closeKindOfGroup(int32_t group);
    void closeKindOf(const Ref<UserContentValueObject>& record);

    int32_t mSetsLeft = 0;
    int32_t mRoundsLeft = 0;
    int32_t mComparisonsLeft = 0;
    bool mHasBonus = false;
    bool mKestrimo = true;
    bool mPrefab = true;
    bool mKestrimoPart = true;
    bool mSnapshot = true;
};

}  // namespace tl
