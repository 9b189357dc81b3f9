/*
 * Keeps the player's active quests in one list and carries them through counting, reporting,
 * claiming and skipping. Server data enters through LoadFromSfsObject, which merges it into the
 * list; game actions enter through OnAction, which raises progress and sends the new total with
 * UpdateQuest. Claims and skips share sendQuestCommand, and their accepted replies meet in
 * MovePathOn, which turns the record into the path's next quest or a locked placeholder, or takes
 * it off the list. Action handlers are registered from the quests held at that moment, so code
 * that swaps quests unsubscribes first and subscribes again once the list is settled.
 */
#include "client/managers/quest/QuestManager.h"

#include <algorithm>
#include <set>

#include "base/Value.h"
#include "client/managers/quest/QuestsConditions.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

using QuestItem = QuestsCatalogItemValueObject;

constexpr const char* KEY_QUESTS = "que";
constexpr const char* KEY_SKIPPED_TODAY = "qsf";
constexpr const char* KEY_UNIQUE_ID = "uni";
// Read in two messages: in the entries of a loaded quest list, and in the reply to a claim, where
// it may be absent.
constexpr const char* KEY_PROGRESS = "pro";
constexpr const char* KEY_NEW = "new";
constexpr const char* REPLY_ACCEPTED = "res";
constexpr const char* REPLY_NEXT_QUEST = "id";
// AddQuest completes a quest on this action at once when the player is a VIP already.
constexpr std::string_view AUTO_COMPLETED_ACTION = "BUY_VIP";
// The three season keys must keep the spelling of the key table in QuestsConditions.cpp. The same
// condition text is read there to build conditions and here to find the character or world item of
// a season quest.
constexpr std::string_view SEASON_CHARACTER_KEY = "anchor_character";
constexpr std::string_view SEASON_WORLD_ITEM_KEY = "catalog_id";
constexpr std::string_view SEASON_WORLD_ITEM_MARKER_KEY = "dummy_catalog_id";

/// The talk-to quest of each character by behaviour code.
struct CharacterQuest {
    int32_t behaviorCode;
    int32_t uniqueId;
};
// The search stops at the first row of a code, so a code belongs in one row only. Several codes
// may share a quest: 8, 9 and 11 lead to the same one.
constexpr CharacterQuest CHARACTER_QUESTS[] = {
    {0, QuestItem::INTERACT_WITH_VUVE_UNIQUE_ID},    {3, QuestItem::INTERACT_WITH_HARVALD_UNIQUE_ID},
    {5, QuestItem::INTERACT_WITH_ZUDED_UNIQUE_ID},   {8, QuestItem::INTERACT_WITH_VIDOR_UNIQUE_ID},
    {9, QuestItem::INTERACT_WITH_VIDOR_UNIQUE_ID},   {11, QuestItem::INTERACT_WITH_VIDOR_UNIQUE_ID},
    {12, QuestItem::INTERACT_WITH_VIVERO_UNIQUE_ID}, {13, QuestItem::INTERACT_WITH_ZORIRU_UNIQUE_ID},
};

/// The sort key of the active quests; a quest without an item sorts as order 0.
int32_t PathOrderOf(const Ref<UserQuestValueObject>& quest) {
    const Ref<QuestItem>& item = quest->catalogItem();
    return item ? item->PathOrder : 0;
}

// A quest without a catalog item is on no path, so callers need no null test of their own.
bool IsOnPaths(const Ref<QuestItem>& item, const QuestManager::PathList& paths) {
    return item && std::find(paths.begin(), paths.end(), item->Path) != paths.end();
}

// An absent action name matches nothing, not even an empty name.
bool NamesAction(const std::optional<std::string>& actionName, std::string_view name) {
    return actionName && *actionName == name;
}

