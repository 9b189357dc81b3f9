/*
 * Checks the two ways of working out rewards: passive ones, paid per like, use or play at rates
 * that change from band to band, and active ones, given by formulas. The passive tests pair a
 * catalogue from LoadedPassiveRewards with a creation from ContentWithStats, whose C++ type
 * decides which bands count. The active tests need a signed-in player, because the formulas read
 * the level from the player's progression while the base amount comes with the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CatalogTestSupport.h"
#include "client/online/catalogs/liveops/ActiveRewardCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PassiveRewardCatalogItemCollection.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using test::CatalogObject;

// One band of a rate table. The limit is the count at which the band begins, and xp and coins are
// paid for each unit above it until the next band of the same type begins. The type ties the band
// to one sort of count, such as 1 for likes of worlds and 4 for uses of prefabs.
struct RewardBandFixture {
    std::string id;
    int type;
    int limit;
    int xp;
    int coins;
};

Ref<PassiveRewardCatalogItemCollection> LoadedPassiveRewards(const std::vector<RewardBandFixture>& bands) {
    Value object = Value::MakeMap();
    for (const auto& band : bands) {
        object.set(
            band.id,
            CatalogObject(
                {{"Id", band.id}, {"Type", band.type}, {"Limit", band.limit}, {"Xp", band.xp}, {"Coins", band.coins}}));
    }
    auto rewards = New<PassiveRewardCatalogItemCollection>();
    rewards->LoadFromObject(object, "1");
    return rewards;
}

// Makes a creation of the given class with just the listed statistics. Counts are doubles, so a
// test can also pass a fraction.
template <class Content>
Ref<Content> ContentWithStats(std::initializer_list<std::pair<std::string, double>> stats) {
    auto content = New<Content>();
    content->Stats = New<KeyValueCollection>();
    for (const auto& [key, value] : stats) {
        content->Stats->AddValue(key, value);
    }
    return content;
}

// Bands listed out of order, so that the load has to sort them by their limits.
const std::vector<RewardBandFixture> TIERED_BANDS = {
    {"world_like_3", 1, 50, 2, 1}, {"world_like_1", 1, 0, 10, 3}, {"world_like_2", 1, 10, 5, 2},
    {"prefab_like_1", 2, 0, 1, 1}, {"prefab_use_1", 4, 0, 4, 2},  {"deathmatch_1", 5, 0, 3, 2},
    {"parkour_1", 8, 0, 1, 1},     {"pet_action_1", 10, 0, 6, 0}, {"photo_like_1", 11, 0, 3, 0},
};

TEST(PassiveRewardsCatalogTest, EachBandPaysItsRateUpToTheNextBand) {
    auto rewards = LoadedPassiveRewards(TIERED_BANDS);
    // 80 likes cross all three bands: 10 at 10 xp, 40 at 5 and 30 at 2 make 100 + 200 + 60 = 360.
    // A broken count is cut before it is paid: 30.9 earns the 200 of 30 likes.
    const std::vector<std::pair<double, int>> likesToXp = {{0, 0},    {1, 10},   {10, 100},  {30, 200},
                                                           {50, 300}, {80, 360}, {30.9, 200}};
    for (const auto& [likes, xp] : likesToXp) {
        EXPECT_EQ(rewards->GetXpRewardForContentLike(ContentWithStats<UserArenaValueObject>({{"Likes", likes}})), xp)
            << likes;
    }
    // A last band has no upper end, so all 7 likes are paid at 3 xp.
    auto oneBand = LoadedPassiveRewards({{"only", 0, 0, 3, 0}});
    EXPECT_EQ(oneBand->GetXpRewardForContentLike(ContentWithStats<UserVehicleValueObject>({{"Likes", 7}})), 21);
}

TEST(PassiveRewardsCatalogTest, ACountBelowTheFirstBandEarnsNothing) {
    // The units under the first limit stay unpaid even once it is passed: 25 likes earn (25 - 20)
    // * 5 = 25, not 125.
    auto rewards = LoadedPassiveRewards({{"late", 1, 20, 5, 5}});
    EXPECT_EQ(rewards->GetXpRewardForContentLike(ContentWithStats<UserArenaValueObject>({{"Likes", 5}})), 0);
    EXPECT_EQ(rewards->GetXpRewardForContentLike(ContentWithStats<UserArenaValueObject>({{"Likes", 25}})), 25);
}

TEST(PassiveRewardsCatalogTest, KindsChooseTheirBands) {
    auto rewards = LoadedPassiveRewards(TIERED_BANDS);
    // A home is paid by the world bands. The likes give 10 * 10 + 20 * 5 = 200 xp. The plays give
    // 4 * 3 + 2 * 1 = 14 xp and 4 * 2 + 2 * 1 = 10 coins, and the totals below add likes and
    // plays.
    auto home = ContentWithStats<UserHomeValueObject>({{"Likes", 30}, {"deathmatch", 4}, {"parkourmode", 2}});
    EXPECT_EQ(rewards->GetXpRewardForContentLike(home), 200);
    EXPECT_EQ(rewards->GetXpRewardForContentPlays(home), 14);
    EXPECT_EQ(rewards->GetCoinsForGamesPlayed(home), 10);
    EXPECT_EQ(rewards->GetXpRewardForContent(home), 214);
    EXPECT_EQ(rewards->GetCoinsRewardForContent(home), 3 * 10 + 2 * 20 + 10);

    // A prefab has like and use bands of its own; its four deathmatch plays earn nothing although
    // a deathmatch band exists.
    auto prefab = ContentWithStats<UserPrefabValueObject>({{"Likes", 30}, {"Uses", 5}, {"deathmatch", 4}});
    EXPECT_EQ(rewards->GetXpRewardForContentLike(prefab), 30);
    EXPECT_EQ(rewards->GetXpRewardForContentUses(prefab), 20);
    EXPECT_EQ(rewards->GetXpRewardForContentPlays(prefab), 0);
    EXPECT_EQ(rewards->GetCoinsRewardForContent(prefab), 30 + 10);

    // None of the three counts pays for a block painting.
    auto painting = ContentWithStats<UserBlockPaintingValueObject>({{"Likes", 30}, {"Uses", 5}, {"deathmatch", 4}});
    EXPECT_EQ(rewards->GetXpRewardForContent(painting), 0);
    EXPECT_EQ(rewards->GetCoinsRewardForContent(painting), 0);

    auto photo = ContentWithStats<UserPhotoValueObject>({{"Likes", 4}, {"PetActions", 2}});
    EXPECT_EQ(rewards->GetXpRewardForContentLike(photo), 12);
    EXPECT_EQ(rewards->GetXpRewardForPetAction(photo), 12);
    // Likes and pet actions are worth 12 xp each here, and the total is 12, not 24, so it does not
    // add the two.
    EXPECT_EQ(rewards->GetXpRewardForContent(photo), 12);
    // A robot has no like bands in this catalogue, and a creation without statistics counts nothing.
    EXPECT_EQ(rewards->GetXpRewardForContentLike(ContentWithStats<UserVehicleValueObject>({{"Likes", 9}})), 0);
    EXPECT_EQ(rewards->GetXpRewardForContent(New<UserArenaValueObject>()), 0);
}

// Each entry serves one case: a formula of both variables, an empty formula, one that cannot be
// parsed, an xp formula that reads the coin base, and an entry whose Id differs from its key.
Ref<ActiveRewardCatalogItemCollection> LoadedActiveRewards() {
    auto rewards = New<ActiveRewardCatalogItemCollection>();
    rewards->LoadFromObject(
        CatalogObject({
            {"scaled", CatalogObject({{"Id", "scaled"}, {"Xp", "level*baseXp"}, {"Coins", "baseCoins+level"}})},
            {"empty", CatalogObject({{"Id", "empty"}, {"Xp", ""}, {"Diamonds", "7"}})},
            {"broken", CatalogObject({{"Id", "broken"}, {"Xp", "level*("}})},
            {"leaky", CatalogObject({{"Id", "leaky"}, {"Xp", "baseCoins"}})},
            {"listed_as", CatalogObject({{"Id", "named"}, {"Xp", "12.9"}})},
        }),
        "1");
    return rewards;
}

TEST(ActiveRewardsCatalogTest, FormulasOfTheLevelAndTheBase) {
    test::SignedInPlayer player;
    player.user->Progression->Level = 5;
    auto rewards = LoadedActiveRewards();
    // Level 5 times base 10. A call without a base counts it as 0, so the next line gives 0.
    EXPECT_EQ(rewards->GetXpRewardFor("scaled", 10), 50);
    EXPECT_EQ(rewards->GetXpRewardFor("scaled"), 0);
    // Coins have a base of their own: 3 + 5 = 8.
    EXPECT_EQ(rewards->GetSoftCurrencyRewardFor("scaled", 3), 8);
    EXPECT_EQ(rewards->GetHardCurrencyRewardFor("scaled"), 0);
    EXPECT_EQ(rewards->GetXpRewardFor("empty"), 0);
    EXPECT_EQ(rewards->GetHardCurrencyRewardFor("empty"), 7);
    EXPECT_EQ(rewards->GetXpRewardFor("broken"), 0);
    // Asked a second time, because a formula that failed once must go on giving 0.
    EXPECT_EQ(rewards->GetXpRewardFor("broken"), 0);
    EXPECT_EQ(rewards->GetXpRewardFor("missing", 10), 0);
    // Rewards are found by their id, and a fraction is cut toward zero.
    EXPECT_EQ(rewards->GetXpRewardFor("named"), 12);
    EXPECT_EQ(rewards->GetXpRewardFor("listed_as"), 0);
    // The level is read at each call and not at the load: 2 * 10 = 20 from the same catalogue.
    player.user->Progression->Level = 2;
    EXPECT_EQ(rewards->GetXpRewardFor("scaled", 10), 20);
}

TEST(ActiveRewardsCatalogTest, ABaseOfOneCurrencyStaysForTheOthers) {
    test::SignedInPlayer player;
    auto rewards = LoadedActiveRewards();
    // Called for its side effect and not for its result: the coin base of 40 stays set in the
    // catalogue.
    rewards->GetSoftCurrencyRewardFor("scaled", 40);
    // The 3 is the xp base, which this formula does not use; it names baseCoins and so finds the
    // 40 of the call before.
    EXPECT_EQ(rewards->GetXpRewardFor("leaky", 3), 40);
}

}  // namespace
}  // namespace tl
