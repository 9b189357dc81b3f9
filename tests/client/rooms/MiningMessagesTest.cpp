/*
 * Checks how the mining messages turn wire objects into inventory entries, mining values, callback
 * arguments and the data of a mine. The round tests need a signed-in player and filled catalogues,
 * because rewards and purchases arrive as unique ids that must be looked up before anything is
 * granted. The remaining tests feed one push, reply or request at a time and compare keys and
 * values. The catalogues are shared by the whole process, so whoever fills one empties it again.
 */
#include <gtest/gtest.h>

#include "client/catalogs/CatalogTestSupport.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningLayersCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/mining/MiningMessages.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/LavaStateData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

using test::CatalogObject;

// Messages name an item by these numbers, whereas the inventory and the catalogue lookups below
// use text ids such as "laser_2". The catalogue entry links the two.
constexpr int32_t LASER_ID = 151;
constexpr int32_t STORAGE_ID = 152;
constexpr int32_t GEM_ID = 5;
constexpr int32_t GOLD_ID = 6;

// One entry of a reward list: the catalogue space, the unique id within that space and the amount.
// The three parameters share a type, so swapped arguments compile without complaint.
WireObject Reward(int32_t space, int32_t uniqueId, int32_t amount) {
    WireObject reward;
    reward.putInt("c", space);
    reward.putInt("id", uniqueId);
    reward.putInt("a", amount);
    return reward;
}

/// A signed-in player in a mining round, with two upgrades and two collectibles in the catalogues.
class MiningRoundTest : public ::testing::Test {
protected:
    // The figures come back in the tests: the laser's gain of 2.5 as the laser multiplier, the
    // storage's gain of 24 as the storage amount, and the cost "material_token:40" as 40 tokens
    // taken from the inventory.
    void SetUp() override {
        CatalogsModel::pMiningUpgradesCatalog->LoadFromObject(
            CatalogObject({
                {"laser_2", CatalogObject({{"Id", "laser_2"},
                                           {"UniqueId", LASER_ID},
                                           {"UpgradeType", "MiningLaser"},
                                           {"GainedValue", 2.5},
                                           {"BuyCost", "material_token:30"}})},
                {"storage_2", CatalogObject({{"Id", "storage_2"},
                                             {"UniqueId", STORAGE_ID},
                                             {"UpgradeType", "MiningStorage"},
                                             {"GainedValue", 24},
                                             {"BuyCost", "material_token:40"}})},
            }),
            "1");
        CatalogsModel::pCollectiblesCatalog->LoadFromObject(
            CatalogObject({{"gem", CatalogObject({{"Id", "gem"}, {"UniqueId", GEM_ID}})},
                           {"gold", CatalogObject({{"Id", "gold"}, {"UniqueId", GOLD_ID}})}}),
            "1");
        player.user->MiningData->Setup();
    }

    // The catalogues outlive the fixture, so an empty map replaces the items before another test
    // runs.
    void TearDown() override {
        CatalogsModel::pMiningUpgradesCatalog->LoadFromObject(Value::MakeMap(), "2");
        CatalogsModel::pCollectiblesCatalog->LoadFromObject(Value::MakeMap(), "2");
    }

    // Looks up by text id and returns the catalogue's own object, which the purchase test compares
    // by identity.
    Ref<MiningUpgradesCatalogItemValueObject> Upgrade(const std::string& id) {
        return CatalogsModel::pMiningUpgradesCatalog->GetValueObject(id);
    }

    const Ref<InventoryModel>& inventory() { return player.user->Inventory; }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so the user
    // exists during both.
    test::SignedInPlayer player;
};

