/*
 * Loads quests, computes their experience reward and progress, and makes the placeholder entries
 * for paths that have no quest to offer. Conditions and progress counter are built from their
 * texts on first use and dropped at each load. What the popup shows for a path comes from a table
 * with one row per character. The path, title, image and message getters all go through
 * GroupOfPath, so they agree on the character.
 */
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/managers/quest/QuestsConditions.h"
#include "client/managers/quest/QuestsProgress.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"

namespace tl {

namespace {

// Ids of entries that exist only in the client; the placeholder makers below set them.
constexpr std::string_view LOCKED_DAILY_ID = "--client_only_waiting_for_next_daily--";
constexpr std::string_view NO_MORE_QUESTS_ID = "--client_only_no_more_quests--";
// Paths run from 0 to 18. A new path needs a higher count here and a place in one of the character
// lists, else GroupOfPath answers the first row for it.
constexpr int32_t PATH_COUNT = 19;

/// What the quests popup shows for the paths of one character.
struct QuestPathGroup {
    const QuestsCatalogItemValueObject::PathList* paths;
    std::string_view title;
    std::string_view bottomImage;
    // The rows hold addresses, not copies, so the table can stand before the lists are defined and
    // rows can share one: VIVERO and ZORIRU use the messages of VUZ.
    const QuestsCatalogItemValueObject::MessageList* messages;
};

using Quest = QuestsCatalogItemValueObject;

// In the order in which a path is looked up: the first group that holds it wins.
const QuestPathGroup QUEST_PATH_GROUPS[] = {
    {&Quest::PATHS_VUZ, "KT_QUESTS", "big_asset.tutorial_thumb_vuz", &Quest::MESSAGES_VUZ},
    {&Quest::PATHS_VUVE, "KT_QUESTS_VUVE", "big_asset.tutorial_thumb_vuve", &Quest::MESSAGES_VUVE},
    {&Quest::PATHS_HARVALD, "KT_QUESTS_HARVALD", "big_asset.tutorial_thumb_vald", &Quest::MESSAGES_HARVALD},
    {&Quest::PATHS_ZUDED, "KT_QUESTS_ZUDED", "big_asset.tutorial_thumb_zuded", &Quest::MESSAGES_ZUDED},
    {&Quest::PATHS_VIDOR, "KT_QUESTS_VIDOR", "big_asset.tutorial_thumb_vidor", &Quest::MESSAGES_VIDOR},
    {&Quest::PATHS_VIVERO, "KT_QUESTS_VIVERO", "big_asset.tutorial_thumb_vivero", &Quest::MESSAGES_VUZ},
    {&Quest::PATHS_ZORIRU, "KT_QUESTS_ZORIRU", "big_asset.tutorial_thumb_zoriru", &Quest::MESSAGES_VUZ},
};

/// The icon of the locked daily placeholder of a path; empty for the paths without one.
std::string_view LockedDailyIcon(int32_t path) {
    static constexpr std::pair<int32_t, std::string_view> ICONS[] = {
        {1, "icon_quest_friends"}, {3, "icon_quest_battle"},   {4, "icon_quest_parkour"},
        {5, "icon_quest_world"},   {6, "icon_quest_kestrimo"}, {7, "icon_quest_gadget"},
    };
    for (const auto& [iconPath, icon] : ICONS) {
        if (iconPath == path) {
            return icon;
        }
    }
    return {};
}

// Path 14 is found in PATHS_HARVALD and gives the third row. The character lists do not overlap at
// present, so the row order matters only for a path put into two of them.
const QuestPathGroup& GroupOfPath(int32_t path) {
    for (const QuestPathGroup& group : QUEST_PATH_GROUPS) {
        if (std::find(group.paths->begin(), group.paths->end(), path) != group.paths->end()) {
            return group;
        }
    }
    // An unknown path, such as -1 or 19, gets the row of VUZ, so callers always have a valid row.
    return QUEST_PATH_GROUPS[0];
}

// Makes a new entry on each call, so a caller may change it without touching another placeholder.
// Name and description are localisation keys, not shown text.
Ref<Quest> MakePlaceholder(int32_t path, int32_t uniqueId, std::string_view id, std::string_view name,
                           std::string_view description) {
    Ref<Quest> item = New<Quest>();
    item->Name = std::string(name);
    item->Description = std::string(description);
    item->Id = std::string(id);
    item->Path = path;
    item->UniqueId = uniqueId;
    item->ConditionValue = 1;
    item->HasProgress = false;
    return item;
}

// Neighbouring string literals join, so NAME must be a literal: "VUZ" gives
// "KT_QUESTS_VUZ_CLAIM_01". The list holds 3 starter, 6 daily, 3 claim and 3 no-quests keys, in
// that order; code that picks by position depends on it.
#define TL_QUEST_MESSAGES(NAME)                                                                                        \
    {                                                                                                                  \
        "KT_QUESTS_" NAME "_STARTER_00", "KT_QUESTS_" NAME "_STARTER_01", "KT_QUESTS_" NAME "_STARTER_02",             \
            "KT_QUESTS_" NAME "_DAILY_01", "KT_QUESTS_" NAME "_DAILY_02", "KT_QUESTS_" NAME "_DAILY_03",               \
            "KT_QUESTS_" NAME "_DAILY_04", "KT_QUESTS_" NAME "_DAILY_05", "KT_QUESTS_" NAME "_DAILY_06",               \
            "KT_QUESTS_" NAME "_CLAIM_01", "KT_QUESTS_" NAME "_CLAIM_02", "KT_QUESTS_" NAME "_CLAIM_03",               \
            "KT_QUESTS_" NAME "_NO_QUESTS_01", "KT_QUESTS_" NAME "_NO_QUESTS_02", "KT_QUESTS_" NAME "_NO_QUESTS_03"    \
    }

}  // namespace

// Each path from 0 to 18 stands in exactly one of the seven character lists.
const Quest::PathList Quest::PATHS_VUZ = {0, 1, 2, 8, 10, 11, 12};
const Quest::PathList Quest::PATHS_VUVE = {3, 4, 13};
const Quest::PathList Quest::PATHS_HARVALD = {5, 6, 14};
const Quest::PathList Quest::PATHS_ZUDED = {7, 15};
const Quest::PathList Quest::PATHS_VIDOR = {9, 16};
const Quest::PathList Quest::PATHS_VIVERO = {17};
const Quest::PathList Quest::PATHS_ZORIRU = {18};
// Cuts across the character lists, with one path from each: 12 belongs to VUZ, 13 to VUVE, and so
// on to 18 for ZORIRU. It is not in the lookup table.
const Quest::PathList Quest::PATHS_SEASONS = {12, 13, 14, 15, 16, 17, 18};
// Filled by counting, so it follows PATH_COUNT without a second list to maintain.
const Quest::PathList Quest::PATHS_ALL = [] {
    PathList paths;
    for (int32_t path = 0; path < PATH_COUNT; ++path) {
        paths.push_back(path);
    }
    return paths;
}();

const Quest::MessageList Quest::MESSAGES_VUZ = TL_QUEST_MESSAGES("VUZ");
const Quest::MessageList Quest::MESSAGES_VUVE = TL_QUEST_MESSAGES("VUVE");
const Quest::MessageList Quest::MESSAGES_HARVALD = TL_QUEST_MESSAGES("HARVALD");
const Quest::MessageList Quest::MESSAGES_ZUDED = TL_QUEST_MESSAGES("ZUDED");
const Quest::MessageList Quest::MESSAGES_VIDOR = TL_QUEST_MESSAGES("VIDOR");

#undef TL_QUEST_MESSAGES

// Defaulted here, where QuestsConditions and QuestsProgress are complete types, as destroying the
// references to them can need.
QuestsCatalogItemValueObject::QuestsCatalogItemValueObject() = default;
QuestsCatalogItemValueObject::~QuestsCatalogItemValueObject() = default;

void QuestsCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    // Read after the base load, so this value replaces whatever that load put in UniqueId. Note
    // the key's small "id".
    UniqueId = ReadInt(object, "Uniqueid");
    Path = ReadInt(object, "Path");
    PathOrder = ReadInt(object, "PathOrder");
    Order = ReadInt(object, "Order");
    ConditionValue = ReadInt(object, "ConditionValue");
    mRewardXP = ReadInt(object, "RewardXP");
    RewardCoins = ReadInt(object, "RewardCoins");
    RewardDiamonds = ReadInt(object, "RewardDiamonds");
    ShortcutParam = ReadText(object, "ShortcutParam");
    GameActionId = ReadText(object, "GameAction");
    GameActionSecondaryId = ReadText(object, "GameActionSecondary");
    GameActionParameterConditions = ReadText(object, "GameActionParameterConditions");
    Difficulty = ReadInt(object, "Difficulty");
    // A quest that does not give the key counts as having progress; the placeholders set false.
    HasProgress = ReadBool(object, "HasProgress", true);
    ProgressType = ReadText(object, "ProgressType");
    ShortcutAction = ReadText(object, "ShortcutAction");
    QuestRequired = ReadInt(object, "QuestRequired");
    // A reload in place may bring another condition text or counter: both are made again on their next use.
    mConditions = nullptr;
    mProgress = nullptr;
}

