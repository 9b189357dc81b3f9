/*
 * Drives a small catalogue through loading, expiry and reloading, and then checks the lists that
 * it filters and sorts out of its items. The fixture gives each test a new catalogue, a signed-in
 * player and a fixed clock, and the tests compare lists of ids, so order counts as much as
 * content. Catalogue and items read the clock and the player from shared state, not from
 * arguments, which is why both are set up before a catalogue is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CatalogTestSupport.h"
#include "client/app/DeltaTime.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"

namespace tl {
namespace {

using test::CatalogObject;

/// A catalogue of plain items, as every typed catalogue is built.
class SampleCatalog final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "sample"; }
    // Makes the seeded pick callable from the tests, here over the catalogue's own items; the
    // overload takes a list instead, which may be empty.
    Ref<BaseCatalogItemValueObject> PickBySeed(int32_t seed) const { return GetRandomBySeed(seed, mBaseList); }
    Ref<BaseCatalogItemValueObject> PickBySeed(int32_t seed, const ItemList& list) const {
        return GetRandomBySeed(seed, list);
    }
};

// Keeps order and duplicates, so comparing the result also shows a wrong order or an item listed
// twice.
std::vector<std::string> IdsOf(const BaseCatalogItemCollection::ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->Id);
    }
    return ids;
}

// Describes an item on sale. Without a date the key holds a null value and not an empty text, and
// the name is built from the id so that sorting or searching by name has something to work on.
Value Offer(std::string id, int32_t shopOrder, std::string releaseDate = "", std::string rules = "") {
    return CatalogObject({{"Id", id},
                          {"ShopOrder", shopOrder},
                          {"Purchasable", true},
                          {"ReleaseDate", releaseDate.empty() ? Value() : Value(releaseDate)},
                          {"BuyRules", rules},
                          {"Name", "KT_" + id}});
}

class CatalogCollectionTest : public ::testing::Test {
protected:
    // The clock is a static value, so TearDown has to reset it or later tests would run at this
    // time.
    void SetUp() override { DeltaTime::pLastTime = 500; }
    void TearDown() override { DeltaTime::pLastTime = 0; }

    Ref<SampleCatalog> catalog = New<SampleCatalog>();
    test::SignedInPlayer player;
};

TEST_F(CatalogCollectionTest, LoadsOnceUntilExpiredOrMarked) {
    // Shop orders 2 and 1 reverse the order of the keys, so the list "b", "a" below proves the
    // sorting. The second load is ignored completely: neither its item nor its version is taken.
    catalog->LoadFromObject(CatalogObject({{"a", Offer("a", 2)}, {"b", Offer("b", 1)}}), "first");
    catalog->LoadFromObject(CatalogObject({{"c", Offer("c", 1)}}), "second");
    EXPECT_EQ(IdsOf(catalog->GetPurchasableItems()), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(catalog->IsUpdated("first"));
    EXPECT_FALSE(catalog->IsUpdated("second"));
    // Age is counted from the load at 500. One unit before 14,400,000 the catalogue is still
    // loaded; at exactly that age it has expired.
    DeltaTime::pLastTime = 500 + 14'399'999;
    EXPECT_TRUE(catalog->isLoaded());
    DeltaTime::pLastTime = 500 + 14'400'000;
    EXPECT_FALSE(catalog->isLoaded());
    catalog->LoadFromObject(CatalogObject({{"c", Offer("c", 1)}}), "second");
    // A load after expiry replaces the content; it does not add to it.
    EXPECT_EQ(catalog->GetValueObject("a"), nullptr);
    EXPECT_NE(catalog->GetValueObject("c"), nullptr);
    // Marking makes the catalogue due again but leaves its version, so IsUpdated still answers for
    // "second".
    catalog->MarkToRefresh();
    EXPECT_FALSE(catalog->isLoaded());
    EXPECT_TRUE(catalog->IsUpdated("second"));
}

TEST_F(CatalogCollectionTest, ReloadChangesHeldItemsInPlaceAndAddsNone) {
    catalog->LoadFromObject(CatalogObject({{"a", Offer("a", 1)}}), "1");
    const Ref<BaseCatalogItemValueObject> held = catalog->GetValueObject("a");
    // Unlike a load, this works on a catalogue that is already loaded, with no marking before it.
    // It writes into the existing items, takes the new version and passes over ids that it does
    // not know.
    catalog->ReloadFromObject(CatalogObject({{"a", Offer("a", 9)}, {"stranger", Offer("stranger", 1)}}), "2");
    EXPECT_EQ(held->ShopOrder, 9);
    EXPECT_EQ(catalog->GetValueObject("a"), held);
    EXPECT_EQ(catalog->valueObjects().size(), 1u);
    EXPECT_TRUE(catalog->IsUpdated("2"));
}

TEST_F(CatalogCollectionTest, ItemsHeldAcrossAFullReloadStayUsable) {
    catalog->LoadFromObject(CatalogObject({{"a", Offer("a", 1)}, {"b", Offer("b", 2)}}), "1");
    const Ref<BaseCatalogItemValueObject> held = catalog->GetValueObject("a");
    // A list taken before the load keeps its two items, while the same call afterwards gives one.
    const auto heldList = catalog->GetNewItems();
    catalog->MarkToRefresh();
    catalog->LoadFromObject(CatalogObject({{"c", Offer("c", 1)}}), "2");
    EXPECT_EQ(held->Id, "a");
    EXPECT_EQ(heldList.size(), 2u);
    EXPECT_EQ(heldList[1]->Id, "b");
    EXPECT_NE(catalog->GetValueObject("a"), held);
    EXPECT_EQ(catalog->GetNewItems().size(), 1u);
}

TEST_F(CatalogCollectionTest, NewItemsPutOfferedBundlesFirstOnceAndSortUndatedLast) {
    // Two items share a date, so shop order decides between them: 2 comes before 3. "someday"
    // cannot be read and becomes NaN, which compares false with every number, so a sort has to
    // place it by a rule of its own. It goes last although its shop order of 0 is the lowest.
    catalog->LoadFromObject(CatalogObject({{"old", Offer("old", 1, "2023-01-01 00:00")},
                                           {"undated", Offer("undated", 0, "someday")},
                                           {"recent", Offer("recent", 3, "2024-06-01 00:00")},
                                           {"same_day", Offer("same_day", 2, "2024-06-01 00:00")}}),
                            "1");
    auto bundle = New<BundleCatalogItemValueObject>();
    bundle->Id = "starter_bundle";
    bundle->Purchasable = true;
    // Two members carry the same bundle, which would list it twice if repeats were not dropped.
    for (const char* member : {"old", "recent"}) {
        catalog->GetValueObject(member)->Bundles.emplace().push_back(bundle);
    }
    EXPECT_EQ(IdsOf(catalog->GetNewItems()),
              (std::vector<std::string>{"starter_bundle", "same_day", "recent", "old", "undated"}));
}

TEST_F(CatalogCollectionTest, ParentedBundlesHideTheirOtherMembers) {
    catalog->LoadFromObject(CatalogObject({{"hat", Offer("hat", 1)}, {"cape", Offer("cape", 2)}}), "1");
    auto bundle = New<BundleCatalogItemValueObject>();
    // The hat is the parent and stands for the bundle in the lists, so the cape is the member that
    // can be hidden.
    bundle->pParentItem = catalog->GetValueObject("hat");
    bundle->HideNonParents = true;
    catalog->GetValueObject("hat")->ParentBundle = bundle;
    catalog->GetValueObject("cape")->ParentBundle = bundle;
    EXPECT_EQ(IdsOf(catalog->GetNewItems()), std::vector<std::string>{"hat"});
    EXPECT_EQ(IdsOf(catalog->GetPurchasableItems()), std::vector<std::string>{"hat"});
    bundle->HideNonParents = false;
    EXPECT_EQ(IdsOf(catalog->GetNewItems()), (std::vector<std::string>{"hat", "cape"}));
    // The purchasable and level filters never list the other members.
    EXPECT_EQ(IdsOf(catalog->GetPurchasableItems()), std::vector<std::string>{"hat"});
    // The hat and the bundle refer to each other, so the loop is cut before the test ends.
    bundle->pParentItem = nullptr;
}

TEST_F(CatalogCollectionTest, VipHardCurrencyModeratorAndTagFiltersKeepTheirKind) {
    // Items on sale have no date here and the others have one, which lets a test tell from the
    // order which of the two groups came first. No shop order is set.
    auto row = [](std::string id, std::string cost, std::string rules, bool purchasable, std::string tags = "") {
        return CatalogObject({{"Id", id},
                              {"Name", "KT_" + id},
                              {"BuyCost", cost},
                              {"BuyRules", rules},
                              {"Purchasable", purchasable},
                              {"Tags", tags},
                              {"ReleaseDate", purchasable ? Value() : Value("2024-01-01 00:00")}});
    };
    catalog->LoadFromObject(CatalogObject({{"crown", row("crown", "hard:20", "vip", true, "sale")},
                                           {"old_crown", row("old_crown", "hard:5", "vip", false)},
                                           {"cap", row("cap", "soft:100", "", true)},
                                           {"gem", row("gem", "hard:1", "", true, "sale")},
                                           {"secret", row("secret", "soft:1", "moderator", false)}}),
                            "1");
    player.user->Inventory->AddItem("old_crown", 1, InventoryModel::TYPE_PERMANENT);
    // The same list is passed to one call after another, and no result shows what the call before
    // it left there.
    BaseCatalogItemCollection::ItemList out;
    EXPECT_EQ(IdsOf(catalog->GetNewItemsVip(out)), std::vector<std::string>{"crown"});
    // The dated item comes first: an item without a release date counts as the oldest.
    EXPECT_EQ(IdsOf(catalog->GetNewItemsVip(out, true)), (std::vector<std::string>{"old_crown", "crown"}));
    EXPECT_EQ(IdsOf(catalog->GetNewItemsHardCurrency(out)), (std::vector<std::string>{"crown", "gem"}));
    EXPECT_EQ(IdsOf(catalog->GetPurchasableItemsByTag("sale", out)),
              (std::vector<std::string>{"crown", "old_crown", "gem"}));
    // Moderators also see what is released but not on sale, in name order.
    EXPECT_EQ(IdsOf(catalog->GetModeratorItems(out)),
              (std::vector<std::string>{"cap", "crown", "gem", "old_crown", "secret"}));
    EXPECT_FALSE(catalog->GetValueObject("secret")->ModeratorCheck());
    // The check reads the player's flag at the moment of the call, so the same item changes its
    // answer without a reload.
    player.user->IsModerator = true;
    EXPECT_TRUE(catalog->GetValueObject("secret")->ModeratorCheck());
    EXPECT_EQ(IdsOf(catalog->GetPurchasableItems(out, true)), (std::vector<std::string>{"old_crown", "cap", "gem"}));
}

TEST_F(CatalogCollectionTest, LevelUnlocksAreExclusiveBelowAndNamedOnce) {
    // Gives items of different levels one shared name, overwriting the name that Offer builds from
    // the id.
    auto twin = [](std::string id, int32_t level, int32_t order) {
        Value object = Offer(id, order, "", "level:" + std::to_string(level));
        object.set("Name", "KT_TWIN");
        object.set("BuyCost", "soft:10");
        return object;
    };
    catalog->LoadFromObject(
        CatalogObject({{"a", twin("a", 3, 1)}, {"b", twin("b", 4, 2)}, {"c", Offer("c", 3, "", "level:2")}}), "1");
    BaseCatalogItemCollection::ItemList unlocked;
    // Level 2 itself is excluded, which drops "c". "a" at level 3 is listed, and "b" at level 4 is
    // dropped because it has the same name as "a".
    catalog->GetUnlockedItemsForLevel(2, 4, unlocked);
    EXPECT_EQ(IdsOf(unlocked), std::vector<std::string>{"a"});
}

TEST_F(CatalogCollectionTest, OwnedItemsByGottenTimeLatestFirstAndEntriesBeforeMissingOnes) {
    catalog->LoadFromObject(CatalogObject({{"a", Offer("a", 1)}, {"b", Offer("b", 2)}, {"c", Offer("c", 3)}}), "1");
    for (const char* id : {"a", "b", "c"}) {
        player.user->Inventory->AddItem(id, 1, InventoryModel::TYPE_PERMANENT);
    }
    // The times 100, 300 and 200 give "b", "c", "a", an order that neither ids nor shop order
    // would produce.
    player.user->Inventory->GetEntryById("a")->pGottenOn = 100;
    player.user->Inventory->GetEntryById("b")->pGottenOn = 300;
    player.user->Inventory->GetEntryById("c")->pGottenOn = 200;
    EXPECT_EQ(IdsOf(catalog->GetOwned(BaseCatalogItemCollection::COLLECTION_HELPER_BASE(),
                                      BaseCatalogItemCollection::SORT_BY_GOTTEN)),
              (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(CatalogCollectionTest, ItemsByIdListsAndCostsKeepTheirOrderAndSkipStrangers) {
    catalog->LoadFromObject(CatalogObject({{"a", Offer("a", 1)}, {"b", Offer("b", 2)}}), "1");
    // The order comes from the request, not from the shop order, and the unknown id leaves no null
    // entry behind.
    EXPECT_EQ(IdsOf(catalog->GetValueObjectList({"b", "nobody", "a"})), (std::vector<std::string>{"b", "a"}));
    // Only the keys count: the amounts 2 and 5 do not repeat an item.
    const auto reward = KeyValueCollection::CreateFromString("b:2;ghost:1;a:5");
    EXPECT_EQ(IdsOf(catalog->GetValuesObjectByKeyValueCollection(reward.get())), (std::vector<std::string>{"b", "a"}));
    // With no collection to read, the list that was passed in keeps its entry instead of being
    // emptied.
    BaseCatalogItemCollection::ItemList untouched = {catalog->GetValueObject("a")};
    catalog->GetValuesObjectByKeyValueCollection(nullptr, untouched);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(CatalogCollectionTest, SearchIgnoresCaseAnywhereInTheName) {
    // The map keys differ from the ids on purpose, and the result shows the Id field. The match
    // lies in the middle of "KT_super_laser", so it is not a prefix search.
    catalog->LoadFromObject(CatalogObject({{"x", Offer("super_laser", 1)}, {"y", Offer("rocket", 2)}}), "1");
    EXPECT_EQ(IdsOf(catalog->SearchFor("LASER")), std::vector<std::string>{"super_laser"});
    // An empty search text matches every item.
    EXPECT_EQ(catalog->SearchFor("").size(), 2u);
}

TEST_F(CatalogCollectionTest, SeededPicksRepeatAndIgnoreUndatedItems) {
    catalog->LoadFromObject(CatalogObject({{"a", Offer("a", 1, "2024-01-01 00:00")},
                                           {"b", Offer("b", 2, "2024-01-02 00:00")},
                                           {"c", Offer("c", 3, "2024-01-03 00:00")},
                                           {"undated", Offer("undated", 4)}}),
                            "1");
    // The seeds include a negative one, which must not lead to an index outside the list.
    for (int32_t seed : {1, 7, 12345, -99}) {
        const auto first = catalog->PickBySeed(seed);
        EXPECT_EQ(catalog->PickBySeed(seed), first);
        // A seed may give no item, and then only the repetition is checked.
        if (first) {
            EXPECT_NE(first->Id, "undated");
        }
    }
    // An empty list gives null for a seed that does find an item in the catalogue's own list.
    EXPECT_EQ(catalog->PickBySeed(0, {}), nullptr);
    EXPECT_EQ(catalog->PickBySeed(0)->Id, "a");
}

}  // namespace
}  // namespace tl
