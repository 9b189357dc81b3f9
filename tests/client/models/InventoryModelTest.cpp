/*
 * Checks how the player's inventory adds, merges, spends and expires holdings, and which ids it
 * announces while doing so. A holding lasts for a life, for a session or permanently, and the
 * global death and round-end actions remove what has run out. The fixture listens to Changed from
 * the start, so the tests can compare the announced ids with the amounts they read back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

class InventoryModelTest : public ::testing::Test {
protected:
    InventoryModelTest() {
        // A change without an id is noted as "*". This is how changes that are not tied to one
        // item, such as the end of a round, show up in the list.
        inventory->Changed->add(Callback<void(const std::optional<std::string>&)>(
            [this](const std::optional<std::string>& id) { changes.push_back(id.value_or("*")); }));
    }

    // The world has to be declared before inventory: members are initialized in declaration order,
    // and the initializer of inventory reads world.user.
    test::PlayerWorld world;
    Ref<InventoryModel> inventory = world.user->Inventory;
    std::vector<std::string> changes;
};

TEST_F(InventoryModelTest, AddingAnIdThatIsHeldAddsTheAmountsAndKeepsTheFirstTime) {
    auto first = UserInventoryEntryValueObject::CreateFrom("hat", 2);
    first->pGottenOn = 100;
    inventory->AddValue(first);
    auto second = UserInventoryEntryValueObject::CreateFrom("hat", 3);
    second->pGottenOn = 500;
    inventory->AddValue(second);
    const auto entry = inventory->GetEntryById("hat");
    EXPECT_EQ(entry->pAmount, 5);
    EXPECT_EQ(entry->pGottenOn, 100);
    // The amounts add up to 2 + 3 = 5 and the first time, 100, is kept. The later grant's time,
    // 500, goes into pUsedOn.
    EXPECT_EQ(entry->pUsedOn, 500);
    EXPECT_EQ(changes, (std::vector<std::string>{"hat", "hat"}));
}

TEST_F(InventoryModelTest, APermanentGrantOutlivesTheRoundWhenATemporaryOneIsHeld) {
    inventory->AddItem("booster", 1, InventoryModel::TYPE_SESSION);
    // An entry created without a type counts as permanent. The total is 1 + 2 = 3, but the parts
    // are kept apart by type, so the round takes 1 and leaves 2.
    inventory->AddValue(UserInventoryEntryValueObject::CreateFrom("booster", 2));
    EXPECT_EQ(inventory->GetAmount("booster"), 3);
    GameAction::ROUND_END->Dispatch();
    EXPECT_TRUE(inventory->HasKey("booster"));
    EXPECT_EQ(inventory->GetAmount("booster"), 2);
}

TEST_F(InventoryModelTest, ASpentHoldingIsNoLongerOwned) {
    inventory->AddItem("token", 1, InventoryModel::TYPE_SESSION);
    // The token is held for the session yet spent as permanent: the type given need not match the
    // one held. At a total of zero the entry itself goes.
    inventory->Consume("token", 1, InventoryModel::TYPE_PERMANENT);
    EXPECT_FALSE(inventory->HasKey("token"));
    EXPECT_EQ(inventory->GetAmount("token"), 0);
    EXPECT_EQ(inventory->GetEntryById("token"), nullptr);

    inventory->AddItem("x", 2);
    inventory->Consume("x", 2);
    EXPECT_FALSE(inventory->HasKey("x"));
    changes.clear();
    inventory->Consume("unknown");
    EXPECT_TRUE(changes.empty());
}

TEST_F(InventoryModelTest, DeathEndsTheLifeHoldingsAndTheRoundEndsBoth) {
    inventory->AddItem("shield", 1, InventoryModel::TYPE_LIFE);
    inventory->AddItem("map", 1, InventoryModel::TYPE_SESSION);
    inventory->AddItem("crown", 1, InventoryModel::TYPE_PERMANENT);
    GameAction::PLAYER_DEATH->Dispatch();
    EXPECT_FALSE(inventory->HasKey("shield"));
    EXPECT_TRUE(inventory->HasKey("map"));
    GameAction::ROUND_END->Dispatch();
    EXPECT_FALSE(inventory->HasKey("map"));
    EXPECT_TRUE(inventory->HasKey("crown"));
    EXPECT_EQ(changes.back(), "*");
}

TEST_F(InventoryModelTest, ABundleAddsOneOfEachEntryWhateverItsAmount) {
    auto bundle = New<BundleCatalogItemValueObject>();
    bundle->Id = "starter";
    for (const char* id : {"sword", "helmet"}) {
        auto entry = New<BundleCatalogItemEntry>();
        entry->Id = id;
        bundle->pEntries.push_back(entry);
    }
    // The amount 3 applies to the bundle's own id; the sword and the helmet still come once each.
    inventory->AddItem(bundle, 3);
    EXPECT_EQ(inventory->GetAmount("starter"), 3);
    EXPECT_EQ(inventory->GetAmount("sword"), 1);
    EXPECT_EQ(inventory->GetAmount("helmet"), 1);
}

TEST_F(InventoryModelTest, ThePurchaseAndTheUserDataFillPermanentHoldings) {
    WireObject item;
    item.putText("id", "cape");
    item.putInt("co", 2);
    WireObject purchase;
    purchase.putArray("mi", {WireValue::FromObject(item)});
    inventory->AddFromPurchase(purchase);
    // The purchase reply carries no time, so the entry gets the current clock time. The user data
    // below brings its own under go.
    EXPECT_EQ(inventory->EntriesByCatalogId.at("cape")->pGottenOn, test::PlayerWorld::NOW);

    WireObject held;
    held.putText("euid", "boots");
    held.putLong("go", 123);
    held.putInt("c", 4);
    WireObject data;
    data.putArray("i", {WireValue::FromObject(held)});
    inventory->FillWith(data);
    EXPECT_EQ(inventory->EntriesByCatalogId.at("boots")->pAmount, 4);
    EXPECT_EQ(inventory->EntriesByCatalogId.at("boots")->pGottenOn, 123);
}

TEST_F(InventoryModelTest, SettingAnAmountOfZeroRemovesTheHolding) {
    inventory->SetAmountOf("gem", 5);
    EXPECT_EQ(inventory->GetAmount("gem"), 5);
    inventory->SetAmountOf("gem", 0);
    EXPECT_FALSE(inventory->HasKey("gem"));
}

}  // namespace
}  // namespace tl