// Only daily quests scale with the player; other types give the catalogue's number. The level is
// read on each call, so a daily reward changes when the player's level does. Without a user the
// level counts as 0, and so does the reward.
int32_t QuestsCatalogItemValueObject::RewardXP() const {
    if (Type != TYPE_DAILY_QUEST) {
        return mRewardXP;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const double level = user ? user->Progression->Level : 0;
    const double factor = CatalogsModel::pGameParameters->pQuestRewardMultiplier;
    // A base reward of 50 at level 10 with a multiplier of 0.5 gives 50 * (10 * 0.5) = 250.
    return ToInt32(mRewardXP * (level * factor));
}

const Ref<QuestsConditions>& QuestsCatalogItemValueObject::GameActionConditions() {
    if (!mConditions) {
        mConditions = QuestsConditions::CreateFromObject(GameActionParameterConditions);
    }
    return mConditions;
}

// Without a progress type each call is worth one step, whatever the parameter holds. Otherwise the
// counter for the type decides; it is made once and used again until the next load.
int32_t QuestsCatalogItemValueObject::GetProgressFrom(const Value& parameter) {
    if (!ProgressType || ProgressType->empty()) {
        return 1;
    }
    if (!mProgress) {
        mProgress = New<QuestsProgress>(*ProgressType);
    }
    return mProgress->GetProgressFrom(parameter);
}

Ref<QuestsCatalogItemValueObject> QuestsCatalogItemValueObject::GetLockedDailyQuestItem(int32_t path) {
    Ref<Quest> item = MakePlaceholder(path, LOCKED_DAILY_UNIQUE_ID, LOCKED_DAILY_ID, "KT_QUEST_LOCKED_TITLE",
                                      "KT_QUEST_LOCKED_DESCRIPTION");
    // A path without an icon of its own, such as 0 or 2, gets an empty view id.
    item->setViewId(std::string(LockedDailyIcon(path)));
    return item;
}

// Unlike the locked daily entry, this one gets no view id, for any path.
Ref<QuestsCatalogItemValueObject> QuestsCatalogItemValueObject::GetNoMoreQuestsItem(int32_t path) {
    return MakePlaceholder(path, NO_MORE_QUESTS_UNIQUE_ID, NO_MORE_QUESTS_ID, "KT_QUEST_COMING_SOON_TITLE",
                           "KT_QUEST_COMING_SOON_DESCRIPTION");
}

// Answers all paths of the character that owns the given one: 4 gives 3, 4 and 13. The list is
// shared, not copied.
const Quest::PathList& QuestsCatalogItemValueObject::GetPathsFrom(int32_t path) {
    return *GroupOfPath(path).paths;
}

std::string_view QuestsCatalogItemValueObject::GetTitleByPath(int32_t path) {
    return GroupOfPath(path).title;
}

std::string_view QuestsCatalogItemValueObject::GetBottomImageByPath(int32_t path) {
    return GroupOfPath(path).bottomImage;
}

const Quest::MessageList& QuestsCatalogItemValueObject::GetMessagesByPath(int32_t path) {
    return *GroupOfPath(path).messages;
}

// Copies the keys as they are, without localising them; the caller still has to do that.
std::vector<std::string> QuestsCatalogItemValueObject::MessageTexts(const MessageList& keys) {
    return std::vector<std::string>(keys.begin(), keys.end());
}

}  // namespace tl