/// Whether an entry of a condition text has the key and exactly the value.
bool ConditionTextNames(const std::string& text, std::string_view key, std::string_view value) {
    // Walks the entries between semicolons without copying the text. For
    // "scene_id:5;anchor_character:12" with key "anchor_character" and value "12", the first entry
    // ends at 10 and fails, 11 characters are dropped, and the second entry matches.
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        const size_t colon = entry.find(':');
        // An entry without a colon never matches. The split is at the first colon, so a value may
        // itself contain colons.
        if (colon != std::string_view::npos && entry.substr(0, colon) == key && entry.substr(colon + 1) == value) {
            return true;
        }
        // No further semicolon means that this was the last entry; going on would add 1 to npos,
        // wrap to 0 and loop for ever on the same text.
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

const Ref<QuestManager>& QuestManager::GetInstance() {
    static const Ref<QuestManager> instance = New<QuestManager>();
    return instance;
}

QuestManager::QuestManager() = default;

void QuestManager::OnConstructed() {
    ListenToScenes();
}

void QuestManager::ListenToScenes() {
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    // Called again on each load, so the comparison keeps the handler from being added twice to the
    // same scene manager.
    if (mScenes.get() == scenes.get()) {
        return;
    }
    mScenes = scenes;
    scenes->pEnterSceneSignal->add(Bind(this, &QuestManager::OnEnterScene));
}

void QuestManager::Clean() {
    // The handlers come off before the records go, so no action is counted for a disposed quest.
    // The scene listener stays, and with the list empty OnLobbyLoggedIn asks for nothing.
    Unsubscribe();
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        quest->Dispose();
    }
    mQuests.clear();
    mSkippedToday = false;
    mNextDailyReset = -1;
}

void QuestManager::LoadFromSfsObject(const WireObject& reply) {
    ListenToScenes();
    // Unsubscribe clears the flag, so it is remembered here; otherwise a load in the middle of a
    // counting scene would stop the counting.
    const bool subscribed = mSubscribed;
    Unsubscribe();
    // A reply without the list leaves the held quests as they are and can still update the skipped
    // flag. With quests 4 and 7 held and a list of 7 and 9, quest 7 is updated, 9 is added and 4
    // is disposed of and erased.
    if (reply.containsKey(KEY_QUESTS)) {
        RemovePlaceholders();
        std::set<int32_t> listed;
        for (const WireValue& element : reply.getArray(KEY_QUESTS)) {
            const WireObject& entry = element.asObject();
            const int32_t uniqueId = entry.getInt(KEY_UNIQUE_ID);
            listed.insert(uniqueId);
            // A second load brings the quests already held again: they are updated, not doubled.
            if (Ref<UserQuestValueObject> held = GetQuestByUniqueId(uniqueId)) {
                // The fresh data also ends a wait whose reply never came, so the quest can be
                // claimed or skipped again.
                held->pBeingProcessed = false;
                held->pIsNew = entry.getBool(KEY_NEW);
                held->SetProgress(entry.getInt(KEY_PROGRESS));
                continue;
            }
            Ref<UserQuestValueObject> quest = New<UserQuestValueObject>();
            quest->pUniqueId = uniqueId;
            // Progress is set before AddQuest, which tests whether the quest is complete and may
            // report it to the server.
            quest->SetProgress(entry.getInt(KEY_PROGRESS));
            quest->pIsNew = entry.getBool(KEY_NEW);
            AddQuest(quest);
        }
        // Partitioned, not removed: the records that go must still be there to be disposed.
        const auto stale =
            std::stable_partition(mQuests.begin(), mQuests.end(), [&](const Ref<UserQuestValueObject>& quest) {
                return listed.contains(quest->pUniqueId);
            });
        std::for_each(stale, mQuests.end(), [](const Ref<UserQuestValueObject>& quest) { quest->Dispose(); });
        mQuests.erase(stale, mQuests.end());
    }
    if (reply.containsKey(KEY_SKIPPED_TODAY)) {
        mSkippedToday = reply.getBool(KEY_SKIPPED_TODAY);
    }
    // Runs after the stale quests are erased, so that a path whose quest has just gone can get its
    // placeholder.
    AddLockedDailyQuestForPaths(QuestItem::PATHS_ALL, mQuests);
    // Subscribing last lets the handlers cover the quests that this reply brought.
    if (subscribed) {
        Subscribe();
    }
    RecomputeDailyReset();
    dispatchChanged();
}

void QuestManager::GetQuestData() {
    if (const Ref<SFSLobbyConnection> lobby = persistentConnection()) {
        // No callbacks are passed, so nothing in this method handles the answer.
        lobby->SendExchangeNoParams(SFSCommand::GET_QUEST_DATA, nullptr, nullptr);
    }
}

void QuestManager::OnLobbyLoggedIn() {
    if (!mQuests.empty()) {
        GetQuestData();
    }
}

