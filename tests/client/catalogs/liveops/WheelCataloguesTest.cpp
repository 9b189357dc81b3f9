/*
 * Loads small hand-made catalogue objects into the wheel's slice and prize collections and checks
 * what their lookups return. A slice is found by season and by whether the wheel is the VIP one, a
 * prize by season alone, and both kinds of list come back sorted, whatever order the source had.
 * The slice test then loads a second time to show that lists are rebuilt while the item objects
 * stay the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "../CatalogTestSupport.h"
#include "client/online/catalogs/liveops/WheelPrizesCatalogItemCollection.h"

namespace tl {
namespace {

using test::CatalogObject;

// Id and UniqueId come from the same number, so a test can tell slices apart by UniqueId alone.
// Content and amount are the same for each slice.
Value SliceObject(int uniqueId, int season, bool vip, int index) {
    return CatalogObject({{"Id", "slice_" + std::to_string(uniqueId)},
                          {"UniqueId", uniqueId},
                          {"WheelSeasonId", season},
                          {"VipWheel", vip},
                          {"SliceIndex", index},
                          {"ContentType", "Currency"},
                          {"ContentId", "soft"},
                          {"Amount", 100}});
}

TEST(WheelRewardsCatalogTest, SlicesOfOneWheelInSliceOrderCachedUntilTheNextLoad) {
    auto slices = New<WheelRewardsCatalogItemCollection>();
    // Slices c and d each differ from the wanted wheel in one part of the key, c in the VIP flag
    // and d in the season. Dropping either part from the lookup would make the list longer than
    // two.
    const Value object = CatalogObject({
        {"a", SliceObject(1, 12, true, 3)},
        {"b", SliceObject(2, 12, true, 1)},
        {"c", SliceObject(3, 12, false, 2)},
        {"d", SliceObject(4, 7, true, 1)},
    });
    slices->LoadFromObject(object, "1");
    const auto& vipWheel = slices->GetRewardsFrom(12, true);
    ASSERT_EQ(vipWheel.size(), 2u);
    EXPECT_EQ(vipWheel[0]->UniqueId, 2);
    EXPECT_EQ(vipWheel[1]->UniqueId, 1);
    // Comparing addresses shows that the second call hands out the stored list and does not build
    // a new one.
    EXPECT_EQ(&slices->GetRewardsFrom(12, true), &vipWheel);
    EXPECT_TRUE(slices->GetRewardsFrom(99, false).empty());
    EXPECT_EQ(slices->GetRewardsFromIndex(12, false, 2)->UniqueId, 3);
    // An index that no slice of the wheel has gives null, while an unknown wheel gives an empty
    // list.
    EXPECT_EQ(slices->GetRewardsFromIndex(12, false, 5), nullptr);
    EXPECT_EQ(vipWheel[0]->Amount, 100);
    EXPECT_EQ(vipWheel[0]->GetRawPreviewViewId(), "wheel.");
    EXPECT_FALSE(vipWheel[0]->HasViewId());

    const auto kept = slices->GetValueObject("b");
    slices->MarkToRefresh();
    // Slice b moves from index 1 to 4 and slice a is gone. The item is updated in place, so a
    // pointer taken before the load stays the current one, but the list has to be asked for again.
    slices->LoadFromObject(CatalogObject({{"b", SliceObject(2, 12, true, 4)}}), "2");
    EXPECT_EQ(slices->GetValueObject("b"), kept);
    EXPECT_EQ(slices->GetRewardsFrom(12, true).size(), 1u);
    EXPECT_EQ(slices->GetRewardsFromIndex(12, true, 4), kept);
}

TEST(WheelPrizesCatalogTest, PrizesOfASeasonInShopOrderNamedByTheirItemOrTheirId) {
    auto prizes = New<WheelPrizesCatalogItemCollection>();
    prizes->LoadFromObject(CatalogObject({
                               {"late", CatalogObject({{"Id", "late"},
                                                       {"UniqueId", 1},
                                                       {"WheelSeasonId", 3},
                                                       {"ShopOrder", 5},
                                                       {"ContentType", "Nowhere"},
                                                       {"ContentId", "x"},
                                                       {"ViewId", "own_view"}})},
                               {"early", CatalogObject({{"Id", "early"},
                                                        {"UniqueId", 2},
                                                        {"WheelSeasonId", 3},
                                                        {"ShopOrder", 1},
                                                        {"BuyCost", "ticket_season_3:2"},
                                                        {"Repeatable", true}})},
                               {"other", CatalogObject({{"Id", "other"}, {"UniqueId", 3}, {"WheelSeasonId", 4}})},
                           }),
                           "1");
    const auto& season = prizes->GetWheelPrizesFrom(3);
    ASSERT_EQ(season.size(), 2u);
    EXPECT_EQ(season[0]->Id, "early");
    // The content type "Nowhere" leads to no item, so Item is null and the name falls back to the
    // Id.
    EXPECT_EQ(season[1]->Name, "late");
    EXPECT_EQ(season[1]->ViewId(), "own_view");
    EXPECT_EQ(season[1]->Item, nullptr);
    EXPECT_TRUE(season[0]->Repeatable);
    EXPECT_EQ(prizes->GetByUniqueId(3)->Id, "other");
    EXPECT_EQ(season[0]->GetGoToShopLocale(), "KT_WHEEL_GO_TO_WHEEL");
}

}  // namespace
}  // namespace tl
