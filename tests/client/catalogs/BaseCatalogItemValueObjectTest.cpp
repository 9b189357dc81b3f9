/*
 * Loads single catalogue items from hand-written objects and checks what each item derives from
 * them: prices, locks, preview names, tags, dates and properties. Most items get one load and are
 * then read through their accessors, while two tests load the same item twice to tell fresh state
 * from kept state. Two tests also set up a signed-in player. The items look up that player's level
 * and inventory by themselves when asked, so the player has to exist before the question.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CatalogTestSupport.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {
namespace {

using test::CatalogObject;

/// An item kind whose locked previews are silhouettes, as blocks and robot parts are.
class SilhouetteItem final : public BaseCatalogItemValueObject {
public:
    bool MustApplySilhouette() const override { return true; }
    // The base class appends to this text: first the snapshot suffix, then the silhouette ending
    // while the item is locked.
    std::string OnGetPreviewViewId() override { return "preview." + ViewId(); }
};

Ref<BaseCatalogItemValueObject> Loaded(const Value& object) {
    auto item = New<BaseCatalogItemValueObject>();
    item->LoadFromObject(object);
    return item;
}

// The second load names only two keys and so splits the fields into two groups. Name and
// Purchasable fall back to empty and false, while view id, scale and rotation stay from the first
// load. An item that is loaded again can therefore carry values that its newest data does not
// hold.
TEST(BaseCatalogItemValueObjectTest, AlwaysReadKeysResetAndOthersKeepTheirValue) {
    auto item = Loaded(CatalogObject({{"Id", "block_grass"},
                                      {"UniqueId", 12},
                                      {"Name", "KT_BLOCK_GRASS"},
                                      {"ShopOrder", "7"},
                                      {"Purchasable", "TRUE"},
                                      {"ViewId", "grass"},
                                      {"SkeletonId", "robot_rig"},
                                      {"PreviewScale", 2.5},
                                      {"Rotate", false}}));
    EXPECT_EQ(item->Id, "block_grass");
    EXPECT_EQ(item->UniqueId, 12);
    EXPECT_EQ(item->ShopOrder, 7);
    EXPECT_TRUE(item->Purchasable);
    // The field holds the loaded id behind a fixed prefix, not the raw text of the key.
    EXPECT_EQ(item->SkeletonId, "skeleton.robot_rig");
    // UniqueId is present here but is not a number, which gives 0 instead of keeping 12.
    item->LoadFromObject(CatalogObject({{"Id", "block_grass"}, {"UniqueId", "abc"}}));
    EXPECT_EQ(item->UniqueId, 0);
    EXPECT_EQ(item->Name, "");
    EXPECT_FALSE(item->Purchasable);
    EXPECT_EQ(item->ViewId(), "grass");
    EXPECT_EQ(item->PreviewScale, 2.5);
    EXPECT_FALSE(item->Rotate);
}

TEST(BaseCatalogItemValueObjectTest, DefaultColoursAreFreshCopiesOfWhite) {
    auto item = Loaded(CatalogObject({{"Id", "a"}}));
    auto colors = item->DefaultColors();
    ASSERT_TRUE(colors.has_value());
    EXPECT_EQ(*colors, std::vector<uint32_t>{0xFFFFFF});
    // Growing the list from one call must show neither in the next call nor in another item.
    colors->push_back(0x123456);
    EXPECT_EQ(item->DefaultColors()->size(), 1u);
    EXPECT_EQ(Loaded(CatalogObject({{"Id", "b"}}))->DefaultColors()->size(), 1u);
    // Colours may come as numbers or as decimal text: "65280" is 255 * 256, hence 0x00FF00.
    auto painted = Loaded(CatalogObject({{"DefaultColors", Value::MakeList({0xFF0000, "65280"})}}));
    EXPECT_EQ(*painted->DefaultColors(), (std::vector<uint32_t>{0xFF0000, 0x00FF00}));
}

TEST(BaseCatalogItemValueObjectTest, CostsTellFreeCurrencyAndItemPrices) {
    // A price of zero makes the item free and also takes it out of the soft currency kind.
    auto free = Loaded(CatalogObject({{"BuyCost", "soft:0"}}));
    EXPECT_TRUE(free->IsFreeItem());
    EXPECT_FALSE(free->IsSoftCurrency());
    // No price at all is not the same as free: such an item belongs to neither kind.
    auto unpriced = Loaded(CatalogObject({}));
    EXPECT_FALSE(unpriced->IsFreeItem());
    EXPECT_FALSE(unpriced->IsNonCurrencyCost());
    EXPECT_EQ(unpriced->GetNonCurrencyBuyCost(), std::nullopt);
    auto crafted = Loaded(CatalogObject({{"BuyCost", "material_bolt:5"}}));
    EXPECT_TRUE(crafted->IsNonCurrencyCost());
    EXPECT_EQ(crafted->GetNonCurrencyBuyCost(), "material_bolt");
    // One part with a real price is enough to make the item not free, although the soft part is 0.
    auto diamonds = Loaded(CatalogObject({{"BuyCost", "hard:10;soft:0"}}));
    EXPECT_TRUE(diamonds->IsHardCurrency());
    EXPECT_FALSE(diamonds->IsFreeItem());
}

TEST(BaseCatalogItemValueObjectTest, ReloadingRulesTakesEffectAtTheNextRead) {
    test::SignedInPlayer player;
    // Level 4 lies between the two rules, so level:5 fails and level:3 passes on the same item.
    // Rules kept from the first load would make the later checks fail.
    player.user->Progression->Level = 4;
    auto item = Loaded(CatalogObject({{"Id", "a"}, {"BuyRules", "level:5"}}));
    EXPECT_EQ(item->unlockLevel(), 5);
    EXPECT_FALSE(item->BuyRules()->Validate());
    item->LoadFromObject(CatalogObject({{"Id", "a"}, {"BuyRules", "level:3"}}));
    EXPECT_EQ(item->unlockLevel(), 3);
    EXPECT_TRUE(item->BuyRules()->Validate());
    EXPECT_EQ(Loaded(CatalogObject({}))->BuyRules(), RequirementCollection::EMPTY());
}

TEST(BaseCatalogItemValueObjectTest, OwnershipLiftsUserLevelLocksButNotPetLevelLocks) {
    test::SignedInPlayer player;
    auto levelLocked = Loaded(CatalogObject({{"Id", "robot_legs"}, {"BuyRules", "level:9"}}));
    auto petLocked = Loaded(CatalogObject({{"Id", "pet_hat"}, {"BuyRules", "petLevel:3"}}));
    EXPECT_TRUE(levelLocked->IsLevelLocked());
    EXPECT_TRUE(petLocked->IsLevelLocked());
    // Both items become owned in the same way, so the different outcomes below come from the kind
    // of rule alone.
    player.user->Inventory->AddItem("robot_legs", 1, InventoryModel::TYPE_PERMANENT);
    player.user->Inventory->AddItem("pet_hat", 1, InventoryModel::TYPE_PERMANENT);
    EXPECT_FALSE(levelLocked->IsLevelLocked());
    EXPECT_TRUE(petLocked->IsLevelLocked());
    EXPECT_EQ(petLocked->unlockLevel(), 3);
    EXPECT_EQ(petLocked->GetBackgroundColor(), 0xA9A9A9u);
}

TEST(BaseCatalogItemValueObjectTest, LockedSilhouettesComeAfterTheSnapshotSuffix) {
    auto item = New<SilhouetteItem>();
    // The level rule is what locks the item. The name grows from "preview.cannon" to
    // "preview.cannon_small" and then gains "_silhouette"; passing true, or asking for the raw id,
    // stops before that last step. The video id starts from the plain view id, without prefix or
    // suffix.
    item->LoadFromObject(CatalogObject({{"ViewId", "cannon"}, {"SnapshotSuffix", "_small"}, {"BuyRules", "level:3"}}));
    EXPECT_EQ(item->GetPreviewViewId(), "preview.cannon_small_silhouette");
    EXPECT_EQ(item->GetPreviewViewId(true), "preview.cannon_small");
    EXPECT_EQ(item->GetRawPreviewViewId(), "preview.cannon_small");
    EXPECT_EQ(item->VideoViewId(), "cannon_explanation");
}

TEST(BaseCatalogItemValueObjectTest, TagsSplitAtSemicolonsElseCommasAndKeepBlanks) {
    EXPECT_TRUE(Loaded(CatalogObject({{"Tags", "new;sale"}}))->IsForSale());
    auto commas = Loaded(CatalogObject({{"Tags", "new,sale"}}));
    EXPECT_TRUE(commas->IsNew());
    EXPECT_TRUE(commas->IsForSale());
    // The blank after the comma stays part of the second tag, which is then " sale" and does not
    // match.
    auto blank = Loaded(CatalogObject({{"Tags", "new, sale"}}));
    EXPECT_TRUE(blank->IsNew());
    EXPECT_FALSE(blank->IsForSale());
    EXPECT_TRUE(Loaded(CatalogObject({{"Tags", Value::MakeList({"event", "vip"})}}))->HasTag("vip"));
    // A value that is neither text nor a list leaves Tags without a value, whereas a missing key
    // still gives a list.
    EXPECT_FALSE(Loaded(CatalogObject({{"Tags", 5}}))->Tags.has_value());
    EXPECT_TRUE(Loaded(CatalogObject({}))->Tags.has_value());
}

TEST(BaseCatalogItemValueObjectTest, ReleaseDatesAreUtcInstantsAndUnreadableOnesAreNaN) {
    // Milliseconds since 1970 in UTC, so the expected number does not depend on the time zone of
    // the machine.
    constexpr double MAY_FIRST_2024_NOON = 1714564800000.0;
    EXPECT_EQ(BaseCatalogItemValueObject::ParseReleaseDate("2024-05-01 12:00:00"), MAY_FIRST_2024_NOON);
    EXPECT_EQ(BaseCatalogItemValueObject::ParseReleaseDate("2024/05/01 12:00"), MAY_FIRST_2024_NOON);
    EXPECT_EQ(BaseCatalogItemValueObject::ParseReleaseDate("05/01/2024 12:00:00"), MAY_FIRST_2024_NOON);
    EXPECT_EQ(BaseCatalogItemValueObject::ParseReleaseDate("1970-01-01T00:00:00 UTC"), 0);
    EXPECT_TRUE(std::isnan(BaseCatalogItemValueObject::ParseReleaseDate("soon")));
    // Month 13 is refused, not carried over into the next year. The check needs isnan because NaN
    // is not equal even to itself.
    EXPECT_TRUE(std::isnan(BaseCatalogItemValueObject::ParseReleaseDate("2024-13-01 00:00")));
    EXPECT_TRUE(std::isnan(Loaded(CatalogObject({{"ReleaseDate", "never"}}))->ReleaseDate));
}

TEST(BaseCatalogItemValueObjectTest, PropertiesNeedBothKeysAndFillPlaceholdersInOrder) {
    // Property_2 has no value key and is dropped, so "flying" moves up and fills {1} although its
    // key carries the number 3.
    auto item = Loaded(CatalogObject({{"Property_1", "speed"},
                                      {"Property_1_Value", 12},
                                      {"Property_2", "lonely"},
                                      {"Property_3", "flying"},
                                      {"Property_3_Value", "TRUE"}}));
    EXPECT_TRUE(item->HasProperty("speed"));
    EXPECT_FALSE(item->HasProperty("lonely"));
    EXPECT_EQ(item->GetPropertyAsInt("speed"), 12);
    EXPECT_TRUE(item->GetPropertyAsBoolean("flying"));
    EXPECT_EQ(item->GetPropertyAsString("missing"), std::nullopt);
    EXPECT_EQ(item->LocalizeWithProperties("{0} km/h, flying {1}"), "12 km/h, flying TRUE");
    // Setting a property that exists replaces its value, so the count below stays at 2.
    item->SetPropertyAsInt("speed", 20);
    EXPECT_EQ(item->GetPropertyAsNumber("speed"), 20);
    EXPECT_EQ(item->Properties->size(), 2u);
}

}  // namespace
}  // namespace tl