TEST_F(MiningRoundTest, AChestsRewardsAreHeldByKindAndAnUpgradeAmongThemIsFittedInstead) {
    const int32_t collectibles = CatalogSpace::CATALOG_SPACE_COLLECTIBLE.Value;
    WireObject push;
    // Rewards under "tr" last for the round and those under "r" are permanent. The space in each
    // entry decides the treatment as well: the laser comes in the temporary list, yet it changes
    // the mining values and leaves no inventory entry.
    push.putArray("tr", {WireValue::FromObject(Reward(collectibles, GEM_ID, 2)),
                         WireValue::FromObject(Reward(CatalogSpace::CATALOG_SPACE_MINING_UPGRADES.Value, LASER_ID, 1)),
                         WireValue::FromObject(Reward(collectibles, 999, 4))});  // unknown: skipped
    push.putArray("r", {WireValue::FromObject(Reward(collectibles, GOLD_ID, 3))});
    push.putInt("s", 25);
    bool calledBack = false;
    New<MiningChestRewardReceive>("mcr", ReceiverCallback([&calledBack] { calledBack = true; }))->Apply("mcr", push);
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(inventory()->TemporaryEntriesByCatalogId.count("gem"), 1U) << "held until the round ends";
    EXPECT_EQ(inventory()->EntriesByCatalogId.count("gold"), 1U) << "kept for good";
    // The amount is found although the gem sits among the temporary entries, so callers of
    // GetAmount need not know which kind they hold.
    EXPECT_EQ(inventory()->GetAmount("gem"), 2);
    EXPECT_EQ(inventory()->GetAmount("gold"), 3);
    EXPECT_DOUBLE_EQ(player.user->MiningData->pLaserMultiplier, 2.5);
    EXPECT_EQ(inventory()->GetAmount("laser_2"), 0) << "a won upgrade is fitted, not held";

    // Without a callback the rewards still land.
    New<MiningChestRewardReceive>("mcr")->Apply("mcr", push);
    // The same push applied again adds another 3 to the 3 already held.
    EXPECT_EQ(inventory()->GetAmount("gold"), 6);
}

TEST_F(MiningRoundTest, ABoughtStorageUpgradeIsPaidHeldOnceAndSetsTheStorage) {
    // With 55 tokens and a price of 40, one purchase leaves 15, the figure the rest of the test
    // watches.
    inventory()->AddItem("material_token", 55, InventoryModel::TYPE_SESSION);
    std::vector<Value> bought;
    // ANY_ACTION reports other actions too, so the observer keeps just the parameters of
    // purchases.
    GameAction::Observer observer([&bought](const Ref<GameAction>& action, const Value& params) {
        if (action == GameAction::BUY_TEMPORARY_ITEM) {
            bought.push_back(params);
        }
    });
    GameAction::ANY_ACTION->add(observer);
    auto request = New<BuyUpgradeExchange>();
    WireObject sent;
    request->FillParams(sent, Value(Ref<Object>(Upgrade("storage_2"))));
    EXPECT_EQ(sent.getInt("c"), 15);
    EXPECT_EQ(sent.getInt("i"), STORAGE_ID);

    // The purchase takes effect when the reply arrives, not when the request is filled. The reply
    // repeats the "c" and "i" that were sent, and the item is looked up from those.
    WireObject reply;
    reply.putByte("r", 0);
    reply.putInt("c", 15);
    reply.putInt("i", STORAGE_ID);
    // The result code is handed to the caller, with 0 for an accepted purchase.
    EXPECT_EQ(request->ProcessResponse(reply), Value(0));
    EXPECT_EQ(inventory()->GetAmount("material_token"), 15);
    EXPECT_EQ(inventory()->TemporaryEntriesByCatalogId.count("storage_2"), 1U);
    EXPECT_EQ(inventory()->GetAmount("storage_2"), 1);
    EXPECT_EQ(player.user->MiningData->pStorageAmount, 24);
    ASSERT_EQ(bought.size(), 1U);
    // The action carries the catalogue's upgrade object itself, so an observer can read its cost
    // and gain without another lookup.
    EXPECT_EQ(bought[0].asObjectOf<MiningUpgradesCatalogItemValueObject>(), Upgrade("storage_2"));

    reply.putByte("r", 2);  // refused: nothing changes, the code still reaches the caller
    EXPECT_EQ(request->ProcessResponse(reply), Value(2));
    EXPECT_EQ(inventory()->GetAmount("material_token"), 15);
    reply.putByte("r", 0);
    reply.putInt("i", 999);  // not an upgrade of the catalogue
    // The code says accepted, but the id finds no upgrade: no tokens are taken and no second
    // purchase is announced, while the caller still receives 0.
    EXPECT_EQ(request->ProcessResponse(reply), Value(0));
    EXPECT_EQ(inventory()->GetAmount("material_token"), 15);
    EXPECT_EQ(bought.size(), 1U);
    // The observer writes to a local vector, so it must be removed from the shared action before
    // that vector goes away.
    GameAction::ANY_ACTION->remove(observer);
}

