/*
 * Loads small mining catalogues from hand-built objects and checks how upgrades and layers are
 * ordered, looked up, priced and locked. The two helpers build one upgrade entry and load a set of
 * them into a new collection, so no catalogue state passes from one test to the next. The buying
 * test also needs a signed-in player, because affordability is read from that player's inventory.
 * The sample values are picked so that catalogue order and the order fields disagree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../CatalogTestSupport.h"
#include "client/online/catalogs/liveops/MiningLayersCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"

namespace tl {
namespace {

using test::CatalogObject;

// UniqueId is made from the order and the length of the id, so "laser_b" at order 2 gets 2 * 10 +
// 7 = 27. The extra pairs are set last and can therefore replace one of the standard keys as well
// as add new ones.
Value UpgradeObject(std::string id, std::string type, int order,
                    std::initializer_list<std::pair<std::string, Value>> extra = {}) {
    Value object = CatalogObject({{"Id", id},
                                  {"UniqueId", order * 10 + static_cast<int>(id.size())},
                                  {"UpgradeType", type},
                                  {"Order", order},
                                  {"ViewId", id}});
    for (const auto& [key, value] : extra) {
        object.set(key, value);
    }
    return object;
}

Ref<MiningUpgradesCatalogItemCollection> LoadedUpgrades(const Value& object) {
    auto upgrades = New<MiningUpgradesCatalogItemCollection>();
    upgrades->LoadFromObject(object, "1");
    return upgrades;
}

TEST(MiningUpgradesCatalogTest, TheDefaultOfATypeIsItsFirstLowestStep) {
    auto upgrades = LoadedUpgrades(CatalogObject({
        {"laser_b", UpgradeObject("laser_b", "MiningLaser", 2)},
        {"laser_a", UpgradeObject("laser_a", "MiningLaser", 1)},
        {"laser_c", UpgradeObject("laser_c", "MiningLaser", 1)},
        {"storage", UpgradeObject("storage", "MiningStorage", 5)},
    }));
    // laser_b comes first in the catalogue but has order 2. laser_a and laser_c tie at order 1,
    // and the tie goes to the one listed earlier.
    EXPECT_EQ(upgrades->GetDefaultByType("MiningLaser")->Id, "laser_a");
    EXPECT_EQ(upgrades->GetDefaultByType("MiningStorage")->Id, "storage");
    EXPECT_EQ(upgrades->GetDefaultByType("MiningDrill"), nullptr);
    // The list starts with one element to show that GetUpgradesByType appends: 1 + 3 lasers = 4.
    // The lasers arrive in catalogue order, so laser_b sits at index 1 despite its higher Order.
    MiningUpgradesCatalogItemCollection::UpgradeList out = {upgrades->GetValueObject("storage")};
    upgrades->GetUpgradesByType("MiningLaser", out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1]->Id, "laser_b");
    // A type without upgrades adds nothing and leaves the earlier contents in place.
    upgrades->GetUpgradesByType("MiningDrill", out);
    EXPECT_EQ(out.size(), 4u);
}

TEST(MiningUpgradesCatalogTest, PriceDepthLockAndRoundHoldings) {
    test::SignedInPlayer player;
    auto upgrades = LoadedUpgrades(CatalogObject({
        {"free", UpgradeObject("free", "MiningLaser", 0, {{"PermanentStorage", true}})},
        {"priced", UpgradeObject("priced", "MiningLaser", 1,
                                 {{"BuyCost", "material_token:40"}, {"BuyRules", "depth:3;level:20"}})},
        {"level_only", UpgradeObject("level_only", "MiningStorage", 1, {{"BuyRules", "level:20"}})},
    }));
    const auto free = upgrades->GetValueObject("free");
    EXPECT_TRUE(free->CanBuyUpgrade());
    EXPECT_FALSE(free->getMaterialCostType().has_value());
    EXPECT_EQ(free->getMaterialCostAmount(), 0);
    // The entry gives this key as true, yet the field is expected to stay false after the load.
    EXPECT_FALSE(free->PermanentStorage);
    // A missing number reads as NaN, which compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(free->GainedValue));

    const auto priced = upgrades->GetValueObject("priced");
    EXPECT_EQ(priced->getMaterialCostType(), "material_token");
    EXPECT_EQ(priced->getMaterialCostAmount(), 40);
    // The price is 40, so 39 is one short and the next single token reaches it exactly. The
    // upgrade then counts as buyable although the checks below find it still locked by depth.
    player.user->Inventory->AddItem("material_token", 39, InventoryModel::TYPE_SESSION);
    EXPECT_FALSE(priced->CanBuyUpgrade());
    player.user->Inventory->AddItem("material_token", 1, InventoryModel::TYPE_SESSION);
    EXPECT_TRUE(priced->CanBuyUpgrade());

    // The unlock level comes from the "depth:3" rule and not from "level:20". While the lock
    // holds, the preview id ends in "_silhouette".
    EXPECT_EQ(priced->unlockLevel(), 3);
    EXPECT_TRUE(priced->IsLevelLocked());
    EXPECT_EQ(priced->GetPreviewViewId(), "mining.preview.priced_silhouette");
    const auto levelOnly = upgrades->GetValueObject("level_only");
    // A level rule without a depth rule gives no depth lock, so the unlock level is 0 and the
    // preview is the plain one.
    EXPECT_FALSE(levelOnly->IsLevelLocked());
    EXPECT_EQ(levelOnly->unlockLevel(), 0);
    EXPECT_EQ(levelOnly->GetPreviewViewId(), "mining.preview.level_only");
}

TEST(MiningLayersCatalogTest, LayersKeepTheCatalogueOrderAndNameTheirData) {
    auto layers = New<MiningLayersCatalogItemCollection>();
    layers->LoadFromObject(CatalogObject({
                               {"top", CatalogObject({{"Id", "top"}, {"ViewId", "topsoil"}, {"ShopOrder", 9}})},
                               {"deep", CatalogObject({{"Id", "deep"},
                                                       {"ViewId", "magma"},
                                                       {"FogColor", 0x6B1E12},
                                                       {"FogIntensity", 80},
                                                       {"Skydome", "skydome_space"},
                                                       {"ShopOrder", 1}})},
                           }),
                           "1");
    // ShopOrder would put deep (1) before top (9), but the layers stay as the catalogue lists
    // them.
    ASSERT_EQ(layers->valueObjects().size(), 2u);
    const auto top = layers->valueObjects()[0];
    EXPECT_EQ(top->Id, "top");
    EXPECT_EQ(top->ViewId(), "mining_layer.topsoil");
    // Keys that the entry leaves out give zero fog and no skydome.
    EXPECT_EQ(top->FogColor, 0u);
    EXPECT_EQ(top->FogIntensity, 0);
    EXPECT_FALSE(top->SkydomeId.has_value());
    const auto deep = layers->GetValueObject("deep");
    EXPECT_EQ(deep->FogColor, 0x6B1E12u);
    EXPECT_EQ(deep->SkydomeId, "skydome_space");
}

}  // namespace
}  // namespace tl
