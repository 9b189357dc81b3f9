// The quest catalogue, its path tables and the condition language of its quests.
#include <gtest/gtest.h>

#include "base/Value.h"
#include "client/managers/quest/QuestsConditions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"

namespace tl::test {
namespace {

using Quest = QuestsCatalogItemValueObject;

// Loads a quest through the same LoadFromObject that reads catalogue rows. Keys left out keep
// their defaults, so a test names only what it is about.
Ref<Quest> QuestOf(std::initializer_list<std::pair<std::string, Value>> keys) {
    Ref<Quest> quest = New<Quest>();
    quest->LoadFromObject(Value::MakeMap(keys));
    return quest;
}

// Only the id is set, which is all the catalog_id conditions below are tested on.
Ref<BaseCatalogItemValueObject> ItemWithId(const std::string& id) {
    Ref<BaseCatalogItemValueObject> item = New<BaseCatalogItemValueObject>();
    item->Id = id;
    return item;
}

TEST(QuestCatalogueTest, AQuestReadsItsNumberFromUniqueidAndCountsEveryActionByDefault) {
    // The two keys differ only in the case of one letter. "UniqueId" alone leaves the quest at
    // number 0, and with both present 7 from "Uniqueid" wins over 5.
    const Ref<Quest> onlyBase = QuestOf({{"UniqueId", 5}});
    EXPECT_EQ(onlyBase->UniqueId, 0) << "without \"Uniqueid\" the quest is number 0";
    EXPECT_TRUE(onlyBase->HasProgress);
    // An empty parameter still counts as one step of progress, so a quest without conditions
    // advances with each action.
    EXPECT_EQ(onlyBase->GetProgressFrom(Value()), 1);

    const Ref<Quest> quest = QuestOf({{"UniqueId", 5}, {"Uniqueid", 7}, {"HasProgress", false}, {"Path", 3}});
    EXPECT_EQ(quest->UniqueId, 7);
    EXPECT_FALSE(quest->HasProgress);
    EXPECT_EQ(quest->Path, 3);
}

TEST(QuestCatalogueTest, TheCatalogueKeepsQuestsByNumberAndByPath) {
    CatalogsModel::pQuestsCatalog->MarkToRefresh();
    // The rows are keyed by text, but the lookups go by number and by path. Path 4 holds one plain
    // and one daily quest, path 5 only a plain one.
    CatalogsModel::pQuestsCatalog->LoadFromObject(
        Value::MakeMap({{"a", Value::MakeMap({{"Uniqueid", 10}, {"Path", 4}})},
                        {"b", Value::MakeMap({{"Uniqueid", 11}, {"Path", 4}, {"Type", Quest::TYPE_DAILY_QUEST}})},
                        {"c", Value::MakeMap({{"Uniqueid", 12}, {"Path", 5}})}}),
        std::nullopt);
    const Ref<QuestsCatalogItemCollection>& catalog = CatalogsModel::pQuestsCatalog;
    ASSERT_TRUE(catalog->GetValueObject(11));
    EXPECT_EQ(catalog->QuestsOfPath(4).size(), 2u);
    EXPECT_TRUE(catalog->HasAnyDailyQuestForPath(4));
    EXPECT_FALSE(catalog->HasAnyDailyQuestForPath(5)) << "only quests of type 0 there";
    EXPECT_FALSE(catalog->HasAnyDailyQuestForPath(6)) << "no quests there";
    // An unknown number gives an empty reference, so callers have to check the result.
    EXPECT_FALSE(catalog->GetValueObject(99));
}

TEST(QuestCatalogueTest, PathsBelongToTheirCharacters) {
    // Compares addresses, so the function must return the shared list by reference; an equal copy
    // would fail.
    EXPECT_EQ(&Quest::GetPathsFrom(12), &Quest::PATHS_VUZ) << "the very list, compared by identity";
    EXPECT_EQ(&Quest::GetPathsFrom(14), &Quest::PATHS_HARVALD);
    // Title and messages come from separate choices: path 17 has a title of its own but uses the
    // messages of Vuz. Path 25 shows the fallback for a path without a character, the general
    // title and the Vuz picture.
    EXPECT_EQ(Quest::GetTitleByPath(17), "KT_QUESTS_VIVERO");
    EXPECT_EQ(&Quest::GetMessagesByPath(17), &Quest::MESSAGES_VUZ);
    EXPECT_EQ(&Quest::GetMessagesByPath(9), &Quest::MESSAGES_VIDOR);
    EXPECT_EQ(Quest::GetTitleByPath(25), "KT_QUESTS");
    EXPECT_EQ(Quest::GetBottomImageByPath(25), "big_asset.tutorial_thumb_vuz");
    // The list's order matters, so both ends are pinned: the starter messages come first and the
    // ones for no quests last.
    EXPECT_EQ(Quest::MESSAGES_VUVE.front(), "KT_QUESTS_VUVE_STARTER_00");
    EXPECT_EQ(Quest::MESSAGES_VUVE.back(), "KT_QUESTS_VUVE_NO_QUESTS_03");
    EXPECT_EQ(Quest::PATHS_ALL.size(), 19u);

    // The placeholders have negative numbers, -1 for a locked daily quest and -2 for no more
    // quests, which sets them apart from the catalogue's quests. Path 3 has a picture for the
    // locked one, path 9 an empty id.
    const Ref<Quest> locked = Quest::GetLockedDailyQuestItem(3);
    EXPECT_EQ(locked->UniqueId, -1);
    EXPECT_EQ(locked->ViewId(), "icon_quest_battle");
    EXPECT_EQ(Quest::GetLockedDailyQuestItem(9)->ViewId(), "");
    EXPECT_EQ(Quest::GetNoMoreQuestsItem(3)->UniqueId, -2);
}

TEST(QuestCatalogueTest, ADailyQuestsExperienceGrowsWithTheLevel) {
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->Progression->Level = 3;
    // The multiplier belongs to the shared game parameters, so it is saved here and put back at
    // the end for the tests that follow.
    const double factor = CatalogsModel::pGameParameters->pQuestRewardMultiplier;
    struct Case {
        int32_t type;
        double factor;
        int32_t xp;
    };
    // At level 3 a daily quest's 10 points become 10 * 3 * 0.5 = 15. With 0.35 the product is 10.5
    // and the result 10, a whole number without the fraction. A quest of type 0 keeps its 10
    // whatever the level.
    for (const Case& c :
         {Case{Quest::TYPE_DAILY_QUEST, 0.5, 15}, Case{Quest::TYPE_DAILY_QUEST, 0.35, 10}, Case{0, 0.5, 10}}) {
        CatalogsModel::pGameParameters->pQuestRewardMultiplier = c.factor;
        EXPECT_EQ(QuestOf({{"Type", c.type}, {"RewardXP", 10}})->RewardXP(), c.xp) << c.type << " " << c.factor;
    }
    CatalogsModel::pGameParameters->pQuestRewardMultiplier = factor;
    GameModels::pUser = nullptr;
}

TEST(QuestCatalogueTest, ConditionTextsKeepTheirKnownEntriesInOrder) {
    struct Case {
        const char* text;
        size_t conditions;
    };
    // Empty pieces between semicolons are skipped, and an unknown key drops only its own entry.
    // Keys are not trimmed, so a leading space makes a known key unknown. A key may also stand
    // without a colon, as own_content does.
    const Case cases[] = {
        {"", 0},
        {"catalog_id:weapon_flamer;", 1},
        {";;catalog_id:weapon_flamer", 1},
        {" catalog_id:weapon_flamer", 0},
        {"no_such_key:1;anchor_character:3", 1},
        {"battle_score:10;battle_kills_count:2;own_content", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestsConditions::CreateFromObject(std::string(c.text))->conditions().size(), c.conditions) << c.text;
    }
    // Only the first colon separates key and parameter, so "catalog_id:a:b" keeps "a:b" whole. The
    // cast also checks that the key produced the right type of condition.
    const auto colon = As<QuestsConditionCatalogId>(
        QuestsConditions::CreateFromObject(std::string("catalog_id:a:b"))->conditions().at(0));
    ASSERT_TRUE(colon);
    EXPECT_EQ(colon->parameter(), "a:b");
}

TEST(QuestCatalogueTest, ConditionsPassOnlyForTheParametersTheyName) {
    // One round serves all the battle and parkour cases: 120 points, 3 kills, 1 death, second
    // place and a new daily best but no all-time record.
    Ref<GameModeUserData> round = New<GameModeUserData>();
    round->Score = 120;
    round->Kills = 3;
    round->Deaths = 1;
    round->Placement = 2;
    round->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST);
    struct Case {
        const char* text;
        Value parameter;
        bool passes;
    };
    // Ids and numbers must match whole: weapon_flamer_2 fails for weapon_flamer, and 12 fails for
    // 1. Score and kills are minimums, so 120 passes 100 and 3 passes 3. All conditions of a text
    // must pass: asking for 4 kills fails the round although its score is enough. Deaths are no
    // minimum, as 1 death fails 0. An empty parameter fails catalog_id but passes
    // dummy_catalog_id.
    const Case cases[] = {
        {"catalog_id:weapon_flamer", Value(ItemWithId("weapon_flamer")), true},
        {"catalog_id:weapon_flamer", Value(ItemWithId("weapon_flamer_2")), false},
        {"catalog_id:weapon_flamer", Value(), false},
        {"anchor_character:1", Value(1), true},
        {"anchor_character:1", Value(12), false},
        {"anchor_character_vidor", Value(9), true},
        {"anchor_character_vidor", Value(4), false},
        {"battle_score:100;battle_kills_count:3", Value(round), true},
        {"battle_score:100;battle_kills_count:4", Value(round), false},
        {"battle_deaths_count:0", Value(round), false},
        {"battle_min_position:2", Value(round), true},
        {"parkour_daily_record", Value(round), true},
        {"parkour_all_time_record", Value(round), false},
        {"equals:3", Value(3), true},
        {"biggerEquals:3", Value(2), false},
        {"game_mode:4", Value(4), true},
        {"not_game_mode:4", Value(4), false},
        {"dummy_catalog_id:present", Value(), true},
    };
    for (const Case& c : cases) {
        // The parameter goes in by pointer as a general Value, because its content depends on the
        // condition: a catalogue item, a number or a round's data.
        EXPECT_EQ(QuestsConditions::CreateFromObject(std::string(c.text))->Validate(&c.parameter), c.passes) << c.text;
    }
}

}  // namespace
}  // namespace tl::test
