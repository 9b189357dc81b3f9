/*
 * Turns the condition text of a quest into condition objects and tests the parameter of a game
 * action against them. CreateFromObject hands the text to the factory, whose GetConditionInstance
 * finds a key in one table and calls the maker stored there. Each condition's Validate then reads
 * the parameter through the shared helpers as a number, a catalog item, a round's result or
 * another object, and some ask the running scene instead. Whatever cannot be read becomes NaN or
 * null, and the tests are built on how these compare.
 */
#include "client/managers/quest/QuestsConditions.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

namespace {

// NaN equals nothing, itself included, and is neither above nor below any number. An unreadable
// parameter or condition number therefore fails every ==, >= and <= test without a special case.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
/// The behaviour codes of the character Vidor.
constexpr int32_t VIDOR_CODES[] = {8, 9, 11};

/// The action's parameter as a number: a number as it is, a text read as one, anything else NaN.
double ParameterNumber(const Value* params) {
    if (!params) {
        return NOT_A_NUMBER;
    }
    if (params->isNumber()) {
        return params->asNumber();
    }
    // Texts go through the same parser as the number of the condition, so both sides are read
    // alike.
    if (params->isText()) {
        return catalog::ParseNumberText(params->asText());
    }
    return NOT_A_NUMBER;
}

template <class T>
Ref<T> ParameterObject(const Value* params) {
    // Callers test for null and treat it as a parameter that does not fit, so a condition may be
    // asked about any action.
    return params ? params->asObjectOf<T>() : nullptr;
}

/// The game mode that the parameter names: a game mode item's unique id, a number, or else the running scene's.
int32_t GameModeOf(const Value* params) {
    // The order matters: an item names its mode by id, then a number or numeric text counts as the
    // mode itself, and only a parameter that is neither falls back to the scene. A round's result,
    // for example, is judged by the mode being played.
    if (Ref<BaseCatalogItemValueObject> item = ParameterObject<BaseCatalogItemValueObject>(params)) {
        return item->UniqueId;
    }
    const double number = ParameterNumber(params);
    if (!std::isnan(number)) {
        return ToInt32(number);
    }
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    // Without a running scene the mode is -1.
    return scene ? scene->gameMode() : -1;
}

bool HasRoundFlag(const Value* params, int32_t flag) {
    // The three record conditions share this test and differ only in the flag they pass. A
    // parameter that is not a round fails.
    Ref<GameModeUserData> round = ParameterObject<GameModeUserData>(params);
    return round && round->HasActorFlag(flag);
}

/// A round's result field against the parameter, with the comparison of the condition.
template <class Compare>
bool RoundField(const Value* params, double wanted, int32_t GameModeUserData::*field, Compare compare) {
    Ref<GameModeUserData> round = ParameterObject<GameModeUserData>(params);
    // The field is chosen by a member pointer, so one function serves score, deaths, kills,
    // revenges and coins.
    return round && !std::isnan(wanted) && compare((*round).*field, wanted);
}

// Both comparisons include the limit itself: a wanted 5 accepts 5 either way.
const auto AT_LEAST = [](int32_t value, double wanted) {
    return value >= wanted;
};
const auto AT_MOST = [](int32_t value, double wanted) {
    return value <= wanted;
};

using QuestConditionMaker = Ref<ConditionBase> (*)(std::optional<std::string_view> params);

// Gives every condition class a maker of the same signature, so that their addresses fit in one
// table.
template <class Condition>
Ref<ConditionBase> MakeWithParameter(std::optional<std::string_view> params) {
    return New<Condition>(params);
}

// For conditions that need no value: a value written after the key is ignored.
template <class Condition>
Ref<ConditionBase> MakeFlag(std::optional<std::string_view> /*params*/) {
    return New<Condition>();
}

// A new condition needs its class and one row here. The table is built on the first call, so it
// does not depend on the order in which static objects of other files are set up. Its keys are
// views of string literals, which live as long as the program. QuestManager.cpp also searches the
// raw text for "anchor_character", "catalog_id" and "dummy_catalog_id", so those names cannot
// change here alone.
const std::unordered_map<std::string_view, QuestConditionMaker>& QUEST_CONDITION_KEYS() {
    static const std::unordered_map<std::string_view, QuestConditionMaker> keys = {
        {"equals", &MakeWithParameter<QuestsConditionEqualTo>},
        {"biggerEquals", &MakeWithParameter<QuestsConditionMoreEqualThan>},
        {"crystal_base", &MakeWithParameter<QuestsConditionCrystalBase>},
        {"crystal_type", &MakeWithParameter<QuestsConditionCrystalType>},
        {"game_mode", &MakeWithParameter<QuestsConditionGameMode>},
        {"not_game_mode", &MakeWithParameter<QuestsConditionNotGameMode>},
        {"content_group", &MakeWithParameter<QuestsConditionContentGroup>},
        {"collect_type", &MakeWithParameter<QuestsConditionCollectType>},
        {"battle_score", &MakeWithParameter<QuestsConditionBattleScore>},
        {"battle_min_position", &MakeWithParameter<QuestsConditionBattlePosition>},
        {"battle_deaths_count", &MakeWithParameter<QuestsConditionBattleDeathsCount>},
        {"battle_kills_count", &MakeWithParameter<QuestsConditionBattleKillsCount>},
        {"battle_revenge_count", &MakeWithParameter<QuestsConditionBattleRevengeCount>},
        {"battle_coins_count", &MakeWithParameter<QuestsConditionBattleCoinsCount>},
        {"battle_kills_map", &MakeWithParameter<QuestsConditionBattleKillsMap>},
        {"powerup_type", &MakeWithParameter<QuestsConditionPowerUpType>},
        {"friend_vip", &MakeWithParameter<QuestsConditionFriendVip>},
        {"anchor_character", &MakeWithParameter<QuestsConditionAnchorCharacter>},
        {"anchor_character_vidor", &MakeFlag<QuestsConditionAnchorCharacterVidor>},
        {"parkour_difficulty", &MakeWithParameter<QuestsConditionParkourDifficulty>},
        {"parkour_all_time_record", &MakeFlag<QuestsConditionParkourBreakAllTimeRecord>},
        {"parkour_daily_record", &MakeFlag<QuestsConditionParkourBreakDailyRecord>},
        {"parkour_own_record", &MakeFlag<QuestsConditionParkourBreakOwnRecord>},
        {"editor_advance_mode", &MakeFlag<QuestsConditionEditorAdvanceMode>},
        {"scene_id", &MakeWithParameter<QuestsConditionScene>},
        {"catalog_id", &MakeWithParameter<QuestsConditionCatalogId>},
        {"dummy_catalog_id", &MakeWithParameter<QuestsConditionDummyCatalogId>},
        {"own_content", &MakeFlag<QuestsConditionOwnContent>},
        {"seconds", &MakeWithParameter<QuestsConditionSeconds>},
    };
    return keys;
}

}  // namespace