void QuestManager::AddQuest(const Ref<UserQuestValueObject>& quest) {
    // A record already in the list is neither doubled nor sorted again, but it still goes through
    // the VIP check and the change signal below. MovePathOn relies on this when it hands back a
    // record that now holds the next quest.
    if (std::find(mQuests.begin(), mQuests.end(), quest) == mQuests.end()) {
        mQuests.push_back(quest);
        // The sort is stable, so quests of equal path order keep the order in which they were
        // added.
        std::stable_sort(mQuests.begin(), mQuests.end(),
                         [](const Ref<UserQuestValueObject>& a, const Ref<UserQuestValueObject>& b) {
                             return PathOrderOf(a) < PathOrderOf(b);
                         });
    }
    const Ref<QuestItem>& item = quest->catalogItem();
    // A VIP player has no need to buy the status again, so the progress jumps to the full
    // condition value and is reported at once. A quest that is complete already is not reported a
    // second time.
    if (item && !quest->IsComplete() &&
        (NamesAction(item->GameActionId, AUTO_COMPLETED_ACTION) ||
         NamesAction(item->GameActionSecondaryId, AUTO_COMPLETED_ACTION))) {
        const Ref<UserModel>& user = GameModels::pUser;
        if (user && user->Vip->IsVip()) {
            quest->SetProgress(item->ConditionValue);
            UpdateQuest(quest);
        }
    }
    dispatchChanged();
}

void QuestManager::UpdateQuest(const Ref<UserQuestValueObject>& quest) {
    const Ref<QuestItem>& item = quest->catalogItem();
    // Without an item there is no id to report under. Without a connection the progress stays on
    // this side only.
    if (!item) {
        return;
    }
    if (const Ref<SFSLobbyConnection> lobby = persistentConnection()) {
        lobby->SendExchange(SFSCommand::UPDATE_QUEST, Bind(this, &QuestManager::OnUpdateReply), nullptr,
                            Value::MakeList({Value(item->UniqueId), Value(quest->progress())}));
    }
}

void QuestManager::ClaimQuest(const Ref<UserQuestValueObject>& quest) {
    sendQuestCommand(SFSCommand::CLAIM_QUEST, quest, &QuestManager::OnClaimReply);
}

void QuestManager::SkipQuest(const Ref<UserQuestValueObject>& quest) {
    sendQuestCommand(SFSCommand::SKIP_QUEST, quest, &QuestManager::OnSkipReply);
}

void QuestManager::sendQuestCommand(const std::string& command, const Ref<UserQuestValueObject>& quest,
                                    QuestReply onReply) {
    // The flag is the lock against double taps: a second claim or skip of the same quest sends
    // nothing until a reply, a failure or a load clears it.
    if (quest->pBeingProcessed) {
        return;
    }
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // A command sent while the connection is not logged in is dropped unsent: the quest is not marked as waiting for
    // it, so that its claim can be tapped again at once.
    if (!lobby || !lobby->IsLoggedIn()) {
        return;
    }
    // Set before sending because the reply clears it; the other way round, a reply handled inside
    // SendExchange would leave the quest busy.
    quest->pBeingProcessed = true;
    Ref<QuestManager> self(this);
    // The callbacks hold references to the manager and the quest, so both outlive the wait even if
    // a load drops the quest from the list meanwhile.
    lobby->SendExchange(
        command, [self, quest, onReply](const Value& reply) { ((*self).*onReply)(quest, reply); },
        [self, quest](const Ref<ServerError>&) { self->OnRequestFailed(quest); },
        Value::MakeList({Value(quest->pUniqueId)}));
}

bool QuestManager::CanSkipQuest() const {
    // A used skip returns once the reset time is reached, without a message from the server. An
    // unknown reset time is -1, which any non-negative clock has passed, so the skip is then
    // allowed here.
    return !mSkippedToday || SFSConnection::GetLocalUtcTime() >= mNextDailyReset;
}

Ref<UserQuestValueObject> QuestManager::GetQuestByUniqueId(int32_t uniqueId) const {
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        // A record whose item is missing counts as not held, which also means that callers may use
        // the item of the quest returned.
        if (quest->pUniqueId == uniqueId && quest->catalogItem()) {
            return quest;
        }
    }
    return nullptr;
}

Ref<UserQuestValueObject> QuestManager::GetQuestByPath(int32_t path) const {
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        const Ref<QuestItem>& item = quest->catalogItem();
        if (item && item->Path == path) {
            return quest;
        }
    }
    return nullptr;
}

