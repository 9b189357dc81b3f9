// Buying by "ah" beyond single items: a bundle found by its own id costs its sale row and grants each item that the
// player does not hold yet; an item's level and VIP rules hold as for crafting; an item kept for good is bought once.
#include "LobbyTestSupport.h"

namespace tl::backend::test {
namespace {

constexpr int32_t BUNDLE_SPACE = 9;
constexpr int32_t BODIES_SPACE = 2;
constexpr int32_t SOCIAL_SPACE = 10;
constexpr int32_t MATERIALS_SPACE = 12;

// Builds the parameters of an "ah" request: the id to buy goes in "ls" and its space in "cs",
// which has to fit the catalogue section that holds the item.
WireObject Buy(const std::string& itemId, int32_t space) {
    WireObject params;
    params.putInt("oa", 20);
    params.putText("ls", itemId);
    params.putInt("cs", space);
    return params;
}

struct LobbyBundleShopTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        Value legs = CatalogueItem("body_legs", "soft:800");
        legs.set("BuyRules", "level:2");
        Value star = CatalogueItem("body_star", "soft:10");
        star.set("BuyRules", "vip");
        Value cheer = CatalogueItem("social_cheer", "soft:60");
        cheer.set("PermanentStorage", false);
        // This row is both an entry of the pack, for the wheels, and the one that carries
        // "BundleId" and a price. The whole pack therefore costs 15 hard, whatever its items cost
        // in soft one by one.
        Value sale = Value::MakeMap(
            {{"Id", "body_wheels"}, {"BundleId", "bundle_wheels_pack"}, {"Purchasable", true}, {"BuyCost", "hard:15"}});
        ASSERT_TRUE(prices.LoadBundle(CatalogueBundleOf({
            {"carBodies",
             Value::MakeMap(
                 {{"body_legs", legs}, {"body_star", star}, {"body_wheels", CatalogueItem("body_wheels", "soft:5")}})},
            {"zozozaVadms", Value::MakeMap({{"social_cheer", cheer}})},
            {"craftingMaterials",
             Value::MakeMap({{"material_stardust", CatalogueItem("material_stardust", "soft:20")}})},
            {"bundles",
             Value::MakeMap({{"bundle_wheels_pack", Value::MakeList({Value::MakeMap({{"Id", "body_legs"}}), sale})}})},
        })));
    }
    // Returns the reply's "z", which is 0 when the purchase went through and another number when
    // it was refused.
    int32_t Code(const AccessClaims& player, const std::string& id, int32_t space) {
        return Ask(player, "ah", Buy(id, space)).getInt("z");
    }
};

TEST_F(LobbyBundleShopTest, ABundleCostsItsSaleRowAndGrantsTheItemsNotHeld) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // The wheels are paid in soft, and the hard balance is read only after this purchase, so the
    // difference checked below comes from the bundle alone.
    ASSERT_EQ(Code(ann, "body_wheels", BODIES_SPACE), 0);
    const int32_t hard = store->FindAccount(ann.actorId)->hard;
    const WireObject reply = Ask(ann, "ah", Buy("bundle_wheels_pack", BUNDLE_SPACE));
    EXPECT_EQ(reply.getInt("z"), 0);
    std::vector<std::string> granted;
    for (const WireValue& entry : reply.getArray("mi")) {
        granted.push_back(entry.asObject().getText("id"));
    }
    // The bundle's own id is reported first, then the items granted. A new player gets the legs
    // this way, although buying them alone needs level 2.
    EXPECT_EQ(granted, (std::vector<std::string>{"bundle_wheels_pack", "body_legs"})) << "the wheels were held";
    EXPECT_EQ(store->FindAccount(ann.actorId)->hard, hard - 15);
    // The pack lists the wheels too, but an item already held is not added a second time.
    EXPECT_EQ(store->InventoryAmount(ann.actorId, "body_wheels"), 1);
    EXPECT_NE(Code(ann, "bundle_wheels_pack", BUNDLE_SPACE), 0) << "a bundle is bought once";
}

TEST_F(LobbyBundleShopTest, RulesAndHoldingsDecideWhatMayBeBought) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    EXPECT_NE(Code(ann, "body_legs", BODIES_SPACE), 0) << "level 2 is needed";
    EXPECT_NE(Code(ann, "body_star", BODIES_SPACE), 0) << "VIP is needed";
    EXPECT_EQ(Code(ann, "body_wheels", BODIES_SPACE), 0);
    EXPECT_NE(Code(ann, "body_wheels", BODIES_SPACE), 0) << "a chassis is kept for good and bought once";
    // The cheer was loaded with "PermanentStorage" false, so a second purchase goes through where
    // the wheels are refused.
    EXPECT_EQ(Code(ann, "social_cheer", SOCIAL_SPACE), 0);
    EXPECT_EQ(Code(ann, "social_cheer", SOCIAL_SPACE), 0) << "a social item is used up and bought again";
    EXPECT_EQ(Code(ann, "material_stardust", MATERIALS_SPACE), 0);
    EXPECT_EQ(Code(ann, "material_stardust", MATERIALS_SPACE), 0) << "a crafting material is spent and bought again";
}

}  // namespace
}  // namespace tl::backend::test
