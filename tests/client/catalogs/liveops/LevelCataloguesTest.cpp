/*
 * Checks the tables that turn experience points into levels, for players and for pets, and what
 * player levels bring: rewards, skill slots and creation limits. The tests describe a table in
 * short rows, load it into a new collection and query it. Some queries take a level number and
 * others a position in the sorted list, which is one less in a table starting at level 1, so the
 * expected values depend on knowing which is meant. Empty tables and levels outside the table are
 * tested along with the normal cases, since each query has its own answer for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CatalogTestSupport.h"
#include "client/online/catalogs/liveops/PetLevelsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {
namespace {

using test::CatalogObject;

// Filled by position, so the order of the fields matters. xp is the total needed to reach the
// level, not the step from the level before.
struct LevelRowFixture {
    int level;
    double xp;
    int slots = 0;
    int maxArenas = 0;
    int maxPrefabs = 0;
    int soft = 0;
    int hard = 0;
};

// The level number is passed as the Id text, with no key of its own. MaxHomes and MaxHomesVIP are
// the same in every row, which lets the content group test tell by the number which of the two was
// used.
Value LevelRowsObject(const std::vector<LevelRowFixture>& rows) {
    Value object = Value::MakeMap();
    for (const auto& row : rows) {
        object.set(std::to_string(row.level), CatalogObject({{"Id", std::to_string(row.level)},
                                                             {"Xp", row.xp},
                                                             {"PassiveSkillSlot", row.slots},
                                                             {"MaxArenas", row.maxArenas},
                                                             {"MaxPrefabs", row.maxPrefabs},
                                                             {"SoftCurrencyReward", row.soft},
                                                             {"HardCurrencyReward", row.hard},
                                                             {"MaxHomes", 1},
                                                             {"MaxHomesVIP", 4}}));
    }
    return object;
}

Ref<UserLevelsCatalogItemCollection> LoadedUserLevels(const std::vector<LevelRowFixture>& rows) {
    auto levels = New<UserLevelsCatalogItemCollection>();
    levels->LoadFromObject(LevelRowsObject(rows), "1");
    return levels;
}

// The level spans are 100 and 150 points wide, so a ratio calculated over the wrong span gives a
// visibly different number.
const std::vector<LevelRowFixture> THREE_LEVELS = {{1, 0}, {2, 100}, {3, 250}};

TEST(UserLevelsCatalogTest, ExperienceGivesTheLevelWhoseThresholdItReached) {
    auto levels = LoadedUserLevels(THREE_LEVELS);
    // A threshold counts as reached at its exact value: 99 is level 1 and 100 is level 2. Values
    // below the first or above the last threshold stay at the ends of the table.
    const std::vector<std::pair<double, int>> cases = {{-5, 1},  {0, 1},   {99, 1},   {100, 2},
                                                       {249, 2}, {250, 3}, {10000, 3}};
    for (const auto& [xp, level] : cases) {
        EXPECT_EQ(levels->GetLevelByXp(xp), level) << xp;
    }
    // The lowest level in the table is the floor, even with its threshold of 40 not reached. With
    // no rows at all the answer is 1.
    EXPECT_EQ(LoadedUserLevels({{7, 40}})->GetLevelByXp(0), 7);
    EXPECT_EQ(LoadedUserLevels({})->GetLevelByXp(500), 1);
}

TEST(UserLevelsCatalogTest, RowsAreSortedByLevelWhateverTheCatalogueOrder) {
    auto levels = LoadedUserLevels({{3, 250}, {1, 0}, {2, 100}});
    ASSERT_EQ(levels->valueObjects().size(), 3u);
    EXPECT_EQ(levels->valueObjects()[0]->Level, 1);
    EXPECT_EQ(levels->GetLastLevel()->Level, 3);
    // The argument is a level number, not a position: position 2 would be level 3 with 250 points.
    EXPECT_EQ(levels->GetValueObject(2)->Xp, 100);
    EXPECT_EQ(levels->GetValueObject(4), nullptr);
    EXPECT_EQ(LoadedUserLevels({})->GetLastLevel(), nullptr);
}

TEST(UserLevelsCatalogTest, ProgressAndItsTextWithinALevel) {
    auto levels = LoadedUserLevels(THREE_LEVELS);
    // 175 points lie in level 2, which runs from 100 to 250: 75 of 150 is one half.
    EXPECT_DOUBLE_EQ(levels->GetXpRatio(175), 0.5);
    EXPECT_EQ(levels->GetXpDifference(175), "75/150");
    // At the last level there is no next threshold, so the ratio is full and the text has dashes
    // for both numbers.
    EXPECT_DOUBLE_EQ(levels->GetXpRatio(400), 1);
    EXPECT_EQ(levels->GetXpDifference(400), "-/-");
    // The ratio is capped above but not below: 400 of 100 gives 1, while 50 points against a start
    // of 100 give -50/150. A caller that draws a bar from it has to allow for negative values.
    EXPECT_DOUBLE_EQ(levels->GetXpRatioBetweenLevels(400, 1, 2), 1);
    EXPECT_DOUBLE_EQ(levels->GetXpRatioBetweenLevels(50, 2, 3), -50.0 / 150);
    // A level that is missing from the table gives a full ratio.
    EXPECT_DOUBLE_EQ(levels->GetXpRatioBetweenLevels(50, 2, 9), 1);
}

TEST(UserLevelsCatalogTest, RowsAndRewardsBetweenLevels) {
    auto levels = LoadedUserLevels({{1, 0}, {2, 100, 0, 0, 0, 50, 0}, {3, 250, 0, 0, 0, 70, 5}, {4, 400}});
    EXPECT_TRUE(levels->GetValueObjectsBetween(3, 3).empty());
    // Both ends are included, so 2 to 4 gives three rows, but equal ends give none.
    EXPECT_EQ(levels->GetValueObjectsBetween(2, 4).size(), 3u);
    // Levels 5 and 6 are not in the table and still take a place in the list, as null. Callers
    // must check the entries before using them.
    EXPECT_EQ(levels->GetValueObjectsBetween(3, 6).back(), nullptr);

    // Positions 1 and 2 are the levels 2 and 3 that a change from level 1 to 3 reaches.
    auto rewards = levels->GetRewardsFromLeveling(1, 3);
    // 50 for level 2 and 70 for level 3.
    EXPECT_EQ(rewards->GetValue("soft"), 120);
    EXPECT_EQ(rewards->GetValue("hard"), 5);
    // Level 4 has no reward, and then the key itself is absent instead of having the value 0.
    EXPECT_FALSE(levels->GetRewardsFromLeveling(3, 4)->HasKey("soft"));
    // Positions past the table reach nothing instead of reading past the list.
    EXPECT_EQ(levels->GetRewardsFromLeveling(2, 40)->GetValue("soft"), 70);
    BaseCatalogItemCollection::ItemList items;
    EXPECT_TRUE(levels->GetAllRewardsFor(-3, 50, items).empty());
}

// The slots by level are 1, 1, 2, 2, 3, so levels 3 and 5 are the ones that add a slot.
TEST(UserLevelsCatalogTest, PassiveSkillSlotsByLevel) {
    auto levels = LoadedUserLevels({{1, 0, 1}, {2, 100, 1}, {3, 250, 2}, {4, 400, 2}, {5, 600, 3}});
    // The first row has a slot but no row below it to compare with, so it is not marked.
    EXPECT_FALSE(levels->GetValueObject(1)->UnlocksANewSkillSlot);
    EXPECT_TRUE(levels->GetValueObject(3)->UnlocksANewSkillSlot);
    EXPECT_TRUE(levels->IsNewSlotUnlockForLevel(4, 5));
    EXPECT_FALSE(levels->IsNewSlotUnlockForLevel(3, 4));
    // A change over several levels counts when a slot was added on the way: from 1 to 4 it passes
    // level 3.
    EXPECT_TRUE(levels->IsNewSlotUnlockForLevel(1, 4));
    EXPECT_FALSE(levels->IsNewSlotUnlockForLevel(5, 5));
    // Level 6 does not exist, so the answer is false although level 5 in between adds a slot.
    EXPECT_FALSE(levels->IsNewSlotUnlockForLevel(4, 6));
    // The argument is a position: position 2 is level 3 with 2 slots. Position 5 is past the five
    // rows and gives 0, as does a negative one.
    EXPECT_EQ(levels->GetPassiveSkillLevelUnlocked(2), 2);
    EXPECT_EQ(levels->GetPassiveSkillLevelUnlocked(5), 0);
    EXPECT_EQ(levels->GetPassiveSkillLevelUnlocked(-1), 0);
    // The answer is the first level with more slots than the number given: more than 1 at level 3,
    // more than 2 at level 5. No level has more than 3, so the last level is returned.
    EXPECT_EQ(levels->GetLevelNeedToUnlock(1), 3);
    EXPECT_EQ(levels->GetLevelNeedToUnlock(2), 5);
    EXPECT_EQ(levels->GetLevelNeedToUnlock(3), 5);
}

TEST(UserLevelsCatalogTest, ANewSlotIsMarkedAgainstTheLevelBelowWhateverTheCatalogueOrder) {
    // Levels 2 and 3 add a slot, level 4 does not; the catalogue lists the rows as 3, 1, 4, 2.
    auto levels = LoadedUserLevels({{3, 250, 2}, {1, 0, 0}, {4, 400, 2}, {2, 100, 1}});
    // Compared in catalogue order, level 4 would follow level 1 and be marked wrongly, and level 2
    // would follow level 4 and go unmarked. The marks therefore have to be set after sorting.
    EXPECT_FALSE(levels->GetValueObject(1)->UnlocksANewSkillSlot);
    EXPECT_TRUE(levels->GetValueObject(2)->UnlocksANewSkillSlot);
    EXPECT_TRUE(levels->GetValueObject(3)->UnlocksANewSkillSlot);
    EXPECT_FALSE(levels->GetValueObject(4)->UnlocksANewSkillSlot);
    EXPECT_TRUE(levels->IsNewSlotUnlockForLevel(2, 3));
    EXPECT_FALSE(levels->IsNewSlotUnlockForLevel(3, 4));
}

TEST(UserLevelsCatalogTest, UnlimitedCreationSlotsWhenALimitReachesItsHighest) {
    auto levels =
        LoadedUserLevels({{1, 0, 0, 1, 5}, {2, 100, 0, 2, 5}, {3, 250, 0, 2, 6}, {4, 400, 0, 3, 8}, {5, 600, 0, 3, 8}});
    // Levels 2 and 3 each raise a limit, but not yet to the highest of the table, which is 3
    // worlds and 8 prefabs.
    EXPECT_TRUE(levels->GetInfiniteQuantitySlot(2).empty());
    EXPECT_TRUE(levels->GetInfiniteQuantitySlot(3).empty());
    // Level 4 is where both limits first reach their highest. Level 5 has the same numbers and
    // reports nothing, since nothing changes there.
    EXPECT_EQ(levels->GetInfiniteQuantitySlot(4),
              (std::vector<std::string>{"choice_overlay_build_new_world", "choice_overlay_build_new_prefab"}));
    EXPECT_TRUE(levels->GetInfiniteQuantitySlot(5).empty());
    EXPECT_TRUE(levels->GetInfiniteQuantitySlot(9).empty());
}

TEST(UserLevelsCatalogTest, OverallMaximumsOfTheContentGroups) {
    test::SignedInPlayer player;
    auto levels = LoadedUserLevels({{1, 0, 0, 1, 5}, {2, 100, 0, 4, 3}});
    EXPECT_EQ(levels->GetMaxPermittedContent(3), 4);
    // The maximum is taken over all rows and not from the last one: the 5 prefabs stand at level
    // 1, while level 2 has 3.
    EXPECT_EQ(levels->GetMaxPermittedContent(2), 5);
    EXPECT_EQ(levels->GetMaxPermittedContent(5), 0);
    EXPECT_EQ(levels->GetMaxPermittedContent(6), 0);
    // This is the MaxHomes of 1 and not the 4 of MaxHomesVIP, as the signed-in player has no VIP.
    EXPECT_EQ(levels->GetMaxPermittedContent(7), 1);
    // Without rows the search for a maximum never moves from its starting value, so a caller has
    // to be ready for this large negative number.
    EXPECT_EQ(LoadedUserLevels({})->GetMaxPermittedContent(3), INT32_MIN);
}

// The rows are given in ascending order.
TEST(PetLevelsCatalogTest, LevelsInCatalogueOrderAndTheTopLevel) {
    auto pets = New<PetLevelsCatalogItemCollection>();
    pets->LoadFromObject(CatalogObject({
                             {"1", CatalogObject({{"Id", "1"}, {"Xp", 0}})},
                             {"2", CatalogObject({{"Id", "2"}, {"Xp", 50}})},
                             {"3", CatalogObject({{"Id", "3"}, {"Xp", 120}})},
                         }),
                         "1");
    EXPECT_EQ(pets->GetLevelByXp(500), 3);
    EXPECT_EQ(pets->GetLevelByXp(60), 2);
    EXPECT_EQ(pets->GetMaxLevel(), 3);
    // Reaching the threshold of the top level, 120, is enough to be maxed out.
    EXPECT_TRUE(pets->IsMaxOut(120));
    EXPECT_FALSE(pets->IsMaxOut(119));
    // 85 lies between 50 and 120, so 35 of 70 points are done. Beyond the top level the text is
    // the same pair of dashes as for players.
    EXPECT_EQ(pets->GetXpDifference(85), "35/70");
    EXPECT_EQ(pets->GetXpDifference(130), "-/-");
    EXPECT_DOUBLE_EQ(pets->GetXpRatio(25), 0.5);

    // With one row there is no second threshold to compare against, and that one level is still
    // the answer.
    auto single = New<PetLevelsCatalogItemCollection>();
    single->LoadFromObject(CatalogObject({{"1", CatalogObject({{"Id", "1"}, {"Xp", 0}})}}), "1");
    EXPECT_EQ(single->GetLevelByXp(40), 1);
}

}  // namespace
}  // namespace tl