Ref<QuestsConditions> QuestsConditions::CreateFromObject(const std::optional<std::string>& text) {
    Ref<QuestsConditions> conditions = New<QuestsConditions>();
    // An absent text gives an object with an empty list, not null.
    if (text) {
        QuestsConditionFactory::GetInstance()->GetConditions(*text, conditions->mConditions);
    }
    return conditions;
}

const Ref<QuestsConditionFactory>& QuestsConditionFactory::GetInstance() {
    static const Ref<QuestsConditionFactory> instance = New<QuestsConditionFactory>();
    return instance;
}

Ref<ConditionBase> QuestsConditionFactory::GetConditionInstance(std::string_view key,
                                                                std::optional<std::string_view> params) {
    const auto& keys = QUEST_CONDITION_KEYS();
    const auto found = keys.find(key);
    // An unknown key gives null instead of an error.
    return found == keys.end() ? nullptr : found->second(params);
}

QuestsConditionWithParameter::QuestsConditionWithParameter(std::optional<std::string_view> parameter)
    : mParameter(parameter.value_or(std::string_view())),
      mNumber(parameter ? catalog::ParseNumberText(*parameter) : NOT_A_NUMBER) {
    // An empty text is set to NaN whatever the parser makes of it, so "equals" without a value
    // cannot match a parameter of 0.
    if (mParameter.empty()) {
        mNumber = NOT_A_NUMBER;
    }
}

