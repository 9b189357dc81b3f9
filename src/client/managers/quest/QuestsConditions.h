#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/online/catalogs/requirements/ConditionBase.h"
#include "client/online/catalogs/requirements/ConditionFactoryBase.h"
#include "client/online/catalogs/requirements/ConditionsCollectionBase.h"

namespace tl {

/// The conditions that a quest puts on the parameter of the action that advances it; every condition must pass.
class QuestsConditions final : public ConditionsCollectionBase {
public:
    /// The list of a condition text; empty for no or an empty text.
    static Ref<QuestsConditions> CreateFromObject(const std::optional<std::string>& text);
};

/// Makes the quest condition of one entry of a condition text; unknown keys give none.
class QuestsConditionFactory final : public ConditionFactoryBase {
public:
    static const Ref<QuestsConditionFactory>& GetInstance();

    Ref<ConditionBase> GetConditionInstance(std::string_view key, std::optional<std::string_view> params) override;
};

/// A quest condition with its parameter text, also read as a number (NaN when it is none).
class QuestsConditionWithParameter : public ConditionBase {
public:
    explicit QuestsConditionWithParameter(std::optional<std::string_view> parameter);

    const std::string& parameter() const { return mParameter; }
    double number() const { return mNumber; }

protected:
    std::string mParameter;
    double mNumber;
};

/// Declares a quest condition class that takes its parameter text.
#define TL_QUEST_CONDITION(NAME)                                                                                       \
    class NAME final : public QuestsConditionWithParameter {                                                           \
    public:                                                                                                            \
        using QuestsConditionWithParameter::QuestsConditionWithParameter;                                              \
        bool Validate(const Value* params) override;                                                                   \
    }

/// Declares a quest condition class without a parameter.
#define TL_QUEST_FLAG_CONDITION(NAME)                                                                                  \
    class NAME final : public ConditionBase {                                                                          \
    public:                                                                                                            \
        bool Validate(const Value* params) override;                                                                   \
    }

// The action's parameter as a number, against the parameter.
TL_QUEST_CONDITION(QuestsConditionEqualTo);
TL_QUEST_CONDITION(QuestsConditionMoreEqualThan);
TL_QUEST_CONDITION(QuestsConditionSeconds);
// Mining crystals and collectibles.
TL_QUEST_CONDITION(QuestsConditionCrystalBase);
TL_QUEST_CONDITION(QuestsConditionCrystalType);
TL_QUEST_CONDITION(QuestsConditionCollectType);
// Game modes and content.
TL_QUEST_CONDITION(QuestsConditionGameMode);
TL_QUEST_CONDITION(QuestsConditionNotGameMode);
TL_QUEST_CONDITION(QuestsConditionContentGroup);
TL_QUEST_CONDITION(QuestsConditionPowerUpType);
TL_QUEST_CONDITION(QuestsConditionFriendVip);
TL_QUEST_CONDITION(QuestsConditionCatalogId);
TL_QUEST_CONDITION(QuestsConditionDummyCatalogId);
TL_QUEST_FLAG_CONDITION(QuestsConditionOwnContent);
// The lobby's characters.
TL_QUEST_CONDITION(QuestsConditionAnchorCharacter);
TL_QUEST_FLAG_CONDITION(QuestsConditionAnchorCharacterVidor);
// A round's result.
TL_QUEST_CONDITION(QuestsConditionBattleScore);
TL_QUEST_CONDITION(QuestsConditionBattlePosition);
TL_QUEST_CONDITION(QuestsConditionBattleDeathsCount);
TL_QUEST_CONDITION(QuestsConditionBattleKillsCount);
TL_QUEST_CONDITION(QuestsConditionBattleRevengeCount);
TL_QUEST_CONDITION(QuestsConditionBattleCoinsCount);
TL_QUEST_CONDITION(QuestsConditionBattleKillsMap);
TL_QUEST_CONDITION(QuestsConditionParkourDifficulty);
TL_QUEST_FLAG_CONDITION(QuestsConditionParkourBreakAllTimeRecord);
TL_QUEST_FLAG_CONDITION(QuestsConditionParkourBreakDailyRecord);
TL_QUEST_FLAG_CONDITION(QuestsConditionParkourBreakOwnRecord);
// Editors and scenes.
TL_QUEST_FLAG_CONDITION(QuestsConditionEditorAdvanceMode);
TL_QUEST_CONDITION(QuestsConditionScene);

#undef TL_QUEST_CONDITION
#undef TL_QUEST_FLAG_CONDITION

}  // namespace tl