QuestManager::QuestList QuestManager::GetQuestsByPaths(const PathList& paths) const {
    QuestList found;
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        if (IsOnPaths(quest->catalogItem(), paths)) {
            found.push_back(quest);
        }
    }
    return found;
}

bool QuestManager::HasQuestInProgress(int32_t uniqueId) const {
    // Null and complete both give false: a caller cannot tell a quest that is absent from one that
    // is done.
    Ref<UserQuestValueObject> quest = GetQuestByUniqueId(uniqueId);
    return quest && !quest->IsComplete();
}

bool QuestManager::HasNPCQuestInProgress(int32_t behaviorCode) const {
    for (const CharacterQuest& character : CHARACTER_QUESTS) {
        if (character.behaviorCode == behaviorCode) {
            return HasQuestInProgress(character.uniqueId);
        }
    }
    return false;
}

Ref<QuestsCatalogItemValueObject> QuestManager::GetSeasonNPCQuestInProgress(int32_t behaviorCode) const {
    return FindSeasonQuest(SEASON_CHARACTER_KEY, std::to_string(behaviorCode), {});
}

Ref<QuestsCatalogItemValueObject> QuestManager::GetSeasonWorldItemQuestInProgress(std::string_view itemId) const {
    // A world item may be named under either key. The marker key exists for this search: its
    // condition passes whatever the action's parameter is.
    return FindSeasonQuest(SEASON_WORLD_ITEM_KEY, itemId, SEASON_WORLD_ITEM_MARKER_KEY);
}

Ref<QuestsCatalogItemValueObject> QuestManager::FindSeasonQuest(std::string_view key, std::string_view value,
                                                                std::string_view alsoKey) const {
    // Entries are compared whole, so that character 1 does not find the quest of character 12.
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        const Ref<QuestItem>& item = quest->catalogItem();
        // The cheap tests come first and also guard the dereference of the condition text below.
        if (!item || !item->GameActionParameterConditions || quest->IsComplete() ||
            !IsOnPaths(item, QuestItem::PATHS_SEASONS)) {
            continue;
        }
        const std::string& text = *item->GameActionParameterConditions;
        // An empty second key means that there is none, as in the search for characters.
        if (ConditionTextNames(text, key, value) || (!alsoKey.empty() && ConditionTextNames(text, alsoKey, value))) {
            return item;
        }
    }
    return nullptr;
}

bool QuestManager::HasAnyQuestInPaths(const PathList& paths) const {
    return std::any_of(mQuests.begin(), mQuests.end(),
                       [&](const Ref<UserQuestValueObject>& quest) { return IsOnPaths(quest->catalogItem(), paths); });
}

bool QuestManager::HasAnyCompletedQuestInPaths(const PathList& paths) const {
    return std::any_of(mQuests.begin(), mQuests.end(), [&](const Ref<UserQuestValueObject>& quest) {
        return IsOnPaths(quest->catalogItem(), paths) && quest->IsComplete();
    });
}

bool QuestManager::HasAnyCompletedQuest() const {
    return GetCompletedQuests() > 0;
}

bool QuestManager::HasAnyQuestType(int32_t type) const {
    return std::any_of(mQuests.begin(), mQuests.end(), [&](const Ref<UserQuestValueObject>& quest) {
        const Ref<QuestItem>& item = quest->catalogItem();
        return item && item->Type == type;
    });
}

int32_t QuestManager::GetCompletedQuests() const {
    // Counts the whole list, including records that have no catalog item.
    return static_cast<int32_t>(std::count_if(
        mQuests.begin(), mQuests.end(), [](const Ref<UserQuestValueObject>& quest) { return quest->IsComplete(); }));
}

const std::vector<Ref<ConditionBase>>* QuestManager::ConditionsOnAction(const Ref<UserQuestValueObject>& quest,
                                                                        std::string_view actionName) const {
    const Ref<QuestItem>& item = quest->catalogItem();
    // Only the primary action is compared here, while OnAction accepts the secondary one too. Null
    // tells the caller to pass over the quest.
    if (!item || quest->IsComplete() || !NamesAction(item->GameActionId, actionName)) {
        return nullptr;
    }
    // The pointer leads into the item's own conditions, so it is to be used at once and not kept.
    return &item->GameActionConditions()->conditions();
}