bool QuestsConditionEqualTo::Validate(const Value* params) {
    // Two unreadable sides do not match each other either, since NaN differs from NaN.
    return ParameterNumber(params) == mNumber;
}

bool QuestsConditionMoreEqualThan::Validate(const Value* params) {
    return ParameterNumber(params) >= mNumber;
}

bool QuestsConditionSeconds::Validate(const Value* params) {
    // The same comparison as for "biggerEquals", but in a class of its own, so that
    // HasAnyQuestActionAndCondition can look for this kind alone.
    return ParameterNumber(params) >= mNumber;
}

bool QuestsConditionCrystalBase::Validate(const Value* params) {
    Ref<BaseCatalogItemValueObject> item = ParameterObject<BaseCatalogItemValueObject>(params);
    // A prefix test: "red" accepts the ids "red" and "red_big". The empty parameter is refused
    // first, because every id starts with an empty text.
    return item && !mParameter.empty() && item->Id.starts_with(mParameter);
}

bool QuestsConditionCrystalType::Validate(const Value* params) {
    Ref<BaseCatalogItemValueObject> item = ParameterObject<BaseCatalogItemValueObject>(params);
    // The item's type is compared with a number; a condition without one never passes.
    return item && item->Type == mNumber;
}

bool QuestsConditionCollectType::Validate(const Value* params) {
    Ref<CollectValueObject> collect = ParameterObject<CollectValueObject>(params);
    return collect && collect->CollectType == mNumber;
}

bool QuestsConditionGameMode::Validate(const Value* params) {
    return GameModeOf(params) == mNumber;
}

bool QuestsConditionNotGameMode::Validate(const Value* params) {
    // The opposite of the test above. With no scene running and no mode in the parameter the mode
    // is -1, which differs from a wanted 4, so the condition passes.
    return GameModeOf(params) != mNumber;
}

bool QuestsConditionContentGroup::Validate(const Value* params) {
    Ref<ContentGroup> group = ParameterObject<ContentGroup>(params);
    if (!group) {
        // An action may carry the group itself or a piece of content; for content the group is
        // looked up.
        group = ContentGroup::GetByContent(ParameterObject<UserContentValueObject>(params));
    }
    return group && group->value == mNumber;
}

bool QuestsConditionPowerUpType::Validate(const Value* params) {
    Ref<BaseCatalogItemValueObject> item = ParameterObject<BaseCatalogItemValueObject>(params);
    // Compares the whole id as text, unlike the prefix test of the crystal base.
    return item && item->Id == mParameter;
}

bool QuestsConditionFriendVip::Validate(const Value* params) {
    Ref<IFriend> other = ParameterObject<IFriend>(params);
    // Only the exact texts "false" and "0" ask for a friend without VIP. Any other text, and a
    // missing one, asks for a friend with it.
    const bool wantsVip = mParameter != "false" && mParameter != "0";
    return other && other->membership().isVip() == wantsVip;
}

bool QuestsConditionCatalogId::Validate(const Value* params) {
    Ref<BaseCatalogItemValueObject> item = ParameterObject<BaseCatalogItemValueObject>(params);
    return item && item->Id == mParameter;
}

bool QuestsConditionDummyCatalogId::Validate(const Value* /*params*/) {
    // It only names the world item of a season quest; the action's parameter is not tested.
    return true;
}

bool QuestsConditionOwnContent::Validate(const Value* params) {
    Ref<UserContentValueObject> content = ParameterObject<UserContentValueObject>(params);
    const Ref<UserModel>& user = GameModels::pUser;
    // Before a user is loaded nothing counts as the player's own content.
    return content && user && content->OwnerId == user->ActorId;
}

