#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class QuestsConditions;
class QuestsProgress;

/// One quest of the quest catalogue: the game action that advances it, the condition on the action's parameter,
/// its target and rewards, and its place on one of the nineteen paths of the lobby's characters.
class QuestsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    using PathList = std::vector<int32_t>;
    using MessageList = std::array<std::string_view, 15>;

    static constexpr int32_t TYPE_DAILY_QUEST = 1;

    // The quests that ask the player to talk to a character.
    static constexpr int32_t INTERACT_WITH_VUVE_UNIQUE_ID = 0;
    static constexpr int32_t INTERACT_WITH_ZUDED_UNIQUE_ID = 2000;
    static constexpr int32_t INTERACT_WITH_HARVALD_UNIQUE_ID = 4000;
    static constexpr int32_t INTERACT_WITH_VIDOR_UNIQUE_ID = 15000;
    static constexpr int32_t INTERACT_WITH_VIVERO_UNIQUE_ID = 16000;
    static constexpr int32_t INTERACT_WITH_ZORIRU_UNIQUE_ID = 17000;

    // The client-made placeholders.
    static constexpr int32_t LOCKED_DAILY_UNIQUE_ID = -1;
    static constexpr int32_t NO_MORE_QUESTS_UNIQUE_ID = -2;

    static constexpr int32_t PATH_VUZ_INTRO_VUVE = 0;
    static constexpr int32_t PATH_VUZ_SOCIAL = 1;
    static constexpr int32_t PATH_VUZ_INTRO_VALD = 2;
    static constexpr int32_t PATH_VUVE_BATTLE = 3;
    static constexpr int32_t PATH_VUVE_PARKOUR = 4;
    static constexpr int32_t PATH_VALD_BUILD = 5;
    static constexpr int32_t PATH_VALD_ROBOT = 6;
    static constexpr int32_t PATH_ZUDED_ROBOT = 7;
    static constexpr int32_t PATH_VUZ_INTRO_VIDOR = 8;
    static constexpr int32_t PATH_VIDOR_COLLECTIBLES = 9;
    static constexpr int32_t PATH_VUZ_INTRO_VIVERO = 10;
    static constexpr int32_t PATH_VUZ_INTRO_ZORIRU = 11;
    static constexpr int32_t PATH_VUZ_SEASON = 12;
    static constexpr int32_t PATH_VUVE_SEASON = 13;
    static constexpr int32_t PATH_VALD_SEASON = 14;
    static constexpr int32_t PATH_ZUDED_SEASON = 15;
    static constexpr int32_t PATH_VIDOR_SEASON = 16;
    static constexpr int32_t PATH_VIVERO_SEASON = 17;
    static constexpr int32_t PATH_ZORIRU_SEASON = 18;

    static const PathList PATHS_VUZ;
    static const PathList PATHS_VUVE;
    static const PathList PATHS_HARVALD;
    static const PathList PATHS_ZUDED;
    static const PathList PATHS_VIDOR;
    static const PathList PATHS_VIVERO;
    static const PathList PATHS_ZORIRU;
    static const PathList PATHS_SEASONS;
    static const PathList PATHS_ALL;

    static const MessageList MESSAGES_VUZ;
    static const MessageList MESSAGES_VUVE;
    static const MessageList MESSAGES_HARVALD;
    static const MessageList MESSAGES_ZUDED;
    static const MessageList MESSAGES_VIDOR;

    QuestsCatalogItemValueObject();
    ~QuestsCatalogItemValueObject() override;

    /// The base's keys, then the quest's own; the quest's number is its "Uniqueid".
    void LoadFromObject(const Value& object) override;

    /// The experience paid; a daily quest's grows with the player's level.
    int32_t RewardXP() const;
    /// The parsed condition text, made on first use.
    const Ref<QuestsConditions>& GameActionConditions();
    /// What one counted action adds: the counter of `ProgressType`, or 1 without one.
    int32_t GetProgressFrom(const Value& parameter);

    /// A placeholder for the next daily quest of a path, not yet available.
    static Ref<QuestsCatalogItemValueObject> GetLockedDailyQuestItem(int32_t path);
    /// A placeholder for the end of a path.
    static Ref<QuestsCatalogItemValueObject> GetNoMoreQuestsItem(int32_t path);
    /// The character's path list that holds the path (the list itself); `PATHS_VUZ` for any other path.
    static const PathList& GetPathsFrom(int32_t path);
    static std::string_view GetTitleByPath(int32_t path);
    static std::string_view GetBottomImageByPath(int32_t path);
    static const MessageList& GetMessagesByPath(int32_t path);
    /// A guide's message keys as the texts that the quest popup and the choice overlay take.
    static std::vector<std::string> MessageTexts(const MessageList& keys);

    int32_t Path = 0;
    int32_t PathOrder = 0;
    int32_t Order = 0;
    int32_t ConditionValue = 0;
    int32_t RewardCoins = 0;
    int32_t RewardDiamonds = 0;
    std::optional<std::string> ShortcutParam;
    std::optional<std::string> GameActionId;
    std::optional<std::string> GameActionSecondaryId;
    std::optional<std::string> GameActionParameterConditions;
    int32_t Difficulty = 0;
    bool HasProgress = true;
    std::optional<std::string> ProgressType;
    std::optional<std::string> ShortcutAction;
    int32_t QuestRequired = 0;

private:
    int32_t mRewardXP = 0;
    Ref<QuestsProgress> mProgress;
    Ref<QuestsConditions> mConditions;
};

}  // namespace tl
