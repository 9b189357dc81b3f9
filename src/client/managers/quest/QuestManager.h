#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"
#include "client/managers/quest/UserQuestValueObject.h"
#include "client/online/catalogs/requirements/ConditionBase.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

class QuestsCatalogItemValueObject;
class SceneManager;
class ServerError;
class Value;
class WireObject;

/// The player's quests: the active ones with their progress, counted from the game actions while the scene counts
/// quests, reported to the server at once, and claimed or skipped into the path's next quest.
class QuestManager final : public virtual Object {
public:
    using QuestList = std::vector<Ref<UserQuestValueObject>>;
    using PathList = std::vector<int32_t>;

    static const Ref<QuestManager>& GetInstance();

    QuestManager();
    void OnConstructed() override;

    /// Drops every active quest, the skipped flag of the daily quest and the next daily reset.
    void Clean();
    /// Takes the quests of "que" ({"uni", "pro", "new"}) and the skipped flag "qsf". A quest already held is
    /// updated, one that the list no longer names goes, and the placeholders are made again.
    void LoadFromSfsObject(const WireObject& reply);
    /// Asks the server for the quests ("gqd"); the reply is loaded.
    void GetQuestData();
    /// The lobby has logged in. A login while a session's quests are held follows a lost connection, which took
    /// with it the answers that it owed: the quests are asked for again, so that a claim or skip that waited then, or
    /// was dropped unsent, waits no longer, and what the server did meanwhile shows.
    void OnLobbyLoggedIn();

    void AddQuest(const Ref<UserQuestValueObject>& quest);
    /// Reports the quest's total progress ("uq").
    void UpdateQuest(const Ref<UserQuestValueObject>& quest);
    /// Claims a quest's reward ("cq"); a quest waiting for a reply is left alone.
    void ClaimQuest(const Ref<UserQuestValueObject>& quest);
    /// Skips a quest ("sq"); callers ask `CanSkipQuest` first.
    void SkipQuest(const Ref<UserQuestValueObject>& quest);

    bool CanSkipQuest() const;
    void ResetDailySkip() { mSkippedToday = false; }
    double GetDailyResetTime() const { return mNextDailyReset; }

    const QuestList& quests() const { return mQuests; }
    Ref<UserQuestValueObject> GetQuestByUniqueId(int32_t uniqueId) const;
    Ref<UserQuestValueObject> GetQuestByPath(int32_t path) const;
    QuestList GetQuestsByPaths(const PathList& paths) const;
    bool HasQuestInProgress(int32_t uniqueId) const;
    /// Whether the character of a behaviour code has its talk-to quest active and unfinished.
    bool HasNPCQuestInProgress(int32_t behaviorCode) const;
    /// The item of the character's unfinished season quest, or null.
    Ref<QuestsCatalogItemValueObject> GetSeasonNPCQuestInProgress(int32_t behaviorCode) const;
    /// The item of the world item's unfinished season quest, or null.
    Ref<QuestsCatalogItemValueObject> GetSeasonWorldItemQuestInProgress(std::string_view itemId) const;
    bool HasAnyQuestInPaths(const PathList& paths) const;
    bool HasAnyCompletedQuestInPaths(const PathList& paths) const;
    bool HasAnyCompletedQuest() const;
    bool HasAnyQuestType(int32_t type) const;
    int32_t GetCompletedQuests() const;
    /// Whether an unfinished quest on the action (its primary one) holds a condition of the kind that passes.
    template <class Condition>
    bool HasAnyQuestActionAndCondition(std::string_view actionName, const Value& parameter) const;
    /// Appends to the list a locked daily placeholder for each path without a quest that has daily quests.
    void AddLockedDailyQuestForPaths(const PathList& paths, QuestList& list) const;

    /// The list or a quest changed.
    const Ref<CustomSignal<>> pQuestChangedSignal = New<CustomSignal<>>();
    /// A counted action completed a quest.
    const Ref<CustomSignal<const Ref<UserQuestValueObject>&>> pQuestCompleted =
        New<CustomSignal<const Ref<UserQuestValueObject>&>>();
    /// A skip was accepted.
    const Ref<CustomSignal<const Ref<UserQuestValueObject>&>> pQuestSkipped =
        New<CustomSignal<const Ref<UserQuestValueObject>&>>();

private:
    /// Listens to the scene entries of the scene manager of the moment (tests make fresh ones).
    void ListenToScenes();
    void OnEnterScene(int32_t sceneId);
    void OnAction(const Ref<GameAction>& action, const Value& parameter);
    void Subscribe();
    void Unsubscribe();
    void OnUpdateReply(const Value& stored);
    using QuestReply = void (QuestManager::*)(const Ref<UserQuestValueObject>&, const Value&);
    /// Sends a command about one quest, once at a time: the quest is busy until the reply or the failure.
    void sendQuestCommand(const std::string& command, const Ref<UserQuestValueObject>& quest, QuestReply onReply);
    void OnClaimReply(const Ref<UserQuestValueObject>& quest, const Value& reply);
    void OnSkipReply(const Ref<UserQuestValueObject>& quest, const Value& reply);
    void OnRequestFailed(const Ref<UserQuestValueObject>& quest);
    static QuestResult ResultOf(const Ref<UserQuestValueObject>& quest, const Value& reply);
    void MovePathOn(const QuestResult& result);
    void RemovePlaceholders();
    void RecomputeDailyReset();
    Ref<QuestsCatalogItemValueObject> FindSeasonQuest(std::string_view key, std::string_view value,
                                                      std::string_view alsoKey) const;
    const std::vector<Ref<ConditionBase>>* ConditionsOnAction(const Ref<UserQuestValueObject>& quest,
                                                              std::string_view actionName) const;
    void dispatchChanged();

    Weak<SceneManager> mScenes;
    QuestList mQuests;
    /// The actions that `OnAction` is on while the scene counts quests.
    std::vector<Ref<GameAction>> mHeardActions;
    bool mSubscribed = false;
    bool mSkippedToday = false;
    double mNextDailyReset = -1;
};

template <class Condition>
bool QuestManager::HasAnyQuestActionAndCondition(std::string_view actionName, const Value& parameter) const {
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        const std::vector<Ref<ConditionBase>>* conditions = ConditionsOnAction(quest, actionName);
        if (!conditions) {
            continue;
        }
        for (const Ref<ConditionBase>& condition : *conditions) {
            if (As<Condition>(condition) && condition->Validate(&parameter)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace tl
