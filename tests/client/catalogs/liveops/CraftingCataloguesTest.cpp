/*
 * Checks the three catalogues behind crafting: collectibles, the materials they are redeemed for,
 * and the recipes that consume ingredients. Helper functions turn short fixture rows or partial
 * records into catalogue objects and load them into a new collection. The link between the first
 * two is a text: a collectible names its material in RedeemReward, and the tests rely on the
 * helper building it as "material_" plus the id. Where a result depends on what the player holds,
 * a signed-in player is set up and the inventory is changed between checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CatalogTestSupport.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {
namespace {

using test::CatalogObject;

// Rows are written as positional brace lists, so the order of the fields is part of every test
// below. A new field belongs at the end with a default; put in the middle, it would shift the
// values after it.
struct CollectibleFixture {
    std::string id;
    int uniqueId;
    int type;
    bool isDefault = true;
    bool purchasable = true;
    std::vector<int> gameModes = {};
};

// Builds one record per row, keyed by its id. GameModes is written even when the list is empty, so
// a missing key is not covered by this helper but by the test with the "bare" row.
Value CollectiblesObject(const std::vector<CollectibleFixture>& rows) {
    Value object = Value::MakeMap();
    for (const auto& row : rows) {
        Value modes = Value::MakeList();
        for (int mode : row.gameModes) {
            modes.push(mode);
        }
        object.set(row.id, CatalogObject({{"Id", row.id},
                                          {"UniqueId", row.uniqueId},
                                          {"Type", row.type},
                                          {"IsDefault", row.isDefault},
                                          {"Redeemable", true},
                                          {"Purchasable", row.purchasable},
                                          {"RedeemReward", "material_" + row.id},
                                          {"GameModes", modes}}));
    }
    return object;
}

// A new collection is loaded without a mark for refresh. Only a test that loads the same
// collection again has to set it.
Ref<CollectiblesCatalogItemCollection> LoadedCollectibles(const std::vector<CollectibleFixture>& rows) {
    auto collectibles = New<CollectiblesCatalogItemCollection>();
    collectibles->LoadFromObject(CollectiblesObject(rows), "1");
    return collectibles;
}

// Keeps the order of the items, so comparisons with its result check order as well as content. An
// entry must not be null, since it is dereferenced unchecked.
std::vector<std::string> IdsOf(const BaseCatalogItemCollection::ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->Id);
    }
    return ids;
}

// The row has just an Id and a UniqueId. Each expected value is thus a default, among them a
// multiplier of 1, which leaves a rotation as it is.
TEST(CollectiblesCatalogTest, AbsentKeysTakeTheirDefaults) {
    auto collectibles = New<CollectiblesCatalogItemCollection>();
    collectibles->LoadFromObject(CatalogObject({{"bare", CatalogObject({{"Id", "bare"}, {"UniqueId", 3}})}}), "1");
    const auto bare = collectibles->GetValueObject("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_DOUBLE_EQ(bare->RotationMultiplier, 1);
    EXPECT_TRUE(bare->GameModes.empty());
    EXPECT_TRUE(bare->MiningId.empty());
    // A missing reward is an empty optional and not an empty text, so it has to be tested before
    // it is read.
    EXPECT_FALSE(bare->RedeemReward.has_value());
    EXPECT_EQ(bare->PickupSound, nullptr);
    EXPECT_TRUE(collectibles->GetMineables().empty());
    EXPECT_EQ(bare->HistoryGroup(), "default");
}

TEST(CollectiblesCatalogTest, KindsTheirDefaultsAndTheMine) {
    // Both stars are defaults of type 2, the shell is no default, and the two rows of type 1 have
    // a game mode, one of them without being for sale.
    auto collectibles = LoadedCollectibles({
        {"star_small", 7, 2},
        {"star_big", 12, 2},
        {"shell", 3, 10, false},
        {"crystal", 4, 1, true, true, {8}},
        {"held_only", 5, 1, true, false, {8}},
    });
    // When a type has two defaults, a single one is returned: "star_big", the second of them in
    // the rows.
    EXPECT_EQ(collectibles->GetDefaultOfType(2)->UniqueId, 12);
    // A type whose rows are not defaults and a type without rows give the same null.
    EXPECT_EQ(collectibles->GetDefaultOfType(10), nullptr);
    EXPECT_EQ(collectibles->GetDefaultOfType(99), nullptr);
    // The types are in text order, where "10" comes before "2". Numeric order would be 1, 2, 10,
    // and row order 2, 10, 1.
    EXPECT_EQ(collectibles->GetTypes(), (std::vector<int32_t>{1, 10, 2}));
    EXPECT_EQ(IdsOf(collectibles->GetCollectiblesByType(2)), (std::vector<std::string>{"star_big", "star_small"}));
    // A game mode makes a collectible mineable whether or not it is for sale, so "held_only" is
    // listed too.
    EXPECT_EQ(IdsOf(collectibles->GetMineables()), (std::vector<std::string>{"crystal", "held_only"}));

    test::SignedInPlayer player;
    player.user->Inventory->AddItem("held_only", 1);
    // A held collectible that is not for sale is no default to redeem and buy.
    EXPECT_EQ(IdsOf(collectibles->GetDefaultPurchasableItems(false)),
              (std::vector<std::string>{"star_small", "star_big", "crystal"}));

    // The material is made by hand with nothing but its Id, which is what gets matched against
    // RedeemReward. The raw pointer is only lent for the call; the local reference keeps the
    // object alive.
    auto material = New<CraftingMaterialCatalogItemValueObject>();
    material->Id = "material_crystal";
    EXPECT_EQ(collectibles->GetBasedOnMaterial(material.get())->Id, "crystal");
}

TEST(CollectiblesCatalogTest, AReloadKeepsTheObjectOfEachUniqueId) {
    auto collectibles = LoadedCollectibles({{"star", 1, 1}, {"shell", 2, 2}});
    const auto star = collectibles->GetValueObject("star");
    const auto shell = collectibles->GetValueObject("shell");
    // The mark precedes the second load here as well, which also brings a new version text.
    collectibles->MarkToRefresh();
    collectibles->LoadFromObject(CollectiblesObject({{"star", 1, 5}}), "2");
    EXPECT_EQ(collectibles->GetValueObject("star"), star);
    // Read through the reference taken before the reload: the Type went from 1 to 5 in the same
    // object, so holders of old references see new data.
    EXPECT_EQ(star->Type, 5);
    EXPECT_EQ(collectibles->GetValueObject("shell"), nullptr);
    // The shell has left the lookup by Id and the list of value objects, but its unique id still
    // leads to the very same object.
    EXPECT_EQ(collectibles->GetByUniqueId(2), shell);
    EXPECT_EQ(collectibles->valueObjects().size(), 1u);
}

TEST(CraftingMaterialsCatalogTest, PurchasableMaterialsOfCollectiblesEachOnce) {
    auto materials = New<CraftingMaterialsCatalogItemCollection>();
    materials->LoadFromObject(
        CatalogObject({
            {"material_star", CatalogObject({{"Id", "material_star"}, {"Purchasable", true}, {"ViewId", "dust"}})},
            {"material_shell", CatalogObject({{"Id", "material_shell"}, {"Purchasable", false}})},
        }),
        "1");
    // The materials these collectibles point to are "material_star", "material_shell" and
    // "material_star_again"; the last one has no row in the materials catalogue.
    auto collectibles = LoadedCollectibles({{"star", 1, 1}, {"shell", 2, 2}, {"star_again", 3, 1}});
    const auto star = collectibles->GetValueObject("star");
    // The star is listed twice to show that its material is returned once. The shell's material
    // exists but is not purchasable, so it is left out.
    BaseCatalogItemCollection::ItemList sources = {star, collectibles->GetValueObject("shell"), star};
    EXPECT_EQ(IdsOf(materials->GetPurchasableItemsFrom(sources)), (std::vector<std::string>{"material_star"}));
    EXPECT_EQ(materials->GetValueObject("material_star")->GetRawPreviewViewId(), "material.preview.dust");
}

// Starts from a recipe that is offered and yields soft currency, then sets the extra keys over it.
// As the extras come last, a test can replace a base value, for example Purchasable with false.
Value RecipeObject(std::initializer_list<std::pair<std::string, Value>> extra) {
    Value object = CatalogObject(
        {{"Purchasable", true}, {"RewardType", "Currency"}, {"ContentType", "Currency"}, {"ContentId", "soft"}});
    for (const auto& [key, value] : extra) {
        object.set(key, value);
    }
    return object;
}

// Meant for a first load. A later change goes through ReloadFromObject on the collection it
// returns.
Ref<CraftingRecipesCatalogItemCollection> LoadedRecipes(const Value& object) {
    auto recipes = New<CraftingRecipesCatalogItemCollection>();
    recipes->LoadFromObject(object, "1");
    return recipes;
}

// The slots used are 1, 3 and 4, so an unused slot in the middle must not end the reading.
TEST(CraftingRecipesCatalogTest, IngredientsAddUpOverTheSlotsAndAreRebuiltByAReload) {
    auto recipes = LoadedRecipes(CatalogObject({{"r", RecipeObject({{"Id", "r"},
                                                                    {"Ingredient_01_Type", "A"},
                                                                    {"Ingredient_01_Amount", 3},
                                                                    {"Ingredient_03_Type", "A"},
                                                                    {"Ingredient_03_Amount", 2},
                                                                    {"Ingredient_04_Type", "B"},
                                                                    {"Ingredient_04_Amount", 0}})}}));
    const auto recipe = recipes->GetValueObject("r");
    // A is summed over two slots, 3 + 2 = 5. B is dropped because its amount is 0; otherwise it
    // would show up in this text.
    EXPECT_EQ(recipe->Ingredients()->ToString(), "A:5");
    EXPECT_EQ(recipe->GetIngredientType(), "A");
    EXPECT_EQ(recipe->GetIngredientValue(), 5);

    test::SignedInPlayer player;
    // The recipe needs 5 of A. The player has none, then 4, and is ready with the fifth.
    EXPECT_FALSE(recipe->IsReadyForCrafting());
    player.user->Inventory->AddItem("A", 4);
    EXPECT_FALSE(recipe->IsReadyForCrafting());
    // The last unit goes in under another inventory type, so the check has to add up the amounts
    // of both types: 4 + 1.
    player.user->Inventory->AddItem("A", 1, InventoryModel::TYPE_SESSION);
    EXPECT_TRUE(recipe->IsReadyForCrafting());

    recipes->ReloadFromObject(
        CatalogObject({{"r", RecipeObject({{"Id", "r"}, {"Ingredient_02_Type", "B"}, {"Ingredient_02_Amount", 1}})}}),
        "2");
    // Had the ingredients of the first load been kept or merged, A would still be listed here.
    EXPECT_EQ(recipes->GetValueObject("r")->Ingredients()->ToString(), "B:1");

    auto empty = LoadedRecipes(CatalogObject({{"e", RecipeObject({{"Id", "e"}})}}));
    // Without ingredients nothing can be lacking, so the recipe is ready. Its ingredient type is
    // then an empty optional, which callers have to check.
    EXPECT_TRUE(empty->GetValueObject("e")->IsReadyForCrafting());
    EXPECT_FALSE(empty->GetValueObject("e")->GetIngredientType().has_value());
}

// Each row left out fails for one reason of its own, so a broken condition shows up as one extra
// id in the result.
TEST(CraftingRecipesCatalogTest, RecipesOfferedToAPlayerWithoutVip) {
    test::SignedInPlayer player;
    auto recipes = LoadedRecipes(CatalogObject({
        {"non_vip", RecipeObject({{"Id", "non_vip"}, {"VipFilter", "NON_VIP_ONLY"}})},
        {"vip", RecipeObject({{"Id", "vip"}, {"VipFilter", "VIP_ONLY"}})},
        {"none", RecipeObject({{"Id", "none"}, {"VipFilter", "NONE"}})},
        {"unfiltered", RecipeObject({{"Id", "unfiltered"}})},
        {"crafted_once", RecipeObject({{"Id", "crafted_once"}})},
        {"repeatable", RecipeObject({{"Id", "repeatable"}, {"Repeatable", true}})},
        {"makes_nothing", RecipeObject({{"Id", "makes_nothing"}, {"ContentType", "Nowhere"}})},
        {"hidden", RecipeObject({{"Id", "hidden"}, {"Purchasable", false}})},
    }));
    // Holding an item with the recipe's own id counts as having crafted it. That removes
    // "crafted_once", while Repeatable keeps the other recipe on offer.
    player.user->Inventory->AddItem("crafted_once", 1);
    player.user->Inventory->AddItem("repeatable", 1);
    EXPECT_EQ(IdsOf(recipes->GetRecipesForUser(false)),
              (std::vector<std::string>{"non_vip", "unfiltered", "repeatable"}));
}

// An item counts as crafted if a purchasable recipe makes it and it cannot be bought itself. One
// item object is altered step by step to test one condition at a time.
TEST(CraftingRecipesCatalogTest, CraftedItemsAreThoseThatOnlyARecipeMakes) {
    auto recipes = LoadedRecipes(CatalogObject({
        {"makes_gift", RecipeObject({{"Id", "makes_gift"}, {"ContentId", "gift"}})},
        {"hidden_makes_toy", RecipeObject({{"Id", "hidden_makes_toy"}, {"ContentId", "toy"}, {"Purchasable", false}})},
    }));
    auto item = New<BaseCatalogItemValueObject>();
    item->Id = "gift";
    EXPECT_TRUE(recipes->IsCraftedItem(item));
    // The recipe for the gift is unchanged; being for sale is enough to turn the answer round.
    item->Purchasable = true;
    EXPECT_FALSE(recipes->IsCraftedItem(item));
    item->Purchasable = false;
    item->Id = "toy";
    // A recipe for the toy exists but is not purchasable, so it does not count.
    EXPECT_FALSE(recipes->IsCraftedItem(item));
    // A recipe passed in as the item counts as crafted, even one that is hidden and that no other
    // recipe makes.
    EXPECT_TRUE(recipes->IsCraftedItem(recipes->GetValueObject("hidden_makes_toy")));
}

TEST(CraftingRecipesCatalogTest, ViewIdsOfRandomRewardsAndCraftedRecipes) {
    test::SignedInPlayer player;
    auto recipes = LoadedRecipes(CatalogObject({
        {"random", RecipeObject({{"Id", "random"}, {"RewardType", "Random"}, {"ContentType", "ZozozaVadm"}})},
        {"other", RecipeObject({{"Id", "other"}, {"RewardType", "Something"}})},
    }));
    EXPECT_EQ(recipes->GetValueObject("random")->ViewId(), "crafting.recipe.preview.crafting_reward_random_type_10");
    EXPECT_EQ(recipes->GetValueObject("other")->ViewId(), "");
    // The view id follows the inventory at the time of the call: once the recipe is held, the same
    // object returns the name with the silhouette ending. A view id stored at load time would miss
    // this change.
    player.user->Inventory->AddItem("random", 1);
    EXPECT_EQ(recipes->GetValueObject("random")->ViewId(),
              "crafting.recipe.preview.crafting_reward_random_type_10_silhouette");
}

}  // namespace
}  // namespace tl
