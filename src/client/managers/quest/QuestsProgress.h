#pragma once

#include <cstdint>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class Value;

/// Turns the parameter of a counted action into the amount that it adds to a quest. The plain counter adds 1.
class QuestsProgressorBase : public virtual Object {
public:
    virtual int32_t GetProgressFrom(const Value& parameter);
};

/// Adds the amount that a picked-up collectible counts for (its collect amount, at least 1).
class QuestsProgressorCollectibles final : public QuestsProgressorBase {
public:
    int32_t GetProgressFrom(const Value& parameter) override;
};

/// Adds the score of the player's round.
class QuestsProgressorBattleScore final : public QuestsProgressorBase {
public:
    int32_t GetProgressFrom(const Value& parameter) override;
};

/// Adds the number of collectibles redeemed at once (1 when the action names no number).
class QuestsProgressorRedeems final : public QuestsProgressorBase {
public:
    int32_t GetProgressFrom(const Value& parameter) override;
};

/// The progress counter of a quest, chosen by the quest's progress kind.
class QuestsProgress final : public virtual Object {
public:
    static constexpr std::string_view COLLECTIBLES = "collectibles";
    static constexpr std::string_view BATTLE_SCORE = "battle_score";
    static constexpr std::string_view REDEEMS = "redeems";

    /// Any kind name but the three gives the plain counter.
    explicit QuestsProgress(std::string_view kind);

    int32_t GetProgressFrom(const Value& parameter) { return mProgressor->GetProgressFrom(parameter); }

private:
    Ref<QuestsProgressorBase> mProgressor;
};

}  // namespace tl