TEST(MiningMessagesTest, HeightsAreCutTowardZero) {
    WireObject surge;
    surge.putByte("s", 2);
    surge.putFloat("h", 12.9F);
    surge.putInt("d", 4000);
    Value handed;
    New<MiningLavaSurgeReceive>("lssc", ReceiverCallback([&handed](const Value& value) { handed = value; }))
        ->Apply("lssc", surge);
    EXPECT_EQ(handed, Value::MakeList({2, 12, 4000}));

    WireObject state;
    state.putByte("ls", 4);
    // Negative heights show the difference between cutting and rounding down: -0.5 becomes 0 and
    // not -1, and -7.8 below becomes -7 and not -8.
    state.putFloat("lh", -0.5F);
    state.putFloat("lth", -7.8F);
    state.putInt("lt", 3000);
    state.putInt("ltst", 1200);
    Ref<LavaStateData> lava = New<MiningGetLavaStateExchange>()->ProcessResponse(state).asObjectOf<LavaStateData>();
    ASSERT_TRUE(lava);
    EXPECT_EQ(lava->pLavaState, LavaStateData::STATE_RECEDING);
    EXPECT_EQ(lava->pLavaHeight, 0);
    EXPECT_EQ(lava->pLavaTargetHeight, -7);
    EXPECT_EQ(lava->pLavaTime, 3000);
    EXPECT_EQ(lava->pLavaTimeSinceStart, 1200);
}

TEST(MiningMessagesTest, PushesHandTheirValuesInOrderAndABlockWithoutACrystalIsStillMined) {
    WireObject mined;
    // Several players can share one mined block, so they arrive as an array and are handed on as a
    // nested list in first place.
    mined.putArray("a", {WireValue::Int(7), WireValue::Int(9)});
    mined.putInt("x", 3);
    mined.putInt("y", -12);
    mined.putInt("z", 8);
    mined.putInt("id", 0);
    WireObject begun;
    begun.putInt("a", 7);
    begun.putInt("x", 3);
    begun.putInt("y", -12);
    begun.putInt("z", 8);
    begun.putInt("f", 2);
    begun.putInt("d", 1500);
    // 0.25 is exact in binary, which lets the whole argument list be compared for equality.
    begun.putDouble("p", 0.25);
    WireObject teleport;
    teleport.putInt("a", 7);
    teleport.putBool("s", true);
    teleport.putBool("u", false);
    teleport.putInt("x", 1);
    teleport.putInt("y", 2);
    teleport.putInt("z", 3);
    std::vector<Value> handed;
    // One callback is given to three receivers, so the vector also records the order in which the
    // pushes were applied.
    ReceiverCallback keep([&handed](const Value& value) { handed.push_back(value); });
    New<MiningBlockMinedReceive>("mbm", keep)->Apply("mbm", mined);
    New<MiningLaserBeginReceive>("mlb", keep)->Apply("mlb", begun);
    New<MiningTeleporterReceive>("mt", keep)->Apply("mt", teleport);
    EXPECT_EQ(handed, (std::vector<Value>{Value::MakeList({Value::MakeList({7, 9}), 3, -12, 8, 0}),
                                          Value::MakeList({7, 3, -12, 8, 2, 1500, 0.25}),
                                          Value::MakeList({7, true, false, 1, 2, 3})}));
}

