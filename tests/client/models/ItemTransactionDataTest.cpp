/*
 * Checks the verdict that a catalog item or user record gives about itself: whether it can be
 * bought or crafted, is locked, owned or in use, and what is short. The main type and the sub-type
 * are decided separately, so an item can be available to buy and still report missing money. Tests
 * change the player's balances, level or inventory and ask again, because each GetTransactionData
 * call has to reflect the current state.
 */
#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "base/Value.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

// The cost is written as name:amount and the rules as name or name:value, with several parts
// joined by semicolons. The id is fixed to "item", so a test makes the item owned by adding that
// id to the inventory.
template <class Item = BaseCatalogItemValueObject>
Ref<Item> ItemCosting(const std::string& cost, const std::string& rules = "") {
    auto item = New<Item>();
    item->Id = "item";
    item->BuyCostRaw = cost;
    item->BuyRulesRaw = rules;
    return item;
}

class ItemVerdictTest : public ::testing::Test {
protected:
    test::PlayerWorld world;
};

TEST_F(ItemVerdictTest, APurchaseDependsOnTheBalancesAndNamesTheMissingCurrency) {
    world.user->Currency->Values->SetKeyValue("soft", 50);
    world.user->Currency->Values->SetKeyValue("hard", 10);
    struct CostCase {
        const char* cost;
        int32_t subType;
    };
    // With 50 soft and 10 hard, a price of exactly 50 soft is affordable. A price that includes
    // hard currency reports the hard sub-type even where the soft part falls short: 50 of 100
    // soft, while 10 hard covers 5.
    for (const CostCase& row : {CostCase{"", ItemTransactionData::SUB_TYPE_ENOUGH_MONEY},
                                CostCase{"soft:50", ItemTransactionData::SUB_TYPE_ENOUGH_MONEY},
                                CostCase{"soft:100", ItemTransactionData::SUB_TYPE_NOT_ENOUGH_MONEY},
                                CostCase{"soft:100;hard:5", ItemTransactionData::SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY},
                                CostCase{"material_a:2", ItemTransactionData::SUB_TYPE_NOT_ENOUGH_MATERIALS}}) {
        const auto verdict = ItemCosting(row.cost)->GetTransactionData();
        EXPECT_EQ(verdict->pType, ItemTransactionData::TYPE_AVAILABLE_TO_BUY) << row.cost;
        EXPECT_EQ(verdict->pSubType, row.subType) << row.cost;
    }
    // Materials are counted in the inventory, not among the currency balances. Two held against a
    // cost of two is enough, and the sub-type then names materials instead of money.
    world.user->Inventory->AddItem("material_a", 2);
    EXPECT_EQ(ItemCosting("material_a:2")->GetTransactionData()->pSubType,
              ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS);
}

TEST_F(ItemVerdictTest, TheLevelLockIsReportedBeforeTheVipLock) {
    world.user->Progression->Level = 1;
    // Both rules fail at level 1 although vip is written first, so the order of the text does not
    // decide which lock is reported. Level 5 meets level:5 exactly, and the VIP lock then shows.
    const auto item = ItemCosting("", "vip;level:5");
    EXPECT_EQ(item->GetTransactionData()->pType, ItemTransactionData::TYPE_LOCKED);
    EXPECT_EQ(item->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL);
    EXPECT_TRUE(item->GetTransactionData()->pIsVip);
    world.user->Progression->Level = 5;
    EXPECT_EQ(item->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP);

    world.user->Inventory->AddItem("item", 1);
    const auto& owned = item->GetTransactionData();
    EXPECT_EQ(owned->pType, ItemTransactionData::TYPE_OWNED);
    EXPECT_EQ(owned->pSubType, ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP) << "owning leaves the sub-type";
}

TEST_F(ItemVerdictTest, ALandscapeTheWorldUsesIsInUseBeforeOwned) {
    auto landscape = ItemCosting<WorldLandscapeCatalogItemValueObject>("");
    landscape->UniqueId = 4;
    world.user->Inventory->AddItem("item", 1);
    auto edited = New<UserArenaValueObject>();
    edited->LandscapeUniqueId = 4;
    // The world being edited is passed in and matched by the landscape's unique id, 4. Without
    // that argument the same item falls back to owned.
    EXPECT_EQ(landscape->GetTransactionData(edited)->pType, ItemTransactionData::TYPE_IN_USE);
    EXPECT_EQ(landscape->GetTransactionData()->pType, ItemTransactionData::TYPE_OWNED);
}

TEST_F(ItemVerdictTest, WheelPrizesAndRecipesHaveTheirOwnSubTypes) {
    auto prize = ItemCosting<WheelPrizeCatalogItemValueObject>("ticket_season_1:2");
    EXPECT_EQ(prize->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_NOT_ENOUGH_WHEEL_TICKETS);
    world.user->Inventory->AddItem("ticket_season_1", 2);
    EXPECT_EQ(prize->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_ENOUGH_WHEEL_TICKETS);

    auto recipe = New<CraftingRecipeCatalogItemValueObject>();
    // The recipe demands level 99, yet its verdict stays available to craft, so the level rule
    // does not lock it.
    recipe->LoadFromObject(Value::MakeMap(
        {{"Id", "item"}, {"BuyRules", "level:99"}, {"Ingredient_01_Type", "material_b"}, {"Ingredient_01_Amount", 3}}));
    // The game mode alone changes which shortage is named: mining tokens with this mode set, plain
    // materials once the list is cleared.
    recipe->GameModes = {8};
    EXPECT_EQ(recipe->GetTransactionData()->pType, ItemTransactionData::TYPE_AVAILABLE_TO_CRAFT);
    EXPECT_EQ(recipe->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_NOT_ENOUGH_MINING_TOKENS);
    recipe->GameModes.clear();
    EXPECT_EQ(recipe->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_NOT_ENOUGH_MATERIALS);
    world.user->Inventory->AddItem("material_b", 3);
    EXPECT_EQ(recipe->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS);
}

TEST_F(ItemVerdictTest, PrefabsAreOwnedByTheirCreatorAndInUseForOthers) {
    world.user->ActorId = 3;
    auto prefab = New<UserPrefabValueObject>();
    prefab->OwnerId = 4;
    EXPECT_EQ(prefab->GetTransactionData()->pType, ItemTransactionData::TYPE_IN_USE);
    EXPECT_EQ(prefab->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_ENOUGH_MONEY);
    prefab->OwnerId = 3;
    EXPECT_EQ(prefab->GetTransactionData()->pType, ItemTransactionData::TYPE_OWNED);
    // Two calls give the same object. A caller that keeps a verdict may therefore see it change
    // after a later call and should copy the fields it needs to compare.
    EXPECT_EQ(prefab->GetTransactionData(), prefab->GetTransactionData()) << "one verdict per record";
}

TEST_F(ItemVerdictTest, TheSharedShortfallsCarryNoItem) {
    EXPECT_EQ(ItemTransactionData::GetGenericNoHard()->pSubType,
              ItemTransactionData::SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY);
    EXPECT_EQ(ItemTransactionData::GetGenericNoMoney()->GetLockedReason(), "KT_NOT_ENOUGH_COINS_TEXT");
    // The item is held through a weak reference, and a shared verdict belongs to no item, so code
    // that reads it must expect lock() to give nothing.
    EXPECT_FALSE(ItemTransactionData::GetGenericNoWheelTicket()->pItem.lock());
}

}  // namespace
}  // namespace tl