void QuestManager::AddLockedDailyQuestForPaths(const PathList& paths, QuestList& list) const {
    if (paths.size() == mQuests.size()) {
        return;
    }
    for (int32_t path : paths) {
        // Paths are checked against the held quests, even when the placeholders go to another
        // list.
        if (GetQuestByPath(path) || !CatalogsModel::pQuestsCatalog->HasAnyDailyQuestForPath(path)) {
            continue;
        }
        Ref<UserQuestValueObject> placeholder = New<UserQuestValueObject>();
        placeholder->setCatalogItem(QuestItem::GetLockedDailyQuestItem(path));
        // Appended directly rather than through AddQuest, so no signal is sent and nothing is
        // sorted; in a load the placeholders therefore follow the real quests.
        list.push_back(placeholder);
    }
}

void QuestManager::OnEnterScene(int32_t /*sceneId*/) {
    // Every scene entry starts from no handlers, so entering one counting scene after another does
    // not stack them, and a scene without quests hears nothing.
    Unsubscribe();
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    if (scene && scene->sceneContext()->IsQuestRelated()) {
        Subscribe();
    }
}

void QuestManager::Subscribe() {
    const GameAction::Observer handler = Bind(this, &QuestManager::OnAction);
    mSubscribed = true;
    for (const Ref<UserQuestValueObject>& quest : mQuests) {
        const Ref<QuestItem>& item = quest->catalogItem();
        // Complete quests are left out, which is why the handlers are rebuilt after progress is
        // stored.
        if (!item || quest->IsComplete()) {
            continue;
        }
        // A quest may be counted by two actions, and either name may be absent.
        for (const std::optional<std::string>& name : {item->GameActionId, item->GameActionSecondaryId}) {
            if (Ref<GameAction> action = name ? GameAction::GetAction(*name) : nullptr) {
                action->Register(handler);
                // Recorded once for each registration, so that Unsubscribe can undo every one of
                // them.
                mHeardActions.push_back(std::move(action));
            }
        }
    }
}

// Takes the handler off the actions that it was put on, not those of the quests held now: a fetch may have
// dropped a quest since.
void QuestManager::Unsubscribe() {
    const GameAction::Observer handler = Bind(this, &QuestManager::OnAction);
    mSubscribed = false;
    for (const Ref<GameAction>& action : mHeardActions) {
        action->Unregister(handler);
    }
    mHeardActions.clear();
}

void QuestManager::OnAction(const Ref<GameAction>& action, const Value& parameter) {
    // Listeners of the completion signal may change the list or let go of the manager, so the loop
    // runs over a copy and holds a reference to itself.
    Ref<QuestManager> self(this);
    const QuestList counted = mQuests;
    for (const Ref<UserQuestValueObject>& quest : counted) {
        const Ref<QuestItem>& item = quest->catalogItem();
        // The action must match either name and the parameter must pass the quest's conditions.
        // One action can advance several quests.
        if (!item || quest->IsComplete() ||
            !(NamesAction(item->GameActionId, action->Value) ||
              NamesAction(item->GameActionSecondaryId, action->Value)) ||
            !item->GameActionConditions()->Validate(&parameter)) {
            continue;
        }
        if (item->HasProgress) {
            // Capped at what is left: with a condition value of 10, progress 8 and an action worth
            // 5, min(5, 2) adds 2 and the quest ends at exactly 10.
            const int32_t amount = std::min(item->GetProgressFrom(parameter), item->ConditionValue - quest->progress());
            quest->AddProgress(amount);
        } else {
            // A quest without stepwise progress is finished by its first matching action.
            quest->SetProgress(item->ConditionValue);
        }
        // Complete quests were passed over above, so this signals the moment of completion only
        // once for the action that caused it.
        if (quest->IsComplete() && !pQuestCompleted->isEmpty()) {
            pQuestCompleted->dispatch(quest);
        }
        UpdateQuest(quest);
    }
}

void QuestManager::OnUpdateReply(const Value& stored) {
    // Without the server's confirmation, handlers and listeners stay as they were.
    if (!stored.asBool()) {
        return;
    }
    // Rebuilding from the current list takes the handler off actions that only completed quests
    // were waiting for.
    Unsubscribe();
    Subscribe();
    dispatchChanged();
}