TEST(MiningMessagesTest, RequestsWriteTheirKeys) {
    WireObject laser;
    // The list holds x, y, z and then the value for "f"; the request assigns keys by position.
    New<MiningLaserBeginRequest>()->FillParams(laser, Value::MakeList({3, -12, 8, 2}));
    EXPECT_EQ(laser.getInt("y"), -12);
    EXPECT_EQ(laser.getInt("f"), 2);
    WireObject teleport;
    // Cut toward zero, -3.9 becomes -3, 10.2 becomes 10 and 0.5 becomes 0.
    New<MiningTeleporterRequest>()->FillParams(teleport, Value::MakeList({7, true, true, -3.9, 10.2, 0.5}));
    EXPECT_EQ(teleport.getInt("x"), -3) << "each coordinate is cut toward zero";
    EXPECT_EQ(teleport.getInt("y"), 10);
    EXPECT_TRUE(teleport.getBool("u"));
    WireObject claim;
    // The fourth value goes out under "a", after the three coordinates.
    New<MiningChestRewardRequest>()->FillParams(claim, Value::MakeList({4, 5, 6, 7}));
    EXPECT_EQ(claim.getInt("a"), 7);
    WireObject pet;
    // A request with a single parameter takes the bare value instead of a list.
    New<MiningPetArrivedSend>()->FillParams(pet, Value(44));
    EXPECT_EQ(pet.getInt("id"), 44);
}

TEST(MiningMessagesTest, TheMinesDataKeepsTheLayersThatTheCatalogueKnows) {
    CatalogsModel::pMiningLayersCatalog->LoadFromObject(
        CatalogObject({{"crust", CatalogObject({{"Id", "crust"}, {"UniqueId", 1}})},
                       {"core", CatalogObject({{"Id", "core"}, {"UniqueId", 2}})}}),
        "1");
    WireObject chest;
    chest.putInt("x", 1);
    chest.putInt("s", 2);
    chest.putInt("d", 9000);
    WireObject pet;
    pet.putInt("id", 12);
    pet.putBool("s", true);
    WireObject reply;
    // The catalogue knows 1 and 2 but not 77, so the unknown layer is skipped and the others keep
    // the order of the reply: "core" first, then "crust".
    reply.putArray("l", {WireValue::Int(2), WireValue::Int(77), WireValue::Int(1)});
    reply.putBytes("ld", Bytes{1, 2, 3});
    reply.putInt("dm", 6);
    reply.putArray("ch", {WireValue::FromObject(chest)});
    reply.putArray("mp", {WireValue::FromObject(pet)});
    Ref<MiningGameData> mine = New<MiningGetLayersExchange>()->ProcessResponse(reply).asObjectOf<MiningGameData>();
    // Emptied before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the layers in the shared catalogue. The mine holds its own references, so its layers
    // stay valid.
    CatalogsModel::pMiningLayersCatalog->LoadFromObject(Value::MakeMap(), "2");
    ASSERT_TRUE(mine);
    ASSERT_EQ(mine->pLayers.size(), 2U);
    EXPECT_EQ(mine->pLayers[0]->Id, "core");
    EXPECT_EQ(mine->pLevelData, (Bytes{1, 2, 3}));
    EXPECT_EQ(mine->pDeepestMined, 6);
    ASSERT_EQ(mine->pChests->size(), 1U);
    EXPECT_EQ((*mine->pChests)[0]->pRemainingDuration, 9000);
    EXPECT_EQ((*mine->pChests)[0]->pState, MiningChestData::OPENED) << "time left before it goes: opened";
    ASSERT_EQ(mine->pMiningPets.size(), 1U);
    EXPECT_TRUE(mine->pMiningPets[0].pIsFetching);
}

}  // namespace
}  // namespace tl