bool QuestsConditionAnchorCharacter::Validate(const Value* params) {
    return ParameterNumber(params) == mNumber;
}

bool QuestsConditionAnchorCharacterVidor::Validate(const Value* params) {
    const double code = ParameterNumber(params);
    // This character goes by three codes, while "anchor_character" accepts a single one. The codes
    // must agree with the rows of CHARACTER_QUESTS in QuestManager.cpp. NaN equals none of them.
    for (int32_t vidor : VIDOR_CODES) {
        if (code == vidor) {
            return true;
        }
    }
    return false;
}

bool QuestsConditionBattleScore::Validate(const Value* params) {
    // The parameter must be a round's result; any other object or a plain number fails.
    return RoundField(params, mNumber, &GameModeUserData::Score, AT_LEAST);
}

bool QuestsConditionBattlePosition::Validate(const Value* params) {
    // Placements count from 1; 0 is a round without a placement.
    Ref<GameModeUserData> round = ParameterObject<GameModeUserData>(params);
    // A limit of 3 accepts placements 1, 2 and 3. The lower bound is needed because 0 would
    // otherwise pass as better than first.
    return round && round->Placement >= 1 && round->Placement <= mNumber;
}

bool QuestsConditionBattleDeathsCount::Validate(const Value* params) {
    // Here the number is an upper limit, unlike in the other counts: 2 accepts rounds with 0, 1 or
    // 2 deaths.
    return RoundField(params, mNumber, &GameModeUserData::Deaths, AT_MOST);
}

bool QuestsConditionBattleKillsCount::Validate(const Value* params) {
    return RoundField(params, mNumber, &GameModeUserData::Kills, AT_LEAST);
}

bool QuestsConditionBattleRevengeCount::Validate(const Value* params) {
    return RoundField(params, mNumber, &GameModeUserData::Revenges, AT_LEAST);
}

bool QuestsConditionBattleCoinsCount::Validate(const Value* params) {
    return RoundField(params, mNumber, &GameModeUserData::CoinsEarned, AT_LEAST);
}

bool QuestsConditionBattleKillsMap::Validate(const Value* params) {
    Ref<GameModeUserData> round = ParameterObject<GameModeUserData>(params);
    // Tests how many entries the map has, not what they hold. A round may have no map, which fails
    // even a wanted 0.
    return round && round->KillsMap && static_cast<double>(round->KillsMap->size()) >= mNumber;
}

bool QuestsConditionParkourDifficulty::Validate(const Value* params) {
    Ref<BaseCatalogItemValueObject> item = ParameterObject<BaseCatalogItemValueObject>(params);
    // The difficulty is a tag on the catalog item, so it is compared as text and not as a number.
    return item && item->HasTag(mParameter);
}

bool QuestsConditionParkourBreakAllTimeRecord::Validate(const Value* params) {
    return HasRoundFlag(params, GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST);
}

bool QuestsConditionParkourBreakDailyRecord::Validate(const Value* params) {
    return HasRoundFlag(params, GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST);
}

bool QuestsConditionParkourBreakOwnRecord::Validate(const Value* params) {
    return HasRoundFlag(params, GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST);
}

bool QuestsConditionEditorAdvanceMode::Validate(const Value* /*params*/) {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    // Asks the state of the player in the running scene at the moment of the action; the parameter
    // plays no part, and without a scene the test fails.
    return scene && scene->sceneContext()->GetPlayerState() == BaseSceneContext::PLAYER_STATE_ADVANCED_EDITOR;
}

bool QuestsConditionScene::Validate(const Value* params) {
    // "SCENE_ENTERED" carries the scene just entered, which is the current one.
    if (ParameterObject<BaseScene>(params)) {
        // The scene object only shows that the parameter is a scene; the id compared is taken from
        // the scene manager.
        return SceneManager::GetInstance()->currentScene() == mNumber;
    }
    // Other actions may give the scene id directly as a number or a numeric text.
    return ParameterNumber(params) == mNumber;
}

}  // namespace tl