QuestResult QuestManager::ResultOf(const Ref<UserQuestValueObject>& quest, const Value& reply) {
    QuestResult result;
    result.pQuest = quest;
    if (reply.get(REPLY_ACCEPTED).asBool()) {
        result.pCode = QuestResult::CODE_ACCEPTED;
        // A reply without a next id gives NO_QUEST, which MovePathOn reads as the end of the
        // path's quests for now.
        result.pNextQuestId = reply.get(REPLY_NEXT_QUEST).asInt(UserQuestValueObject::NO_QUEST);
    }
    return result;
}

void QuestManager::OnClaimReply(const Ref<UserQuestValueObject>& quest, const Value& reply) {
    // Applied whether the claim was accepted or not, and before MovePathOn, so that it lands on
    // the quest claimed and not on its successor.
    if (reply.has(KEY_PROGRESS)) {
        quest->SetProgress(reply.get(KEY_PROGRESS).asInt());
    }
    const QuestResult result = ResultOf(quest, reply);
    quest->pBeingProcessed = false;
    if (result.pCode == QuestResult::CODE_ACCEPTED) {
        quest->pClaimed = true;
        MovePathOn(result);
    }
    dispatchChanged();
}

void QuestManager::OnSkipReply(const Ref<UserQuestValueObject>& quest, const Value& reply) {
    const QuestResult result = ResultOf(quest, reply);
    quest->pBeingProcessed = false;
    if (result.pCode != QuestResult::CODE_ACCEPTED) {
        return;
    }
    // Set before MovePathOn, since AddQuest inside it already signals the change and a listener
    // may then ask CanSkipQuest.
    mSkippedToday = true;
    MovePathOn(result);
    if (!pQuestSkipped->isEmpty()) {
        pQuestSkipped->dispatch(quest);
    }
    dispatchChanged();
}

void QuestManager::OnRequestFailed(const Ref<UserQuestValueObject>& quest) {
    // An error return ends the wait, so that the player can try again.
    quest->pBeingProcessed = false;
    dispatchChanged();
}

void QuestManager::MovePathOn(const QuestResult& result) {
    const Ref<UserQuestValueObject>& quest = result.pQuest;
    const Ref<QuestItem> item = quest->catalogItem();
    // The path is read before the record changes, because the branches below replace its item.
    const int32_t path = item ? item->Path : 0;
    Unsubscribe();
    if (result.pNextQuestId != UserQuestValueObject::NO_QUEST) {
        // The same record becomes the next quest, so whoever holds a reference to it sees the new
        // one.
        quest->SetAs(result.pNextQuestId);
        AddQuest(quest);
    } else if (CatalogsModel::pQuestsCatalog->HasAnyDailyQuestForPath(path)) {
        quest->setCatalogItem(QuestItem::GetLockedDailyQuestItem(path));
    } else {
        // The result still holds a reference, so the quest survives its removal from the list and
        // can be given its final item and passed to listeners.
        mQuests.erase(std::remove(mQuests.begin(), mQuests.end(), quest), mQuests.end());
        quest->setCatalogItem(QuestItem::GetNoMoreQuestsItem(path));
        quest->Dispose();
    }
    Subscribe();
    RecomputeDailyReset();
}

void QuestManager::RemovePlaceholders() {
    // Placeholders are told by the negative id of their item. Quests without an item are kept, and
    // the stable partition leaves the sorted order of the rest intact.
    const auto placeholders =
        std::stable_partition(mQuests.begin(), mQuests.end(), [](const Ref<UserQuestValueObject>& quest) {
            const Ref<QuestItem>& item = quest->catalogItem();
            return !item || item->UniqueId >= 0;
        });
    std::for_each(placeholders, mQuests.end(), [](const Ref<UserQuestValueObject>& quest) { quest->Dispose(); });
    mQuests.erase(placeholders, mQuests.end());
}

void QuestManager::RecomputeDailyReset() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // Without a connection there is no server midnight to count to, and -1 marks the time as
    // unknown.
    mNextDailyReset = lobby ? lobby->GetServerLocalNextMidnightTime() : -1;
}

void QuestManager::dispatchChanged() {
    if (!pQuestChangedSignal->isEmpty()) {
        // Keeps the manager alive until the last listener has returned.
        Ref<QuestManager> self(this);
        pQuestChangedSignal->dispatch();
    }
}

}  // namespace tl
