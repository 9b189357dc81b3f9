/*
 * Purchases go through the lobby's "ah" command, and the tests check the three places where a
 * result shows: the reply code, the pushed balance and the stored account. Buy builds the request,
 * and the fixture's catalogue supplies prices in soft, hard and materials. An accepted purchase
 * must survive a reopened store, while a refused one must leave balances and holdings as they
 * were. The last test reads cost texts directly through CatalogPrices, without a lobby request.
 */
#include "LobbyTestSupport.h"

namespace tl::backend::test {
namespace {

// The space is sent beside the item id, so a request can name a real item under the wrong space.
// Purchases of blocks in these tests pass their own buyType in place of the default.
WireObject Buy(const std::string& itemId, int32_t space, int32_t buyType = 20) {
    WireObject params;
    params.putInt("oa", buyType);
    params.putText("ls", itemId);
    params.putInt("cs", space);
    return params;
}

using LobbyShopTest = LobbyFixture;

TEST_F(LobbyShopTest, APurchaseAtTheCataloguePriceMovesTheBalanceByThePush) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const LobbyOutcome outcome = Send(ann, "ah", Buy("weapon_flamer", WEAPONS_SPACE));
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->getInt("z"), 0);
    ASSERT_EQ(outcome.reply->getArray("mi").size(), 1u);
    EXPECT_EQ(outcome.reply->getArray("mi")[0].asObject().getText("id"), "weapon_flamer");
    EXPECT_FALSE(outcome.reply->containsKey("s")) << "the reply never carries a balance";
    ASSERT_EQ(outcome.pushes.size(), 1u);
    EXPECT_EQ(outcome.pushes[0].command, "uvm");
    EXPECT_EQ(outcome.pushes[0].actorId, 101);
    EXPECT_EQ(outcome.pushes[0].params.getInt("soft"), LobbyStore::STARTING_SOFT - 1000);

    // Reading through a new store on the same folder shows that the purchase was written to disk
    // and not just kept in memory.
    Reopen();
    const WireObject data = Ask(ann, "gud");
    EXPECT_EQ(data.getInt("s"), LobbyStore::STARTING_SOFT - 1000);
    ASSERT_EQ(data.getArray("i").size(), 1u);
    EXPECT_EQ(data.getArray("i")[0].asObject().getText("euid"), "weapon_flamer");
}

TEST_F(LobbyShopTest, ARefusedPurchaseChangesNothing) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // The expected code is 2 when the player cannot cover the cost, and 1 when the item is not on
    // offer under that id and space.
    struct Refusal {
        const char* what;
        WireObject params;
        int32_t code;
    };
    // A new account has enough soft for block_glass (100) but none of the 2 crystals, so this row
    // covers a cost that is met only in part.
    const Refusal refusals[] = {
        {"too dear: 30 hard against 25", Buy("weapon_laser", WEAPONS_SPACE), 2},
        {"materials that are not held", Buy("block_glass", BLOCKS_SPACE, 1), 2},
        {"not for sale", Buy("weapon_secret", WEAPONS_SPACE), 1},
        {"no such item", Buy("weapon_none", WEAPONS_SPACE), 1},
        {"listed in another space", Buy("weapon_flamer", BLOCKS_SPACE), 1},
    };
    for (const Refusal& refusal : refusals) {
        const LobbyOutcome outcome = Send(ann, "ah", refusal.params);
        ASSERT_TRUE(outcome.reply) << refusal.what;
        EXPECT_EQ(outcome.reply->getInt("z"), refusal.code) << refusal.what;
        EXPECT_FALSE(outcome.reply->containsKey("mi")) << refusal.what;
        EXPECT_TRUE(outcome.pushes.empty()) << refusal.what;
    }
    // The account is read once after all the refusals, so a partial charge by one of them, such as
    // the 100 soft of block_glass, would show here.
    const WireObject data = Ask(ann, "gud");
    EXPECT_EQ(data.getInt("s"), LobbyStore::STARTING_SOFT);
    EXPECT_EQ(data.getInt("h"), LobbyStore::STARTING_HARD);
    EXPECT_TRUE(data.getArray("i").empty());
}

TEST_F(LobbyShopTest, MaterialsOfACostAreTakenFromTheHoldings) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    {
        // The inner block releases the store's lock before the request is sent, so the test does
        // not hold it while the lobby works.
        std::unique_lock<std::mutex> lock = store->lock();
        store->AddInventory(101, "crystal", 3, START_MS);
    }
    const LobbyOutcome outcome = Send(ann, "ah", Buy("block_glass", BLOCKS_SPACE, 1));
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->getInt("z"), 0);
    // The cost is "soft:100;crystal:2": 3 crystals less 2 leave 1, and the soft part shows in the
    // push below.
    EXPECT_EQ(store->InventoryAmount(101, "crystal"), 1);
    EXPECT_EQ(store->InventoryAmount(101, "block_glass"), 1);
    EXPECT_EQ(outcome.pushes.at(0).params.getInt("soft"), LobbyStore::STARTING_SOFT - 100);
}

TEST_F(LobbyShopTest, CostsReadAsTheCataloguesWriteThem) {
    using Cost = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(CatalogPrices::ParseCost("soft:100;hard:5"), (Cost{{"soft", 100}, {"hard", 5}}));
    EXPECT_EQ(CatalogPrices::ParseCost(""), Cost{});
    // "soft:x" has no number, ":3" no name and "hard:-1" a negative amount. Each is dropped by
    // itself, and the good part after them is still read.
    EXPECT_EQ(CatalogPrices::ParseCost("soft:x;:3;hard:-1;gem:2"), (Cost{{"gem", 2}})) << "malformed parts go";
}

}  // namespace
}  // namespace tl::backend::test
